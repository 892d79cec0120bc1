/*
 * Sends commands for the guide, level rewards, push options and rankings, and applies what comes
 * back. Each send hands a Request its handler, if it has one, and returns whether the command was
 * queued. The handler later reads the payload from reply[2] on, stores it in shared managers or in
 * this singleton, and then runs layer events so that the screens read the new state. Storing
 * therefore has to come before the events.
 */
#include "net/requests/account/network_common.h"

#include <utility>

#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/events.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "mail/model/game_post_manager.h"
#include "net/requests/request.h"
#include "player/game_db_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "player/rewards/reward_names.h"
#include "player/shop/shop_manager.h"
#include "registry/popup_id.h"

namespace {

/// The tabs of the ranking popup.
constexpr int kPlayerRanking = 0;
// Both rankings announce themselves with the same event, and this payload tells the listener which
// one has arrived.
constexpr int kGuildRanking = 1;

}  // namespace

NNetworkCommon* NNetworkCommon::getInstancePtr() {
  static NNetworkCommon instance;
  return &instance;
}

bool NNetworkCommon::Guide_reward_Send(int guide) {
  return Request{CommandId::GuideReward}.set("guide_uid", guide).send(Guide_reward_Resurt);
}

void NNetworkCommon::Guide_reward_Resurt(Reply reply) {
  const Reply values = reply[2];
  // The payload holds the guide step first, and the reward at index 4.
  const int guide = values[0].as<int>();
  guideManager().setNextGuide(guide);
  // The next step is set up only while the guide still has one.
  if (!guideManager().isGuideDone()) guideManager().initGuideProcess();

  NRewardMgr::getInstancePtr()->RewardPassing(values[4]);
  // The reward is named as it is shown.
  NRewardMgr::getInstancePtr()->RunReward();
  raisePlayerExp(values, 1);
  // The top bar shows what the step gave at once, while the reward flies to it.
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunLayerEvent(EventId::RemoveBlackLayer);
  NGameDbMgr::setIntegerForKey(NGameDbMgr::kGuideKey, guide);
}

bool NNetworkCommon::Lobby_Enter_Send() {
  return Request{CommandId::LobbyEnter, SessionKeys::UidOnly}.send();
}

bool NNetworkCommon::Level_Up_Event_Reward_Send(int level) {
  // The handler is given the level from the request, because it needs it to pick the table rows
  // and to mark the level as taken.
  const auto result = [level](Reply reply) { Level_Up_Event_Reward_Result(level, reply); };
  return Request{CommandId::UserLvUpEventReward}.set("lv", level).send(result);
}

void NNetworkCommon::Level_Up_Event_Reward_Result(int level, Reply reply) {
  GamePostManager::getInstancePtr()->AddPostGiftResult(reply[2], GiftKind::Level);
  // Recorded before ShopChanged runs below, so its listeners already see this level as taken.
  ShopManager::getInstancePtr()->levelRewardsTaken.push_back(level);
  std::vector<sGameReward> gifts;
  for (const DataLevelUpEvent& prize : gameTables().all<DataLevelUpEvent>()) {
    // The whole table is scanned because several rows may carry the same level; each match adds
    // one gift. Without a match the list stays empty and is still passed on.
    if (prize.level != level) continue;
    gifts.push_back(
        tableReward(toEnum<eReward>(prize.levelEventValue2), prize.levelEventValue3, prize.levelEventValue4));
  }
  NRewardMgr::SayRewardsMailed(gifts);
  LayerEventMgr::RunLayerEvent(EventId::ShopChanged);
}

bool NNetworkCommon::Push_Option_Save_Send(const std::vector<int>& switches) {
  return Request{CommandId::PushOptionsSave}.set("options", switches).send();
}

// Rankings

bool NNetworkCommon::Player_Rank_Send() {
  return Request{CommandId::PlayerRanking}.lockUI().send(Player_Rank_Resurt);
}

void NNetworkCommon::Player_Rank_Resurt(Reply reply) {
  sPlayerRankData& ranking = NGameDbMgr::getInstancePtr()->playerRank;
  // The time is that of the reply, not of the send.
  ranking.requestTime = getClock();
  reply[2].readInto(ranking.myRank, ranking.myAbility);
  ranking.PlayerRank(reply[3]);
  LayerEventMgr::RunLayerEvent(EventId::RankingLoaded, kPlayerRanking);
}

bool NNetworkCommon::Guild_Rank_Send() {
  return Request{CommandId::GuildRanking}.lockUI().send(Guild_Rank_Resurt);
}

void NNetworkCommon::Guild_Rank_Resurt(Reply reply) {
  sGuildRankData& ranking = NGameDbMgr::getInstancePtr()->guildRank;
  ranking.MyGuildRank(reply[2]);
  ranking.GuildRank(reply[3]);
  LayerEventMgr::RunLayerEvent(EventId::RankingLoaded, kGuildRanking);
}

bool NNetworkCommon::Other_Player_Info_Send(UserId player, OtherPlayerSummary summary) {
  // The summary is moved only after the command is queued, so a failed send leaves the earlier
  // player's summary in place.
  if (!Request{CommandId::PlayerDetail}.set("target_uid", player).send(Other_Player_Info_Resurt)) return false;
  getInstancePtr()->otherPlayer = std::move(summary);
  return true;
}

void NNetworkCommon::Other_Player_Info_Resurt(Reply reply) {
  sOtherPlayerDetail& detail = getInstancePtr()->otherPlayerDetail;
  detail.CardPassing(reply[2]);
  detail.JewelPassing(reply[3]);
  // The detail is complete before the popup is shown, and the loaded event follows once the popup
  // has been asked for.
  LayerEventMgr::RunLayerEventUnit(EventId::ShowPopup, PopupId::OtherPlayerDetail);
  LayerEventMgr::RunLayerEvent(EventId::OtherPlayerLoaded);
}

bool NNetworkCommon::Other_Guild_Info_Send(GuildId guild, const std::array<int, 3>& emblem) {
  if (!Request{CommandId::GuildRankingDetail}.set("guild_uid", guild).send(Other_Guild_Info_Resurt)) return false;
  // The emblem goes into the same object that the reply handler fills, so the popup finds both
  // together.
  getInstancePtr()->otherGuildDetail.emblem = emblem;
  return true;
}

void NNetworkCommon::Other_Guild_Info_Resurt(Reply reply) {
  getInstancePtr()->otherGuildDetail.Passing(reply[2][0]);
  LayerEventMgr::RunLayerEventUnit(EventId::ShowPopup, PopupId::OtherGuildDetail);
  LayerEventMgr::RunLayerEvent(EventId::OtherGuildLoaded);
}
