#include "mail/gifts/game_post_gift_detail.h"

#include <array>
#include <string>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "net/requests/account/network_msg.h"
#include "player/rewards/reward_mgr.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/presentation/fit_picture.h"

namespace {

struct RewardLook {
  std::string_view name;
  std::string_view icon;
};

constexpr std::string_view kPlain = "ui_icon_info_cardcount.png";

/// By reward kind.
constexpr std::array<RewardLook, 21> kRewardLooks{{
    {"", ""},
    {"eReward_Gem", "ui_icon_reward_gem.png"},
    {"eReward_Gold", "ui_icon_reward_coin.png"},
    {"eReward_Enegy", "ui_icon_reward_energy.png"},
    {"eReward_Stone_R", "ui_icon_reward_redstone.png"},
    {"eReward_Stone_B", "ui_icon_reward_bluestone.png"},
    {"eReward_Stone_Y", "ui_icon_reward_yellowstone.png"},
    {"eReward_Character", kPlain},
    {"eReward_Item", kPlain},
    {"eReward_ConsumeItem", kPlain},
    {"eReward_RecommendTicket", kPlain},
    {"eReward_CharacterGachaTicket", "ui_icon_reward_chrticket.png"},
    {"eReward_ItemGachaTicket", "ui_icon_reward_equipticket.png"},
    {"eReward_PackageItem", kPlain},
    {"eReward_Jewel", kPlain},
    {"eReward_FoodIngredients", kPlain},
    {"eReward_Food", kPlain},
    {"eReward_WorldEnergy", "ui_icon_reward_worldenergy.png"},
    {"eReward_SkillMaterial", kPlain},
    {"eReward_SelectBox", kPlain},
    {"eReward_GachaTicket", kPlain},
}};

struct Shown {
  std::string icon;
  std::string name;
  int64_t count = -1;
};

int64_t number(const Json::Value& value) {
  return value.isNumeric() ? value.asInt64() : 0;
}

/// What a row shows for a kind, `a` and `b` as the entry gives them.
Shown look(int kind, int64_t a, int64_t b) {
  const auto id = static_cast<RowId>(a);
  switch (kind) {
    case 7:
    case 8:
      if (const auto* item = gameTables().probe<DataItem>(id)) return {item->picture, item->name, 1};
      return {};
    case 9:
    case 16:
      if (const auto* row = gameTables().probe<DataConsumeItem>(id)) return {row->consumeIcon, row->consumeName, b};
      return {};
    case 14:
      if (const auto* row = gameTables().probe<DataJewelTable>(id))
        return {row->jewelImage + ".png", row->jewelName, b};
      return {};
    case 15:
      if (const auto* row = gameTables().probe<DataFoodMaterial>(id))
        return {row->materialPicture, row->materialName, b};
      return {};
    case 19: return {};
    default: break;
  }
  if (kind < 0 || kind >= std::ssize(kRewardLooks)) return {};
  const RewardLook& reward = kRewardLooks[kind];
  return {std::string(reward.icon), reward.name.empty() ? "" : localText(reward.name), a};
}

}  // namespace

bool GamePostGiftDetailCell::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_gift_detail_list.csb");
  return true;
}

void GamePostGiftDetailCell::SetGMGift(const Json::Value& entry) {
  engine::Node* holder = get("node_reward_icon");
  if (holder) holder->removeAllChildren();
  if (!entry.isArray() || entry.empty()) {
    // A row used before shows nothing of its last entry.
    setText("text_name", "");
    setText("num", "");
    return;
  }
  const auto size = static_cast<Json::ArrayIndex>(entry.size());
  const int64_t a = size >= 3 ? number(entry[1]) : 0;
  const int64_t b = size >= 3 ? number(entry[2]) : size == 2 ? number(entry[1]) : 0;
  const Shown shown = look(static_cast<int>(number(entry[0])), a, b);
  if (holder && !shown.icon.empty()) {
    // A fighter's picture is the whole card, which the row shows as small as the other goods.
    setAddNodeSpriteFrame(shown.icon, holder);
    fitPictures(holder);
  }
  setText("text_name", shown.name);
  setTextMoney("num", shown.count);
}

bool GamePostGiftDetail::init() {
  GamePopup::init();
  TouchLock();
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_gift_detail.csb");
  addBtnClosePopup("button_exit");
  addBtnFunc("button_reward", &GamePostGiftDetail::onReward);
  return true;
}

void GamePostGiftDetail::Start() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setCells<GamePostGiftDetailCell>(
      GamePostGiftDetailCell::kSize, [this](GamePostGiftDetailCell& cell, int index) {
        cell.SetGMGift(index < static_cast<int>(gifts_.size()) ? gifts_[static_cast<Json::ArrayIndex>(index)]
                                                               : Json::Value{Json::arrayValue});
      });
}

void GamePostGiftDetail::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) ReLoadData(true);
}

void GamePostGiftDetail::ReLoadData(bool reset) {
  if (!list_) return;
  if (!reset) {
    list_->ViewReLoadData();
    return;
  }
  const auto detail = GamePostManager::getInstancePtr()->getPostDetail(GamePostManager::kCurrentPost);
  if (const auto* gift = dynamic_cast<const PostGiftDetail*>(detail.get()); gift && gift->gifts.isArray()) {
    gifts_ = gift->gifts;
  }
  list_->SetTableViewCount(static_cast<int>(gifts_.size()));
  list_->ReLoadData();
}

void GamePostGiftDetail::onReward(engine::Widget* button) {
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  rewards.m_RewardPos = LayerPos(button);
  rewards.ClearReward();
  NNetworkMsg::Msg_Gift_Recv_Send(GamePostManager::getInstancePtr()->m_nCurrentPost);
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
