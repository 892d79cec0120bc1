// The UI events that every scene answers, and the switches to the battles.

#include <fmt/format.h>

#include "battle/flow/model/battle_replay.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "data/records/stages.h"
#include "engine/core/random.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"
#include "player/game_db_mgr.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/messages/game_msg_popup.h"

using namespace engine;

namespace {

/// By match grade.
constexpr std::array kArenaStages{"stagedata/AddMode/ArenaBeginner.json", "stagedata/AddMode/ArenaExpert.json",
                                  "stagedata/AddMode/ArenaMaster.json"};

// The settings travel through statics of `GameStatic`, so its callers run it before `ChangeScene`.
// It writes all three fields each time, which keeps a stage or formation chosen for an earlier
// battle from carrying over.
void prepareBattle(BattleModeType type, std::string_view stageFile, std::string_view formation) {
  GameStatic::m_nBattleModeType = type;
  GameStatic::m_strBattleModeStage = stageFile;
  GameStatic::m_strBattleModeFormation = formation;
}

}  // namespace

void BaseLayer::LayerEvent() {
  // Takes either a member function, which is bound to this layer, or a callable that already holds
  // what it needs. The choice has to be made at compile time, because the two calls of
  // `eventHandler` take different arguments.
  const auto on = [this](EventId id, auto handler) {
    if constexpr (std::is_member_function_pointer_v<decltype(handler)>) {
      LayerEventMgr::AddLayerEventFun(nullptr, id, eventHandler(this, handler));
    } else {
      LayerEventMgr::AddLayerEventFun(nullptr, id, eventHandler(handler));
    }
  };
  // Shared by two events, so both show under `MessageId::Status`. While a box of that id is in the
  // tier, `openBox` refuses another and the later text is not shown.
  const auto onSystemMsg = [this](const std::string& text) { SetSystemMsg(MessageId::Status, text); };

  on(EventId::ErrorMessage, &BaseLayer::onErrorMsg);
  on(EventId::SystemMessage, onSystemMsg);
  on(EventId::StatusMessage, onSystemMsg);
  on(EventId::PopupMessage, [this](MessageId id, const std::optional<std::string>& text) {
    // The cast to void drops the returned box, so that both ways out of the lambda have the same
    // return type.
    if (!text) return void(SetMsgPopup(id));
    std::string said = *text;
    // Words that come while a passing line of their kind still shows go below it and pass for their own time, rather
    // than being lost: a claim right after another is told as well.
    if (GameMsgPopup* open = IsOpenMsgPopup(id); open && open->isVisible() && open->letsTouchesThrough()) {
      // With "A" on show and "B" arriving, the new box reads "A", a line break, then "B".
      said = fmt::format("{}\n{}", open->msgText(), said);
      // The old box has to leave the tier before `SetSystemMsg`, since `openBox` returns null for
      // an id that it still finds there.
      open->removeFromParent();
      // The old box may have been queued for closing. If its id stayed in the queue, the next
      // `RemoveMsgPopup` would take away the box that replaces it.
      std::erase(closingBoxes_, id);
    }
    SetSystemMsg(id, said);
  });
  on(EventId::ShowPopup, [this](PopupId id) { GetPopupUI(id); });
  on(EventId::PurchaseCompleted, &BaseLayer::onShopBuyComplete);
  on(EventId::AskGoToGuildMaster, &BaseLayer::AskGotoGuildMaster);
  on(EventId::ServerDisconnected, &BaseLayer::DisConnectGameServer);
  // Any code other than 0 is passed over here without a message.
  on(EventId::ServerTransferred, [this](int failure) {
    if (failure == 0) ServerChangeOk();
  });

  on(EventId::LockUi, &BaseLayer::ShowLockPopupUI);
  on(EventId::LockNetwork, &BaseLayer::ShowLockPopupNet);
  on(EventId::ShortTouchLock, &BaseLayer::onPacketTimeLock);

  on(EventId::PlayMusic, [](const std::string& name) { NSoundMgr::getInstancePtr()->playSound(name); });
  on(EventId::PlaySound, [](const std::string& name) { NSoundMgr::getInstancePtr()->effectSound(name, false); });

  on(EventId::StartStage, &BaseLayer::onStartStage);
  on(EventId::StageRewarded, &BaseLayer::onRewardStage);
  on(EventId::GoToBattleReplay, &BaseLayer::onGoBattleScene);
  on(EventId::GoToRaidReplay, &BaseLayer::onGoRaidScene);
  on(EventId::GoToArenaBattle, &BaseLayer::onGoArenaScene);
  on(EventId::GoToTestBattle, &BaseLayer::onGoTestScene);

  on(EventId::StartScenario, [this](const std::string& file, bool forced) { onStageSenario(file, forced); });
  on(EventId::StartStageTutorial, [this](const std::string& file) { onStageTuto(file); });
  // Only stored here: `AttachGuideEffect` reads it the next time that it places the finger, and an
  // overlay already up is left as it is.
  on(EventId::GuideBlackLayer, [this](bool darkens) { guideBlackLayer_ = darkens; });
  on(EventId::RemoveBlackLayer, &BaseLayer::offBlackLayer);
  on(EventId::ArrivalWarning, &BaseLayer::onArriveEffect);
}

void BaseLayer::onErrorMsg(ResultCode code) {
  // Signing in is what throws the older session out.
  if (code == ResultCode::DuplicateUser && SceneControl::m_CurrSceneType < SceneType::NormalPlay) return;
  const auto* row = gameTables().probe<DataErrorMsg>(code);
  // A code that has no row, or whose row is not meant to be shown, ends here without a box.
  if (!row || !row->isShow) return;
  // Null when a box of the same id is already open; that box then keeps its first text.
  if (GameMsgPopup* box = SetMsgPopup(MessageId{row->popupMsgId})) box->SetMsgText(row->errorText);
}

void BaseLayer::onShopBuyComplete() {
  endPurchase();
  SetMsgPopup(MessageId::PurchaseCompleted);
  const CGameUI* confirmation = FindPopupUI(PopupId::ShopConfirm);
  if (confirmation && confirmation->isVisible()) BackClinkUI();
}

void BaseLayer::onStartStage(uint32_t stage) {
  const auto id = static_cast<StageId>(stage);
  // Checked before anything is written, so a stage without a reward row is neither saved nor
  // entered.
  if (!gameTables().probe<DataStageReward>(id)) return;
  GameStatic::m_nStageModeStage = id;
  // The stage goes to three places: the static above, the chapter in memory, which
  // `isPlayedStageCleared` reads during the battle, and the key-value store, flushed before the
  // scene changes.
  NGameDbMgr::getInstancePtr()->chapter.playStage = id;
  NGameDbMgr::setIntegerForKey(NGameDbMgr::kPlayStageKey, id);
  KeyValueStore::instance().flush();
  GameStatic::m_nControlState = 1;
  ChangeScene(SceneType::NormalPlay);
}

void BaseLayer::onRewardStage() {
  LayerPlayManager* battle = playManager();
  // The event reaches whatever scene is current, so it counts only where a stage battle runs.
  // Without a battle `playManager` gives null.
  if (battle && battle->isStageManager()) battle->ChagneState(eGame_Play_Type::Reward);
}

void BaseLayer::onGoBattleScene() {
  const auto [stage, formation] = BattleReplay::getInstancePtr()->replayScript();
  prepareBattle(BattleModeType::Normal, stage, formation);
  // A constant seed starts the shared generator from the same state for each replay. Random draws
  // added between here and the battle would shift the sequence that the battle sees.
  Random::instance().seed(BattleReplay::kReplaySeed);
  ChangeScene(SceneType::BattlePlay);
}

void BaseLayer::onGoRaidScene() {
  prepareBattle(BattleModeType::Raid, "stagedata/AddMode/RaidText.json", "");
  Random::instance().seed(BattleReplay::kReplaySeed);
  ChangeScene(SceneType::RaidPlay);
}

void BaseLayer::onGoArenaScene(int level) {
  GameStatic::m_nBattleModeType = BattleModeType::Arena;
  // Levels 0 to 2 pick an entry of the table. Any other level leaves the stage setting untouched,
  // and the scene still changes.
  if (level >= 0 && level < std::ssize(kArenaStages)) GameStatic::m_strBattleModeStage = kArenaStages[level];
  ChangeScene(SceneType::ArenaPlay);
}

void BaseLayer::onGoTestScene(std::optional<uint32_t> kind) {
  prepareBattle(BattleModeType::Test, "stagedata/AddMode/TestJson.json", "");
  // An event that carries no kind counts as kind 0.
  GameStatic::m_uTestModeTypeID = kind.value_or(0);
  ChangeScene(SceneType::TestPlay);
}

void BaseLayer::onArriveEffect(Arrivals arrivals) {
  // Stores the new value and compares the old one in a single step. A repeat of the same arrivals
  // returns here, so the effect that is running is not restarted.
  if (std::exchange(arrivals_, arrivals) == arrivals) return;
  if (arrivalWarning_) arrivalWarning_->removeFromParent();
  // By now the old effect is gone, so a value other than these two simply ends the warning.
  if (arrivals != Arrivals::Hostile && arrivals != Arrivals::Transports) return;

  const auto effect = arrivals == Arrivals::Hostile ? "world_warning_action" : "world_alliance_action";
  arrivalWarning_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, tier(LayerTier::MsgPopup));
  // It lights the edges of the screen, which a wide one has nearer to the middle.
  if (arrivalWarning_) arrivalWarning_->setScaleY(CGameShare::getInstancePtr()->GetLayerUIScale());
}
