#include "school/facilities/training/game_trainning_merin.h"

#include <fmt/format.h>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "engine/core/random.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_node.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "player/cards/game_item.h"
#include "player/jobs/facility_jobs.h"
#include "school/facilities/training/workbench_cells.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kAttacks = 3;

/// The message that says why a card in that state cannot train; none for a card that can.
std::optional<MessageId> refusalOf(CardState state) {
  switch (state) {
    case CardState::Away: return MessageId::CardAway;
    case CardState::Training: return MessageId::CardInTraining;
    case CardState::Injured: return MessageId::CardInjured;
    case CardState::BeingCured: return MessageId::CardBeingCured;
    default: return std::nullopt;
  }
}

}  // namespace

GameTrainningMerin::~GameTrainningMerin() {
  GameTrainningMerin::removeModel();
}

Character* GameTrainningMerin::shownCharacter() const {
  return character_.get();
}

engine::Ref<CGameUI> GameTrainningMerin::makeCell() {
  return CreateUI<NpcMerinCharCell>(ownerLayer());
}

bool GameTrainningMerin::mayPlace(GameItem& card) {
  if (card.m_nState == CardState::Ready) return true;
  if (const auto message = refusalOf(card.m_nState); message && ownerLayer()) ownerLayer()->SetMsgPopup(*message);
  return false;
}

void GameTrainningMerin::setVisible(bool visible) {
  GameWorkbench::setVisible(visible);
  if (visible) {
    CreateSpine();
  } else {
    RemoveSpine();
  }
}

void GameTrainningMerin::clear() {
  RemoveSpine();
  GameTrainningMerin::removeModel();
  GameWorkbench::clear();
}

void GameTrainningMerin::CreateSpine() {
  if (sandbag_) return;
  sandbag_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("ui_fx_sandbag_idle", get("node_sandbag_spine"));
}

void GameTrainningMerin::RemoveSpine() {
  if (ReSkeletonAnimation* sandbag = sandbag_) sandbag->removeFromParent();
  sandbag_.reset();
}

void GameTrainningMerin::showModel(GameItem* card) {
  if (!card) return;
  Character* shown = character_;
  if (shown && shown->characterId() == static_cast<uint32_t>(card->dataId())) return;
  GameTrainningMerin::removeModel();
  Character* figure = CharacterManager::getInstancePtr()->CreateTempCharacter(card);
  if (!figure) return;
  if (engine::Node* holder = get("node_char_spine")) holder->addChild(figure);
  if (engine::SkeletonNode* skeleton = figure->ani().skeleton()) {
    skeleton->setCompleteListener([this](const engine::TrackEntry&) { CompleteSpineAnimation(); });
    skeleton->setEventListener(
        [this](const engine::TrackEntry&, const engine::SkeletonEvent& event) { EventSpineAnimation(event.name); });
  }
  character_ = figure;
}

void GameTrainningMerin::removeModel() {
  Character* figure = character_;
  if (!figure) return;
  character_.reset();
  if (engine::SkeletonNode* skeleton = figure->ani().skeleton()) {
    skeleton->setCompleteListener({});
    skeleton->setEventListener({});
  }
  CharacterManager::getInstancePtr()->RemoveCharacter(figure->instanceId());
}

void GameTrainningMerin::setModelState(int panel) {
  Character* figure = character_;
  if (!figure) return;
  if (panel <= 1) {
    figure->SetAniState(AniState::Idle);
  } else {
    figure->ani().KeySetAnimation("char_attack_1", true);
  }
}

void GameTrainningMerin::CompleteSpineAnimation() {
  Character* figure = character_;
  const TrainingAndPracticeEvent* job = selectedJob();
  if (!figure || !job || job->state != JobState::Running) return;
  const int draw = engine::Random::instance().integer(0, 1000);
  if (!figure->ani().KeySetAnimation(fmt::format("char_attack_{}", draw % kAttacks + 1), true)) {
    figure->ani().KeySetAnimation("char_attack_1", true);
  }
}

void GameTrainningMerin::EventSpineAnimation(std::string_view event) {
  ReSkeletonAnimation* sandbag = sandbag_;
  if (!sandbag) return;
  const std::string_view name = event.substr(0, event.find(','));
  if (name != "fire" && name != "attack" && name != "action") return;
  sandbag->setAnimation(0, "ui_fx_sandbag_damage", false);
  sandbag->addAnimation(0, "ui_fx_sandbag_idle", true);
}
