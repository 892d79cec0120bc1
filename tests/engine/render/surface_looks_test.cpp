#include "engine/platform/offscreen_surface.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/surface_look.h"

namespace engine {
namespace {

using Look = DrawList::Look;

/// A picture whose every pixel differs from its neighbours, so that sampling between them shows.
Image ramp(uint8_t alpha) {
  Image image{{16, 16}, kWhite};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      image.at(x, y) = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), static_cast<uint8_t>((x + y) * 8),
                        alpha};
    }
  }
  return image;
}

struct Case {
  const char* what;
  Vec2 position;
  bool opaquePicture = true;
  Vec2 scale{1, 1};
  bool mirrored = false;
  float rotation = 0;
  uint8_t opacity = 255;
  Blend blend = Blend::Normal;
  uint8_t look = 0;
};

/// The renderer may sample from the nearest pixel and leave out blending only where nothing changes by it.
TEST_F(DrawingTest, WhatASurfaceLetsTheRendererSpareLeavesItLookingTheSame) {
  const auto opaque = savePicture("opaque.png", ramp(255));
  const auto glass = savePicture("glass.png", ramp(128));
  constexpr uint8_t kExact = Look::kExactPixels;
  constexpr uint8_t kOpaque = Look::kOpaque;
  const Case cases[] = {
      {.what = "on whole pixels", .position = {40, 40}, .look = kExact | kOpaque},
      {.what = "mirrored on whole pixels", .position = {40, 40}, .mirrored = true, .look = kExact | kOpaque},
      {.what = "translucent on whole pixels", .position = {40, 40}, .opaquePicture = false, .look = kExact},
      {.what = "between pixels", .position = {40.5f, 40}, .look = kOpaque},
      {.what = "a quarter off", .position = {40, 40.25f}, .look = kOpaque},
      {.what = "stretched", .position = {40, 40}, .scale = {2, 1}, .look = kOpaque},
      {.what = "turned", .position = {40, 40}, .rotation = 30, .look = kOpaque},
      {.what = "faded", .position = {40, 40}, .opacity = 200, .look = kExact},
      {.what = "added", .position = {40, 40}, .blend = Blend::Additive, .look = kExact},
      {.what = "multiplied", .position = {40, 40}, .blend = Blend::Multiply, .look = kExact},
  };
  addBox({0, 0, 100, 100}, {40, 90, 160});
  OffscreenSurface plain{{.sampling = Sampling::AllAtOnce}};
  OffscreenSurface sparing{{.sampling = Sampling::OneByOne}};
  for (const Case& test : cases) {
    auto* sprite = addAt<Sprite>(test.position, test.opaquePicture ? opaque : glass);
    sprite->setScale(test.scale.x, test.scale.y);
    sprite->setFlippedX(test.mirrored);
    sprite->setRotation(test.rotation);
    sprite->setOpacity(test.opacity);
    sprite->setBlend(test.blend);
    // Whether a picture is opaque is known once it has been drawn.
    (void)driver.capture();
    driver.step();

    const auto vertices = driver.drawList().vertices();
    ASSERT_EQ(vertices.size(), 8u) << test.what;
    EXPECT_EQ(vertices[0].look, kExact | kOpaque) << "the backdrop, " << test.what;
    EXPECT_EQ(vertices[4].look, test.look) << test.what;
    const Image expected = plain.render(driver.drawList());
    const Image seen = sparing.render(driver.drawList());
    EXPECT_TRUE(std::equal(expected.data(), expected.data() + 100 * 100, seen.data())) << test.what;
    sprite->removeFromParent();
  }
}

/// Surfaces of one picture with different looks share a call, so the runs that draw them must follow the looks.
TEST_F(DrawingTest, SurfacesOfOnePictureWithDifferentLooksAreEachDrawnAsTheirOwnLookAllows) {
  const auto opaque = savePicture("opaque.png", ramp(255));
  addBox({0, 0, 100, 100}, {40, 90, 160});
  addAt<Sprite>({20, 20}, opaque);
  addAt<Sprite>({60.5f, 20}, opaque);
  addAt<Sprite>({60, 60}, opaque);
  addAt<Sprite>({20, 60}, opaque)->setOpacity(120);
  (void)driver.capture();
  driver.step();

  ASSERT_EQ(driver.drawList().calls().size(), 1u);
  const Image expected = OffscreenSurface{{.sampling = Sampling::AllAtOnce}}.render(driver.drawList());
  const Image seen = OffscreenSurface{{.sampling = Sampling::OneByOne}}.render(driver.drawList());
  EXPECT_TRUE(std::equal(expected.data(), expected.data() + 100 * 100, seen.data()));
}

/// A large picture that is opaque to its edges, as a region of a sheet with clear room around it, has its inside drawn
/// without blending and blends around it, where sampling reaches the clear room, and every pixel stays as it was.
TEST_F(DrawingTest, ALargePictureOpaqueInsideIsDrawnWithoutBlendingThereAndLooksTheSame) {
  struct Split {
    const char* what;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    uint8_t opacity = 255;
    Blend blend = Blend::Normal;
    Rect region{8, 8, 40, 40};
    bool isSplit = true;
  };
  const Split cases[] = {
      {.what = "on whole pixels", .position = {50, 50}},
      {.what = "stretched between pixels", .position = {50.3f, 49.6f}, .scale = {1.6f, 1.3f}},
      {.what = "mirrored", .position = {50, 50}, .scale = {-1.5f, 1.5f}},
      {.what = "turned", .position = {50, 50}, .scale = {1.5f, 1.5f}, .rotation = 30, .isSplit = false},
      {.what = "small", .position = {50, 50}, .scale = {0.5f, 0.5f}, .isSplit = false},
      {.what = "faded", .position = {50, 50}, .opacity = 200, .isSplit = false},
      {.what = "added", .position = {50, 50}, .blend = Blend::Additive, .isSplit = false},
      // Each part draws the whole quad within its clip: around a wide clear corner that costs more than blending saves.
      {.what = "beside a wide clear corner", .position = {50, 50}, .region = {8, 8, 56, 40}, .isSplit = false},
      // What matters is the part on the frame: the inside fills nearly all of that.
      {.what = "running off the frame's edge", .position = {20, 50}, .scale = {2, 2}},
  };
  Image sheet{{64, 64}, kTransparent};
  const Image inside = ramp(255);
  for (int y = 8; y < 48; ++y) {
    for (int x = 8; x < 48; ++x) sheet.at(x, y) = inside.at(x % 16, y % 16);
  }
  // A strip beside the inside, which leaves a wide clear corner in the last case's region.
  for (int y = 8; y < 16; ++y) {
    for (int x = 48; x < 64; ++x) sheet.at(x, y) = inside.at(x % 16, y % 16);
  }
  addBox({0, 0, 100, 100}, {40, 90, 160});
  OffscreenSurface plain{{.sampling = Sampling::AllAtOnce}};
  OffscreenSurface sparing{{.sampling = Sampling::OneByOne}};
  for (size_t index = 0; index < std::size(cases); ++index) {
    const Split& test = cases[index];
    SCOPED_TRACE(test.what);
    // A sheet of its own, whose pixels the first frame does not know yet.
    const auto texture = savePicture(fmt::format("sheet{}.png", index), sheet)->texture;
    auto* sprite = addAt<Sprite>(test.position, SpriteFrame::of(texture, test.region));
    sprite->setScale(test.scale.x, test.scale.y);
    sprite->setRotation(test.rotation);
    sprite->setOpacity(test.opacity);
    sprite->setBlend(test.blend);
    driver.step();
    ASSERT_EQ(driver.drawList().vertices().size(), 8u);
    const Image whole = plain.render(driver.drawList());
    driver.step();

    const auto vertices = driver.drawList().vertices().subspan(4);
    if (test.isSplit) {
      ASSERT_EQ(vertices.size(), 8u);
      EXPECT_EQ(vertices[0].look & Look::kOpaque, 0) << "around the inside";
      EXPECT_EQ(vertices[4].look & Look::kOpaque, Look::kOpaque) << "the inside";
    } else {
      EXPECT_EQ(vertices.size(), 4u);
    }
    const Image seen = sparing.render(driver.drawList());
    EXPECT_TRUE(std::equal(whole.data(), whole.data() + 100 * 100, seen.data()));
    sprite->removeFromParent();
  }
}

/// Under the window's scale a picture lies pixel for pixel where its size and place in the frame's pixels are whole.
TEST(SurfaceLook, APictureLiesPixelForPixelByTheFramesPixelsNotTheDesignsUnits) {
  struct Scaled {
    float pixelScale;
    Vec2 origin;
    Vec2 size;
    bool isExact;
  };
  const Scaled cases[] = {
      {1.5f, {20 / 1.5f, 30 / 1.5f}, {16 / 1.5f, 16 / 1.5f}, true},
      {1.5f, {20, 30}, {16, 16}, false},
      {1.5f, {20.5f / 1.5f, 30 / 1.5f}, {16 / 1.5f, 16 / 1.5f}, false},
      {0.8f, {20 / 0.8f, 30 / 0.8f}, {16 / 0.8f, 16 / 0.8f}, true},
      {0.8f, {20, 30}, {16, 16}, false},
  };
  for (const Scaled& test : cases) {
    std::array<DrawList::FrameVertex, 4> quad{};
    const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (size_t index = 0; index < quad.size(); ++index) {
      const Vec2 corner = corners[index];
      quad[index].position = {test.origin.x + corner.x * test.size.x, test.origin.y + corner.y * test.size.y, 0};
      quad[index].uv = corner;
    }
    EXPECT_EQ(mapsPixelsOneToOne(quad, {16, 16}, test.pixelScale), test.isExact)
        << test.pixelScale << " at " << test.origin.x << ", size " << test.size.x;
  }
}

}  // namespace
}  // namespace engine
