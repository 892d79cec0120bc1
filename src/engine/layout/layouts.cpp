/*
 * Compiles each layout on first request and answers later ones from the kept result. Compiling
 * reads the file, expands it, turns it into boxes, arranges and checks them, and makes a
 * blueprint. A `LayoutError` on the way is caught and kept as a fault, so a broken layout is not
 * tried again until the kept layouts are cleared. The theme and the components are shared by all
 * layouts.
 */
#include "engine/layout/layouts.h"

#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/core/diagnostics.h"
#include "engine/layout/arrange.h"
#include "engine/layout/blueprint.h"
#include "engine/layout/expander.h"
#include "engine/layout/theme.h"
#include "engine/layout/timeline.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using namespace layout;

std::string fileOf(std::string_view name) {
  return std::filesystem::path(name).replace_extension(".xml");
}

struct Compiled {
  Blueprint blueprint;
  Faults faults;
  bool isBroken = false;  ///< Then the blueprint is empty, and the last fault says why.
};

}  // namespace

struct Layouts::State {
  // The reference holds until the layouts are cleared, since adding others does not move it.
  const Compiled& compiled(std::string_view name) {
    auto found = layouts.find(name);
    if (found == layouts.end()) found = layouts.emplace(name, compile(fileOf(name))).first;
    return found->second;
  }

  const Blueprint& blueprint(std::string_view name) {
    const Compiled& layout = compiled(name);
    // Reported at each request, not just the first. Faults that did not break the layout are left
    // to `faults`.
    if (layout.isBroken) diagnostics::report(diagnostics::Kind::Layout, name, layout.faults.back());
    return layout.blueprint;
  }

  Compiled compile(const std::string& file) {
    Compiled result;
    try {
      // Inside the `try`, so an unreadable theme breaks the layout instead of throwing at the
      // caller. The theme then stays unset and is tried again for the next layout.
      if (!theme) theme.emplace();
      Element expanded = expand(Element::read(file, "layout"), components);
      // Taken after expansion, so that its braces are worked out, and before `readBox`, which
      // would otherwise meet "frames" as an attribute of the root.
      const auto lastFrame = takeFrameCount(expanded);
      Box root = readBox(expanded, {*theme, strings, result.faults});
      arrange(root);
      checkArrangement(root, result.faults);
      result.blueprint = Blueprint(root, lastFrame);
    } catch (const LayoutError& error) {
      result.faults.emplace_back(error.what());
      result.isBroken = true;
    }
    return result;
  }

  static std::optional<int> takeFrameCount(Element& layout) {
    const auto text = layout.take("frames");
    if (!text) return std::nullopt;
    const auto frames = toNumber(*text);
    if (!frames) layout.fail("needs a number as \"frames\"");
    return static_cast<int>(*frames);
  }

  StringResolver strings;
  std::optional<Theme> theme;
  ComponentLibrary components;
  std::map<std::string, Compiled, std::less<>> layouts;
};

Layouts::Layouts() : state_(std::make_unique<State>()) {}

// Defined here because `State` is incomplete in the header, where the pointer could not delete it.
Layouts::~Layouts() = default;

Layouts& Layouts::instance() {
  static Layouts layouts;
  return layouts;
}

// Components stay, as they are kept as read, before any text is looked up.
void Layouts::setStringResolver(StringResolver resolver) {
  state_->strings = std::move(resolver);
  state_->layouts.clear();
}

Ref<Node> Layouts::load(std::string_view name, Samples samples) {
  return state_->blueprint(name).instantiate(samples);
}

Ref<Timeline> Layouts::timeline(std::string_view name) {
  return make<Timeline>(state_->blueprint(name).animation());
}

bool Layouts::exists(std::string_view name) const {
  return Files::instance().exists(fileOf(name));
}

bool Layouts::loads(std::string_view name) {
  return !state_->compiled(name).isBroken;
}

std::vector<std::string> Layouts::faults(std::string_view name) {
  return state_->compiled(name).faults;
}

Rect Layouts::bounds(std::string_view name) {
  return state_->compiled(name).blueprint.bounds();
}

std::optional<Color> Layouts::color(std::string_view name) {
  std::optional<Color> found;
  try {
    if (!state_->theme) state_->theme.emplace();
    found = state_->theme->color(name);
  } catch (const LayoutError& error) {
    diagnostics::report(diagnostics::Kind::Layout, Theme::kFile, error.what());
    return std::nullopt;
  }
  if (!found) diagnostics::report(diagnostics::Kind::Layout, Theme::kFile, fmt::format("has no colour \"{}\"", name));
  return found;
}

std::vector<std::string> Layouts::list() {
  auto files = Files::instance().list("ui", ".xml");
  // The theme and the components also lie under "ui" but are not layouts.
  std::erase_if(files, [](const std::string& file) {
    return file == Theme::kFile || file.starts_with(ComponentLibrary::kFolder);
  });
  return files;
}

// The string resolver is kept, so layouts compiled afterwards find their texts as before.
void Layouts::clear() {
  state_->layouts.clear();
  state_->components = {};
  state_->theme.reset();
}

}  // namespace engine
