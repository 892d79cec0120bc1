#include "engine/platform/offscreen_surface.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 220;
constexpr int kCell = 10;
constexpr int kColumns = 19;
/// More surfaces than a part holds, and a count whose parts end between the two triangles of a quad.
constexpr int kSquares = 402;

/// Colours far apart from one square to the next, so that two squares blended the other way round show.
Color colorOf(int square) {
  return {static_cast<uint8_t>(square * 67 % 256), static_cast<uint8_t>((square * 151 + 90) % 256),
          static_cast<uint8_t>((square * 29 + 200) % 256), 128};
}

/// Each square is two cells wide and covers the right half of the one before it in its row.
Vec2 cornerOf(int square) {
  return {static_cast<float>(square % kColumns * kCell), static_cast<float>(square / kColumns * kCell)};
}

/// A frame as a fight draws it: an opaque backdrop, then hundreds of small translucent surfaces in runs of two and
/// three that share a texture, each run with another texture than the last. Their colours change from frame to frame.
void drawInto(DrawList& list, const SpriteFrame& backdrop, const SpriteFrame& white, int frame) {
  list.begin({kWidth, kHeight});
  list.addPicture(backdrop, {0, 0, kWidth, kHeight}, {}, kWhite);
  for (int square = 0; square < kSquares; ++square) {
    const Rect box{cornerOf(square).x, cornerOf(square).y, 2 * kCell, kCell};
    if (square % 5 < 2) {
      list.addRect(box, {}, colorOf(square + frame));
    } else {
      list.addPicture(white, box, {}, colorOf(square + frame));
    }
  }
}

/// What one blend of the translucent colour over `below` gives.
Color over(Color color, Color below) {
  const auto mix = [](uint8_t top, uint8_t under) {
    return static_cast<uint8_t>((top * 128 + under * 127 + 127) / 255);
  };
  return {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), 255};
}

class HandOver : public DrawingTest {
 protected:
  /// Points in the right half of each square, where the next square of its row lies over it: one above and one below
  /// both diagonals of either square, so each lies in another triangle of each. A triangle left out or drawn twice, or
  /// drawn before the square that comes before it, changes one of them.
  static std::vector<Probe> probesOf(int frame) {
    std::vector<Probe> probes;
    for (int square = 0; square < kSquares; ++square) {
      Color wanted = over(colorOf(square + frame), kBlack);
      if (square % kColumns + 1 < kColumns && square + 1 < kSquares) wanted = over(colorOf(square + 1 + frame), wanted);
      const Vec2 corner = cornerOf(square);
      for (const int up : {1, 9}) {
        probes.push_back({static_cast<int>(corner.x) + 3 * kCell / 2, static_cast<int>(corner.y) + up, wanted});
      }
    }
    return probes;
  }
};

TEST_F(HandOver, EveryTriangleOfAFrameHandedOverInPartsIsDrawnOnceAndInOrder) {
  const auto backdrop = savePicture("backdrop.png", Image{{kWidth, kHeight}, kBlack});
  const auto white = savePicture("white.png", Image{{2 * kCell, kCell}, kWhite});
  for (const Sampling sampling : {Sampling::OneByOne, Sampling::AllAtOnce}) {
    SCOPED_TRACE(sampling == Sampling::OneByOne ? "one by one" : "all at once");
    OffscreenSurface surface{{.sampling = sampling, .stillBottom = Shortcut::On, .handOverInParts = Shortcut::On}};
    DrawList list;
    // The first frames draw the backdrop, learn that it is opaque and keep it once it has stayed for two frames; the
    // last copies it, so that its parts begin after it.
    for (int frame = 0; frame < 5; ++frame) {
      drawInto(list, *backdrop, *white, frame);
      EXPECT_TRUE(matches(surface.render(list), probesOf(frame))) << "frame " << frame;
      EXPECT_EQ(surface.partsHandedOver(), 2u) << "frame " << frame;
    }
    EXPECT_EQ(surface.copiedIndices(), 6u);
  }
}

}  // namespace
}  // namespace engine
