/*
 * Changes options by tapping sliders and check boxes, then looks for the result where it must have
 * lasted: after a new login, after leaving unsaved, or after the option manager has reloaded. One
 * tap on a slider sets it to 50%, which the checks read either as text or as 0.5. The same
 * controls are reached from the lobby and from a paused battle, and the last journey leaves the
 * account through them.
 */
#include "engine/widgets/check_box.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "player/options/game_option_mgr.h"
#include "player/options/push_mgr.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

bool isTicked(const Player& player, const char* box) {
  return player.get<engine::CheckBox>(box).isSelected();
}

TEST(Options, SavedOnesAreThereAfterARestart) {
  Player player{Account::afterTutorial()};
  player.open(PopupId::PlayerOption);
  player.tap("sound_slidebar");
  player.tap("checkbox_1");  // One that the server keeps,
  player.tap("checkbox_5");  // and one of this device.
  EXPECT_FALSE(player.sees("text_checkbox_on_1"));
  player.screenshot("options");
  player.tap("button_complete");
  player.settle();
  EXPECT_EQ(player.layer().GetLastHistory(), LobbyLayer::kEmptyHistory);

  player.relogin();
  player.open(PopupId::PlayerOption);
  // The single tap on the slider before the restart is what set the 50%.
  EXPECT_EQ(player.text("num_sound"), "50%");
  EXPECT_FALSE(isTicked(player, "checkbox_1") || isTicked(player, "checkbox_5"));

  // Now the options are reset, and the question on leaving is answered with yes, so the reset
  // values are saved. They are checked after a reload: 0.3 for the music and 1 for each push
  // option.
  player.tap("button_return");
  player.back();
  player.confirm();
  player.settle();
  NGameOptionMgr& options = *NGameOptionMgr::getInstancePtr();
  options.OnReLoad();
  EXPECT_FLOAT_EQ(options.backgroundVolume, 0.3f);
  EXPECT_EQ(NPushMgr::getInstancePtr()->GetPushOption(), std::vector<int>(NPushMgr::kOptionCount, 1));
}

TEST(Options, LeavingWithoutSavingKeepsOnlyTheVolume) {
  Player player{Account::afterTutorial()};
  player.open(PopupId::PlayerOption);
  player.tap("bgm_slidebar");
  player.tap("checkbox_2");
  player.tap("button_exit");
  player.waitForMessage(MessageId::AskSaveOptions);
  player.cancel();
  player.waitUntilGone("checkbox_2");

  player.open(PopupId::PlayerOption);
  EXPECT_TRUE(isTicked(player, "checkbox_2"));
  EXPECT_EQ(player.text("num_bgm"), "50%");
}

TEST(Options, APausedBattleHasThemToo) {
  Player player{Account::afterTutorial()};
  LayerEventMgr::RunLayerEvent(EventId::GoToTestBattle, uint32_t{10101});
  player.waitForScene(SceneType::TestPlay);
  player.run(5s);
  player.tap("button_pause");
  player.tap("Button_GameOption");
  player.tap("bgm_slidebar");
  player.screenshot("options_in_battle");
  player.tap("button_complete");
  // Saving closes the options alone; the pause menu beneath them stays open.
  EXPECT_TRUE(!player.sees("bgm_slidebar") && player.sees("Button_GameOption"));
  NGameOptionMgr::getInstancePtr()->OnReLoad();
  EXPECT_FLOAT_EQ(NGameOptionMgr::getInstancePtr()->backgroundVolume, 0.5f);
}

TEST(Options, TheAccountIsShownAndCanBeLeft) {
  Player player{Account::afterTutorial()};
  // The number is above 2,147,483,647, the largest signed 32-bit value, but still fits an unsigned
  // one. Handled as signed anywhere on its way to the label, it would read -294967296.
  const UserId own = std::exchange(userInfo().userId, 4'000'000'000);
  player.open(PopupId::PlayerOption);
  EXPECT_EQ(player.text("num_user_number"), "4000000000");
  EXPECT_EQ(player.text("num_user_start_date"), "2025.06.04");
  // The real id goes back before the logout, so that leaving the account runs with the player's
  // own number.
  userInfo().userId = own;
  player.tap("button_logout");
  player.confirm();
  player.waitForScene(SceneType::Login);
}

}  // namespace
