/*
 * Plays the campaign as a player would meet it, from the lessons of the first stages to chapter
 * 10. Tourist jumps straight into a stage with a deck of a chosen rank, and playOn fights it in
 * long frames until it is decided or a lesson stops it. The lessons are then done with real drags
 * and taps, while the chapter tests expect a win on automatic in all twenty stages of a chapter.
 * The music room test goes through the menus instead and follows each fighter for signs of idling.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <span>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/states/ai_base.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/node_search.h"
#include "common/scene_control.h"
#include "data/records/stages.h"
#include "engine/core/random.h"
#include "player/cards/game_inventory.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "support/battle_view.h"
#include "support/campaigner.h"

namespace {

using State = eGame_Play_Type;

constexpr int kNormal = 0;
constexpr int kHard = 1;
constexpr int kStagesPerChapter = 10;
constexpr int kStagesWithLessons = 2;
constexpr int kHighestGrade = 6;
constexpr int kLevelsPerGrade = 5;
constexpr std::array<DataId, 4> kStarters{10101, 10201, 10301, 10401};
/// Long frames, so that a chapter's twenty battles take few of them.
constexpr Driver::Seconds kLongFrame{0.1};
// Measured in game time; a battle that takes longer counts as one that does not end.
constexpr Driver::Seconds kLongestBattle{240};

// An empty pair of braces passed to setDeck means this default, a deck of grade 1 and level 1.
struct Rank {
  int grade = 1;
  int level = 1;
};

/// Half a grade for each chapter: what the starters need by its end, without equipment.
Rank fittingRank(int chapter) {
  // Chapter 1 gives 4 / 2 = 2 and level 1; chapter 2 gives 5 / 2 = 2 with a rest, so level 5 * 2 /
  // 2 = 5. Chapter 8 has grade 5 and level 12, rounded down from 12.5. From chapter 10 on the cap
  // holds the rank at grade 6 and level 15.
  const int grade = std::min((chapter + 3) / 2, kHighestGrade);
  const bool isHalfway = chapter + 3 > 2 * grade;
  return {grade, isHalfway ? kLevelsPerGrade * grade / 2 : 1};
}

StageId stageId(int mode, int chapter, int number) {
  // Chapters and numbers count from 1: the third hard stage of chapter 2 is 10000 * 2 + 10 * 1 + 3
  // = 20013.
  return 10000 * (mode + 1) + kStagesPerChapter * (chapter - 1) + number;
}

/// Enters stages without asking the server, and leaves them before the result is sent.
class Tourist : public Player {
 public:
  explicit Tourist(const Account& account = Account::afterTutorial(), engine::Size frameSize = {1280, 720})
      : Player{account, frameSize} {}

  // Makes new cards on each call, so a change of rank replaces the deck and does not raise the
  // cards of the earlier one.
  void setDeck(Rank rank, std::span<const DataId> cards = kStarters) {
    ItemManager& items = *ItemManager::getInstancePtr();
    CardList deck;
    for (const DataId card : cards) deck.push_back(items.CreateItem(card, rank.grade, rank.level, false));
    items.inventory().setDeck(eDeckSettingType{0}, deck);
  }

  void enter(StageId stage) {
    // The scene reads the stage from these globals, so they are set before the change is asked
    // for. The mode is derived from the stage id, which keeps the two in agreement.
    GameStatic::m_nStageMode = GameStatic::StagePassing(stage).mode;
    GameStatic::m_nStageModeStage = NGameDbMgr::getInstancePtr()->chapter.playStage = stage;
    GameStatic::m_nControlState = GameMode::kManualControl;
    fighters().manualPlay = false;
    SceneControl::NextChangeScene(SceneType::NormalPlay);
    // Lets the change begin before the state is read, since the battle before may have left its
    // own state behind.
    step();
    waitForState(*this, State::Ready);
    while (playState() == State::Ready) frame(kLongFrame);
  }

  /// Reads the story and fights on automatic, until a lesson begins or the battle is decided. Tells whether it is won.
  bool playOn() {
    // The limit counts the frames of this loop, not what the taps through the story may take. Tuto
    // ends the loop although nothing is decided, so the caller can do the lesson and call again.
    for (Seconds time{}; !GamePlayManager::isDecided() && playState() != State::Tuto; time += kLongFrame) {
      if (time > kLongestBattle) fail(fmt::format("stage {} does not end", GameStatic::m_nStageModeStage));
      if (playState() == State::Scenario) readOn();
      frame(kLongFrame);
    }
    // False stands for a lesson as well as for a loss, so wins() suits only stages that do not
    // stop to teach.
    return playState() == State::Clear;
  }

  bool wins(StageId stage) {
    enter(stage);
    return playOn();
  }

  void readOn() {
    while (sees("button_next")) tap("button_next");
  }

  /// A point of the field, on the screen.
  [[nodiscard]] engine::Vec2 onScreen(engine::Vec2 point) const {
    // The battle's nodes live in the Game tier, whose own shift and scale have to be applied
    // before a touch can hit them.
    return layer().tier(LayerTier::Game)->toWorld(point);
  }
};

/// Plays up to the next lesson, does as it says, and reads its end.
void learn(Tourist& player, const std::string& lesson, const std::function<void()>& deed) {
  player.playOn();
  // A failed assertion leaves this function but not the test that called it.
  ASSERT_EQ(playState(), State::Tuto) << lesson;
  player.readOn();
  player.run(0.5s);
  player.screenshot("lesson_" + lesson);
  // The text has to be closed before the deed, and the button that appears afterwards shows that
  // the lesson took it as done.
  deed();
  player.waitFor("button_next");
  player.readOn();
  waitForState(player, State::Progress);
}

TEST(BattleFlow, TheStarterDeckLearnsAndWinsTheFirstThreeStages) {
  Tourist player;
  // The account comes with the tutorial behind it. Without its clears the first two stages stop
  // for their lessons.
  NGameDbMgr::getInstancePtr()->InitStageClearInfo();
  player.setDeck({});
  // Aims 60 above the fighter's position, and looks it up at the moment of the call because the
  // teams keep moving.
  const auto bodyOf = [&](const CharacterList& team) {
    return player.onScreen(team.front()->position() + engine::Vec2{0, 60});
  };

  player.enter(stageId(kNormal, 1, 1));
  learn(player, "move", [&] { player.drag(bodyOf(fighters().players()), player.onScreen({0, -120})); });
  learn(player, "target", [&] { player.drag(bodyOf(fighters().players()), bodyOf(fighters().enemies())); });
  EXPECT_TRUE(player.playOn());

  player.enter(stageId(kNormal, 1, 2));
  constexpr int kFirstSkillButton = 9011;
  learn(player, "skill", [&] { player.tap(getChildByTag_Tarvo(kFirstSkillButton, &player.layer())); });
  EXPECT_TRUE(player.playOn());

  EXPECT_TRUE(player.wins(stageId(kNormal, 1, 3)));
}

class FirstLessons : public testing::TestWithParam<engine::Size> {};

/// The first stage's lessons ask for a drag by name; a tap where the finger points, which gives no order, shows that
/// line again, and the drag then does what it says.
TEST_P(FirstLessons, ATapWhereTheFingerPointsSaysAgainToDrag) {
  Tourist player{Account::afterTutorial(), GetParam()};
  NGameDbMgr::getInstancePtr()->InitStageClearInfo();
  player.setDeck({});
  const auto bodyOf = [&](const CharacterList& team) {
    return player.onScreen(team.front()->position() + engine::Vec2{0, 60});
  };
  const std::string size = fmt::format("{}x{}", GetParam().width, GetParam().height);
  const auto tapAndReread = [&](const std::string& lesson, std::string_view line) {
    player.playOn();
    ASSERT_EQ(playState(), State::Tuto) << lesson;
    player.waitForText(line, 5s);
    player.readOn();
    player.run(0.9s);
    player.screenshot("lesson_" + lesson + "_drag_" + size);
    player.tapAt(bodyOf(fighters().players()));
    // The same line once more shows that the tap was noticed but not taken for the order. After it
    // is read, the state is still Tuto with no dialog open, so the drag remains to be done.
    player.waitForText(line, 5s);
    EXPECT_EQ(playState(), State::Tuto);
    player.screenshot("lesson_" + lesson + "_again_" + size);
    player.readOn();
    player.run(0.5s);
    EXPECT_FALSE(player.sees("bg_dialog")) << "the wait goes on";
  };

  player.enter(stageId(kNormal, 1, 1));
  tapAndReread("move", "First, posture. Drag Jun to an empty spot on the ground");
  player.drag(bodyOf(fighters().players()), player.onScreen({0, -120}));
  player.waitForText("Good. Left alone");
  player.readOn();
  waitForState(player, State::Progress);

  tapAndReread("target", "Drag one of us");
  player.drag(bodyOf(fighters().players()), bodyOf(fighters().enemies()));
  player.waitForText("Target locked!");
  player.readOn();
  waitForState(player, State::Progress);
}

// The names may hold letters, digits and underscores, which a size such as 1280x720 fits.
INSTANTIATE_TEST_SUITE_P(Windows, FirstLessons,
                         testing::Values(engine::Size{1280, 720}, engine::Size{2340, 1080}, engine::Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

class OnAutomatic : public testing::TestWithParam<uint32_t> {};

/// On automatic, the music room's band is fought to the end and nobody stands idle for long, whatever the others are
/// about to do: not even when a rival's strike has carried it a step past the edge, where nobody can hit it while it
/// heals its band and hits back (as it does with these seeds). What each fighter does is logged by the second.
TEST_P(OnAutomatic, NobodyStandsStillInTheMusicRoom) {
  Campaigner player{accountWithClears(6)};
  player.openStage(7);
  player.tap("button_start");
  player.waitForScene(SceneType::NormalPlay);
  // Seeded once the battle scene stands, so that random numbers drawn on the way there cannot
  // shift the course of the fight.
  engine::Random::instance().seed(GetParam());
  std::string log;
  // For each fighter, where it was at the last look and for how many seconds it has stood there.
  std::map<InstanceId, std::pair<engine::Vec2, float>> standing;
  float longest = 0;
  constexpr Driver::Seconds kStep{0.25};
  for (Driver::Seconds time{}; time < kLongestBattle && !GamePlayManager::isDecided(); time += kStep) {
    while (player.sees("button_next")) player.tap("button_next");
    // Automatic play is switched on as soon as its button can be seen, which may be after some
    // story.
    if (fighters().manualPlay && player.sees("button_auto_skill")) player.tap("button_auto_skill");
    player.run(kStep);
    // Steps are 0.25 s, so the rest is 0, 0.25, 0.5 or 0.75, and only 0 lies below half a step.
    // This gives one line of the log for each second.
    const bool onTheSecond = std::fmod(time.count(), 1.0) < kStep.count() / 2;
    if (onTheSecond) log += fmt::format("{:>5.1f}s", time.count());
    for (Character* fighter : fighters().players()) {
      if (fighter->NotSearch()) continue;
      const AiController& ai = fighter->ai();
      auto& [at, stood] = standing[fighter->instanceId()];
      // Compared with the last look and not with where the idling began, so a fighter counts as
      // standing if it moves less than 3 in a quarter of a second. Any other state sets its time
      // back to 0.
      const bool stands = ai.currentState() == AiState::Idle && fighter->position().distance(at) < 3;
      stood = stands ? stood + static_cast<float>(kStep.count()) : 0;
      at = fighter->position();
      longest = std::max(longest, stood);
      if (onTheSecond) {
        const Character* target = AiBase::Find(*fighter);
        log += fmt::format(" | {} at {:.0f} state {} target {} skill {}{}", fighter->row().name, at.x,
                           static_cast<int>(ai.currentState()), target ? target->instanceId() : 0,
                           ai.GetFirstCoolTime(), ai.IsNextAi() ? " queued" : "");
      }
    }
    if (onTheSecond) {
      for (const Character* enemy : fighters().enemies()) {
        if (!enemy->isDead())
          log += fmt::format(" | {} at {:.0f}{}", enemy->row().name, enemy->position().x,
                             enemy->NotSearch() ? " out of reach" : "");
      }
      log += "\n";
    }
  }
  EXPECT_EQ(playState(), State::Clear) << log;
  // At 0.25 s a look, 24 idle looks in a row make 6 seconds and fail; 23 still pass.
  EXPECT_LT(longest, 6.0f) << log;
}

INSTANTIATE_TEST_SUITE_P(BattleFlow, OnAutomatic, testing::Values(4U, 9U, 10U));

TEST(BattleFlow, TheStarterDeckWinsNothingInChapterFive) {
  Tourist player;
  // Grade 1 and level 1, where fittingRank(5) asks for grade 4.
  player.setDeck({});
  for (int number = 1; number <= kStagesPerChapter; ++number) {
    EXPECT_FALSE(player.wins(stageId(kNormal, 5, number))) << "stage " << number;
  }
}

TEST(BattleFlow, AnEscortAndASurvivalHaveThirdStarsOfTheirOwn) {
  Tourist player;
  // Wins the stage and then asks its manager for the third star, which has to happen before
  // another stage is entered and brings its own manager.
  const auto winsThirdStar = [&](int number, StarCondition kind) {
    EXPECT_TRUE(player.wins(stageId(kNormal, 1, number)));
    const GamePlayManager& manager = *battleMode(player).playManager();
    EXPECT_EQ(manager.stageSetting()->stars[2].starKind, kind);
    return manager.StageGetStar(kind);
  };
  player.setDeck(fittingRank(1));
  EXPECT_TRUE(winsThirdStar(4, StarCondition::VipProtect));
  EXPECT_FALSE(winsThirdStar(6, StarCondition::SpecialClear));

  // Stage 6 gives its star for the deck and not for the win: with 10501 in the place of 10201 the
  // same rank earns it.
  constexpr std::array<DataId, 4> kWithBruno{10101, 10501, 10301, 10401};
  player.setDeck(fittingRank(1), kWithBruno);
  EXPECT_TRUE(winsThirdStar(6, StarCondition::SpecialClear));
}

/// On automatic, a fitting deck wins every stage of the chapter, and a rarer one every hard stage.
void playChapter(int chapter) {
  // The two stages with lessons are already cleared. Otherwise playOn would stop at the first
  // lesson, and the stage would count as not won.
  Tourist player{accountWithClears(kStagesWithLessons)};
  player.setDeck(fittingRank(chapter));
  for (int number = 1; number <= kStagesPerChapter; ++number) {
    EXPECT_TRUE(player.wins(stageId(kNormal, chapter, number))) << "stage " << number;
  }
  constexpr std::array<DataId, 4> kRarest{11401, 11101, 11501, 11601};
  // Two chapters ahead means one grade more: chapter 1 is played at grade 2 and its hard stages at
  // grade 3.
  player.setDeck(fittingRank(chapter + 2), kRarest);
  for (int number = 1; number <= kStagesPerChapter; ++number) {
    EXPECT_TRUE(player.wins(stageId(kHard, chapter, number))) << "hard stage " << number;
  }
}

TEST(BattleFlow, Chapter1CanBeWon) {
  playChapter(1);
}

TEST(BattleFlow, Chapter2CanBeWon) {
  playChapter(2);
}

TEST(BattleFlow, Chapter3CanBeWon) {
  playChapter(3);
}

TEST(BattleFlow, Chapter4CanBeWon) {
  playChapter(4);
}

TEST(BattleFlow, Chapter5CanBeWon) {
  playChapter(5);
}

TEST(BattleFlow, Chapter6CanBeWon) {
  playChapter(6);
}

TEST(BattleFlow, Chapter7CanBeWon) {
  playChapter(7);
}

TEST(BattleFlow, Chapter8CanBeWon) {
  playChapter(8);
}

TEST(BattleFlow, Chapter9CanBeWon) {
  playChapter(9);
}

// Here the cap takes away the lead of the hard deck: both ranks are grade 6 and level 15, so the
// rarer cards have to make the difference.
TEST(BattleFlow, Chapter10CanBeWon) {
  playChapter(10);
}

}  // namespace
