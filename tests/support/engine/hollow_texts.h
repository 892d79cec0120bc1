#pragma once

#include <string>
#include <vector>

class Driver;

namespace engine {
class Node;
}

/// The shown texts under `screen` whose letters are as light as paper, drawn where the picture around them is paper or
/// as light as paper. With an ink outline, which reads on a picture or a dark panel, such letters read hollow there;
/// without one they hardly read at all. Each is named, with its words, from what the driver draws now.
///
/// Only what is seen counts: a text that a popup or a layer drawn after it hides, or that is scrolled or clipped away,
/// is not judged, as inking it in would change nothing in the picture. The texts are left as they were.
///
///     EXPECT_THAT(hollowTexts(player, player.get("popup")), IsEmpty());
[[nodiscard]] std::vector<std::string> hollowTexts(Driver& driver, engine::Node& screen);
