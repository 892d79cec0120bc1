#include <gmock/gmock.h>

#include <algorithm>

#include "battle/screens/layers/game_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/tilemap/tile_map.h"
#include "support/arena_journey.h"
#include "support/campaigner.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/screen/game_world_tile_map.h"

namespace {

enum class SceneKind { Title, School, Battle, CityMap, ChapterMap, Arena, FullPopup, ClubRoom };

/// The ending of the name of a backdrop's twin without writing.
constexpr std::string_view kTwin = "_band";

/// The picture of the guild's club room, which stands behind its screens.
constexpr std::string_view kClubRoom = "Img/ui/ui_guildpopup_bg.png";

/// Brings the player to a scene of that kind, at rest.
void goTo(Player& player, SceneKind kind) {
  switch (kind) {
    case SceneKind::Title: player.goToTouchToStart(); break;
    case SceneKind::School: break;
    case SceneKind::Battle: startTheSecondStage(player); break;
    case SceneKind::CityMap:
      player.tap("button_world");
      player.waitUntil([] { return BaseLayer::m_LayerState == LobbyView::World; });
      break;
    case SceneKind::ChapterMap:
      player.tap("button_stage");
      player.waitFor("name_chapter");
      break;
    case SceneKind::FullPopup:
      player.tap("button_quest");
      player.waitFor("button_achive");
      break;
    case SceneKind::ClubRoom:
      player.tap("button_guild");
      player.waitFor("button_guild_found");
      break;
    case SceneKind::Arena:
      player.tap("button_arena");
      player.settle();
      player.tap("button_battle_start");
      player.waitForScene(SceneType::ArenaPlay, 60s);
      break;
  }
  player.run(2s);
}

/// What a subtree shows first, depth first, leaving out what is hidden: an effect by its animation, a picture by its
/// file; empty for none.
std::string pictureOf(const engine::Node& node) {
  if (const auto* effect = dynamic_cast<const engine::SkeletonNode*>(&node)) {
    const auto playing = effect->current();
    return fmt::format("effect {}", playing ? playing->name() : "");
  }
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    if (sprite->texture()) return sprite->texture()->path();
  }
  for (const engine::Node* child : node.children()) {
    if (!child->isVisible()) continue;
    if (std::string found = pictureOf(*child); !found.empty()) return found;
  }
  return {};
}

/// The file of the first shown picture whose file ends with `file`, depth first and leaving out the bands; empty for
/// none.
std::string shownPicture(const engine::Node& node, std::string_view file) {
  if (node.name() == "band_backdrop") return {};
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    if (sprite->texture() && sprite->texture()->path().ends_with(file)) return sprite->texture()->path();
  }
  for (const engine::Node* child : node.children()) {
    if (!child->isVisible()) continue;
    if (std::string found = shownPicture(*child, file); !found.empty()) return found;
  }
  return {};
}

/// The nodes of that name, shown or not, depth first.
void collectNamed(engine::Node& node, std::string_view name, std::vector<engine::Node*>& found) {
  if (node.name() == name) found.push_back(&node);
  for (engine::Node* child : node.children()) collectNamed(*child, name, found);
}

/// What the scene draws as its own backdrop at the top and at the bottom of the frame.
std::pair<std::string, std::string> backdropOf(Player& player, SceneKind kind) {
  switch (kind) {
    case SceneKind::School: return {pictureOf(player.get("school_back")), pictureOf(player.get("school"))};
    case SceneKind::ChapterMap:
      return {pictureOf(player.get("chapter_scenery")), pictureOf(player.get("chapter_scenery"))};
    case SceneKind::FullPopup: {
      // The backdrop that the screen draws first, over the lobby's view.
      const std::string back = pictureOf(*player.layer().tier(LayerTier::Popup));
      return {back, back};
    }
    case SceneKind::ClubRoom: {
      const std::string room = shownPicture(player.layer(), kClubRoom);
      return {room, room};
    }
    default: {
      const std::string back = pictureOf(*player.layer().tier(LayerTier::Back));
      return {back, back};
    }
  }
}

/// Whether the node's picture covers the window from top to bottom, so that it is what the bands show.
bool spansTheWindowsHeight(const engine::Node& node) {
  const engine::Rect shown = node.worldBounds();
  return shown.y <= 0.5f && shown.maxY() >= engine::Director::instance().frameSize().height - 0.5f;
}

class SceneBands : public testing::TestWithParam<SceneKind> {};

// A window narrower than 16:9 shows bands above and below the frame, which carry on each scene's own backdrop, or
// that of the full-size popup over it.
TEST_P(SceneBands, ShowTheScenesOwnBackdrop) {
  const SceneKind kind = GetParam();
  Player player = kind == SceneKind::Title
                      ? Player{Player::Launch{.frameSize = kNarrowWindow}}
                      : Player{kind == SceneKind::Arena ? arenaPlayer() : Account::afterTutorial(), kNarrowWindow};
  if (kind == SceneKind::Title) player.install(Account::afterTutorial());
  goTo(player, kind);
  player.screenshot(fmt::format("scene_bands_{}", static_cast<int>(kind)));

  std::vector<engine::Node*> bands;
  collectNamed(player.layer(), "band_backdrop", bands);
  ASSERT_EQ(bands.size(), 2u);
  std::ranges::sort(bands, std::ranges::greater{}, [](const engine::Node* band) { return band->toWorld({}).y; });
  if (kind == SceneKind::Title) {
    EXPECT_FALSE(bands[0]->isVisibleInTree() || bands[1]->isVisibleInTree());
    EXPECT_TRUE(spansTheWindowsHeight(player.get("title_picture")));
    return;
  }
  if (kind == SceneKind::CityMap) {
    EXPECT_FALSE(bands[0]->isVisibleInTree() || bands[1]->isVisibleInTree()) << "the city goes on under the bars";
    const auto* city = findIn<GameWorldTileMap>(player.layer());
    ASSERT_TRUE(city && city->map());
    EXPECT_TRUE(spansTheWindowsHeight(*city->map()));
    return;
  }
  auto [top, bottom] = backdropOf(player, kind);
  ASSERT_FALSE(top.empty() || bottom.empty());
  // Writing would read backwards in the mirror: a backdrop with some is seen there through its twin without it.
  if (kind == SceneKind::Battle || kind == SceneKind::ChapterMap) {
    top += kTwin;
    bottom += kTwin;
  }
  EXPECT_TRUE(bands[0]->isVisibleInTree() && bands[1]->isVisibleInTree());
  EXPECT_EQ(pictureOf(*bands[0]), top);
  EXPECT_EQ(pictureOf(*bands[1]), bottom);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneBands,
                         testing::Values(SceneKind::Title, SceneKind::School, SceneKind::Battle, SceneKind::CityMap,
                                         SceneKind::ChapterMap, SceneKind::Arena, SceneKind::FullPopup,
                                         SceneKind::ClubRoom));

/// The place on the screen of each shown picture under the node, depth first.
void collectPictures(const engine::Node& node, std::vector<engine::Vec2>& places) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture()) {
    places.push_back(node.toWorld({}));
  }
  for (const engine::Node* child : node.children()) {
    if (child->isVisible()) collectPictures(*child, places);
  }
}

// A field that scrolls with the fighters goes on in the bands, and scrolls there with it.
TEST(SceneBands, CarryOnAScrollingField) {
  Campaigner player{accountWithClears(2), kNarrowWindow};
  player.openStage(3);
  player.tap("button_start");
  player.waitForScene(SceneType::NormalPlay);
  player.run(2s);
  std::vector<engine::Node*> bands;
  collectNamed(player.layer(), "band_backdrop", bands);
  ASSERT_EQ(bands.size(), 2u);
  const engine::Node& field = *player.layer().tier(LayerTier::Back);
  ASSERT_THAT(pictureOf(field), testing::EndsWith("Img/field/hallway_0.png"));
  // The hallway's signs are left out of its twin, which the bands show.
  for (const engine::Node* band : bands) {
    ASSERT_THAT(pictureOf(*band), testing::EndsWith("Img/field/hallway_band_0.png"));
  }

  dynamic_cast<GameLayer&>(player.layer()).LayerMoveUpdate(300, 1);
  player.step();
  player.screenshot("scene_bands_scrolling");
  std::vector<engine::Vec2> shown;
  collectPictures(field, shown);
  for (const engine::Node* band : bands) {
    std::vector<engine::Vec2> mirrored;
    collectPictures(*band, mirrored);
    ASSERT_EQ(mirrored.size(), shown.size());
    for (size_t index = 0; index < shown.size(); ++index) EXPECT_NEAR(mirrored[index].x, shown[index].x, 0.5f);
  }
}

/// How bright a row of the picture is on average, from 0 to 255.
double brightnessOf(const engine::Image& picture, int row) {
  double sum = 0;
  for (int column = 0; column < picture.size().width; ++column) {
    const engine::Color colour = picture.at(column, row);
    sum += (colour.r + colour.g + colour.b) / 3.0;
  }
  return sum / picture.size().width;
}

// The bands stand above the popups, and once stayed bright over and under a window that a popup had dimmed.
TEST(SceneBands, DarkenWithAPopupThatDimsTheWindow) {
  Player player{Account::afterTutorial(), kNarrowWindow};
  for (const auto& [popup, what] :
       {std::pair{PopupId::PostDetail, "the letter reader"}, {PopupId::PostSend, "the letter writer"}}) {
    engine::Node& shown = player.open(popup);
    ASSERT_TRUE(darkensTheWindow(shown)) << what;
    const engine::Image dimmed = player.capture();
    player.screenshot(fmt::format("scene_bands_dimmed_{}", static_cast<int>(popup)));
    // The same screen beneath, with the popup out of the way.
    shown.setVisible(false);
    player.step();
    const engine::Image bright = player.capture();
    const int height = bright.size().height;
    for (const int row : {4, 30, height - 5, height - 30}) {
      EXPECT_LT(brightnessOf(dimmed, row), brightnessOf(bright, row) * 0.7) << what << ", row " << row;
    }
    shown.setVisible(true);
    player.back();
    player.settle();
  }
}

}  // namespace
