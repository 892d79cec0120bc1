#include "engine/widgets/video_player.h"

namespace engine {
namespace {

constexpr std::string_view kEndTimer = "end";

}  // namespace

void VideoPlayer::play(std::string_view file) {
  file_ = file;
  scheduleOnce(kEndTimer, 0, [this](float) { notify(endCallback_, this); });
}

void VideoPlayer::stop() {
  unschedule(kEndTimer);
}

bool VideoPlayer::isPlaying() const {
  return isScheduled(kEndTimer);
}

}  // namespace engine
