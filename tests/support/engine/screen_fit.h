#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/geometry.h"

class Driver;

namespace engine {
class Label;
class Node;
}  // namespace engine

/// How a screen stands in the window.
enum class Placement {
  /// A full screen: what it draws spans the window from side to side.
  Spans,
  /// A popup, or a screen on the lobby's backdrop: the pictures that it shows in the frame, leaving out the darkness
  /// and
  /// the bands that span the frame, stand in the middle of its width. How high is the screen's own choice, as some keep
  /// clear of the top bar.
  Centred,
  /// Anywhere, as a bar or a panel at one side does.
  Free,
};

/// What keeps the shown screen from fitting the window at its present size, one line each; empty when it fits:
/// - the screen does not stand as its placement says;
/// - a shown text is larger than its box, or runs off the screen; a button's title runs out of the button;
/// - a see-through darkness behind a popup spans the window one way and stops short of it the other;
/// - a shown button leaves the frame, or it lies under another, unless one of them shows no picture (such a button is a
///   place to touch over a picture, as over a card) or a picture drawn between them covers the lower one whole.
/// Whatever a list or a clipping panel holds counts only while it lies wholly inside it; the rest is scrolled away.
///
///     EXPECT_THAT(misfits(player.get("popup_buy"), Placement::Centred), IsEmpty());
[[nodiscard]] std::vector<std::string> misfits(const engine::Node& screen, Placement placement);

/// The box of the pictures that the screen shows in the frame, with its buttons, such as a close button on a window's
/// corner: its window, leaving out the darkness, the backdrops and the bars that span the frame.
[[nodiscard]] engine::Rect windowBox(const engine::Node& screen);

/// Whether the screen shows a see-through darkness over the whole window, as a popup does over the live buttons of the
/// screen beneath it.
[[nodiscard]] bool darkensTheWindow(const engine::Node& screen);

/// The box of the letters themselves, in the text's space: a text's box may be wider than what it says.
[[nodiscard]] engine::Rect lettersOf(const engine::Label& text);

/// Expects that the screen fits, naming it by `what`, and saves its picture as shots/<what>_<width>x<height>.png.
void expectFits(Driver& driver, const engine::Node& screen, Placement placement, std::string_view what);

/// The windows on which a screen is seen to fit: a tall phone's, wider than the design, and an old square-ish one,
/// narrower. What spans, centres and fits on the one may not on the other.
inline constexpr engine::Size kWideWindow{2340, 1080};
inline constexpr engine::Size kNarrowWindow{1024, 768};

/// For a test that takes the window as its parameter: "2340x1080".
[[nodiscard]] std::string windowName(const testing::TestParamInfo<engine::Size>& info);
