// The presentation of an enchant answer: an effect and a label on each used material's slot, then the removal of the
// used cards and the target's stats before and after, revealed row by row.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "management/enchant/game_management_inchant.h"
#include "management/enchant/inchant_result_ui.h"
#include "management/stat_display.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/actions/effect_actions.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr float kEffectScale = 2.0833335F;
// Seconds between the effects of two used materials: three of them start at 0, 0.2 and 0.4.
constexpr float kEffectStep = 0.2F;
// Seconds between two stat rows, so three rows appear at 0, 0.4 and 0.8.
constexpr float kRowStep = 0.4F;
/// How long after the last material's effect should have appeared the end step runs anyway, if it has not.
constexpr float kEffectGrace = 0.1F;
constexpr std::string_view kCheckKey = "enchant_effect_check";
constexpr std::string_view kMainSuccess = "ui_fx_enchant_maincard_success";
constexpr std::string_view kLineEffect = "levelup_line_effect";

struct Look {
  std::string_view action;
  std::string_view idle;
};

/// By result: failed, succeeded.
constexpr std::array<Look, 2> kLooks{{{"ui_fx_enchant_card_fail_action", "ui_fx_enchant_card_fail_idle"},
                                      {"ui_fx_enchant_card_success_action", "ui_fx_enchant_card_success_idle"}}};

// Guards each index into kLooks, which has entries for these two results only. It also decides
// which cards removeCard takes away.
bool isUsed(int result) {
  return result == InchantResultUI::Failed || result == InchantResultUI::Succeeded;
}

// An effect known to either lookup is enough. Callers ask first because an effect that cannot be
// made would never call back, and the result waits on such a callback.
bool canPlay(std::string_view effect) {
  const NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  return effects.EffectInfo(effect) || effects.uiEffectInfo(effect);
}

// Cut to kMaxMaterials, so that an index into it also fits labels_. It is a view of the item
// manager's list, not a copy, and holds only while that list is unchanged.
std::span<const sReinforceData> records() {
  const auto& all = ItemManager::getInstancePtr()->m_ReinforceList;
  return std::span{all}.first(std::min(all.size(), static_cast<size_t>(enchant::kMaxMaterials)));
}

/// The three rows of a character: HP, attack (minimum and maximum) and defence.
struct CharRow {
  AFFECT_TYPE stat;
  // When set, stat is the lower bound and valueOf adds the maximum attack after it.
  bool range;
  std::string_view icon;
  std::string_view nameKey;
};

constexpr std::array<CharRow, 3> kCharRows{{
    {AFFECT_TYPE::HpPlus, false, "ui_icon_info_hp.png", "STRING_HP"},
    {AFFECT_TYPE::AtkMinPlus, true, "ui_icon_info_atk.png", "STRING_ATK"},
    {AFFECT_TYPE::DefPlus, false, "ui_icon_info_def.png", "STRING_DEF"},
}};

// Drops the fraction of a single value: 120.7 is shown as 120.
std::string valueOf(const DataAffect& affect, const CharRow& row) {
  const float value = std::floor(affect.get(row.stat));
  if (!row.range) return fmt::format("{}", static_cast<int>(value));
  return fmt::format("{:.0f} ~ {:.0f}", value, affect.get(AFFECT_TYPE::AtkMaxPlus));
}

}  // namespace

// Gives each used material a delayed effect and lets the last one end the result. There are three
// ways to the end step: the last effect completes, the check finds that it never appeared, or
// there is nothing to wait for.
void GameManagementInchant::runResultAction() {
  resultPending_ = true;
  lastEffectMade_ = false;
  const auto replies = records();
  int last = -1;
  // Stops at the first returned record, so returned materials are expected after the used ones.
  // Kinds succeeded, failed, returned give last = 1.
  for (size_t j = 0; j < replies.size() && replies[j].kind != sReinforceData::kReturned; ++j)
    last = static_cast<int>(j);

  const Weak<GameManagementInchant> self{this};
  float delay = 0;
  float lastDelay = -1;
  for (size_t j = 0; j < replies.size(); ++j) {
    const int result = replies[j].kind;
    InchantResultUI* label = labels_[j];
    if (!isUsed(result) || !label) continue;
    const Look& look = kLooks[result];
    const bool isLast = static_cast<int>(j) == last;
    SkeletonNode::Listener complete;
    if (isLast) {
      // Holds the panel weakly, since the effect can outlast it.
      complete = [self](const TrackEntry&) {
        if (self) self->runComplete();
      };
      // Stays at -1 when the last used slot has no label or its effect cannot be played; the end
      // step then runs at once.
      if (canPlay(look.action)) lastDelay = delay;
    }
    label->runAction(TimerEffectAction::create(delay, Vec2{}, std::string{look.action}, kEffectScale, complete,
                                               [self, isLast](Node* target, ReSkeletonAnimation* effect) {
                                                 if (!self) return;
                                                 if (isLast) self->lastEffectMade_ = true;
                                                 self->runEffect(target, effect);
                                               }));
    // Has to be set before the effect appears, because runEffect reads it back from the label to
    // choose the idle animation.
    label->setResult(result);
    if (result == InchantResultUI::Succeeded)
      NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kMainSuccess, effectNode_);
    // Grows for used materials only, so a skipped slot leaves no gap in the sequence.
    delay += kEffectStep;
  }
  // Also covers an answer without records. Otherwise, with two used materials, the last effect is
  // due at 0.2 and the check runs at 0.3.
  if (lastDelay < 0) return runComplete();
  // The effect may still fail to appear; then nothing would ever end the result.
  scheduleOnce(kCheckKey, lastDelay + kEffectGrace, [self](float) {
    if (self && !self->lastEffectMade_) self->runComplete();
  });
}

// Runs when a material's effect appears, which is also when its label becomes visible. The idle
// animation is queued behind the action on the same track and loops, so the effect stays until
// reset removes it.
void GameManagementInchant::runEffect(Node* label, ReSkeletonAnimation* effect) {
  auto* result = dynamic_cast<InchantResultUI*>(label);
  if (!result || !effect) return;
  result->setVisible(true);
  if (!isUsed(result->result())) return;
  effect->setKeep(true);
  effect->addAnimation(0, kLooks[result->result()].idle, true);
  idleEffects_.emplace_back(effect);
}

void GameManagementInchant::runComplete() {
  endResult(true);
}

void GameManagementInchant::endResult(bool present) {
  // Several paths can lead here for one answer; the flag lets the first one through and turns the
  // others into no-ops.
  if (!resultPending_) return;
  resultPending_ = false;
  unschedule(kCheckKey);
  // The labels read the grades of the used cards, so they are filled before removeCard takes those
  // cards out of the inventory.
  if (present) setResultSlotUI();
  // Runs even when the presentation is cut short, since the answer has already decided which cards
  // are used up.
  removeCard();
  if (present) setAffectCard();
  for (const Weak<ReSkeletonAnimation>& effect : idleEffects_) {
    // The looping idle animation completes again on each pass, so the listener that ends the
    // result is taken off.
    if (effect) effect->setCompleteListener({});
  }
  if (ownerLayer()) ownerLayer()->ShowLockPopupUI(false);
}

// Brings every slot with a record to its final state, including returned materials, which got no
// effect and whose labels were not shown before.
void GameManagementInchant::setResultSlotUI() {
  const auto replies = records();
  for (size_t j = 0; j < replies.size(); ++j) {
    InchantResultUI* label = labels_[j];
    if (!label) continue;
    const sReinforceData& record = replies[j];
    label->setVisible(true);
    label->setResult(record.kind);
    if (!record.card) {
      label->clearNumbers();
    } else if (record.kind == InchantResultUI::Succeeded) {
      label->setSuccess(record.amount);
    } else if (record.kind == InchantResultUI::Failed && target_) {
      // The number shown on a failure depends on the grades of the target and of this material.
      label->setfail(static_cast<float>(enchant::materialChance(target_->m_nGrade, record.card->m_nGrade)));
    }
  }
}

void GameManagementInchant::removeCard() {
  ItemManager& possessions = *ItemManager::getInstancePtr();
  // The ids are gathered first, so that no card is removed while the records are being walked.
  // Returned materials are left out and stay in the inventory.
  std::vector<CardId> used;
  for (const sReinforceData& record : records()) {
    if (isUsed(record.kind)) used.push_back(record.id);
  }
  for (const CardId id : used) {
    if (mode_ == enchant::Mode::Equipment) {
      possessions.RemoveSvIndexItem(id);
    } else {
      possessions.RemoveSvIndexChar(id);
    }
  }
  // Rebuilds the material list, so that it no longer offers the removed cards.
  if (ManagementMaterialList* list = materialList()) list->setManagementType(static_cast<int>(mode_));
}

// The stats before and after

void GameManagementInchant::setAffectCard() {
  if (resultNode_) resultNode_->setVisible(true);
  if (preNode_) preNode_->setVisible(false);
  // Stays 0 when the target is gone or its data is not found, and then no row is revealed.
  filledRows_ = 0;
  if (!target_) return;
  if (mode_ == enchant::Mode::Character) {
    setAffectChar();
  } else {
    setAffectItem();
  }
  effectInchantAffect();
}

void GameManagementInchant::setAffectChar() {
  const GameItem& card = *target_;
  const auto* row = gameTables().probe<DataCharGrade>(gradeRowId(card.dataId(), card.m_nGrade));
  if (!row) return;
  // Both sides start from the same grade row and use the same card level; only the enchant level
  // differs, previousLevel_ against the present one.
  DataAffect before = row->affect;
  DataAffect after = row->affect;
  GameItem::GetLevelReinforceAffectChar(before, CardKind::Character, card.dataId(), card.m_nGrade, card.GetLevel(),
                                        previousLevel_);
  GameItem::GetLevelReinforceAffectChar(after, CardKind::Character, card.dataId(), card.m_nGrade, card.GetLevel(),
                                        card.m_nReinforce);
  for (size_t index = 0; index < kCharRows.size(); ++index) {
    const CharRow& look = kCharRows[index];
    const StatRow& shown = rows_[index];
    if (shown.icon()) setAddNodeSpriteFrame(look.icon, shown.icon());
    if (Text* name = shown.text(1)) name->setText(localText(look.nameKey));
    if (Text* now = shown.text(2)) now->setText(valueOf(before, look));
    if (Text* next = shown.text(4)) next->setText(valueOf(after, look));
    // Each side is floored before subtracting, so the increase agrees with the numbers beside it:
    // 120.7 to 131.2 reads 120, 131 and (+11), while flooring the difference of 10.5 would give
    // 10. For attack it follows the minimum.
    const int gain = static_cast<int>(std::floor(after.get(look.stat)) - std::floor(before.get(look.stat)));
    if (Text* increase = shown.text(5)) increase->setText(gain != 0 ? fmt::format("(+{})", gain) : std::string{});
  }
  filledRows_ = static_cast<int>(kCharRows.size());
}

void GameManagementInchant::setAffectItem() {
  GameItem& card = *target_;
  const int current = card.m_nReinforce;
  const DataAffect now = card.m_Affect;
  // The old stats come from the card itself: it is set back to the previous level for a moment and
  // recalculated. The current stats are copied beforehand, and the level must be restored and
  // recalculated afterwards, or the card would keep its old values.
  card.m_nReinforce = previousLevel_;
  card.SetAbility();
  const DataAffect before = card.m_Affect;
  card.m_nReinforce = current;
  card.SetAbility();
  for (const ExtraAffect& extra : card.m_vAddAffect) {
    const StatDisplay* display = statDisplay(extra.kind);
    // A stat without a display entry takes up no row, and stats beyond the third row are left out.
    if (!display || filledRows_ >= kStatRows) continue;
    const StatRow& shown = rows_[filledRows_++];
    if (shown.icon()) setAddNodeSpriteFrame(display->icon, shown.icon());
    if (Text* name = shown.text(1)) name->setText(display->name());
    const float previous = before.get(extra.kind);
    const float reached = now.get(extra.kind);
    if (Text* text = shown.text(2)) text->setText(display->text(previous));
    if (Text* text = shown.text(4)) text->setText(display->text(reached));
    if (Text* text = shown.text(5)) text->setText("(+" + display->text(reached - previous) + ")");
  }
}

// Staggers the rows. Each callback reveals the next hidden row rather than a row of its own, so
// the order comes from the delays and the counter has to start at 0.
void GameManagementInchant::effectInchantAffect() {
  revealedRows_ = 0;
  const Weak<GameManagementInchant> self{this};
  // Takes any arguments, because the effect action and the scheduler call it with different ones.
  const auto reveal = [self](auto&&...) {
    if (self) self->runInchantEffect();
  };
  const bool playable = canPlay(kLineEffect);
  for (int row = 0; row < filledRows_; ++row) {
    Node* arrow = rows_[row].arrow();
    const float delay = kRowStep * static_cast<float>(row);
    if (arrow && playable) {
      arrow->runAction(TimerEffectAction::create(delay, arrow->contentSize().center(), std::string{kLineEffect}, 1.0F,
                                                 SkeletonNode::Listener{}, reveal));
    } else {
      // Without an arrow or a playable effect the row still appears on time. The key must match
      // the one that reset unschedules.
      scheduleOnce(fmt::format("enchant_row_{}", row), delay, reveal);
    }
  }
}

void GameManagementInchant::runInchantEffect() {
  // A callback that comes after reset finds both counters at 0 and shows nothing.
  if (revealedRows_ >= filledRows_ || revealedRows_ >= kStatRows) return;
  for (Node* node : rows_[revealedRows_].nodes) {
    if (node) node->setVisible(true);
  }
  ++revealedRows_;
}

void GameManagementInchant::letGoOfTheAnswer() {
  // The flag is cleared in the same step as it is read, so the lock is lifted once however often
  // this is called.
  if (std::exchange(awaitingAnswer_, false) && ownerLayer()) ownerLayer()->ShowLockPopupUI(false);
}

void GameManagementInchant::reset() {
  // Comes first, while the mode and labels still belong to the old result: a pending answer still
  // has its used cards removed and its lock lifted.
  endResult(false);
  // Closed before its answer came, the screen would never see it: the lock that waits for it goes with the screen.
  letGoOfTheAnswer();
  if (effectNode_) effectNode_->removeAllChildren();
  materials_.clear();
  for (InchantResultUI* label : labels_) {
    if (label) label->setVisible(false);
  }
  for (const StatRow& row : rows_) {
    for (Node* node : row.nodes) {
      if (node) node->setVisible(false);
    }
    if (row.arrow()) {
      // Stops line effects that are still waiting for their delay, which could otherwise reveal
      // rows of the next result too early.
      row.arrow()->stopAllActions();
      row.arrow()->removeAllChildren();
    }
  }
  for (int row = 0; row < kStatRows; ++row) unschedule(fmt::format("enchant_row_{}", row));
  for (const Weak<ReSkeletonAnimation>& effect : idleEffects_) {
    if (effect) effect->removeFromParent();
  }
  idleEffects_.clear();
  filledRows_ = 0;
  revealedRows_ = 0;
}
