/*
 * Lets the player divide a limited load among four resources and send it to a guild mate. The held
 * buttons and the slider change one entry of amounts_ and go through changed, which applies the
 * limit and redraws; the number pad's callback reads the amounts back from the labels instead. The
 * limit and the tax rate come from world bonuses, and the maximum of each kind from what the
 * player holds. Showing the screen or choosing a receiver starts the amounts again from zero.
 */
#include "school/services/transport/game_station_transport.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "common/game_static.h"
#include "common/util/numbers.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "registry/cash_type.h"
#include "registry/world_affect.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_records.h"
#include "world/popups/commands/march_numbers.h"

namespace {

struct TransportKind {
  eCashType cash;
  const char* node;
  const char* mine;
};

// The position in this table is the kind used throughout: it indexes resources_, amounts_,
// maximums_ and the array that is sent. Reordering the rows would therefore change which amount
// goes out in which place.
constexpr std::array<TransportKind, kTransportKinds> kKinds{{
    {eCashType::Gold, "bg_transport_gold", "bg_gold_mine"},
    {eCashType::RedStone, "bg_transport_redstone", "bg_redstone_mine"},
    {eCashType::BlueStone, "bg_transport_bluestone", "bg_bluestone_mine"},
    {eCashType::YellowStone, "bg_transport_yellowstone", "bg_yellowstone_mine"},
}};

// Returns a pointer into the network object's list, or null when the member has no entry there, so
// the result should be used at once and not stored.
const sGuildPosInfo* memberPosition(UserId member) {
  for (const sGuildPosInfo& position : NNetworkCommunity::getInstancePtr()->m_listGuildPos) {
    if (position.nUid == member) return &position;
  }
  return nullptr;
}

}  // namespace

bool GameStationTransport::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_resource.csb");
  addBtnFunc("button_object_select", &GameStationTransport::onSelectTarget);
  addBtnFunc("button_transport", &GameStationTransport::onTransport);
  engine::Node* board = get("bg_resource");
  for (int kind = 0; kind < kTransportKinds; ++kind) {
    Resource& resource = resources_[static_cast<std::size_t>(kind)];
    resource.node = get(kKinds[static_cast<std::size_t>(kind)].node, board);
    // A kind whose node is not in the layout gets no controls, and the later loops skip it by the
    // same test.
    if (!resource.node) continue;
    for (const bool plus : {false, true}) {
      addBtnFunc(
          plus ? "button_plus" : "button_minus",
          [this, kind, plus](engine::Widget*, engine::TouchPhase phase) { onHold(kind, plus, phase); }, resource.node,
          false);
    }
    addBtnFunc(
        "button_num", [this, kind] { onNumButton(kind); }, resource.node);
    resource.slider = get<engine::Slider>("slidebar", resource.node);
    if (resource.slider) {
      resource.slider->setCallback([this, kind](engine::Slider*, engine::SliderEvent event) {
        // Other slider events are ignored; the amount follows the percentage alone.
        if (event == engine::SliderEvent::PercentChanged) sliderEvent(kind);
      });
    }
  }
  // The tick runs whether or not a button is held. UpdateButtonClick makes the idle ticks harmless
  // by finding no held kind.
  schedule("hold", kTick, [this](float elapsed) { ClickUpdate(elapsed); });
  return true;
}

void GameStationTransport::UiEvent() {
  onEvent(EventId::SetTransportTarget, &GameStationTransport::TransTargetMember);
  onEvent(EventId::TransportStarted, &GameStationTransport::TransTargetMemberWorld);
}

void GameStationTransport::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  // A count left half typed goes with the screen: the amounts start again when it comes back.
  CloseNumberPad();
  if (visible) {
    // The order matters: InitResource clears the amounts, InitTransInfo sets limit_, and
    // StationUpdate needs both, the limit for the maximums and the amounts for the sliders.
    InitResource();
    InitTransInfo();
    StationUpdate();
    NNetworkCommunity::getInstancePtr()->Guild_World_Map_Info_Send();
  }
  setAddNodeBackSprite("ui_board_guildbg_0.png", "node_bg_img");
}

float GameStationTransport::taxRate() const {
  return transportTaxRate(worldBonus(WorldAffectType::ResourceSupportTaxPlus));
}

void GameStationTransport::InitResource() {
  target_ = 0;
  setNodeVisible("node_player_select", false);
  amounts_.fill(0);
  setText("text_player_name", localText("STRING_TRANSPORT_NONE_TARGET"));
}

void GameStationTransport::InitTransInfo() {
  // The bonus is cut to a whole number. This replaces the starting value of limit_ before a
  // maximum is worked out from it.
  limit_ = static_cast<int>(worldBonus(WorldAffectType::ResourceSupportMaxPlus));
  setText("per_transport", fmt::format("{:.1f}%", taxRate()));
  setText("num_transport", "0");
  setText("num_now_resource", "0/" + commify(int64_t{limit_}));
  setText("num_transport_time", travelTimeText(0));
  setText("num_acc", fmt::format("{:.1f}%", worldBonus(WorldAffectType::WorldMoveSpeedPlus)));
}

void GameStationTransport::StationUpdate() {
  engine::Node* mines = get("bg_mine");
  const float rate = taxRate();
  for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
    const int64_t held = ItemManager::getInstancePtr()->GetCash(kKinds[kind].cash);
    if (engine::Node* mine = mines ? get(kKinds[kind].mine, mines) : nullptr) setText("num", commify(held), mine);
    // The maximum depends on the amount held, the limit and the tax rate together, so it has to be
    // computed again when one of them changes.
    maximums_[kind] = transportMaximum(held, limit_, rate);
  }
  UpdataSliderBar();
}

void GameStationTransport::SetTargetMemberID(UserId member) {
  InitResource();
  InitTransInfo();
  StationUpdate();
  // The receiver is set after InitResource, which puts target_ back to 0. Choosing a different
  // guild mate thus also drops the amounts entered for the one before.
  target_ = member;
  const Guild_Member* found = NNetworkCommunity::getInstancePtr()->GetGuildMemberInfo(member);
  if (!found) return;
  setNodeVisible("node_player_select", true);
  SetTransTime(member);
  if (engine::Node* face = get("node_char_card")) {
    face->removeAllChildren();
    setRepresent(face, static_cast<int>(found->nRepresentChar), false);
  }
  setText("text_player_name", found->strNickName);
}

void GameStationTransport::SetTransTime(UserId member) {
  const sGuildPosInfo* position = member != 0 ? memberPosition(member) : nullptr;
  // A receiver without a known position gives 0 seconds, the same text as when nobody is chosen.
  const int seconds = position ? travelSecondsFromHome({position->fPosX, position->fPosY}) : 0;
  setText("num_transport_time", travelTimeText(seconds));
}

void GameStationTransport::UpdataSliderBar() {
  const float rate = taxRate();
  for (std::size_t kind = 0; kind < resources_.size(); ++kind) {
    const Resource& resource = resources_[kind];
    if (!resource.node) continue;
    engine::Node* button = get("button_num", resource.node);
    setText("num", commify(int64_t{amounts_[kind]}), button);
    setText("num_tax", "(+" + commify(int64_t{transportTax(amounts_[kind], rate)}) + ")", button);
    const int maximum = maximums_[kind];
    // Whole-number division rounds down and the result is held at 100: 30 of 120 gives 25, and 1
    // of 3 gives 33. A maximum of 0 gives 0 and avoids dividing by zero.
    const int percent = maximum > 0 ? std::min(amounts_[kind] * 100 / maximum, 100) : 0;
    if (resource.slider) resource.slider->setPercent(percent);
  }
}

void GameStationTransport::TransRssUpdate() {
  const float rate = taxRate();
  const int sum = std::accumulate(amounts_.begin(), amounts_.end(), 0);
  int tax = 0;
  // The tax is worked out for each amount and then added, not taken from the sum, so the total
  // agrees with the tax figures beside the single amounts even after rounding.
  for (const int amount : amounts_) tax += transportTax(amount, rate);
  setText("num_now_resource", commify(int64_t{sum}) + "/" + commify(int64_t{limit_}));
  setText("num_transport", fmt::format("{}", tax));
}

void GameStationTransport::changed(int active) {
  // The limit is applied first because both redraws read amounts_. The active kind is passed along
  // so that the reduction knows which amount the player has just changed.
  reduceToLimit(amounts_, limit_, active, position_);
  TransRssUpdate();
  UpdataSliderBar();
}

void GameStationTransport::onHold(int kind, bool plus, engine::TouchPhase phase) {
  if (phase == engine::TouchPhase::Began) {
    holdTime_ = 0;
    // Earlier holds are dropped before the new one is set, so one button repeats at a time, even
    // when a second is pressed before the first is let go.
    for (Resource& resource : resources_) resource.held = false;
    resources_[static_cast<std::size_t>(kind)].held = true;
    resources_[static_cast<std::size_t>(kind)].plus = plus;
    // The first step happens at the touch itself, so a short tap changes the amount by 1 without
    // waiting for the tick.
    UpdateButtonClick();
  } else if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) {
    for (Resource& resource : resources_) resource.held = false;
  }
}

void GameStationTransport::ClickUpdate(float elapsed) {
  holdTime_ += elapsed;
  // Repeating starts once the ticks since the touch add up to kRepeatAfter, 0.2 seconds, and then
  // goes on by 1 at each tick, nominally every 0.1 seconds. The touch sets holdTime_ to 0; without
  // that, time from idle ticks would start the repeat at once.
  if (holdTime_ >= kRepeatAfter) UpdateButtonClick();
}

void GameStationTransport::UpdateButtonClick() {
  active_ = -1;
  for (std::size_t kind = 0; kind < resources_.size(); ++kind) {
    if (!resources_[kind].held) continue;
    active_ = static_cast<int>(kind);
    int& amount = amounts_[kind];
    // The step stays between 0 and the maximum of its kind: plus at a maximum of 50 leaves 50, and
    // minus at 0 leaves 0. The limit on the sum is applied afterwards in changed.
    amount = resources_[kind].plus ? std::min(amount + 1, maximums_[kind]) : std::max(amount - 1, 0);
  }
  if (active_ >= 0) changed(active_);
}

void GameStationTransport::sliderEvent(int kind) {
  const Resource& resource = resources_[static_cast<std::size_t>(kind)];
  if (!resource.slider) return;
  active_ = kind;
  // The fraction is cut off: 50 percent of a maximum of 333 is 166.5 and becomes 166.
  amounts_[static_cast<std::size_t>(kind)] =
      static_cast<int>(static_cast<float>(resource.slider->percent()) *
                       static_cast<float>(maximums_[static_cast<std::size_t>(kind)]) * 0.01F);
  changed(kind);
}

void GameStationTransport::onNumButton(int kind) {
  const Resource& resource = resources_[static_cast<std::size_t>(kind)];
  if (!resource.node) return;
  // The pad is given the room that the other kinds leave under the limit. With a limit of 10000
  // and amounts of 2000, 3000, 0 and 0, the first kind gets 7000. The outer max keeps the value
  // from going below 0.
  const int others = std::accumulate(amounts_.begin(), amounts_.end(), 0) - amounts_[static_cast<std::size_t>(kind)];
  ShowNumberPad(
      get("button_num", resource.node), [this](int, const std::string&) { callbackPad(); }, true, 0,
      std::max(0, limit_ - others));
}

void GameStationTransport::callbackPad() {
  for (std::size_t kind = 0; kind < resources_.size(); ++kind) {
    if (!resources_[kind].node) continue;
    auto* text = get<engine::Text>("num", get("button_num", resources_[kind].node));
    if (!text) continue;
    std::string digits{text->text()};
    // The labels are written with thousands separators, which std::stoi would stop at: "1,234"
    // would be read as 1. An empty label counts as 0, since std::stoi throws on an empty string.
    std::erase(digits, ',');
    amounts_[kind] = digits.empty() ? 0 : std::stoi(digits);
  }
  // This redraw writes the labels again with separators and brings the taxes and sliders into line
  // with the amounts just read.
  UpdataSliderBar();
  TransRssUpdate();
}

void GameStationTransport::onSelectTarget() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  // The picker is opened through the lobby's layer, so under another kind of layer the button does
  // nothing.
  if (!lobby) return;
  if (CGameUI* picker = lobby->GetPopupUI(PopupId::TransTarget, false, false)) picker->setVisible(true);
}

void GameStationTransport::onTransport() {
  // Nothing is sent without a receiver or when the four amounts are 0; one amount above 0 is
  // enough.
  if (target_ == 0 || std::ranges::all_of(amounts_, [](int amount) { return amount == 0; })) return;
  std::array<uint32_t, kTransportKinds> amounts{};
  std::ranges::transform(amounts_, amounts.begin(), [](int amount) { return static_cast<uint32_t>(amount); });
  // The amounts go out without the tax, in the order of kKinds.
  NNetworkWorld::World_Start_Resources_Transport_Send(target_, amounts);
}

void GameStationTransport::TransTargetMember(UserId member) {
  SetTargetMemberID(member);
}

void GameStationTransport::TransTargetMemberWorld() {
  // The UI is hidden only if the world view is the current one; in other views the screen stays
  // open after the start.
  if (BaseLayer::m_LayerState == LobbyView::World && ownerLayer()) ownerLayer()->ALLHideUI();
}
