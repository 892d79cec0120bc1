#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "data/records/quests.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/alarm_mgr.h"
#include "lobby/model/guide_conditions.h"
#include "lobby/model/guide_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/rules.h"
#include "server/stages/stages.h"
#include "support/campaigner.h"
#include "support/engine/screen_fit.h"
#include "support/every_screen.h"
#include "support/player.h"
#include "support/world_tutorial.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_tier.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

Account atGuide(int number, int stagesCleared) {
  return Account::fresh().with([=](server::User& user) {
    user.profile.lastGuide = number - 1;
    for (int stage = 1; stage <= stagesCleared; ++stage) server::recordClear(user, StageId(10000 + stage), 3);
  });
}

/// Taps where the finger points, once the screen has come to rest.
void followFinger(Player& player) {
  player.run(2.5s);
  const engine::Node* finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree());
  player.tapAt(finger->toWorld({}));
}

TEST(Lobby, AGuideWithoutAScriptRunsItsAction) {
  Player player{atGuide(6, 1)};
  player.tap("button_link");
  player.waitFor("button_start");
  EXPECT_EQ(player.text("title"), "Stage 1-2");
}

TEST(Lobby, ANewPlayerClaimsTheFirstGuideAndFollowsTheFingerIntoABattle) {
  Player player{Account::fresh()};
  ASSERT_NO_FATAL_FAILURE(playWorldTutorial(player));
  player.waitFor("node_guide_quest > button_reward");
  player.run(1s);
  player.screenshot("guide_claim");
  player.tap("node_guide_quest > button_reward");
  player.settle();
  player.edit([](server::User& user) { EXPECT_EQ(user.profile.lastGuide, 1); });
  EXPECT_TRUE(player.seesText("Clear stage 1-1"));

  player.run(4s);
  player.screenshot("guide_next");
  for (const char* target : {"banner", "stages", "rival", "start"}) {
    SCOPED_TRACE(target);
    ASSERT_NO_FATAL_FAILURE(followFinger(player));
  }
  player.waitForScene(SceneType::NormalPlay);
}

TEST(Lobby, TheFingerLeadsThroughTheTeamScreenToAGuardForTheSchoolAndBackToTheReward) {
  Player player{atGuide(4, 1)};
  for (const char* target : {"banner", "stages", "rival", "team", "defence", "auto", "save"}) {
    SCOPED_TRACE(target);
    ASSERT_NO_FATAL_FAILURE(followFinger(player));
  }
  player.settle();
  const CardList& guards = ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType::WorldDefence);
  EXPECT_TRUE(std::ranges::any_of(guards, [](const GameItem* card) { return card != nullptr; }));
  ASSERT_TRUE(guideManager().isGuideDone());
  player.run(2.5s);
  // The stage's popup shades the bar with its back arrow, so the finger points at the popup's own close button.
  const engine::Node* onPopup = player.layer().guideEffect();
  ASSERT_TRUE(onPopup && onPopup->isVisibleInTree());
  EXPECT_TRUE(player.get("button_exit").containsWorldPoint(onPopup->toWorld({})));
  player.screenshot("guide_guard_done");
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.run(1s);
  EXPECT_FALSE(player.sees("button_decklist")) << "the finger led out of the stage";
  // Back on the chapter map, the finger points home, where the reward waits.
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::StageSelect);
  player.run(2.5s);
  const engine::Node* finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree()) << "nothing points the way home";
  EXPECT_TRUE(player.get("button_lobby").containsWorldPoint(finger->toWorld({})));
  player.screenshot("guide_guard_home");
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.waitFor("node_guide_quest > button_reward");
  player.run(1s);
  player.tap("node_guide_quest > button_reward");
  player.settle();
  player.edit([](server::User& user) { EXPECT_EQ(user.profile.lastGuide, 4); });
}

TEST(Lobby, TheFingerLeadsAFirstMarchOnTheTutorialsMapAndHomeToTheReward) {
  Player player{atGuide(5, 1)};
  for (const char* target : {"banner", "city", "punk", "attack", "auto", "march"}) {
    SCOPED_TRACE(target);
    ASSERT_NO_FATAL_FAILURE(followFinger(player));
  }
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::TutoWorld);
  player.waitUntil([] { return guideManager().isGuideDone(); }, 60s, "the march");
  player.screenshot("guide_march_done");
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.waitFor("node_guide_quest > button_reward");
  // The reward answers as soon as the school takes touches, while its layers still zoom in.
  player.waitUntilUnlocked();
  player.tap("node_guide_quest > button_reward");
  player.settle();
  player.edit([](server::User& user) { EXPECT_EQ(user.profile.lastGuide, 5); });
}

/// Whether anything of the guide's overlay is shown over the screens.
bool showsGuideOverlay(const Player& player) {
  const auto& overlays = player.layer().tier(LayerTier::Guide)->children();
  return std::ranges::any_of(overlays, [](const engine::Node* overlay) { return overlay->isVisible(); });
}

// A popup opened over the finger's target, here the letter writer over the team screen, once showed the finger on top
// of it, and the overlay's unseen copy of the target took the touches meant for the popup. So did a message box, which
// the popups' history does not record.
struct Cover {
  const char* name;
  /// Whether the guide darkens the screen, or only watches for the click on its target.
  bool darkens;
  /// A question box over the team screen, or else the letter writer.
  bool box;
};

void PrintTo(const Cover& cover, std::ostream* out) {
  *out << cover.name;
}

class CoveredFinger : public testing::TestWithParam<Cover> {};

TEST_P(CoveredFinger, AndItsOverlayHideUnderThePopupAndComeBackWhenItCloses) {
  const bool darkens = GetParam().darkens;
  const bool box = GetParam().box;
  Player player{atGuide(4, 1)};
  // The starter guides only watch for the click on their target; one that darkens the screen blocks all else.
  if (darkens) const_cast<DataGuide*>(guideManager().currentRow())->blackLayer = true;
  for (const char* target : {"banner", "stages", "rival", "team"}) {
    SCOPED_TRACE(target);
    ASSERT_NO_FATAL_FAILURE(followFinger(player));
  }
  player.run(2.5s);
  const engine::Node* finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree());
  ASSERT_TRUE(showsGuideOverlay(player));
  const engine::Vec2 point = finger->toWorld({});

  bool answered = false;
  if (box) {
    ASSERT_TRUE(player.layer().SetMsgPopup(MessageId::Question, [&] { answered = true; }));
  } else {
    player.open(PopupId::PostSend);
  }
  player.run(1s);
  player.screenshot(fmt::format("guide_under_{}{}", box ? "box" : "letter", darkens ? "_dark" : ""));
  finger = player.layer().guideEffect();
  EXPECT_FALSE(finger && finger->isVisibleInTree()) << "the finger over the popup";
  EXPECT_FALSE(showsGuideOverlay(player)) << "the overlay, whose copy of the target would take the popup's touches";

  const int step = guideManager().step();
  // The overlay, unseen, neither blocks the popup's buttons nor, watching, calls the guide off for a touch on them.
  player.tap(box ? "Button_ok" : "button_cancel");
  EXPECT_EQ(answered, box) << "the box's own button answers it";
  player.run(1s);
  EXPECT_FALSE(player.sees("text_field_mail_title") || player.seesMessage(MessageId::Question)) << "still open";
  finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree());
  EXPECT_EQ(finger->toWorld({}), point);
  EXPECT_TRUE(showsGuideOverlay(player));
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.run(1s);
  EXPECT_GT(guideManager().step(), step) << "the guide goes on from where it was";
}

INSTANTIATE_TEST_SUITE_P(Guide, CoveredFinger,
                         testing::Values(Cover{"Watching", false, false}, Cover{"Darkening", true, false},
                                         Cover{"WatchingUnderABox", false, true},
                                         Cover{"DarkeningUnderABox", true, true}),
                         [](const testing::TestParamInfo<Cover>& info) { return info.param.name; });

TEST(Lobby, MeetingTheCoachCompletesItsGuideAndTheBannerGoesAfterTheLast) {
  Player player{atGuide(3, 1)};
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.run(2s);
  player.screenshot("guide_coach");
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.waitFor("node_guide_quest > button_reward");
  player.run(1s);
  player.tap("node_guide_quest > button_reward");
  player.settle();
  player.edit([](server::User& user) { EXPECT_EQ(user.profile.lastGuide, 3); });
  EXPECT_EQ(guideManager().currentGuide(), 4);

  player.edit([](server::User& user) { user.profile.lastGuide = 999; });
  player.relogin();
  EXPECT_FALSE(player.sees("node_guide_quest"));
  EXPECT_FALSE(guideManager().checkGuide());
}

TEST(Lobby, AStepWithAHiddenTargetIsTriedOnceMoreAndThenSkipped) {
  Player player{atGuide(2, 0)};
  player.get("button_stage").setVisible(false);
  player.tap("button_link");
  player.run(3s);
  EXPECT_EQ(guideManager().step(), 0);
  EXPECT_TRUE(guideManager().hasErrorProcess());
  player.run(3s);
  EXPECT_EQ(guideManager().step(), 1);
  EXPECT_FALSE(guideManager().hasErrorProcess());
}

TEST(Lobby, GuideConditionsReadThePlayersState) {
  Player player{atGuide(2, 1).atLevel(4)};
  GameItem& card = *ItemManager::getInstancePtr()->inventory().characters().front();
  card.m_nGrade = 5;
  card.m_nLevel = 7;
  const auto id = static_cast<int>(card.dataId());

  using enum GuideType;
  const struct {
    GuideType type;
    int target, value, level;
    bool byState, byAction;
  } cases[] = {
      {ConditionUserLevel, 0, 4, 0, true, true},       {ConditionUserLevel, 0, 5, 0, false, false},
      {ConditionNpcLevel, 99, 0, 0, false, false},     {InventoryLevel, 99, 0, 0, false, false},
      {CharacterGrade, -1, 4, 0, true, true},          {CharacterGrade, id, 5, 0, false, false},
      {CharacterGrade, id + 9999, 0, 0, false, false}, {CharacterLevel, id, 5, 7, true, true},
      {CharacterLevel, id, 5, 8, false, false},        {CharacterLevel, id, 4, 20, true, true},
      {CharacterReinforce, 0, 0, 0, false, true},      {CharacterMaxReinforce, 0, 0, 0, false, false},
      {ConditionGuildJoin, 0, 0, 0, false, true},      {WorldAttack, 0, 0, 0, false, true},
      {GuideType{-1}, -1, 0, 0, false, false},
  };
  for (const auto& [type, target, value, level, byState, byAction] : cases) {
    SCOPED_TRACE(testing::Message() << toInt(type) << ' ' << target << ' ' << value << ' ' << level);
    DataGuide guide;
    std::tie(guide.conditionType, guide.conditionTarget, guide.conditionValue, guide.conditionLevel) =
        std::tuple{type, target, value, level};
    EXPECT_EQ(isGuideConditionMet(guide, GuideCheck::State), byState);
    EXPECT_EQ(isGuideConditionMet(guide, GuideCheck::Action), byAction);
  }
}

/// What two notices of a finished task, shown at once, cover of the screen beneath: the texts under `screen`, the
/// `parts`, and the HUD's buttons; and each notice that does not lie wholly inside the window.
std::vector<std::string> coveredByTwoNotices(Player& player, const engine::Node& screen,
                                             const std::vector<const engine::Node*>& parts = {}) {
  NAlarmMgr::getInstancePtr()->MsgShow("Task complete!");
  NAlarmMgr::getInstancePtr()->MsgShow("Task complete!");
  player.run(1s);
  const auto notices = player.findAll("bg_message_box");
  EXPECT_EQ(notices.size(), 2u);
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  std::vector<engine::Node*> buttons = visibleButtons(*lobby.GetLobbyHudUI());
  if (lobby.topBar() && !lobby.topBar()->isWithin(lobby.GetLobbyHudUI())) {
    std::ranges::copy(visibleButtons(*lobby.topBar()), std::back_inserter(buttons));
  }
  const engine::Rect window = engine::Rect::of({}, engine::Director::instance().frameSize());
  std::vector<std::string> covered;
  for (const engine::Node* notice : notices) {
    const engine::Rect box = notice->worldBounds();
    if (!notice->isVisibleInTree() || window.united(box) != window) covered.push_back("outside the window");
    const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
      if (!node.isVisible()) return;
      const auto* label = dynamic_cast<const engine::Label*>(&node);
      if (label && !label->text().empty() && label->worldBounds().intersects(box)) covered.push_back(label->text());
      for (const engine::Node* child : node.children()) look(*child);
    };
    look(screen);
    for (const engine::Node* part : parts) {
      if (part->worldBounds().intersects(box)) covered.push_back(part->name());
    }
    for (const engine::Node* button : buttons) {
      if (button->worldBounds().intersects(box)) covered.push_back("HUD " + button->name());
    }
  }
  return covered;
}

// The notice of a finished task once lay over the stage popup's "Stage Team" heading, and then over the team's
// portraits, while a second one, stacked on the first, reached the heading.
class GuideNotice : public testing::TestWithParam<engine::Size> {};

TEST_P(GuideNotice, TwoCoverNoWordsNorTheTeamOfTheStagePopup) {
  Campaigner player{Account::afterTutorial(), GetParam()};
  player.openStage(2);
  CGameUI& popup = *player.layer().FindPopupUI(PopupId::StageSelect);
  std::vector<const engine::Node*> portraits;
  for (int slot = 1; slot <= 4; ++slot) portraits.push_back(popup.get(fmt::format("node_deck_{}", slot))->parent());
  EXPECT_THAT(coveredByTwoNotices(player, popup, portraits), testing::IsEmpty());
  player.screenshot(fmt::format("guide_notice_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
}

TEST_P(GuideNotice, TwoCoverNoButtonOfTheSchool) {
  Player player{Account::afterTutorial(), GetParam()};
  player.settle();
  EXPECT_THAT(coveredByTwoNotices(player, *player.layer().GetLobbyHudUI()), testing::IsEmpty());
  player.screenshot(fmt::format("guide_notice_school_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Windows, GuideNotice, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
