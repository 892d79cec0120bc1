/*
 * Fills the rows of the march list from march records: one row type for armies on the road, one
 * for armies that stay at a tile. Both go through shared steps that turn the deck into characters,
 * take over kind and ids, and start the countdown; the row then picks its tile, caption, target
 * name and buttons by kind. SetArrowData runs again on the same row at each refresh, so it has to
 * overwrite or reset what an earlier call left. The record is changed too, since the target name
 * of a collecting march is rewritten in it.
 */
#include "world/popups/marches/game_move_list_cell.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/quads/ani_move_char.h"
#include "world/popups/marches/game_move_info_popup.h"
#include "world/popups/marches/march_look.h"
#include "world/popups/marches/march_recall.h"

namespace {

using enum eWorld_Move;

constexpr float kMusterAttackFigureScale = 0.7F;

bool isOneOf(eWorld_Move kind, std::initializer_list<eWorld_Move> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

/// What a unit row shows of its march, by kind.
enum class UnitLook { Outgoing, Heading, Homeward, LeavingFort, Other };

// Outgoing and Heading both point at the end tile, but the recall button belongs to Outgoing
// alone. Kinds not listed here, such as TransportRollback, fall to Other and are shown with their
// start tile.
UnitLook unitLookOf(eWorld_Move kind) {
  if (isOneOf(kind, {Attack, RaidMove, ReconMove, TransportMove})) return UnitLook::Outgoing;
  if (isOneOf(kind, {CollectMove, MusterSupport, MusterAttackMove, BackstreetSupport, BackstreetMoveWait})) {
    return UnitLook::Heading;
  }
  if (isOneOf(kind, {ReturnWin, ReturnLose, CollectReturn, CollectFail, RaidReturn, MusterReturnWin, MusterReturnLose,
                     ReconReturn, TransportReturn})) {
    return UnitLook::Homeward;
  }
  return kind == SchoolOccupyReturn ? UnitLook::LeavingFort : UnitLook::Other;
}

}  // namespace

// The parent decides as much as the kind: MusterMoveWait with parent 0 stays, while the same kind
// with parent 12 belongs to another march and gets a road row.
bool isStayingMarch(eWorld_Move kind, MarchId parent) {
  return parent == 0 && isOneOf(kind, {MusterRequest, MusterMoveWait, Collecting, BackstreetMusterRequest,
                                       BackstreetMoveWait, SchoolMusterRequest, SchoolMoveWait, SchoolOccupying});
}

// The product is formed before the division, because remaining over total would be cut to 0 in
// whole numbers. With 150 of 600 seconds left and an amount of 1000, the result is 250.
int amountLeftToCollect(int64_t remainingSeconds, int amount, int64_t totalSeconds) {
  return totalSeconds == 0 ? 0 : static_cast<int>(remainingSeconds * amount / totalSeconds);
}

// The common row

bool GameMoveListCell::CellInit(std::string_view layout) {
  addCSS(layout);
  if (const auto* frame = get("bg_list")) setContentSize(frame->contentSize());
  addBtnFunc("button_info", &GameMoveListCell::onCardInfo);
  addBtnFunc("button_move", &GameMoveListCell::onGotoMove);
  return true;
}

// Empty slots and ids not found in the inventory are skipped, so the characters close up: a deck
// of 7, 0, 9 gives two entries in places 0 and 1. The limit counts cards found, not slots read.
void GameMoveListCell::SetMoveChar(const std::vector<CardId>& deck) {
  characters_.clear();
  battlePointSum_ = 0;
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  for (const CardId id : deck) {
    if (characters_.size() == kMaxCharacters) break;
    const GameItem* card = id != 0 ? inventory.FindCharSvIndex(id) : nullptr;
    if (!card) continue;
    // Cut to a whole number before adding, so the sum matches the numbers shown per character:
    // 100.6 and 200.7 give 300, not 301.
    const auto battlePoint = static_cast<int>(card->m_fBattlePoint);
    characters_.push_back({card->m_nIndex, battlePoint});
    battlePointSum_ += battlePoint;
  }
  setTextMoney("num_battlepoint", battlePointSum_);
}

// Figure, kind name and time come from the parent march when it is found on the map, while kind_
// and the ids stay the march's own. The list compares those with the record to decide whether the
// row can be kept, so the parent's values must not end up in them.
void GameMoveListCell::UpdateMoveArrowData(CArrowData& march) {
  kind_ = march.kind;
  marchId_ = march.id;
  parentId_ = march.parentId;
  const WorldArrow* parent = march.parentId != 0 ? NWorldObjMgr::getInstancePtr()->FindArrow(march.parentId) : nullptr;
  const CArrowData& shown = parent ? parent->data() : march;
  totalSeconds_ = shown.totalSeconds;
  arrivalTime_ = shown.arrivalTime;
  SetMoveIcon(shown.kind);
  SetMoveName(shown.kind);
  SetProgress(arrivalTime_ - engine::Clock::instance().now(), totalSeconds_);
  if (isOneOf(march.kind, {CollectMove, CollectReturn, CollectFail, CollectRollback})) {
    // This writes into the record itself, so callers show the target name after this method has
    // run.
    march.targetName = localText("eWORLD_RESOURCE_COLLECT_ZONE");
  }
}

void GameMoveListCell::SetMoveIcon(eWorld_Move kind) {
  AniMoveChar* figure = setMarchFigure(get("node_icon"), kind);
  if (figure && kind == MusterAttackMove) figure->setScale(kMusterAttackFigureScale);
}

void GameMoveListCell::SetMoveName(eWorld_Move kind) {
  setText(kindNameText(), marchKindName(kind));
}

void GameMoveListCell::SetProgress(int64_t remaining, int64_t total) {
  RemainTimeAction(get<engine::Text>("num_time"), remaining);
  RemainTimeProgress(get<engine::LoadingBar>("progressbar"), remaining, total);
}

void GameMoveListCell::SetTargetPos(engine::Vec2 tile) {
  tile_ = tile;
  setTextPos("text_pos", tile, true);
}

// Level 0 means that the target has no level: 3 and "Camp" give "Lv.3 Camp", 0 and "Camp" give
// "Camp".
void GameMoveListCell::SetTargetName(int level, std::string_view name) {
  setText("text_name", level != 0 ? "Lv." + std::to_string(level) + " " + std::string{name} : std::string{name});
}

// The caller chooses the tile: a march leaving a fort passes its start tile, an army at a fort its
// end tile.
std::string GameMoveListCell::occupationName(engine::Vec2 tile, std::string_view otherwise) {
  const DataOccupation* fort = NWorldObjMgr::getInstancePtr()->FindOccupationData(tile);
  return fort ? fort->occupationName : std::string{otherwise};
}

void GameMoveListCell::onCardInfo() {
  if (!ownerLayer()) return;
  auto* popup = dynamic_cast<GameMoveInfoPopup*>(ownerLayer()->GetPopupUI(PopupId::MoveInfo, true));
  if (!popup) return;
  popup->setVisible(true);
  // The popup reads the row during this call and keeps no reference to it, so the list may drop
  // the row while the popup is open.
  popup->SetListCell(*this);
}

// A march on the road

bool GameMoveUnitCell::init() {
  if (!CellInit("ui/Public/Move_status/Move_status_list_move.csb")) return false;
  // Both parts have a button named "button_acc", so each is bound under its own parent. Both parts
  // stay hidden until SetArrowData shows one of them.
  for (const auto* part : {"node_start", "node_return"}) {
    engine::Node* node = setNodeVisible(part, false);
    addBtnFunc("button_acc", &GameMoveUnitCell::onAccel, node);
  }
  addBtnFunc("button_return", &GameMoveUnitCell::onReturn, get("node_start"));
  return true;
}

void GameMoveUnitCell::SetArrowData(CArrowData& march) {
  // The deck and the common data come first; the second call may rewrite the target name that is
  // shown further down.
  SetMoveChar(march.deck);
  UpdateMoveArrowData(march);

  const UnitLook look = unitLookOf(march.kind);
  // Attack shows its end tile with the end caption, ReturnWin its start tile with the start
  // caption, and SchoolOccupyReturn its start tile with the return caption.
  const bool towardsEnd = look == UnitLook::Outgoing || look == UnitLook::Heading;
  SetTargetPos(towardsEnd ? march.endTile : march.startTile);
  const auto caption = towardsEnd                   ? "STRING_ARROW_END"
                       : look == UnitLook::Homeward ? "STRING_ARROW_START"
                                                    : "STRING_ARROW_RETURN";
  setText("text", localText(caption));
  if (look == UnitLook::LeavingFort) {
    setText("text_name", occupationName(march.startTile, march.targetName));
  } else {
    SetTargetName(march.targetLevel, march.targetName);
  }
  // Exactly one of the two parts is visible, and the recall button sits in "node_start". A
  // MusterSupport march heads for its end tile yet gets "node_return", so it offers speeding up
  // without a recall.
  setNodeVisible("node_start", look == UnitLook::Outgoing);
  setNodeVisible("node_return", look != UnitLook::Outgoing);
}

void GameMoveUnitCell::onGotoMove() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  // The list is left and the world view is brought up before the events below, which concern the
  // map.
  layer->BackClinkUI();
  if (BaseLayer::m_LayerState != LobbyView::World) {
    layer->ALLHideUI();
    layer->ChangeLobbyLayerUI(LobbyView::World, true);
  }
  LayerEventMgr::RunLayerEvent(Delivery::WaitForce, EventId::WorldGoToTile, tile());
  // A march that belongs to another selects that one: with parent 12 and own id 30, the selected
  // march is 12.
  const MarchId selected = parentId() != 0 ? parentId() : marchId();
  NWorldObjMgr::getInstancePtr()->selectedMarchId = selected;
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::MarchSelected, selected);
}

void GameMoveUnitCell::onAccel() {
  if (LobbyLayer* lobby = LobbyLayer::of(*this)) lobby->onMoveAccelPopup(marchId());
}

void GameMoveUnitCell::onReturn() {
  CConsumeItem* item = ItemManager::getInstancePtr()->consumeBag().GetHaveRollbackItem();
  // A missing item and an empty stack are treated alike: an error message, and no recall is
  // offered.
  if (!item || item->count == 0) return LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughRollbackItem);
  if (ownerLayer()) offerRecallItem(*ownerLayer(), *item, marchId());
}

// An army that stays

bool GameMoveStayCell::init() {
  if (!CellInit("ui/Public/Move_status/Move_status_list_stay.csb")) return false;
  // Two buttons share the name "button_return", one to stop collecting and one to cancel a muster.
  // The parent node tells them apart, so each must be bound under its own.
  addBtnFunc("button_return", &GameMoveStayCell::onReturn, setNodeVisible("node_colect", false));
  engine::Node* muster = setNodeVisible("node_gether", false);
  addBtnFunc("button_return", &GameMoveStayCell::onGatherReturn, muster);
  setNodeVisible("button_return", false, muster);
  setNodeVisible("text_collect", false);
  setNodeVisible("num_collect", false);
  return true;
}

void GameMoveStayCell::SetArrowData(CArrowData& march) {
  // The row is reused at each refresh, so the id is reset here and set again below for the kinds
  // that lead a muster.
  musterId_ = -1;
  SetMoveChar(march.deck);
  setText("text_idle", localText("STRING_INFO_WAIT"));
  // Collecting has its own path because it also runs an amount counter, which must not restart at
  // every refresh.
  if (march.kind == Collecting) {
    UpdateRssArrowData(march);
  } else {
    UpdateMoveArrowData(march);
  }

  const bool leads = isOneOf(march.kind, {MusterRequest, BackstreetMusterRequest});
  // The leader of a muster waits at the tile the march starts from; the other armies are shown at
  // their end tile.
  SetTargetPos(leads ? march.startTile : march.endTile);
  if (isOneOf(march.kind, {SchoolMusterRequest, SchoolMoveWait, SchoolOccupying})) {
    setText("text_name", occupationName(march.endTile, march.targetName));
  } else if (isOneOf(march.kind, {BackstreetMusterRequest, BackstreetMoveWait})) {
    SetTargetName(march.targetLevel, localText("STRING_TILE_BACK_STREET"));
  } else {
    SetTargetName(march.targetLevel, march.targetName);
  }
  // Replaces the waiting text set at the top of this method.
  if (march.kind == SchoolOccupying) setText("text_idle", localText("STRING_INFO_OCCUPATION"));
  // UpdateRssArrowData can return before it writes the name, so the name is written here for both
  // paths.
  SetMoveName(march.kind);
  if (leads) musterId_ = GlobalGameEventMgr::getInstancePtr()->GetMasterMusterID(march.deck);

  const bool collecting = march.kind == Collecting;
  setNodeVisible("node_colect", collecting);
  engine::Node* muster = setNodeVisible("node_gether", !collecting);
  // The cancel button sits inside the muster part and shows when a muster id was found; -1 keeps
  // it hidden.
  setNodeVisible("button_return", musterId_ != -1, muster);
}

void GameMoveStayCell::UpdateRssArrowData(CArrowData& march) {
  kind_ = march.kind;
  if (!march.resource) return;
  if (const auto* field = gameTables().probe<DataCollectResource>(march.resource->dataId)) {
    march.targetName = field->resourceName;
  }
  marchId_ = march.id;
  parentId_ = march.parentId;
  // A refresh leaves the running counter and timers alone.
  if (totalSeconds_ == march.totalSeconds && totalSeconds_ != 0) return;

  totalSeconds_ = march.totalSeconds;
  arrivalTime_ = march.arrivalTime;
  SetMoveIcon(march.kind);
  SetMoveName(march.kind);
  const int64_t remaining = arrivalTime_ - engine::Clock::instance().now();
  SetProgress(remaining, totalSeconds_);
  const int amount = march.resource->gatheringAmount;
  // The count runs for the seconds left, held at 0 once the arrival time has passed. With 150 of
  // 600 seconds left and an amount of 1000, it starts at 250 and has 1000 as its limit.
  CollectMaxPerAction(get<engine::Text>("num_collect"), static_cast<float>(std::max<int64_t>(remaining, 0)),
                      amountLeftToCollect(remaining, amount, totalSeconds_), amount);
  setBlinkAction(get("text_collect"), false);
  setBlinkAction(get("num_collect"), false);
  setBlinkAction(get("text_time"), true);
  setBlinkAction(get("num_time"), true);
}

void GameMoveStayCell::onGotoMove() {
  // The army is not moving, so no march is selected, unlike in the road row; the map just goes to
  // the tile.
  NWorldObjMgr::getInstancePtr()->selectedMarchId = 0;
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, tile(), false);
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}

void GameMoveStayCell::onReturn() {
  NNetworkWorld::World_Collect_Cancel_Send(marchId());
}

void GameMoveStayCell::onGatherReturn() {
  // The check keeps the -1 marker from being cast to a muster id and sent.
  if (musterId_ != -1) NNetworkWorld::World_Muster_Cancel_Send(static_cast<MusterId>(musterId_));
}
