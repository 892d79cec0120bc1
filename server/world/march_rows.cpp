/*
 * Turns marches into the rows that replies and pushes carry. The rows have no names, so a value is
 * known by its place, and one put in the middle shifts those after it. Blocks such as routeValues
 * and soldierRows are shared by several forms: joined strings blocks together flat, while row
 * nests what it is given. The kind and the times come from the present leg, so a march needs to
 * have begun one before it is shown.
 */
#include "server/world/march_rows.h"

#include "server/guild/guild.h"
#include "server/world/city.h"
#include "server/world/muster.h"

namespace server {
namespace {

/// What an arriving army shows of itself.
struct Glimpse {
  // These add up over the calls of add, so that one glimpse can cover several armies.
  Json::Value cards = row();
  std::array<int, kAttributeCount> cardsByAttribute{};
  int soldiers = 0;
  std::array<int, kAttributeCount> soldiersByAttribute{};

  // The owner has to be the army's own, because the card ids are looked up among that user's
  // cards.
  void add(User& owner, const Army& army) {
    for (const CardId id : army.cards) {
      const Card& card = owner.cards.character(id);
      cards.append(row(card.dataId, card.grade, card.level, card.reinforce));
      // at throws on an attribute outside the array, where [] would write past its end.
      ++cardsByAttribute.at(toIndex(attributeOf(owner.game, card)));
    }
    for (const Squad& squad : army.soldiers) {
      soldiers += squad.fit();
      soldiersByAttribute.at(toIndex(attributeOf(owner.game, squad))) += squad.fit();
    }
  }
};

Json::Value gatheringRow(Game& game, const March& march) {
  const Site* field = findSite(game, march.target, SiteKind::Field);
  // The empty row keeps the place filled when the march is not collecting or its field is gone.
  if (march.kind() != eWorld_Move::Collecting || !field) return row();
  const DataCollectResource& data = fieldData(game, march.subject, march.level);
  return row(march.subject, data.id, march.level, field->amount, data.resourceValue7, march.quota);
}

}  // namespace

Json::Value soldierRows(const std::vector<Squad>& soldiers) {
  return rows(soldiers, [](const Squad& squad) { return row(squad.soldier, squad.fit()); });
}

Json::Value musterCardRows(User& owner, const std::vector<CardId>& cards) {
  return rows(cards, [&](CardId id) {
    const Card& card = owner.cards.character(id);
    return row(id, card.dataId, card.level, card.grade);
  });
}

Json::Value routeValues(const Game& game, const March& march) {
  // The last value is worked out at the time of the call: a leg of 100 seconds, 40 of them past,
  // ends in 100, 60.
  return row(march.from.x, march.from.y, march.to.x, march.to.y, march.seconds, game.secondsUntil(march.end));
}

Json::Value legRow(const Game& game, const March& march) {
  return joined(row(march.id, march.kind()), routeValues(game, march));
}

Json::Value startRow(const Game& game, const March& march) {
  const Army& army = march.army;
  const Json::Value soldiers = soldierRows(army.soldiers);
  // The layouts differ by kind: the way to a field carries the fever flag but no target name, and
  // the way back from it has neither name nor level.
  switch (march.kind()) {
    case eWorld_Move::CollectMove:
      // For a gathering march the opponent is the user who was in the field when the march was
      // made, or 0 if it was free.
      return joined(legRow(game, march), row(army.cards, march.level, soldiers, /* fever */ march.opponent != 0));
    case eWorld_Move::CollectReturn: return joined(legRow(game, march), row(army.cards, soldiers));
    default: return joined(legRow(game, march), row(army.cards, march.targetName, march.level, soldiers));
  }
}

Json::Value musterStartRow(Game& game, const March& march) {
  return joined(joined(row(march.id, march.kind(), march.emoticon), routeValues(game, march)),
                row(musterCardRows(game.user(march.owner), march.army.cards), soldierRows(march.army.soldiers)));
}

Json::Value ownRow(Game& game, const March& march) {
  constexpr bool kHasFightResult = false;
  return joined(joined(row(march.id, march.kind(), march.emoticon), routeValues(game, march)),
                row(march.army.cards, soldierRows(march.army.soldiers), kHasFightResult, row(), march.targetName,
                    march.level, gatheringRow(game, march)));
}

Json::Value viewRow(Game& game, const March& march) {
  // The boss's own row has lost the damage already; told again here, the client would play its death.
  constexpr int kRaidDamage = 0;
  const Profile& owner = game.user(march.owner).profile;
  return joined(joined(row(owner.id, owner.nickname, march.id, march.kind(), march.emoticon), routeValues(game, march)),
                row(kRaidDamage, march.level, march.power, guildName(game, owner.guild), march.quota));
}

Json::Value arrivalRow(Game& game, const March& march) {
  User& sender = game.user(march.owner);
  Glimpse seen;
  if (march.leadsMuster()) {
    // The armies of a muster merge into one glimpse, though the sender shown stays the leader: 3
    // cards of the leader and 2 of a supporter give five card rows.
    for (const March* member : attackersIn(game, march)) seen.add(game.user(member->owner), member->army);
  } else {
    seen.add(sender, march.army);
  }
  const Profile& profile = sender.profile;
  // The fifth value has two shapes: a muster nests its cards with their counts by attribute, a
  // lone march gives the plain card list. A sender without a guild leaves an empty row, so later
  // places hold.
  return row(
      march.id, march.kind(),
      row(profile.nickname, profile.leaderDataId, profile.x, profile.y, march.seconds, game.secondsUntil(march.end)),
      profile.guild != 0 ? row(guildName(game, profile.guild)) : row(),
      march.leadsMuster() ? row(seen.cards, seen.cardsByAttribute) : seen.cards, seen.soldiers,
      seen.soldiersByAttribute, march.load);
}

}  // namespace server
