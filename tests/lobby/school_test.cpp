/*
 * Runs the real school view and checks how its figures and their name bars are placed, drawn and
 * moved. Tests take figures from the school or from the CharacterManager's lobby map, put them on
 * chosen spots and step the driver. Small probe nodes, attached as children, record what is drawn,
 * in which order and where, since neither can be read from the scene's positions alone. Visitors
 * appear once a guild's member list is set and the event for it is raised.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "events/layer_event_mgr.h"
#include "lobby/school/game_lobby_name_bar_ui.h"
#include "lobby/school/game_lobby_school.h"
#include "lobby/screens.h"
#include "net/requests/guild/guild_info.h"
#include "net/requests/guild/network_community.h"
#include "support/draw_probe.h"
#include "support/lobby_driver.h"
#include "support/stand_in_screens.h"

using namespace std::chrono_literals;

namespace {

/// The school without a server: the player meets nobody, and the staff stand as silhouettes.
class School : public testing::Test {
 protected:
  [[nodiscard]] GameLobbySchool& school() const {
    return dynamic_cast<GameLobbySchool&>(*ui.lobby().GetLobbyLayerUI());
  }

  /// The player joins a guild of these members, who come to visit.
  void joinGuildOf(std::list<Guild_Member> members) {
    // The list is in place before the event, which tells the school to build its visitors from it.
    // The step then lets the new figures appear.
    Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
    guild.nGuildUid = 1;
    guild.listMember = std::move(members);
    LayerEventMgr::DirectEvent(EventId::SchoolGuildMembersChanged);
    ui.step();
  }

  LobbyDriver ui{{1280, 720}, [] {
                   registerStandIns();
                   registerLobbyScreens(lobbyScreens());
                 }};
};

TEST_F(School, NoFigureCoversThePlayersNameEvenStandingInFrontOfThem) {
  Character& me = *school().player();
  me.setPosition({0, 0});
  Character* front = school().staff(SchoolNpc::President);
  ASSERT_NE(front, nullptr);
  front->setVisible(true);
  // A lower y is nearer to the viewer, so by depth alone the president would be painted over the
  // player and the name.
  front->setPosition({10, -20});

  // A probe notes the node it hangs on when its turn to draw comes, so the order of this list is
  // the order of painting.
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
  // The president must really have been drawn, or the loop below would pass without having tested
  // anything.
  EXPECT_NE(std::ranges::find(drawn, front), drawn.end());
  // Every figure, the one in front of the player too, is drawn before the name.
  for (auto it = barAt + 1; it != drawn.end(); ++it) EXPECT_EQ(dynamic_cast<const Character*>(*it), nullptr);
  ui.screenshot("school_name_in_front");
}

/// Notes where its bar is drawn.
class PlaceProbe : public engine::Node {
 public:
  explicit PlaceProbe(std::map<const GameLobbyNameBarUI*, engine::Rect>& boxes) : m_boxes(boxes) {}
  // The probe must be a direct child of a name bar, as it measures its parent. A bar that is not
  // drawn leaves no entry, so the size of the map is the number of names shown.
  void draw(engine::DrawList& /*list*/, const engine::Transform& toWorld) override {
    const auto& bar = dynamic_cast<const GameLobbyNameBarUI&>(*parent());
    m_boxes[&bar] = toWorld.bounds(bar.contentBox());
  }

 private:
  std::map<const GameLobbyNameBarUI*, engine::Rect>& m_boxes;
};

TEST_F(School, NamesOfFiguresStandingTogetherDoNotOverlapAndKeepStill) {
  joinGuildOf({{8, 10201, GuildGrade::SubMaster, 2, "Bo"}, {9, 10201, GuildGrade::Master, 14, "Marguerite"}});

  // The player, three of the staff, then the visitors.
  std::vector<Character*> figures{school().player()};
  std::vector<const Character*> staff;
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) staff.push_back(school().staff(static_cast<SchoolNpc>(npc)));
  for (const SchoolNpc npc : {SchoolNpc::President, SchoolNpc::Training, SchoolNpc::Practice}) {
    figures.push_back(school().staff(npc));
  }
  // Visitors have no accessor of their own here; they are whoever in the lobby is neither the
  // player nor one of the staff.
  for (Character* figure : CharacterManager::getInstancePtr()->lobbyMap() | std::views::values) {
    if (figure != figures.front() && std::ranges::find(staff, figure) == staff.end()) figures.push_back(figure);
  }
  ASSERT_EQ(figures.size(), 6U);
  std::map<const GameLobbyNameBarUI*, engine::Rect> boxes;
  for (Character* figure : figures) {
    ASSERT_NE(figure, nullptr);
    figure->setVisible(true);
    for (engine::Node* child : figure->children()) {
      if (dynamic_cast<GameLobbyNameBarUI*>(child)) child->addChild(engine::make<PlaceProbe>(boxes));
    }
  }

  struct Crowd {
    std::string_view shot;
    /// Where the six figures above stand, in turn.
    std::vector<engine::Vec2> spots;
    // A name may be hidden when there is no room for it, but two names may never overlap. All 6
    // must show in the loose group, at least 3 in the tight one.
    size_t fewestShown;
  };
  for (const auto& [shot, spots, fewestShown] :
       {// The player and a visitor on one spot.
        Crowd{"school_pair", {{0, -120}, {-400, -160}, {-200, -160}, {200, -160}, {0, -120}, {400, -160}}, 6},
        // Too thick a knot for every name to rise over the others.
        Crowd{"school_crowd", {{0, -120}, {40, -130}, {-20, -105}, {20, -80}, {0, -120}, {100, -115}}, 3}}) {
    for (size_t i = 0; i < figures.size(); ++i) {
      // The target is set to the same spot as the position, so the figure has nowhere to walk and
      // stays put for both steps.
      figures[i]->ai().SetMovepos(spots[i]);
      figures[i]->setPosition(spots[i]);
    }
    // Boxes of the previous crowd are dropped, as they would count as names shown in this one.
    boxes.clear();
    ui.step();
    ui.screenshot(shot);

    EXPECT_GE(boxes.size(), fewestShown) << shot;
    for (auto first = boxes.begin(); first != boxes.end(); ++first) {
      for (auto second = std::next(first); second != boxes.end(); ++second) {
        EXPECT_TRUE(first->second.intersection(second->second).empty()) << shot << ": two names overlap";
      }
    }
    // A copy is needed because the next step writes new boxes into the same map.
    const auto shown = boxes;
    ui.step();
    EXPECT_EQ(boxes, shown) << shot << ": the names moved while their figures stood still";
  }
}

TEST_F(School, ATapAtTheFootOfTheScreenWalksThePlayerNoFurtherThanTheFrontOfTheYard) {
  Character& me = *school().player();
  const float start = me.position().y;
  // Between the buttons at the bottom, over the running track.
  ui.tapAt({640, 60});
  ui.run(8s);
  // The lower bound alone would also hold for a player who never moved, so the walk itself is
  // checked first.
  EXPECT_LT(me.position().y, start - 50) << "the tap did not send the player down the yard";
  EXPECT_GE(me.position().y, -251.f) << "the player walked under the buttons";
}

TEST_F(School, AFollowThatStartsWithThePlayerInTheMiddleTakesNoStep) {
  Character& me = *school().player();
  LayerEventMgr::DirectEvent(EventId::GoToNpcThenPopup, SchoolNpc::Training, false);
  // With the player exactly in the middle, the distance to follow is zero. Dividing by it would
  // give a position that is not a number, hence the check for finite values.
  me.setPosition({0, 0});
  me.ai().SetMovepos({0, 0});
  ui.step();
  const engine::Vec2 picture = ui.get("school").position();
  EXPECT_TRUE(std::isfinite(picture.x) && std::isfinite(picture.y));
  EXPECT_EQ(me.position(), (engine::Vec2{0, 0}));
}

TEST_F(School, AVisitorWhoseFigureCannotBeMadeStaysAwayAndTheOthersStillWander) {
  // No figure exists for character 1. The size below counts the staff, the player and the one
  // visitor who could be made.
  joinGuildOf({{7, 1, GuildGrade::Master, 31, "Nobody"}, {8, 10201, GuildGrade::SubMaster, 2, "Bo"}});
  EXPECT_TRUE(ui.seesText("Bo"));
  EXPECT_FALSE(ui.seesText("Nobody"));
  EXPECT_EQ(CharacterManager::getInstancePtr()->lobbyMap().size(), kSchoolNpcCount + 2);
  // Nothing is checked after this; the half minute gives the remaining visitors time to wander
  // with a member missing.
  ui.run(31s);
}

}  // namespace
