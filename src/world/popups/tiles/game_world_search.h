#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "player/game_db/world_search.h"
#include "ui/framework/popups/game_popup.h"

namespace engine {
class Button;
class Slider;
enum class SliderEvent;
}  // namespace engine
class GameTableViewUI;

/// One of the search popup's buttons: what it looks for, and how high its level filter goes.
struct srSearchButtonInfo {
  WorldSearchKind kind;
  int category;  ///< The kind of resource field; -1 for the others.
  int maxLevel;
  std::string_view button;
};

/// Monsters, bosses, back streets and the four kinds of resource field.
inline constexpr std::array<srSearchButtonInfo, 7> kSearchButtons{{
    {WorldSearchKind::Monster, -1, 25, "button_monster"},
    {WorldSearchKind::Boss, -1, 5, "button_boss"},
    {WorldSearchKind::BackStreet, -1, 5, "button_backstreet"},
    {WorldSearchKind::Resource, 2, 5, "button_gold"},
    {WorldSearchKind::Resource, 4, 5, "button_red"},
    {WorldSearchKind::Resource, 5, 5, "button_blue"},
    {WorldSearchKind::Resource, 6, 5, "button_yellow"},
}};

/// The lower level first, and at one level the nearer; equal ones keep their order when sorted stably.
[[nodiscard]] bool SortLevelAndDis(const WorldSearchData& a, const WorldSearchData& b);
[[nodiscard]] bool SortLevel(const WorldSearchData& a, const WorldSearchData& b);
[[nodiscard]] bool SortDis(const WorldSearchData& a, const WorldSearchData& b);

/// One find: what it is, its level, place and distance, and a button that leads there.
class GameWorldSearchCell : public CGameUI {
 public:
  bool init() override;
  void Start() override {}
  /// Null changes nothing.
  void SetData(const WorldSearchData* result);

  void SetDis(float metres);
  void SetLevel(int level);
  void SetPos(engine::Vec2 tile);
  void SetName(std::string_view name);
  void SetBattlepoint(std::string_view points);
  void SetImg(std::string_view picture);
  void SetRsspoing(int amount);

 private:
  void onMove();
  /// Shows the numbers of a fighter or those of a field.
  void showType(bool fighter);

  engine::Vec2 tile_{};
};

/// The search of the map around the school. Each button's results are kept for a minute, in which the same button
/// shows them again without asking the server.
class GameWorldSearchUI : public GamePopup {
 public:
  static constexpr int kNoFilter = -1;
  static constexpr int64_t kReuseSeconds = 60;
  static constexpr int kReach = 14;

  bool init() override;
  void UiEvent() override;
  void Start() override { CreateTabelView(); }
  void clear() override {}
  void setVisible(bool visible) override;

  /// The box of tiles searched around the school, within the map.
  static void SearchStPosAndEndPos(engine::Vec2 school, engine::Vec2& start, engine::Vec2& end);
  void SetSearchLevel(int level) { filter_ = level; }
  /// Lists the chosen button's results again, from the top.
  void onUIRefresh();

  [[nodiscard]] const std::vector<WorldSearchData>& shown() const { return results_; }
  [[nodiscard]] int chosen() const { return chosen_; }

 private:
  void CreateTabelView();
  void onSelect(engine::Widget* sender);
  void onFilter();
  void onReset();
  void SendSearch();
  void LoadList();
  void ReLoadData(bool fromTop);
  void EventUIRefresh();
  void TableViewUIFocusing(int index);
  [[nodiscard]] static bool inTutorial();

  int chosen_ = 0;
  int filter_ = kNoFilter;
  bool open_ = false;
  std::array<engine::Button*, kSearchButtons.size()> buttons_{};
  GameTableViewUI* list_ = nullptr;
  /// Copies: the next reply replaces what the player state holds.
  std::vector<WorldSearchData> results_;
};

/// The level filter of the search: a slider between level 1 and the chosen button's highest.
class GameWorldSearchFilter : public CGameUI {
 public:
  bool init() override;
  void Start() override {}
  void setVisible(bool visible) override;

  /// Starts at level 1 with the slider at its left end.
  void initLevel(int maxLevel);
  void SetSliderBar(int level, int maxLevel, bool moveSlider);
  void setMaxLevel(int maxLevel) { maxLevel_ = maxLevel; }
  void setThisLevel(int level) { level_ = level; }

  /// Where the slider stands for a level, and the level that a slider position picks.
  [[nodiscard]] static int sliderPercent(int level, int maxLevel);
  [[nodiscard]] static int levelAt(int percent, int maxLevel);

  [[nodiscard]] int level() const { return level_; }

 private:
  void onComplete();
  void onMinus();
  void onPlus();
  void sliderEvent(engine::Slider* slider, engine::SliderEvent event);
  void showLevel();

  int maxLevel_ = 1;
  int level_ = 1;
  engine::Slider* slider_ = nullptr;
};
