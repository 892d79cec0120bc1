/*
 * Turns the end of a battle, hunt, gathering or transport into a report in a user's mail. The
 * public functions build a short head and a long detail, hand both to storeReport and return its
 * result. For battles, reportBattle chooses the kind by the errand, and battleDetail describes the
 * two sides with duelSide or massSide. The rows are read by position, so an empty row or kUnused
 * holds a place that has nothing to say. Scouting shares asRewards and bonusRows.
 */
#include "server/world/reports.h"

#include <algorithm>

#include "data/records/supplies.h"
#include "server/guild/guild.h"
#include "server/mail/mail.h"
#include "server/world/march_rows.h"

namespace server {
namespace {

/// A place that the client does not read.
constexpr int kUnused = 0;
/// Where the second and the third line of a side start.
constexpr std::array<size_t, 2> kLineStarts{5, 15};

// The common start of a card's row, 7 values long. Callers add their own end: state and power
// after a battle, experience and power after a hunt, experience alone after gathering.
Json::Value cardValues(const Game& game, const Card& card) {
  return row(card.id, card.dataId, attributeOf(game, card), card.grade, card.level, card.exp, card.reinforce);
}

Json::Value fighterRow(const Game& game, const Card& card) {
  return joined(cardValues(game, card), row(card.state, card.power(game.tables)));
}

Json::Value deckRows(const Game& game, const Party& party) {
  return rows(party.cards, [&](const Card& card) { return fighterRow(game, card); });
}

Json::Value cardIds(const Party& party) {
  return rows(party.cards, &Card::id);
}

Json::Value rewardRows(const std::vector<Reward>& rewards) {
  return rows(rewards, [](const Reward& reward) { return row(reward.type, row(reward.kind, reward.amount)); });
}

/// [user, name, guild, x, y, character, ability]. A gang goes by the name of its place.
Json::Value leaderValues(Game& game, const Party& party, const March& attack) {
  // A party without a user is a gang. It must have at least one card, since the first one lends
  // its face.
  if (!party.user) {
    return row(0, attack.targetName, "", attack.target.x, attack.target.y, party.cards.front().dataId,
               powerOf(game, party));
  }
  const Profile& profile = party.user->profile;
  // The last value is the user's ability, where a gang has the power of its party.
  return row(profile.id, profile.nickname, guildName(game, profile.guild), profile.x, profile.y, profile.leaderDataId,
             profile.ability);
}

Json::Value squadRows(const Game& game, const Party& party) {
  return rows(party.soldiers, [&](const Squad& squad) {
    // The squad is built anew from its kind and count, so its losses do not enter into the power.
    return row(squad.soldier, attributeOf(game, squad), squad.count, powerOf(game, Squad{squad.soldier, squad.count}));
  });
}

/// Several users bring soldiers to a muster, so each group also names its owner, as its losses do.
Json::Value ownedSquadRows(const Game& game, const Party& party) {
  return rows(party.soldiers, [&](const Squad& squad) {
    return row(squad.soldier, attributeOf(game, squad), squad.count, powerOf(game, Squad{squad.soldier, squad.count}),
               party.user->id);
  });
}

Json::Value lossRows(const Party& party) {
  // The user is read for each squad, so a party without a user must have no soldiers.
  return rows(party.soldiers, [&](const Squad& squad) { return row(squad.soldier, squad.lost, party.user->id); });
}

/// One side of a battle between two users.
Json::Value duelSide(Game& game, const Force& force, const March& attack) {
  // A duel has one party on a side, so the others in the force, if there were some, would not
  // show. The parameters match those of massSide, which lets battleDetail pick either one.
  const Party& party = force.front();
  return joined(leaderValues(game, party, attack),
                row(powerOf(game, party), deckRows(game, party), party.injured, bonusRows(party.user), row(),
                    row(squadRows(game, party), row(kUnused, lossRows(party)))));
}

/// Three of [cards, injured].
Json::Value lineRows(const Game& game, const Force& force) {
  // All three lines exist from the start, so a small force still sends three, the last ones empty.
  Json::Value lines = row(row(row(), row()), row(row(), row()), row(row(), row()));
  // Runs on across the parties and does not start again with the next one. The leader's cards come
  // first and supporters fill up the rest.
  size_t place = 0;
  for (const Party& party : force) {
    for (const Card& card : party.cards) {
      Json::Value& line = lines[static_cast<int>(std::ranges::upper_bound(kLineStarts, place++) - kLineStarts.begin())];
      line[0].append(fighterRow(game, card));
      if (std::ranges::count(party.injured, card.id) > 0) line[1].append(card.id);
    }
  }
  return lines;
}

/// One side of a muster's battle.
Json::Value massSide(Game& game, const Force& force, const March& attack) {
  // The first party must be the leader's. It fills the head and the bonuses, and the loop knows it
  // by its address.
  const Party& leader = force.front();
  Json::Value supporters = row();
  Json::Value squads = row();
  Json::Value losses = row();
  for (const Party& party : force) {
    squads = joined(std::move(squads), ownedSquadRows(game, party));
    losses = joined(std::move(losses), lossRows(party));
    // Stands after the soldiers are gathered, so the leader's and those of a party without cards
    // still count. Only the row of supporters passes them over.
    if (&party == &leader || party.cards.empty()) continue;
    // The viewer's side and the soldiers' owners are told apart by this id.
    supporters.append(row(party.user->id, party.user->profile.nickname, cardIds(party)));
  }
  return row(joined(leaderValues(game, leader, attack), row(cardIds(leader))), supporters, lineRows(game, force),
             bonusRows(leader.user), row(), row(squads, losses));
}

Json::Value backStreetDetail(Game& game, const Battle& battle, const March& attack) {
  // A back street has one gang, so its side is the place and one deck instead of a massSide.
  const Party& gang = battle.defenders.front();
  const Json::Value place = row(attack.subject, attack.target.x, attack.target.y, attack.level, cardIds(gang));
  return row(PostDetailType::BackStreetAttack, row(battle.outcome, battleExp(game, battle.outcome)),
             row(massSide(game, battle.attackers, attack), row(place, row(deckRows(game, gang))),
                 rewardRows(asRewards(game, battle.loot))));
}

Json::Value battleDetail(Game& game, PostDetailType type, const Battle& battle, const March& attack) {
  // Single battles and fights over a gathering place have one party on a side. The other kinds may
  // have supporters.
  const auto side = type == PostDetailType::Battle || type == PostDetailType::CollectBattle ? duelSide : massSide;
  // Those who defend their own school learn nothing from it.
  const int defendersExp = battle.defenders.back().march ? battleExp(game, reversed(battle.outcome)) : 0;
  return row(type, row(battle.outcome, battle.loot, row(battleExp(game, battle.outcome), defendersExp)),
             row(side(game, battle.attackers, attack), side(game, battle.defenders, attack)));
}

Json::Value transportEnd(User& user) {
  const Profile& profile = user.profile;
  return row(profile.nickname, guildName(user.game, profile.guild), profile.ability, profile.leaderDataId, profile.x,
             profile.y);
}

}  // namespace

Json::Value reportBattle(User& reader, Role role, const Battle& battle, const March& attack) {
  Game& game = reader.game;
  const bool attacked = role == Role::Attacked;
  // The first party of the other side, which is the leader if that side is a muster. It has no
  // user when it is a gang, and then the name of the place is used.
  const User* foe = (attacked ? battle.defenders : battle.attackers).front().user;
  const std::string foeName = foe ? foe->profile.nickname : attack.targetName;
  // The head gives the outcome as the reader sees it, so a defender's is reversed. The detail
  // keeps the attacker's view for both.
  const Json::Value head = row(attack.id, role, attacked ? battle.outcome : reversed(battle.outcome));
  const auto store = [&](ReportKind kind, PostDetailType type, Json::Value names) {
    // The march's owner is passed on for a defender's report as well, not the reader.
    return storeReport(reader, attack.owner, kind, joined(head, std::move(names)),
                       battleDetail(game, type, battle, attack));
  };

  switch (attack.errand) {
    case Errand::Attack: return store(ReportKind::SingleBattle, PostDetailType::Battle, row(foeName));
    case Errand::Gather: return store(ReportKind::CollectBattle, PostDetailType::CollectBattle, row(foeName));
    case Errand::Rally: return store(ReportKind::GatheringBattle, PostDetailType::Gathering, row(foeName));
    case Errand::BackStreet:
      // Does not go through store, because the detail has another form and the head names the
      // street and not a foe.
      return storeReport(reader, attack.owner, ReportKind::BackStreetBattle,
                         joined(head, row(std::to_string(attack.subject))), backStreetDetail(game, battle, attack));
    default:
      // Takes in all remaining errands, a siege among them. The head names the place before the
      // foe.
      return store(ReportKind::SchoolBattle, PostDetailType::SchoolAttack,
                   row(std::to_string(attack.subject), foeName));
  }
}

Json::Value reportHunt(const Party& hunters, const Site& enemy, Outcome outcome, const std::vector<Reward>& rewards) {
  Game& game = hunters.user->game;
  const bool boss = enemy.kind == SiteKind::Boss;
  // One figure for the whole army, repeated on each card. It must be on the march before the
  // report is made.
  const int exp = hunters.march->army.exp;
  const Json::Value deck = rows(hunters.cards, [&](const Card& card) {
    return joined(cardValues(game, card), row(exp, card.power(game.tables)));
  });
  // The two empty rows hold their places between the deck and the rewards.
  const Json::Value sides = row(row(enemy.dataId, enemy.level, powerOf(game, enemy), enemy.x, enemy.y, enemy.amount),
                                deck, row(), row(), rewardRows(rewards));
  return storeReport(*hunters.user, hunters.user->id, boss ? ReportKind::Raid : ReportKind::Monster,
                     row(hunters.march->id, outcome, std::to_string(enemy.dataId)),
                     row(boss ? PostDetailType::Raid : PostDetailType::Monster, row(exp, outcome), sides));
}

Json::Value reportGathering(User& owner, const March& march) {
  const DataId field = fieldData(owner.game, march.subject, march.level).id;
  const int64_t amount = march.load[goodsIndex(march.subject)];
  // With a quota of 500, a load of 499 is cut short and one of 500 is not. The test for 0 covers a
  // quota of 0, which an empty load would otherwise seem to fill.
  const bool cutShort = amount == 0 || amount < march.quota;
  // The march keeps only card ids, so the cards are looked up with their owner.
  const Json::Value deck = rows(march.army.cards, [&](CardId id) {
    return joined(cardValues(owner.game, owner.cards.character(id)), row(march.army.exp));
  });
  // The mail box names the field by its kind, the first row of that kind in the field table.
  return storeReport(
      owner, owner.id, ReportKind::CollectResult, row(march.id, cutShort, march.subject),
      row(PostDetailType::Collect, row(cutShort, row(march.subject, amount, kUnused, kUnused, march.army.exp)),
          row(owner.id, row(field, march.level, march.target.x, march.target.y), deck,
              soldierRows(march.army.soldiers))));
}

Json::Value reportTransport(User& reader, const March& march, User& receiver) {
  User& sender = reader.game.user(march.owner);
  // Sender and receiver get the same detail. Only the head differs, with this flag and the name of
  // the other one. A reader who is not the receiver is taken for the sender.
  const bool received = reader.id == receiver.id;
  return storeReport(reader, march.owner, ReportKind::Transport,
                     row(march.id, received, (received ? sender : receiver).profile.nickname),
                     row(PostDetailType::Transport, march.load, row(transportEnd(sender), transportEnd(receiver))));
}

std::vector<Reward> asRewards(const Game& game, const Goods& goods) {
  // A report pictures each good by the consumable that gives it.
  constexpr std::array kGoodsConsumables{ConsumeType::Gold, ConsumeType::RedStone, ConsumeType::BlueStone,
                                         ConsumeType::YellowStone};
  // Takes the first item in the table that gives the good, or 0 if there is none.
  const auto consumableOf = [&](size_t index) {
    for (const DataConsumeItem& item : game.tables.all<DataConsumeItem>()) {
      if (item.consumeKind == kGoodsConsumables[index]) return static_cast<int>(item.consumeId);
    }
    return 0;
  };
  std::vector<Reward> rewards;
  for (size_t index = 0; index < goods.size(); ++index) {
    // Goods of 300, 0, 50 and 0 become two rewards, 300 Gold and 50 BlueStone. The empty ones are
    // left out.
    if (goods[index] > 0)
      rewards.push_back({kGoodsRewards[index], consumableOf(index), static_cast<int>(goods[index])});
  }
  return rewards;
}

Json::Value bonusRows(User* user) {
  // A gang has no user and so no bonuses. The empty row keeps its place in the report.
  if (!user) return row();
  return rows(kBattleBonuses, [&](WorldAffectType kind) { return row(kind, static_cast<int>(user->bonus(kind))); });
}

}  // namespace server
