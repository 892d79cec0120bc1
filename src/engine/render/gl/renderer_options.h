#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How the renderer draws a call that has several textures. A software rasteriser samples every bound texture for
/// every pixel, so it is several times faster when such a call is split; drawn one by one, the surfaces that map their
/// pictures pixel for pixel are also sampled from the nearest pixel, and opaque ones are drawn without blending, which
/// a software rasteriser pays for in every pixel and a graphics card hardly at all.
enum class Sampling { SuitDriver, AllAtOnce, OneByOne };

/// Whether the renderer takes one of its shortcuts: where it pays, which is on a software rasteriser, always, or never.
/// None of them changes a pixel of what is drawn.
enum class Shortcut { SuitDriver, On, Off };

/// How a renderer draws. The defaults suit the driver.
struct RendererOptions {
  Sampling sampling = Sampling::SuitDriver;
  /// Copies the first surfaces of a frame from a picture of them while they stay as the frames before drew them.
  Shortcut stillBottom = Shortcut::SuitDriver;
  /// Flushes a frame's draws in parts, so that the driver's threads fill the first while the rest is set up.
  Shortcut handOverInParts = Shortcut::SuitDriver;
  /// Waits for a canvas to be painted before drawing anything else.
  Shortcut canvasWaits = Shortcut::SuitDriver;
  /// Draws every frame a second time with none of the shortcuts, into a framebuffer of its own, and compares the two
  /// pixel for pixel (`Renderer::framesUnlike`). For tests: it costs more than the shortcuts spare.
  bool checksShortcuts = false;

  bool operator==(const RendererOptions&) const = default;
};

/// The names that a list of shortcuts to switch off is written in, as the desktop's `--render-without` takes it.
inline constexpr std::string_view kShortcutNames[] = {"still-bottom", "parts", "canvas-waits"};

/// Switches off the shortcut of that name, or gives false for a name that is none of `kShortcutNames`.
[[nodiscard]] bool switchOff(RendererOptions& options, std::string_view name);

}  // namespace engine
