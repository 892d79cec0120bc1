/*
 * Prepares a march on the fort and sends it, either at once or after a muster time; a derived
 * popup sends support instead. setWorldPos comes first, to set the tile and empty march_, and
 * SetUI then fills the labels and shows the muster or the attack controls. Both ways of attacking
 * meet in onFortAttack and differ in the seconds passed. The support popup keeps this flow but
 * replaces the deck handling and the request through virtual methods.
 */
#include "world/popups/commands/game_world_ready_fort_popup.h"

#include "data/records/world.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "world/map/objects/parts_skeleton_animation.h"
#include "world/map/objects/world_main_fort.h"
#include "world/popups/commands/game_world_soldier_ready.h"

namespace {

constexpr MarchPopupShape kFortShape{
    .layout = "ui/Popup/World_popup/World_popup_occupation.csb",
    .blocker = "bg",
    .deckNode = "node_char_{}",
    .slots = 5,
    .deckMode = eDeckSettingType::OccupationAttack,
    .deckPicked = EventId::FortDeckPicked,
    .battlePointText = "num_battlepoint",
};

// Copies the attack popup's shape and changes just the deckPicked event, which keeps the deck
// picks of the two popups apart.
constexpr MarchPopupShape supportShape() {
  MarchPopupShape shape = kFortShape;
  shape.deckPicked = EventId::FortSupportDeckPicked;
  return shape;
}

constexpr std::string_view kFortAnimation = "world_obj_main_citadel_idle";

}  // namespace

GameWorldReadyFortPopup::GameWorldReadyFortPopup() : GameWorldReadyFortPopup{kFortShape} {}

GameWorldReadyFortPopup::GameWorldReadyFortPopup(const MarchPopupShape& shape) : WorldMarchPopup{shape} {}

bool GameWorldReadyFortPopup::init() {
  if (!WorldMarchPopup::init()) return false;
  setNodeVisible("node_char_card", false);
  wait_.bind(*this);
  addBtnClosePopup("button_exit");
  // These lambdas call virtual methods, so the support popup can share this wiring and still have
  // its own overrides run.
  addBtnFunc("button_setting", [this] { onDeck(); });
  addBtnFunc("button_auto", [this] { onAutoDeck(); });
  addBtnFunc("button_gethering", [this] { onGethering(); });
  addBtnFunc("button_attack", [this] { onAttack(); });
  return true;
}

void GameWorldReadyFortPopup::Start() {
  WorldMarchPopup::Start();
  setSoldierReady("num_battlepoint");
}

void GameWorldReadyFortPopup::setWorldPos(engine::Vec2 tile) {
  tile_ = tile;
  if (!targetOf({WorldObjectType::Fort})) return;
  setVisible(true);
  march_.vecSoldierId.clear();
  march_.vecSoldierCount.clear();
  // A card id of 0 stands for an empty place, so a fresh deck is five zeros rather than an empty
  // list.
  march_.vecCard.assign(static_cast<size_t>(slotCount()), 0);
}

void GameWorldReadyFortPopup::setVisible(bool visible) {
  WorldMarchPopup::setVisible(visible);
  // Showing the popup drops the old figure, so the next SetUI loads the fort afresh.
  if (visible) removeFort();
}

void GameWorldReadyFortPopup::clear() {
  removeFort();
  WorldMarchPopup::clear();
}

void GameWorldReadyFortPopup::SetUI(bool muster) {
  const auto* fort = targetAs<WorldMainFort>(WorldObjectType::Fort);
  if (!fort) return;
  muster_ = muster;
  setNodeVisible("node_char_card", false);
  const CFortData& data = fort->data();
  setText("text_player_name", data.playerName);
  setText("text_guild_name", data.guildName);
  setNodeVisible("notice_empty", !data.guildName.empty());
  setNodeVisible("node_gethering", muster);
  setNodeVisible("node_attack", !muster);
  if (muster) wait_.onCheckBox(1);
  setDeckIds(cards());
  showFort(fort->row());
  setText("text_occupation_name", fort->row().occupationName);
}

void GameWorldReadyFortPopup::showFort(const DataOccupation& row) {
  // SetUI also runs after each deck pick. This test keeps the figure that is already standing when
  // the row is the same, instead of loading the skeleton again.
  if (fort_ && shownRow_ == &row) return;
  removeFort();
  shownRow_ = &row;
  auto skeleton = PartsSkeletonAnimation::load("avata/" + row.skeletonName());
  // After a failed load fort_ stays null, so the test at the top does not match and the next call
  // tries again.
  if (!skeleton) return;
  skeleton->setAnimation(0, kFortAnimation, true);
  if (engine::Node* holder = get("node_avata")) holder->addChild(skeleton);
  fort_ = skeleton.get();
}

void GameWorldReadyFortPopup::removeFort() {
  if (fort_) fort_->removeFromParent();
  fort_ = nullptr;
}

void GameWorldReadyFortPopup::onDeck() {
  openDeckPopup(muster_ ? eDeckSettingType::OccupationGathering : eDeckSettingType::OccupationAttack);
}

void GameWorldReadyFortPopup::onAutoDeck() {
  setAutoDeck();
}

void GameWorldReadyFortPopup::CharCardDeckSetting(std::vector<CardId> ids) {
  march_.vecSoldierId.clear();
  march_.vecSoldierCount.clear();
  march_.vecCard.assign(static_cast<size_t>(slotCount()), 0);
  // The deck keeps its fixed length: three ids become those three and two zeros, and of seven ids
  // the first five are kept.
  std::copy_n(ids.begin(), std::min<size_t>(ids.size(), march_.vecCard.size()), march_.vecCard.begin());
  SetUI(muster_);
}

void GameWorldReadyFortPopup::onGethering() {
  // This request takes the wait in seconds, not the option number that the other muster popup
  // sends.
  onFortAttack(wait_.seconds());
}

void GameWorldReadyFortPopup::onAttack() {
  onFortAttack(0);
}

void GameWorldReadyFortPopup::onFortAttack(int musterSeconds) {
  if (!hasCards()) return refuse(MessageId::DeckEmpty);
  if (!targetOf({WorldObjectType::Fort})) return;
  if (soldiers_) soldiers_->GetSoldierInfo(march_);
  NNetworkWorld::getInstancePtr()->World_School_Muster_Send(tile_, march_, musterSeconds);
  finishSending();
}

// Support

GameWorldReadySupportFortPopup::GameWorldReadySupportFortPopup() : GameWorldReadyFortPopup{supportShape()} {}

void GameWorldReadySupportFortPopup::onDeck() {
  march_.vecSoldierId.clear();
  march_.vecSoldierCount.clear();
  // The deck shrinks to the garrison's free places, within 0 and the slot count: 3 free places
  // give three zeros, 9 give five.
  march_.vecCard.assign(static_cast<size_t>(std::clamp(supportSlots, 0, slotCount())), 0);
  // The mode is found by counting on from OccupationGathering, so 2 free places give the second
  // value after it. The enum values there must keep their order.
  const int mode = toInt(eDeckSettingType::OccupationGathering) + supportSlots;
  openDeckPopup(toEnum<eDeckSettingType>(mode));
}

void GameWorldReadySupportFortPopup::CharCardDeckSetting(std::vector<CardId> ids) {
  GameWorldReadyFortPopup::CharCardDeckSetting(std::move(ids));
  // The base method fills the deck and redraws in the current mode; this call then makes sure the
  // attack controls are the ones shown.
  SetUI(false);
}

CardList GameWorldReadySupportFortPopup::makeAutoDeckList() const {
  // Never more cards than the garrison has places for.
  return ItemManager::getInstancePtr()->GetAutoDeckList(std::clamp(supportSlots, 0, slotCount()), true);
}

void GameWorldReadySupportFortPopup::onAutoDeck() {
  setAutoDeck();
}

void GameWorldReadySupportFortPopup::onAttack() {
  if (!targetOf({WorldObjectType::Fort})) return;
  // The soldier panel is not read here. setWorldPos, onDeck and CharCardDeckSetting empty the
  // soldier lists, so support goes with cards.
  NNetworkWorld::getInstancePtr()->World_School_Occupy_Support_Send(tile_, march_);
  finishSending();
}
