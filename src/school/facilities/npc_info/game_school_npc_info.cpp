/*
 * Shows a member of staff's texts, abilities and figure, with the terms of the next level or a
 * level-up that is running, and sends the requests to start or complete one. SetNpcType drives it:
 * it reads level_ and row_ through getNpcData, listens to that NPC's events and redraws through
 * initUI. The drawing methods share level_ and row_, so these must be fresh before a redraw. The
 * two buttons check the terms again from the tables before they send anything.
 */
#include "school/facilities/npc_info/game_school_npc_info.h"

#include <fmt/format.h>

#include "common/node_search.h"
#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/string_table.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/requests/school/network_npc.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/cash_type.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "school/facilities/npc_info/npc_ability_line.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

namespace {

using engine::Color;

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{230, 70, 60};
constexpr int kEffectOrder = 100;
constexpr int kTargetMaxFrom = 23;  ///< From a level above this the target reads "MAX".

const NpcData* rowOf(SchoolNpc npc) {
  return gameTables().GetNormalData<NpcData>(static_cast<uint32_t>(toInt(npc)));
}

std::string nameOf(SchoolNpc npc) {
  const NpcData* row = rowOf(npc);
  return row ? row->npcName : std::string{};
}

int levelOf(SchoolNpc npc) {
  return LobbyNpcManager::getInstancePtr()->npcLevel(npc);
}

int atOnceGems(const DataNpcLevelUpList& row) {
  // The time goes from minutes to seconds, so 30 becomes 1800, the same figure setConditionInfo
  // turns into text.
  return ItemManager::getInstancePtr()->AtOnceJam(static_cast<int>(row.levelUpTime) * 60, row.gold, row.redStone, 0, 0);
}

void show(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// The first running level-up, whoever's it is, or null; callers compare its npc with their own.
NpcUpEvent* GameSchoolNpcInfo::runningLevelUp() {
  return GlobalGameEventMgr::getInstancePtr()->npcLevelUps.first();
}

// A row belongs to the level a step starts from, so an NPC at level 5 gets the row with level 5.
// The level is read from the manager, not from level_. Null when the table has no step from there.
const DataNpcLevelUpList* GameSchoolNpcInfo::levelUpRow(SchoolNpc npc) {
  for (const DataNpcLevelUpList& row : gameTables().all<DataNpcLevelUpList>()) {
    if (row.npc == npc && row.level == levelOf(npc)) return &row;
  }
  return nullptr;
}

bool GameSchoolNpcInfo::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_info.csb", SCREEN_RANGE::Center);
  figureHolder_ = get("char_img_node");
  abilities_ = get("node_npc_info");
  condition_ = get("node_npc_condition");
  // Looked up inside condition_, which shows it for another member's level-up. The part for this
  // member's own is looked up from the whole screen, as it shows while condition_ is hidden.
  otherLevelUp_ = get("node_levelup_ing", condition_);
  ownLevelUp_ = get("node_levelup");
  addBtnFunc("button_info", [this] { onButtonInfo(); });
  addBtnFunc(
      "button_complete", [this] { onButtonNowComplete(); }, condition_);
  addBtnFunc(
      "button_levelup", [this] { onButtonLevelUp(); }, condition_);

  // One description serves both panels. The casts back to NpcUpEvent hold because find returns
  // nothing but the running level-up, and key gives the NPC's number that finish turns back into a
  // SchoolNpc.
  TimedJobPanel::Job job{
      .situation = AccelSituation::NpcLevelUp,
      .find = [] { return static_cast<GlobalEvent*>(runningLevelUp()); },
      .key = [](const GlobalEvent& running) { return toInt(static_cast<const NpcUpEvent&>(running).npc); },
      .cancelName = [](const GlobalEvent& running) { return nameOf(static_cast<const NpcUpEvent&>(running).npc); },
      .finish = [](int npc, JobFinish how) { NNetworkNpc::Npc_lvup_complete_Send(SchoolNpc{npc}, how); },
  };
  // This bind takes a copy of job and the next one moves it away, so the order matters. The panel
  // is given no time text, as drawUIBottomCondition runs that clock itself.
  otherPanel_.bind(*this, otherLevelUp_,
                   {.time = {}, .speedUp = "button_ing_acc", .cancel = "button_ing_cancel", .complete = {}}, job);
  ownPanel_.bind(*this, ownLevelUp_, {.time = "num", .bar = "progress_bar"}, std::move(job));
  return true;
}

void GameSchoolNpcInfo::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (!visible) figure_.remove();
  setAddNodeBackSprite("ui_board_npcbg_1.png", "node_bg_img");
}

void GameSchoolNpcInfo::clear() {
  figure_.remove();
  GameSchoolPopup::clear();
}

void GameSchoolNpcInfo::WealthUpdate() {
  // A hidden screen can wait, since SetNpcType redraws it before it is shown.
  if (isVisible()) initUI();
}

void GameSchoolNpcInfo::SetNpcType(SchoolNpc npc) {
  // Comes first, because getNpcData and the drawing methods read npcType().
  GameSchoolPopup::SetNpcType(npc);
  getNpcData();
  // The screen serves one NPC after another and its events are numbered by NPC. Without this,
  // those of the former one would still act on it.
  LayerEventMgr::RemoveLayerEvent(this);
  onEvent(npcEvent(EventId::NpcInfoChanged, npc), [this] { setLevelUpStart(); });
  onEvent(npcEvent(EventId::GuideFocusNpcLevelUp, npc),
          [this](std::optional<int> kind) { guideFocus(kind, "button_levelup", condition_); });
  onEvent(npcEvent(EventId::GuideFocusNpcSpeedUp, npc),
          [this](std::optional<int> kind) { guideFocus(kind, "button_acc", ownLevelUp_); });
  onEvent(npcEvent(EventId::GuideFocusNpcComplete, npc),
          [this](std::optional<int> kind) { guideFocus(kind, "button_complete", ownLevelUp_); });
  initUI();
}

void GameSchoolNpcInfo::guideFocus(std::optional<int> npc, const char* button, engine::Node* parent) {
  // The recruiting club's level-up changes under the same number as the first of these, with nothing in it.
  if (!npc) return;
  BaseLayer* layer = ownerLayer();
  // Searched under the given parent, because "button_complete" is a name used both in condition_
  // and in ownLevelUp_.
  engine::Node* target = parent ? getChildByName_Tarvo(button, parent) : nullptr;
  if (layer && target) layer->AttachGuideEffect(target, false, false);
}

void GameSchoolNpcInfo::getNpcData() {
  sLobbyNpcInfo* info = LobbyNpcManager::getInstancePtr()->npcInfo(npcType());
  if (info && info->levelledUp) {
    // Cleared at once, so that a level-up is celebrated a single time however often the data is
    // read. It is cleared even when there is no figure to wave, and then the effect is left out
    // too.
    info->levelledUp = false;
    if (figure_.playLevelUp()) {
      auto* effect = NEffectMgr::getInstancePtr()->RunEffect("card_levelup", figureHolder_, {});
      if (effect) effect->setZOrder(kEffectOrder);
    }
  }
  // An NPC the manager has no info for counts as level 0.
  level_ = info ? info->level : 0;
  row_ = rowOf(npcType());
}

void GameSchoolNpcInfo::initUI() {
  NextConditionSearch();
  drawCharacter();
  setText("text_npc_name", row_ ? fmt::format("{} Lv.{}", row_->npcName, level_) : std::string{});
  setText("text_npc_info", row_ ? row_->npcText1 : std::string{});
  setText("text_npc_simple_infp", row_ ? row_->npcText2 : std::string{});
  setText("text_npc_dialog", row_ ? row_->npcText3 : std::string{});
  drawUINpcAbility();
  // Read once and handed to both bottom parts, so that they agree: one hides for this member's own
  // level-up exactly when the other shows.
  const NpcUpEvent* job = runningLevelUp();
  drawUIBottomCondition(job);
  drawUIBottomLevelUp(job);
}

// Finds the member that sayNextLevelFirst names. A running level-up comes first, then the
// lowest-numbered NPC for which NextLevelUpList holds; otherwise focus_ stays -1.
void GameSchoolNpcInfo::NextConditionSearch() {
  focus_ = SchoolNpc{-1};
  if (const NpcUpEvent* job = runningLevelUp()) {
    focus_ = job->npc;
    return;
  }
  for (int kind = 0; kind < kSchoolNpcCount; ++kind) {
    if (LobbyNpcManager::getInstancePtr()->NextLevelUpList(SchoolNpc{kind})) {
      focus_ = SchoolNpc{kind};
      return;
    }
  }
}

void GameSchoolNpcInfo::drawCharacter() {
  if (!row_) {
    figure_.remove();
    return;
  }
  // The figure stays while it is the row's own, so that a redraw does not cut off its level-up.
  figure_.show(ownerLayer(), figureHolder_, row_->npcCharId, row_->npcCharId);
}

void GameSchoolNpcInfo::drawUINpcAbility() {
  // Without a row the list is empty, but the loop still writes each line, so nothing of the NPC
  // shown before remains.
  const std::span<const int> abilities = row_ ? std::span<const int>{row_->worldAffectIds} : std::span<const int>{};
  for (int i = 1; i <= kAbilityLines; ++i) {
    const NpcAbilityLine line = NpcAbilityLine::of(abilities, i - 1, level_);
    setText(fmt::format("text_{}", i), line.name, abilities_);
    setText(fmt::format("num_{}", i), line.now, abilities_);
    setText(fmt::format("next_{}", i), line.next, abilities_);
    setNodeVisible(fmt::format("icon_{}", i), line.icon, abilities_);
    setNodeVisible(fmt::format("arrow_{}", i), line.arrow, abilities_);
  }
}

// Has three cases: this member's own level-up hides the part, no level-up shows the terms alone,
// and another member's shows its time, bar and name along with the terms.
void GameSchoolNpcInfo::drawUIBottomCondition(const NpcUpEvent* job) {
  if (job && job->npc == npcType()) {
    show(condition_, false);
    return;
  }
  show(condition_, true);
  if (!job) {
    setNodeVisible("notice_levelup_no", true, condition_);
    show(otherLevelUp_, false);
    setNodeVisible("num_time_ing", false, condition_);
    setNodeVisible("progress_levelup_ing", false, condition_);
    if (level_ < NpcAbilityLine::kMaxLevel) {
      setConditionInfo();
    } else {
      // At the top every line is written, so that nothing of another member's step stays.
      // Nothing is owed at the top, so no price keeps the red of another member's step either.
      for (engine::Text* text :
           {setText("text_npc", "NONE", condition_), setTextMoney("text_gold", 0, condition_),
            setTextMoney("text_redstone", 0, condition_), setText("num", 0, get("button_complete", condition_))}) {
        if (text) text->setTextColor(kWhite);
      }
      setText("num", durationText(0), get("button_levelup", condition_));
      conditionNpc_ = SchoolNpc{-1};
    }
    return;
  }
  setNodeVisible("notice_levelup_no", false, condition_);
  show(otherLevelUp_, true);
  auto* time = get<engine::Text>("num_time_ing", condition_);
  show(time, true);
  RemainTimeAction(time, job->secondsLeft(), false);
  auto* bar = get<engine::LoadingBar>("progress_levelup_ing", condition_);
  show(bar, true);
  // The bar needs the whole period as well as the time left, to know how far along it starts.
  RemainTimeProgress(bar, job->secondsLeft(), job->period);
  setText("text_npc_next", nameOf(job->npc), condition_);
  setConditionInfo();
}

void GameSchoolNpcInfo::setConditionInfo() {
  // Reset first, so that the early returns below leave no condition from an earlier draw.
  conditionNpc_ = SchoolNpc{-1};
  const DataNpcLevelUpList* row = levelUpRow(npcType());
  if (!row) return;
  const ItemManager& items = *ItemManager::getInstancePtr();
  setText("num", durationText(static_cast<int64_t>(row->levelUpTime) * 60), get("button_levelup", condition_));
  // A price is white when IsUsedCash holds for it and red otherwise; the red stones and gems below
  // follow the same rule.
  setTextMoney("text_gold", row->gold, condition_)
      ->setTextColor(items.IsUsedCash(eCashType::Gold, row->gold) ? kWhite : kRed);
  setTextMoney("text_redstone", row->redStone, condition_)
      ->setTextColor(items.IsUsedCash(eCashType::RedStone, row->redStone) ? kWhite : kRed);
  const int gems = atOnceGems(*row);
  if (engine::Text* price = setText("num", gems, get("button_complete", condition_))) {
    price->setTextColor(items.IsUsedCash(eCashType::Gem, gems) ? kWhite : kRed);
  }
  engine::Text* text = nullptr;
  // -1 means that the step asks for no other member's level.
  if (row->conditionNpc == SchoolNpc{-1}) {
    text = setText("text_npc", localText("STRING_NPC_LEVELUP_NOT_CONDITION"), condition_);
    if (text) text->setTextColor(kWhite);
    return;
  }
  text = setText("text_npc", fmt::format("{}Lv.{}", nameOf(row->conditionNpc), row->conditionLevel), condition_);
  // With a condition of level 5, level 4 is red and level 5 is white, in line with isConditionNpc.
  if (text) text->setTextColor(levelOf(row->conditionNpc) < row->conditionLevel ? kRed : kWhite);
  conditionNpc_ = row->conditionNpc;
}

void GameSchoolNpcInfo::drawUIBottomLevelUp(const NpcUpEvent* job) {
  if (!job || job->npc != npcType()) {
    show(ownLevelUp_, false);
    return;
  }
  show(ownLevelUp_, true);
  ownPanel_.show(job);
  // The target is the level being worked towards: level 23 reads "Lv.24" and level 24 reads "MAX".
  setText("level", level_ > kTargetMaxFrom ? std::string{"MAX"} : fmt::format("Lv.{}", level_ + 1), ownLevelUp_);
}

// Also true when there is no row for the next step, so callers look the row up themselves before
// they use it.
bool GameSchoolNpcInfo::isConditionNpc() const {
  const DataNpcLevelUpList* row = levelUpRow(npcType());
  return !row || row->conditionNpc == SchoolNpc{-1} || levelOf(row->conditionNpc) >= row->conditionLevel;
}

void GameSchoolNpcInfo::sayNextLevelFirst() {
  BaseLayer* layer = ownerLayer();
  // Stays silent when focus_ names no NPC with a row, as there would be no name to put in the
  // message.
  if (!layer || !rowOf(focus_)) return;
  layer->SetSystemMsg(MessageId{0}, fillText(localText("STRING_NPC_NEXT_LEVEL"), nameOf(focus_)));
}

void GameSchoolNpcInfo::onButtonLevelUp() {
  if (!isConditionNpc()) {
    sayNextLevelFirst();
    return;
  }
  const DataNpcLevelUpList* row = levelUpRow(npcType());
  BaseLayer* layer = ownerLayer();
  if (!row || !layer) return;
  const ItemManager& items = *ItemManager::getInstancePtr();
  // Holding exactly the price is enough. Gold is checked before red stones, so someone short of
  // both is told about the gold.
  if (items.GetCash(eCashType::Gold) < row->gold) {
    layer->SetMsgPopup(MessageId::NotEnoughGold);
  } else if (items.GetCash(eCashType::RedStone) < row->redStone) {
    layer->SetMsgPopup(MessageId::NotEnoughStones);
  } else {
    NNetworkNpc::Npc_lvup_start_Send(npcType(), JobStart::Timed);
  }
}

void GameSchoolNpcInfo::onButtonNowComplete() {
  if (!isConditionNpc()) {
    sayNextLevelFirst();
    return;
  }
  const DataNpcLevelUpList* row = levelUpRow(npcType());
  BaseLayer* layer = ownerLayer();
  if (!row || !layer) return;
  // Redraws the price, so that what the screen shows matches the amount asked for below.
  setConditionInfo();
  const int gems = atOnceGems(*row);
  if (!layer->UsedGemCheck(gems)) return;
  // Copied for the callback, which runs when the question is answered; the request then goes to
  // the NPC that was asked about, even if the screen has been given another.
  const SchoolNpc npc = npcType();
  GameMsgPopup* ask = layer->SetMsgPopup(MessageId::AskUseGems,
                                         {this, [npc] { NNetworkNpc::Npc_lvup_start_Send(npc, JobStart::AtOnce); }});
  // The request hangs on the answer, so without the popup nothing is sent.
  if (!ask) return;
  ask->SetMsgText(fillText(localText("STRING_USED_JAM"), commify(gems)));
  ask->SetPrice(commify(gems));
}

void GameSchoolNpcInfo::onButtonInfo() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  auto* table = lobby ? dynamic_cast<GameNpcLevelInfoPopup*>(lobby->GetPopupUI(PopupId::SchoolLevelInfo)) : nullptr;
  if (!table) return;
  // The table is filled before it is shown. It takes the level less one: level 5 passes 4, and
  // level 0 passes -1, which marks no row.
  table->SetData(level_ - 1, row_);
  table->setVisible(true);
}
