// Draws layouts to a PNG and prints their faults.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>

#include "data/layout_content.h"
#include "engine/core/diagnostics.h"
#include "engine/layout/layouts.h"
#include "engine/layout/timeline.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"

namespace {

using namespace engine;

constexpr Color kBackground = Color::rgb(0x6B7694);
// Leaves small layouts room for their caption: one of 100 by 50 gets a tile of 328 by 196, with
// both margins and the caption counted.
constexpr Size kSmallestTile{280, 120};
constexpr float kMargin = 24;
constexpr float kCaptionHeight = 28;
// A row wraps before it would pass this width. A single wider tile still gets a row of its own, so
// the page can end up wider.
constexpr float kPageWidth = 2700;

struct Options {
  std::vector<std::string> layouts;
  std::string output = "layout.png";
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::optional<int> frame;
  std::optional<float> scale;
  bool showsAll = false;
};

void applyVisibility(Node& node, const Options& options) {
  if (options.showsAll || std::ranges::count(options.show, node.name())) node.setVisible(true);
  // Hiding comes second, so a name in both lists ends up hidden, even with all nodes shown.
  if (std::ranges::count(options.hide, node.name())) node.setVisible(false);
  for (Node* child : node.children()) applyVisibility(*child, options);
}

/// The layout with a margin around it and its name below.
Ref<Node> makeTile(const std::string& name, const Options& options) {
  auto& layouts = Layouts::instance();
  const Rect bounds = layouts.bounds(name);
  const Size size{std::max(bounds.width, kSmallestTile.width) + 2 * kMargin,
                  std::max(bounds.height, kSmallestTile.height) + 2 * kMargin};
  const auto tile = make<Panel>(size + Size{0, kCaptionHeight});
  // Anchored at the upper left corner, which is the point that fillPage() places.
  tile->setAnchor({0, 1});
  tile->setClipping(true);
  tile->add<Text>(name, TextStyle{.fontSize = 16})->setPosition({size.width / 2, kCaptionHeight / 2});

  const Ref<Node> root = layouts.load(name, Layouts::Samples::Shown);
  // Centres the bounds, wherever they begin, above the caption. Bounds of 400 by 200 from the
  // origin give a size of 448 by 248, so the root goes to (224, 124 + 28) - (200, 100) = (24, 52).
  root->setPosition(size.center() + Vec2{0, kCaptionHeight} - bounds.center());
  tile->addChild(root);
  if (options.frame) {
    const auto timeline = layouts.timeline(name);
    // Start and end are the same frame and nothing loops, which holds the layout in one pose.
    timeline->play(*options.frame, *options.frame, false);
    root->runAction(timeline);
  }
  applyVisibility(*root, options);
  return tile;
}

/// Sets the tiles in rows, downwards from the page's origin, and gives the size that they take.
Size fillPage(Node& page, const Options& options) {
  Size size;
  Vec2 corner;
  for (const std::string& name : options.layouts) {
    const Ref<Node> tile = makeTile(name, options);
    // The test for a corner above 0 keeps a wide tile from leaving an empty row. A new row starts
    // below everything placed so far, not just below its neighbour.
    if (corner.x > 0 && corner.x + tile->contentSize().width > kPageWidth) corner = {0, -size.height};
    tile->setPosition(corner);
    page.addChild(tile);
    corner.x += tile->contentSize().width;
    // The corner's y is 0 or negative, so subtracting it adds the rows above: a tile 300 high at
    // -196 makes the page 496 high.
    size = {std::max(size.width, corner.x), std::max(size.height, tile->contentSize().height - corner.y)};
  }
  return size;
}

bool draw(const Options& options) {
  auto& director = Director::instance();
  const auto scene = make<Scene>();
  auto* background = scene->add<Panel>();
  auto* page = scene->add<Node>();
  const Size size = fillPage(*page, options);
  // The tiles hang below the page's origin, so raising the page by its full height brings them
  // into the frame.
  page->setPosition({0, size.height});
  background->setAnchor({});
  // The size is known only after the page is filled, yet the background is added first so that it
  // lies behind the tiles.
  background->setContentSize(size);
  background->setFillColor(kBackground);

  director.setFrameSize(size);
  director.runScene(scene);
  // No time passes, so a posed timeline stays on its frame.
  director.update(0);
  DrawList list;
  list.begin(size, options.scale.value_or(1));
  director.draw(list);
  return OffscreenSurface{}.render(list).savePng(options.output);
}

bool printFaults(const Options& options) {
  std::vector<std::string> faults;
  for (const std::string& name : options.layouts) {
    std::ranges::copy(Layouts::instance().faults(name), std::back_inserter(faults));
  }
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  // A diagnostic alone also counts as a fault. It must therefore run after draw(), which can raise
  // some.
  return !faults.empty() || !diagnostics::take().empty();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app{"Draws layouts, with their sample texts, to one PNG and prints their faults."};
  app.add_option("layouts", options.layouts, "Names such as ui/Public/popup_buy.csb, or files under assets/")
      ->required();
  app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
  app.add_option("--frame", options.frame, "Pose the timeline at this frame");
  app.add_option("--show", options.show, "Names of hidden nodes to show")->delimiter(',');
  app.add_option("--hide", options.hide, "Names of nodes to hide")->delimiter(',');
  app.add_flag("--all", options.showsAll, "Show every hidden node");
  app.add_option("--scale", options.scale, "Pixels for each point")->check(CLI::Range(0.1, 4.0));
  CLI11_PARSE(app, argc, argv);

  constexpr std::string_view kAssets = "assets/";
  for (std::string& name : options.layouts) {
    // Accepts a path as typed from the project folder: assets/ui/a.csb becomes ui/a.csb.
    if (name.starts_with(kAssets)) name.erase(0, kAssets.size());
  }
  loadLayoutContent();
  const bool saved = draw(options);
  Director::instance().reset();
  if (!saved) fmt::print(stderr, "cannot write {}\n", options.output);
  // The faults come first in the condition, so they are printed even when the PNG could not be
  // saved.
  return printFaults(options) || !saved ? 1 : 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
