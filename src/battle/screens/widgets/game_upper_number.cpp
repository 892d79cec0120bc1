/*
 * Shows the numbers that float up when fighters are hit or healed. GameUpperNumberU is a container
 * that addTo() puts on a layer under a fixed name and of() finds again; its ShowNumber() creates a
 * GameUpperNumber for each value. The kind alone decides the layout, the digit pictures, the burst
 * effect and whose pictures are used.
 */
#include "battle/screens/widgets/game_upper_number.h"

#include <fmt/format.h>

#include <array>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "fx/effect_mgr.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

struct NumberLook {
  std::string_view layout;
  std::string_view digits = {};  ///< Empty for a number that is a text.
  std::string_view burst = {};
};

constexpr std::string_view kNodeName = "floating_numbers";
constexpr std::string_view kCriticalLayout = "ui/InGame/Ingame_dmg_txt/Ingame_dmg_cri_txt.csb";

/// By `DamageType`.
constexpr std::array<NumberLook, GameUpperNumber::kEnemyKinds> kLooks{{
    {"ui/InGame/Ingame_dmg_txt/Ingame_dmg_nor_txt.csb", "draw_normaldmg"},
    {"ui/InGame/Ingame_dmg_txt/Ingame_dmg_win_txt.csb", "win_normaldmg"},
    {"ui/InGame/Ingame_dmg_txt/Ingame_dmg_lose_txt.csb", "lose_normaldmg"},
    {kCriticalLayout, "draw_cridmg", "draw"},
    {kCriticalLayout, "win_cridmg", "win"},
    {kCriticalLayout, "lose_cridmg", "lose"},
    {"ui/InGame/Ingame_dmg_txt/Ingame_dmg_dot_txt.csb", "tickdmg"},
    {"ui/InGame/Ingame_damage_healing.csb"},
}};

// Both dealers share one table. Kind 3 and kind kEnemyKinds + 3 give the same entry, and
// dealerOf() tells them apart.
const NumberLook& lookOf(int kind) {
  return kLooks[static_cast<size_t>(kind) % kLooks.size()];
}

/// Pictures and bursts are named after whoever dealt the blow.
std::string_view dealerOf(int kind) {
  return kind < GameUpperNumber::kEnemyKinds ? "enemy" : "player";
}

// Kind 4 gives "ui_fx_critical_enemy_win". It makes sense only for looks that have a burst, which
// both callers check first.
std::string burstOf(int kind) {
  return fmt::format("ui_fx_critical_{}_{}", dealerOf(kind), lookOf(kind).burst);
}

}  // namespace

std::vector<std::string> GameUpperNumber::burstEffects() {
  std::vector<std::string> effects;
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (!lookOf(kind).burst.empty()) effects.push_back(burstOf(kind));
  }
  return effects;
}

bool GameUpperNumber::init() {
  // The layout depends on the kind, so kind_ has to be set before init(). The root stays hidden
  // until Set() has filled and placed it.
  root_ = addCSS(lookOf(kind_).layout);
  root_->setVisible(false);
  return true;
}

void GameUpperNumber::Set(int value, Vec2 point) {
  const NumberLook& look = lookOf(kind_);
  // A look without digit pictures writes the value into a text node instead.
  if (look.digits.empty()) {
    setText("Text_1", value);
  } else if (Node* holder = findByName("node_num")) {
    layOutDigits(std::to_string(value), *holder);
  }
  if (Node* holder = look.burst.empty() ? nullptr : findByName("node_cri_effect")) {
    NEffectMgr::getInstancePtr()->RunEffect(burstOf(kind_), holder, {});
  }
  root_->setVisible(true);
  root_->setPosition(point);
  setTimelineAni(root_, false);
}

// Lays the digits out from 0 and then shifts them left by half the total. Widths of 20 and 30 give
// centres at 10 and 35, which become -15 and 10. The shift moves every child of the holder, so the
// holder must contain nothing but these digits.
void GameUpperNumber::layOutDigits(std::string_view digits, Node& holder) const {
  float width = 0;
  for (const char digit : digits) {
    const std::string name = fmt::format("ui_txt_{}_{}_{}.png", dealerOf(kind_), lookOf(kind_).digits, digit);
    const SpriteFramePtr frame = SpriteFrameCache::instance().tryFrame(name);
    // A character without a picture is left out and takes up no width.
    if (!frame) continue;
    auto* picture = holder.add<Sprite>(frame);
    picture->setPositionX(width + picture->contentSize().width / 2);
    width += picture->contentSize().width;
  }
  for (Node* picture : holder.children()) picture->setPositionX(picture->position().x - width / 2);
}

void GameUpperNumberU::addTo(BaseLayer& layer) {
  const auto numbers = CreateUI<GameUpperNumberU>(&layer);
  numbers->setName(kNodeName);
  layer.AddDamage(numbers);
}

GameUpperNumberU* GameUpperNumberU::of(const BaseLayer* layer) {
  // Gives null when there is no layer, no damage tier or no container on it, so callers have to
  // check.
  const Node* tier = layer ? layer->tier(LayerTier::Damage) : nullptr;
  return tier ? dynamic_cast<GameUpperNumberU*>(tier->childByName(kNodeName)) : nullptr;
}

void GameUpperNumberU::ShowNumber(int kind, int value, Vec2 point) {
  // The range check matters because lookOf() would wrap a kind that is out of range onto some
  // other look. A value of 0 shows nothing.
  if (value == 0 || kind < 0 || kind >= GameUpperNumber::kKindCount) return;
  const Ref<GameUpperNumber> number = CreateUI<GameUpperNumber>(ownerLayer(), kind);
  number->Set(value, point);
  addChild(number);
}
