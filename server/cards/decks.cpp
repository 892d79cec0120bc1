/*
 * Stores decks as card ids by slot and answers the commands that edit them. Slots are checked and
 * written by saveDeck; the soldiers of the defence deck go through setDefenceSoldiers, which keeps
 * Troop::sent equal to what is posted. For that deck saveTeams must store the cards first, because
 * their grades limit the soldiers. An empty slot stays in the list as 0, so the other cards keep
 * their places. Events tie the decks to the rest: a new account gets its first two, a removed card
 * leaves them, and bonus and showcase queries read the world skill deck.
 */
#include "server/cards/decks.h"

#include <algorithm>
#include <array>
#include <set>

#include "data/records/card_bonuses.h"
#include "server/cards/card_rules.h"
#include "server/school/troop.h"

namespace server {
namespace {

using Soldiers = std::vector<std::pair<DataId, int>>;

/// The decks of the deck popup.
constexpr std::array kTeams{DeckKind::Stage, DeckKind::WorldDefence, DeckKind::ArenaAttack, DeckKind::ArenaDefence};
constexpr int kSoldiersPerGrade = 100;

// The default covers the defence deck and the two arena team decks.
size_t slotCount(DeckKind kind) {
  switch (kind) {
    case DeckKind::Stage: return 4;
    case DeckKind::Arena: return 15;
    case DeckKind::WorldSkill: return 6;
    default: return 5;
  }
}

/// Every deck row of a reply ends with them.
const Soldiers& defenceSoldiers(User& user) {
  return deckOf(user, DeckKind::WorldDefence).soldiers;
}

// Summed in 64 bits, so that large counts from a request cannot overflow and slip under the limit.
int64_t headCount(const Soldiers& soldiers) {
  int64_t total = 0;
  for (const auto& [soldier, count] : soldiers) total += count;
  return total;
}

// Each grade on the defence deck allows 100 soldiers, and the bonus acts as a factor on top:
// grades 3 and 2 give 500, which a bonus of 0.5 raises to 750.
int defenceLimit(User& user) {
  int grades = 0;
  for (const Card* card : deckCards(user, DeckKind::WorldDefence)) grades += card->grade;
  const auto base = static_cast<float>(grades * kSoldiersPerGrade);
  return static_cast<int>(base + base * static_cast<float>(user.bonus(WorldAffectType::SoldierDefNumPlus)));
}

/// Those who stand at the gate may stay when the deck has become weaker.
void postSoldiers(User& user, const Soldiers& soldiers) {
  // With a limit of 500 and 600 already posted, up to 600 may be posted again, but not 601.
  const int64_t limit = std::max<int64_t>(defenceLimit(user), headCount(defenceSoldiers(user)));
  require(headCount(soldiers) <= limit, ResultCode::ExceededSoldierMoveCount);
  // Takes the present guards off Troop::sent before the check below. Otherwise those already at
  // the gate would count as away, and even the same posting could be refused.
  setDefenceSoldiers(user, {});
  for (const auto& [soldier, count] : soldiers) {
    const Troop& troop = require(user.store.find<Troop>(user.id, soldier), ResultCode::NotFoundSoldier);
    require(count <= troop.atHome(), ResultCode::NotFoundSoldier);
  }
  setDefenceSoldiers(user, soldiers);
}

Json::Value saveTeams(User& user, const Args& args) {
  Json::Value saved = row();
  for (const Reply entry : args.raw("decks")) {
    const Args team = Args::fromJson(entry.json());
    // Testing the two ends is enough because the kinds in kTeams are numbered 0 to 3 without a
    // gap. A new kind has to keep that order.
    const DeckKind kind = team.choice("type", kTeams.front(), kTeams.back());
    saveDeck(user, kind, team.ids("cards"));
    if (kind == DeckKind::WorldDefence) postSoldiers(user, team.counts("military"));
    // Sends the slots as stored, after saveDeck has cut off any surplus empty ones.
    saved.append(row(kind, deckOf(user, kind).slots, defenceSoldiers(user)));
  }
  require(!saved.empty(), ResultCode::NotFoundCardDeck);
  return row(saved);
}

void takeOut(Deck& deck, CardId card) {
  // Writes 0 over the card instead of erasing it, which would move the later cards up a slot.
  std::ranges::replace(deck.slots, card, CardId{0});
}

Json::Value leaveTeams(User& user, const Args& args) {
  const Card& card = user.cards.character(args.id("card"));
  // Clears the four team decks alone; the arena deck and the world skill deck keep the card.
  for (const DeckKind kind : kTeams) takeOut(deckOf(user, kind), card.id);
  return row(teamRows(user));
}

/// Only reports: marches come home by their own timers. Naming no soldiers asks for all.
Json::Value reportComeback(User& user, const Args& args) {
  Json::Value cards = row();
  for (const int id : args.integers("deck")) {
    // Ids that lead to none of the user's characters are passed over, not refused.
    if (const Card* card = user.cards.find(static_cast<CardId>(id), CardKind::Character)) {
      cards.append(comebackRow(*card));
    }
  }
  Json::Value soldiers = row();
  const std::vector<int> asked = args.integers("military");
  for (const Troop* troop : user.store.all<Troop>(user.id)) {
    if (asked.empty() || std::ranges::count(asked, troop->soldier) > 0) {
      soldiers.append(row(troop->soldier, troop->held, troop->sent));
    }
  }
  return row(cards, soldiers);
}

Json::Value saveWorldSkills(User& user, const Args& args) {
  const std::vector<CardId> slots = args.ids("deck");
  // Empty slots count too, so a request with two cards still needs six entries. saveDeck by itself
  // would accept a shorter list.
  require(slots.size() == slotCount(DeckKind::WorldSkill), ResultCode::WorldSkillDeckCountNotMatch);
  saveDeck(user, DeckKind::WorldSkill, slots);
  for (const Card* card : deckCards(user, DeckKind::WorldSkill)) {
    // Compares the character, not the card, so a second copy of the leader is refused as well. The
    // leader's normal skill already counts in addWorldSkillBonus and would count twice.
    require(card->dataId != user.profile.leaderDataId, ResultCode::RepresentChrCard);
  }
  return row(slots);
}

Json::Value clearWorldSkills(User& user, const Args& /*args*/) {
  // Leaves the deck with no slots at all, not with six zeros.
  saveDeck(user, DeckKind::WorldSkill, {});
  return row();
}

// The leader brings both of its skills, a card of the deck its normal one. A skill adds to the
// total only if it affects the bonus asked for, with its value at the card's grade. Without a
// leader the deck brings nothing either.
void addWorldSkillBonus(Game& game, BonusQuery& query) {
  const auto add = [&](const Card& card, sCharWorldSkill DataCharWorldSkill::*which) {
    const auto* skills = game.tables.probe<DataCharWorldSkill>(card.dataId);
    if (skills && (skills->*which).affectKind == query.type) query.total += (skills->*which).valueAt(card.grade);
  };
  const Card* leader = query.user.cards.find(query.user.profile.leader, CardKind::Character);
  if (!leader) return;
  add(*leader, &DataCharWorldSkill::leaderSkill);
  add(*leader, &DataCharWorldSkill::normalSkill);
  for (const Card* card : deckCards(query.user, DeckKind::WorldSkill)) add(*card, &DataCharWorldSkill::normalSkill);
}

void formFirstTeams(Game& /*game*/, const AccountCreated& created) {
  User& user = created.user;
  const auto fill = [&](DeckKind kind, const std::vector<Card*>& cards) {
    std::vector<CardId> slots;
    for (const Card* card : cards | std::views::take(slotCount(kind))) slots.push_back(card->id);
    saveDeck(user, kind, slots);
  };
  // The stage deck comes first, because a player's defence is read back from it.
  fill(DeckKind::Stage, user.cards.all(CardKind::Character));
  // A player's defence is the stage team, which leaves a place to fill in the guide.
  fill(DeckKind::WorldDefence, user.profile.rival
                                   ? user.cards.strongest(static_cast<int>(slotCount(DeckKind::WorldDefence)))
                                   : deckCards(user, DeckKind::Stage));
}

void forgetCard(Game& game, const CardRemoved& removed) {
  // Goes through all the user's stored decks, so the arena and world skill decks lose the card
  // too.
  for (Deck* deck : game.store.all<Deck>(removed.user.id)) takeOut(*deck, removed.card.id);
}

}  // namespace

Deck& deckOf(User& user, DeckKind kind) {
  return user.store.get<Deck>(user.id, kind);
}

std::vector<Card*> deckCards(User& user, DeckKind kind) {
  std::vector<Card*> cards;
  // Empty slots and ids without a character are left out, so a position in the result is not a
  // slot number.
  for (const CardId id : deckOf(user, kind).slots) {
    if (Card* card = user.cards.find(id, CardKind::Character)) cards.push_back(card);
  }
  return cards;
}

void saveDeck(User& user, DeckKind kind, const std::vector<CardId>& slots) {
  std::set<DataId> characters;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] == 0) continue;
    // Zeros beyond the last slot are allowed and cut off below: a stage deck of four cards and a 0
    // is saved as four, while a fifth card is refused.
    require(slot < slotCount(kind), ResultCode::NotEnoughSlot);
    require(characters.insert(user.cards.character(slots[slot]).dataId).second, ResultCode::DuplicateCard);
  }
  // Written after all the checks, so a refusal leaves the slots as they were.
  Deck& deck = deckOf(user, kind);
  deck.slots = slots;
  if (slots.size() > slotCount(kind)) deck.slots.resize(slotCount(kind));
}

void setDefenceSoldiers(User& user, Soldiers soldiers) {
  std::erase_if(soldiers, [](const auto& posted) { return posted.second <= 0; });
  Deck& deck = deckOf(user, DeckKind::WorldDefence);
  // The old list has to be taken off before it is replaced. Going from 80 of a soldier to 50
  // lowers sent by 80 and then raises it by 50.
  for (const auto& [soldier, count] : deck.soldiers) user.store.get<Troop>(user.id, soldier).sent -= count;
  deck.soldiers = std::move(soldiers);
  for (const auto& [soldier, count] : deck.soldiers) user.store.get<Troop>(user.id, soldier).sent += count;
}

// Expects a real id: 0 would match any empty slot.
bool standsInTeam(User& user, CardId character) {
  return std::ranges::any_of(
      kTeams, [&](DeckKind kind) { return std::ranges::count(deckOf(user, kind).slots, character) > 0; });
}

Json::Value teamRows(User& user) {
  return rows(kTeams, [&](DeckKind kind) {
    // The ids are spliced in flat after the kind, not nested as a list of their own.
    return joined(joined(row(kind), toWire(deckOf(user, kind).slots)), row(defenceSoldiers(user)));
  });
}

void addDeckRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardDeck, saveTeams);
  rules.command(CommandId::ChrCardDeckLeave, leaveTeams);
  rules.command(CommandId::ChrCardDeckInven, reportComeback);
  rules.command(CommandId::ChrCardWorldSkillDeck, saveWorldSkills);
  rules.command(CommandId::ChrCardWorldSkillDeckLeave, clearWorldSkills);
  rules.on<AccountCreated>(formFirstTeams);
  rules.on<CardRemoved>(forgetCard);
  rules.on<BonusQuery>(addWorldSkillBonus);
  rules.on<ShowcaseQuery>([](Game&, ShowcaseQuery& shown) {
    for (const Card* card : deckCards(shown.user, DeckKind::WorldSkill))
      shown.cards.emplace_back(card->dataId, card->grade);
  });
}

}  // namespace server
