#pragma once

#include <string>

#include "cards/book/preview_steps.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

struct DataAffect;
struct DataItem;
struct DataSetItem;
struct sItemAddType;

/// The collection book's page about an equipment type: its picture, name, rarity, stars, set and set bonuses, and the
/// ranges of its main stat and extra stats, with arrows that preview them at another level and enchant level.
class GameIllustrateItemInfo : public CGameUI {
 public:
  /// The node's own name; the private `setName` writes the name that is shown.
  using CGameUI::setName;
  static constexpr int kExtraRows = 4;
  static constexpr int kSetTexts = 3;

  bool init() override;

  /// An equipment type without a row leaves the page as it was.
  void setInitUI(DataId item, int grade);
  /// Among the sets that hold the item, the one with the highest id; null when none does.
  [[nodiscard]] static const DataSetItem* getItemSetData(DataId item);
  /// A bonus's description with its value at the grade in place of "<n>".
  [[nodiscard]] static std::string setBonusText(const DataSetItem& set, size_t bonus, int grade);
  /// "108~120": the range that a stat can roll at the grade, from the previewed values.
  [[nodiscard]] static std::string statRange(const DataAffect& values, const sItemAddType& entry, int grade);

  [[nodiscard]] const PreviewSteps& preview() const { return preview_; }

 private:
  void setRainforce();
  void setLevel();
  void setName();
  void setStar();
  void setStatMain();
  void setStatAddition();
  void setEffectInfo();
  /// False without a grade row.
  bool previewValues(DataAffect& values) const;
  void showStat(int row, const sItemAddType* entry, const DataAffect* values);

  void stepEnchant(int step);
  void stepLevel(int step);

  DataId item_ = 0;
  PreviewSteps preview_;
  const DataItem* itemRow_ = nullptr;
  const DataSetItem* setRow_ = nullptr;
};
