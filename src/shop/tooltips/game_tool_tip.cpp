/*
 * Fills one of two layouts, text lines or a currency amount, and reveals it after a delay. The
 * text setters follow one path: beginFill clears the old content, AddText stacks lines while
 * block_ grows, RePosition fits the frame and places it, and SetShowTimer starts the wait that
 * ends in onShow. The currency setter skips the stacking and sizes its own frame. point_ is read
 * while filling, so the position must be set first; showsCash_ decides which layout appears.
 */
#include "shop/tooltips/game_tool_tip.h"

#include <algorithm>
#include <cmath>

#include "common/game_static.h"
#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/records/card_bonuses.h"
#include "data/records/skills.h"
#include "data/string_table.h"
#include "engine/widgets/text.h"
#include "management/world_affect_kinds.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/cash_type.h"
#include "shop/tooltips/tool_tip_place.h"
#include "ui/framework/actions/timer_event_to.h"

using namespace engine;

namespace {

constexpr float kDelay = 0.5f;
constexpr float kCashDelay = 0.2f;

constexpr float kPadding = 9;
constexpr float kParagraphGap = 2;
constexpr float kSkillWidth = 200;
constexpr float kWidestLine = 480;
constexpr float kHeadingGap = 16;
/// What the currency's frame has beyond its text: mostly room for the icon.
constexpr Size kCashMargin{39, 5};

constexpr float kTitleSize = 18;
constexpr float kBodySize = 16;
constexpr Color kTitleColor{0x99, 0xFF, 0xFF};
constexpr Color kBodyColor{0xFF, 0xFF, 0xFF};
constexpr Color kNoteColor{0xB4, 0xBA, 0xC8};

/// The last value serves for all levels beyond the list.
template <class Value>
float valueAtLevel(const std::vector<Value>& values, int index) {
  // An empty list counts as 0, which also keeps the clamp below from getting an upper bound of -1.
  if (values.empty()) return 0;
  return static_cast<float>(values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)]);
}

// Either attack bound yields the whole range, minimum to maximum. Other stats are cut, not
// rounded, to one decimal, or to two for CriPlus: 12.37 becomes 12.3.
std::string statLine(const DataAffect& stats, AFFECT_TYPE kind, const StatDisplay& display) {
  constexpr std::string_view kGap = "     ";
  if (kind == AFFECT_TYPE::AtkMinPlus || kind == AFFECT_TYPE::AtkMaxPlus) {
    return fmt::format("{}{}{:.0f}~{:.0f}", localText("STRING_ATK"), kGap, stats.get(AFFECT_TYPE::AtkMinPlus),
                       stats.get(AFFECT_TYPE::AtkMaxPlus));
  }
  const float steps = kind == AFFECT_TYPE::CriPlus ? 100 : 10;
  return fmt::format("{}{}{}", display.name(), kGap, display.text(std::trunc(stats.get(kind) * steps) / steps));
}

}  // namespace

bool GameToolTip::init() {
  textLayout_ = addCSS("ui/Public/Tooltip_frame.csb");
  cashLayout_ = addCSS("ui/Public/Tooltip_frame_resource.csb");
  frame_ = get("tooltip_frame", textLayout_);
  pattern_ = get<Text>("Text", textLayout_);
  kindLabel_ = get<Text>("Text_add", textLayout_);
  setVisible(false);
  return frame_ && pattern_ && kindLabel_;
}

// Hiding also forgets the currency mode, so a later showing falls back to the text layout unless
// SetCashToolTip sets the flag again. The flag has to change before the two layouts are switched.
void GameToolTip::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) showsCash_ = false;
  textLayout_->setVisible(visible && !showsCash_);
  cashLayout_->setVisible(visible && showsCash_);
}

void GameToolTip::SetToolTipPos(Vec2 point) {
  point_ = pointAboveTouch(point);
}

void GameToolTip::SetToolCashTipPos(Vec2 point) {
  point_ = GameStatic::ReTouchPoint(point);
}

void GameToolTip::SetItemToolTip(GameItem* card) {
  // Returning before beginFill leaves whatever the tooltip held untouched.
  if (!card) return;
  beginFill(0);
  AddText(card->m_pData->name, kTitleColor, kTitleSize);
  for (const ExtraAffect& extra : card->m_vAddAffect) {
    if (const StatDisplay* display = statDisplay(extra.kind)) {
      AddText(statLine(card->m_Affect, extra.kind, *display), kBodyColor, kBodySize);
    }
  }
  std::vector<std::string> notes;
  StrSplit(card->m_pData->desc, notes, "<br>");
  for (const std::string& note : notes) AddText(note, kNoteColor, kBodySize);
  RePosition();
  SetShowTimer(kDelay);
}

void GameToolTip::SetSkillToolTip(const DataSkill& skill, int level) {
  beginFill(kSkillWidth);
  addSkillHeading(skill.skillName, "STRING_ACTIVE");
  addDescription(skill.descTemplate, valueAtLevel(skill.levelValues, level));
  block_.height += kParagraphGap;
  // The cast drops the fraction, so 7.9 seconds read as 7.
  const int seconds = static_cast<int>(skill.coolTime);
  AddText(fmt::format("({}:{}{})", localText("STRING_COOL"), seconds, localText("STRING_SEC")), kBodyColor, kBodySize);
  RePosition();
  SetShowTimer(kDelay);
}

void GameToolTip::SetPassiveToolTip(const DataPassive& passive, int level) {
  beginFill(kSkillWidth);
  addSkillHeading(passive.name, "STRING_PASSIVE");
  addDescription(passive.description, passive.valueAt(level));
  RePosition();
  SetShowTimer(kDelay);
}

void GameToolTip::SetTeamSkillToolTip(const DataTeamSkill& skill, int level) {
  beginFill(kSkillWidth);
  // Team skill levels start at 1 and the list at 0. Level 1 takes the first value, and level 0 is
  // clamped to it as well.
  addDescription(skill.teamSkillDesc, valueAtLevel(skill.levelValues, level - 1));
  RePosition();
  SetShowTimer(kDelay);
}

void GameToolTip::SetWorldSkillToolTip(WorldAffectType bonus, float value) {
  const sWorldAffectKind* kind = worldAffectKind(bonus);
  if (!kind) return;
  beginFill(kSkillWidth);
  AddText(kind->title() + " " + kind->text(value), kBodyColor, kBodySize);
  RePosition();
  SetShowTimer(kDelay);
}

void GameToolTip::SetToolTip(std::string_view text, float seconds) {
  beginFill(0);
  AddText(text, kBodyColor, kBodySize);
  RePosition();
  SetShowTimer(seconds);
}

void GameToolTip::SetCashToolTip(eCashType currency) {
  beginFill(0);
  // Must come after beginFill, which clears the flag. Without it onShow would find no lines and
  // show nothing.
  showsCash_ = true;
  const Text* amount = setTextMoney("Text_add", ItemManager::getInstancePtr()->GetCash(currency), cashLayout_);
  Node* frame = get("tooltip_frame", cashLayout_);
  if (amount && frame) {
    const Size text = amount->contentSize();
    frame->setContentSize({text.width + kCashMargin.width, text.height + kCashMargin.height});
  }
  setAddNodeSpriteFrame(cashIcon(currency), get("node_icon", cashLayout_));
  // The currency frame goes straight to the point, without the flip at the window's edge that
  // toolTipCentre gives the text frame.
  setPosition(point_);
  SetShowTimer(kCashDelay);
}

void GameToolTip::onResume() {
  // A tooltip already on screen stays; one still waiting loses its timer but keeps its content
  // until the next fill.
  if (!isVisible()) stopAllActions();
}

void GameToolTip::onHide() {
  // The frame holds the lines as children and lines_ only points at them, so the list is emptied
  // together with their removal to leave no stale pointers.
  for (Text* line : std::exchange(lines_, {})) line->removeFromParent();
  kindLabel_->setText("");
  if (!isVisible()) return;
  stopAllActions();
  setVisible(false);
}

void GameToolTip::beginFill(float minimumWidth) {
  onHide();
  // onHide returns early for a tooltip that is not visible, so a currency still waiting to show
  // has to be cleared here.
  showsCash_ = false;
  block_ = {minimumWidth, 0};
}

// Lines are placed downwards from 0, because the full height is not known yet. A heading 20 high
// plus the gap of 2 puts the next line at -22; if that is 16 high, the block ends at 38.
Text* GameToolTip::AddText(std::string_view text, Color color, float fontSize) {
  const Ref<Text> line = pattern_->clone();
  line->setFontSize(fontSize);
  line->setTextColor(color);
  line->setText(text);
  // Only lines that are too wide get a wrap width. This comes before the measuring below, as
  // wrapping changes both width and height.
  if (line->contentSize().width > kWidestLine) line->setWrapWidth(kWidestLine);
  line->setPosition({0, -block_.height});
  block_.height += line->contentSize().height;
  block_.width = std::max(block_.width, line->contentSize().width);
  frame_->addChild(line);
  return lines_.emplace_back(line);
}

void GameToolTip::addSkillHeading(std::string_view name, std::string_view kindKey) {
  kindLabel_->setText(localText(kindKey));
  const float nameWidth = AddText(name, kTitleColor, kTitleSize)->contentSize().width;
  // The name and the kind label share a line, so both must fit: 150 for the name, 16 for the gap
  // and 60 for the label widen the block from 200 to 226.
  block_.width = std::max(block_.width, nameWidth + kHeadingGap + kindLabel_->contentSize().width);
  block_.height += kParagraphGap;
}

void GameToolTip::addDescription(std::string_view pattern, float value) {
  std::string text;
  // The value goes into the text as a whole number, cut towards 0: 12.9 reads as 12.
  StrAddStr(pattern, text, {std::to_string(static_cast<int>(value))});
  AddText(StrBr(text), kBodyColor, kBodySize);
}

// Lifts all lines by the final height plus the padding. With a block 38 high, lines at 0 and -22
// move to 47 and 25 in a frame 56 high. It shifts the current positions, so it may run only once
// per fill.
void GameToolTip::RePosition() {
  for (Text* line : lines_) line->setPosition(line->position() + Vec2{kPadding, block_.height + kPadding});
  kindLabel_->setPosition({block_.width / 2, block_.height / 2});
  const Size size{block_.width + 2 * kPadding, block_.height + 2 * kPadding};
  frame_->setContentSize(size);
  setPosition(toolTipCentre(point_, size));
}

void GameToolTip::SetShowTimer(float seconds) {
  // Drops the wait of an earlier fill, so that quick successive fills show after the last one's
  // delay.
  stopAllActions();
  runAction(TimerEventTo::create(0.f, seconds, nullptr, [this] { onShow(); }));
}

void GameToolTip::onShow() {
  // A touch during the wait has emptied it.
  if (showsCash_ || !lines_.empty()) setVisible(true);
}
