#include <GLES3/gl3.h>

#include <cstring>
#include <memory>

#include "engine/platform/offscreen_surface.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

constexpr Size kFrame{160, 120};

/// A picture opaque all over whose pixels differ from their neighbours, so that a pixel off shows.
Image pattern() {
  Image image{{64, 48}, kWhite};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) image.at(x, y) = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), 90, 255};
  }
  return image;
}

/// The frames of a fight in small: a backdrop that rests, pans for two frames and rests again, a canvas painted anew in
/// every frame, a crowd large enough to be handed over in parts that moves in every frame, and a clipped shape.
void drawFrame(DrawList& list, const SpriteFrame& backdrop, const TexturePtr& canvas, int frame) {
  DrawList& painting = *std::get<Texture::Canvas>(canvas->source()).drawing;
  painting.begin(canvas->size());
  painting.addRect({0, 0, 30, 30}, {}, {static_cast<uint8_t>(40 * frame), 200, 60, 200});
  painting.addRect({static_cast<float>(frame), 8, 12, 12}, {}, {250, 30, 90, 255}, Blend::Screen);
  canvas->markChanged();

  const float pan = frame == 4 || frame == 5 ? static_cast<float>(frame) : 0;
  list.begin(kFrame);
  list.addPicture(backdrop, {-8 - pan, -6, 176, 132}, {}, kWhite);
  list.addRect({0, 0, 160, 50}, {}, {30, 60, 120, 110}, Blend::Multiply);
  list.addPicture(*SpriteFrame::of(canvas), {20 + static_cast<float>(frame) * 3, 60, 30, 30}, {}, kWhite);
  for (int square = 0; square < 140; ++square) {
    const auto shade = static_cast<uint8_t>(square * 7 + frame * 11);
    const Vec2 corner{static_cast<float>(square % 20) * 8 + static_cast<float>(frame % 3),
                      static_cast<float>(square / 20) * 9};
    list.addRect({corner.x, corner.y, 6, 6}, {}, {shade, 90, 200, 160});
  }
  list.beginClipShape();
  list.addRect({100, 70, 40, 30}, {}, kWhite);
  list.endClipShape();
  list.addRect({90, 60, 60, 50}, {}, {240, 200, 20, 180});
  list.popClip();
}

using Shortcuts = DrawingTest;

TEST_F(Shortcuts, EachShortcutOnOrOffDrawsTheSameFrames) {
  const auto backdrop = savePicture("backdrop.png", pattern());
  const auto canvas = std::make_shared<Texture>(PixelSize{30, 30},
                                                Texture::Canvas{PixelFormat::Rgba8888, std::make_shared<DrawList>()});
  constexpr RendererOptions kAll{
      .stillBottom = Shortcut::On, .handOverInParts = Shortcut::On, .canvasWaits = Shortcut::On};
  struct Variant {
    const char* what;
    RendererOptions options;
  };
  const Variant variants[] = {
      {"every shortcut", kAll},
      {"no still bottom", {.stillBottom = Shortcut::Off, .handOverInParts = Shortcut::On, .canvasWaits = Shortcut::On}},
      {"handed over whole",
       {.stillBottom = Shortcut::On, .handOverInParts = Shortcut::Off, .canvasWaits = Shortcut::On}},
      {"no canvas waits", {.stillBottom = Shortcut::On, .handOverInParts = Shortcut::On, .canvasWaits = Shortcut::Off}},
      {"every shortcut, checked",
       {.stillBottom = Shortcut::On,
        .handOverInParts = Shortcut::On,
        .canvasWaits = Shortcut::On,
        .checksShortcuts = true}},
  };
  OffscreenSurface plain{
      {.stillBottom = Shortcut::Off, .handOverInParts = Shortcut::Off, .canvasWaits = Shortcut::Off}};
  for (const Variant& variant : variants) {
    OffscreenSurface surface{variant.options};
    DrawList list;
    uint32_t copied = 0;
    for (int frame = 0; frame < 10; ++frame) {
      drawFrame(list, *backdrop, canvas, frame);
      const Image seen = surface.render(list);
      copied += surface.copiedIndices();
      const auto& options = variant.options;
      EXPECT_EQ(surface.partsHandedOver(), options.handOverInParts == Shortcut::On ? 2u : 1u)
          << variant.what << ", frame " << frame;
      const Image expected = plain.render(list);
      ASSERT_EQ(plain.copiedIndices(), 0u);
      const size_t bytes = static_cast<size_t>(seen.size().width) * seen.size().height * 4;
      EXPECT_EQ(std::memcmp(seen.data(), expected.data(), bytes), 0) << variant.what << ", frame " << frame;
    }
    // Copied before the pan and again after it, where the still bottom is taken.
    EXPECT_EQ(copied > 0, variant.options.stillBottom == Shortcut::On) << variant.what;
    EXPECT_EQ(surface.framesUnlike(), 0u) << variant.what;
  }
}

TEST_F(Shortcuts, TheCheckModeTellsAStillBottomCopiedFromPixelsThatHaveSinceChanged) {
  const auto backdrop = savePicture("backdrop.png", pattern());
  OffscreenSurface surface{{.stillBottom = Shortcut::On, .checksShortcuts = true}};
  DrawList list;
  const auto drawFrame = [&] {
    list.begin(kFrame);
    list.addPicture(*backdrop, {-8, -6, 176, 132}, {}, kWhite);
    (void)surface.render(list);
  };
  for (int frame = 0; frame < 6 && surface.copiedIndices() == 0; ++frame) drawFrame();
  ASSERT_NE(surface.copiedIndices(), 0u) << "the backdrop rests, so it is copied";
  ASSERT_EQ(surface.framesUnlike(), 0u);

  // New pixels behind the renderer's back: the frame drawn without shortcuts was the last to bind the backdrop.
  GLint name = 0;
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  ASSERT_NE(name, 0);
  Image other = pattern();
  for (int y = 0; y < other.size().height; ++y) {
    for (int x = 0; x < other.size().width; ++x) other.at(x, y).b = 250;
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, other.size().width, other.size().height, GL_RGBA, GL_UNSIGNED_BYTE,
                  other.data());
  drawFrame();
  EXPECT_NE(surface.copiedIndices(), 0u) << "nothing that the still bottom compares has changed";
  EXPECT_EQ(surface.framesUnlike(), 1u);

  // Marked as changed, the backdrop is drawn again, and the frames agree once more.
  backdrop->texture->markChanged();
  drawFrame();
  EXPECT_EQ(surface.copiedIndices(), 0u);
  EXPECT_EQ(surface.framesUnlike(), 1u);
}

}  // namespace
}  // namespace engine
