// A newcomer's first hour, by the way that the screens themselves point: the terms, a sign-in and a nickname, the
// city's tutorial, the guide's chain with its first march, the whole first chapter and the first scout.

#include "support/first_hour.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/node_search.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "support/battle_view.h"
#include "support/world_tutorial.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using State = eGame_Play_Type;

constexpr engine::Vec2 kMiddle{640, 360};
constexpr auto kLogos = 10s;
constexpr auto kLongestBattle = 240s;
constexpr int kChapterStages = 10;
/// The guide that ends the first chapter; the scouting comes after it.
constexpr int kChapterGuide = 9;
constexpr int kFirstSkillButton = 9011;

const sNetUserInfo& me() {
  return NNetworkMgr::getInstancePtr()->userInfo();
}

/// Taps away a level-up, as it covers the screen.
/// Taps where the finger points, once it has come to rest.
void followFinger(Player& player) {
  player.run(2.5s);
  readTheNews(player);
  const auto pointed = [&]() -> std::optional<engine::Vec2> {
    const engine::Node* finger = player.layer().guideEffect();
    if (!finger || !finger->isVisibleInTree()) return std::nullopt;
    return finger->toWorld({});
  };
  std::optional<engine::Vec2> point = pointed();
  for (int look = 0; look < 10 && point; ++look) {
    player.run(0.5s);
    if (pointed() == point) break;
    point = pointed();
  }
  ASSERT_TRUE(point) << "nothing points the way on: " << testing::PrintToString(player.texts());
  player.tapAt(*point);
}

void followFingers(Player& player, std::initializer_list<const char*> targets) {
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    ASSERT_NO_FATAL_FAILURE(followFinger(player));
  }
}

void tapWhenReady(Player& player, const char* button) {
  player.waitFor(button);
  player.settle();
  player.tap(button);
}

/// Reads on while a story holds the battle.
void readOn(Player& player) {
  while (playState() == State::Scenario || player.sees("bg_dialog")) {
    if (player.sees("button_next")) player.tap("button_next");
    player.run(0.3s);
  }
}

/// A point of the battle field, on the screen.
engine::Vec2 onScreen(const Player& player, engine::Vec2 point) {
  return player.layer().tier(LayerTier::Game)->toWorld(point);
}

engine::Vec2 bodyOf(const Player& player, const CharacterList& team) {
  return onScreen(player, team.front()->position() + engine::Vec2{0, 60});
}

/// Plays on until a lesson holds the battle, does as it asks, and reads what follows.
void learn(Player& player, const std::string& lesson, const std::function<void()>& deed) {
  player.waitUntil(
      [&] {
        if (playState() == State::Scenario) readOn(player);
        return playState() == State::Tuto;
      },
      60s, "the lesson " + lesson);
  readOn(player);
  player.run(0.5s);
  player.screenshot("first_hour_lesson_" + lesson);
  deed();
  player.waitFor("button_next");
  readOn(player);
  waitForState(player, State::Progress);
}

/// Reads the stories and lets the battle run to its result.
/// From the logos to the school, as a new player on a new computer.
void signUp(Player& player) {
  player.waitFor("check_box_1", kLogos);
  player.screenshot("first_hour_1_terms");
  player.tap("check_box_1");
  player.tap("check_box_2");
  player.tap("button_ok");
  player.goToTouchToStart();
  player.screenshot("first_hour_2_title");
  player.tapAt(kMiddle);
  tapWhenReady(player, "button_google");
  tapWhenReady(player, "button_start");
  tapWhenReady(player, "textfield_name");
  player.type("Robin");
  player.screenshot("first_hour_3_nickname");
  player.press(engine::Key::Enter);
  player.waitForScene(SceneType::Lobby, 30s);
  player.settle();
  ASSERT_EQ(me().nickname, "Robin");
}

/// The first stage, with its two lessons, from the banner to its reward.
void clearTheFirstStage(Player& player) {
  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"banner", "stages", "rival", "start"}));
  enterStage(player);
  learn(player, "move", [&] {
    // A tap where the finger points gives no order, and the line that asks for a drag comes back.
    player.tapAt(bodyOf(player, fighters().players()));
    player.waitForText("Drag Jun", 5s);
    readOn(player);
    player.drag(bodyOf(player, fighters().players()), onScreen(player, {0, -120}));
  });
  learn(player, "target",
        [&] { player.drag(bodyOf(player, fighters().players()), bodyOf(player, fighters().enemies())); });
  fightToTheResult(player);
  player.screenshot("first_hour_5_first_clear");
  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"ok", "school"}));
  claimGuide(player);
}

void playTheGuideChain(Player& player) {
  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"banner", "coach"}));
  claimGuide(player);

  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"banner", "stages", "rival", "team", "defence", "auto", "save"}));
  player.screenshot("first_hour_6_guard");
  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"back"}));
  player.run(0.5s);
  player.screenshot("first_hour_6_back_to_stage");
  EXPECT_NE(player.text("text_popup_title_name"), "Teams") << "the bar's title follows the screen it is on";
  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"school"}));
  claimGuide(player);

  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"banner", "city", "punk", "attack", "auto"}));
  player.screenshot("first_hour_7_march_ready");
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.run(2s);
  player.screenshot("first_hour_8_march");
  player.waitUntil([] { return guideManager().isGuideDone(); }, 60s, "the march");
  ASSERT_NO_FATAL_FAILURE(followFingers(player, {"home"}));
  claimGuide(player);
}

/// The rest of the chapter, from the guide's Go through each Next, with its one more lesson.
void playTheChapter(Player& player) {
  tapWhenReady(player, "node_guide_quest > button_link");
  tapWhenReady(player, "button_start");
  enterStage(player);
  learn(player, "skill", [&] { player.tap(getChildByTag_Tarvo(kFirstSkillButton, &player.layer())); });
  player.tap("button_auto_skill");
  for (int stage = 2;; ++stage) {
    SCOPED_TRACE(stage);
    fightToTheResult(player);
    if (stage == kChapterStages) break;
    player.tap("Button_next");
    enterStage(player);
  }
  player.screenshot("first_hour_9_boss_beaten");
  player.tap("Button_ok");
  player.waitFor("name_chapter");
  player.run(1s);
  player.screenshot("first_hour_10_chapter_map");
  player.tap("node_reward_gift_1 > button_reward_bg");
  player.settle();
  player.tap("button_lobby");
  while (guideManager().currentGuide() <= kChapterGuide) {
    SCOPED_TRACE(guideManager().currentGuide());
    claimGuide(player);
  }
}

/// The last guide: the banner opens the scouting, where the first scout always wins a student over.
void scoutTheFirstStudent(Player& player) {
  tapWhenReady(player, "node_guide_quest > button_link");
  player.waitFor("button_recommend");
  player.waitUntilUnlocked();
  player.run(1s);
  if (me().cardRecommends.empty()) {
    player.tap("button_recommend");
    player.run(0.5s);
    if (player.seesMessage(MessageId::AskRefreshRecommend)) player.confirm();
    player.settle();
    player.run(2s);
  }
  player.screenshot("first_hour_11_scouting");
  player.tap("button_free_scout");
  player.settle();
  player.run(1s);
  player.tapAt(kMiddle);
  player.run(0.5s);
  player.tapAt(kMiddle);
  player.run(0.5s);
  player.back();
  player.run(1s);
  claimGuide(player);
}

}  // namespace

void readTheNews(Player& player) {
  for (int news = 0; news < 3 && player.seesText("Tap to continue"); ++news) {
    player.screenshot("first_hour_level_up");
    player.tapAt(kMiddle);
    player.run(1s);
  }
}

void claimGuide(Player& player) {
  readTheNews(player);
  player.waitFor("node_guide_quest > button_reward");
  player.waitUntilUnlocked();
  player.tap("node_guide_quest > button_reward");
  player.settle();
  player.run(1s);
  readTheNews(player);
}

void fightUntilTheResultShows(Player& player) {
  player.waitUntil(
      [&] {
        if (playState() == State::Scenario) readOn(player);
        return player.sees("Button_ok");
      },
      kLongestBattle, "the result");
}

void fightToTheResult(Player& player) {
  fightUntilTheResultShows(player);
  player.run(3s);
}

void enterStage(Player& player) {
  player.waitForScene(SceneType::NormalPlay);
  waitForState(player, State::Progress, 30s);
}

void playTheFirstStage(Player& player) {
  ASSERT_NO_FATAL_FAILURE(signUp(player));
  ASSERT_NO_FATAL_FAILURE(playWorldTutorial(player));
  player.screenshot("first_hour_4_school");
  claimGuide(player);
  ASSERT_NO_FATAL_FAILURE(clearTheFirstStage(player));
}

void playTheFirstHour(Player& player) {
  ASSERT_NO_FATAL_FAILURE(playTheFirstStage(player));
  ASSERT_NO_FATAL_FAILURE(playTheRestOfTheFirstHour(player));
}

void playTheRestOfTheFirstHour(Player& player) {
  ASSERT_NO_FATAL_FAILURE(playTheGuideChain(player));
  ASSERT_NO_FATAL_FAILURE(playTheChapter(player));
  ASSERT_NO_FATAL_FAILURE(scoutTheFirstStudent(player));
  player.screenshot("first_hour_11_chain_done");
}
