#include "engine/platform/offscreen_surface.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 220;
constexpr int kCell = 10;
/// More surfaces than a part holds, and a count whose parts end between the two triangles of a quad.
constexpr int kSquares = 402;

Color colorOf(int square) {
  return {static_cast<uint8_t>(40 + square % 200), static_cast<uint8_t>(250 - square % 150),
          static_cast<uint8_t>(square * 7 % 256), 128};
}

Vec2 cornerOf(int square) {
  return {static_cast<float>(square % 20 * kCell), static_cast<float>(square / 20 * kCell)};
}

/// A frame as a fight draws it: an opaque backdrop, then hundreds of small translucent surfaces, each with another
/// texture than the last, so that every one is a run of its own. Their colours change from frame to frame.
void drawInto(DrawList& list, const SpriteFrame& backdrop, const SpriteFrame& white, int frame) {
  list.begin({kWidth, kHeight});
  list.addPicture(backdrop, {0, 0, kWidth, kHeight}, {}, kWhite);
  for (int square = 0; square < kSquares; ++square) {
    const Rect box{cornerOf(square).x, cornerOf(square).y, kCell, kCell};
    if (square % 2 == 0) {
      list.addRect(box, {}, colorOf(square + frame));
    } else {
      list.addPicture(white, box, {}, colorOf(square + frame));
    }
  }
}

/// Half of the colour over black: what one blend of the square gives. A triangle drawn twice shows three quarters,
/// one left out shows black.
Color onceOverBlack(Color color) {
  const auto half = [](uint8_t channel) { return static_cast<uint8_t>((channel * 128 + 127) / 255); };
  return {half(color.r), half(color.g), half(color.b), 255};
}

using HandOver = DrawingTest;

TEST_F(HandOver, EveryTriangleOfAFrameHandedOverInPartsIsDrawnOnce) {
  const auto backdrop = savePicture("backdrop.png", Image{{kWidth, kHeight}, kBlack});
  const auto white = savePicture("white.png", Image{{kCell, kCell}, kWhite});
  OffscreenSurface surface;
  DrawList list;
  // The first frames draw the backdrop, learn that it is opaque and keep it; the last copies it, so that its parts
  // begin after it.
  for (int frame = 0; frame < 4; ++frame) {
    drawInto(list, *backdrop, *white, frame);
    const Image seen = surface.render(list);
    std::vector<Probe> probes;
    for (int square = 0; square < kSquares; ++square) {
      const Vec2 corner = cornerOf(square);
      const Color wanted = onceOverBlack(colorOf(square + frame));
      // A point in each of the square's two triangles.
      probes.push_back({static_cast<int>(corner.x) + 2, static_cast<int>(corner.y) + 7, wanted});
      probes.push_back({static_cast<int>(corner.x) + 7, static_cast<int>(corner.y) + 2, wanted});
    }
    EXPECT_TRUE(matches(seen, probes)) << "frame " << frame;
  }
  EXPECT_EQ(surface.copiedIndices(), 6u);
}

}  // namespace
}  // namespace engine
