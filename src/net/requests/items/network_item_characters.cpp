// The characters: their list, sale, growth, cure and scouting.

#include "arena/model/arena_manager.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/item_results.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"

using namespace item_results;

namespace {

// Needs the character cards loaded first, since the patients are given by card id. The times are
// read only when the cure flag is not 0; otherwise the patients are marked and no cure job is
// made.
void loadInfirmary(Reply infirmary) {
  const auto [patients, isCuring, times] = infirmary.as<Reply, int, Reply>();
  for (const CardId patient : patients.list<CardId>()) possessions().CharStateChangeCure(patient);
  if (isCuring != 0) jobs().CreateRecoverEvent(times);
}

// Serves both the start and the completion of a training. The card row has the id at 0 and the
// grade at 2; a reply that brings no higher grade raises no CardGradedUp, yet the card, the slot
// and the events below are handled all the same.
void storeTraining(Reply card, Reply slot) {
  // Asked first, since the update makes the grades equal.
  if (const auto id = card[0].as<CardId>(); possessions().IsCheckCharCardGradeUp(id, card[2].as<int>())) {
    LayerEventMgr::RunLayerEvent(EventId::CardGradedUp, true, id);
  }
  possessions().UpdateCharCard_SimpleInfoState(card);
  jobs().UpdateCharTrainingEvent(slot);
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::TrainingChanged});
}

// Takes over the state of each listed card and the times of the cure job. Callers run
// tellIfCureIsOver afterwards, because it reads the job that is set here.
void storeCure(Reply patients, Reply times) {
  for (const Reply patient : patients) possessions().CharStateChange(patient);
  jobs().CreateRecoverEvent(times);
  raiseEvents({EventId::InfirmaryChanged});
  raiseEventsOnce({EventId::CurrenciesChanged});
}

void tellIfCureIsOver() {
  // There may be no cure job, hence the null check. An idle one, right after a reply was stored,
  // means that the cure has ended.
  const RecoverEvent* cure = jobs().recover.first();
  if (cure && cure->state == JobState::Idle) LayerEventMgr::RunPopupMsg(MessageId::CureCompleted);
}

// The reply names the stone that was spent instead of giving all balances. The total replaces the
// old balance, and a name outside the table changes nothing.
void storeStone(const std::string& name, Reply total) {
  constexpr std::pair<std::string_view, eCashType> kStones[] = {
      {"red_stone", RedStone}, {"blue_stone", BlueStone}, {"yellow_stone", YellowStone}};
  for (const auto& [stoneName, stone] : kStones) {
    if (name == stoneName) possessions().SetCash(stone, total.as<int64_t>());
  }
}

}  // namespace

// The inventory

bool NNetworkItem::Inven_Extend_Send(InventoryKind kind) {
  return Request{CommandId::ExpInven}.set("type", kind).send(Inven_Extend_Resurt);
}

void NNetworkItem::Inven_Extend_Resurt(Reply reply) {
  const bool forCharacters = reply[2].as<InventoryKind>() == InventoryKind::Characters;
  // The gem balance is at 3 of the reply itself, between the kind at 2 and the new capacity at 4.
  storeCash(reply, {Gem}, 3);
  (forCharacters ? possessions().m_nCharInvenMax : possessions().m_nEquipInvenMax) = reply[4].as<int>();
  raiseEvents({EventId::CharCapacityChanged, EventId::ItemCapacityChanged, EventId::CapacityChanged,
               EventId::InventoryCountChanged});
  raiseEventsOnce({EventId::CurrenciesChanged});
}

bool NNetworkItem::CharCard_Inven_Send() {
  return Request{CommandId::ChrCardInven, SessionKeys::UidOnly}.send(CharCard_Inven_Resurt);
}

void NNetworkItem::CharCard_Inven_Resurt(Reply reply) {
  // Loading the cards that the player already owns must not count as gaining them, so the quest is
  // paused until the end. A return added in between would leave it paused.
  quests().setPaused(QuestType::CharacterGain, true);
  // The cards come before the decks, the infirmary and the equipment setting, which all work on
  // cards that are already there.
  for (const Reply card : reply[2]) possessions().LoadCharCard(card);
  for (const Reply deck : reply[3]) possessions().SetCardDeck(deck);

  auto& arena = *ArenaManager::getInstancePtr();
  // The arena deck is initialised before its slots are filled, so this must stay ahead of the
  // loop.
  arena.initArenaDeck();
  for (const Reply slot : reply[4][0]) arena.LoadArenaDeck(slot);

  for (const Reply slot : reply[5]) jobs().CreateCharTrainingEvent(slot);
  loadInfirmary(reply[6]);
  GameDeckManager::getInstancePtr()->LoadWorldSkillDeck(reply[7][0]);
  // These two go over the inventory as a whole, so they wait until the cards are loaded.
  possessions().inventory().CharItemNewUpdate();
  possessions().inventory().allItemEquipSetting();
  quests().setPaused(QuestType::CharacterGain, false);
}

bool NNetworkItem::CharCard_Lock_Send(const std::vector<CardId>& cards, const std::vector<uint32_t>& locks) {
  return Request{CommandId::ChrCardLock}.setPairs("cards", cards, locks).send(CharCard_Lock_Resurt);
}

void NNetworkItem::CharCard_Lock_Resurt(ResultCode /*code*/, Reply reply) {
  // The locks are taken from the reply whatever the code says, and CharLockAnswered follows in
  // either case, so a screen waiting for the answer gets one.
  for (const Reply lock : reply[2]) possessions().CharLocked(lock);
  raiseEvents({EventId::CharLockAnswered});
}

bool NNetworkItem::CharCard_Sell_Send(const std::vector<CardId>& cards) {
  return Request{CommandId::ChrCardSell}.set("cards", cards).lockUI().send(CharCard_Sell_Resurt);
}

// The first part of the reply is the gold balance followed by the ability. The cards to remove are
// those the server lists, not those that were sent, so a card it leaves out stays in the
// inventory.
void NNetworkItem::CharCard_Sell_Resurt(Reply reply) {
  storeCash(reply[2], {Gold});
  showAbility(reply[2][1]);
  for (const CardId card : reply[4].list<CardId>()) possessions().RemoveChar(card);
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::CardsSold});
  LayerEventMgr::RunPopupMsg(MessageId::CardsSold);
}

// Feeding and enchanting

bool NNetworkItem::CharCard_LvUp_Send(CardId card, const std::vector<DataId>& foods, const std::vector<int>& counts) {
  return Request{CommandId::ChrCardLvUp}
      .set("basecard", card)
      .setPairs("foods", foods, counts)
      .lockUI()
      .send(CharCard_LvUp_Resurt);
}

void NNetworkItem::CharCard_LvUp_Resurt(Reply reply) {
  // The four values are read by position, so their order here must match the reply. Gold is the
  // new balance, not the price.
  const auto [gold, ability, card, foods] = reply[2].as<int64_t, Reply, Reply, Reply>();
  possessions().SetCash(Gold, gold);
  showAbility(ability);
  possessions().UpdateCharCard_SimpleInfo(card);
  for (const Reply food : foods) possessions().LoadFoodItem(food);
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::CardLevelledUp});
  // Runs after the card is updated, so that the guides are started against the new level.
  guideManager().runGuide(
      {GuideType::CharacterLevel, GuideType::CharacterLevelUpComplete, GuideType::CharacterMaxLevel});
}

bool NNetworkItem::CharCard_Reinforce_Send(CardId card, const std::vector<CardId>& materials) {
  return Request{CommandId::ChrCardReinforce}
      .set("basecard", card)
      .set("materials", materials)
      .send(CharCard_Reinforce_Resurt);
}

void NNetworkItem::CharCard_Reinforce_Resurt(ResultCode code, Reply reply) {
  // A refused enchantment has no result to read. The enchant screen still has to be told, since
  // the lock is lifted there and not by this request.
  if (code != ResultCode::Ok) return abandonEnchantment();

  const auto [stone, total, ability, card, used, returned] =
      reply[2].as<std::string, Reply, Reply, Reply, Reply, Reply>();
  storeStone(stone, total);
  showAbility(ability);
  // The card and the ability are stored before the presentation starts, so that the enchant screen
  // finds the finished values.
  possessions().LoadReinforceCharCard(card);
  presentEnchantment(used, returned, &ItemManager::AddReinforceCharMaterial);
  guideManager().runGuide({GuideType::CharacterReinforce, GuideType::CharacterMaxReinforce});
  // The quest advances by the materials used, not by one for each enchantment: three entries in
  // the used list count as 3.
  quests().AddQuestType(QuestType::CharacterReinforce, used.size());
}

// Training

bool NNetworkItem::CharCard_Train_Start_Send(CardId card, int slot, JobStart type) {
  return Request{CommandId::ChrCardTrainStart}
      .set("basecard", card)
      .set("slot", slot)
      .set("type", type)
      .lockUI()
      .send(CharCard_Train_Start_Resurt);
}

void NNetworkItem::CharCard_Train_Start_Resurt(Reply reply) {
  // Three balances take places 0 to 2, which puts the ability at 3. Adding a currency to this list
  // would shift it.
  storeCash(reply[2], {Gem, Gold, BlueStone});
  storeAbility(reply[2][3]);
  // The card comes back with the start too, so a grade that has already risen is noticed here in
  // the same way as on completion.
  storeTraining(reply[3], reply[4]);
  raiseEvents({EventId::CardsChanged});
  guideManager().runGuide({GuideType::CharacterGrade, GuideType::CharacterUpgradeComplete});
  LayerEventMgr::RunSoundEvent("100004_work_1");
}

bool NNetworkItem::CharCard_Train_Complete_Send(int slot, JobFinish type) {
  return Request{CommandId::ChrCardTrainComplete}
      .set("slot", slot)
      .set("type", type)
      .lockUI()
      .send(CharCard_Train_Complete_Resurt);
}

void NNetworkItem::CharCard_Train_Complete_Resurt(ResultCode code, Reply reply) {
  // The server counts the training as unfinished and sends the slot at 2, which brings the local
  // timer in line with its own. In an Ok reply the same place holds the balances, so the two cases
  // must not be mixed.
  if (code == ResultCode::NotEnoughTime) jobs().UpdateCharTrainingEvent(reply[2]);
  if (code != ResultCode::Ok) return;

  storeCash(reply[2], {Gem});
  storeAbility(reply[2][1]);
  storeTraining(reply[3], reply[4]);
  guideManager().runGuide({GuideType::CharacterGrade, GuideType::CharacterUpgradeComplete});
}

// The infirmary

bool NNetworkItem::CharCard_Recover_Start_Send(const std::vector<CardId>& cards, JobStart type) {
  return Request{CommandId::ChrCardRecoverStart}
      .set("cardidxs", cards)
      .set("type", type)
      .lockUI()
      .send(CharCard_Recover_Start_Resurt);
}

void NNetworkItem::CharCard_Recover_Start_Resurt(Reply reply) {
  storeCash(reply[2], {Gem, Gold, YellowStone});
  showAbility(reply[2][3]);
  storeCure(reply[3], reply[4]);
  guideManager().runGuide(GuideType::CharacterCure);
  LayerEventMgr::RunSoundEvent("100001_work_1");
  // Comes after storeCure: a cure that is already over when the reply arrives leaves an idle job,
  // and the message appears at once.
  tellIfCureIsOver();
}

bool NNetworkItem::CharCard_Recover_Complete_Send(JobFinish type) {
  // The finish type is kept in the callback by value, because the answer comes after this method
  // has returned and the handler must tell a cancelled cure from a finished one.
  return Request{CommandId::ChrCardRecoverComplete}.set("type", type).lockUI().send([type](Reply reply) {
    CharCard_Recover_Complete_Resurt(reply, type);
  });
}

void NNetworkItem::CharCard_Recover_Complete_Resurt(Reply reply, JobFinish type) {
  storeCash(reply[2], {Gem});
  showAbility(reply[2][1]);
  storeCure(reply[3], reply[4]);
  raiseEventsOnce({EventId::JobsChanged});
  // A cancelled cure sends the cards back to bed: nobody is well.
  if (type != JobFinish::Cancel) tellIfCureIsOver();
}

// Scouting

bool NNetworkItem::CharCard_Recommend_Send() {
  return Request{CommandId::ChrCardRecommend}.send(CharCard_Recommend_Resurt);
}

void NNetworkItem::CharCard_Recommend_Resurt(Reply reply) {
  // Gems, tickets and points are new totals that replace the stored ones, and the refill timer and
  // the list of candidates are taken over with them.
  const auto [gems, tickets, refill, points, candidates] = reply[2].as<int64_t, int, Reply, int, Reply>();
  possessions().SetCash(Gem, gems);
  userInfo().recommendCount = tickets;
  jobs().CreateRecommentAddEvent(refill);
  userInfo().recommendPoints = points;
  userInfo().loadCardRecommends(candidates);
  raiseEvents({EventId::RecommendChanged});
}

bool NNetworkItem::CharCard_Scout_Send(ScoutType type, int number) {
  return Request{CommandId::ChrCardScout}.set("type", type).set("number", number).send(CharCard_Scout_Resurt);
}

void NNetworkItem::CharCard_Scout_Resurt(Reply reply) {
  const auto [gems, ability, freeScoutsLeft, outcome, number] = reply[2].as<int64_t, Reply, int, int, int>();
  possessions().SetCash(Gem, gems);
  showAbility(ability);

  auto& candidates = userInfo().cardRecommends;
  // The number counts from 1, so with three candidates 1 to 3 are accepted and 3 means index 2.
  // For 0 or 4 no candidate is touched, while the gems and the ability above are stored
  // regardless.
  if (number >= 1 && number <= std::ssize(candidates)) {
    sCardRecommend& candidate = candidates[number - 1];
    candidate.freeScoutsLeft = freeScoutsLeft;
    // The free scouts left are stored for any outcome, but only a successful scouting changes the
    // state and runs the guide.
    if (outcome == sCardRecommend::kScouted) {
      candidate.state = sCardRecommend::kScouted;
      guideManager().runGuide(GuideType::RecommendScout);
    }
    // Passes the index from 0, so that one candidate can be redrawn. The handler of a new list
    // raises the same event without an index.
    LayerEventMgr::RunLayerEvent(EventId::RecommendChanged, number - 1);
  }
  raiseEventsOnce({EventId::CurrenciesChanged});
}
