#pragma once

#include <map>

#include "lobby/hud/hud_piece.h"
#include "registry/hud_mode.h"

class GameLobbyHudEventUI;

/// The right side of the HUD: the buttons that switch between the school, the stages, the city and the arena, and
/// those for quests, the market, the gift box, offers and events.
///
/// A mode button plays an animation when it is pressed, and the switch comes with that animation's event.
class GameLobbyHudBottomRight : public HudPiece {
 public:
  /// The player level at which the arena opens.
  static constexpr int kArenaLevel = 10;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override;

  void setHudMode(eHudMode mode);
  void RightAlarmCheck();
  /// Shows the button that helps the guild while anybody asks for help.
  void setSupportUpdate();

 private:
  /// What the city's button does. The guide sets it by number.
  enum class WorldAction { None = 0, MonsterLesson = 1, AttackLesson = 2, ResourceLesson = 3, Real = 4 };

  struct ModeButton {
    engine::Button* button = nullptr;
    engine::Node* anchor = nullptr;
    /// The effects' names, less "_idle" and "_action".
    std::string_view effects;
    EffectHandle idle;
    EffectHandle action;
  };

  // The mode buttons
  void addModeButton(eHudMode mode, std::string_view button, std::string_view anchor, std::string_view effects,
                     void (GameLobbyHudBottomRight::*onPress)());
  void onSchool();
  void onStage();
  void onArena();
  void onWorld();
  void World_Func_Real();
  void startLesson();
  void playAction(eHudMode mode);
  void EffectEvent();
  void EffectComplete();
  void setModeButtonsTouchable(bool touchable);

  void setLocked(eHudMode mode, bool locked);
  void ArenaButtonOpenCheck();
  void StageButtonOpenCheck();
  void WorldButtonOpenCheck();
  void onTutoWorldReady(int action);
  void gotoShoolGuideCheck();

  // The other buttons
  void CreateHudEvent();
  void onHideHudEventButton(engine::Vec2 touch);
  void QuestAlarmCheck();
  void FirstAlarmCheck();
  [[nodiscard]] static bool IsMarketAlarm();
  void GiftBoxBtnUpdate();
  void onGiftReady();
  void LevelShopButtonOpenCheck();
  void onLevelShop();
  void onQuestButton();
  void onAllSupport();

  engine::Node* layout_ = nullptr;
  std::map<eHudMode, ModeButton> modeButtons_;
  eHudMode chosenMode_ = eHudMode::School;
  WorldAction worldAction_ = WorldAction::None;
  GameLobbyHudEventUI* events_ = nullptr;
};
