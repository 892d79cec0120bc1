#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "school/facilities/game_school_popup.h"
#include "school/facilities/level_table/level_columns.h"
#include "school/facilities/npc_figure.h"

namespace engine {
class ListView;
}
struct NpcData;

/// What each of a member of staff's bonuses gives at every level, their own level marked. The gatehouse has a
/// table of its own, from "jsondata/UIDATA/RokLevelInfo.json". Filled by `SetData` before it is shown.
class GameNpcLevelInfoPopup : public GameSchoolPopup {
 public:
  static constexpr const char* kSecurityFile = "jsondata/UIDATA/RokLevelInfo.json";

  bool init() override;
  void setVisible(bool visible) override;
  void clear() override;
  virtual void onCloseClick(engine::Widget* sender, engine::TouchPhase phase);

  /// `selected` is the level less one. A null row leaves the table empty.
  void SetData(int selected, const NpcData* row);

  /// " 12.5", or " 3" for a whole number.
  [[nodiscard]] static std::string valueText(float value);
  [[nodiscard]] const LevelColumns& columns() const { return columns_; }

 private:
  void SetCaption();
  void SetDataList();
  void SetRokCaption();
  void SetRokDataList();
  bool readSecurityTable();
  /// A header cell at a column; an empty text leaves it blank.
  void addCaption(int column, const std::string& text);
  /// A row of cells, each holding its text; the last may span two columns.
  void addRow(int level, const std::vector<std::string>& cells, bool wideLast);
  void drawCharacter();

  int selected_ = -1;
  const NpcData* row_ = nullptr;
  engine::ListView* list_ = nullptr;
  float listWidth_ = 0;
  LevelColumns columns_;
  engine::Vec2 captionAnchor_{};
  engine::Node* captions_ = nullptr;
  Json::Value security_;
  engine::Node* figureHolder_ = nullptr;
  NpcFigure figure_;
};
