#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// Stands in for a video, which the desktop does not decode: it shows the ".png" file of the same name, if there is
/// one, and a play ends in its next step.
class VideoPlayer : public Widget {
 public:
  using Callback = std::function<void(VideoPlayer* sender)>;

  using Widget::Widget;

  void play(std::string_view file);
  /// Ends a play without calling back.
  void stop();
  [[nodiscard]] bool isPlaying() const;
  /// The file that was played last.
  [[nodiscard]] const std::string& file() const { return file_; }
  void setEndCallback(Callback callback) { endCallback_ = std::move(callback); }

 private:
  std::string file_;
  Weak<Node> still_;
  Callback endCallback_;
};

}  // namespace engine
