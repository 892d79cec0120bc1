/*
 * Asks the server for guild positions on the world map and for guild support requests, and keeps
 * the answers in m_listGuildPos and m_listSupport. A send hands its result method to the request
 * as the handler, which updates the stored data first and then runs a layer event, so that
 * listeners find the new state. A full list is cleared and refilled from its reply, while a single
 * request passes the filter in Msg_Support_Check before it joins the same list.
 */
#include <algorithm>

#include "common/util/calendar.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/request.h"

namespace {

constexpr int kMapInfoPeriod = 60;

}  // namespace

bool NNetworkCommunity::Guild_World_Map_Info_Send() {
  // Counts from the last attempt: after one at 1000, calls return false through 1059 and pass
  // again at 1060.
  if (getClock() < m_nWorldMapInfoTime + kMapInfoPeriod) return false;
  m_nWorldMapInfoTime = getClock();
  return Request{CommandId::WorldMapInfo}.send(this, &NNetworkCommunity::Guild_World_Map_Info_Result);
}

void NNetworkCommunity::Guild_World_Map_Info_Result(Reply reply) {
  m_listGuildPos.clear();
  for (const Reply row : reply[2]) AddGuildPosInfo(row);
  LayerEventMgr::RunLayerEvent(EventId::GuildPositionsLoaded);
}

bool NNetworkCommunity::Accel_Support_Info_Send() {
  return Request{CommandId::AccelSupportInfo}.lockUI().send(this, &NNetworkCommunity::Accel_Support_Info_Result);
}

void NNetworkCommunity::Accel_Support_Info_Result(Reply reply) {
  m_listSupport.clear();
  for (const Reply row : reply[2]) AddGuildSupport(row);
  LayerEventMgr::RunLayerEvent(EventId::GuildSupportChanged);
}

bool NNetworkCommunity::Accel_On_Support_Send(int index) {
  return Request{CommandId::AccelSupport}
      .set("index", index)
      .lockUI()
      .send(this, &NNetworkCommunity::Accel_On_Support_Result);
}

void NNetworkCommunity::Accel_On_Support_Result(Reply reply) {
  // Without an own member entry the new contribution is dropped, but the event still runs.
  if (Guild_Member* me = GetMyGuildMemberInfo()) me->nContribute = reply[2].as<int>();
  LayerEventMgr::RunLayerEvent(EventId::GuildMembersChanged);
}

bool NNetworkCommunity::AddGuild_Msg_Support(Reply row) {
  Guild_Support request;
  request.Msg_Support(row);
  return Msg_Support_Check(request);
}

bool NNetworkCommunity::Msg_Support_Check(const Guild_Support& request) {
  if (request.nUid == NNetworkMgr::getInstancePtr()->userInfo().userId) return false;
  // The index identifies a request, so a second message with the same one is refused and the first
  // entry stays.
  if (std::ranges::find(m_listSupport, request.nIndex, &Guild_Support::nIndex) != m_listSupport.end()) return false;
  m_listSupport.push_back(request);
  return true;
}

void NNetworkCommunity::RemoveGuildSupport(int index) {
  // kAllRequests matches whatever the index, which empties the list.
  std::erase_if(m_listSupport,
                [index](const auto& request) { return index == kAllRequests || request.nIndex == index; });
}

void NNetworkCommunity::AddGuildSupport(Reply row) {
  Guild_Support& request = m_listSupport.emplace_back();
  row.readInto(request.nIndex, request.nKind, request.nUid, request.nValue);
}

void NNetworkCommunity::AddGuildPosInfo(Reply row) {
  sGuildPosInfo& place = m_listGuildPos.emplace_back();
  row.readInto(place.nUid, place.nGrade, place.fPosX, place.fPosY);
}
