#pragma once

#include <deque>
#include <functional>

#include "battle/flow/game_mode.h"

class FieldLayer;

/// What the modes of all battles share: a layer, a play manager, skill objects and the frame that steps them.
class FieldMode : public GameMode {
 public:
  /// Steps the characters, the skill objects, the play manager and the layer, in slow motion if there is one.
  void update(float dt) override;
  void Clear() override;
  void AppBack() override;
  void End(LobbyView view) override;
  void GameModePlay() override;
  [[nodiscard]] BaseLayer* GetLayer() const override;

  /// There from `init` to `Clear`.
  [[nodiscard]] FieldLayer& layer() const;

  /// The effects that announce a battle's start and its outcome.
  static constexpr std::string_view kStartBanner = "start_fight01";
  static constexpr std::string_view kWinBanner = "end_win01";
  static constexpr std::string_view kLoseBanner = "end_lose01";
  /// Plays a UI effect in the middle of the screen, as wide as the screen.
  ReSkeletonAnimation* showBanner(std::string_view effect) const;
  /// Whether the banner shown last is still playing.
  [[nodiscard]] bool bannerPlaying() const;
  /// Runs `show` once no banner plays, in the order asked, and at once when none does: for what could not be read
  /// over a banner, such as a stage's call to the player.
  void afterBanner(std::function<void()> show);

 protected:
  /// The body of `init`.
  void assemble(FieldLayer& layer, std::unique_ptr<GamePlayManager> manager);
  /// The same for a battle that the player only watches, whose screens are there from the beginning.
  void assembleShow(FieldLayer& layer, std::unique_ptr<GamePlayManager> manager);
  /// Has the play manager load the battle. When it cannot, the scene goes back to the lobby and this gives false.
  [[nodiscard]] bool loadBattle();

 private:
  engine::Weak<FieldLayer> layer_;
  mutable engine::Weak<ReSkeletonAnimation> banner_;
  std::deque<std::function<void()>> afterBanner_;
};
