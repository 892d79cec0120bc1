#include "lobby/model/alarm_mgr.h"

#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/messages.h"
#include "data/records/world.h"
#include "lobby/alarms/game_alarm_ui.h"
#include "net/connection/net_user_info.h"
#include "player/game_db/data_default.h"
#include "registry/push_type.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// Toasts share the front tier with the lobby's popups, which stack from z-order 100 up: they stay in front of them.
constexpr int kAlarmZOrder = 10000;

std::string argumentText(Reply argument) {
  return argument.isString() ? argument.as<std::string>() : std::to_string(argument.as<int64_t>());
}

/// Whether the push only tells the player what they have done themselves.
bool isOwnAction(PushType type, Reply arguments) {
  constexpr int kCallerPlace = 2;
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
  return id;
}

std::string alarmText(const DataAlarmMsg& row, Reply arguments) {
  std::vector<std::string> values;
  for (const Reply argument : arguments) values.push_back(argumentText(argument));
  if (!values.empty()) values.front() = nameOf(values.front(), row.argKind);
  std::string text = row.alarmText;
  StrReplace_SNumber(values, text);
  return text;
}

/// Where the box at that place of the stack starts its slide.
engine::Vec2 stackPosition(size_t index) {
  const DataDefault& constants = gameConstants();
  const engine::Vec2 lowest = constants.alarmPos.empty() ? engine::Vec2{} : constants.alarmPos.front();
  return {lowest.x, lowest.y + constants.alarmHeight * static_cast<float>(index)};
}

}  // namespace

NAlarmMgr* NAlarmMgr::getInstancePtr() {
  static auto* const alarms = new NAlarmMgr;
  return alarms;
}

void NAlarmMgr::MsgResultParsing(PushType type, Reply arguments) {
  if (!layer_ || isOwnAction(type, arguments)) return;
  if (const auto* row = gameTables().probe<DataAlarmMsg>(type)) {
    layer_->SetSystemMsg(MessageId::Status, alarmText(*row, arguments));
  }
}

void NAlarmMgr::MsgShow(std::string_view text) {
  if (!layer_) return;
  const auto box = CGameUI::CreateUI<GameAlarmUI>(layer_);
  box->SetMessage(text);
  AlarmAddLayer(*box);
}

void NAlarmMgr::AlarmAddLayer(GameAlarmUI& box) {
  box.setPosition(stackPosition(boxes_.size()));
  box.setZOrder(kAlarmZOrder);
  layer_->AddEffectUIFront(&box);
  boxes_.emplace_back(&box);
  box.AlarmMoveAction();
}

void NAlarmMgr::SetBaseLayer(BaseLayer* layer) {
  layer_ = layer;
  for (GameAlarmUI* box : boxes_) {
    box->setOwnerLayer(layer);
    layer->AddEffectUIFront(box);
  }
}

void NAlarmMgr::AlarmRemove() {
  const auto hasClosed = [](GameAlarmUI* box) {
    if (box->isVisible()) return false;
    box->removeFromParent();
    return true;
  };
  if (std::erase_if(boxes_, hasClosed) == 0) return;
  for (size_t index = 0; index < boxes_.size(); ++index) boxes_[index]->setPositionY(stackPosition(index).y);
}

void NAlarmMgr::DetachBaseLayer() {
  layer_.reset();
  for (GameAlarmUI* box : boxes_) box->detach();
}
