#pragma once

#include "arena/battle/arena_tier_change.h"
#include "battle/screens/battle_guests.h"
#include "engine/scene/ref.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/base/game_ui.h"

class GameArenaDetailResult;
class ReSkeletonAnimation;

/// After an arena fight: the verdict, the points counting to their new value, a change of tier, and the ways on.
class GameArenaResultUI : public CGameUI, public ArenaResultScreen {
 public:
  ~GameArenaResultUI() override;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;
  void BackClick() override;

  void SetResultUI() override;

  [[nodiscard]] bool victory() const { return victory_; }
  [[nodiscard]] const ArenaTierChange& tierChange() const { return tierChange_; }
  [[nodiscard]] GameArenaDetailResult* statistics() const { return statistics_; }
  [[nodiscard]] ReSkeletonAnimation* resultEffect() const { return resultEffect_.get(); }
  [[nodiscard]] ReSkeletonAnimation* tierEffect() const { return tierEffect_.get(); }

 private:
  void SetIllist();
  void SetArenaPoint();
  void CreateEffect();
  void EffectResultState();
  void EffectTierState();
  void removeEffects();

  void onArenaMatch();
  void onDetailResult();
  void onGotoArena();
  void onGotoLobby();
  void leave();
  void onMatchFailed();

  bool victory_ = false;
  /// Hidden for a fight again, until its fight starts or its request fails.
  bool awaitingMatch_ = false;
  GameArenaDetailResult* statistics_ = nullptr;
  engine::Weak<ReSkeletonAnimation> resultEffect_;
  engine::Weak<ReSkeletonAnimation> tierEffect_;
  ArenaTierChange tierChange_;
};
