#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite_frame.h"

namespace engine {

/// The pictures of the loaded sprite sheets, by frame name. Game thread only.
class SpriteFrameCache {
 public:
  [[nodiscard]] static SpriteFrameCache& instance();

  /// The full path of a sheet's texture; nothing when the sheet is missing or damaged. Safe on any thread.
  [[nodiscard]] static std::optional<std::string> texturePathOf(std::string_view sheet);

  /// Adds the frames of a ".plist" sheet, on the given texture or else on the one that the sheet names. A missing or
  /// damaged sheet is reported to the diagnostics and gives false.
  bool addSheet(std::string_view sheet, TexturePtr texture = nullptr);
  /// Frames that are added while this flag is up count as sheet frames, which `removeUnusedPictures` leaves alone.
  void setSheetFlag(bool raised) { sheetFlag_ = raised; }
  [[nodiscard]] bool sheetFlag() const { return sheetFlag_; }

  /// The cached frame of that name. A miss is reported to the diagnostics and gives null.
  [[nodiscard]] SpriteFramePtr frame(std::string_view name) const;
  /// As `frame`, for a name that may well not exist.
  [[nodiscard]] SpriteFramePtr tryFrame(std::string_view name) const;
  /// The frame of that name or else the picture file. A miss is reported to the diagnostics and gives null.
  [[nodiscard]] SpriteFramePtr picture(std::string_view name) const;
  /// As `picture`, for a name that may well not exist.
  [[nodiscard]] SpriteFramePtr tryPicture(std::string_view name) const;

  /// Drops the frames that nothing shows, except sheet frames, and then the textures that nothing holds.
  void removeUnusedPictures();
  void clear() { frames_.clear(); }

 private:
  struct Entry {
    SpriteFramePtr frame;
    bool isSheetFrame = false;
  };

  std::map<std::string, Entry, std::less<>> frames_;
  bool sheetFlag_ = false;
};

}  // namespace engine
