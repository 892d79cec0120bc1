/*
 * Plays a client's item, card, job and food requests against the game's server code and checks
 * both the reply's effect and its price. Each test builds an Owner, whose account is furnished on
 * the server side before play, then sends requests through send(), spend() or outcome(), which
 * wait for the reply. Most of the checking of state falls to expectSameAfterLogin(): it compares
 * what the client pieced together from single replies with what a new login gives it. The helpers
 * at the top read the client's singletons, so they show the client's view and not the server's.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/records/supplies.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/school/network_soldier.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world_move_soldier.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "server/cards/card_growth.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "support/player.h"
#include "world/map/model/world_affect_manager.h"

namespace {

using enum eCashType;
using Items = NNetworkItem;
using server::Pocket;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr DataId kJun = 10101;
constexpr DataId kMina = 10201;
constexpr DataId kBruno = 10501;
constexpr DataId kTheo = 10601;
constexpr DataId kKaede = 11101;
// Card ids from here up are equipment and lower ones are characters; cardsOf() picks the inventory
// list by this border.
constexpr DataId kFirstPiece = 50101;
constexpr DataId kSecondPiece = 50201;
constexpr DataId kSparePiece = 50102;
constexpr DataId kBoxer = 1001;
constexpr DataId kShield = 101;
constexpr DataId kHotSauce = 102;
constexpr DataId kPiggyBank = 201;
constexpr DataId kFiveMinutes = 301;
constexpr DataId kNameTag = 404;
constexpr DataId kHamper = 406;
constexpr DataId kRiceBall = 501;
constexpr DataId kNoodles = 504;
constexpr DataId kNoodleRecipe = 4;
// The same number as kBoxer, without a clash: one is passed to jewel calls and the other to
// soldier calls.
constexpr DataId kChippedDiamond = 1001;
constexpr DataId kRoughDiamond = 1002;
constexpr DataId kFineDiamond = 1004;
constexpr DataId kBrilliantDiamond = 1005;

ItemManager& items() {
  return *ItemManager::getInstancePtr();
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

/// The held cards of one type, oldest first.
CardList cardsOf(DataId type) {
  // A copy of the list, so the erasing below leaves the inventory alone. The pointers in it still
  // lead to the real cards, and edits made through card() change the client's state.
  CardList cards = type < kFirstPiece ? items().inventory().characters() : items().inventory().equipment();
  std::erase_if(cards, [type](const GameItem* card) { return card->dataId() != type; });
  return cards;
}

// Needs at least one held card of the type, as at(0) has nothing to give for an empty list. Once
// the oldest copy is removed, the next call gives a different card, so a test that follows one
// card through changes should keep its id.
GameItem& card(DataId type) {
  return *cardsOf(type).at(0);
}

CardId id(DataId type) {
  return card(type).m_nSvIndex;
}

std::vector<CardId> idsOf(const CardList& cards) {
  std::vector<CardId> ids;
  // An empty deck slot is a null pointer and becomes 0, which keeps the other ids at their
  // positions.
  for (const GameItem* held : cards) ids.push_back(held ? held->m_nSvIndex : 0);
  return ids;
}

int heldCount(DataId consumable) {
  const CConsumeItem* item = items().consumeBag().GetHaveConsumeItem(consumable);
  return item ? item->count : 0;
}

/// All that the game knows of the player's possessions, a line for each thing.
std::vector<std::string> possessions() {
  std::vector<std::string> lines;
  const auto note = [&](std::string_view what, const auto&... values) {
    // The tuple lets one format string take any number of values of mixed types, vectors included.
    lines.push_back(fmt::format("{} {}", what, std::tuple{values...}));
  };
  const sNetUserInfo& user = userInfo();
  note("player", user.nickname, user.ability, items().m_nCharInvenMax, items().m_nEquipInvenMax);
  for (const eCashType type : {Gold, Gem, RedStone, BlueStone, YellowStone}) note("cash", items().GetCash(type));

  const GameInventory& inventory = items().inventory();
  for (const CardList* cards : {&inventory.characters(), &inventory.equipment()}) {
    for (const GameItem* c : *cards) {
      // The battle point is rounded to a whole number, so float differences that vanish in the
      // rounding do not count as a change.
      note("card", c->m_nSvIndex, c->m_nGrade, c->m_nLevel, c->m_nCount, c->m_nReinforce, c->m_nReinforceExp,
           toInt(c->m_nState), c->m_bLock, c->m_nTier, c->m_vEquip, c->m_nEquipSvIndex, std::lround(c->m_fBattlePoint));
    }
  }
  for (int deck = 0; deck < 4; ++deck) note("deck", idsOf(inventory.GetCharInGameCard(toEnum<eDeckSettingType>(deck))));
  for (const auto deck : {eDeckType::WorldSkill, eDeckType::Jewel}) {
    note("slots", GameDeckManager::getInstancePtr()->getDeckList(deck));
  }
  const NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
  note("gate", world.m_vecDefSoldierId, world.m_vecDefSoldierCount);
  for (const sSoldierInfo& kind : world.soldierTable()) note("soldiers", kind.nHold, kind.nSend);

  const ItemConsumeBag& bag = items().consumeBag();
  for (const auto* item : bag.GetConsumeList(ItemConsumeBag::kAllCategories)) note("item", item->data->id, item->count);
  for (const auto& [ingredient, held] : bag.foodMaterials()) note("ingredient", ingredient, held.count);
  for (const auto& [jewel, held] : items().jewels().all()) note("jewel", jewel, held.count);
  for (const sCardRecommend& c : user.cardRecommends) note("candidate", c.dataId, c.grade, c.freeScoutsLeft, c.state);
  note("scouting", user.recommendCount, user.recommendPoints);

  // Jobs are noted by their period and not by secondsLeft(), which runs down between two snapshots
  // and would make equal states differ. Recovery is not among the jobs noted, so the infirmary
  // test looks at its state itself.
  for (const auto* slots : {&jobs().training, &jobs().practice}) {
    for (const auto* job : *slots) note("slot", toInt(job->kind), job->slot, job->cardId, job->period);
  }
  for (const auto* job : jobs().jewelCombine) note("combining", job->jewelId, job->period);
  for (const auto* job : jobs().foodCook) note("cooking", job->recipeId, job->period);
  for (const auto* job : jobs().buffs) note("buff", toInt(job->buffKind), job->value, job->period);
  // Sorting makes the order in which the containers hold things irrelevant. Order inside a line
  // still counts, as with the slots of a deck, and so does the number of equal lines.
  std::ranges::sort(lines);
  return lines;
}

/// A rich player who has met the whole staff.
class Owner : public Player {
 public:
  // The extras are chained after furnish, so a test builds on the staff and the full wallet, and
  // adds only what it needs itself.
  explicit Owner(const Account::Edit& extras)
      : Player{Account::afterTutorial().atLevel(10).with(furnish).with(extras)} {
    listen();
  }

  /// Waits for the reply, and gives the error that it showed.
  ResultCode outcome(bool queued) {
    EXPECT_TRUE(queued);
    settle();
    // Reading the error also resets it to Ok, so that a later request is not blamed for this one's
    // failure.
    return std::exchange(error_, ResultCode::Ok);
  }

  /// Gives what the command cost.
  int64_t spend(eCashType currency, bool queued) {
    // The send has run as an argument before this line, but its reply is handled only in
    // outcome(). The difference is therefore what the reply changed: positive for a price,
    // negative for a gain, as in -300 for a card sold at 300 gold.
    const int64_t before = cash(currency);
    EXPECT_EQ(outcome(queued), ResultCode::Ok);
    return before - cash(currency);
  }

  void send(bool queued) { EXPECT_EQ(outcome(queued), ResultCode::Ok); }

  void expectSameAfterLogin() {
    // The snapshot must be taken before the relogin, which replaces the state it describes. The
    // handlers are then registered again for the requests that follow in the same test.
    const auto built = possessions();
    relogin();
    listen();
    EXPECT_THAT(possessions(), testing::ContainerEq(built));
  }

  // Both lists grow through the whole test and are not cleared by a relogin. A check that
  // something did not happen must therefore stand before the step that makes it happen.
  std::vector<CardId> gradedUp;
  std::vector<MessageId> messages;

 private:
  static void furnish(server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, toEnum<SchoolNpc>(npc), 2);
    // Scout tickets are not among these currencies; the scouting test sets its own number.
    for (const eCashType type : {Gem, Gold, RedStone, BlueStone, YellowStone}) user.wallet.set(type, 1'000'000);
  }

  /// In place of the screens.
  void listen() {
    const auto on = [](EventId event, auto handler) {
      LayerEventMgr::AddLayerEventFun(nullptr, event, eventHandler(handler));
    };
    on(EventId::ErrorMessage, [this](ResultCode code) { error_ = code; });
    on(EventId::CardGradedUp, [this](bool, CardId card) { gradedUp.push_back(card); });
    on(EventId::PopupMessage, [this](MessageId message) { messages.push_back(message); });
    for (const EventId event : {EventId::CombineCompleted, EventId::ShowPopup}) on(event, [] {});
  }

  ResultCode error_ = ResultCode::Ok;
};

// Gives a card that is ready to be raised to its next grade. A character needs the top level of
// its grade, five levels for each grade, so grade 4 means level 20; equipment gets only the
// enchantment.
server::Card& addGrown(server::User& user, DataId type, int grade) {
  server::Card& grown = user.cards.add(type, grade);
  if (grown.kind == CardKind::Character) grown.level = 5 * grade;
  grown.reinforce = 5;
  return grown;
}

TEST(AccountRequests, ACharacterIsFedEnchantedAndTrainedToItsNextGrade) {
  Owner player{[](server::User& user) {
    user.bag.add(Pocket::Consumable, kRiceBall, 6);
    for (int copy = 0; copy < 7; ++copy) user.cards.add(kTheo);
  }};
  // Two rice balls at 40 gold each make 80, and leave four of the six.
  EXPECT_EQ(player.spend(Gold, Items::CharCard_LvUp_Send(id(kJun), {kRiceBall}, {2})), 2 * 40);
  EXPECT_EQ(std::pair(card(kJun).m_nLevel, heldCount(kRiceBall)), std::pair(3, 4));
  // Level 3 is below the limit of 5 for grade 1, so the training is refused until three more rice
  // balls have been fed.
  EXPECT_EQ(player.outcome(Items::CharCard_Train_Start_Send(id(kJun), 0, JobStart::Timed)), ResultCode::CardLVNotMax);
  player.send(Items::CharCard_LvUp_Send(id(kJun), {kRiceBall}, {3}));
  EXPECT_EQ(std::pair(card(kJun).m_nLevel, card(kJun).m_nCount), std::pair(5, 0));

  // The ids are kept from before the enchanting, because cardsOf() gives only the remaining cards
  // once the used ones are removed.
  const auto materials = idsOf(cardsOf(kTheo));
  // Seven cards are offered but five are enough, at 10 blue stones each. The result list still has
  // an entry for all seven, and the last two come back marked kReturned.
  EXPECT_EQ(player.spend(BlueStone, Items::CharCard_Reinforce_Send(id(kJun), materials)), 5 * 10);
  ASSERT_EQ(items().m_ReinforceList.size(), materials.size());
  for (const sReinforceData& material : items().m_ReinforceList) {
    // The enchant screen takes the used ones away at the end of its presentation.
    if (material.kind != sReinforceData::kReturned) items().RemoveChar(material.id);
  }
  EXPECT_THAT(idsOf(cardsOf(kTheo)), ElementsAre(materials[5], materials[6]));

  EXPECT_EQ(player.spend(Gold, Items::CharCard_Train_Start_Send(id(kJun), 1, JobStart::Timed)), 1000);
  EXPECT_EQ(card(kJun).m_nState, CardState::Training);
  player.expectSameAfterLogin();
  // No time is skipped and no gems are taken: this first training is short enough to be finished
  // straight away.
  EXPECT_EQ(player.spend(Gem, Items::CharCard_Train_Complete_Send(1, JobFinish::WhenDue)), 0);
  EXPECT_EQ(card(kJun).m_nGrade, 2);
  EXPECT_THAT(player.gradedUp, ElementsAre(id(kJun)));
  player.expectSameAfterLogin();
}

TEST(AccountRequests, AnEarlyCompletionResetsTheTimerAndACancelKeepsTheGrade) {
  Owner player{[](server::User& user) { addGrown(user, kKaede, 4); }};
  player.send(Items::CharCard_Train_Start_Send(id(kKaede), 0, JobStart::Timed));
  auto& slot = *jobs().GetUsedSlotEvent(0, JobKind::Training);
  // This moves only the client's clock. The server still knows the real remaining time, so it
  // answers the completion without an error, gives no grade, and its reply puts the clock back
  // above the free limit.
  slot.setSecondsLeft(1);
  player.send(Items::CharCard_Train_Complete_Send(0, JobFinish::WhenDue));
  EXPECT_GT(slot.secondsLeft(), GlobalEvent::kFreeFinishSeconds);
  player.send(Items::CharCard_Train_Complete_Send(0, JobFinish::Cancel));
  EXPECT_THAT(player.gradedUp, IsEmpty());

  // Starting at once costs the gem price of the whole training time, worked out by the client's
  // own TimeToJam() for 39 * 60 = 2340.
  EXPECT_EQ(player.spend(Gem, Items::CharCard_Train_Start_Send(id(kKaede), 0, JobStart::AtOnce)),
            items().TimeToJam(39 * 60));
  EXPECT_EQ(std::pair(card(kKaede).m_nGrade, card(kKaede).m_nTier), std::pair(5, 3));
  player.expectSameAfterLogin();
}

TEST(AccountRequests, DecksAndLocksKeepACharacterFromBeingSold) {
  Owner player{[](server::User& user) { user.cards.add(kKaede, 3); }};
  const CardId kaede = id(kKaede);
  // The three lists are the cards, the soldier kinds and the soldier counts; a 0 among the cards
  // is an empty place. The 15 boxers sent here are the ones expected back further down.
  player.send(Items::CharCard_Deck_Send(eDeckSettingType::WorldDefence, {{{kaede, 0, id(kBruno)}, {kBoxer}, {15}}}));
  // Puts Kaede into a second deck, so the later leave request has two decks to clear.
  player.send(Items::CharCard_Deck_Send(eDeckSettingType::Stage, {{{id(kJun), kaede, 0, 0}, {}, {}}}));
  player.send(Items::World_Skill_Deck_Change_Send({0, id(kMina), 0, 0, 0, 0}));
  player.send(Items::CharCard_Lock_Send({kaede}, {1}));
  EXPECT_GT(worldBonus(WorldAffectType::ScissorAtkPlus), 0);
  player.expectSameAfterLogin();

  sSoldierInfo& boxers = *NNetworkWorld::getInstancePtr()->GetSoldierInfo(kBoxer);
  // These two edits spoil only the client's copies. That 15 and Ready stand there afterwards shows
  // that the reply to the deck request restores them.
  boxers.nSend = 0;
  card(kJun).m_nState = CardState::Away;
  player.send(Items::CharCard_Deck_Inven_Send(Items::kNoMarch, {id(kJun), 0}, {kBoxer}));
  EXPECT_EQ(std::pair(boxers.nSend, card(kJun).m_nState), std::pair(15, CardState::Ready));

  // The card is both locked and in decks, and the lock is reported first. Only after the unlocking
  // does the deck become the reason for the refusal.
  EXPECT_EQ(player.outcome(Items::CharCard_Sell_Send({kaede})), ResultCode::CardLocked);
  player.send(Items::CharCard_Lock_Send({kaede}, {0}));
  EXPECT_EQ(player.outcome(Items::CharCard_Sell_Send({kaede})), ResultCode::InCardDeck);
  // A single request takes the card out of the defence and the stage deck; the sale right after it
  // would fail if either still held it.
  player.send(Items::CharCard_Deck_Leave_Send(kaede));
  EXPECT_EQ(player.spend(Gold, Items::CharCard_Sell_Send({kaede})), -300);
  player.send(Items::World_Skill_Deck_Leave_Send());
  EXPECT_EQ(player.spend(Gem, Items::Inven_Extend_Send(InventoryKind::Equipment)), 40);
  EXPECT_EQ(std::pair(items().m_nCharInvenMax, items().m_nEquipInvenMax), std::pair(60, 70));
  player.expectSameAfterLogin();
}

TEST(AccountRequests, TheInfirmaryCuresInTimeOrAtOnce) {
  Owner player{[](server::User& user) {
    for (const DataId type : {kKaede, kTheo}) server::injure(user.cards.add(type, 6));
  }};
  const std::vector patients{id(kKaede), id(kTheo)};
  // The cure bonus is a percentage off the price. A bonus of 10, for instance, gives a factor of
  // 0.9 and 1710 gold for each patient; the rounding up is done per patient, before the doubling.
  const float factor = (100 - worldBonus(WorldAffectType::CureCostMinus)) * 0.01F;
  EXPECT_EQ(player.spend(Gold, Items::CharCard_Recover_Start_Send(patients, JobStart::Timed)),
            2 * std::ceil(factor * 1900));
  // Unlike an early training completion, which is answered without an error, an early cure is
  // refused with NotEnoughTime and the job keeps running.
  EXPECT_EQ(player.outcome(Items::CharCard_Recover_Complete_Send(JobFinish::WhenDue)), ResultCode::NotEnoughTime);
  player.expectSameAfterLogin();
  EXPECT_EQ(jobs().recover.first()->state, JobState::Running);
  player.send(Items::CharCard_Recover_Complete_Send(JobFinish::Cancel));
  // The cancel puts both patients back on the injury list, in the order in which they were sent.
  EXPECT_EQ(idsOf(items().inventory().GetItemInjuryList()), patients);
  // Nobody got well by the cancel.
  EXPECT_THAT(player.messages, testing::Not(testing::Contains(MessageId::CureCompleted)));

  // The patients are now cured separately, one at once for gems and one by waiting, so both ways
  // to Ready are covered.
  EXPECT_EQ(player.spend(Gem, Items::CharCard_Recover_Start_Send({patients[0]}, JobStart::AtOnce)), 32);
  player.send(Items::CharCard_Recover_Start_Send({patients[1]}, JobStart::Timed));
  player.skip(32min);
  player.send(Items::CharCard_Recover_Complete_Send(JobFinish::WhenDue));
  EXPECT_EQ(std::pair(card(kKaede).m_nState, card(kTheo).m_nState), std::pair(CardState::Ready, CardState::Ready));
  // The recovery job stays in its list when it is done and only turns Idle, so first() still has
  // something to give.
  EXPECT_EQ(jobs().recover.first()->state, JobState::Idle);
  EXPECT_THAT(player.messages, testing::Contains(MessageId::CureCompleted));
  player.expectSameAfterLogin();
}

TEST(AccountRequests, EquipmentIsWornEnchantedPractisedAndSold) {
  Owner player{[](server::User& user) {
    for (int copy = 0; copy < 5; ++copy) user.cards.add(kSparePiece);
  }};
  const CardId piece = id(kFirstPiece);
  player.send(Items::ItemCard_Equip_Send(id(kJun), {piece}));
  // The piece is still on Jun when Mina puts it on. One request moves it, leaving 0 in Jun's slot,
  // so it is never worn twice.
  player.send(Items::ItemCard_Equip_Send(id(kMina), {piece}));
  EXPECT_EQ(std::pair(card(kJun).m_vEquip[0], card(kMina).m_vEquip[0]), std::pair(CardId{0}, piece));
  // The leading 0 leaves the first slot empty and asks for the second one, which Jun does not have
  // yet.
  EXPECT_EQ(player.outcome(Items::ItemCard_Equip_Send(id(kJun), {0, id(kSecondPiece)})), ResultCode::NotEnoughSlot);
  player.send(Items::ItemCard_Lock_Send({piece}, {1}));
  player.expectSameAfterLogin();

  EXPECT_EQ(player.spend(Gold, Items::ItemCard_Reinforce_Send(piece, idsOf(cardsOf(kSparePiece)))), 5 * 100);
  // All five materials were used, as the price of 5 * 100 shows, so none has to be kept back as in
  // the character test.
  for (const sReinforceData& material : items().m_ReinforceList) items().RemoveItem(material.id);
  player.send(Items::ItemCard_Equip_Send(id(kMina), {0}));
  EXPECT_EQ(player.spend(BlueStone, Items::ItemCard_Practice_Start_Send(piece, 0, JobStart::Timed)), 200);
  player.expectSameAfterLogin();
  player.send(Items::ItemCard_Practice_Complete_Send(0, JobFinish::WithGems));
  EXPECT_THAT(player.gradedUp, ElementsAre(piece));
  EXPECT_EQ(player.spend(Gold, Items::ItemCard_Sell_Send({id(kSecondPiece)})), -100);
  player.expectSameAfterLogin();
}

TEST(AccountRequests, ScoutingSpendsTicketsThenGemsAndWinsACandidateOnce) {
  Owner player{[](server::User& user) { user.wallet.set(server::kScoutTicket, 1); }};
  // The only ticket pays for the first recommendation, and the second costs 10 gems.
  EXPECT_EQ(player.spend(Gem, Items::CharCard_Recommend_Send()), 0);
  EXPECT_EQ(player.spend(Gem, Items::CharCard_Recommend_Send()), 10);
  const auto& candidates = userInfo().cardRecommends;
  ASSERT_EQ(candidates.size(), 2U);

  // Candidates are numbered from 1 in the request, so number 2 is candidates[1].
  EXPECT_EQ(player.spend(Gem, Items::CharCard_Scout_Send(ScoutType::Free, 2)), 0);
  EXPECT_EQ(std::pair(candidates[1].freeScoutsLeft, candidates[1].state), std::pair(2, sCardRecommend::kScouted));
  EXPECT_GE(player.spend(Gem, Items::CharCard_Scout_Send(ScoutType::WithGems, 1)), 100);
  EXPECT_EQ(player.outcome(Items::CharCard_Scout_Send(ScoutType::WithGems, 1)), ResultCode::AlreadyComplete);

  // A real copy, since auto drops the reference. Comparing through candidates itself would set the
  // list against itself after the login.
  const auto scouted = candidates;
  player.relogin();
  EXPECT_EQ(userInfo().cardRecommends, scouted);
}

TEST(AccountRequests, ConsumablesAreBoughtAndUsed) {
  Owner player{[](server::User& user) {
    for (const DataId item : {kShield, kHotSauce, kNameTag}) user.bag.add(Pocket::Consumable, item, 1);
    user.bag.add(Pocket::Consumable, kHamper, 60);
  }};
  const auto use = [](DataId item, int count = 1, const std::string& data = "") {
    // The last argument is true just for the data "-1", which the shield is used with below.
    return Items::Comsume_Item_Use_Send(item, count, AccelSituation::None, data, data == "-1");
  };
  EXPECT_EQ(player.spend(Gem, Items::Comsume_Item_Buy_Send(kPiggyBank, 3)), 60);
  // Two of the three banks give 10'000 gold each. One is left, so asking for two again is refused.
  EXPECT_EQ(player.spend(Gold, use(kPiggyBank, 2)), -20'000);
  EXPECT_EQ(player.outcome(use(kPiggyBank, 2)), ResultCode::NotEnoughConsumeItem);

  const float attack = worldBonus(WorldAffectType::BattleDamagePerPlus);
  player.send(use(kHotSauce));
  // Measured against the value before the use, because other sources may already add to the same
  // bonus.
  EXPECT_EQ(worldBonus(WorldAffectType::BattleDamagePerPlus), attack + 10);
  player.send(use(kShield, 1, "-1"));
  EXPECT_EQ(jobs().buffs.size(), 2U);

  EXPECT_EQ(player.outcome(use(kNameTag, 1, "Redbrick")), ResultCode::NickAlreadyExists);
  // There was only one name tag, so this success also shows that the refused name did not use it
  // up.
  player.send(use(kNameTag, 1, "Annie"));
  EXPECT_EQ(userInfo().nickname, "Annie");
  // The hampers' exact yield is not fixed here, only that they bring in gold.
  EXPECT_LT(player.spend(Gold, use(kHamper, 60)), 0);
  player.expectSameAfterLogin();
}

TEST(AccountRequests, ASpeedUpShortensTheJobOfEverySituation) {
  Owner player{[](server::User& user) {
    addGrown(user, kKaede, 4);
    addGrown(user, kSparePiece, 4);
    server::injure(user.cards.add(kTheo, 6));
    user.bag.add(Pocket::Consumable, kFiveMinutes, 1000);
    user.bag.add(Pocket::Jewel, kFineDiamond, 3);
    for (int ingredient = 1; ingredient <= 8; ++ingredient) user.bag.add(Pocket::Ingredient, ingredient, 2);
  }};
  player.send(Items::CharCard_Train_Start_Send(id(kKaede), 1, JobStart::Timed));
  player.send(Items::ItemCard_Practice_Start_Send(id(kSparePiece), 1, JobStart::Timed));
  player.send(Items::CharCard_Recover_Start_Send({id(kTheo)}, JobStart::Timed));
  player.send(Items::Jewel_Combine_Start_Send(JobStart::Timed, kBrilliantDiamond));
  player.send(Items::Food_Cook_Start_Send(JobStart::Timed, kNoodleRecipe));
  player.send(NNetworkNpc::Npc_lvup_start_Send(SchoolNpc::President, JobStart::Timed));
  player.send(NNetworkNpc::Npc_research_start_Send(1001, JobStart::Timed));
  player.send(NNetworkNpc::Npc_warehouse_lvup_start_Send(2));
  player.send(NNetworkSoldier::Soldier_Recruit_Send(kBoxer, 20, JobStart::Timed));

  // The order is the numbering of AccelSituation, because the loop turns the index into the enum.
  // It differs from the order in which the jobs are started above, and a new situation has to be
  // inserted at its own number.
  const std::vector<const GlobalEvent*> bySituation{jobs().GetUsedSlotEvent(1, JobKind::Training),
                                                    jobs().GetUsedSlotEvent(1, JobKind::Practice),
                                                    jobs().npcLevelUps.first(),
                                                    jobs().recover.first(),
                                                    jobs().research.first(),
                                                    jobs().warehouse.first(),
                                                    jobs().jewelCombine.first(),
                                                    jobs().foodCook.first(),
                                                    jobs().soldierRecruit.first()};
  for (int situation = 0; const GlobalEvent* job : bySituation) {
    SCOPED_TRACE(situation);
    ASSERT_NE(job, nullptr);
    const int before = job->secondsLeft();
    player.send(Items::Comsume_Item_Use_Send(kFiveMinutes, 1, toEnum<AccelSituation>(situation++), "1", false));
    // One item takes off 300 seconds and a job with less left stops at 0, so 200 would become 0.
    // The 3 seconds allow for time passing while the reply is awaited.
    EXPECT_NEAR(job->secondsLeft(), std::max(before - 300, 0), 3);
  }

  // Rounds up to whole items: 300 seconds need one, 301 need two. It has to be worked out before
  // the send, which brings the remaining time to its end.
  const int needed = (bySituation[0]->secondsLeft() + 299) / 300;
  player.send(Items::Comsume_Item_Use_Send(kFiveMinutes, 500, AccelSituation::Training, "1", true));
  EXPECT_TRUE(bySituation[0]->IsComplete());
  // Of the 500 items offered only the needed ones are taken; the 9 are those used in the loop, one
  // for each situation.
  EXPECT_EQ(heldCount(kFiveMinutes), 1000 - 9 - needed);
  player.expectSameAfterLogin();
}

TEST(AccountRequests, JewelsAreCombinedSetAndSold) {
  Owner player{[](server::User& user) {
    user.bag.add(Pocket::Jewel, kChippedDiamond, 6);
    user.bag.add(Pocket::Jewel, kFineDiamond, 3);
  }};
  // Works only for a jewel that the player holds, as the result of the search is used without a
  // check for null.
  const auto count = [](DataId jewel) { return items().jewels().FindJewelItem(jewel)->count; };
  EXPECT_EQ(player.spend(Gem, Items::Jewel_Combine_Start_Send(JobStart::AtOnce, kRoughDiamond)), 2);
  EXPECT_GE(count(kRoughDiamond), 1);
  // One of the three chipped diamonds left by the combining goes into the deck, and two stay free.
  // That is too few for another combining or for selling 3, but enough to sell 2 at 200 gold each.
  player.send(Items::Jewel_Deck_Send({kChippedDiamond, 0, 0, 0, 0, 0}));
  EXPECT_EQ(player.outcome(Items::Jewel_Combine_Start_Send(JobStart::Timed, kRoughDiamond)),
            ResultCode::NotEnoughMatrials);
  EXPECT_EQ(player.outcome(Items::Jewel_Sell_Send({kChippedDiamond}, {3})), ResultCode::NotEnoughSellJewelCount);
  EXPECT_EQ(player.spend(Gold, Items::Jewel_Sell_Send({kChippedDiamond}, {2})), -400);

  EXPECT_EQ(player.spend(Gold, Items::Jewel_Combine_Start_Send(JobStart::Timed, kBrilliantDiamond)), 14'000);
  player.expectSameAfterLogin();
  // As with training, only the client's clock is moved, and the reply sets it back. The jewel
  // comes with the second completion, which pays in gems.
  jobs().jewelCombine.first()->setSecondsLeft(1);
  player.send(Items::Jewel_Combine_Complete_Send(JobFinish::WhenDue));
  EXPECT_GT(jobs().jewelCombine.first()->secondsLeft(), GlobalEvent::kFreeFinishSeconds);
  player.send(Items::Jewel_Combine_Complete_Send(JobFinish::WithGems));
  EXPECT_GE(count(kBrilliantDiamond), 1);
  player.expectSameAfterLogin();
}

TEST(AccountRequests, FoodIsCookedAndEaten) {
  Owner player{[](server::User& user) {
    for (int ingredient = 1; ingredient <= 8; ++ingredient) user.bag.add(Pocket::Ingredient, ingredient, 4);
  }};
  player.send(Items::Food_Cook_Start_Send(JobStart::Timed, kNoodleRecipe));
  player.send(Items::Food_Cook_Complete_Send(JobFinish::Cancel));
  EXPECT_EQ(heldCount(kNoodles), 0);
  EXPECT_EQ(player.spend(RedStone, Items::Food_Cook_Start_Send(JobStart::Timed, kNoodleRecipe)), 200);
  player.expectSameAfterLogin();
  // The waiting makes the cooking due, so this completion is accepted without gems. The next start
  // of the same recipe then finds too few ingredients.
  player.skip(20min);
  player.send(Items::Food_Cook_Complete_Send(JobFinish::WhenDue));
  EXPECT_EQ(player.outcome(Items::Food_Cook_Start_Send(JobStart::AtOnce, kNoodleRecipe)),
            ResultCode::NotEnoughMatrials);
  player.send(Items::Food_Cook_Start_Send(JobStart::AtOnce, 1));
  // The rice ball can be fed to a character, as in the first test, but it is not a food that the
  // player can eat.
  EXPECT_EQ(player.outcome(Items::Food_Used_Send(kRiceBall)), ResultCode::CantBeUsedFoodType);

  const auto before = std::pair(heldCount(kNoodles), heldCount(kRiceBall));
  // The result is kept and not settled yet, so the second send meets a request still under way and
  // is refused. Settling afterwards must use up one portion of noodles and no rice ball.
  const bool queued = Items::Food_Used_Send(kNoodles);
  EXPECT_FALSE(Items::Food_Used_Send(kRiceBall));
  player.send(queued);
  EXPECT_EQ(std::pair(heldCount(kNoodles) + 1, heldCount(kRiceBall)), before);
  EXPECT_EQ(jobs().buffs.first()->value, 8);
  player.expectSameAfterLogin();
}

}  // namespace
