#pragma once

#include <vector>

#include "ui/framework/base/game_ui.h"

class WorldAffectInfoCell;
namespace engine {
class ListView;
class LoadingBar;
}  // namespace engine

/// The left half of the player information: the representative character's picture, name, level and experience,
/// guild, ability and the list of world bonuses, with the ways to the options, the ranking and the service centre.
class GamePlayerInfoUI : public CGameUI {
 public:
  /// A row of the bonus list; the cell belongs to the list.
  struct sWorldPlayerAffect {
    int kind = -1;  ///< -1 for a title row.
    WorldAffectInfoCell* cell = nullptr;
  };

  bool init() override;
  /// Builds the bonus rows, once.
  void Start() override;
  void setVisible(bool visible) override;

  /// Reads every value again from the player's state.
  void setUI();

 private:
  void LoadJson();
  WorldAffectInfoCell* CreateCell(int kind, std::string_view text);

  void setMainPlayer();
  void setLevel();
  void setGuildName();
  void setPlayerAbility();
  void setUpdateAffect();

  void onOption();
  void onRank();
  void onServiceCenter();

  engine::Node* picture_ = nullptr;
  engine::LoadingBar* expBar_ = nullptr;
  engine::ListView* list_ = nullptr;
  std::vector<sWorldPlayerAffect> rows_;
};

/// How full the level's bar is, in per cent: a span of 0 fills it.
[[nodiscard]] float experiencePercent(int experience, int span);
