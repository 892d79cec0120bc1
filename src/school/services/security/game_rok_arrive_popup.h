#pragma once

#include <string_view>

#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

struct WorldArriveData;

/// The base of the alerts' detail popups: each is shown with the arrival that it tells of.
class GameRokArrivePopup : public InsideBgPopup {
 public:
  static constexpr int kCardSlots = 5;

  virtual void SetArriveData(const WorldArriveData& arrival) { SetUI(arrival); }
  virtual void SetUI(const WorldArriveData& arrival) = 0;
  virtual void SetRepresent(DataId character, std::string_view holderName);

  void Start() override {}
  void clear() override {}

 protected:
  /// Loads the layout after the base's `init`.
  bool initWith(std::string_view layout);
  /// The player's side: name, guild, face and school. `nameText` differs between the layouts.
  void SetMyInfo(std::string_view nameText);
  /// A lit marker for each level of the gatehouse keeper reached, a dark one for each to come.
  void SetLevelNode();
  void SetEnemy(const WorldArriveData& arrival);
  void SetProgress(const WorldArriveData& arrival);
  /// The first five characters as report cards.
  void SetCharCard(const WorldArriveData& arrival);
  void SetSoldiers(const WorldArriveData& arrival);
};
