// The saved decks, the comeback of a march, and the world-skill deck.

#include "lobby/model/guide_manager.h"
#include "net/requests/items/item_results.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world_move_soldier.h"
#include "player/cards/game_deck_manager.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"

using namespace item_results;

namespace {

/// Of the player information popup.
constexpr int kWorldSkillTab = 0;

}  // namespace

// All the decks of one command get the same `kind`. `entry` refers to the element inside `list`,
// so both writes land in the array that is sent. With no decks the command still carries an empty
// array rather than null.
bool NNetworkItem::CharCard_Deck_Send(eDeckSettingType kind, const std::vector<sWorldMoveSoldier>& decks) {
  Json::Value list{Json::arrayValue};
  for (const sWorldMoveSoldier& deck : decks) {
    Json::Value& entry = list.append(Json::objectValue);
    deck.AddJsonMember("cards", entry);
    entry["type"] = toInt(kind);
  }
  return Request{CommandId::ChrCardDeck}.set("decks", list).send(CharCard_Deck_Resurt);
}

void NNetworkItem::CharCard_Deck_Resurt(Reply reply) {
  // Reading the kind from the first deck is enough, since a send gives all its decks one kind.
  if (reply[2][0][0].as<eDeckSettingType>() == eDeckSettingType::WorldDefence) {
    guideManager().runGuide(GuideType::DeckSettingDefence);
  }
  for (const Reply deck : reply[2]) possessions().SetCarDeckSave(deck);
  // Raised only after the loop, so that listeners find every deck of the reply stored.
  raiseEvents({EventId::TrainingChanged});
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::StageDeckChanged);
  raiseEvents({EventId::DeckSaved, EventId::DefenceSoldiersChanged});
}

bool NNetworkItem::CharCard_Deck_Leave_Send(CardId card) {
  return Request{CommandId::ChrCardDeckLeave}.set("card", card).send(CharCard_Deck_Leave_Resurt);
}

void NNetworkItem::CharCard_Deck_Leave_Resurt(Reply reply) {
  // Stores the decks as the reply gives them, so the card that was asked for is not needed here.
  for (const Reply deck : reply[2]) possessions().SetCardDeck(deck);
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::StageDeckChanged);
  raiseEvents({EventId::CharInfoChanged, EventId::CardsChanged});
}

bool NNetworkItem::CharCard_Deck_Inven_Send(MarchId march, const std::vector<CardId>& cards,
                                            const std::vector<DataId>& soldiers) {
  // The march goes into the capture because the result does not read it from the reply. It is held
  // by value, so it outlives this call.
  return Request{CommandId::ChrCardDeckInven}.set("deck", cards).set("military", soldiers).send([march](Reply reply) {
    CharCard_Deck_Inven_Resurt(march, reply);
  });
}

void NNetworkItem::CharCard_Deck_Inven_Resurt(MarchId march, Reply reply) {
  NNetworkWorld::World_Character_Comeback(reply[2]);
  NNetworkWorld::getInstancePtr()->World_Soldier_Reset(reply[3]);
  // With `kNoMarch` there is no arrow to take off the map; the characters and the soldiers are
  // updated either way.
  if (march != kNoMarch) NWorldObjMgr::getInstancePtr()->RemoveWorldMyArrow(march);
}

bool NNetworkItem::World_Skill_Deck_Change_Send(const std::vector<CardId>& slots) {
  return Request{CommandId::ChrCardWorldSkillDeck}.set("deck", slots).lockUI().send(World_Skill_Deck_Change_Result);
}

void NNetworkItem::World_Skill_Deck_Change_Result(Reply reply) {
  // The deck is loaded before `UpdateWorldAffect`, and the events follow both, so that whoever
  // answers them meets the new state.
  GameDeckManager::getInstancePtr()->LoadWorldSkillDeck(reply[2]);
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
  raiseEvents({EventId::WorldSkillDeckSaved});
  LayerEventMgr::RunLayerEventUnit(EventId::PlayerInfoChanged, kWorldSkillTab);
  LayerEventMgr::RunPopupMsg(MessageId::WorldSkillsSaved);
  guideManager().runGuide(GuideType::EquipWorldSkill);
}

bool NNetworkItem::World_Skill_Deck_Leave_Send() {
  return Request{CommandId::ChrCardWorldSkillDeckLeave}.lockUI().send(World_Skill_Deck_Leave_Result);
}

void NNetworkItem::World_Skill_Deck_Leave_Result(Reply /*reply*/) {
  // The reply is not read: a result that takes only a `Reply` runs on success alone, and that is
  // enough to reset the deck.
  GameDeckManager::getInstancePtr()->InitWorldSkillDeck();
  raiseEvents({EventId::WorldSkillDeckSaved});
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
  LayerEventMgr::RunLayerEvent(EventId::PlayerInfoChanged, kWorldSkillTab);
  LayerEventMgr::RunPopupMsg(MessageId::WorldSkillsSaved);
}
