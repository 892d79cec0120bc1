/*
 * Lists a user's characters and equipment and lets the user expand, lock, sell and equip them.
 * Both kinds are Cards, so lock and sell take the kind as a parameter, which the registered
 * commands fix. Selling here and enchanting elsewhere pass through spareCard, which decides
 * whether a card may be given up. What a character wears is recorded on the pieces, as wearer and
 * slot, so equip changes the pieces and leaves the character as it is.
 */
#include "server/cards/card_rules.h"
#include "server/cards/decks.h"

namespace server {
namespace {

constexpr int kSaleGoldPerGrade = 100;
constexpr int kEquipmentSlots = 4;
/// The price of an expansion counts the steps beyond these.
constexpr int kUnpricedSteps = 2;

Json::Value listCharacters(User& user, const Args& /*args*/) {
  return row(rows(user.cards.all(CardKind::Character), &Card::inventoryRow), teamRows(user),
             row(deckOf(user, DeckKind::Arena).slots), trainingRows(user, CardKind::Character), infirmaryBlock(user),
             row(deckOf(user, DeckKind::WorldSkill).slots));
}

Json::Value listEquipment(User& user, const Args& /*args*/) {
  return row(rows(user.cards.all(CardKind::Equipment), &Card::inventoryRow), trainingRows(user, CardKind::Equipment));
}

Json::Value expand(User& user, const Args& args) {
  const Game& game = user.game;
  const int kind = args.integer("type", 0, 1);
  // A reference into the profile, so raising it below changes the user's stored limit.
  int& limit = kind == 0 ? user.profile.characterSlots : user.profile.equipmentSlots;
  const int step = game.constant("InvenTory_OpenSize").as<int>();
  // The test for a positive step also protects the division in the price.
  require(step > 0 && limit < game.constant("Inventory_Size_Max").as<int>(), ResultCode::MaxInventory);
  // The price grows with the size: with a step of 5, a limit of 10 expands for nothing and a limit
  // of 20 costs 20 / 5 - 2 = 2 increases.
  user.wallet.pay(eCashType::Gem,
                  std::max(limit / step - kUnpricedSteps, 0) * game.constant("InvenTory_Open_Increase").as<int64_t>());
  limit += step;
  return row(kind, user.wallet.amount(eCashType::Gem), limit);
}

Json::Value lock(User& user, CardKind kind, const std::vector<std::pair<int, int>>& locks) {
  for (const auto& [id, value] : locks) {
    // 1 locks and 0 unlocks; anything higher is refused.
    require(value <= 1, ResultCode::InvalidParameter);
    require(user.cards.find(static_cast<CardId>(id), kind), ResultCode::NotFoundCard).locked = value == 1;
  }
  return row(locks);
}

Json::Value sell(User& user, CardKind kind, const std::vector<CardId>& ids) {
  require(!ids.empty(), ResultCode::NotFoundSellCard);
  int64_t gold = 0;
  for (const CardId id : ids) {
    const Card& card = spareCard(user, id, kind, ResultCode::NotFoundSellCard);
    // A grade 3 card brings 300. The grade is read before the card is removed, and the sum is paid
    // once after the loop.
    gold += int64_t{card.grade} * kSaleGoldPerGrade;
    user.cards.remove(card);
  }
  user.wallet.add(eCashType::Gold, gold);
  return row(row(user.wallet.amount(eCashType::Gold), user.ability()), gold, ids);
}

/// A piece that another character wears changes hands.
Json::Value equip(User& user, const Args& args) {
  const Card& character = user.cards.character(args.id("card"));
  std::vector<CardId> slots = args.ids("equip_items");
  require(std::ssize(slots) <= kEquipmentSlots, ResultCode::NotEnoughSlot);
  // Fills a short list up with zeros, so the loop can index all four slots and the reply shows
  // them all.
  slots.resize(kEquipmentSlots);

  // Everything comes off first, so a piece that the request leaves out ends up unworn.
  for (Card* worn : user.cards.wornBy(character)) {
    worn->wearer = 0;
    worn->slot = 0;
  }
  for (int slot = 0; slot < kEquipmentSlots; ++slot) {
    if (slots[slot] == 0) continue;
    // The tier is the number of open slots: at tier 2 a piece may go into slots 0 and 1. Empty
    // slots beyond that have already been skipped.
    require(slot < character.tier(), ResultCode::NotEnoughSlot);
    Card& piece = user.cards.equipment(slots[slot]);
    require(piece.state == CardState::Ready, ResultCode::PracticeItem);
    // A piece has a single wearer, so writing the new one is what takes it from the former.
    piece.wearer = character.id;
    piece.slot = slot;
  }
  return row(user.ability(), character.id, slots);
}

}  // namespace

// The first test that fails decides the code the user sees. A character must not be the leader,
// locked, in a team or busy; a piece must not be locked, worn or busy. The arena and world skill
// decks do not hold a character back, since forgetCard clears it from them on removal.
Card& spareCard(User& user, CardId id, CardKind kind, ResultCode notFound) {
  Card& card = require(user.cards.find(id, kind), notFound);
  if (kind == CardKind::Character) {
    require(id != user.profile.leader, ResultCode::RepresentChrCard);
    require(!card.locked, ResultCode::CardLocked);
    require(!standsInTeam(user, id), ResultCode::InCardDeck);
    require(card.state == CardState::Ready, ResultCode::NotAvailableCardState);
  } else {
    require(!card.locked, ResultCode::ItemLocked);
    require(card.wearer == 0, ResultCode::NotInactiveItem);
    require(card.state == CardState::Ready, ResultCode::PracticeItem);
  }
  return card;
}

void addInventoryRules(RuleBook& rules) {
  using enum CardKind;
  rules.command(CommandId::ChrCardInven, listCharacters, Access::UserIdOnly);
  rules.command(CommandId::ChrItemInven, listEquipment, Access::UserIdOnly);
  rules.command(CommandId::ExpInven, expand);
  rules.command(CommandId::ChrItemEquip, equip);
  rules.command(CommandId::ChrCardLock,
                [](User& user, const Args& args) { return lock(user, Character, args.counts("cards")); });
  rules.command(CommandId::ChrItemLock,
                [](User& user, const Args& args) { return lock(user, Equipment, args.counts("items")); });
  rules.command(CommandId::ChrCardSell,
                [](User& user, const Args& args) { return sell(user, Character, args.ids("cards")); });
  rules.command(CommandId::ChrItemSell,
                [](User& user, const Args& args) { return sell(user, Equipment, args.ids("items")); });
}

}  // namespace server
