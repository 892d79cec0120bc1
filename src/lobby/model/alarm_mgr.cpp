/*
 * Turns pushes and plain texts into notices on the running scene layer. A push is looked up in the
 * alarm table, filled in with its arguments and handed to the layer's message box, while a plain
 * text gets a sliding box of its own. The layer is held weakly and the boxes strongly, so boxes
 * survive between DetachBaseLayer and the next SetBaseLayer. AlarmRemove has to be called
 * regularly, since a closed box keeps its place in the stack until then.
 */
#include "lobby/model/alarm_mgr.h"

#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/messages.h"
#include "data/records/world.h"
#include "engine/scene/node.h"
#include "lobby/model/alarm_roles.h"
#include "net/connection/net_user_info.h"
#include "player/game_db/data_default.h"
#include "registry/push_type.h"

namespace {

/// Toasts share the front tier with the lobby's popups, which stack from z-order 100 up: they stay in front of them.
constexpr int kAlarmZOrder = 10000;

// Arguments come as strings or as integers; both end up as text, so ids and amounts can be handled
// alike.
std::string argumentText(Reply argument) {
  return argument.isString() ? argument.as<std::string>() : std::to_string(argument.as<int64_t>());
}

/// Whether the push only tells the player what they have done themselves.
bool isOwnAction(PushType type, Reply arguments) {
  constexpr int kCallerPlace = 2;
  // The type is tested first, so the third argument is read only for the push that is expected to
  // carry it.
  return type == PushType::GuildGatheringMemberDefenceCall &&
         from_str_to_long(argumentText(arguments[kCallerPlace])) == userInfo().userId;
}

/// The name of the row that an id stands for, or else the id.
std::string nameOf(const std::string& id, std::string_view table) {
  if (table == "itemdata") {
    if (const auto* item = gameTables().probe<DataItem>(from_str_to_int(id))) return item->name;
  } else if (table == "occupation") {
    if (const auto* fort = gameTables().probe<DataOccupation>(from_str_to_int(id))) return fort->occupationName;
  }
  // An unknown table or an id without a row ends here, so the notice shows the raw id.
  return id;
}

std::string alarmText(const DataAlarmMsg& row, Reply arguments) {
  std::vector<std::string> values;
  for (const Reply argument : arguments) values.push_back(argumentText(argument));
  // Only the first argument can be an id to look up. With "itemdata" and the values "7" and "3",
  // the "7" becomes that item's name and the "3" stays.
  if (!values.empty()) values.front() = nameOf(values.front(), row.argKind);
  // Works on a copy, because the placeholders are replaced in place and the table's row must keep
  // its own.
  std::string text = row.alarmText;
  StrReplace_SNumber(values, text);
  return text;
}

/// Where the box at that place of the stack starts its slide.
engine::Vec2 stackPosition(size_t index) {
  const DataDefault& constants = gameConstants();
  const engine::Vec2 lowest = constants.alarmPos.empty() ? engine::Vec2{} : constants.alarmPos.front();
  // With the lowest box at y = 100 and a height of 40, index 2 gives 100 + 2 * 40 = 180.
  return {lowest.x, lowest.y + constants.alarmHeight * static_cast<float>(index)};
}

}  // namespace

NAlarmMgr* NAlarmMgr::getInstancePtr() {
  static auto* const alarms = new NAlarmMgr;
  return alarms;
}

AlarmLayer* NAlarmMgr::layer() const {
  return dynamic_cast<AlarmLayer*>(layer_.get());
}

void NAlarmMgr::MsgResultParsing(PushType type, Reply arguments) {
  AlarmLayer* layer = this->layer();
  if (!layer || isOwnAction(type, arguments)) return;
  if (const auto* row = gameTables().probe<DataAlarmMsg>(type)) layer->ShowAlarmMessage(alarmText(*row, arguments));
}

void NAlarmMgr::MsgShow(std::string_view text) {
  AlarmLayer* layer = this->layer();
  if (!layer) return;
  const engine::Ref<engine::Node> box = layer->CreateAlarmBox();
  if (!box) return;
  dynamic_cast<AlarmBox&>(*box).SetMessage(text);
  AlarmAddLayer(*box);
}

void NAlarmMgr::AlarmAddLayer(engine::Node& box) {
  // The size is read before the box joins the list, so it is the new box's own index.
  box.setPosition(stackPosition(boxes_.size()));
  box.setZOrder(kAlarmZOrder);
  layer()->AddAlarmBox(box);
  boxes_.emplace_back(&box);
  // Comes last, since the slide starts from the position set above.
  dynamic_cast<AlarmBox&>(box).AlarmMoveAction();
}

void NAlarmMgr::SetBaseLayer(engine::Node* layer) {
  // Must be set before the loop, which reaches the new layer through layer().
  layer_ = layer;
  for (engine::Node* box : boxes_) this->layer()->AdoptAlarmBox(*box);
}

void NAlarmMgr::AlarmRemove() {
  const auto hasClosed = [](engine::Node* box) {
    // A box reports that it has closed by turning invisible.
    if (box->isVisible()) return false;
    box->removeFromParent();
    return true;
  };
  if (std::erase_if(boxes_, hasClosed) == 0) return;
  // Only y changes, so a box that is still sliding sideways keeps its x.
  for (size_t index = 0; index < boxes_.size(); ++index) boxes_[index]->setPositionY(stackPosition(index).y);
}

void NAlarmMgr::DetachBaseLayer() {
  layer_.reset();
  // The boxes leave the old layer but stay in boxes_, from where the next layer adopts them.
  for (engine::Node* box : boxes_) box->detach();
}
