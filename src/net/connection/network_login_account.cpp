// The player's state as the server reports it, and the commands about the account that are sent while playing.

#include "arena/model/arena_manager.h"
#include "common/util/calendar.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "net/requests/account/network_common.h"
#include "net/requests/request.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/options/push_mgr.h"
#include "player/shop/shop_manager.h"
#include "registry/popup_id.h"
#include "world/map/model/world_records.h"

namespace {

ItemManager& items() {
  return *ItemManager::getInstancePtr();
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

/// Walks a long, flat array of values, so that the replies which share a run of them can share its reader.
class Fields {
 public:
  // The order of the reads is the format: a value read too many or too few shifts all that follow.
  explicit Fields(Reply array) : array_{array} {}

  Reply next() { return array_[position_++]; }
  void skip(int count) { position_ += count; }

  // The fold over the comma runs from left to right, so the arguments fill in the order given,
  // each converted to its own type.
  template <class... Values>
  void readInto(Values&... values) {
    ((values = next().as<Values>()), ...);
  }

  // The order of `types` must match the order of the amounts in the array.
  void readCash(std::initializer_list<eCashType> types) {
    for (const eCashType type : types) items().SetCash(type, next().as<int64_t>());
  }

 private:
  Reply array_;
  int position_ = 0;
};

// A currency that refills comes as its amount and the seconds to its next point.

void readEnergy(Fields& fields) {
  fields.readCash({eCashType::Energy});
  jobs().CreateEnegyAddEvent(fields.next());
}

void readWorldEnergy(Fields& fields) {
  fields.readCash({eCashType::WorldEnergy});
  jobs().CreateWorldEnegyAddEvent(fields.next());
}

// Takes two values, but also copies the level and nickname from `userInfo()`, so those must be up
// to date before it runs. A refresh brings no nickname and reuses the one from the login.
void readAvatar(Fields& fields) {
  CAvataData& school = ownAvata();
  school.userId = userInfo().userId;
  school.level = userInfo().level;
  school.name = userInfo().nickname;
  school.SetAvataParts(fields.next());
  school.readPosition(fields.next());
}

void readRepresentative(Fields& fields) {
  fields.readInto(userInfo().mainCardId, userInfo().representCharId);
  // Keeps the player's own avatar in step with the representative character.
  ownAvata().characterId = userInfo().representCharId;
}

/// The 17 values that both the login and the refresh bring.
void readEssentials(Fields& fields) {
  // Counted in order: 3 for the player, 2 cash, 2 energy, 3 stones, 2 avatar, 2 representative, 2
  // inventory limits and 1 skipped. They fill positions 2 to 18 of the login's array and 0 to 16
  // of the refresh's.
  sNetUserInfo& user = userInfo();
  fields.readInto(user.level, user.exp, user.ability);
  // A level that arrives this way counts as already shown, so it leaves no level-up to present.
  user.acknowledgedLevel = user.level;
  fields.readCash({eCashType::Gem, eCashType::Gold});
  readEnergy(fields);
  fields.readCash({eCashType::RedStone, eCashType::BlueStone, eCashType::YellowStone});
  readAvatar(fields);
  readRepresentative(fields);
  fields.readInto(items().m_nCharInvenMax, items().m_nEquipInvenMax);
  // Passes over a value that is not used, to keep the next read in place.
  fields.skip(1);
}

void readScouting(Fields& fields) {
  sNetUserInfo& user = userInfo();
  fields.readInto(user.recommendCount);
  // The refill time sits between the count and the points, so the three cannot be read in one
  // call.
  jobs().CreateRecommentAddEvent(fields.next());
  fields.readInto(user.recommendPoints);
  user.loadCardRecommends(fields.next());
}

void readArena(Fields& fields) {
  fields.readCash({eCashType::ArenaTicket});
  jobs().CreateArenaTicketAddEvent(fields.next());
  auto& arena = *ArenaManager::getInstancePtr();
  fields.readInto(arena.m_nMyPoints);
  for (const Reply reward : fields.next()) arena.LoadArenaRankingRewardInfo(reward);
}

void readFreeSummons(Fields& fields) {
  auto& summons = *NNetworkCommon::getInstancePtr();
  // The server sends the seconds left, and the sum makes them a point in time: 600 at clock 1000
  // gives 1600, and 0 gives the present moment.
  summons.freeCharSummonTime = getClock() + fields.next().as<int>();
  summons.freeItemSummonTime = getClock() + fields.next().as<int>();
}

void readShopEvents(Fields& fields) {
  auto& shop = *ShopManager::getInstancePtr();
  shop.levelRewardsTaken = fields.next().list<int>();
  // Both flags come nested in one value, so this moves the position by one, not two.
  fields.next().readInto(shop.firstPurchase, shop.firstPurchaseGift);
}

}  // namespace

void NNetworkLogin::InfoUpdate(Reply reply) {
  // Comes first because the readers below create new jobs, which a later clearing would remove.
  jobs().Clear();

  sNetUserInfo& user = userInfo();
  // The array is read to position 42: guild at 19, guide at 20, scouting from 21, arena from 25,
  // free summons from 29, materials at 31, world energy from 35, start date at 39, shop from 40
  // and push settings at 42. A new value in the middle moves all behind it.
  Fields fields{reply[2]};
  fields.readInto(user.sessionId, user.nickname);
  readEssentials(fields);
  fields.next().readInto(user.guildId, user.guildGrade, user.guildAttendRewardTime);
  const int lastCompletedGuide = fields.next().as<int>();
  // The server names the last guide that was finished, so 4 starts guide 5.
  guideManager().initNowGuide(lastCompletedGuide + 1);
  readScouting(fields);
  readArena(fields);
  readFreeSummons(fields);
  InfoGuildSkillMaterial(fields.next());
  fields.readInto(user.highestMonsterLevel);
  fields.skip(2);
  readWorldEnergy(fields);
  fields.skip(2);
  fields.readInto(user.accountStartDate);
  readShopEvents(fields);
  NPushMgr::getInstancePtr()->LoadServerPush(fields.next());
}

void NNetworkLogin::InfoGuildSkillMaterial(Reply amounts) {
  for (int index = 0; index < ItemManager::kGuildSkillMaterialCount; ++index) {
    // The position in the reply is the material's index, so both sides must keep the same order.
    items().SetGuildSkillMaterial(index, amounts[index].as<int64_t>());
  }
}

bool NNetworkLogin::Info_Refresh_Send() {
  return Request{CommandId::UserinfoRefresh}.send(Info_Refresh_Resurt);
}

// The world energy follows the shared values directly, at 17 and 18, and not at 35 as in the
// login. The jobs are not cleared, and the session id, guild and shop values stay as they were.
void NNetworkLogin::Info_Refresh_Resurt(Reply reply) {
  Fields fields{reply[2]};
  readEssentials(fields);
  readWorldEnergy(fields);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

bool NNetworkLogin::Energy_Refresh_Send() {
  return Request{CommandId::UserEnergyRefresh}.send(Energy_Refresh_Resurt);
}

void NNetworkLogin::Energy_Refresh_Resurt(Reply reply) {
  // Four values: energy and its refill time, then the same for the world energy.
  Fields fields{reply[2]};
  readEnergy(fields);
  readWorldEnergy(fields);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

bool NNetworkLogin::Info_Represent_Change_Send(CardId card) {
  return Request{CommandId::UserRepresentChr}.set("index", card).send(Info_Represent_Change_Result);
}

void NNetworkLogin::Info_Represent_Change_Result(Reply reply) {
  constexpr int kFirstTab = 0;
  Fields fields{reply[2]};
  // Read before the events go out, so that their listeners find the new card and character.
  readRepresentative(fields);
  LayerEventMgr::RunLayerEvent(EventId::RepresentCharChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunLayerEvent(EventId::RepresentCharConfirmed, true);
  LayerEventMgr::RunLayerEvent(EventId::RepresentCharSet, true);
  LayerEventMgr::RunLayerEventUnit(EventId::PlayerInfoChanged, kFirstTab);
}

bool NNetworkLogin::Server_List_Send() {
  return Request{CommandId::ServerList, SessionKeys::UidOnly}.send(Server_List_Resurt);
}

void NNetworkLogin::Server_List_Resurt(Reply reply) {
  // Loaded before the popup is asked for, so that the list is there when it opens.
  NGameDbMgr::getInstancePtr()->LoadServerList(reply[2]);
  LayerEventMgr::RunLayerEventUnit(EventId::ShowPopup, PopupId::WorldList);
}

bool NNetworkLogin::Server_Transfer_Send(ServerId server, engine::Vec2 position) {
  return Request{CommandId::UserServerTransfer}
      .set("serverid", server)
      .set("posx", static_cast<int>(position.x))
      .set("posy", static_cast<int>(position.y))
      .lockUI()
      .send(Server_Transfer_Resurt);
}

void NNetworkLogin::Server_Transfer_Resurt(Reply reply) {
  constexpr int kAskToRestart = 0;
  // Only the user id is replaced here; the rest of `userInfo()` still holds the values from before
  // the transfer.
  userInfo().userId = reply[2][0].as<UserId>();
  LayerEventMgr::DirectEvent(EventId::ServerTransferred, kAskToRestart);
}
