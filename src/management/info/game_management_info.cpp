/*
 * Shows one character card in full, with its figure, stats, icons, equipment and action buttons.
 * settingCharInfo stores the card and runs the filling steps, the figure first, because many later
 * steps read their data from the figure's row. Events either refill the panel or touch up a single
 * button. The action handlers check the card and the guide's progress where needed, then open a
 * popup or send a request, and lock and representative changes reach their buttons when the answer
 * arrives as an event. Hiding the panel drops the figure and the picture but keeps the card.
 */
#include "management/info/game_management_info.h"

#include <cmath>

#include "battle/actors/fighter/character.h"
#include "battle/actors/fighter/fighter_types.h"
#include "battle/actors/manager/passive_manager.h"
#include "cards/widgets/base/card_icons.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/render/texture_cache.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "management/model/management_cards.h"
#include "management/popup/game_management_popup.h"
#include "management/popup/management_panel_roles.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "registry/shader_index.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr const char* kCardFolder = "character/card/";
constexpr int kTopEnchant = 5;
constexpr int kLevelsPerGrade = 5;
constexpr int kTopGrade = 6;
constexpr int kStars = 6;
// Only the first two skill holders are filled from the grade's skills; the third belongs to the
// passive.
constexpr int kSkillHolders = 2;

using Tap = GameCardItemFrameSquare::TapKind;

/// The stats that colour each line: its own kind and, for attack, the maximum too.
constexpr std::array<std::array<int, 2>, GameManagementInfo::kStatCount> kLineKinds{
    {{0, -1}, {2, 3}, {5, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1}, {13, -1}}};
/// The line that a set bonus of each kind turns green, by kind; -1 for none.
constexpr std::array<int, 14> kSetBonusLine{0, 0, 1, -1, -1, 2, -1, 3, 4, 5, 6, -1, -1, 7};

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

// Cuts downwards to the step that the scale gives: 12.39 with scale 10 becomes floor(123.9) / 10 =
// 12.3.
double cut(float value, float scale) {
  return static_cast<double>(std::floor(value * scale) / scale);
}

// The space is added only together with a modifier, so a plain name does not start with a blank.
std::string fullName(const DataItem& row) {
  return row.modifier.empty() ? row.name : row.modifier + " " + row.name;
}

// The cast holds because the row is asked for with CardKind::Character. Callers test the result
// for null before using it.
const DataCharGrade* gradeRow(const GameItem& card) {
  return static_cast<const DataCharGrade*>(
      gameTables().probeGradeRow(CardKind::Character, card.dataId(), card.m_nGrade));
}

// A grade 4 card tops out at level 20.
int topLevel(const GameItem& card) {
  return card.m_nGrade * kLevelsPerGrade;
}

}  // namespace

// The texture cache is shared and keyed by path, so the picture's texture has to be taken out here
// or it would outlive the panel.
GameManagementInfo::~GameManagementInfo() {
  removeFigure();
  if (!cardPicture_.empty()) TextureCache::instance().remove(cardPicture_);
}

bool GameManagementInfo::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_base_left.csb");
  addBtnFunc("button_main_char_select", &GameManagementInfo::onCharMain);
  addBtnFunc("button_lock", &GameManagementInfo::onCharLock);
  addBtnFunc("button_deck_reset", &GameManagementInfo::onDeckReset);
  addBtnFunc("button_level_up", &GameManagementInfo::onCharLevelUp);
  addBtnFunc("button_grade_up", &GameManagementInfo::onCharGradeUp);
  addBtnFunc("button_inchant", &GameManagementInfo::onCharInchant);
  addBtnFunc("button_guide_link", &GameManagementInfo::onGotoIllustrate);
  addBtnFunc("button_show_card", &GameManagementInfo::onIllustrate);
  for (int index = 0; index < kSlotCount; ++index) {
    // Holders are numbered from 1 and slots from 0, so slot 0 sits on "node_item_slot_1".
    Node* holder = get(fmt::format("node_item_slot_{}", index + 1));
    slots_[index] = addUI<GameCardItemFrameSquare>(holder);
    if (slots_[index]) slots_[index]->setGameItem(nullptr);
  }
  cardFront_ = get("node_char_card_front");
  // The card picture stays hidden until onIllustrate toggles it.
  if (cardFront_) cardFront_->setVisible(false);
  return true;
}

void GameManagementInfo::UiEvent() {
  // A refill of the card already on show; without a card the event does nothing.
  onEvent(EventId::CharInfoChanged, [this] {
    if (card_) settingCharInfo(card_.get());
  });
  onEvent(EventId::ShowCharInfo, &GameManagementInfo::eventShowChar);
  // Bound to an empty handler, so this event leaves the panel as it is.
  onEvent(EventId::CharInfoIgnored, [] {});
  onEvent(EventId::RepresentCharSet, &GameManagementInfo::eventRepresent);
  onEvent(EventId::CharLockAnswered, &GameManagementInfo::eventLock);
  onEvent(EventId::CharEquipmentChanged, &GameManagementInfo::eventEquipment);
}

// Hiding frees the figure and the picture. Showing does not bring them back; that takes another
// settingCharInfo, so a caller that shows the panel again has to fill it too.
void GameManagementInfo::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) {
    removeFigure();
    dropCardPicture();
    if (cardFront_) cardFront_->setVisible(false);
    return;
  }
  const GuideManager& guide = guideManager();
  // A button is grey while its lock lies above the current guide step: a lock of 5 is grey at step
  // 4 and normal at step 5. This is colour only; onCharLevelUp and onCharInchant make the same
  // comparison again and answer with a message.
  const auto shade = [&](std::string_view name, int lock) {
    if (auto* button = find<Button>(name)) {
      onButtonShader(button, lock > guide.currentGuide() ? ShaderIndex::DarkGray : ShaderIndex::Normal);
    }
  };
  shade("button_level_up", guide.locks().charLevelUp);
  shade("button_inchant", guide.locks().charEnchant);
}

// The figure and the picture go before the base class clears, since dropCardPicture still reaches
// through cardFront_.
void GameManagementInfo::clear() {
  removeFigure();
  dropCardPicture();
  CGameUI::clear();
}

// Null while no figure is shown, so the filling steps that read from it test it first.
Character* GameManagementInfo::figure() const {
  return figure_.figure();
}

// Filling

void GameManagementInfo::settingCharInfo(GameItem* card) {
  // Stored before anything else, because the steps below take the card from card_ and not from the
  // parameter.
  card_ = card;
  if (!card) return showNoCard();
  // The flag also keeps the card out of the enchant material list, since isListedMaterial rejects
  // selected cards.
  card->m_bSelect = true;
  card->m_bNew = false;
  // Must come before the other steps: skills, attack type, zodiac, picture, stats and equipment
  // slots all need the new figure and skip their work, in part or in whole, without one.
  setSpineCharacter();
  setBattlePoint();
  setIcons();
  setSkill();
  setCharStar();
  setZodiac();
  setCardImg();
  setStatus();
  // Has to follow setStatus, which paints the lines white and would wipe out the green.
  setItemAffectColor();
  setCharEquipItem();
  setButtons();
}

// Blanks the texts, stars, icons and slots that the filling steps would otherwise overwrite, so
// nothing of the last card remains in them. The action buttons are left alone; their handlers
// return early when card_ is null.
void GameManagementInfo::showNoCard() {
  removeFigure();
  dropCardPicture();
  for (GameCardItemFrameSquare* slot : slots_) {
    if (slot) slot->setGameItem(nullptr);
  }
  for (const char* name : {"text_char_name", "num_char_level", "num_char_battle_point", "text_char_attack_type"}) {
    setText(name, "");
  }
  for (int line = 1; line <= kStatCount; ++line) setText(fmt::format("num_status_{}", line), "");
  for (int star = 1; star <= kStars; ++star) setNodeVisible(fmt::format("star_{}", star), false);
  for (const char* holder : {"node_char_type", "node_char_rare_grade", "node_char_attribute", "node_char_zodiac",
                             "node_skill_slot_1", "node_skill_slot_2", "node_skill_slot_3"}) {
    if (Node* node = find<Node>(holder)) node->removeAllChildren();
  }
}

void GameManagementInfo::eventShowChar(CardId id) {
  // An id that the inventory does not know leaves the present card on show.
  if (GameItem* card = inventory().FindCharSvIndex(id)) settingCharInfo(card);
}

void GameManagementInfo::setSpineCharacter() {
  // The stats are read from the figure, so a refill makes it anew even for the same card.
  removeFigure();
  figure_.show(card_.get(), get("node_char_spine"));
}

// SetAbility is called before m_fBattlePoint is read, so the number shown is the one it leaves
// behind. The fraction is dropped: 12345.9 counts as 12345.
void GameManagementInfo::setBattlePoint() {
  card_->SetAbility();
  setText("num_char_battle_point",
          localText("STRING_BATTLE_POINT") + " : " + commify(static_cast<int64_t>(card_->m_fBattlePoint)));
}

// Each holder is emptied before its icon goes in, so a refill does not keep the last card's icon.
// A character whose attribute has no icon leaves the first holder bare.
void GameManagementInfo::setIcons() {
  const DataItem& row = *card_->m_pData;
  if (Node* holder = find<Node>("node_char_type")) {
    holder->removeAllChildren();
    if (const std::string_view icon = attributeIcon(row.attribute); !icon.empty()) {
      setAddNodeSpriteFrame(icon, holder);
    }
  }
  if (Node* holder = find<Node>("node_char_rare_grade")) {
    holder->removeAllChildren();
    SetRareLevel(holder, row.rarity, false);
  }
  if (Node* holder = find<Node>("node_char_attribute")) {
    holder->removeAllChildren();
    setAddNodeSpriteFrame(enchantIcon(card_->m_nReinforce), holder);
  }
}

void GameManagementInfo::setSkill() {
  if (const DataCharGrade* grade = gradeRow(*card_)) {
    for (int index = 0; index < kSkillHolders; ++index) {
      // The grade row keeps its shown skills from kFirstSkillSlot onwards, and an id of 0 means
      // that the place has no skill.
      const int skillId = grade->skillIds[kFirstSkillSlot + index];
      const DataSkill* skill = skillId != 0 ? gameTables().probe<DataSkill>(skillId) : nullptr;
      Node* holder = find<Node>(fmt::format("node_skill_slot_{}", index + 1));
      if (!holder || !skill) continue;
      setAddNodeSpriteFrame(skill->skillIcon + ".png", holder);
    }
  }
  // The passive hangs on the character's group and not on the grade, so it comes from the figure's
  // row. A group id of 0 means none.
  const DataCharacter* row = figure() ? &figure()->row() : nullptr;
  const DataPassive* passive = row && row->groupId != 0 ? PassiveManager::GetPassiveData(row->groupId, true) : nullptr;
  if (Node* holder = find<Node>("node_skill_slot_3"); holder && passive) {
    setAddNodeSpriteFrame(passive->icon + ".png", holder);
  }
}

void GameManagementInfo::setCharStar() {
  for (int star = 1; star <= kStars; ++star) setNodeVisible(fmt::format("star_{}", star), star <= card_->m_nGrade);
  setText("text_char_name", fullName(*card_->m_pData));
  const int level = card_->GetLevel();
  const int top = topLevel(*card_);
  // At grade 4, level 12 reads "Lv 12/20" and level 20 reads "MAX".
  setText("num_char_level", level == top ? std::string{"MAX"} : fmt::format("Lv {}/{}", level, top));
  setActions(level, top);
  const DataCharacter* row = figure() ? &figure()->row() : nullptr;
  // Only 0 (short range) and 1 (long range) have a label and an icon; another type leaves both as
  // they were.
  if (!row || (row->attackType != 0 && row->attackType != 1)) return;
  const bool ranged = row->attackType == 1;
  setText("text_char_attack_type", localText(ranged ? "STRING_LONG_DIS_ATK" : "STRING_SHORT_DIS_ATK"));
  setNodeVisible("icon_long_range", ranged);
  setNodeVisible("icon_short_range", !ranged);
}

// Growth is complete when both the level and the enchant are at their top; until then the level
// and enchant buttons both stay, even if one of the two is done. A grade 4 card at level 20 with
// enchant 5 gets the grade button, with enchant 4 it does not. At grade 6 the notice takes the
// button's place.
void GameManagementInfo::setActions(int level, int top) {
  const bool complete = level == top && card_->m_nReinforce == kTopEnchant;
  setNodeVisible("button_level_up", !complete);
  setNodeVisible("button_inchant", !complete);
  setNodeVisible("button_grade_up", complete && card_->m_nGrade < kTopGrade);
  setNodeVisible("notice_grow_complete", complete && card_->m_nGrade >= kTopGrade);
}

void GameManagementInfo::setZodiac() {
  Node* holder = find<Node>("node_char_zodiac");
  // The zodiac id is held by the character row, so without a figure no icon is added.
  const DataCharacter* row = figure() ? &figure()->row() : nullptr;
  const auto* zodiac = row ? gameTables().probe<DataZodiac>(row->zodiacId) : nullptr;
  if (!holder || !zodiac) return;
  setAddNodeSpriteFrame(zodiac->zodiacIcon, holder);
}

void GameManagementInfo::setCardImg() {
  if (!figure() || !cardFront_) return;
  // The old picture goes first, while cardPicture_ still names it. Once the path is overwritten,
  // its texture could no longer be removed from the cache.
  dropCardPicture();
  cardPicture_ = kCardFolder + figure()->row().illustration + ".jpg";
  setAddNodeSprite(cardPicture_, cardFront_);
}

// Stats

std::array<std::string, GameManagementInfo::kStatCount> GameManagementInfo::statTexts(float hp, float atkMin,
                                                                                      float atkMax, float def,
                                                                                      const DataAffect& affect) {
  using enum AFFECT_TYPE;
  // The texts below follow the order of the "num_status_" labels, which kLineKinds and
  // kSetBonusLine also count by. A line moved here must be moved in both tables too.
  const auto at = [&](AFFECT_TYPE kind) { return affect.get(kind); };
  return {
      fmt::format("{:.0f}", cut(hp, 10)),
      fmt::format("{}~{}", static_cast<int>(std::floor(atkMin)), static_cast<int>(std::floor(atkMax))),
      fmt::format("{:.0f}", cut(def, 10)),
      fmt::format("{:.1f}%", cut(at(CriPlus), 100)),
      fmt::format("{:.1f}%", cut(at(CriDmgPlus), 10)),
      fmt::format("{:.1f}%", cut(at(CriReducePlus), 10)),
      fmt::format("{:.0f}", cut(at(AtkSpeedPlus), 100)),
      fmt::format("{:.1f}%", cut(at(HpStealPerPlus), 100)),
  };
}

// Two sources meet here: health, attack and defence come from the figure's abilities, the other
// lines from an affect summed up on the spot. Without a figure or a grade row the lines keep what
// they show.
void GameManagementInfo::setStatus() {
  const DataCharGrade* grade = figure() ? gradeRow(*card_) : nullptr;
  if (!grade) return;
  // A copy, since the calls below add to it and the grade row in the tables must stay unchanged.
  DataAffect affect = grade->affect;
  GameItem::GetLevelReinforceAffectChar(affect, CardKind::Character, card_->dataId(), card_->m_nGrade,
                                        card_->GetLevel(), card_->m_nReinforce);
  card_->GetEquipAffect(affect);
  GameItem::EquipSetItemAffect(affect, card_->m_vEquip);
  const CharData& data = *figure();
  const auto texts = statTexts(data.GetAbility(AbilityType::Hp), data.GetAbility(AbilityType::AtkMin),
                               data.GetAbility(AbilityType::AtkMax), data.GetAbility(AbilityType::Def), affect);
  for (int line = 0; line < kStatCount; ++line) {
    const std::string name = fmt::format("num_status_{}", line + 1);
    // Back to white, so green left by the last card does not stay; setItemAffectColor colours the
    // lines afterwards.
    setTextColor(name, Color{255, 255, 255});
    setText(name, texts[line]);
  }
}

// Marks the lines that equipment improves, in two passes: the extra affects of each piece, matched
// through kLineKinds, and the set bonuses, looked up in kSetBonusLine.
std::array<bool, GameManagementInfo::kStatCount> GameManagementInfo::raisedLines(const GameItem& card) {
  std::array<bool, kStatCount> raised{};
  for (const CardId id : card.m_vEquip) {
    const GameItem* piece = inventory().FindItemSvIndex(id);
    // An id without a piece in the inventory, such as that of an empty slot, adds nothing.
    if (!piece) continue;
    for (const ExtraAffect& extra : piece->m_vAddAffect) {
      for (int line = 0; line < kStatCount; ++line) {
        const int kind = toInt(extra.kind);
        if (kind >= 0 && (kind == kLineKinds[line][0] || kind == kLineKinds[line][1])) raised[line] = true;
      }
    }
  }
  // Starts from a fresh affect rather than the card's own, so that what is found in it comes from
  // set bonuses alone.
  DataAffect sets;
  GameItem::EquipSetItemAffect(sets, card.m_vEquip);
  for (int kind = 0; kind < std::ssize(kSetBonusLine); ++kind) {
    if (kSetBonusLine[kind] >= 0 && sets.get(toEnum<AFFECT_TYPE>(kind)) != 0) raised[kSetBonusLine[kind]] = true;
  }
  return raised;
}

void GameManagementInfo::setItemAffectColor() {
  const auto raised = raisedLines(*card_);
  for (int line = 0; line < kStatCount; ++line) {
    setTextColor(fmt::format("num_status_{}", line + 1), raised[line] ? Color{0, 255, 0} : Color{255, 255, 255});
  }
}

// Equipment slots

void GameManagementInfo::setCharEquipItem() {
  // Slots below the card's tier are open and show the piece worn there, the rest show the
  // condition for opening them. m_vEquip is read by slot number, so it needs an entry for each
  // open slot.
  if (!figure()) return;
  for (int index = 0; index < kSlotCount; ++index) {
    GameCardItemFrameSquare* slot = slots_[index];
    if (!slot) continue;
    // Reset first, so a slot that ends up empty or closed does not keep the tap of the last card.
    slot->setTapKind(Tap::None);
    if (index < card_->m_nTier) {
      GameItem* piece = inventory().FindItemSvIndex(card_->m_vEquip[index]);
      slot->setGameItem(piece);
      if (!piece) continue;
      slot->SetLock(true);
      slot->setTapKind(Tap::Show);
    } else {
      // setSlotsMode hides open slots that hold nothing. Such a slot may be a closed one for this
      // card, so it has to be made visible again.
      slot->setVisible(true);
      slot->SetLock(false);
      slot->SetOpenCondition(index);
    }
  }
}

// Switches the open slots between showing a piece and changing it; the mode is the number of a tap
// kind. Open slots without a piece are hidden and take no tap, and closed slots are not touched.
void GameManagementInfo::setSlotsMode(int mode) {
  if (!figure() || !card_) return;
  for (int index = 0; index < std::min(card_->m_nTier, kSlotCount); ++index) {
    GameCardItemFrameSquare* slot = slots_[index];
    if (!slot) continue;
    const bool holds = inventory().FindItemSvIndex(card_->m_vEquip[index]) != nullptr;
    slot->setVisible(holds);
    slot->setTapKind(holds ? toEnum<Tap>(mode) : Tap::None);
    slot->SetChoice(holds && toEnum<Tap>(mode) == Tap::Change);
  }
}

// Ends the choosing of a piece. Several action handlers call this first, so the slots do not stay
// in change mode behind a popup.
void GameManagementInfo::selectDisableItem() {
  setSlotsMode(toInt(Tap::Show));
}

void GameManagementInfo::selectActiveItem() {
  setSlotsMode(toInt(Tap::Change));
}

void GameManagementInfo::setButtons() {
  const CardId id = card_->m_nSvIndex;
  BtnSelect(find<Button>("button_main_char_select"), id == userInfo().mainCardId);
  BtnSelect(find<Button>("button_lock"), card_->m_bLock);
  setNodeVisible("button_deck_reset", inventory().isEuipCharSvIndex(id));
}

void GameManagementInfo::removeFigure() {
  figure_.remove();
}

// The sprite leaves the node before its texture leaves the cache. The path is cleared last, so a
// second call or the destructor does not remove the same texture again.
void GameManagementInfo::dropCardPicture() {
  if (cardFront_) cardFront_->removeAllChildren();
  if (!cardPicture_.empty()) TextureCache::instance().remove(cardPicture_);
  cardPicture_.clear();
}

// Actions

void GameManagementInfo::onCharMain() {
  selectDisableItem();
  if (!card_) return;
  if (card_->m_nSvIndex == userInfo().mainCardId) {
    ownerLayer()->SetMsgPopup(MessageId::AlreadyRepresentChar);
    // The card is still the representative, so its button is set to selected again.
    BtnSelect(find<Button>("button_main_char_select"), true);
    return;
  }
  const CardId id = card_->m_nSvIndex;
  // The id is copied into the answer, which therefore acts on the card that was asked about even
  // if the panel shows another by then.
  ownerLayer()->SetMsgPopup(MessageId::AskSetRepresentChar, [id] {
    NNetworkLogin::getInstancePtr()->Info_Represent_Change_Send(id);
    NNetworkItem::World_Skill_Deck_Leave_Send();
  });
}

void GameManagementInfo::onCharLock() {
  selectDisableItem();
  if (!card_) return;
  // Asks for the opposite of the present state, 1 to lock and 0 to unlock. The button is not
  // changed here but in eventLock, when the answer has come.
  NNetworkItem::CharCard_Lock_Send({card_->m_nSvIndex}, {card_->m_bLock ? 0U : 1U});
}

void GameManagementInfo::onDeckReset() {
  if (!card_) return;
  const CardId id = card_->m_nSvIndex;
  ownerLayer()->SetMsgPopup(MessageId::AskLeaveDecks, [id] { NNetworkItem::CharCard_Deck_Leave_Send(id); });
}

// True for every state but Ready, so callers stop there. A state without a message of its own is
// refused silently.
bool GameManagementInfo::refuseBusy(const GameItem& card) {
  std::optional<MessageId> message;
  switch (card.m_nState) {
    case CardState::Away: message = MessageId::CardAway; break;
    case CardState::Training: message = MessageId::CardInTraining; break;
    case CardState::Injured: message = MessageId::CardInjured; break;
    case CardState::BeingCured: message = MessageId::CardBeingCured; break;
    default: break;
  }
  if (message) ownerLayer()->SetMsgPopup(*message);
  return card.m_nState != CardState::Ready;
}

void GameManagementInfo::onCharLevelUp() {
  GameItem* card = card_.get();
  // The refusals run from the general to the particular: a busy card, then the guide's lock, then
  // the top level. Only a card that passes all three opens the popup.
  if (!card || refuseBusy(*card)) return;
  if (guideManager().locks().charLevelUp > guideManager().currentGuide()) {
    ownerLayer()->SetMsgPopup(MessageId::CharLevelUpLocked);
  } else if (card->GetLevel() == topLevel(*card)) {
    LayerEventMgr::RunErrorMsg(ResultCode::CardLvMax);
  } else {
    selectDisableItem();
    CGameUI* popup = ownerLayer()->GetPopupUI(PopupId::ManagementLevelUp, true, false);
    // The popup is reached through its role, so this code needs no knowledge of its class; if the
    // cast fails, no card is handed over.
    if (auto* levelUp = dynamic_cast<ManagementLevelUpRole*>(popup)) levelUp->setCardInfo(card);
    // Set after the popup has been opened and given the card, so the card ends up selected
    // whatever happened to the flag on the way.
    card->m_bSelect = true;
  }
}

void GameManagementInfo::onCharInchant() {
  GameItem* card = card_.get();
  if (!card || refuseBusy(*card)) return;
  if (guideManager().locks().charEnchant > guideManager().currentGuide()) {
    ownerLayer()->SetMsgPopup(MessageId::CharEnchantLocked);
  } else if (card->m_nReinforce >= kTopEnchant) {
    ownerLayer()->SetMsgPopup(MessageId::EnchantAtMaximum);
  } else {
    selectDisableItem();
    // The list mode is set and the enchant view shown before the card is handed over in the
    // Enchant state.
    popup_.setManagementListMode(0);
    popup_.showInchant();
    popup_.InChantCardSelect(card, toInt(ManagementListState::Enchant));
  }
}

void GameManagementInfo::onCharGradeUp() {
  selectDisableItem();
  if (!card_) return;
  // The card is not passed along; the training popup is opened without it.
  ownerLayer()->GetNpcPopupUI(PopupId::SchoolTraining, true);
}

void GameManagementInfo::onGotoIllustrate() {
  if (!card_) return;
  // The popup is opened before the events run, so that it can receive them, and the character tab
  // is chosen before the card within it.
  ownerLayer()->GetPopupUI(PopupId::Illustrate, false, false);
  LayerEventMgr::RunLayerEvent(EventId::ShowCollectionTab, toInt(CardKind::Character), 0);
  LayerEventMgr::RunLayerEvent(EventId::ShowCollectionChar, static_cast<int>(card_->dataId()), card_->m_nGrade, true);
}

void GameManagementInfo::onIllustrate() {
  // The picture's path is taken from the figure's row, so without a figure there is nothing to
  // turn over to.
  if (figure() && cardFront_) cardFront_->setVisible(!cardFront_->isVisible());
}

// Answers

void GameManagementInfo::eventRepresent(bool changed) {
  if (!card_) return;
  // A message appears only when the change went through; otherwise the button just drops back to
  // unselected.
  if (changed) ownerLayer()->SetMsgPopup(MessageId::RepresentCharChanged);
  BtnSelect(find<Button>("button_main_char_select"), changed);
}

void GameManagementInfo::eventLock() {
  // Reads the lock from the card itself, so the card must already carry the new state when the
  // event runs.
  if (card_) BtnSelect(find<Button>("button_lock"), card_->m_bLock);
}

void GameManagementInfo::eventEquipment() {
  if (!card_) return;
  // New equipment alters the stats, their colours, the battle point and the slots, so the whole
  // panel is filled again, figure included.
  settingCharInfo(card_.get());
}
