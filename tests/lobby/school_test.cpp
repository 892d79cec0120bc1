#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "lobby/school/game_lobby_name_bar_ui.h"
#include "lobby/school/game_lobby_school.h"
#include "lobby/screens.h"
#include "net/requests/guild/guild_info.h"
#include "net/requests/guild/network_community.h"
#include "support/lobby_driver.h"
#include "support/stand_in_screens.h"
#include "ui/framework/events/layer_event_mgr.h"

using namespace std::chrono_literals;

namespace {

/// The school without a server: the player meets nobody, and the staff stand as silhouettes.
class School : public testing::Test {
 protected:
  [[nodiscard]] GameLobbySchool& school() const {
    return dynamic_cast<GameLobbySchool&>(*ui.lobby().GetLobbyLayerUI());
  }

  LobbyDriver ui{{1280, 720}, [] {
                   registerStandIns();
                   registerLobbyScreens(lobbyScreens());
                 }};
};

/// Notes when the walk of the scene draws it.
class DrawProbe : public engine::Node {
 public:
  explicit DrawProbe(std::vector<const engine::Node*>& drawn) : m_drawn(drawn) {}
  void draw(engine::DrawList& /*list*/, const engine::Transform& /*toWorld*/) override { m_drawn.push_back(parent()); }

 private:
  std::vector<const engine::Node*>& m_drawn;
};

TEST_F(School, NoFigureCoversThePlayersNameEvenStandingInFrontOfThem) {
  Character& me = *school().player();
  me.setPosition({0, 0});
  Character* front = school().staff(SchoolNpc::President);
  ASSERT_NE(front, nullptr);
  front->setVisible(true);
  front->setPosition({10, -20});

  std::vector<const engine::Node*> drawn;
  for (const auto& [id, figure] : CharacterManager::getInstancePtr()->lobbyMap()) {
    figure->addChild(engine::make<DrawProbe>(drawn));
  }
  const auto bar = std::ranges::find_if(me.children(), [](const engine::Node* child) {
    return dynamic_cast<const GameLobbyNameBarUI*>(child) != nullptr;
  });
  ASSERT_NE(bar, me.children().end());
  (*bar)->addChild(engine::make<DrawProbe>(drawn));
  ui.step();

  const auto barAt = std::ranges::find(drawn, *bar);
  ASSERT_NE(barAt, drawn.end()) << "the player's name was not drawn";
  EXPECT_NE(std::ranges::find(drawn, front), drawn.end());
  // Every figure, the one in front of the player too, is drawn before the name.
  for (auto it = barAt + 1; it != drawn.end(); ++it) EXPECT_EQ(dynamic_cast<const Character*>(*it), nullptr);
  ui.screenshot("school_name_in_front");
}

TEST_F(School, AFollowThatStartsWithThePlayerInTheMiddleTakesNoStep) {
  Character& me = *school().player();
  LayerEventMgr::DirectEvent(EventId::GoToNpcThenPopup, SchoolNpc::Training, false);
  me.setPosition({0, 0});
  me.ai().SetMovepos({0, 0});
  ui.step();
  const engine::Vec2 picture = ui.get("school").position();
  EXPECT_TRUE(std::isfinite(picture.x) && std::isfinite(picture.y));
  EXPECT_EQ(me.position(), (engine::Vec2{0, 0}));
}

TEST_F(School, AVisitorWhoseFigureCannotBeMadeStaysAwayAndTheOthersStillWander) {
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  guild.nGuildUid = 1;
  guild.listMember = {{7, 1, GuildGrade::Master, 31, "Nobody"}, {8, 10201, GuildGrade::SubMaster, 2, "Bo"}};
  LayerEventMgr::DirectEvent(EventId::SchoolGuildMembersChanged);
  ui.step();
  EXPECT_TRUE(ui.seesText("Bo"));
  EXPECT_FALSE(ui.seesText("Nobody"));
  EXPECT_EQ(CharacterManager::getInstancePtr()->lobbyMap().size(), kSchoolNpcCount + 2);
  ui.run(31s);
}

}  // namespace
