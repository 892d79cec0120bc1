/*
 * Drives the HP gauges over fighters: a layout is loaded, its bars, texts and buff slots are found
 * by name, and later calls map a fighter's state on to those nodes. `init` must have succeeded
 * before the percent is set, because the bars are then used unchecked. Buff icons live in an
 * ordered list, and an icon's index in that list picks the slot it hangs in. The enemy gauge
 * reuses the loading and the drawing, but handles its percent on its own.
 */
#include "battle/screens/widgets/hp_gauge.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/screens/widgets/attribute_picture.h"
#include "data/records/skills.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/loading_bar.h"

using namespace engine;

namespace {

constexpr float kWarningPercent = 30;
constexpr float kBlinkSeconds = 2;
constexpr int kBlinkCount = 12;

}  // namespace

Ref<GamePlayerHPGaugeUI> GamePlayerHPGaugeUI::create() {
  return CreateUI<GamePlayerHPGaugeUI>(nullptr);
}

bool GamePlayerHPGaugeUI::init() {
  load("ui/InGame/Ingame_character_hp_my.csb");
  warningBar_ = get<LoadingBar>("hp_progess_bar_warning");
  if (!bar_ || !warningBar_) return false;
  warningBar_->setVisible(false);
  return true;
}

// A text that the layout lacks is skipped. Slots are counted from `node_buff_icon_1` up to the
// first missing name, so a gap in the numbers ends the row there.
void GamePlayerHPGaugeUI::load(std::string_view layout) {
  addCSS(layout);
  bar_ = get<LoadingBar>("hp_progess_bar");
  for (const char* name : {"num_level", "num_grade"}) {
    if (Node* text = findByName(name)) texts_.push_back(text);
  }
  while (Node* slot = findByName(fmt::format("node_buff_icon_{}", buffSlots_.size() + 1))) buffSlots_.push_back(slot);
}

void GamePlayerHPGaugeUI::visit(DrawList& list, const Transform& parentToWorld) {
  // The height of one unit of the gauge on the screen; a mirrored fighter only turns the x axis round.
  const float shown = (parentToWorld * localTransform()).yAxis.xy().length();
  // A gauge drawn at 0.5 gives its texts a scale of 2, which brings them back to full size; at
  // 1.25 they grow with it. A height of 0 must not reach the division.
  const float counter = shown > 0 && shown < 1 ? 1 / shown : 1;
  for (Node* text : texts_) text->setScale(counter);
  CGameUI::visit(list, parentToWorld);
}

Rect GamePlayerHPGaugeUI::shownBounds() const {
  // The bar lies in its track, which lies in the box that holds the icon and the star too.
  const Node* track = bar_->parent();
  Rect shown = track && track->parent() ? track->parent()->worldBounds() : bar_->worldBounds();
  for (const Node* text : texts_) {
    if (text->isVisible()) shown = shown.united(text->worldBounds());
  }
  return shown;
}

void GamePlayerHPGaugeUI::setPercent(float percent) {
  bar_->setPercent(percent);
  warningBar_->setPercent(percent);
  // At exactly 30 the fill changes but the choice of bar does not: a fall from 31 keeps the normal
  // bar, a rise from 29 the warning bar.
  if (percent == kWarningPercent) return;
  bar_->setVisible(percent > kWarningPercent);
  warningBar_->setVisible(percent < kWarningPercent);
}

void GamePlayerHPGaugeUI::setAttribute(Attribute attribute) {
  setAddNodeSpriteFrame(attributePicture(attribute), findByName("node_type_icon"));
}

void GamePlayerHPGaugeUI::setGrade(int grade) {
  setText("num_grade", grade);
}

void GamePlayerHPGaugeUI::setCharLevel(int level) {
  setText("num_level", fmt::format("Lv.{}", level));
}

void GamePlayerHPGaugeUI::AddBuff(const DataSkillBuff& buff) {
  // Dropping the old entry also drops its `hasBlinked`, so a renewed buff may blink again.
  eraseIcon(buff.id);
  const SpriteFramePtr frame = SpriteFrameCache::instance().tryFrame(buff.buffIcon);
  if (!frame) return;
  buffIcons_.push_back({static_cast<uint32_t>(buff.id), make<Sprite>(frame)});
  placeIcons();
}

void GamePlayerHPGaugeUI::RemoveBuff(uint32_t buffId) {
  eraseIcon(buffId);
  placeIcons();
}

void GamePlayerHPGaugeUI::Blink(uint32_t buffId) {
  const auto icon = std::ranges::find(buffIcons_, buffId, &BuffIcon::buffId);
  if (icon == buffIcons_.end() || std::exchange(icon->hasBlinked, true)) return;
  icon->picture->runAction(act::blink(kBlinkSeconds, kBlinkCount));
}

void GamePlayerHPGaugeUI::eraseIcon(uint32_t buffId) {
  const auto icon = std::ranges::find(buffIcons_, buffId, &BuffIcon::buffId);
  if (icon == buffIcons_.end()) return;
  icon->picture->removeFromParent();
  buffIcons_.erase(icon);
}

void GamePlayerHPGaugeUI::placeIcons() {
  // A dying fighter's buffs end after its gauge has gone.
  if (isTornDown()) return;
  // A removal moves later icons down one index, so they are added again at their new slots.
  for (size_t index = 0; index < std::min(buffIcons_.size(), buffSlots_.size()); ++index) {
    buffSlots_[index]->addChild(buffIcons_[index].picture);
  }
}

Ref<GameEnemyHPGaugeUI> GameEnemyHPGaugeUI::create() {
  return CreateUI<GameEnemyHPGaugeUI>(nullptr);
}

// `warningBar_` stays null here, which is why `setPercent` must not fall through to the base.
bool GameEnemyHPGaugeUI::init() {
  load("ui/InGame/Ingame_character_hp_enemy.csb");
  return bar_ != nullptr;
}

void GameEnemyHPGaugeUI::setPercent(float percent) {
  bar_->setPercent(percent);
}
