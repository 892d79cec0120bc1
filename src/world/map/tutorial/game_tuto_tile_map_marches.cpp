// The tutorial's marches, which run on the device's clock, and the reports that they leave in the mail.

#include <fmt/format.h>

#include "battle/flow/model/battle_replay.h"
#include "battle/flow/replay/battle_mode_manager.h"
#include "common/game_static.h"
#include "engine/actions/actions.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tilemap/tile_map.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/guide_manager.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_msg.h"
#include "net/requests/guild/network_community.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/deck_type.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_replay_popup.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

using engine::Vec2;
using enum eWorld_Move;
namespace act = engine::act;

namespace {

/// The tutorial's marches take this share of the real map's time.
constexpr double kMarchTimeShare = 0.5;
/// A march is over this long before its figure arrives, so that what it finds there happens as it gets there.
constexpr int kArrivalLead = 2;
constexpr int kCollectingSeconds = 4;
/// After the gathering's battle has started, its march waits so long before it is looked at again.
constexpr int kGatheringPause = 10;
constexpr std::string_view kUnknown = "???";
constexpr UserId kNobody = static_cast<UserId>(-1);

constexpr float kReplayPopupRise = 140;
constexpr float kReplayPopupDelay = 4;
constexpr float kReplayPopupFade = 0.1f;
constexpr uint8_t kOpaque = 255;
constexpr float kWinEffectRise = 80;
constexpr float kGatheringZoom = 1.4f;
constexpr float kGatheringZoomStart = 0.4f;
constexpr float kGatheringZoomLength = 0.1f;
constexpr int kHostileArmies = 2;
constexpr std::string_view kTutorialBattle = "stagedata/AddMode/30VS30_Tuto.json";
constexpr std::string_view kTutorialFormation = "DefaultFormation";

int64_t now() {
  return engine::Clock::instance().now();
}

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

std::string dateText() {
  const std::tm local = engine::Clock::instance().localNow();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

/// [user, nickname, guild, column, row, character] of a report's player, where the report wants the player. Both
/// reports name the player, so that the report's own side never reads blank.
void writePlayer(Json::Value& block) {
  const sNetUserInfo& user = userInfo();
  block[0] = user.userId;
  block[1] = user.nickname;
  block[2] = NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName;
  block[3] = GameTutoTileMap::kHomeTile.x;
  block[4] = GameTutoTileMap::kHomeTile.y;
  block[5] = user.representCharId;
}

/// The school's defenders in the rally report are the player's own: the fighters of the world's defence, else those of
/// the stages, else the first five held, each in place of a card of the defenders' first line, whose strength in the
/// battle stays. A player without fighters keeps the report's.
void writeDefenders(Json::Value& side) {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  CardList fighters = inventory.GetCharInGameCard(eDeckSettingType::WorldDefence);
  if (fighters.empty()) fighters = inventory.GetCharInGameCard(eDeckSettingType::Stage);
  if (fighters.empty()) fighters.assign(inventory.characters().begin(), inventory.characters().end());
  if (fighters.empty()) return;
  Json::Value& leaderCards = side[0][7];
  Json::Value& line = side[2][0][0];
  if (!leaderCards.isArray() || !line.isArray()) return;
  Json::Value shown{Json::arrayValue};
  for (Json::ArrayIndex at = 0; at < leaderCards.size() && at < fighters.size() && at < line.size(); ++at) {
    const GameItem& card = *fighters[at];
    Json::Value& entry = line[at];
    entry[1] = static_cast<Json::Int>(card.dataId());
    entry[2] = card.m_pData ? toInt(card.m_pData->attribute) : 0;
    entry[3] = card.m_nGrade;
    entry[4] = card.GetLevel();
    entry[5] = card.m_nCount;
    entry[6] = card.m_nReinforce;
    shown.append(entry[0]);
  }
  leaderCards = shown;
}

/// Files a report of the tutorial's as the current post, unless there is nothing to file.
bool filePost(PostId id, const Json::Value& mailRows, const Json::Value& detail) {
  GamePostManager& posts = mail();
  posts.m_nCurrentPost = id;
  const Reply rows{mailRows};
  posts.LoadPost(rows[0]);
  const auto post = posts.getPostInfo(GamePostManager::kCurrentPost);
  if (!post) return false;
  post->date = dateText();
  // The report is no answer that a popup waits for, so the flag is down again once it is read.
  posts.m_bReplay = true;
  posts.LoadDetailPost(id, Reply{detail});
  posts.m_bReplay = false;
  posts.setPostRead(ePostTabType::Battle, true);
  LayerEventMgr::RunLayerEvent(EventId::CheckBadges);
  // The server keeps it too, so that it outlasts this run of the game as every other report does.
  NNetworkMsg::Msg_Report_Keep_Send(id, rows[0][2].as<ReportKind>(), rows[0][3].json(), detail);
  return true;
}

}  // namespace

void GameTutoTileMap::CreateWorldArrow(eWorld_Move kind, Vec2 target) {
  LayerEventMgr::RunLayerEvent(EventId::RemoveBlackLayer);
  if (BaseLayer* layer = ownerLayer()) layer->ShowLockPopupUI(true);
  LayerEventMgr::RunSoundEvent("Button_world_battle");
  const Vec2 home = playerCopy_ ? playerCopy_->tile : kHomeTile;
  const auto seconds = static_cast<int>(GameStatic::WorldDistanceTime(home, target) * kMarchTimeShare);
  AddWorldArrow(kind, home, target, seconds);
}

void GameTutoTileMap::AddWorldArrow(eWorld_Move kind, Vec2 start, Vec2 end, int seconds) {
  CArrowData record;
  if (kind == MusterAttackMove) {
    record.ownerId = kNobody;
    record.ownerName = kUnknown;
    record.text = kUnknown;
  } else if (playerCopy_) {
    record.ownerId = playerCopy_->userId;
    record.ownerName = playerCopy_->name;
  }
  record.id = static_cast<MarchId>(nextMarchId_++);
  record.kind = kind;
  record.startTile = start;
  record.endTile = end;
  record.setTimes(seconds, seconds);

  const auto march = engine::make<WorldArrow>();
  march->SetArrowData(std::move(record));
  if (tileMap_) march->AttachChild(*tileMap_, layers_);
  march->SetCliping(false);
  march->data().arrivalTime -= kArrivalLead;
  marches_[static_cast<int>(march->data().id)] = march;
}

std::vector<const WorldArrow*> GameTutoTileMap::marches() const {
  std::vector<const WorldArrow*> list;
  for (const auto& [id, march] : marches_) list.push_back(march);
  return list;
}

void GameTutoTileMap::ArrowUpdate() {
  const int64_t time = now();
  for (auto entry = marches_.begin(); entry != marches_.end();) {
    WorldArrow& march = *entry->second;
    if (time > march.data().arrivalTime && !ArrowChange(march) && march.data().endTile == kHomeTile) {
      march.clear();
      entry = marches_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void GameTutoTileMap::turnBack(WorldArrow& march, eWorld_Move returnKind, bool recreateFigure) {
  CArrowData& data = march.data();
  data.kind = returnKind;
  march.ReturnExChange();
  data.setTimes(data.totalSeconds, data.totalSeconds);
  march.SetCliping(false);
  march.ResetAttach(recreateFigure);
}

bool GameTutoTileMap::ArrowChange(WorldArrow& march) {
  CArrowData& data = march.data();
  // What happens at the target happens where the march went, not where it turns back to.
  const Vec2 target = data.endTile;
  switch (data.kind) {
    case Attack: {
      if (auto* school = dynamic_cast<WorldChar*>(objectAt(target))) {
        school->data().state = AvataState::Lost;
        school->SetState();
      }
      turnBack(march, ReturnWin, true);
      if (target == kReportTile) {
        setBattleData();
        setReplayPopup(target);
      } else {
        releaseLock();
      }
      setWinEffect(target);
      return true;
    }
    case CollectMove: {
      WorldObject* object = objectAt(target);
      if (auto* field = dynamic_cast<WorldResource*>(object)) {
        field->gathering.userId = data.ownerId;
        field->SetAnimation();
        data.kind = Collecting;
        data.setTimes(data.totalSeconds, kCollectingSeconds);
        march.SetCliping(true);
        guideManager().runGuide(GuideType::WorldResources);
        releaseLock();
      } else {
        // Another kind of object keeps the march where it is, but the map must not stay locked.
        if (!object) turnBack(march, CollectReturn, false);
        releaseLock();
      }
      return true;
    }
    case MusterAttackMove:
      gatherDone_ = true;
      setGatherBattleData();
      data.arrivalTime += kGatheringPause;
      return true;
    case Collecting:
      RemoveWorldObject(target);
      turnBack(march, CollectReturn, false);
      return true;
    case MonsterMove: {
      auto* monster = dynamic_cast<WorldMonster*>(objectAt(target));
      if (monster && !monster->IsRunDeadAni()) {
        monster->TutoRunDeadAni();
        objects_.erase(target);
        dyingMonsters_.push_back(target);
      }
      turnBack(march, MonsterReturnWin, true);
      guideManager().runGuide(GuideType::WorldMonsterAttack);
      releaseLock();
      return true;
    }
    default: return false;
  }
}

void GameTutoTileMap::releaseLock() {
  if (BaseLayer* layer = ownerLayer()) layer->ShowLockPopupUI(false);
}

void GameTutoTileMap::RemoveWorldObject(Vec2 tile) {
  if (const auto found = objects_.find(tile); found != objects_.end()) {
    found->second->clear();
    objects_.erase(found);
  }
  world().RemoveWorldObject(tile);
}

void GameTutoTileMap::ObjectUpdate() {
  std::erase_if(dyingMonsters_, [](Vec2 tile) {
    auto* monster = world().find<WorldMonster>(tile);
    if (!monster) return !world().FindWorldObject(tile);
    if (!monster->IsRunDeadAni()) return false;
    monster->clear();
    world().RemoveWorldObject(tile);
    return true;
  });
}

// The reports

void GameTutoTileMap::setBattleData() {
  mail().m_nCurrentPost = kBattlePost;
  if (mail().getPostInfo(kBattlePost)) return;
  Json::Value detail = Reply{battleMail_}[1].json();
  if (detail.isArray() && detail[2].isArray()) writePlayer(detail[2][0]);
  filePost(kBattlePost, battleMail_, detail);
}

void GameTutoTileMap::setReplayPopup(Vec2 tile) {
  const auto replay = effectNode_ ? CGameUI::CreateUI<GameReplayPopup>(ownerLayer()) : nullptr;
  if (!replay) return endMoveAttack();
  replay->Start();
  replay->SetReportId(kBattlePost);
  replay->setPosition(GetTileToPosTransPos(tile) + Vec2{0, kReplayPopupRise});
  replay->setOpacity(0);
  effectNode_->addChild(replay, GameWorldTileMap::kReplayZ);
  replay->runAction(act::sequence(
      {act::delay(kReplayPopupDelay), act::fadeTo(kReplayPopupFade, kOpaque), act::call([this] { endMoveAttack(); })}));
}

void GameTutoTileMap::endMoveAttack() {
  releaseLock();
  guideManager().checkProcess();
}

void GameTutoTileMap::setWinEffect(Vec2 tile) {
  if (!effectNode_) return;
  const Vec2 at = GetTileToPosTransPos(tile) + Vec2{0, kWinEffectRise};
  if (auto* effect = NEffectMgr::getInstancePtr()->RunEffect("fx_worldmapresult_win", effectNode_, at)) {
    effect->setZOrder(GameWorldTileMap::kBattleEffectZ);
  }
}

void GameTutoTileMap::setAttackGather() {
  if (BaseLayer* layer = ownerLayer()) layer->ShowLockPopupTuto(true);
  const auto seconds = static_cast<float>(gatherSeconds_);
  runAction(act::sequence(
      {act::delay(seconds * kGatheringZoomStart), act::scaleTo(seconds * kGatheringZoomLength, kGatheringZoom)}));
  LayerEventMgr::RunLayerEvent(EventId::ArrivalWarning, kHostileArmies);
  AddWorldArrow(MusterAttackMove, gatherStart_, kHomeTile, gatherSeconds_);
}

void GameTutoTileMap::setGatherBattleData() {
  Json::Value detail = Reply{gatherMail_}[1].json();
  // Riverside Raiders attack and beat the school's defenders, as the school shows after the battle: the second side,
  // the defence, is the player's.
  if (detail.isArray() && detail[2].isArray() && detail[2][1].isArray()) {
    writePlayer(detail[2][1][0]);
    writeDefenders(detail[2][1]);
  }
  if (!filePost(kGatheringPost, gatherMail_, detail)) return;
  mail().m_nCurrentPost = kGatheringPost;
  BattleModeManager::getInstancePtr()->isFiveOnFive = false;
  BattleReplay::getInstancePtr()->fromMailBox = false;
  GameStatic::m_nBattleModeType = BattleModeType::Normal;
  GameStatic::m_strBattleModeStage = kTutorialBattle;
  GameStatic::m_strBattleModeFormation = kTutorialFormation;
  engine::Random::instance().seed(BattleModeManager::kReplaySeed);
  if (BaseLayer* layer = ownerLayer()) layer->ChangeScene(SceneType::BattlePlay);
}
