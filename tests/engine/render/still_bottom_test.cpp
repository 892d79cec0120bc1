#include <optional>

#include "engine/platform/offscreen_surface.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

/// A picture opaque all over whose every pixel differs from its neighbours, so that a pixel off shows.
Image pattern(uint8_t shade) {
  Image image{{64, 64}, kWhite};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      image.at(x, y) = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), shade, 255};
    }
  }
  return image;
}

/// A frame as a fight draws it: a backdrop stretched over the frame, and a figure that moves over it.
struct Scene {
  SpriteFramePtr backdrop;
  Rect box{-10, -10, 120, 120};
  Color tint = kWhite;
  Size frameSize{100, 100};
  float figureX = 10;
  std::optional<Rect> clip;

  void drawInto(DrawList& list) const {
    list.begin(frameSize);
    if (clip) list.pushClip(*clip, {});
    list.addPicture(*backdrop, box, {}, tint);
    if (clip) list.popClip();
    list.addRect({figureX, 30, 20, 20}, {}, {200, 40, 40, 180});
  }
};

class StillBottomTest : public DrawingTest {
 protected:
  /// Draws the scene as the next frame, and checks that it looks as if drawn on its own, bit for bit.
  void drawFrame(const Scene& scene, const char* what) {
    scene.drawInto(list_);
    const Image seen = surface_.render(list_);
    // A frame that follows an empty one keeps nothing from before.
    DrawList empty;
    empty.begin(scene.frameSize);
    (void)reference_.render(empty);
    const Image expected = reference_.render(list_);
    ASSERT_EQ(reference_.copiedIndices(), 0u);
    ASSERT_EQ(seen.size(), expected.size()) << what;
    const size_t pixels = static_cast<size_t>(seen.size().width) * seen.size().height;
    EXPECT_TRUE(std::equal(seen.data(), seen.data() + pixels, expected.data())) << what;
  }

  /// Draws frames until the bottom has been copied, at most a few.
  uint32_t settle(const Scene& scene) {
    Scene moving = scene;
    for (int frame = 0; frame < 4 && surface_.copiedIndices() == 0; ++frame) {
      moving.figureX += 1;
      drawFrame(moving, "settling");
    }
    return surface_.copiedIndices();
  }

  DrawList list_;
  OffscreenSurface surface_;
  OffscreenSurface reference_;
};

TEST_F(StillBottomTest, ABackdropThatStaysIsCopiedAndLooksAsDrawn) {
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90))};
  // The backdrop's two triangles; the figure over it is drawn again in every frame.
  EXPECT_EQ(settle(scene), 6u);
  Scene later = scene;
  for (const float figureX : {40.f, 41.5f, 70.f}) {
    later.figureX = figureX;
    drawFrame(later, "with the figure moved");
    EXPECT_EQ(surface_.copiedIndices(), 6u);
  }
}

TEST_F(StillBottomTest, ABackdropThatChangesIsDrawnAgain) {
  const auto backdrop = savePicture("backdrop.png", pattern(90));
  const auto other = savePicture("other.png", pattern(30));
  struct Case {
    const char* what;
    void (*change)(Scene&, const SpriteFramePtr& other);
  };
  const Case cases[] = {
      {"moved", [](Scene& scene, const SpriteFramePtr&) { scene.box.x += 1; }},
      {"another picture", [](Scene& scene, const SpriteFramePtr& picture) { scene.backdrop = picture; }},
      {"tinted",
       [](Scene& scene, const SpriteFramePtr&) {
         scene.tint = {250, 250, 250, 255};
       }},
      {"clipped",
       [](Scene& scene, const SpriteFramePtr&) {
         scene.clip = Rect{0, 0, 100, 80};
       }},
      {"repainted", [](Scene& scene, const SpriteFramePtr&) { scene.backdrop->texture->markChanged(); }},
      {"another frame size",
       [](Scene& scene, const SpriteFramePtr&) {
         scene.frameSize = {100, 90};
       }},
  };
  for (const Case& test : cases) {
    Scene scene{.backdrop = backdrop};
    ASSERT_NE(settle(scene), 0u) << test.what;
    test.change(scene, other);
    drawFrame(scene, test.what);
    EXPECT_EQ(surface_.copiedIndices(), 0u) << test.what;
  }
}

TEST_F(StillBottomTest, ATranslucentBackdropIsCopiedAsWellAndLooksAsDrawn) {
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90)), .tint = {128, 128, 128, 128}};
  EXPECT_EQ(settle(scene), 6u);
  Scene later = scene;
  later.figureX = 55;
  drawFrame(later, "translucent, with the figure moved");
  EXPECT_EQ(surface_.copiedIndices(), 6u);
}

TEST_F(StillBottomTest, AStillBottomThatFillsLessThanHalfTheFrameIsDrawnEveryFrame) {
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90)), .box = {0, 0, 70, 70}};
  EXPECT_EQ(settle(scene), 0u);
}

}  // namespace
}  // namespace engine
