#pragma once

#include <array>
#include <optional>
#include <string>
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
/// cancelled. A variant says what its recipes and materials are, and how it talks to the server.
class GameCombineFacility : public CGameUI {
 public:
  /// Where the two layouts differ.
  struct Shape {
    std::string layout;
    std::vector<std::string> tabs;
    std::string startButton;   ///< The timed start, with its time in "num_time".
    std::string workCard;      ///< The holder of the working panel's card.
    std::string background;    ///< Of "Img/ui/lobbybg/".
    EventId changed;           ///< Raised when the job changes.
    AccelSituation situation;  ///< Of the speed-up popup.
    ResultCode busy;           ///< A job runs already.
    bool atOnceSkipsCosts;     ///< The gem price covers the gold and stones.
    bool cardsShownAtStart;    ///< The material cards before anything is chosen.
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
  /// The recipes of a tab, by ascending id.
  [[nodiscard]] virtual std::vector<CombineRecipe> LoadList(int tab) const = 0;
  /// Fills what is particular to the chosen recipe: its picture, name and effect.
  virtual void showSelection(const CombineRecipe& recipe) = 0;
  /// Makes the list's cells.
  virtual void setUpList(GameTableViewUI& list) = 0;
  /// Makes a card for a material or for the job, in the holder.
  virtual CGameUI* addCard(engine::Node* holder) = 0;
  /// A picture as the variant's table names it.
  virtual void paintCard(CGameUI& card, std::string_view picture, bool dark) = 0;

  /// Whether a material slot shows, whether the start checks it, and what it shows.
  [[nodiscard]] virtual bool materialShown(int id) const = 0;
  [[nodiscard]] virtual bool materialTested(int id) const = 0;
  [[nodiscard]] virtual int materialHeld(int id) const = 0;
  [[nodiscard]] virtual std::string materialPicture(int id) const = 0;

  /// The running job, or null.
  [[nodiscard]] virtual GlobalEvent* job() const = 0;
  /// The picture and name of what the job makes; both empty when it has no row.
  virtual void showWork(const GlobalEvent& job, CGameUI& card) = 0;
  /// What the cancel question names; nullopt when the job cannot be cancelled here.
  [[nodiscard]] virtual std::optional<std::string> cancelName(const GlobalEvent& job) const = 0;
  virtual void sendStart(JobStart type, DataId recipe) = 0;
  virtual void sendComplete(JobFinish type) = 0;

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
