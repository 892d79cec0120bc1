/*
 * Draws small scenes and reads the pixels back, along with the number of draw calls, the triangles
 * and the share of the frame that was painted. The probes sit just inside and just outside an
 * edge, so that a shift of a pixel or two fails. Tests on savings draw the same scene twice: the
 * first frame learns which pixels of a picture are clear or opaque, and the second leaves out what
 * cannot be seen, yet must look the same. Others watch the C library's heap to see that memory is
 * let go.
 */
#include <malloc.h>

#include "engine/platform/heap_policy.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/nine_slice.h"
#include "engine/render/progress_sprite.h"
#include "engine/render/render_texture.h"
#include "support/engine/heap_holes.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Drawing = DrawingTest;

// The green and blue boxes have order 0 and are drawn in order of arrival, so blue wins at (65,
// 65). The red parent comes last with order 1, together with its yellow child, which shows only
// where it sticks out beyond the parent at x = 50.
TEST_F(Drawing, FollowsZOrderThenArrivalWithNegativeChildrenBehindTheirParent) {
  auto* parent = addBox({10, 10, 40, 40}, kRed);
  parent->setZOrder(1);
  parent->add<ColorLayer>(kYellow, Size{60, 20})->setZOrder(-1);
  addBox({30, 30, 40, 40}, kGreen);
  addBox({60, 60, 30, 30}, kBlue);
  EXPECT_TRUE(
      shows({{40, 40, kRed}, {20, 20, kRed}, {60, 20, kYellow}, {55, 55, kGreen}, {65, 65, kBlue}, {5, 5, kBlack}}));
  EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Drawing, BlendModes) {
  // The top colour at half opacity weighs (100, 25, 0) over (100, 100, 200). In red, Normal gives
  // 100 + 50 = 150, Additive 100 + 100 = 200, Multiply 100 * 100 / 255 + 50 = 89, Screen 100 + 100
  // * (1 - 100 / 255) = 161, and Brighten 100 + 100 * 100 / 255 = 139.
  const std::pair<Blend, Color> cases[] = {{Blend::Normal, {150, 75, 100}},
                                           {Blend::Additive, {200, 125, 200}},
                                           {Blend::Multiply, {89, 60, 100}},
                                           {Blend::Screen, {161, 115, 200}},
                                           {Blend::Brighten, {139, 110, 200}}};
  addBox({0, 0, 100, 100}, {100, 100, 200});
  auto* top = addBox({0, 0, 50, 100}, {200, 50, 0, 128});
  for (const auto& [blend, expected] : cases) {
    top->setBlend(blend);
    EXPECT_TRUE(shows({{25, 50, expected}, {75, 50, {100, 100, 200}}})) << static_cast<int>(blend);
  }
}

TEST_F(Drawing, ASpriteIsUprightAndCanBeMirroredTurnedTintedAndCropped) {
  auto* sprite = addAt<Sprite>({50, 50}, quarters());
  // Centred on (50, 50), the 40 pixels run from 30 to 69, so the probes at 29 and 70 lie just
  // outside.
  EXPECT_TRUE(shows({{30, 69, kRed}, {69, 69, kGreen}, {30, 30, kBlue}, {29, 30, kBlack}, {70, 69, kBlack}}));
  sprite->setFlippedX(true);
  EXPECT_TRUE(shows({{40, 60, kGreen}, {60, 40, kBlue}}));
  sprite->setFlippedX(false);
  sprite->setRotation(90);
  // Positive angles turn clockwise: red goes from the upper left to the upper right, and blue from
  // the lower left to the upper left.
  EXPECT_TRUE(shows({{60, 60, kRed}, {40, 60, kBlue}}));
  // The rectangle counts from the top of the picture, so this is the white quarter at the lower
  // right. The sprite shrinks with it to 40 to 60, which leaves x = 35 black.
  sprite->setTextureRect({20, 20, 20, 20});
  sprite->setColor(kYellow);
  sprite->setOpacity(128);
  EXPECT_TRUE(shows({{50, 50, {128, 128, 0}}, {35, 50, kBlack}}));
}

TEST_F(Drawing, TranslucentPixelsOfAFileBlendOnce) {
  addBox({0, 0, 100, 100}, kBlue);
  addAt<Sprite>({50, 50}, savePicture("glass.png", {{10, 10}, {255, 0, 0, 64}}));
  // Red is 255 * 64 / 255 = 64, and blue keeps 255 - 64 = 191. If alpha were applied twice, red
  // would come out as 16.
  EXPECT_TRUE(shows({{50, 50, {64, 0, 191}}}));
}

TEST_F(Drawing, EightTexturesShareACallAndWhatIsOutOfSightCostsNone) {
  std::vector<Probe> probes;
  for (int index = 0; index < 10; ++index) {
    const Color color{static_cast<uint8_t>(25 * index), 100, 0};
    auto* sprite = addAt<Sprite>({10.0f * index + 5, 50}, savePicture(fmt::format("{}.png", index), {{10, 10}, color}));
    // The two blends alternate to show that they can share a call. Over black both give the plain
    // colour, so the probes hold for either.
    sprite->setBlend(index % 2 ? Blend::Additive : Blend::Normal);
    probes.push_back({10 * index + 5, 50, color});
    EXPECT_EQ(drawCalls(), index < 8 ? 1 : 2);
  }
  // The box starts at x = 100, where the frame ends, so it adds no call even with a blend of its
  // own.
  addBox({100, 0, 10, 10}, kRed)->setBlend(Blend::Multiply);
  EXPECT_EQ(drawCalls(), 2);
  for (const Sampling sampling : {Sampling::AllAtOnce, Sampling::OneByOne}) {
    EXPECT_TRUE(matches(OffscreenSurface{{.sampling = sampling}}.render(driver.drawList()), probes));
  }
}

TEST_F(Drawing, CoverageCountsEveryLayerWithinTheFrameAndTheClips) {
  addBox({0, 0, 100, 50}, kRed);
  addBox({50, 0, 100, 100}, kBlue);
  auto* turned = addBox({50, 50, 20, 20}, kGreen);
  turned->setAnchor({0.5f, 0.5f});
  turned->setRotation(45);
  auto* clip = addAt<ClippingNode>({10, 10});
  clip->setContentSize({10, 10});
  clip->add<ColorLayer>(kWhite, Size{200, 200})->setPosition({-100, -100});
  driver.step();
  // Overlaps count again for each layer. Red gives 0.5, blue 0.5 for the half of it inside the
  // frame, the turned square 400 of 10,000 pixels, and the clip 10 by 10, however large the layer
  // within it is.
  EXPECT_NEAR(driver.drawList().coverage(), 0.5 + 0.5 + 0.04 + 0.01, 1e-4);
}

TEST_F(Drawing, OnceAPictureHasBeenDrawnItsClearMarginsCostNothingAndItLooksTheSame) {
  Image image{{64, 64}, kTransparent};
  for (int y = 40; y < 48; ++y) {
    for (int x = 10; x < 20; ++x) image.at(x, y) = kRed;
  }
  // A lone translucent pixel away from the red block must survive the trimming as well.
  image.at(22, 30) = {0, 0, 255, 128};
  const auto spots = savePicture("spots.png", image);
  auto* turned = addAt<Sprite>({50, 50}, spots);
  turned->setRotation(20);
  turned->setScale(1.3f, 0.8f);
  addAt<Sprite>({30, 60}, spots)->setFlippedX(true);
  // A ring is drawn around its hole.
  Image ring{{96, 96}, kTransparent};
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      if (std::abs(std::hypot(x - 47.5, y - 47.5) - 44) < 2) ring.at(x, y) = {255, 255, 0, 200};
    }
  }
  auto* ringed = addAt<Sprite>({70, 30}, savePicture("ring.png", ring));
  ringed->setScale(0.5f);
  ringed->setRotation(-30);
  const auto clear = savePicture("clear.png", {{32, 32}, kTransparent});
  addAt<Sprite>({20, 20}, clear);
  // A shader may paint where the picture is clear.
  files.write("paint.fsh", "vec4 shade(vec4 tint, vec2 uv) { return vec4(0.0, 1.0, 0.0, 1.0); }");
  addAt<Sprite>({85, 85}, clear)->setShader(ShaderState::load("paint.fsh"));

  // The first capture draws the pictures whole and learns their pixels, so its figures have to be
  // read before the second capture replaces the draw list.
  const Image untrimmed = driver.capture();
  const double wholeCoverage = driver.drawList().coverage();
  const size_t wholeTriangles = driver.drawList().triangleCount();
  const Image trimmed = driver.capture();
  EXPECT_LT(driver.drawList().coverage(), wholeCoverage / 2);
  // The clear picture loses its two triangles. The ring goes from one rectangle to four around its
  // hole, from 2 triangles to 8. The clear picture with a shader keeps its own.
  EXPECT_EQ(driver.drawList().triangleCount(), wholeTriangles - 2 + 6);
  int changed = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Color before = untrimmed.at(x, y);
      const Color after = trimmed.at(x, y);
      changed +=
          std::max({std::abs(before.r - after.r), std::abs(before.g - after.g), std::abs(before.b - after.b)}) > 3;
    }
  }
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(matches(trimmed, {{85, 85, kGreen}, {20, 20, kBlack}}));
}

TEST_F(Drawing, WhatAnOpaquePictureDrawnLaterHidesCostsNothingAndItLooksTheSame) {
  // A far picture and a translucent veil, behind a picture whose lower half is opaque and upper half clear but a spot.
  Image far{{100, 80}, kTransparent};
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) far.at(x, y) = {static_cast<uint8_t>(3 * y), 90, static_cast<uint8_t>(2 * x), 255};
  }
  addAt<Sprite>({0, 10}, savePicture("far.png", far))->setAnchor({});
  addAt<Sprite>({20, 20}, savePicture("veil.png", {{60, 60}, {0, 0, 120, 120}}))->setAnchor({});
  Image near{{120, 104}, kTransparent};
  // Rows 52 to 103 are the lowest 52 of the frame. Counted in whole cells of 8, the opaque part
  // starts at row 56, which leaves 48 rows, and the pixel spared at its edge makes that 47.
  for (int y = 52; y < 104; ++y) {
    for (int x = 0; x < 120; ++x) near.at(x, y) = {static_cast<uint8_t>(x), 200, 40, 255};
  }
  // This spot lands at a height of 83, so the near picture cannot be cut down to its opaque half.
  near.at(40, 20) = kWhite;
  addAt<Sprite>({-10, 0}, savePicture("near.png", near))->setAnchor({});

  const Image whole = driver.capture();
  const Image hidden = driver.capture();
  // The opaque part hides all below 47: the far picture keeps 43 rows, the veil 33, and the near picture is cut to
  // what lies below its spot.
  EXPECT_NEAR(driver.drawList().coverage(), 0.43 + 0.2 + 0.89, 0.03);
  int changed = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Color before = whole.at(x, y);
      const Color after = hidden.at(x, y);
      changed +=
          std::max({std::abs(before.r - after.r), std::abs(before.g - after.g), std::abs(before.b - after.b)}) > 3;
    }
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(Drawing, OnlyAnOpaqueUprightPictureThatSpansASurfaceHidesPartOfIt) {
  // Behind a box wider than the frame, pictures whose opaque part spares a pixel at each side and counts whole cells
  // of 8. What the frame leaves of the box is all that a cover needs to span.
  struct Case {
    const char* name;
    Rect cover;
    uint8_t alpha;
    bool isInShape;
    float keptHeight;
  };
  const Case cases[] = {
      {"spans it", {-10, -8, 120, 64}, 255, false, 0},
      {"spans its lower half", {-10, -8, 120, 32}, 255, false, 27},
      {"translucent", {-10, -8, 120, 64}, 250, false, 50},
      {"narrower", {8, -8, 96, 64}, 255, false, 50},
      {"within a clip shape", {-10, -8, 120, 64}, 255, true, 50},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    const auto& [name, cover, alpha, isInShape, keptHeight] = cases[index];
    SCOPED_TRACE(name);
    driver.scene().removeAllChildren();
    addBox({-50, 0, 200, 50}, kRed);
    Node* parent = &driver.scene();
    if (isInShape) {
      const auto disc = make<DrawNode>();
      // The circle is wider than the frame, so it cuts nothing off. Being inside a clip shape is
      // enough to keep the cover from hiding the box.
      disc->drawSolidCircle({50, 50}, 200, 100, kBlack);
      parent = parent->add<ClippingNode>(disc);
    }
    const PixelSize size{static_cast<int>(cover.width), static_cast<int>(cover.height)};
    // Pictures are looked up by name, so each case saves its cover under a name of its own.
    auto* sprite = parent->add<Sprite>(savePicture(fmt::format("cover{}.png", index), {size, {0, 0, 255, alpha}}));
    sprite->setAnchor({});
    sprite->setPosition(cover.origin());
    // The first frame learns the picture's pixels.
    static_cast<void>(driver.capture());
    driver.step();
    // The box is added first, so its corners are the first four vertices. A box that is hidden
    // whole has corners all at one height.
    const auto corners = driver.drawList().vertices().first(4);
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const auto& corner) { return corner.position.y; });
    EXPECT_NEAR(high.position.y - low.position.y, keptHeight, 0.01f);
  }
}

TEST_F(Drawing, WhatCoversHideWholeCostsNothingHoweverSmallAndItLooksTheSame) {
  // As a window over a screen: small pictures and a large translucent region of a sheet, whose corners do not add up
  // exactly in floats, a bar of colour along the top with a badge on it, then an opaque picture over the rest. A clip
  // shape among what is hidden is drawn all the same, as the stencil that it raises must come down again.
  const auto screen = [this](bool withScreen, bool withShape) {
    driver.scene().removeAllChildren();
    if (withScreen) {
      for (int index = 0; index < 4; ++index) {
        addAt<Sprite>({20.f * index + 15, 30}, savePicture(fmt::format("small{}.png", index), {{12, 12}, kGreen}));
      }
      auto* veil = addAt<Sprite>({-8, 0}, savePicture("veil.png", {{60, 60}, kYellow.withAlpha(100)}));
      // The veil is 29 * 4 = 116 by 30 * 4 = 120 and starts at x = -8, so it overlaps the whole
      // frame. The window hides it up to 80 and the bar above that; neither would do alone.
      veil->setTextureRect({1, 0, 29, 30});
      veil->setAnchor({});
      veil->setScale(4);
    }
    if (withShape) {
      const auto disc = make<DrawNode>();
      disc->drawSolidCircle({50, 50}, 30, 40, kBlack);
      driver.add<ClippingNode>(disc)->add<ColorLayer>(kWhite, Size{100, 100});
    }
    addBox({0, 80, 100, 20}, kBlue);
    addAt<Sprite>({50, 90}, savePicture("badge.png", {{10, 10}, kRed}));
    addAt<Sprite>({0, 0}, savePicture("window.png", {{100, 80}, {20, 40, 60, 255}}))->setAnchor({});
    // As in the tests above, the first frame learns the pixels and the second is the one to judge.
    static_cast<void>(driver.capture());
    return driver.capture();
  };
  // Compares pixel for pixel without tolerance: what is hidden must not change even a rounding.
  const auto same = [](const Image& one, const Image& other) {
    const auto count = static_cast<size_t>(one.size().width) * one.size().height;
    return one.size() == other.size() && std::equal(one.data(), one.data() + count, other.data());
  };
  const Image alone = screen(false, false);
  const Image hidden = screen(true, false);
  // The bar, the badge and the window.
  EXPECT_NEAR(driver.drawList().coverage(), 0.2 + 0.01 + 0.8, 1e-3);
  EXPECT_TRUE(same(hidden, alone));
  EXPECT_TRUE(matches(hidden, {{50, 90, kRed}, {10, 90, kBlue}, {50, 40, {20, 40, 60}}}));
  const Image shaped = screen(true, true);
  // The covers alone come to 1.01, so more than 2 shows that the clip shape's content was drawn
  // beneath them.
  EXPECT_GT(driver.drawList().coverage(), 2);
  EXPECT_TRUE(same(shaped, alone));
}

TEST_F(Drawing, ALeaningNodeIsSeenInPerspective) {
  auto* floor = addBox({50, 50, 60, 60}, kRed);
  floor->setAnchor({0.5f, 0.5f});
  floor->setRotation3D({-40, 0, 0});
  // Leaning by 40 degrees without perspective, the square would reach from 27 to 73 in height and
  // from 20 to 80 in width. Red at (16, 26) shows the near edge wider and lower than that, and
  // black at (22, 66) and (50, 72) the far edge narrower and lower.
  EXPECT_TRUE(shows({{16, 26, kRed}, {22, 66, kBlack}, {50, 66, kRed}, {50, 72, kBlack}}));
}

TEST_F(Drawing, NineSliceKeepsItsCornersAndShrinksThemInASmallBox) {
  Image image{{30, 30}, kRed};
  for (int y = 10; y < 20; ++y) std::fill_n(&image.at(10, y), 10, kGreen);
  image.at(0, 0) = kBlue;
  auto* panel = addAt<NineSlice>({50, 50}, savePicture("panel.png", image));
  panel->setContentSize({80, 60});
  EXPECT_TRUE(
      shows({{10, 79, kBlue}, {11, 79, kRed}, {19, 50, kRed}, {25, 50, kGreen}, {50, 29, kRed}, {89, 20, kRed}}));
  panel->setContentSize({10, 60});
  // Two borders of 10 do not fit into a width of 10, so each shrinks to 5 and no green is left
  // between them.
  EXPECT_TRUE(shows({{46, 50, kRed}, {53, 50, kRed}, {44, 50, kBlack}, {55, 50, kBlack}}));
}

TEST_F(Drawing, ProgressSweepsEitherWayAndABarGrowsFromItsMidpoint) {
  auto* progress = addAt<ProgressSprite>({50, 50}, quarters());
  EXPECT_EQ(drawCalls(), 0);
  progress->setPercentage(37.5f);
  // 37.5 percent is 135 degrees clockwise from the top. The point (66, 44) lies at about 108
  // degrees and is shown; (56, 34) lies at about 157 and is not.
  EXPECT_TRUE(shows({{68, 68, kGreen}, {66, 44, kWhite}, {56, 34, kBlack}, {40, 60, kBlack}}));
  progress->setReversed(true);
  EXPECT_TRUE(shows({{31, 68, kRed}, {34, 44, kBlue}, {44, 34, kBlack}, {60, 60, kBlack}}));
  // More than 100 percent counts as the whole picture.
  progress->setPercentage(150);
  EXPECT_TRUE(shows({{31, 68, kRed}, {51, 68, kGreen}, {31, 31, kBlue}, {68, 31, kWhite}}));

  progress->setType(ProgressSprite::Type::Bar);
  progress->setMidpoint({0, 0});
  progress->setBarChangeRate({0, 1});
  progress->setPercentage(75);
  // The bar changes in height alone and grows from the bottom: 75 percent of 40 is 30, so it ends
  // at 30 + 30 = 60.
  EXPECT_TRUE(shows({{31, 31, kBlue}, {68, 59, kGreen}, {68, 60, kBlack}}));
}

TEST_F(Drawing, DrawNodeShapes) {
  auto* shapes = addAt<DrawNode>({50, 50});
  // The corners are given upper right first, and their order does not matter. The outline's corner
  // at (10, 10) is as bright as its sides, so the translucent edges do not overlap there, which
  // would give about 192.
  shapes->drawRect({40, 40}, {-40, -40}, kWhite.withAlpha(128));
  shapes->drawDot({0, 0}, 20, kRed);
  shapes->drawLine({-30, 30}, {30, 30}, kGreen);
  const Color half{128, 128, 128};
  EXPECT_TRUE(
      shows({{10, 50, half}, {10, 10, half}, {13, 50, kBlack}, {66, 50, kRed}, {66, 66, kBlack}, {50, 80, kGreen}}));
}

TEST_F(Drawing, RectangleClipsNestAndEnd) {
  auto* outer = addAt<ClippingNode>({10, 20});
  outer->setContentSize({50, 40});
  auto* inner = outer->add<ClippingNode>();
  inner->setPosition({30, 10});
  inner->setContentSize({50, 50});
  inner->add<ColorLayer>(kRed, Size{200, 200})->setPosition({-100, -100});
  outer->add<ColorLayer>(kGreen, Size{200, 5});
  addBox({90, 90, 10, 10}, kBlue);
  // The outer clip spans 10 to 60 by 20 to 60, and the inner one starts at (40, 30), so red is
  // left with 40 to 60 by 30 to 60. The green strip comes after the inner clip and is cut by the
  // outer one alone, and the blue box by neither.
  EXPECT_TRUE(shows({{40, 30, kRed},
                     {59, 59, kRed},
                     {39, 30, kBlack},
                     {60, 59, kBlack},
                     {59, 60, kBlack},
                     {15, 22, kGreen},
                     {65, 22, kBlack},
                     {95, 95, kBlue}}));
}

TEST_F(Drawing, StencilClipsNestAndLeaveNothingBehind) {
  const auto clipToDisc = [](Node& parent, Vec2 center) {
    const auto disc = make<DrawNode>();
    disc->drawSolidCircle(center, 20, 100, kBlack);
    return parent.add<ClippingNode>(disc);
  };
  auto* outer = clipToDisc(driver.scene(), {30, 30});
  outer->add<ColorLayer>(kRed, Size{100, 100});
  clipToDisc(*outer, {50, 30})->add<ColorLayer>(kGreen, Size{100, 100});
  auto* turned = addAt<ClippingNode>({75, 75});
  turned->setContentSize({30, 30});
  turned->setAnchor({0.5f, 0.5f});
  turned->setRotation(45);
  turned->add<ColorLayer>(kBlue, Size{400, 400})->setPosition({-200, -200});
  // Green appears where both discs overlap; (60, 30) is inside the inner disc alone and stays
  // black. Turned by 45 degrees, the square reaches about 21 from its centre along the axes, so
  // (93, 75) is inside and (88, 88) outside. Upright, it would be the other way round.
  EXPECT_TRUE(
      shows({{20, 30, kRed}, {40, 30, kGreen}, {60, 30, kBlack}, {13, 13, kBlack}, {93, 75, kBlue}, {88, 88, kBlack}}));
}

TEST_F(Drawing, ARenderTextureKeepsWhatANodeLookedLikeWhenCaptured) {
  auto* first = addAt<RenderTexture>({25, 50}, 40, 40);
  auto* second = addAt<RenderTexture>({75, 50}, 40, 40, PixelFormat::Rgba4444);
  {
    const auto model = make<ClippingNode>();
    model->setContentSize({40, 30});
    auto* sprite = model->add<Sprite>(quarters());
    sprite->setPosition({20, 20});
    first->capture(*model);
    // The node changes before a frame is drawn, yet the first canvas must keep the look that it
    // captured.
    sprite->setFlippedX(true);
    second->capture(*model);
  }
  // By now the captured node is gone and the cache is cleared, so neither may be needed for the
  // canvases to be painted.
  TextureCache::instance().clear();
  driver.step();
  EXPECT_TRUE(shows({{15, 55, kRed}, {15, 40, kBlue}, {15, 65, kBlack}, {65, 55, kGreen}}));

  first->clear();
  EXPECT_TRUE(shows({{15, 55, kBlack}, {65, 55, kGreen}}));
  // The scene contains the very canvas that captures it. The probe at (15, 55) shows the canvas's
  // point (10, 25), which is an empty part of the scene.
  first->capture(driver.scene());
  EXPECT_TRUE(shows({{15, 55, kBlack}, {65, 55, kGreen}}));
}

TEST_F(Drawing, TheDriverLetsGoOfAPictureThatAFrameDrewBesideACanvasOnceThePictureHasGone) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
  // The driver's copy of a picture of 1024 by 1024 is a block mapped on its own, which goes as soon as it is freed,
  // where the heap has no free room for it, such as what earlier tests left at its top.
  constexpr size_t kPictureBytes = size_t{4} << 20;
  keepLargeBlocksMapped();
  const LargeRoomTaken room{kPictureBytes};
  auto* picture = addAt<Sprite>({30, 50}, savePicture("large.png", Image{{1024, 1024}, kRed}));
  picture->setScale(0.05f);
  // A canvas as large, which the driver takes a while to paint, in the same frame.
  auto* canvas = addAt<RenderTexture>({70, 50}, 1024, 1024);
  canvas->setScale(0.05f);
  canvas->capture(*make<ColorLayer>(kBlue, Size{1024, 1024}));
  EXPECT_TRUE(shows({{30, 50, kRed}, {70, 50, kBlue}}));

  picture->removeFromParent();
  driver.step();
  SpriteFrameCache::instance().removeUnusedPictures();
  // Read after the engine's unused pictures are gone, so that the fall of 4 MB in the next frame
  // stands for the driver's copy.
  const size_t mapped = mallinfo2().hblkhd;
  EXPECT_TRUE(shows({{30, 50, kBlack}, {70, 50, kBlue}}));
  EXPECT_LE(mallinfo2().hblkhd + kPictureBytes, mapped) << "the driver still holds the picture that went";
}

TEST_F(Drawing, SharedShaderStatesShareUniformsAndCopiesDoNot) {
  files.write("paint.fsh", R"(uniform float u_red; uniform int u_green;
                              vec4 shade(vec4 tint, vec2 uv) { return vec4(u_red, float(u_green), 0.5, 1.0); })");
  const auto shared = ShaderState::load("paint.fsh");
  // One copy is taken before the uniform is set and one after it, to show that a copy keeps the
  // values of its moment.
  const auto untouched = shared->copy();
  shared->setUniform("u_red", 1.0f);
  const auto copy = shared->copy();
  for (float x = 0; const auto& state : {shared, shared, copy, untouched}) {
    addBox({x, 0, 25, 100}, kWhite)->setShader(state);
    x += 25;
  }
  // The copy still has the same values as the shared state, so three boxes go in one call; the
  // untouched one needs another.
  EXPECT_EQ(drawCalls(), 2);
  shared->setUniform("u_green", 1);
  EXPECT_TRUE(
      shows({{10, 50, {255, 255, 128}}, {35, 50, {255, 255, 128}}, {60, 50, {255, 0, 128}}, {85, 50, {0, 0, 128}}}));
}

TEST_F(Drawing, ABrokenOrMissingShaderIsReportedAndDrawsThePlainPicture) {
  files.write("broken.fsh", "vec4 shade(vec4 tint, vec2 uv) { return nonsense; }");
  addBox({0, 0, 50, 100}, kRed)->setShader(ShaderState::load("broken.fsh"));
  addBox({50, 0, 50, 100}, kGreen)->setShader(ShaderState::load("absent.fsh"));
  EXPECT_TRUE(shows({{25, 50, kRed}, {75, 50, kGreen}}));
  // The report on the broken shader has to name the word that did not compile, not just the file.
  EXPECT_THAT(misses(), ElementsAre(HasSubstr("absent.fsh"), AllOf(HasSubstr("broken.fsh"), HasSubstr("nonsense"))));
}

TEST_F(Drawing, TheGamesShadersCompileAndOnlyTheNormalOneLeavesThePictureAlone) {
  const auto names = Files::instance().list("Shader", ".fsh");
  // Without this, an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(names.empty());
  auto* sprite = addAt<Sprite>({50, 50}, quarters());
  // A plain neighbour for the sprite to share a call with: one call when the shader is plain, two
  // otherwise.
  addBox({0, 0, 5, 5}, kWhite);
  for (const auto& name : names) {
    sprite->setShader(ShaderState::load(name));
    // At time zero an animated shader might leave the picture as it is, so both clocks are moved
    // on.
    for (const char* clock : {"u_ctime", "u_atime_1"}) sprite->shader()->setUniform(clock, 1.0f);
    const bool isNormal = name == "Shader/Normal.fsh";
    EXPECT_EQ(static_cast<bool>(shows({{32, 68, kRed}})), isNormal) << name;
    EXPECT_EQ(drawCalls(), sprite->shader()->shader().isPlain() ? 1 : 2) << name;
  }
}

TEST_F(Drawing, APlainShaderTintsWithinTheDrawCallOfItsNeighbours) {
  // A file with nothing but this line has no shade() function. Its colour multiplies the white
  // box, so no switch of shaders is needed and the two boxes stay in one call.
  files.write("tinted.fsh", "#pragma plain 255 128 0\n");
  addBox({0, 0, 50, 100}, kWhite)->setShader(ShaderState::load("tinted.fsh"));
  addBox({50, 0, 50, 100}, kWhite);
  EXPECT_TRUE(shows({{25, 50, {255, 128, 0}}, {75, 50, kWhite}}));
  EXPECT_EQ(drawCalls(), 1);
}

}  // namespace
}  // namespace engine
