/*
 * Presents the outcome of an arena fight and leads on to the next match, the arena or the lobby.
 * SetResultUI computes the victory flag and the tier change from the arena manager and then plays
 * the effects that depend on them. Hiding the screen removes these effects, so SetResultUI has to
 * run again whenever it is shown anew. A new match hides the screen while the request is under
 * way, and a failure event brings it back.
 */
#include "arena/battle/game_arena_result_ui.h"

#include "arena/battle/game_arena_detail_result.h"
#include "arena/model/arena_manager.h"
#include "arena/ranking/arena_matching.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "common/game_share.h"
#include "data/normal_data_mgr.h"
#include "data/records/arena.h"
#include "data/records/character.h"
#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/network_mgr.h"
#include "net/requests/arena/network_arena.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr int kTrack = 0;

ArenaManager& arena() {
  return *ArenaManager::getInstancePtr();
}

}  // namespace

GameArenaResultUI::~GameArenaResultUI() {
  removeEffects();
}

bool GameArenaResultUI::init() {
  const float scale = CGameShare::getInstancePtr()->GetLayerUIScale();
  setScale(scale);
  addCSS("ui/Arena/Arena_result.csb");
  addBtnFunc("button_play", &GameArenaResultUI::onArenaMatch);
  addBtnFunc("button_battle_info", &GameArenaResultUI::onDetailResult);
  addBtnFunc("button_arena", &GameArenaResultUI::onGotoArena);
  addBtnFunc("button_lobby", &GameArenaResultUI::onGotoLobby);
  // The darkness keeps its own size whatever the screen's scale.
  if (engine::Node* dark = get("blacklayer_field"); dark && scale > 0) dark->setScale(1 / scale);
  return true;
}

void GameArenaResultUI::UiEvent() {
  onEvent(EventId::ArenaMatchFailed, &GameArenaResultUI::onMatchFailed);
  // Once a match is found, a later failure event no longer concerns this screen and must not bring
  // it back.
  onEvent(EventId::ArenaMatched, [this] { awaitingMatch_ = false; });
}

void GameArenaResultUI::Start() {
  const engine::Ref<GameArenaDetailResult> statistics = CreateUI<GameArenaDetailResult>(ownerLayer());
  if (!statistics) return;
  statistics->Start();
  // The popup is built once and stays hidden until onDetailResult shows and fills it.
  statistics->setVisible(false);
  addChild(statistics);
  statistics_ = statistics;
}

void GameArenaResultUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  // The effects go with the screen, and CreateEffect makes new ones for the next showing.
  if (!visible) removeEffects();
}

void GameArenaResultUI::clear() {
  removeEffects();
}

void GameArenaResultUI::BackClick() {
  // The first press back closes only the statistics, and the next one hides the result itself.
  if (statistics_ && statistics_->isVisible()) return statistics_->setVisible(false);
  setVisible(false);
}

void GameArenaResultUI::removeEffects() {
  for (engine::Weak<ReSkeletonAnimation>* effect : {&resultEffect_, &tierEffect_}) {
    // An effect may already be gone, so the handle is checked before the removal. Clearing it
    // afterwards is what lets CreateEffect build the effect again.
    if (ReSkeletonAnimation* shown = effect->get()) shown->removeFromParent();
    *effect = nullptr;
  }
}

// The order matters: SetArenaPoint sets the victory flag and the tier change that the last two
// steps read, and CreateEffect has to supply the effects that they animate.
void GameArenaResultUI::SetResultUI() {
  SetIllist();
  SetArenaPoint();
  CreateEffect();
  EffectResultState();
  EffectTierState();
}

void GameArenaResultUI::SetIllist() {
  const uint32_t character = NNetworkMgr::getInstancePtr()->userInfo().representCharId;
  if (const DataCharacter* row = CharacterManager::getInstancePtr()->GetData(character)) {
    setAddNodeSprite("character/card/" + row->cardArt + ".png", get("node_char_illust"));
  }
}

void GameArenaResultUI::SetArenaPoint() {
  // The manager's own points must still be those from before the fight here, as both the count and
  // the tier comparison start from them.
  const int before = arena().m_nMyPoints;
  const sArenaRankingInfo& now = arena().resultRow();
  victory_ = arena().m_LastResult == ArenaResult::Win;
  if (auto* points = get<engine::Text>("text_my_arenapoint")) {
    // Stops an earlier count, so that a second call does not leave two of them writing to the same
    // text.
    points->stopAllActions();
    points->runAction(engine::act::sequence(
        {TextNumberTo::create(kCountSeconds, static_cast<float>(before), static_cast<float>(now.points)),
         engine::act::call([this] { setNodeVisible("text_my_arenapoint_plus", true); })}));
  }
  setText("text_my_arenapoint_plus", pointChangeText(before, now.points));
  // The difference is written at once but stays hidden until the count ends. From 1200 to 1220 the
  // number runs for half a second, and then "(+20)" appears.
  setNodeVisible("text_my_arenapoint_plus", false);
  // Both tiers are looked up at the new position.
  tierChange_ = ArenaTierChange::between(gameTables().GetArenaTierData(before, now.rank),
                                         gameTables().GetArenaTierData(now.points, now.rank));
}

void GameArenaResultUI::CreateEffect() {
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  // The animation named here only gets the effect created; EffectResultState then picks the one
  // for the actual outcome.
  if (!resultEffect_) resultEffect_ = effects.CreateUIEffectAuto("result_victory_action", get("node_result_effect"));
  if (!tierEffect_) {
    tierEffect_ = effects.CreateUIEffectAuto("bronze_1_idle", get("node_tier_effect"));
    // Stays hidden until EffectTierState knows that the tier has changed.
    if (tierEffect_) tierEffect_->setVisible(false);
  }
}

// Plays the action for a victory or a defeat once and follows it with the matching idle animation
// in a loop.
void GameArenaResultUI::EffectResultState() {
  ReSkeletonAnimation* effect = resultEffect_.get();
  if (!effect) return;
  const bool won = victory_;
  const char* action = won ? "result_victory_action" : "result_defeat_action";
  // An animation that the effect lacks plays nothing; the screen still shows.
  if (!effect->hasAnimation(action)) return;
  effect->setAnimation(kTrack, action, false);
  effect->setCompleteListener([effect, won](const engine::TrackEntry&) {
    effect->setCompleteListener(nullptr);
    const char* idle = won ? "result_victory_idle" : "result_defeat_idle";
    if (effect->hasAnimation(idle)) effect->setAnimation(kTrack, idle, true);
  });
}

void GameArenaResultUI::EffectTierState() {
  ReSkeletonAnimation* effect = tierEffect_.get();
  if (!effect) return;
  // Most of the screen works without a tier effect, so an unchanged tier simply hides it.
  if (tierChange_.kind == ArenaTierChange::Kind::None) return effect->setVisible(false);
  effect->setVisible(true);
  const std::string action = tierChange_.actionName();
  // Without a matching action the effect stays visible in the animation it already has.
  if (!effect->hasAnimation(action)) return;
  effect->setAnimation(kTrack, action, false);
  effect->setCompleteListener([effect, idle = tierChange_.idleName()](const engine::TrackEntry&) {
    effect->setCompleteListener(nullptr);
    if (effect->hasAnimation(idle)) effect->setAnimation(kTrack, idle, true);
  });
}

void GameArenaResultUI::onArenaMatch() {
  // The statistics read the fight's records, which clearing the stage frees: the ticket is checked first.
  if (!hasArenaTicket()) {
    if (BaseLayer* layer = ownerLayer()) layer->SetMsgPopup(MessageId::NoArenaTicket);
    return;
  }
  // If the request cannot be sent, nothing has been changed yet, and the result stays on screen
  // with its records intact.
  if (!NNetworkArena::Arena_matching_Send()) return;
  // Closes the statistics before StageClear, because they hold pointers into the records that it
  // frees.
  if (statistics_) statistics_->setVisible(false);
  CharacterManager::getInstancePtr()->StageClear();
  awaitingMatch_ = true;
  setVisible(false);
}

void GameArenaResultUI::onMatchFailed() {
  // Ignores a failed match that was not requested from this screen.
  if (!awaitingMatch_) return;
  awaitingMatch_ = false;
  setVisible(true);
  // Hiding the screen removed the effects, so the whole result is set up again.
  SetResultUI();
}

void GameArenaResultUI::onDetailResult() {
  if (!statistics_) return;
  statistics_->setVisible(true);
  statistics_->SetDetailResult(victory_);
}

void GameArenaResultUI::onGotoArena() {
  // The event is handed over before leave ends the mode. Both exits end it with the same lobby
  // view, and this event alone makes the difference.
  LayerEventMgr::NextSceneLayerEvent(Delivery::Wait, EventId::OpenArena);
  leave();
}

void GameArenaResultUI::onGotoLobby() {
  leave();
}

void GameArenaResultUI::leave() {
  // Without a layer or a running game mode there is nothing to end, and the call does nothing.
  if (BaseLayer* layer = ownerLayer(); layer && layer->gameMode()) layer->gameMode()->End(LobbyView::School);
}
