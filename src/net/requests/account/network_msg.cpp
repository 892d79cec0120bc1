#include "net/requests/account/network_msg.h"

#include <optional>
#include <utility>

#include "battle/flow/model/battle_replay.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"

namespace {

GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

void storeTotalsAfterGift(Reply totals) {
  using enum eCashType;
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  storeCash(totals, {Gem, Gold, Energy});
  jobs.CreateEnegyAddEvent(totals[3]);
  storeCash(totals, {RedStone, BlueStone, YellowStone, WorldEnergy}, 4);
  jobs.CreateWorldEnegyAddEvent(totals[8]);
  NNetworkLogin::InfoGuildSkillMaterial(totals[9]);
  // A card among the goods adds to the power.
  if (totals.size() > 10) storeAbility(totals[10]);
}

void startReplay(PostDetailType type) {
  switch (type) {
    case PostDetailType::Battle:
    case PostDetailType::CollectBattle:
    case PostDetailType::Gathering:
    case PostDetailType::SchoolAttack:
      BattleReplay::getInstancePtr()->isFiveOnFive =
          type == PostDetailType::Battle || type == PostDetailType::CollectBattle;
      LayerEventMgr::RunLayerEvent(EventId::GoToBattleReplay);
      break;
    case PostDetailType::Raid: LayerEventMgr::RunLayerEvent(EventId::GoToRaidReplay); break;
    default: break;
  }
}

}  // namespace

bool NNetworkMsg::Msg_List_Send() {
  return Request{CommandId::MsgList}.send(Msg_List_Resurt);
}

void NNetworkMsg::Msg_List_Resurt(Reply reply) {
  mail().Clear();
  for (const Reply notice : reply[2]) mail().LoadNoti(notice);
  for (const Reply state : reply[3]) mail().LoadPostRead(state);
  for (const Reply post : reply[4]) mail().LoadPost(post);
}

bool NNetworkMsg::Msg_Remove_Send(PostId post, ePostTabType tab) {
  // The device's copy of a report goes by the id of the server's; one that the server does not keep goes at once.
  const PostId known = mail().serverId(post);
  if (post != 0 && known == 0) {
    mail().removePostIndex(post);
    LayerEventMgr::RunLayerEvent(EventId::MailChanged);
    return true;
  }
  const bool all = post == 0;
  return Request{CommandId::MsgRemove}.set("index", known).set("type", tab).send([all, tab](Reply reply) {
    if (all) mail().removeDevicePosts(tab);
    Msg_Remove_Resurt(reply);
  });
}

void NNetworkMsg::Msg_Remove_Resurt(Reply reply) {
  for (const Reply post : reply[2]) mail().removePost(post);
  LayerEventMgr::RunLayerEvent(EventId::MailChanged);
}

bool NNetworkMsg::Msg_MsgSend_Send(const std::string& title, const std::string& nick, const std::string& text,
                                   int category) {
  return Request{CommandId::MsgSend}
      .set("nick", nick)
      .set("title", title)
      .set("msg", text)
      .set("category", category)
      .send(Msg_MsgSend_Resurt);
}

void NNetworkMsg::Msg_MsgSend_Resurt(Reply /*reply*/) {
  LayerEventMgr::RunLayerEvent(EventId::MailSent);
}

bool NNetworkMsg::Msg_Gift_Recv_Send(PostId post) {
  const auto result = [post](Reply reply) { Msg_Gift_Recv_Resurt(post, reply); };
  return Request{CommandId::MsgGiftRecv}.set("index", post).send(result);
}

void NNetworkMsg::Msg_Gift_Recv_All(std::vector<PostId> posts) {
  if (posts.empty()) return;
  const PostId post = posts.front();
  posts.erase(posts.begin());
  // What all the gifts gave is told once, after the last.
  NRewardMgr::getInstancePtr()->GatherRewards();
  const bool sent = Request{CommandId::MsgGiftRecv}
                        .set("index", post)
                        .lockUI()
                        .whenDone([rest = std::move(posts)](CommandId, ResultCode code) {
                          if (code != ResultCode::Ok || rest.empty())
                            return NRewardMgr::getInstancePtr()->SayGatheredRewards();
                          // The command is free again only at the next update.
                          NNetworkMgr::getInstancePtr()->AddNextCmdEvent([rest] { Msg_Gift_Recv_All(rest); });
                        })
                        .send([post](Reply reply) { Msg_Gift_Recv_Resurt(post, reply); });
  // A gift already on its way stops the round; what came so far is told, and later claims tell of their own.
  if (!sent) NRewardMgr::getInstancePtr()->SayGatheredRewards();
}

void NNetworkMsg::Msg_Gift_Recv_Resurt(PostId post, Reply reply) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  for (const Reply entry : reply[3]) rewards.RewardPassing(entry);
  rewards.RunReward();
  storeTotalsAfterGift(reply[2]);
  // The top bar shows the totals as soon as they are stored; the goods fly to it all the same.
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);

  LayerEventMgr::RunLayerEvent(EventId::MailChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
  mail().removePostIndex(post);
  if (mail().m_nCurrentPost == post) mail().m_nCurrentPost = 0;
}

bool NNetworkMsg::Msg_Detail_Send(PostId post) {
  return Request{CommandId::MsgDetail, SessionKeys::UidOnly}
      .set("index", post)
      .lockUI()
      .whenDone([](CommandId, ResultCode code) {
        if (code != ResultCode::Ok) mail().m_bReplay = false;
      })
      .send([post](Reply reply) { Msg_Detail_Resurt(post, reply); });
}

void NNetworkMsg::Msg_Detail_Resurt(PostId post, Reply reply) {
  const Reply detail = reply[2];
  const std::optional<PostDetailType> type = detail[0].get<PostDetailType>();
  bool read = type.has_value();
  if (type == PostDetailType::Gift) {
    mail().LoadDetailGiftPost(post, detail[2]);
  } else if (read) {
    read = mail().LoadDetailPost(post, detail);
  }
  // A gift has no replay, but the flag must not stay set for the next report.
  const bool replay = std::exchange(mail().m_bReplay, false);
  // A detail of no kind that the game knows opens nothing, so the player is told, as of a refused command.
  if (!read) return LayerEventMgr::RunErrorMsg(ResultCode::UnknownError);
  if (replay) startReplay(*type);
}

bool NNetworkMsg::Msg_Report_Keep_Send(PostId post, ReportKind kind, const Json::Value& body,
                                       const Json::Value& detail) {
  return Request{CommandId::MsgReportKeep}
      .set("kind", kind)
      .set("body", body)
      .set("detail", detail)
      .unasked()
      .send([post](Reply reply) { mail().keptAs(post, reply[2].as<PostId>()); });
}

bool NNetworkMsg::Msg_Confirm_Send(ePostTabType tab) {
  return Request{CommandId::MsgConfirm}.set("type", tab).send(Msg_Confirm_Resurt);
}

void NNetworkMsg::Msg_Confirm_Resurt(Reply reply) {
  const auto [tab, state] = reply[2].as<ePostTabType, int>();
  mail().setPostRead(tab, state == 1);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}
