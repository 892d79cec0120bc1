#pragma once

#include "cards/synergy/chemi_mode.h"
#include "data/records/affect.h"
#include "lobby/popups/standing_figure.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

struct DataCharacter;
struct DataCharGrade;

/// The highest grade among the player's cards of a character; 0 without one.
[[nodiscard]] int bestOwnedGrade(DataId character);

/// The left half of the synergy and team-skill screens: one character with its stats and skills, and a page about its
/// group.
class GameChemiLeft : public CGameUI {
 public:
  bool init() override;
  void Start() override;

  /// Shows the mode's title and notice.
  void setMode(ChemiMode mode);
  void SetTitleNum(int active, int total);
  void SetNotice(std::string_view text);
  /// Replaces the page.
  void AddInfo(engine::Node* page);

  /// Takes the character's synergy bonus for the next `SelectCharacter`; 0 has none.
  void SetSynergy(DataId character);
  /// Shows it at the best grade that the player holds or, for synergies, has ever collected.
  void SelectCharacter(DataId character, ChemiMode mode);
  void ClearCharacter() { figure_.remove(); }

 private:
  void showGrade(int grade);
  void showStats(const DataCharGrade& row);
  void showSkills(const DataCharacter& character, const DataCharGrade* row);

  StandingFigure figure_;
  DataAffect synergy_;
};
