/*
 * Sends the story-stage commands and files their replies, which are read from place 2 on. One play
 * runs in order: the start reply stores the session number in `m_StageInfo`, the reward command
 * sends that number back, and the reward reply replaces the pay while keeping the session. The
 * lists of clears and chapter rewards are reset before a reply refills them. Screens learn of the
 * changes through layer events, raised once the data is stored.
 */
#include "net/requests/stages/network_stage.h"

#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/request.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"

using enum eCashType;

namespace {

NGameDbMgr& gameDb() {
  return *NGameDbMgr::getInstancePtr();
}

bool isHardMode() {
  return GameStatic::m_nStageMode != 0;
}

}  // namespace

void sNetStageInfo::SetReward(Reply reward) {
  reward.readInto(nUserExp, nCardExp, nGold);
  // The stones sit in a nested pair, so they are read apart from the first three: [50, 20, 300,
  // [1, 4]] gives 300 gold, stone kind 1 and 4 stones.
  reward[3].readInto(nStoneKind, nStoneCount);
}

void sNetStageInfo::SetBonus(Reply bonus) {
  const auto [gold, character, equipment] = bonus.as<uint32_t, Reply, Reply>();
  CardId card = 0;
  nBonusGold = gold;
  // `card` takes the first column, which is not kept here. A row [7, 120, 3] leaves id 120 and
  // grade 3.
  character.readInto(card, nBonusCardId, nBonusCardGrade);
  equipment.readInto(card, nBonusItemId, nBonusItemGrade);
  // An id of 0 means that no such card was paid, so nothing goes into the inventory.
  if (nBonusCardId != 0) ItemManager::getInstancePtr()->LoadCharCard(character);
  if (nBonusItemId != 0) ItemManager::getInstancePtr()->LoadStageRewardItemCard(equipment);
}

NNetworkStage* NNetworkStage::getInstancePtr() {
  static auto* const stages = new NNetworkStage;
  return stages;
}

bool NNetworkStage::Stage_Clear_Info_Send() {
  return Request{CommandId::StageClearInfo, SessionKeys::UidOnly}.send(Stage_Clear_Info_Resurt);
}

void NNetworkStage::Stage_Clear_Info_Resurt(Reply reply) {
  gameDb().InitStageClearInfo();
  for (const Reply clear : reply[2]) gameDb().LoadStageClearInfo(clear);
}

bool NNetworkStage::Stage_Start_Send(StageId stage) {
  if (!gameDb().chapter.IsStageOpen(stage)) {
    LayerEventMgr::RunErrorMsg(ResultCode::StageNotAvailable);
    return false;
  }
  // The mode is read at sending, here and again in `Stage_Reward_Send`. It must not change during
  // a play, or the two commands would belong to different modes.
  return Request{isHardMode() ? CommandId::StageHardStart : CommandId::StageStart}
      .set("stage_uid", stage)
      .lockUI()
      .send(this, &NNetworkStage::Stage_Start_Resurt);
}

void NNetworkStage::Stage_Start_Resurt(Reply reply) {
  storeCash(reply[2], {Energy});
  GlobalGameEventMgr::getInstancePtr()->UpdateEnegyAddEvent(reply[2][1]);
  const auto [stage, session] = reply[3].as<StageId, uint32_t>();
  // Stored before the event, because `Stage_Reward_Send` has to name this session later.
  m_StageInfo.nGameSessionId = session;
  LayerEventMgr::RunLayerEvent(EventId::StartStage, stage);
}

bool NNetworkStage::Stage_Reward_Send(int stars, int monstersKilled) {
  return Request{isHardMode() ? CommandId::StageHardReward : CommandId::StageReward}
      .set("game_sessionid", m_StageInfo.nGameSessionId)
      .set("goal_grade", stars)
      .set("monster_count", monstersKilled)
      .send(this, &NNetworkStage::Stage_Reward_Resurt);
}

void NNetworkStage::Stage_Reward_Resurt(Reply reply) {
  const Reply totals = reply[2];
  sNetUserInfo& player = userInfo();
  // The old level and experience must be copied before `readInto` overwrites them. Going from
  // level 9 to 10 leaves 9 here, and the comparison below then reports level 10.
  player.levelBeforeReward = player.level;
  player.expBeforeReward = player.exp;
  totals.readInto(player.level, player.exp);
  if (player.level > player.levelBeforeReward) GlobalGameEventMgr::getInstancePtr()->LevelReached(player.level);
  // Places 0 and 1 of `totals` were the level and experience, so the four currencies start at 2
  // and fill places 2 to 5.
  storeCash(totals, {Gold, RedStone, BlueStone, YellowStone}, 2);
  storeAbility(totals[6]);
  gameDb().LoadStageClearInfo(reply[3]);
  for (const Reply card : reply[4]) ItemManager::getInstancePtr()->UpdateCharCard_SimpleInfo(card);
  m_StageInfo.RewardInit();
  m_StageInfo.SetReward(reply[5]);
  m_StageInfo.SetBonus(reply[6]);
  LayerEventMgr::RunLayerEvent(EventId::StageRewarded);
  guideManager().nowCheckGuide();
  guideManager().runGuide(GuideType::ConditionUserLevel);
}

bool NNetworkStage::Chapter_Reward_info_Send() {
  return Request{CommandId::ChapterRewardInfo}.send(Chapter_Reward_info_Resurt);
}

void NNetworkStage::Chapter_Reward_info_Resurt(Reply reply) {
  gameDb().InitChapterRewardInfo();
  for (const Reply taken : reply[2]) gameDb().LoadChapterRewardInfo(taken);
  for (const Reply taken : reply[3]) gameDb().LoadChapterHardRewardInfo(taken);
  LayerEventMgr::RunLayerEvent(EventId::ChapterRewardsChanged);
}

bool NNetworkStage::Chapter_Reward_Send(int chapter, int stars) {
  // Fixed at sending and carried to the reply, so a change of mode while waiting cannot record the
  // reward under the other mode.
  const bool hard = isHardMode();
  return Request{hard ? CommandId::ChapterHardReward : CommandId::ChapterReward}
      .set("chapter", chapter)
      .set("goal_grade", stars)
      .send([=](Reply reply) { Chapter_Reward_Resurt(reply, hard, chapter, stars); });
}

void NNetworkStage::Chapter_Reward_Resurt(Reply reply, bool hard, int chapter, int stars) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  rewards.RewardPassing(reply[2]);
  // The reward is named as it is shown.
  rewards.RunReward();
  // The top bar shows the chapter's gift at once, while it flies to it.
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  hard ? gameDb().ChapterHardRewardInfo(chapter, stars) : gameDb().ChapterRewardInfo(chapter, stars);
  LayerEventMgr::RunLayerEvent(EventId::ChapterRewardsChanged);
}
