#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Timeline;

/// Makes nodes from the layout files of docs/layouts.md. A file is read once. Game thread only.
///
/// A layout's name may have any extension, or none: "ui/shop.csb" is the file "ui/shop.xml".
class Layouts {
 public:
  /// The text of a string key, or nothing for a key that is unknown.
  using StringResolver = std::function<std::optional<std::string>(std::string_view key)>;

  /// Whether texts that the game fills stay empty or show their samples.
  enum class Samples { Hidden, Shown };

  [[nodiscard]] static Layouts& instance();

  /// Forgets what has been read, since the texts decide sizes.
  void setStringResolver(StringResolver resolver);

  /// The root of a new copy, never null: a missing or malformed file is reported to the diagnostics, with its line, and
  /// gives an empty node.
  [[nodiscard]] Ref<Node> load(std::string_view name, Samples samples = Samples::Hidden);
  /// The layout's animation, to run on a root that `load` made. Never null: without keys it has only frame 0.
  [[nodiscard]] Ref<Timeline> timeline(std::string_view name);
  /// For a name that may well not be a layout.
  [[nodiscard]] bool exists(std::string_view name) const;
  /// Whether the file is there and reads as a layout, so that `load` gives more than an empty node. Reports nothing.
  [[nodiscard]] bool loads(std::string_view name);

  /// All that is wrong with a layout, each as "file:line: what".
  [[nodiscard]] std::vector<std::string> faults(std::string_view name);
  /// The layout's box, in the space of its root.
  [[nodiscard]] Rect bounds(std::string_view name);
  /// A named colour of the theme, for what the code colours itself; nothing for a name that the theme lacks or when
  /// it cannot be read, which is reported to the diagnostics.
  [[nodiscard]] std::optional<Color> color(std::string_view name);
  /// The names of all layouts in the folder "ui".
  [[nodiscard]] static std::vector<std::string> list();

  /// Forgets the layouts, components and theme that have been read.
  void clear();

 private:
  struct State;

  Layouts();
  ~Layouts();

  std::unique_ptr<State> state_;
};

}  // namespace engine
