// Who is where, and how many are left.

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_share.h"

using engine::Vec2;

namespace {

// `nearest` skips whatever is not below its limit, so a candidate measured at infinity is never
// chosen, even when the limit is infinite too.
constexpr float kOutOfReach = std::numeric_limits<float>::infinity();
/// How far behind the point someone may stand and still count as in front.
constexpr float kLookSlack = 5;
/// The height of a body to something that flies.
constexpr float kBodyHeight = 100;
/// A finger aims at the body, this far above the feet, and finds feet within the same distance.
constexpr float kTouchReach = 50;

using Measure = float (*)(const Character& candidate, const Character& seeker);

float distanceBetween(const Character& candidate, const Character& seeker) {
  return candidate.position().distance(seeker.position());
}

float hpShare(const Character& candidate, const Character& /*seeker*/) {
  // Without maximum HP the share counts as 0, which avoids a division by zero whose result could
  // not be sorted.
  return candidate.maxHp() != 0 ? candidate.hp() / candidate.maxHp() : 0;
}

template <AbilityType kAbility>
float ability(const Character& candidate, const Character& /*seeker*/) {
  return candidate.GetAbility(kAbility, true);
}

/// The sorted find kinds come in fours, one for each of these: highest ally, highest enemy, lowest ally, lowest enemy.
constexpr std::array<Measure, 5> kMeasures{distanceBetween, hpShare, ability<AbilityType::ThisHp>,
                                           ability<AbilityType::AtkMax>, ability<AbilityType::Def>};
// `find` divides by this to pick from `kMeasures`, so the order of that array must match the order
// of the find kinds.
constexpr int kKindsPerMeasure = 4;

/// Who can be targeted and measures least, below the limit.
template <class Distance>
Character* nearest(const CharacterList& among, float limit, Distance distanceOf) {
  Character* best = nullptr;
  for (Character* candidate : among) {
    const float distance = distanceOf(*candidate);
    // The limit shrinks to the best distance so far, and an equal one is skipped, so the first of
    // equals stays. With a limit of 100 and distances of 80, 60 and 60, the second is returned.
    // Someone exactly at the limit is not found.
    if (distance >= limit || candidate->NotSearch()) continue;
    best = candidate;
    limit = distance;
  }
  return best;
}

/// Appends those who can be targeted and pass the test.
template <class Test>
void collect(const CharacterList& among, CharacterList& found, Test passes) {
  // `found` must not be the list that is looped over, since appending to it could invalidate the
  // loop.
  for (Character* candidate : among) {
    if (passes(*candidate) && !candidate->NotSearch()) found.push_back(candidate);
  }
}

bool isWithin(const Character& candidate, Vec2 point, float range) {
  return candidate.position().distance(point) < range;
}

bool isInFront(const Character& candidate, Vec2 point, bool lookLeft) {
  // Positive when the candidate stands to the left. With the point at x = 100 and looking left,
  // someone at 104 gives -4 and still counts as in front; someone at 106 gives -6 and does not.
  const float toTheLeft = point.x - candidate.position().x;
  return lookLeft ? toTheLeft >= -kLookSlack : toTheLeft < kLookSlack;
}

bool isInBand(const Character& candidate, Vec2 point, float yRange) {
  // The edge of the band counts, unlike the edge of the circle in `isWithin`.
  return std::abs(point.y - candidate.position().y) <= yRange;
}

bool isInBox(const Character& candidate, Vec2 point, float xRange, float yRange) {
  // The gap is measured to the body rather than to its middle: 120 away with a body distance of 30
  // leaves 90, which is within an `xRange` of 100.
  return isInBand(candidate, point, yRange) &&
         std::abs(point.x - candidate.position().x) - candidate.GetBodyDis() <= xRange;
}

}  // namespace

// By find kind

CharacterList CharacterManager::find(CHARACTER_FIND_TYPE kind, const Character& seeker) const {
  using enum CHARACTER_FIND_TYPE;
  // VIPs come straight from their own map, in order of id, because `GetAllCharList` leaves them
  // out.
  if (kind == FindVip) {
    const auto vips = std::views::values(vipMap_);
    return {vips.begin(), vips.end()};
  }
  if (kind < FindAlly || kind > FindVip) return {};

  CharacterList found;
  // Even kinds seek allies and odd ones enemies, so this rests on the numbers of the enumerators.
  // A kind inserted among them would swap the sides of those after it.
  GetAllCharList(toInt(kind) % 2 == 0, seeker, found);
  // The kinds before the sorted ones keep the order of joining.
  if (kind < FindMaxDistenceAlly) return found;

  // Suppose `sorted` is 6: 6 / 4 = 1 picks `hpShare`, and 6 % 4 = 2 is not below 2, so the lowest
  // come first.
  const int sorted = toInt(kind) - toInt(FindMaxDistenceAlly);
  const Measure measure = kMeasures[sorted / kKindsPerMeasure];
  const bool highestFirst = sorted % kKindsPerMeasure < kKindsPerMeasure / 2;
  // Negating the value makes the ascending sort put the highest first. The sort is stable, so
  // equals stay in the order of joining.
  std::ranges::stable_sort(found, {}, [&](const Character* candidate) {
    const float value = measure(*candidate, seeker);
    return highestFirst ? -value : value;
  });
  return found;
}

void CharacterManager::GetAllCharList(bool ally, const Character& seeker, CharacterList& found) const {
  collect(team(ally ? seeker.GetType() : opposite(seeker.GetType())), found,
          [](const Character& candidate) { return !candidate.ai().isVip(); });
}

void CharacterManager::GetCharListUID(bool withSelf, const Character& character, const CharacterList& among,
                                      std::vector<InstanceId>& found) {
  // The character's own id goes in without asking whether it can be targeted, and the loop then
  // passes it over so that it is not listed twice. Without `withSelf` it is treated like the
  // others in the list.
  if (withSelf) found.push_back(character.instanceId());
  for (const Character* other : among) {
    if (!other->NotSearch() && !(withSelf && other == &character)) found.push_back(other->instanceId());
  }
}

// By place

Character* CharacterManager::FindDis(const Character& seeker, float range, const CharacterList& among) {
  // The seeker is put out of reach, or it would find itself at distance 0 whenever it is in the
  // list.
  return nearest(among, range, [&](const Character& candidate) {
    return &candidate != &seeker ? distanceBetween(candidate, seeker) : kOutOfReach;
  });
}

Character* CharacterManager::FindDis(Vec2 point, float range, const CharacterList& among) {
  return nearest(among, range, [&](const Character& candidate) { return candidate.position().distance(point); });
}

void CharacterManager::FindDis(Vec2 point, float range, const CharacterList& among, CharacterList& found) {
  collect(among, found, [&](const Character& candidate) { return isWithin(candidate, point, range); });
}

void CharacterManager::FindDis(bool lookLeft, Vec2 point, float range, const CharacterList& among,
                               CharacterList& found) {
  collect(among, found, [&](const Character& candidate) {
    return isInFront(candidate, point, lookLeft) && isWithin(candidate, point, range);
  });
}

Character* CharacterManager::FindDisYPos(Vec2 point, float range, float yRange, const CharacterList& among) {
  return nearest(among, range, [&](const Character& candidate) {
    return isInBand(candidate, point, yRange) ? candidate.position().distance(point) : kOutOfReach;
  });
}

Character* CharacterManager::FindDisYPos(const Character& seeker, float xRange, float yRange,
                                         const CharacterList& among) {
  const Vec2 point = seeker.position();
  // The limit is infinite because the measure applies `xRange` itself, so a gap of exactly
  // `xRange` still counts. The width of the body plays no part here.
  return nearest(among, kOutOfReach, [&](const Character& candidate) {
    const float gap = std::abs(point.x - candidate.position().x);
    return &candidate != &seeker && gap <= xRange && isInBand(candidate, point, yRange) ? gap : kOutOfReach;
  });
}

void CharacterManager::FindDisYPos(Vec2 point, float xRange, float yRange, const CharacterList& among,
                                   CharacterList& found) {
  collect(among, found, [&](const Character& candidate) { return isInBox(candidate, point, xRange, yRange); });
}

void CharacterManager::FindDisYPos(bool lookLeft, Vec2 point, float xRange, float yRange, const CharacterList& among,
                                   CharacterList& found) {
  collect(among, found, [&](const Character& candidate) {
    return isInFront(candidate, point, lookLeft) && isInBox(candidate, point, xRange, yRange);
  });
}

void CharacterManager::FindDisY_HeightPos(Vec2 point, float xRange, float yRange, float height,
                                          const CharacterList& among, CharacterList& found) {
  // Besides the box around the ground point, the flying height must pass the body. With feet at y
  // = 0 and an `xRange` of 50, it must lie between -50 and 150, both excluded.
  const float flying = point.y + height;
  collect(among, found, [&](const Character& candidate) {
    const float feet = candidate.position().y;
    return feet - xRange < flying && flying < feet + xRange + kBodyHeight && isInBox(candidate, point, xRange, yRange);
  });
}

Character* CharacterManager::TouchPlayer(Vec2& point) const {
  // The caller's point is changed, even when nobody is found.
  point.y -= kTouchReach;
  CharacterList touched;
  FindDis(point, kTouchReach, players_, touched);
  if (touched.empty()) return nullptr;
  // Among overlapping players the one lowest on the screen wins, then the leftmost. `TouchTarget`
  // takes the nearest instead. `min` needs a list that is not empty, hence the check before it.
  return std::ranges::min(touched, {}, [](const Character* player) {
    return std::pair{player->position().y, player->position().x};
  });
}

Character* CharacterManager::TouchTarget(Vec2& point) const {
  point.y -= kTouchReach;
  return FindDis(point, kTouchReach, enemies_);
}

bool CharacterManager::GetCharposXMinMax(float& min, float& max) const {
  // A charm moves fighters between the lists, so an empty side only rules out a fight while nobody
  // is charmed.
  if (charmed_.empty() && (players_.empty() || enemies_.empty())) return false;
  int counted = 0;
  for (const Character* fighter : std::views::values(battleMap_)) {
    if (fighter->NotSearch()) continue;
    const float x = fighter->position().x;
    // The first one counted sets both bounds, so the caller need not initialise them. They are
    // written even when only one is counted and the result is false.
    min = counted > 0 ? std::min(min, x) : x;
    max = counted > 0 ? std::max(max, x) : x;
    ++counted;
  }
  return counted >= 2;
}

// Depth

void CharacterManager::GetCharacterPosYScale(Character& character, float factor, float base) {
  // With a `base` of 1 and a `factor` of 0.2, the scale is 1.2 at the bottom edge, 1.1 halfway
  // down to it and 0.8 at the top edge.
  const float scale = base + character.position().y * factor / -(kDesignSize.height / 2);
  // The sign of the x scale is kept, since a negative one mirrors the figure.
  character.setScale(character.scaleX() > 0 ? scale : -scale, scale);
}

void CharacterManager::GetCharacterPosYScale(const CharacterList& characters, float factor, float base) {
  for (Character* character : characters) GetCharacterPosYScale(*character, factor, base);
}

void CharacterManager::GetCharacterPosYScale(const CharacterMap& characters, float factor, float base) {
  for (Character* character : std::views::values(characters)) GetCharacterPosYScale(*character, factor, base);
}

// Counts

int CharacterManager::GetBattleCharacters(const CharacterList& characters) {
  return static_cast<int>(std::ranges::count(characters, false, &Character::NotSearch));
}

int CharacterManager::GetHpCharacters(const CharacterList& characters) {
  int total = 0;
  for (const Character* character : characters) {
    // Each fighter's HP is cut to whole points before adding: 10.7 and 5.6 give 15, and someone
    // living on 0.4 adds nothing.
    if (!character->isDead() && character->counted) total += static_cast<int>(character->hp());
  }
  return total;
}

int CharacterManager::GetLiveCharacters(const CharacterList& characters) const {
  // The charmed are added whichever list is passed.
  return static_cast<int>(std::ranges::count(characters, false, &Character::isDead) + std::ssize(charmed_));
}

bool CharacterManager::Is_LivePlayer() const {
  // False when there are no players, since `all_of` holds for an empty map. This and
  // `Is_DeadPlayer` can both be true at once.
  return !std::ranges::all_of(std::views::values(playerMap_), &Character::isDead);
}

bool CharacterManager::Is_DeadPlayer() const {
  return std::ranges::any_of(std::views::values(playerMap_), &Character::isDead);
}

bool CharacterManager::IsLiveSemiBoss() const {
  return std::ranges::any_of(std::views::values(enemyMap_), [](const Character* enemy) {
    return !enemy->isDead() && enemy->ani().GetBossGrade() >= kSemiBossGrade;
  });
}
