#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class Character;
class ReSkeletonAnimation;

/// The intro between a match found and its fight: both players face each other until the versus sign gives the word,
/// and the arena battle begins with the stage of the match grade.
class GameArenaVersus : public CGameUI {
 public:
  struct sVersusUI {
    engine::Node* fighter = nullptr;
    engine::Node* illustration = nullptr;
    engine::Text* name = nullptr;
    engine::Text* guild = nullptr;
    engine::Node* tier = nullptr;
    std::string picture;  ///< The illustration last shown, to drop from the texture cache.
  };

  ~GameArenaVersus() override;

  bool init() override;
  void UiEvent() override;
  /// Adds the backdrop, unless the intro is the arena scene's own.
  void Start() override;
  void withoutBackdrop() { backdrop_ = false; }
  void clear() override;

  void eventArenaStart();

  /// The player's side first.
  [[nodiscard]] const sVersusUI& side(bool mine) const { return sides_[mine ? 0 : 1]; }
  [[nodiscard]] Character* fighter(bool mine) const;

 private:
  void setNickName();
  void setGuildName();
  void setRepresentChar();
  void setRepresentSpine();
  void setTireIcon();
  void visibleAction();
  void RemoveCharacter();
  void EffectComplete();
  void EffectEvent();
  /// Leads on to the battle.
  static void goToBattle();
  void dropPictures();

  engine::Node* effectHolder_ = nullptr;
  std::array<sVersusUI, 2> sides_{};
  std::array<engine::Weak<Character>, 2> fighters_;
  bool leaving_ = false;
  bool backdrop_ = true;
};
