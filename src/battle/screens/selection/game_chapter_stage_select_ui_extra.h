#pragma once

#include <map>
#include <vector>

#include "battle/screens/selection/stage_select_data.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class Character;
class GameStageSelectUI;

/// A chapter's map, which scrolls sideways. Each stage is a rival under a title bar, and the player's character walks
/// among them. Chapters and stage indexes count from 0.
class GameChapterStageSelectUIExtra : public CGameUI {
 public:
  /// The page owns the map.
  explicit GameChapterStageSelectUIExtra(GameStageSelectUI& page) : page_{page} {}

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override;
  void setVisible(bool visible) override;
  void update(float dt) override;

  [[nodiscard]] int chapter() const { return chapter_; }
  /// Builds that chapter of the chosen mode, and has the page follow.
  void SetChapter(int chapter);
  void preChapter();
  void nextChapter();

  /// Goes to the stage that is to be played next.
  void gotoNextStageCharcter();
  /// Goes to the stage that was shown or played last.
  void gotoBeforeStageCharcter();
  /// Puts the player's character beside a stage of this chapter.
  void onGotoStageCharcter(int index, bool scroll);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 protected:
  void teardown() override { clear(); }

 private:
  struct Rival {
    engine::Weak<Character> figure;  ///< Null when it could not be made.
    float baseScale = 1;
  };
  struct Fling {
    float speed = 0;  ///< At its start.
    float seconds = 0;
    float secondsLeft = 0;
  };

  void LoadJson();
  [[nodiscard]] Character* addFigure(uint32_t characterId, float speedFactor);
  void addPlayer();
  void showBackground();
  void addRival(const ChapterStagePosInfo& stage, int index);
  void addMarks(const ChapterStagePosInfo& stage, int index);
  [[nodiscard]] Character* rivalAt(int index) const;

  void showStage(int chapter, int index);
  void selectStage(int chapter, int index);
  void pointAtStage(StageId stage);

  void scrollTo(float x);
  void DeltaUpdate(float dt);
  void CharZorderUpdate();
  void SetCharacterPosYScale();

  GameStageSelectUI& page_;
  StageSelectData data_;
  engine::Node* scenery_ = nullptr;  ///< Its x is how far the map has scrolled.
  engine::Node* ground_ = nullptr;   ///< All that stands on the map, around the map's centre.
  std::string backgroundName_;
  int chapter_ = 0;
  std::vector<Rival> rivals_;
  engine::Weak<Character> player_;
  std::map<int, StageId> rememberedStage_;  ///< By mode.

  bool started_ = false;
  float clock_ = 0;
  float dragStartTime_ = 0;
  float dragStartScroll_ = 0;
  Fling fling_;
};
