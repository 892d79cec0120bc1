#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "support/engine/hollow_texts.h"
#include "support/engine/screen_fit.h"
#include "support/world_commander.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

struct Case {
  PopupId popup;
  server::Tile tile;
};

/// The popups of the city map, each on a tile that it is about.
constexpr Case kCases[] = {
    {PopupId::WorldMonster, Commander::kMonster},
    {PopupId::WorldBoss, Commander::kBoss},
    {PopupId::WorldReady, Commander::kField},
    {PopupId::WorldGathering, Commander::kBackStreet},
    {PopupId::WorldRecon, kRival},
    {PopupId::WorldLocation, Commander::kHome},
    {PopupId::WorldBookMark, Commander::kHome},
    {PopupId::WorldBookMarkSave, Commander::kHome},
    {PopupId::WorldSearch, Commander::kHome},
    {PopupId::WorldSearchFilter, Commander::kHome},
};

/// The lowest edge on the screen of what the node and its shown children draw.
float lowestEdge(const Node& node, float below) {
  if (!node.contentSize().empty()) below = std::min(below, node.worldBounds().y);
  for (const Node* child : node.children()) {
    if (child->isVisible()) below = lowestEdge(*child, below);
  }
  return below;
}

class WorldPopups : public testing::TestWithParam<Size> {};

}  // namespace

// Each popup of the city map stands below the top bar, which stays over the map while it is open, and writes its
// figures on its paper in ink.
TEST_P(WorldPopups, StandBelowTheTopBar) {
  Commander player{Account::afterTutorial(), GetParam()};
  player.addRival();
  player.openMap();
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  for (const auto& [id, tile] : kCases) {
    SCOPED_TRACE(static_cast<int>(id));
    CGameUI* popup = lobby.GetWorldPopupUI(id, Commander::tile(tile), true);
    // The bookmarks open from the map's buttons, about no tile.
    if (!popup) popup = lobby.open<CGameUI>(id, true);
    player.run(1s);
    ASSERT_TRUE(popup && popup->isVisible());
    const CGameUI* bar = lobby.topBar();
    ASSERT_TRUE(bar && bar->isVisibleInTree());
    const float barEdge = lowestEdge(*bar, Director::instance().frameSize().height);
    const Rect window = windowBox(*popup);
    EXPECT_LE(window.maxY(), barEdge + 0.5f) << "reaches under the top bar";
    expectFits(player, *popup, Placement::Centred, fmt::format("world_popup_{}", static_cast<int>(id)));
    EXPECT_THAT(hollowTexts(player, *popup), testing::IsEmpty());
    lobby.ALLHideUI();
    player.run(1s);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldPopups, testing::Values(Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);
