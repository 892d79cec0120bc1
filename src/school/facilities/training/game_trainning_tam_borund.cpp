#include "school/facilities/training/game_trainning_tam_borund.h"

#include <vector>

#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "school/facilities/training/workbench_cells.h"
#include "ui/framework/layer/base_layer.h"

engine::Ref<CGameUI> GameTrainningTamBorund::makeCell() {
  return CreateUI<NpcTamBorundCharCell>(ownerLayer());
}

bool GameTrainningTamBorund::mayPlace(GameItem& card) {
  if (card.m_nEquipSvIndex == 0) return true;
  if (BaseLayer* layer = ownerLayer()) {
    layer->SetMsgPopup(MessageId::AskPracticeWornItem, simple::mem_ostream::of(card.m_nSvIndex),
                       {this, &GameTrainningTamBorund::EquipItemCard});
  }
  return false;
}

void GameTrainningTamBorund::EquipItemCard(CardId item) {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  const GameItem* equipment = inventory.FindItemSvIndex(item);
  const GameItem* wearer = equipment ? inventory.FindCharSvIndex(equipment->m_nEquipSvIndex) : nullptr;
  if (!wearer) return;
  const int slots = std::clamp(wearer->m_nTier, 0, ItemBase::kEquipSlotCount);
  std::vector<CardId> worn(static_cast<std::size_t>(slots), 0);
  bool found = false;
  for (int slot = 0; slot < slots; ++slot) {
    worn[slot] = wearer->m_vEquip[slot] == item ? 0 : wearer->m_vEquip[slot];
    found = found || wearer->m_vEquip[slot] == item;
  }
  if (found) NNetworkItem::ItemCard_Equip_Send(wearer->m_nSvIndex, worn);
}

void GameTrainningTamBorund::setVisible(bool visible) {
  GameWorkbench::setVisible(visible);
  if (visible && !effect_) {
    effect_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("ui_fx_craft_mech_idle", get("node_effect_spine"));
  } else if (!visible) {
    if (ReSkeletonAnimation* effect = effect_) effect->removeFromParent();
    effect_.reset();
  }
}

void GameTrainningTamBorund::clear() {
  if (ReSkeletonAnimation* effect = effect_) effect->removeFromParent();
  effect_.reset();
  GameWorkbench::clear();
}

void GameTrainningTamBorund::showModel(GameItem* card) {
  if (card) setAddNodeSpriteFrame(card->m_pData->picture, get("node_item_spine"), true);
}

void GameTrainningTamBorund::removeModel() {
  if (engine::Node* holder = get("node_item_spine")) holder->removeAllChildren();
}

void GameTrainningTamBorund::setModelState(int panel) {
  if (ReSkeletonAnimation* effect = effect_) {
    effect->setAnimation(0, panel >= 2 ? "ui_fx_craft_mech_action" : "ui_fx_craft_mech_idle", true);
  }
}
