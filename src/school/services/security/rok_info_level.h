#pragma once

/// How much an alert tells of an enemy, from the gatehouse keeper's level: 0 below level 4, 1 up to level 6, 2 from
/// level 7. A negative level (the keeper is not known yet) keeps `previous`.
[[nodiscard]] constexpr int rokInfoLevel(int keeperLevel, int previous) {
  if (keeperLevel < 0) return previous;
  if (keeperLevel <= 3) return 0;
  return keeperLevel <= 6 ? 1 : 2;
}
