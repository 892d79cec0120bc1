/*
 * Keeps the chosen emblem parts, join level and join type as plain values and redraws the controls
 * from them after each change. build() must run first, since it finds the nodes that the Update
 * methods write to. The description and notice are the exception: they live in the text fields and
 * are read out by settings().
 */
#include "guild/found/guild_settings_page.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/random.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/text_field.h"
#include "guild/model/chat_slang_filter.h"

namespace {

constexpr std::string_view kPartLetters = "ABC";

}  // namespace

void GuildSettingsPage::build(std::string_view layout) {
  addCSS(layout);
  mark_ = get("node_guild_mark");
  for (int part = 0; part < GuildEmblemChoice::kParts; ++part) {
    engine::Node* node = get(fmt::format("node_part_{}", kPartLetters[static_cast<std::size_t>(part)]));
    partNodes_[static_cast<std::size_t>(part)] = node;
    if (!node) continue;
    // The same button names occur under each part and under the level node, so the search is given
    // the node to look in. The lambda keeps the part's index for the handler.
    addBtnFunc(
        "button_left", [this, part] { onIconLeft(part); }, node);
    addBtnFunc(
        "button_right", [this, part] { onIconRight(part); }, node);
  }
  addBtnFunc("button_random_icon", &GuildSettingsPage::onIconRandom);
  levelNode_ = get("node_level_condition");
  if (levelNode_) {
    addBtnFunc("button_left", &GuildSettingsPage::onConditionLevelLeft, levelNode_);
    addBtnFunc("button_right", &GuildSettingsPage::onConditionLevelRight, levelNode_);
  }
  free_ = get<engine::CheckBox>("check_box_free");
  approval_ = get<engine::CheckBox>("check_box_approval");
  if (free_) free_->setChangeCallback([this](engine::CheckBox*, bool selected) { onTouchAtOnce(selected); });
  if (approval_) approval_->setChangeCallback([this](engine::CheckBox*, bool selected) { onTouchRequest(selected); });
  // Found for their places only: a guild has no uniform to choose.
  std::ignore = get("node_guild_uniform_man");
  std::ignore = get("node_guild_uniform_woman");
  description_ = get<engine::TextField>("text_field_guild_info");
  notice_ = get<engine::TextField>("text_field_guild_notice");
}

GuildSettings GuildSettingsPage::settings() const {
  const auto& filter = *ChatSlangFilter::getInstancePtr();
  GuildSettings chosen;
  chosen.nMark = emblem_.parts;
  chosen.nJoinType = joinType_;
  chosen.nJoinLevel = joinLevel_;
  // Masking works on this copy; the fields keep the text as typed. A missing field counts as empty
  // text.
  chosen.strDesc = filter.ChatSlangCheck(description_ ? description_->text() : "");
  chosen.strNotice = filter.ChatSlangCheck(notice_ ? notice_->text() : "");
  return chosen;
}

void GuildSettingsPage::UpdateGuildMark() {
  emblem_.show(mark_);
  for (int part = 0; part < GuildEmblemChoice::kParts; ++part)
    setText("text", emblem_.name(part), partNodes_[static_cast<std::size_t>(part)]);
}

void GuildSettingsPage::UpdateConditionLevel() {
  setText("text", fmt::format("{}", joinLevel_), levelNode_);
}

void GuildSettingsPage::UpdateJoinAtOnce() {
  if (free_) free_->setSelected(joinType_ == Free);
  if (approval_) approval_->setSelected(joinType_ == Approval);
}

void GuildSettingsPage::setEmblem(std::span<const int> parts) {
  // A short list leaves the remaining parts at 0 and extra entries are ignored: with three parts,
  // {4, 7} gives 4, 7, 0.
  for (std::size_t part = 0; part < emblem_.parts.size(); ++part)
    emblem_.parts[part] = part < parts.size() ? parts[part] : 0;
  UpdateGuildMark();
}

void GuildSettingsPage::setJoinLevel(int level) {
  // Values from outside are forced into 1 to 99, so 0 becomes 1 and 120 becomes 99. The arrow
  // handlers count on this range.
  joinLevel_ = std::clamp(level, kLowestJoinLevel, kHighestJoinLevel);
  UpdateConditionLevel();
}

void GuildSettingsPage::setJoinType(int type) {
  // Any value other than Approval counts as Free, so an unknown type still ticks a box.
  joinType_ = type == Approval ? Approval : Free;
  UpdateJoinAtOnce();
}

void GuildSettingsPage::setTexts(std::string_view description, std::string_view notice) {
  if (description_) description_->setText(description);
  if (notice_) notice_->setText(notice);
}

void GuildSettingsPage::onMoveIconButton(int part, int step) {
  if (step < 0) {
    emblem_.previous(part);
  } else {
    emblem_.next(part);
  }
  UpdateGuildMark();
}

void GuildSettingsPage::onIconRandom() {
  emblem_.randomize(engine::Random::instance());
  UpdateGuildMark();
}

void GuildSettingsPage::onConditionLevelLeft() {
  // Steps down and goes round at the bottom: 5 gives 4, and 1 gives 99.
  joinLevel_ = joinLevel_ < kLowestJoinLevel + 1 ? kHighestJoinLevel : joinLevel_ - 1;
  UpdateConditionLevel();
}

void GuildSettingsPage::onConditionLevelRight() {
  // 98 gives 99, and 99 goes round to 1.
  joinLevel_ = joinLevel_ < kHighestJoinLevel ? joinLevel_ + 1 : kLowestJoinLevel;
  UpdateConditionLevel();
}

void GuildSettingsPage::onTouchAtOnce(bool selected) {
  // Clearing this box picks Approval, so there is no state without a join type; the hook then
  // makes both boxes match.
  joinType_ = selected ? Free : Approval;
  onJoinTypeChosen();
}

void GuildSettingsPage::onTouchRequest(bool selected) {
  joinType_ = selected ? Approval : Free;
  onJoinTypeChosen();
}
