/*
 * Assembles a command's JSON body and passes it to `NNetworkMgr`, and gives result handlers the
 * shared steps for storing totals and raising UI events. The chained setters only change the
 * builder; nothing goes out until a send reaches `queue`. The two store helpers raise no event, so
 * a handler can store all it needs first and announce it afterwards.
 */
#include "net/requests/request.h"

#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"

Request::Request(CommandId command, SessionKeys keys) : command_{command} {
  if (keys == SessionKeys::Both) NNetworkMgr::getInstancePtr()->MakeSession(body_);
  if (keys == SessionKeys::UidOnly) set("uid", userInfo().userId);
}

Request Request::purchase(CommandId command, uint32_t shopUid) {
  // Starts without session keys, because `MakeShopSession` fills the body in place of the
  // constructor.
  Request request{command, SessionKeys::None};
  NNetworkMgr::getInstancePtr()->MakeShopSession(request.body_, shopUid);
  return request;
}

Request& Request::lockUI(bool lock) {
  lockUI_ = lock;
  return *this;
}

Request& Request::unasked() {
  holdsTouches_ = false;
  return *this;
}

Request& Request::whenDone(DoneCallback callback) {
  onDone_ = std::move(callback);
  return *this;
}

bool Request::send() {
  return send([](Reply) {});
}

bool Request::queue(ReplyCallback onReply) {
  return NNetworkMgr::getInstancePtr()->SendNextFunReq(command_, body_, std::move(onReply), onDone_, lockUI_,
                                                       holdsTouches_);
}

void storeAbility(Reply ability) {
  userInfo().ability = ability.as<int64_t>();
}

void storeCash(Reply totals, std::initializer_list<eCashType> currencies, int first) {
  // `first` moves on with each currency, so the list must follow the reply's order without gaps:
  // {Gold, RedStone} from 1 reads elements 1 and 2.
  for (const eCashType currency : currencies)
    ItemManager::getInstancePtr()->SetCash(currency, totals[first++].as<int64_t>());
}

void raisePlayerExp(Reply values, int first) {
  const int exp = values[first].as<int>();
  const int level = values[first + 1].as<int>();
  // Compared before the event, which brings the stored level up to date. With 10 stored and 11 in
  // the reply this is true; asked after the event, it would find 11 against 11.
  const bool reached = level > userInfo().level;
  LayerEventMgr::RunLayerEvent(EventId::PlayerExpGained, exp, values[first + 2].as<int>(), level);
  // After the top bar has taken the level, so that the energies read against the new maxima.
  if (reached) GlobalGameEventMgr::getInstancePtr()->LevelReached(level);
}

void raiseEvents(std::initializer_list<EventId> events) {
  for (const EventId event : events) LayerEventMgr::RunLayerEvent(event);
}
