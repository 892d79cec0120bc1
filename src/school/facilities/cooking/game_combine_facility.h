#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/event_id.h"
#include "registry/result_code.h"
#include "school/facilities/cooking/combine_recipe.h"
#include "school/facilities/timed_job/timed_job_panel.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
class GlobalEvent;
enum class AccelSituation;
enum class JobFinish;
enum class JobStart;

/// The one body of the cafeteria's and the jeweller's screens: tabs of recipes, the chosen recipe with its materials
/// and costs, and one timed job at a time that can be started, started at once for gems, sped up, finished and
/// cancelled. A variant gives its `Shape`, which says what its recipes and materials are and how it talks to the
/// server, and draws the detail of the chosen recipe.
class GameCombineFacility : public CGameUI {
 public:
  /// What the job makes, for the working panel; both empty when it has no row.
  struct Work {
    std::string picture;
    std::string name;
  };

  /// All that the two facilities do differently but the detail of the chosen recipe: their layouts, their tables and
  /// materials, and their commands. None of it needs the screen.
  struct Shape {
    std::string layout;
    std::vector<std::string> tabs;
    std::string startButton;   ///< The timed start, with its time in "num_time".
    std::string workCard;      ///< The holder of the working panel's card.
    std::string workName;      ///< The name of what the job makes, in the working panel.
    std::string background;    ///< Of "Img/ui/lobbybg/".
    EventId changed;           ///< Raised when the job changes.
    AccelSituation situation;  ///< Of the speed-up popup.
    ResultCode busy;           ///< A job runs already.
    bool atOnceSkipsCosts;     ///< The gem price covers the gold and stones.
    bool cardsShownAtStart;    ///< The material cards before anything is chosen.

    /// The recipes of a tab, by ascending id.
    std::function<std::vector<CombineRecipe>(int tab)> recipes;
    /// Makes the list's cells, which read the recipes and the choice from the screen.
    std::function<void(GameCombineFacility& screen, GameTableViewUI& list)> cells;
    /// Makes a card for a material or for the job in the holder, and paints a picture as the tables name it.
    std::function<CGameUI*(CGameUI& screen, engine::Node* holder)> makeCard;
    std::function<void(CGameUI& card, std::string_view picture, bool dark)> paintCard;
    /// Whether a material slot shows, whether the start checks it, and what it shows.
    std::function<bool(int id)> materialShown;
    std::function<bool(int id)> materialTested;
    std::function<int(int id)> materialHeld;
    std::function<std::string(int id)> materialPicture;
    /// The running job, or null, and what it makes.
    std::function<GlobalEvent*()> job;
    std::function<Work(const GlobalEvent& job)> work;
    /// What the cancel question names; nullopt when the job cannot be cancelled here.
    std::function<std::optional<std::string>(const GlobalEvent& job)> cancelName;
    std::function<void(JobStart type, DataId recipe)> sendStart;
    std::function<void(JobFinish type)> sendComplete;
  };

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  [[nodiscard]] int currentTab() const { return tab_; }
  [[nodiscard]] const std::vector<CombineRecipe>& recipes() const { return recipes_; }
  [[nodiscard]] const std::optional<CombineRecipe>& selected() const { return selected_; }

  void SetTab(int tab);
  /// With `reselect`, the tab's first recipe is chosen, unless the tab has none.
  void ReLoadData(bool reselect);
  void onSelectList(const CombineRecipe& recipe);
  /// Whether a start may be sent; a refusal shows its error.
  [[nodiscard]] bool IsCombine(bool atOnce);
  /// The same without showing anything: `ResultCode::Ok`, or the refusal; nullopt without a recipe.
  [[nodiscard]] std::optional<ResultCode> startRefusal(bool atOnce) const;

 protected:
  [[nodiscard]] virtual const Shape& shape() const = 0;
  /// Fills what is particular to the chosen recipe: its picture, name and effect.
  virtual void showSelection(const CombineRecipe& recipe) = 0;

  GameTableViewUI* list() const { return list_; }

 private:
  void CombineRefrash();
  void selectMaterial(const CombineRecipe& recipe);
  void SetMakeState();
  void SetIdle();
  void SetWork(GlobalEvent& job);

  void onButtonTap(engine::Widget* tab);
  void onCombine();
  void onAtonce();
  void onCancel();

  std::vector<engine::Button*> tabs_;
  int tab_ = 0;
  std::vector<CombineRecipe> recipes_;
  std::optional<CombineRecipe> selected_;
  GameTableViewUI* list_ = nullptr;
  engine::Node* idle_ = nullptr;
  engine::Node* work_ = nullptr;
  engine::Button* startButton_ = nullptr;
  engine::Button* atOnceButton_ = nullptr;
  CGameUI* workCard_ = nullptr;
  TimedJobPanel working_;
  std::array<CGameUI*, 4> materialCards_{};
};
