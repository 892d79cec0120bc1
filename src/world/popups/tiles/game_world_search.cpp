/*
 * Searches the map around the player's school and lists the finds, with a popup that narrows them
 * to one level. Choosing a button leads to SendSearch, which either reuses the stored list or asks
 * the server; in the second case the SearchResultsChanged event brings the list in later. Either
 * way LoadList copies the finds into results_, measures and sorts them, and ReLoadData has the
 * cells drawn from that copy. The filter popup only sets a level on the search and has it list
 * again. In the tutorial the finds come from the tutorial map and no request goes out.
 */
#include "world/popups/tiles/game_world_search.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/model/lua_mgr.h"
#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/game_db_mgr.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/presentation/fit_picture.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_resource.h"
#include "world/map/tutorial/game_tuto_tile_map.h"
#include "world/popups/tiles/map_distance.h"

using namespace engine;

namespace {

constexpr Size kCellSize{432, 100};
// The last column and row that a search may reach; SearchStPosAndEndPos cuts its box off here.
constexpr Vec2 kLastTile{511, 1023};
constexpr float kHalf = 0.5f;
constexpr int kFullPercent = 100;

// An index out of range gives the nearest end of the table: with seven buttons, 9 gives the last
// one and -1 the first.
const srSearchButtonInfo& buttonInfo(int index) {
  return kSearchButtons[static_cast<std::size_t>(std::clamp(index, 0, int{kSearchButtons.size()} - 1))];
}

}  // namespace

// Distance counts only between equal levels: a level 2 find 90 m away comes before a level 3 find
// 10 m away.
bool SortLevelAndDis(const WorldSearchData& a, const WorldSearchData& b) {
  return a.level != b.level ? a.level < b.level : a.distance < b.distance;
}

bool SortLevel(const WorldSearchData& a, const WorldSearchData& b) {
  return a.level < b.level;
}

bool SortDis(const WorldSearchData& a, const WorldSearchData& b) {
  return a.distance < b.distance;
}

// A row

bool GameWorldSearchCell::init() {
  addCSS("ui/Popup/World_popup/World_popup_search_list.csb");
  addBtnFunc("button_move", &GameWorldSearchCell::onMove);
  return true;
}

// Writes what every kind shares first, then the fields of its kind. The cell keeps only the tile,
// for onMove, and no pointer to the result, so the list behind it may be replaced.
void GameWorldSearchCell::SetData(const WorldSearchData* result) {
  if (!result) return;
  tile_ = result->tile;
  SetDis(result->distance);
  SetLevel(result->level);
  SetPos(result->tile);

  const TableSet& tables = gameTables();
  const auto* item = tables.probe<DataItem>(static_cast<RowId>(result->dataId));
  // Without its row a find shows only where it is; nothing of the last find that the cell showed may stay.
  const auto showMissing = [this] {
    SetName("");
    SetImg("");
    setText("num_battle_point", "");
    setText("num_resource", "");
  };
  switch (result->kind) {
    case WorldSearchKind::Boss:
      if (!item) return showMissing();
      SetName(item->name);
      SetImg(item->picture);
      setTextMoney("num_battle_point", result->amount);
      showType(true);
      break;
    case WorldSearchKind::Resource: {
      const auto* field = tables.probe<DataCollectResource>(static_cast<RowId>(result->dataId));
      if (!field) return showMissing();
      SetName(field->resourceName);
      SetImg(field->resourcePicture);
      // The object on the map gives the field's present reserve; the amount from the search stands
      // in when the map has no such object at the tile.
      const auto* onMap = NWorldObjMgr::getInstancePtr()->find<WorldResource>(result->tile);
      SetRsspoing(onMap ? onMap->GetReserve() : result->amount);
      showType(false);
      break;
    }
    case WorldSearchKind::Monster: {
      if (!item) return showMissing();
      SetName(item->name);
      SetImg(item->picture);
      // A monster's power is not taken from the search result as a boss's is. It is worked out by
      // the Lua side from the grade row for this id and level; without that row the name and
      // picture stay and only the power is blank.
      const auto* grade = tables.probe<DataCharGrade>(gradeRowId(static_cast<uint32_t>(result->dataId), result->level));
      if (!grade) {
        setText("num_battle_point", "");
        return;
      }
      const auto points = static_cast<int64_t>(NLuaMgr::getInstancePtr()->GetAffectPoint(grade->affect));
      setTextMoney("num_battle_point", points);
      showType(true);
      break;
    }
    // The item row supplies just the picture here; the name is the same text for every back
    // street.
    case WorldSearchKind::BackStreet:
      if (!item) return showMissing();
      SetName(localText("STRING_TILE_BACK_STREET"));
      SetImg(item->picture);
      SetBattlepoint("???");
      showType(true);
      break;
  }
}

void GameWorldSearchCell::showType(bool fighter) {
  setNodeVisible("node_object_type_1", fighter);
  setNodeVisible("node_object_type_2", !fighter);
}

// The fraction is cut off, not rounded: 87.9 shows as (87m).
void GameWorldSearchCell::SetDis(float metres) {
  setText("num_distance", fmt::format("({}m)", static_cast<int>(metres)));
}

void GameWorldSearchCell::SetLevel(int level) {
  setText("text_object_level", fmt::format("[Lv.{}]", level));
}

void GameWorldSearchCell::SetPos(Vec2 tile) {
  setTextPos("num_pos", tile, true);
}

void GameWorldSearchCell::SetName(std::string_view name) {
  setText("text_object_name", name);
}

void GameWorldSearchCell::SetBattlepoint(std::string_view points) {
  setText("num_battle_point", points);
}

// An empty name clears the holder, which is how showMissing removes the picture of the cell's last
// find. Otherwise the picture has to be in the holder before it can be fitted.
void GameWorldSearchCell::SetImg(std::string_view picture) {
  Node* holder = get("node_object_img");
  if (picture.empty()) {
    if (holder) holder->removeAllChildren();
    return;
  }
  setAddNodeSpriteFrame(picture, holder);
  fitPictures(holder);
}

void GameWorldSearchCell::SetRsspoing(int amount) {
  setTextMoney("num_resource", amount);
}

// The tutorial moves the view on its own map and closes the popup here. Elsewhere the jump is left
// to the GoToWorldLink event, and this method closes nothing.
void GameWorldSearchCell::onMove() {
  if (BaseLayer::m_LayerState == LobbyView::TutoWorld) {
    LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, tile_);
    if (ownerLayer()) ownerLayer()->BackClinkUI();
    return;
  }
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, tile_, true);
}

// The search

bool GameWorldSearchUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/World_popup/World_popup_search.csb");
  DontTouch(get("bg"), false);
  addBtnFunc("button_reset", &GameWorldSearchUI::onReset);
  addBtnFunc("button_filter", &GameWorldSearchUI::onFilter);
  addBtnClosePopup("button_exit");
  // buttons_ keeps the order of kSearchButtons, so the index of a pressed button also finds its
  // kind, category and highest level.
  for (std::size_t index = 0; index < kSearchButtons.size(); ++index) {
    buttons_[index] = addBtnFunc(kSearchButtons[index].button, ButtonHandler{this, &GameWorldSearchUI::onSelect});
  }
  // The tab helper may give a negative index, as onSelect also expects; the first button is then
  // taken as chosen.
  chosen_ = std::max(ButtonTabEnableTextOn(buttons_[0], buttons_, "text", "text_off"), 0);
  return true;
}

void GameWorldSearchUI::UiEvent() {
  onEvent(EventId::SearchResultsChanged, &GameWorldSearchUI::EventUIRefresh);
  onEvent(EventId::GuideFocusSearchResult, &GameWorldSearchUI::TableViewUIFocusing);
}

void GameWorldSearchUI::CreateTabelView() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setCells<GameWorldSearchCell>(kCellSize, [this](GameWorldSearchCell& cell, int index) {
    const auto row = static_cast<std::size_t>(index);
    // A row past the end of results_ passes null, which leaves the cell unchanged.
    cell.SetData(row < results_.size() ? &results_[row] : nullptr);
  });
}

void GameWorldSearchUI::setVisible(bool visible) {
  // The lobby shows the popup again when the filter above it closes; only a new opening searches afresh, or the
  // filter just chosen would be cleared.
  const bool opening = visible && !open_;
  open_ = visible;
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (!opening) return;
  if (inTutorial()) {
    LoadList();
    ReLoadData(true);
  } else {
    SendSearch();
  }
}

bool GameWorldSearchUI::inTutorial() {
  return BaseLayer::m_LayerState == LobbyView::TutoWorld;
}

// The box is cut at the map's edges, not shifted. With a reach of 14, a school at (5, 1020) gives
// (0, 1006) to (19, 1023).
void GameWorldSearchUI::SearchStPosAndEndPos(Vec2 school, Vec2& start, Vec2& end) {
  const float reach = kReach;
  start = {std::max(school.x - reach, 0.0f), std::max(school.y - reach, 0.0f)};
  end = {std::min(school.x + reach, kLastTile.x), std::min(school.y + reach, kLastTile.y)};
}

// A new search always drops the level filter, so a level chosen for one button does not carry over
// to the next.
void GameWorldSearchUI::SendSearch() {
  filter_ = kNoFilter;
  const srSearchButtonInfo& button = buttonInfo(chosen_);
  const WorldSearchList* stored = NGameDbMgr::getInstancePtr()->GetWorldSearchList(button.kind, button.category);
  // A list stored at 1000 is reused up to 1059; from 1060 on the server is asked again.
  if (stored && getClock() < stored->time + kReuseSeconds) {
    LoadList();
    ReLoadData(true);
    return;
  }
  Vec2 start;
  Vec2 end;
  SearchStPosAndEndPos(ownAvata().tile, start, end);
  // Both corners are rounded down to whole tiles: a school at x 20.5 searches from 6 to 34.
  // Nothing is listed on this path, so the old rows stay until EventUIRefresh runs.
  NNetworkWorld::World_Search_Send(button.kind, button.category, {std::floor(start.x), std::floor(start.y)},
                                   {std::floor(end.x), std::floor(end.y)});
}

void GameWorldSearchUI::LoadList() {
  const srSearchButtonInfo& button = buttonInfo(chosen_);
  const bool tutorial = inTutorial();
  if (tutorial) {
    const auto* lobby = LobbyLayer::of(*this);
    const auto* map = lobby ? dynamic_cast<const GameTutoTileMap*>(lobby->GetLobbyLayerUI()) : nullptr;
    results_ = map ? map->SearchDataList(button.kind, button.category, filter_) : std::vector<WorldSearchData>{};
  } else {
    results_ = NGameDbMgr::getInstancePtr()->SearchDataList(button.kind, button.category, filter_);
  }
  // Distances are measured on every load and must be in place before the sort reads them. If one
  // cannot be measured, the method returns early and the finds keep the order in which they came.
  for (WorldSearchData& result : results_) {
    const std::optional<float> metres =
        tutorial ? distanceOnTutorialMap(*this, result.tile) : distanceFromSchool(*this, result.tile);
    if (!metres) return;
    result.distance = *metres;
  }
  // Stable, so finds equal in level and distance do not change places between reloads.
  std::ranges::stable_sort(results_, SortLevelAndDis);
}

void GameWorldSearchUI::ReLoadData(bool fromTop) {
  if (list_) {
    list_->SetTableViewCount(static_cast<int>(results_.size()));
    fromTop ? list_->ReLoadData() : list_->ViewReLoadData();
  }
  setNodeVisible("text_not_select", results_.empty());
}

void GameWorldSearchUI::onUIRefresh() {
  LoadList();
  ReLoadData(true);
}

void GameWorldSearchUI::onSelect(Widget* sender) {
  const int index = ButtonTabEnableTextOn(sender, buttons_, "text", "text_off");
  // A sender that is not one of the tabs changes nothing.
  if (index < 0) return;
  chosen_ = index;
  if (inTutorial()) {
    onUIRefresh();
  } else {
    SendSearch();
  }
}

void GameWorldSearchUI::onFilter() {
  if (inTutorial() || !ownerLayer()) return;
  auto* filter = dynamic_cast<GameWorldSearchFilter*>(ownerLayer()->GetPopupUI(PopupId::WorldSearchFilter));
  if (!filter) return;
  filter->setVisible(true);
  // The slider's range comes from the chosen button, 25 levels for monsters and 5 for the rest,
  // and each opening starts at level 1 again.
  filter->initLevel(buttonInfo(chosen_).maxLevel);
}

// Lists the stored finds again without the filter; the server is not asked.
void GameWorldSearchUI::onReset() {
  if (inTutorial()) return;
  filter_ = kNoFilter;
  onUIRefresh();
}

// Kept apart from onUIRefresh so that the guide moves on only when results arrive, not when the
// player filters or resets.
void GameWorldSearchUI::EventUIRefresh() {
  LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
  onUIRefresh();
}

// The name must match the button that GameWorldSearchCell::init registers.
void GameWorldSearchUI::TableViewUIFocusing(int index) {
  if (list_) list_->GuideIndexSelect(index, "button_move");
}

// The filter

bool GameWorldSearchFilter::init() {
  addCSS("ui/Popup/World_popup/World_popup_search_filter.csb");
  addBtnFunc("button_complete", &GameWorldSearchFilter::onComplete);
  addBtnFunc("button_minus", &GameWorldSearchFilter::onMinus);
  addBtnFunc("button_plus", &GameWorldSearchFilter::onPlus);
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_cancel");
  slider_ = get<Slider>("slidebar");
  if (slider_) slider_->setCallback([this](Slider* sender, SliderEvent event) { sliderEvent(sender, event); });
  return true;
}

void GameWorldSearchFilter::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
}

// Spreads the levels evenly from 0 to 100 in whole numbers: level 3 of 5 gives (300 - 100) / 4 =
// 50. A highest level of 1 would divide by zero, hence the early return.
int GameWorldSearchFilter::sliderPercent(int level, int maxLevel) {
  if (maxLevel <= 1) return 0;
  return (level * kFullPercent - kFullPercent) / (maxLevel - 1);
}

// Adds half a step to the position, then scales it to the number of levels and cuts the fraction.
// With 5 levels a step is 25, so 50 gives 62.5 * 5 / 100 = 3.125, level 3, and 100 gives 5.625,
// level 5. At 0 the result is 0.625, which is cut to 0 and raised to 1.
int GameWorldSearchFilter::levelAt(int percent, int maxLevel) {
  if (maxLevel <= 1) return 1;
  const float step = static_cast<float>(kFullPercent) / static_cast<float>(maxLevel - 1);
  const float level = (static_cast<float>(percent) + step * kHalf) * static_cast<float>(maxLevel) / kFullPercent;
  return std::max(static_cast<int>(level), 1);
}

void GameWorldSearchFilter::initLevel(int maxLevel) {
  maxLevel_ = maxLevel;
  SetSliderBar(1, maxLevel, true);
}

// Takes the level as given; onMinus and onPlus keep it in range before they call.
void GameWorldSearchFilter::SetSliderBar(int level, int maxLevel, bool moveSlider) {
  level_ = level;
  maxLevel_ = maxLevel;
  showLevel();
  if (moveSlider && slider_) slider_->setPercent(sliderPercent(level_, maxLevel_));
}

void GameWorldSearchFilter::showLevel() {
  setText("text", maxLevel_);
  setText("num_level", level_);
}

void GameWorldSearchFilter::onMinus() {
  SetSliderBar(std::max(level_ - 1, 1), maxLevel_, true);
}

void GameWorldSearchFilter::onPlus() {
  SetSliderBar(std::min(level_ + 1, maxLevel_), maxLevel_, true);
}

void GameWorldSearchFilter::sliderEvent(Slider* slider, SliderEvent event) {
  if (!slider) return;
  if (event == SliderEvent::PercentChanged) {
    const int level = levelAt(slider->percent(), maxLevel_);
    // While the ball is dragged only the numbers follow; moving the slider from here would pull it
    // from under the finger.
    if (level != level_) SetSliderBar(level, maxLevel_, false);
  } else if (event == SliderEvent::BallReleased) {
    // On release the ball jumps to the exact place of the chosen level: let go at 55 with 5
    // levels, it settles at 50 for level 3.
    SetSliderBar(level_, maxLevel_, true);
  }
}

void GameWorldSearchFilter::onComplete() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  if (auto* search = dynamic_cast<GameWorldSearchUI*>(layer->FindPopupUI(PopupId::WorldSearch))) {
    // The level must be set before the refresh, because LoadList reads it when it fetches the
    // stored finds.
    search->SetSearchLevel(level_);
    search->onUIRefresh();
  }
  layer->BackClinkUI();
}
