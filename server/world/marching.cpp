/*
 * Creates marches, takes them from leg to leg and ends them. The functions that start a leg all
 * come down to beginLeg, which replaces the timer, so a march has one timer at most. When it
 * fires, LegEnds is handled elsewhere, and the handler begins the next leg or calls comeHome,
 * which settles and erases the march. The tiles of the last leg stay in the march, and stay,
 * headHome and recall go on from them.
 */
#include "server/world/marching.h"

#include <algorithm>

#include "server/cards/card_growth.h"
#include "server/items/items.h"
#include "server/world/march_rows.h"
#include "server/world/muster.h"
#include "server/world/reports.h"

namespace server {
namespace {

constexpr int kFeverValue = 5;
constexpr int kFeverSeconds = 900;

/// The others wait for their muster's leader, or for the end of their fort's occupation.
bool endsByItself(const March& march) {
  // A gathering march stays for a set time, whereas other errands stay without a timer.
  if (march.leg == Leg::Staying) return march.errand == Errand::Gather;
  return march.leg != Leg::Waiting && !march.follows();
}

PushType warningOf(Errand errand) {
  switch (errand) {
    case Errand::Gather: return PushType::CollectingAttackMoveStart;
    case Errand::Transport: return PushType::TransportStartReceiver;
    case Errand::Rally: return PushType::GuildGatheringDefenceMoveStart;
    default: return PushType::AttackMoveStart;
  }
}

bool isExpected(const March& march) {
  // Followers are left out, so that the defender is warned of a muster once, through its leader.
  return march.leg == Leg::Outbound && march.opponent != 0 && !march.follows();
}

/// The client counts whatever a homecoming brings as plundered or as gathered.
void unload(User& owner, const March& march) {
  const QuestType firstQuest = march.errand == Errand::Gather ? QuestType::CollectGold : QuestType::PlunderGold;
  for (size_t index = 0; index < march.load.size(); ++index) {
    if (march.load[index] == 0) continue;
    owner.wallet.add(kGoodsTypes[index], march.load[index]);
    // The quest is found by counting on from the first, so the quest types must run in the order
    // of kGoodsTypes: index 2 of a gathered load gives CollectGold + 2.
    owner.addQuestProgress(toEnum<QuestType>(toInt(firstQuest) + static_cast<int>(index)), march.load[index]);
  }
}

void pushHomecoming(User& owner, const March& march) {
  Game& game = owner.game;
  const Json::Value cards = rows(march.army.cards, [&](CardId id) { return comebackRow(owner.cards.character(id)); });
  const Json::Value soldiers =
      rows(march.army.soldiers, [](const Squad& squad) { return row(squad.soldier, squad.count, squad.lost); });

  // The push type of the errand also settles the layout, so an errand given another homecoming
  // type changes what its client reads.
  switch (const PushType type = traitsOf(march.errand).homecoming) {
    case PushType::WorldCharReturnBossRaid:
    case PushType::WorldCharReturnMonster: return game.push(owner.id, type, cards, march.id);
    case PushType::SchoolInjuredCharReturnGathering:
    case PushType::SchoolReturnComplete:
      return game.push(owner.id, type, row(owner.ability()), cards, soldiers, march.id);
    case PushType::WorldCharReturnCollecting:
      return game.push(owner.id, type, reportGathering(owner, march),
                       row(march.subject, march.load[goodsIndex(march.subject)]), cards, soldiers, march.id);
    default: return game.push(owner.id, type, row(), march.load, cards, soldiers, march.id);
  }
}

}  // namespace

March& newMarch(User& user, Errand errand, Army army, Tile target) {
  const int allowed = static_cast<int>(user.bonus(WorldAffectType::WorldTeamCountPlus));
  // Counts the user's marches in the store, those on their way home included, until comeHome
  // erases them. With 3 allowed and 3 out, 3 < 3 fails and the new one is refused.
  require(user.store.count<March>("owner = ?", user.id) < allowed, ResultCode::LimitedMovableCountInWorldMap);
  // Has to be worked out before the army is moved into the march below.
  const int64_t power = powerOf(user, army);
  return user.store.add(March{.id = static_cast<MarchId>(user.store.nextId<March>()),
                              .owner = user.id,
                              .errand = errand,
                              .army = std::move(army),
                              .power = power,
                              .target = target});
}

March& newMarch(User& user, Errand errand, Army army, const Site& site) {
  March& march = newMarch(user, errand, std::move(army), site.tile());
  march.subject = site.dataId;
  march.level = site.level;
  // Stays 0 when nobody holds the site, and then no warning is sent.
  march.opponent = site.user;
  if (site.kind == SiteKind::School) {
    march.targetName = user.game.user(site.user).profile.nickname;
  } else if (site.kind == SiteKind::Field) {
    march.targetName = fieldData(user.game, site.dataId, site.level).resourceName;
  } else {
    march.targetName = require(user.game.tables.probe<DataItem>(site.dataId), ResultCode::NotFoundTarget).name;
  }
  return march;
}

void beginLeg(Game& game, March& march, Leg leg, Tile from, Tile to, int seconds, int secondsLeft) {
  // Left running, the old timer would end the new leg at the old time.
  game.cancel(march.timer);
  march.leg = leg;
  march.from = from;
  march.to = to;
  // The client drops a march that has no time left.
  march.seconds = std::max(seconds, 1);
  march.end = game.now + std::max(secondsLeft, 1);
  // Timer 0 stands for none. The end is set even so, because rows and waiting supporters read it.
  march.timer = endsByItself(march) ? game.schedule(march.end, LegEnds{march.id}) : 0;

  announceMarch(game, march);
  // A sped-up outbound leg also begins here, so the opponent is warned again.
  if (isExpected(march)) {
    game.push(march.opponent, warningOf(march.errand), row(game.user(march.owner).profile.nickname, from.x, from.y),
              march.id);
  }
}

void travel(Game& game, March& march, Leg leg, Tile from, Tile to) {
  const int seconds = travelSeconds(from, to);
  beginLeg(game, march, leg, from, to, seconds, seconds);
}

void stay(Game& game, March& march, Leg leg, int seconds) {
  beginLeg(game, march, leg, march.from, march.to, seconds, seconds);
}

void setOut(Game& game, March& march) {
  travel(game, march, Leg::Outbound, homeOf(game.user(march.owner)), march.target);
}

void headHome(Game& game, March& march, Leg leg) {
  // Home is looked up now, not taken from the start of the march. The tiles are passed by value,
  // so beginLeg can overwrite the march's own.
  travel(game, march, leg, march.to, homeOf(game.user(march.owner)));
}

void recall(Game& game, March& march) {
  // The army has not left yet, so it is home at once. This erases the march, and the reference is
  // dead afterwards.
  if (march.leg == Leg::Mustering) return comeHome(game, march);
  // Has to come before beginLeg, since a homeward march no longer counts as expected.
  if (isExpected(march)) game.push(march.opponent, PushType::MoveRollback, row(march.id));

  const Tile home = homeOf(game.user(march.owner));
  const int seconds = travelSeconds(march.to, home);
  // The way home is measured from the target, and the part not yet covered on the way out counts
  // as done. With 20 of 50 seconds left and 100 seconds home, 100 * 20 / 50 = 40 are done and 60
  // remain. Dividing works because beginLeg keeps seconds at 1 or more.
  const int notTravelled = march.isMoving() ? seconds * game.secondsUntil(march.end) / march.seconds : 0;
  // Relies on the order of Leg: what stands before Outbound becomes Withdrawn. The difference
  // matters in endLeg, which returns a transport's goods just for Recalled.
  const Leg leg = march.leg < Leg::Outbound ? Leg::Withdrawn : Leg::Recalled;
  beginLeg(game, march, leg, march.to, home, seconds, seconds - notTravelled);
}

void turnBack(Game& game, March& march) {
  const PushType type = march.leadsMuster() ? PushType::GuildGatheringAttackImpossible : PushType::AttackImpossible;
  for (March* member : columnOf(game, march)) {
    recall(game, *member);
    // Sent after the recall, so that legRow describes the way home.
    game.push(member->owner, type, row(), row(), legRow(game, *member));
  }
}

void comeHome(Game& game, March& march) {
  User& owner = game.user(march.owner);
  dismiss(owner, march.army);
  unload(owner, march);
  // Comes after dismiss and unload, so that the values it sends are read once both are done, and
  // before the erase, because it still reads the march.
  pushHomecoming(owner, march);
  // A march can come home before its timer fires; the event would then look for a march that is
  // gone.
  game.cancel(march.timer);
  game.store.erase(march);
}

std::vector<March*> columnOf(Game& game, March& march) {
  // A follower gives just itself, so start from the leader to reach the whole muster.
  return march.leadsMuster() ? attackersIn(game, march) : std::vector{&march};
}

void announceMarch(Game& game, const March& march) {
  if (!march.isInSight()) return;
  game.pushWorld(PushType::WorldMoveInfo,
                 joined(row(march.id, march.owner, march.kind(), march.emoticon), routeValues(game, march)));
}

void refreshMarches(Game& game, UserId owner) {
  game.push(owner, PushType::WorldCollectingReturnStart, row());
}

void provoke(User& user) {
  endBuff(user, ConsumeType::Shield);
  startBuff(user, ConsumeType::StatusRage, kFeverValue, kFeverSeconds);
}

void requireFoe(User& user, const User& other) {
  // Tested first, because areAllies also holds for a user and itself and would give the guild's
  // refusal instead.
  require(other.id != user.id, ResultCode::NotAvailableUser);
  require(!areAllies(user, other), ResultCode::NotAttackSameGuild);
}

bool areAllies(const User& a, const User& b) {
  // Guild 0 means none, so two users without a guild are not allies.
  return a.id == b.id || (a.profile.guild != 0 && a.profile.guild == b.profile.guild);
}

}  // namespace server
