// The ring of commands on a tile of the city map: what it offers on each kind of tile, and where it stands on the
// screen at each window size, clear of the HUD that would take its taps.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/game_share.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "registry/popup_id.h"
#include "support/engine/screen_fit.h"
#include "support/text_size.h"
#include "support/world_commander.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_layers.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_object.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_ready_popup.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"

using namespace engine;

namespace {

std::vector<RingCommand> shownCommands(const GameWorldTargetPopup& ring) {
  std::vector<RingCommand> shown;
  for (const RingCommand command : ringButtons(ring.ringType())) {
    if (ring.button(command)->isVisibleInTree()) shown.push_back(command);
  }
  return shown;
}

/// Where the node's shown leaves lie on the screen: what it draws, and not the frames that hold it.
void collectLeafBoxes(const Node& node, std::vector<Rect>& boxes) {
  if (node.children().empty() && !node.contentSize().empty()) boxes.push_back(node.worldBounds());
  for (const auto& child : node.children()) {
    if (child->isVisible()) collectLeafBoxes(*child, boxes);
  }
}

/// Where the shown buttons of the ring lie on the screen, each round button and each title on its own, named by the
/// title.
std::vector<std::pair<std::string, Rect>> shownButtonParts(const GameWorldTargetPopup& ring) {
  std::vector<std::pair<std::string, Rect>> parts;
  for (const RingCommand command : ringButtons(ring.ringType())) {
    const GameWorldTargetPopupButton* shown = ring.button(command);
    if (!shown || !shown->isVisibleInTree() || !shown->base()) continue;
    const auto* title = shown->find<Text>("text");
    const std::string name = title ? title->text() : std::string{};
    parts.emplace_back(name, shown->base()->worldBounds());
    if (title) parts.emplace_back(name + "'s title", title->worldBounds());
  }
  return parts;
}

/// Whether a shown label on the map meets a shown button of the ring, its title included.
bool aButtonCoversALabel(const GameWorldTargetPopup& ring) {
  const auto buttons = shownButtonParts(ring);
  return std::ranges::any_of(ring.parent()->children(), [&](const Node* label) {
    if (label->zOrder() != WorldLayers::kLabelZ || !label->isVisible()) return false;
    std::vector<Rect> parts;
    collectLeafBoxes(*label, parts);
    return std::ranges::any_of(parts, [&](const Rect& part) {
      return std::ranges::any_of(buttons, [&](const auto& button) { return button.second.intersects(part); });
    });
  });
}

/// Where the ring's title panel lies on the screen.
Rect titlePanelBox(const Player& player) {
  for (Node* node : player.findAll("num_pos")) {
    if (node->isVisibleInTree() && node->parent()) return node->parent()->worldBounds();
  }
  return {};
}

/// Where the HUD's shown buttons, which a panel under them would be hidden by, lie on the screen.
void collectHudButtons(const Node& node, std::vector<Rect>& areas) {
  if (!node.isVisible()) return;
  const auto* widget = dynamic_cast<const Widget*>(&node);
  if (widget && widget->isTouchEnabled() && !node.contentSize().empty()) areas.push_back(node.worldBounds());
  for (const auto& child : node.children()) collectHudButtons(*child, areas);
}

/// Where the bands of a narrow window, which cover what lies beyond the game's frame, lie on the screen.
std::vector<Rect> bandBoxes(const Player& player) {
  std::vector<Rect> bands;
  for (const Node* band : player.findAll("band_backdrop")) {
    if (band->isVisibleInTree()) bands.push_back(band->worldBounds());
  }
  return bands;
}

/// What keeps a tap on a box from reaching it: an edge of the window, the top bar, a band of a narrow window or a
/// button of the HUD; where a tap reaches the whole box, nothing.
std::string tapBlocker(const Rect& box, Size frame, float barBottom, std::span<const Rect> hud,
                       std::span<const Rect> bands) {
  if (box.x < 0 || box.y < 0 || box.maxX() > frame.width) return "an edge of the window";
  if (box.maxY() > barBottom) return "the top bar";
  for (const Rect& band : bands) {
    if (!box.intersection(band).empty()) return "a band of the window";
  }
  for (const Rect& button : hud) {
    if (!box.intersection(button).empty()) return fmt::format("the HUD's button at {}, {}", button.x, button.y);
  }
  return {};
}

/// Whether the box lies over the tile's diamond on the screen, more of it than the tip of a corner.
bool coversTile(const Rect& box, const GameWorldTileMap& map, Vec2 tile, const Node& overlay) {
  const Vec2 centre = map.GetTileToPosTransPos(tile);
  const Vec2 half = map.map()->grid().tileSize.center();
  const Vec2 middle = overlay.toWorld(centre);
  const float across = overlay.toWorld(centre + Vec2{half.x, 0}).x - middle.x;
  const float high = overlay.toWorld(centre + Vec2{0, half.y}).y - middle.y;
  // The point of the box nearest to the tile's centre, in each direction apart, lies more than a tenth of the way in
  // from the diamond's edge.
  const float dx = std::clamp(middle.x, box.x, box.maxX()) - middle.x;
  const float dy = std::clamp(middle.y, box.y, box.maxY()) - middle.y;
  return std::abs(dx) / across + std::abs(dy) / high < 0.9f;
}

/// The lowest edge on the screen of what a node and its shown children draw.
float lowestEdge(const Node& node) {
  float lowest = node.contentSize().empty() ? Director::instance().frameSize().height : node.worldBounds().y;
  for (const auto& child : node.children()) {
    if (child->isVisible()) lowest = std::min(lowest, lowestEdge(*child));
  }
  return lowest;
}

/// How much taller a length stands on the screen than inside the node.
float screenScale(const Node& node) {
  return node.toWorld({0, 1}).y - node.toWorld({0, 0}).y;
}

/// The scale on the screen of the first shown, non-empty text of the node or below it; 0 when there is none.
float textScale(const Node& node) {
  if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty()) return screenScale(node);
  for (const auto& child : node.children()) {
    if (const float scale = child->isVisible() ? textScale(*child) : 0; scale > 0) return scale;
  }
  return 0;
}

}  // namespace

class WorldRings : public testing::TestWithParam<Size> {};

TEST_P(WorldRings, EachKindOfTileShowsItsRing) {
  const Size frame = GetParam();
  Commander player{Account::afterTutorial(), frame};
  const OtherPlayer rival = player.addRival();
  const GameWorldTileMap& map = player.openMap();
  ASSERT_NE(rival.id(), player.id());
  const server::Tile empty = player.emptyTileNear();
  const server::Tile street = player.emptyTileNear(Commander::kHome, true);
  using enum RingType;
  using enum RingCommand;
  struct Case {
    server::Tile tile;
    RingType type;
    std::vector<RingCommand> commands;
    const char* shot;
  };
  const std::vector<Case> cases{
      {Commander::kHome, OwnSchool, {BookMark, ChatPos, GotoLobby, Profile}, "ring_own_school"},
      {empty, Empty, {BookMark, Move, ChatPos}, "ring_empty"},
      {street, EmptyNoMove, {BookMark, ChatPos}, "ring_blocked"},
      {kRival, SchoolWithoutGuild, {BookMark, ChatPos, Attack, Post, Recon}, "ring_rival_school"},
      {Commander::kMonster, RingType::Monster, {BookMark, ChatPos, Attack}, "ring_monster"},
      {Commander::kBoss, BossWithoutGuild, {BookMark, ChatPos}, "ring_boss"},
      {Commander::kField, FreeField, {BookMark, ChatPos, Collect}, "ring_field"},
      {Commander::kBackStreet, AlleyWithoutGuild, {BookMark, ChatPos, Recon}, "ring_back_street"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.shot);
    GameWorldTargetPopup& ring = player.tapTile(Commander::tile(each.tile));
    ASSERT_TRUE(ring.isVisible());
    EXPECT_EQ(ring.ringType(), each.type);
    EXPECT_EQ(shownCommands(ring), each.commands);
    // 16 design units at the window's fit, whatever the map's zoom, but for a panel that its frame squeezes by a
    // fraction of a unit; the names of the commands stand at the scale of the HUD's texts.
    const float fit = std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
    EXPECT_GE(smallestTextSize(ring), 15.9 * fit) << "the zoom shrank the ring's texts";
    EXPECT_NEAR(textScale(*dynamic_cast<LobbyLayer&>(player.layer()).GetLobbyHudUI()), fit, 0.01f);
    for (const RingCommand command : shownCommands(ring)) {
      const auto* name = ring.button(command)->find<Text>("text");
      ASSERT_TRUE(name);
      EXPECT_NEAR(screenScale(*name), fit, 0.01f) << name->text() << " beside the HUD's texts";
    }
    // The buttons would sit on the target's own name, which the ring's panel shows instead.
    const WorldObject* here = NWorldObjMgr::getInstancePtr()->FindWorldObject(Commander::tile(each.tile));
    if (here && here->label()) {
      EXPECT_FALSE(here->label()->isVisible());
    }
    // Neither the top bar, the HUD nor the sides of the screen take the taps meant for the ring or hide its title.
    const Rect panel = titlePanelBox(player);
    auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
    const float barBottom = lowestEdge(*lobby.topBar());
    ASSERT_FALSE(panel.empty());
    ASSERT_LT(barBottom, frame.height - 20);
    std::vector<Rect> hud;
    collectHudButtons(*lobby.GetLobbyHudUI(), hud);
    ASSERT_FALSE(hud.empty());
    const std::vector<Rect> bands = bandBoxes(player);
    EXPECT_EQ(tapBlocker(panel, frame, barBottom, hud, bands), "") << "the title panel";
    const auto buttons = shownButtonParts(ring);
    for (const auto& [name, box] : buttons) {
      EXPECT_EQ(tapBlocker(box, frame, barBottom, hud, bands), "") << name << " at " << box.x << ", " << box.y;
      EXPECT_TRUE(panel.intersection(box).empty()) << "the title panel lies over " << name;
    }
    // The panel may lie over other tiles, but not over the one that it names.
    EXPECT_FALSE(coversTile(panel, map, ring.tile(), *ring.parent()));
    player.run(1s);
    EXPECT_FALSE(aButtonCoversALabel(ring));
    player.screenshot(fmt::format("{}_{}x{}", each.shot, frame.width, frame.height));
    // A request sent while the ring opened holds taps back for a moment, as it would a player's.
    player.run(1s);
  }
  EXPECT_TRUE(player.seesText("Lv.1"));
  const WorldObject* last = NWorldObjMgr::getInstancePtr()->FindWorldObject(Commander::tile(cases.back().tile));
  ASSERT_TRUE(last && last->label());
  player.tapAt(player.ring().parent()->toWorld(player.ring().position()) - Vec2{260, 0});
  EXPECT_FALSE(player.ring().isVisible());
  EXPECT_TRUE(last->label()->isVisible()) << "the name stays hidden once the ring has closed";
}

TEST_P(WorldRings, ATapOnACommandReachesTheRing) {
  Commander player{Account::afterTutorial(), GetParam()};
  player.openMap();
  const auto shopShows = [&] {
    const auto* shop = player.layer().FindPopupUI(PopupId::Shop);
    return shop && shop->isVisible();
  };
  // A tap on either end of the name under the button, which the ring does not take, lands on the map and not in the
  // HUD's shop beside it.
  for (const float end : {-0.25f, 0.25f}) {
    const auto* name =
        player.tapTile(Commander::tile(Commander::kField)).button(RingCommand::Collect)->find<Text>("text");
    ASSERT_TRUE(name);
    const Rect box = name->worldBounds();
    const float width = name->textSize().width * (name->toWorld({1, 0}).x - name->toWorld({0, 0}).x);
    player.tapAt(box.center() + Vec2{end * width, 0});
    player.settle();
    EXPECT_FALSE(shopShows()) << "a tap on the name of the gathering opened the shop";
  }
  player.tapTile(Commander::tile(Commander::kField));
  player.commandPopup<GameWorldReadyPopup>(RingCommand::Collect, PopupId::WorldReady);
  EXPECT_FALSE(shopShows());
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldRings, testing::Values(Size{1280, 720}, kWideWindow, kNarrowWindow), windowName);
