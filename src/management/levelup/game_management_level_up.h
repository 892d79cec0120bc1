#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "management/levelup/model/level_up_preview.h"
#include "management/popup/management_panel_roles.h"
#include "registry/ids.h"
#include "ui/framework/popups/base_popup.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine
class CConsumeItem;
class FoodLvUpCard;
class GameItem;
class GameTableViewUI;
struct DataCommonGrade;
struct DataConsumeItem;

/// Popup 1022: feeds up to ten units of food to a character, whose level the server then raises.
///
/// It previews where the food takes the experience, the level and the three main stats, and what the feeding costs in
/// gold; it refuses nothing for want of gold, which the server decides. A card whose grade has no level-up row, or
/// whose levels take no experience, shows no preview and takes no food.
class GameManagementLevelUp : public BasePopup, public ManagementLevelUpRole {
 public:
  static constexpr int kUnitSlots = level_up::kMaxUnits;
  static constexpr int kStatRows = 3;
  static constexpr int kColumns = 4;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override {}
  /// Showing starts with no food chosen and a fresh list of the food held.
  void setVisible(bool visible) override;

  /// The character to feed; the character information panel calls it right after showing the popup.
  void setCardInfo(GameItem* card) override;

  void SetAuto();
  void SetLevelUp();
  void onClear();

  [[nodiscard]] GameItem* card() const;
  [[nodiscard]] const std::vector<const DataConsumeItem*>& units() const { return units_; }
  /// The food offered, weakest first, without the food whose units are all chosen.
  [[nodiscard]] std::vector<CConsumeItem*> offered() const;
  [[nodiscard]] int currentExp() const { return currentExp_; }
  [[nodiscard]] int baseExp() const { return baseExp_; }
  [[nodiscard]] int maximumExp() const { return maximumExp_; }

 private:
  struct StatRow {
    std::array<engine::Node*, 6> nodes{};  ///< Icon holder, name, now, arrow, next, increase.
  };

  [[nodiscard]] level_up::Growth growth() const;
  [[nodiscard]] int unitExp() const;

  void setCardAddUpdate();
  void clearPreview();
  void setCardStatus(int reachedLevel);
  void CardActionUpdata(int gain);
  void SetLevelUpNeedGold();
  void expAddAction(int gain);
  void EndExpAction();
  void TextUpdateAction(engine::Text* text, const std::string& words, float scale);
  void lineAction(engine::Node* node, float scale);
  void LoadFoodItem();
  void showFoodList(bool keepPlace);
  void FoodSlotCounting();

  void eventlevelUpCardAdd(unsigned food);
  void eventlevelUpCardSub(unsigned food, std::optional<int> slot);
  void eventlevelUpExcute();
  void eventGuideFocus(int cell);

  int levelAtSend_ = 0;
  bool animate_ = false;
  float delay_ = 0;
  int baseExp_ = 0;
  int maximumExp_ = 0;
  int currentExp_ = 0;
  engine::Weak<GameItem> card_;
  const DataCommonGrade* grade_ = nullptr;

  engine::Node* picture_ = nullptr;
  engine::Node* attribute_ = nullptr;
  std::array<engine::Node*, 6> stars_{};
  std::array<StatRow, kStatRows> rows_{};
  std::array<engine::Node*, kStatRows> lineAnchors_{};
  engine::Text* levelNow_ = nullptr;
  engine::LoadingBar* gauge_ = nullptr;
  engine::Node* effect_ = nullptr;
  std::array<FoodLvUpCard*, kUnitSlots> unitSlots_{};
  engine::Node* notice_ = nullptr;
  GameTableViewUI* list_ = nullptr;

  std::vector<const DataConsumeItem*> units_;
  std::map<DataId, int> unitCounts_;
  std::vector<engine::Weak<CConsumeItem>> foods_;
};
