/*
 * Shows a still picture in place of a video and reports the end through a zero-delay timer, whose
 * pending state doubles as the playing state.
 */
#include "engine/widgets/video_player.h"

#include <filesystem>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {
namespace {

constexpr std::string_view kEndTimer = "end";

}  // namespace

void VideoPlayer::play(std::string_view file) {
  file_ = file;
  // Without this, the still of an earlier play would stay on when another file is played.
  if (still_) still_->removeFromParent();
  const std::string stillFile = std::filesystem::path{file}.replace_extension(".png");
  if (SpriteFramePtr picture = SpriteFrameCache::instance().tryPicture(stillFile)) {
    still_ = add<Sprite>(std::move(picture));
    still_->setPosition(contentSize().center());
  }
  scheduleOnce(kEndTimer, 0, [this](float) { notify(endCallback_, this); });
}

void VideoPlayer::stop() {
  unschedule(kEndTimer);
}

bool VideoPlayer::isPlaying() const {
  return isScheduled(kEndTimer);
}

}  // namespace engine
