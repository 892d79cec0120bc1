#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// The textures of picture files (PNG and JPEG), by full path. Names are resolved through the search paths.
/// Game thread only, except for `loadAsync`.
class TextureCache {
 public:
  using Callback = std::function<void(const TexturePtr&)>;

  [[nodiscard]] static TextureCache& instance();
  ~TextureCache();

  /// The texture of a file. A missing or damaged file is reported to the diagnostics and gives null.
  TexturePtr load(std::string_view name);
  /// As `load`, for a file that may well not exist.
  TexturePtr tryLoad(std::string_view name);
  /// Loads in the background; any thread may ask. The callback runs on the game thread in a later frame, in the order
  /// of asking, with null on failure.
  void loadAsync(std::string_view name, Callback callback);
  /// Whether background loads decode the pixels too. A window wants that; a run that never rasterises does not.
  void setDecodesAhead(bool decodesAhead);
  /// When background loads decode, decodes the pixels of a file's texture in the background, so that the frame that
  /// first draws it need not. For what is loaded ahead of being shown; nothing happens once it has been drawn. The
  /// decodes asked for in one frame are handed to the worker together once the frame's tasks have run, after the
  /// loads asked for meanwhile.
  void decodeAhead(std::string_view name);
  /// Lets go of the pixels decoded ahead for a file's texture that has not been drawn, and of a decode ahead that has
  /// not arrived: for what can no longer be shown soon. A later draw decodes it in its frame.
  void forgetDecodedAhead(std::string_view name);

  [[nodiscard]] bool contains(std::string_view name) const;
  /// Forgets a texture. Whatever shows it keeps it alive.
  void remove(std::string_view name);
  /// Forgets every texture that nothing else holds.
  void removeUnused();
  /// Forgets every texture and the background loads that have not begun, and waits for the one that has.
  void clear();

 private:
  TextureCache();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
