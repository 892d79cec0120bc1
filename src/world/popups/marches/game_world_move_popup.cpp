/*
 * Shows a popup about a march picked on the world map: owner, figure, time left, and buttons that
 * move the map to its tiles. setWorldObject fills it from the arrow's record, and the march's kind
 * selects one of three displays, each of which sets the two tiles that the buttons use. The popup
 * closes when the countdown ends, on a touch, or after a jump, and hiding it clears the map's
 * selected march. For the player's own march, the derived popup extends the same three displays
 * with recall and speed-up buttons and adds a panel of emoticons.
 */
#include "world/popups/marches/game_world_move_popup.h"

#include <algorithm>
#include <string>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "registry/consume_type.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/parts_skeleton_animation.h"
#include "world/map/objects/world_arrow.h"
#include "world/popups/marches/march_look.h"
#include "world/popups/marches/march_recall.h"

namespace {

using enum eWorld_Move;

/// The consumables popup's tab of march items.
constexpr int kConsumeMainTab = 1;
constexpr int kConsumeMarchTab = 2;

// Accepts null, so a layout without the node is simply left alone.
void show(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// 0 stands for no selected march. Both hiding the popup and jumping to a tile go through here.
void followNoMarch() {
  NWorldObjMgr::getInstancePtr()->selectedMarchId = 0;
}

}  // namespace

// The rollback kinds count as returns, so AttackRollback gives Return. Kinds in neither list, such
// as Collecting or MusterMoveWait, give Neither and show no location or return part. A new kind
// has to be entered here to get one.
GameWorldMovePopup::Display GameWorldMovePopup::displayOf(eWorld_Move kind) {
  constexpr eWorld_Move kTargets[] = {
      Attack,        CollectMove,      RaidMove,           MusterSupport,     MusterAttackMove,
      ReconMove,     TransportMove,    MonsterMove,        BackstreetSupport, BackstreetAttackMove,
      SchoolSupport, SchoolAttackMove, SchoolOccupySupport};
  constexpr eWorld_Move kReturns[] = {
      ReturnWin,         ReturnLose,         CollectReturn,        CollectFail,           RaidReturn,
      MusterReturnWin,   MusterReturnLose,   ReconReturn,          TransportReturn,       MonsterReturnWin,
      MonsterReturnLose, AttackRollback,     MusterAttackRollback, MusterSupportRollback, RaidRollback,
      TransportRollback, CollectRollback,    BackstreetReturnWin,  BackstreetReturnLose,  SchoolReturnWin,
      SchoolReturnLose,  SchoolReturnInjury, SchoolAttackRollback, SchoolSupportRollback, SchoolOccupyReturn};
  if (std::ranges::count(kTargets, kind) > 0) return Display::Target;
  return std::ranges::count(kReturns, kind) > 0 ? Display::Return : Display::Neither;
}

bool GameWorldMovePopup::init() {
  // A popup about the map leaves the map in sight.
  addCSS(layout_, SCREEN_RANGE::Center);
  scheduleUpdate();
  return true;
}

void GameWorldMovePopup::Start() {
  figure_ = get("node_move_sprite");
  DontTouch(get("bg"), false);
  name_ = get<engine::Text>("text_name");
  nameLine_ = get("img_text_line");
  location_ = setNodeVisible("node_location", false);
  return_ = setNodeVisible("node_return", false);
  time_ = get<engine::Text>("num_time");
  addBtnFunc("button_player", &GameWorldMovePopup::onGotoPlayer);
  addBtnFunc("button_pos", &GameWorldMovePopup::onGotoTarget);
  addBtnFunc("Button_off", &GameWorldMovePopup::onOffButton);
}

void GameWorldMovePopup::setVisible(bool visible) {
  WorldMapGamePopup::setVisible(visible);
  TouchInit(visible);
  // Clearing the selection here covers each way of closing that ends in hiding the popup.
  if (!visible) followNoMarch();
}

void GameWorldMovePopup::update(float /*dt*/) {
  // The countdown runs as an action on the time text, so a visible popup without one has run out.
  // Whoever shows the popup must therefore start the countdown in the same call, or the next
  // update closes it.
  if (!isVisible() || !time_ || time_->runningActionCount() > 0) return;
  // When closePopup reports false, the popup is hidden directly, so it does not linger.
  if (!closePopup()) setVisible(false);
}

bool GameWorldMovePopup::onTouchBegan(const engine::Touch& /*touch*/) {
  closePopup();
  return true;
}

void GameWorldMovePopup::setWorldObject(WorldObject* object) {
  const auto* arrow = dynamic_cast<const WorldArrow*>(object);
  // Null and objects other than arrows end here, with the popup left as it was.
  if (!arrow) return;
  const CArrowData& march = arrow->data();
  // Comes before the filling because the derived popup resets its emoticon panel when shown, and
  // because hiding and showing touch none of the march data set below.
  setVisible(true);
  marchId_ = march.id;
  setPublicUI(march);
  setStateUI(march);
  setMoveAni(march.kind);
}

void GameWorldMovePopup::setPublicUI(const CArrowData& march) {
  // Held at 0 when the arrival has passed: an arrival at 1000 seen at 1010 gives 0, not -10.
  const int64_t remaining = std::max<int64_t>(0, march.arrivalTime - engine::Clock::instance().now());
  RemainTimeAction(time_, remaining, true, [this] { CloseCallback(); });
}

void GameWorldMovePopup::CloseCallback() {
  // The countdown may end after the popup was hidden by other means; then there is nothing left to
  // close.
  if (isVisible()) closePopup();
}

void GameWorldMovePopup::setStateUI(const CArrowData& march) {
  if (name_) name_->setText(march.ownerName);
  // The line takes its width from the name and keeps its own height, so the name has to be set
  // first.
  if (name_ && nameLine_) nameLine_->setContentSize({name_->contentSize().width, nameLine_->contentSize().height});
  // These three methods are virtual steps: the derived popup calls the base version and then sets
  // its buttons.
  switch (displayOf(march.kind)) {
    case Display::Target: return setTargetMove(march);
    case Display::Return: return setReturnMove(march);
    case Display::Neither: return setNeitherMove(march);
  }
}

void GameWorldMovePopup::setTargetMove(const CArrowData& march) {
  show(location_, true);
  show(return_, false);
  playerTile_ = march.startTile;
  targetTile_ = march.endTile;
  setTextPos("num_pos", march.endTile, true, location_);
}

void GameWorldMovePopup::setReturnMove(const CArrowData& march) {
  show(location_, false);
  show(return_, true);
  // On the way back both buttons lead to the march's end tile. On the way out the player button
  // leads to the start tile instead.
  playerTile_ = march.endTile;
  targetTile_ = march.endTile;
}

void GameWorldMovePopup::setNeitherMove(const CArrowData& march) {
  show(location_, false);
  show(return_, false);
  playerTile_ = march.startTile;
  targetTile_ = march.endTile;
}

void GameWorldMovePopup::setMoveAni(eWorld_Move kind) {
  setMarchFigure(figure_, kind);
}

void GameWorldMovePopup::onGotoPlayer() {
  goTo(playerTile_);
}

void GameWorldMovePopup::onGotoTarget() {
  goTo(targetTile_);
}

// The selection is dropped first, so the map is not still tied to the march when it moves to a
// fixed tile. The world view has to be up before the event is sent, and the popup closes last.
void GameWorldMovePopup::goTo(engine::Vec2 tile) {
  followNoMarch();
  BaseLayer* layer = ownerLayer();
  if (layer && BaseLayer::m_LayerState != LobbyView::World) layer->ChangeLobbyLayerUI(LobbyView::World, true);
  LayerEventMgr::RunLayerEvent(Delivery::WaitForce, EventId::WorldGoToTile, tile);
  closePopup();
}

void GameWorldMovePopup::onOffButton() {
  closePopup();
}

// The player's own march

void GameWorldMoveMinePopup::Start() {
  // The base binds the shared nodes and buttons, and this class adds its own on top.
  GameWorldMovePopup::Start();
  addBtnFunc("button_return", &GameWorldMoveMinePopup::onReturn);
  addBtnFunc("button_acc", &GameWorldMoveMinePopup::onAccel);
  addBtnFunc("button_acc_return", &GameWorldMoveMinePopup::onAccel);
  addBtnFunc("button_emoticon", &GameWorldMoveMinePopup::onEmoticon);
  panel_ = get("node_emoticon");
  for (int slot = 0; slot < kEmoticonSlots; ++slot) {
    // Node names count from 1 and the arrays from 0, so "node_emoticon_1" is slots_[0].
    const std::string number = std::to_string(slot + 1);
    slots_[slot] = get("node_emoticon_" + number);
    slotButtons_[slot] = addBtnFunc("button_emotion_" + number, &GameWorldMoveMinePopup::onClickEmoticon);
  }
}

void GameWorldMoveMinePopup::setVisible(bool visible) {
  GameWorldMovePopup::setVisible(visible);
  if (!visible) return;
  fillEmoticons();
  // The panel starts closed at each showing, even if it was left open the last time.
  show(panel_, false);
}

void GameWorldMoveMinePopup::setTargetMove(const CArrowData& march) {
  GameWorldMovePopup::setTargetMove(march);
  setButtons(true, false);
}

void GameWorldMoveMinePopup::setReturnMove(const CArrowData& march) {
  GameWorldMovePopup::setReturnMove(march);
  setButtons(false, true);
}

void GameWorldMoveMinePopup::setNeitherMove(const CArrowData& march) {
  GameWorldMovePopup::setNeitherMove(march);
  setButtons(false, false);
}

// A target march gets recall and speed-up, a return only its own speed-up button, and the neither
// display none. All three are set each time, so nothing remains from the march shown before.
void GameWorldMoveMinePopup::setButtons(bool recall, bool speedUpOnReturn) {
  setNodeVisible("button_return", recall);
  setNodeVisible("button_acc", recall);
  setNodeVisible("button_acc_return", speedUpOnReturn);
}

void GameWorldMoveMinePopup::fillEmoticons() {
  // Reset first, so a slot without a table row holds null and a press on it sends nothing.
  emoticons_ = {};
  for (const DataEmoticon& row : gameTables().all<DataEmoticon>()) {
    if (row.emoticonSet != emoticonGroup_) continue;
    const std::optional<int> slot = row.pickerIndex();
    if (!slot || *slot >= kEmoticonSlots) continue;
    // Stored before the holder is checked, so the slot can still send when its picture is missing.
    // The pointer refers to the table's own row, which must stay in place while the popup uses it.
    // If two rows share a slot, the later one wins.
    emoticons_[*slot] = &row;
    engine::Node* holder = slots_[*slot];
    if (!holder) continue;
    holder->removeAllChildren();
    if (const auto face = PartsSkeletonAnimation::load("Img/ui/effect/" + row.skeletonFile)) {
      face->setAnimation(0, row.animationName, true);
      holder->addChild(face);
    }
  }
}

void GameWorldMoveMinePopup::onReturn() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  ItemConsumeBag& bag = ItemManager::getInstancePtr()->consumeBag();
  if (!bag.IsUseConsumeItemType(ConsumeType::MoveRollback)) {
    layer->SetMsgPopup(MessageId::NoRecallItem, {this, [this] {
                                                   // Runs later, when the message is answered, so the
                                                   // layer is looked up again instead of being
                                                   // captured.
                                                   if (!ownerLayer()) return;
                                                   // The consumables popup is opened before the event
                                                   // that selects its tab.
                                                   ownerLayer()->GetPopupUI(PopupId::Consume);
                                                   LayerEventMgr::RunLayerEvent(EventId::SelectConsumeTab,
                                                                                kConsumeMainTab, kConsumeMarchTab);
                                                 }});
    return;
  }
  if (CConsumeItem* item = bag.GetHaveRollbackItem()) offerRecallItem(*layer, *item, marchId());
}

void GameWorldMoveMinePopup::onAccel() {
  if (LobbyLayer* lobby = LobbyLayer::of(*this)) lobby->onMoveAccelPopup(marchId());
}

void GameWorldMoveMinePopup::onEmoticon() {
  if (panel_) panel_->setVisible(!panel_->isVisible());
}

void GameWorldMoveMinePopup::onClickEmoticon(engine::Widget* sender) {
  const auto* slot = std::ranges::find(slotButtons_, sender);
  if (slot == slotButtons_.end()) return;
  // Buttons and emoticons share their index: "button_emotion_3" is at 2 and sends the row in
  // emoticons_[2].
  const DataEmoticon* row = emoticons_[slot - slotButtons_.begin()];
  if (row) NNetworkWorld::World_Move_Emoticon_Send(marchId(), static_cast<int>(row->id));
}
