#include <GLES3/gl3.h>

#include <optional>
#include <utility>

#include "engine/platform/gl_window.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/shader.h"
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

/// What the renderer draws a list with in a framebuffer of the frame's size.
FrameInputs inputsOf(const DrawList& list, const Viewport& viewport) {
  return {.viewport = viewport,
          .frameSize = list.frameSize(),
          .pixelScale = list.pixelScale(),
          .eyeDistance = list.eyeDistance()};
}

/// A frame as a fight draws it: a backdrop stretched over the frame, and a figure that moves over it.
struct Scene {
  SpriteFramePtr backdrop;
  ShaderStatePtr shader;
  Rect box{-10, -10, 120, 120};
  Color tint = kWhite;
  Size frameSize{100, 100};
  float figureX = 10;
  std::optional<Rect> clip;
  Blend blend = Blend::Normal;
  /// A veil over the backdrop, drawn as a call of its own, that stays with it.
  std::optional<std::pair<Color, Blend>> veil;
  Blend figureBlend = Blend::Normal;
  float pixelScale = 1;
  /// Small squares over the backdrop; 130 of them make a frame that is handed over in parts.
  int crowd = 0;
  /// Turned over in the look of the backdrop's corners, as if what it may spare had changed and nothing else.
  uint8_t lookTurned = 0;
  /// A picture over the figure, in the backdrop's call.
  SpriteFramePtr sticker;

  void drawInto(DrawList& list) const {
    list.begin(frameSize, pixelScale);
    if (clip) list.pushClip(*clip, {});
    list.addPicture(*backdrop, box, {}, tint, shader.get(), blend);
    if (lookTurned != 0) {
      auto* corners = const_cast<DrawList::FrameVertex*>(list.vertices().data());
      for (int corner = 0; corner < 4; ++corner) corners[corner].look ^= lookTurned;
    }
    if (veil) list.addRect({5, 5, 90, 70}, {}, veil->first, veil->second);
    if (clip) list.popClip();
    list.addRect({figureX, 30, 20, 20}, {}, {200, 40, 40, 180}, figureBlend);
    if (sticker) list.addPicture(*sticker, {figureX, 60, 16, 16}, {}, kWhite);
    for (int square = 0; square < crowd; ++square) {
      const auto shade = static_cast<uint8_t>(square * 2);
      list.addRect({figureX + static_cast<float>(square % 15) * 4, static_cast<float>(square / 15) * 9, 5, 5}, {},
                   {shade, 90, 200, 160});
    }
  }
};

class StillBottomTest : public DrawingTest {
 protected:
  /// Draws the scene as the next frame, and checks that it looks as if drawn on its own, bit for bit.
  void drawFrame(const Scene& scene, const char* what) {
    scene.drawInto(list_);
    const Image seen = surface_.render(list_);
    // A fence waited for or deleted once it had gone would show here, and nowhere in the pixels.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << what;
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
    for (int frame = 0; frame < 6 && surface_.copiedIndices() == 0; ++frame) {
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
  const auto glowing = std::make_shared<Shader>(
      "glowing", "uniform float glow; vec4 shade(vec4 tint, vec2 uv) { return picture(uv) * tint * (1.0 - glow); }");
  struct Extras {
    SpriteFramePtr other;
    /// The same texture and the same place on the frame, from a pixel further in.
    SpriteFramePtr shifted;
    ShaderStatePtr shader;
  };
  const Extras extras{other, SpriteFrame::of(backdrop->texture, {1, 1, 62, 62}),
                      std::make_shared<ShaderState>(glowing)};
  struct Case {
    const char* what;
    void (*change)(Scene&, const Extras&);
    void (*before)(Scene&, const Extras&) = nullptr;
  };
  const Case cases[] = {
      {"moved", [](Scene& scene, const Extras&) { scene.box.x += 1; }},
      {"another picture", [](Scene& scene, const Extras& extras) { scene.backdrop = extras.other; }},
      {"texture coordinates only", [](Scene& scene, const Extras& extras) { scene.backdrop = extras.shifted; }},
      {"tinted",
       [](Scene& scene, const Extras&) {
         scene.tint = {250, 250, 250, 255};
       }},
      {"added rather than blended", [](Scene& scene, const Extras&) { scene.blend = Blend::Additive; }},
      {"another blend", [](Scene& scene, const Extras&) { scene.blend = Blend::Screen; }},
      {"a shader", [](Scene& scene, const Extras& extras) { scene.shader = extras.shader; }},
      {"another uniform value",
       [](Scene& scene, const Extras&) {
         scene.shader = scene.shader->copy();
         scene.shader->setUniform("glow", 0.25f);
       },
       [](Scene& scene, const Extras& extras) { scene.shader = extras.shader; }},
      {"another look", [](Scene& scene, const Extras&) { scene.lookTurned = DrawList::kExactPixels; }},
      {"clipped",
       [](Scene& scene, const Extras&) {
         scene.clip = Rect{0, 0, 100, 80};
       }},
      {"repainted", [](Scene& scene, const Extras&) { scene.backdrop->texture->markChanged(); }},
      {"another frame size",
       [](Scene& scene, const Extras&) {
         scene.frameSize = {100, 90};
       }},
      {"another pixel scale", [](Scene& scene, const Extras&) { scene.pixelScale = 1.25f; }},
      // Last, as the texture stays so.
      {"repeating", [](Scene& scene, const Extras&) { scene.backdrop->texture->setRepeating(true); }},
  };
  for (const Case& test : cases) {
    Scene scene{.backdrop = backdrop};
    if (test.before) test.before(scene, extras);
    ASSERT_NE(settle(scene), 0u) << test.what;
    test.change(scene, extras);
    drawFrame(scene, test.what);
    EXPECT_EQ(surface_.copiedIndices(), 0u) << test.what;
  }
}

TEST_F(StillBottomTest, ABackdropIsCopiedWhileAPictureLaterInItsCallIsRepainted) {
  Scene scene{.backdrop = savePicture("backdrop.png", pattern(90)), .sticker = savePicture("sticker.png", pattern(20))};
  scene.drawInto(list_);
  ASSERT_EQ(list_.drawCallCount(), 1u) << "the sticker shares the backdrop's call";
  for (int frame = 0; frame < 6; ++frame) {
    scene.sticker->texture->markChanged();
    scene.figureX += 1;
    drawFrame(scene, "with the sticker repainted");
  }
  EXPECT_EQ(surface_.copiedIndices(), 6u);
}

TEST_F(StillBottomTest, EveryInputOfTheWholeFrameTellsAKeptBottomFromTheFrame) {
  const GlWindow window{GlWindow::Kind::Offscreen, "", {1, 1}};
  window.makeCurrent();
  const Framebuffer frame{{100, 100}};
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90))};
  scene.drawInto(list_);
  const FrameInputs kept = inputsOf(list_, {.size = {100, 100}});
  struct Case {
    const char* what;
    void (*change)(FrameInputs&);
  };
  const Case cases[] = {
      {"viewport", [](FrameInputs& inputs) { inputs.viewport.x = 1; }},
      {"frame size", [](FrameInputs& inputs) { inputs.frameSize.height = 99; }},
      {"pixel scale", [](FrameInputs& inputs) { inputs.pixelScale = 2; }},
      {"eye distance", [](FrameInputs& inputs) { inputs.eyeDistance += 1; }},
      {"clear colour", [](FrameInputs& inputs) { inputs.clear = kWhite; }},
      {"sampling", [](FrameInputs& inputs) { inputs.samplesOneByOne = !inputs.samplesOneByOne; }},
  };
  for (const Case& test : cases) {
    StillBottom bottom;
    bottom.remember(list_, kept);
    bottom.keep(kept.viewport, 6);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.name());
    ASSERT_EQ(bottom.keptFor(list_, kept), 6u) << test.what;
    FrameInputs changed = kept;
    test.change(changed);
    EXPECT_EQ(bottom.keptFor(list_, changed), 0u) << test.what;
    EXPECT_EQ(bottom.stillFor(list_, changed), 0u) << test.what;
  }
}

TEST_F(StillBottomTest, ABackdropThatMovesAndRestsAgainIsKeptAgainAndLooksAsDrawn) {
  // Alone, and under a crowd that has its frames handed over in parts. The last time, the frame grows as it moves.
  for (const int crowd : {0, 150}) {
    Scene scene{.backdrop = savePicture("backdrop.png", pattern(90)), .crowd = crowd};
    DrawList empty;
    empty.begin(scene.frameSize);
    (void)surface_.render(empty);
    ASSERT_EQ(settle(scene), 6u) << crowd;
    for (int rest = 0; rest < 3; ++rest) {
      for (int step = 0; step < 2; ++step) {
        scene.box.x += 1;
        if (rest == 2) scene.frameSize = {120, 110};
        drawFrame(scene, "moving");
        EXPECT_EQ(surface_.copiedIndices(), 0u) << crowd;
      }
      // Kept once it has stayed for two frames, in a frame drawn whole; the next ones copy it.
      for (const uint32_t copied : {0u, 0u, 6u, 6u}) {
        scene.figureX += 3;
        drawFrame(scene, "at rest again");
        EXPECT_EQ(surface_.copiedIndices(), copied) << crowd << " after rest " << rest;
      }
    }
  }
}

TEST_F(StillBottomTest, APictureSetAsideIsHeldForTheNextRestUntilItCannotServeOne) {
  const GlWindow window{GlWindow::Kind::Offscreen, "", {1, 1}};
  window.makeCurrent();
  StillBottom bottom;
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90))};
  scene.drawInto(list_);
  const Viewport viewport{.size = {100, 100}};
  const auto keep = [&] {
    bottom.remember(list_, inputsOf(list_, viewport));
    bottom.keep(viewport, 6);
  };
  keep();
  for (int frame = 0; frame < 120; ++frame) bottom.setAside(viewport);
  EXPECT_TRUE(bottom.holdsPicture());
  EXPECT_EQ(bottom.keptFor(list_, inputsOf(list_, viewport)), 0u) << "what it held is forgotten";
  bottom.setAside(viewport);
  EXPECT_FALSE(bottom.holdsPicture()) << "after 120 frames with no rest";

  struct Case {
    const char* what;
    Viewport next;
    bool held;
  };
  const Case cases[] = {
      {"a frame of another size", {.size = {120, 100}}, false},
      {"a frame that reaches as far from a band below", {.y = 10, .size = {100, 90}}, true},
  };
  for (const Case& test : cases) {
    keep();
    bottom.setAside(test.next);
    EXPECT_EQ(bottom.holdsPicture(), test.held) << test.what;
  }

  // A bottom kept straight after one of another size is held to, not forgotten with the old picture.
  keep();
  const Viewport wider{.size = {120, 100}};
  bottom.remember(list_, inputsOf(list_, wider));
  bottom.keep(wider, 6);
  EXPECT_EQ(bottom.keptFor(list_, inputsOf(list_, wider)), 6u);
}

TEST_F(StillBottomTest, ABackdropThatMovesEveryOtherFrameIsNeverKept) {
  const GlWindow window{GlWindow::Kind::Offscreen, "", {1, 1}};
  window.makeCurrent();
  const Framebuffer frame{{100, 100}};
  glBindFramebuffer(GL_FRAMEBUFFER, frame.name());
  const Viewport viewport{.size = {100, 100}};
  StillBottom bottom;
  Scene scene{.backdrop = savePicture("backdrop.png", pattern(90))};
  // The figure over it moves in every frame.
  const auto next = [&](bool moves) {
    if (moves) scene.box.x += 1;
    scene.figureX += 1;
    scene.drawInto(list_);
    const uint32_t still = bottom.stillFor(list_, inputsOf(list_, viewport));
    bottom.remember(list_, inputsOf(list_, viewport));
    return still;
  };
  for (int frameIndex = 0; frameIndex < 8; ++frameIndex) {
    EXPECT_EQ(next(frameIndex % 2 == 0), 0u) << "frame " << frameIndex;
  }
  EXPECT_EQ(next(false), 6u) << "once it has stayed for two frames";
}

TEST_F(StillBottomTest, ATranslucentBackdropIsCopiedAsWellAndLooksAsDrawn) {
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90)), .tint = {128, 128, 128, 128}};
  EXPECT_EQ(settle(scene), 6u);
  Scene later = scene;
  later.figureX = 55;
  drawFrame(later, "translucent, with the figure moved");
  EXPECT_EQ(surface_.copiedIndices(), 6u);
}

TEST_F(StillBottomTest, AStillBottomThatBlendsIsCopiedAsDrawnWhateverItsBlends) {
  const auto backdrop = savePicture("backdrop.png", pattern(90));
  const Color translucent{160, 140, 120, 150};
  struct Case {
    const char* what;
    Scene scene;
    uint32_t kept;
  };
  const Case cases[] = {
      {"additive over the cleared frame", {.tint = translucent, .blend = Blend::Additive}, 6},
      {"multiplied over the cleared frame", {.tint = translucent, .blend = Blend::Multiply}, 6},
      {"screened over the cleared frame", {.tint = translucent, .blend = Blend::Screen}, 6},
      {"brightened over the cleared frame", {.tint = translucent, .blend = Blend::Brighten}, 6},
      {"a multiplying veil", {.tint = translucent, .veil = {{{200, 120, 60, 180}, Blend::Multiply}}}, 12},
      {"a screening veil", {.veil = {{{40, 90, 200, 100}, Blend::Screen}}}, 12},
      {"a brightening veil", {.tint = translucent, .veil = {{{90, 60, 30, 140}, Blend::Brighten}}}, 12},
      {"an additive veil under a multiplied figure",
       {.veil = {{{90, 160, 30, 120}, Blend::Additive}}, .figureBlend = Blend::Multiply},
       12},
      {"clipped, with a veil",
       {.tint = translucent, .clip = Rect{3, 8, 91, 77}, .veil = {{{30, 60, 90, 90}, Blend::Screen}}},
       12},
  };
  for (const Case& test : cases) {
    Scene scene = test.scene;
    scene.backdrop = backdrop;
    // From a frame of its own, so that nothing of the case before is kept.
    DrawList empty;
    empty.begin(scene.frameSize);
    (void)surface_.render(empty);
    EXPECT_EQ(settle(scene), test.kept) << test.what;
    scene.figureX = 62;
    drawFrame(scene, test.what);
    EXPECT_EQ(surface_.copiedIndices(), test.kept) << test.what;
  }
}

TEST_F(StillBottomTest, AStillBottomInTheBandsOfANarrowWindowLandsWhereDrawingPutsIt) {
  const GlWindow window{GlWindow::Kind::Offscreen, "", {1, 1}};
  Renderer renderer;
  Renderer reference;
  const Framebuffer frame{{137, 118}};
  const Framebuffer referenceFrame{{137, 118}};
  // A frame of 1.5 pixels a unit, between bands of 12 pixels on the left and 7 below.
  const Viewport viewport{.x = 12, .y = 7, .size = {120, 105}};
  const Scene still{.backdrop = savePicture("backdrop.png", pattern(90)),
                    .tint = {160, 140, 120, 150},
                    .frameSize = {80, 70},
                    .clip = Rect{3, 8, 71, 57},
                    .veil = {{{200, 120, 60, 180}, Blend::Multiply}},
                    .pixelScale = 1.5f};
  DrawList empty;
  for (const float figureX : {10.f, 11.f, 12.f, 40.f}) {
    Scene scene = still;
    scene.figureX = figureX;
    scene.drawInto(list_);
    window.makeCurrent();
    renderer.render(list_, frame.name(), viewport);
    empty.begin(scene.frameSize, 1.5f);
    reference.render(empty, referenceFrame.name(), viewport);
    reference.render(list_, referenceFrame.name(), viewport);
    ASSERT_EQ(reference.copiedIndices(), 0u);
    const Image seen = frame.read();
    const Image expected = referenceFrame.read();
    const size_t pixels = static_cast<size_t>(seen.size().width) * seen.size().height;
    EXPECT_TRUE(std::equal(seen.data(), seen.data() + pixels, expected.data())) << "figure at " << figureX;
  }
  EXPECT_EQ(renderer.copiedIndices(), 12u);
}

TEST_F(StillBottomTest, AStillBottomThatFillsLessThanHalfTheFrameIsDrawnEveryFrame) {
  const Scene scene{.backdrop = savePicture("backdrop.png", pattern(90)), .box = {0, 0, 70, 70}};
  EXPECT_EQ(settle(scene), 0u);
}

}  // namespace
}  // namespace engine
