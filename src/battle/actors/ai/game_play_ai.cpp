/*
 * Puts a rule's events behind those already queued, and works out what its skill button shows.
 */
#include "battle/actors/ai/game_play_ai.h"

#include "battle/actors/ai/script/ai_events.h"

namespace {

constexpr float kFullPercent = 100;

}  // namespace

// The rule must not be null; the two callers below test `isDue` first.
void GamePlayAi::fire(GameFireAi& queue) {
  fired = true;
  waiting = false;
  queue.record = shared_from_this();
  queue.events.insert(queue.events.end(), rule->events.begin(), rule->events.end());
}

bool GamePlayAi::AutoFire(GameFireAi& queue) {
  if (!isDue()) return false;
  fire(queue);
  return true;
}

bool GamePlayAi::AddMoveFire(GameFireAi& queue, engine::Vec2 point, bool faceLeft) {
  if (!isDue()) return false;
  manualFire = true;
  queue.events.push_back(std::make_shared<AiEventMovePos>("movepos", point, true));
  queue.events.push_back(std::make_shared<AiEventCharArrow>(faceLeft));
  fire(queue);
  return true;
}

void GamePlayAi::refreshCoolDown() {
  if (manualFire) {
    coolPercent = 0;
    coolSeconds = static_cast<int>(rule->time);
  } else if (isDue()) {
    coolPercent = kFullPercent;
    coolSeconds = 0;
  } else {
    // With a time of 10 and 9.5 elapsed this gives 95 percent and 1 second: the added 1 keeps the
    // count above 0 until the rule is due.
    coolPercent = elapsed / rule->time * kFullPercent;
    coolSeconds = static_cast<int>(rule->time - elapsed) + 1;
  }
}
