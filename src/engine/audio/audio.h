#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

/// Names one playing of a sound. Ids are never used twice.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;

/// Plays sound files. Game thread only.
///
/// Until `open` succeeds everything works but is silent: a sound played once finishes in the next frame, and a loop
/// lasts until it is stopped. An id that has finished or was stopped is ignored everywhere.
class Audio {
 public:
  enum class Repeat { Once, Loop };
  using FinishCallback = std::function<void(SoundId, const std::string& file)>;

  static Audio& instance();

  /// Takes the sound card; false when there is none.
  bool open();
  /// Stops everything and gives the sound card back.
  void close();

  /// Volumes run from 0 to 1. Gives `kNoSound` when the file is missing or damaged, which the diagnostics hear of.
  /// When every voice is busy the sound goes unheard.
  SoundId play(std::string_view file, Repeat repeat, float volume);
  /// Called at the start of a frame after the sound has played to its end, but not when it is stopped.
  void setFinishCallback(SoundId id, FinishCallback callback);
  void setVolume(SoundId id, float volume);
  void pause(SoundId id);
  void resume(SoundId id);
  void stop(SoundId id);

  void pauseAll();
  void resumeAll();
  void stopAll();

  /// Decodes a file ahead of its first use.
  void preload(std::string_view file);
  /// Forgets a decoded file. A sound that is playing it goes on.
  void uncache(std::string_view file);
  void uncacheAll() { clips_.clear(); }
  [[nodiscard]] bool isCached(std::string_view file) const { return clips_.contains(file); }

  struct Status {
    std::string file;
    float volume = 1;
    bool paused = false;
  };
  /// Nothing once the sound has finished or was stopped.
  [[nodiscard]] std::optional<Status> status(SoundId id) const;

 private:
  /// A decoded file; null while there is no sound card.
  using Clip = std::shared_ptr<Mix_Chunk>;

  struct Sound {
    Status status;
    Clip clip;
    std::optional<int> voice;
    FinishCallback onFinish;
  };

  Audio() = default;
  const Clip* load(std::string_view file);
  [[nodiscard]] std::optional<int> freeVoice() const;
  void setPaused(Sound& sound, bool paused);
  void finish(SoundId id);
  static void postFinish(SoundId id);

  std::map<std::string, Clip, std::less<>> clips_;
  std::map<SoundId, Sound> sounds_;
  SoundId nextId_ = 0;
  bool open_ = false;
};

}  // namespace engine
