#pragma once

#include "server/world/army.h"
#include "server/world/errand.h"
#include "server/world/tile.h"

namespace server {

/// One user's army, from when it leaves the school until it is back.
struct March {
  MarchId id = 0;
  UserId owner = 0;
  Errand errand{};
  Army army;
  /// As it was when it set out.
  int64_t power = 0;
  int emoticon = 0;

  // What it is sent to.
  Tile target;
  std::string targetName;
  /// The `Site::dataId` or the fort.
  DataId subject = 0;
  int level = 0;
  /// Whom it attacks or supplies; that user sees it coming.
  UserId opponent = 0;
  /// A muster has the id of its leader's march, which its supporters and the defender's reinforcements hold too.
  MusterId muster = 0;

  // The present leg.
  Leg leg{};
  Tile from;
  Tile to;
  int seconds = 0;
  Time end = 0;
  TimerId timer = 0;

  /// Blows for a boss, or the amount that it means to gather.
  int quota = 0;
  /// What it carries.
  Goods load{};

  [[nodiscard]] eWorld_Move kind() const { return traitsOf(errand).kinds[toIndex(leg)]; }
  [[nodiscard]] bool isHomeward() const { return leg >= Leg::Won; }
  [[nodiscard]] bool isMoving() const { return leg == Leg::Joining || leg == Leg::Outbound || isHomeward(); }
  [[nodiscard]] bool leadsMuster() const { return muster == id; }
  /// It goes where its muster's leader goes, and has no timer of its own.
  [[nodiscard]] bool follows() const { return leg == Leg::Outbound && muster != 0 && !leadsMuster(); }
  /// Whether others see it on the map.
  [[nodiscard]] bool isInSight() const { return isMoving() ? !follows() : errand == Errand::Gather; }

  SERVER_TABLE("marches", id);
  SERVER_FIELDS(owner, errand, army, power, emoticon, target, targetName, subject, level, opponent, muster, leg, from,
                to, seconds, end, timer, quota, load);
  SERVER_INDEXES("owner", "muster");
};

[[nodiscard]] inline int cardCount(const std::vector<March*>& marches) {
  size_t count = 0;
  for (const March* march : marches) count += march->army.cards.size();
  return static_cast<int>(count);
}

}  // namespace server
