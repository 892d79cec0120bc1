#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Plays the sounds of "jsondata/sound.json" by name: any number of effects, and one background track. An empty name
/// is silence; one that the loaded table lacks is reported to the diagnostics. Game thread only.
class NSoundMgr {
 public:
  static constexpr int kNotPlaying = -1;

  static NSoundMgr* getInstancePtr();

  /// False when the file is missing or malformed; the table is then empty.
  bool LoadData();
  /// Forgets the table and the cached files. What is playing goes on.
  void Clear();

  /// When the effect is playing already it starts again with `restart`, and otherwise just goes on.
  void effectSound(std::string_view name, bool restart = false);
  /// The same with `restartsEffects()`.
  void battleSound(std::string_view name) { effectSound(name, restartsEffects_); }
  /// Plays an effect on top of any others, or changes the background track.
  void playSound(std::string_view name);
  [[nodiscard]] bool isEffect(std::string_view name) const;
  /// False for an unknown name.
  bool Preload(std::string_view name);

  /// These act on what was last started under the name.
  void stopSound(std::string_view name);
  void pauseSound(std::string_view name);
  void resumeSound(std::string_view name);
  [[nodiscard]] int GetEffectPlaySound(std::string_view name) const;

  void stopBgm();
  void pauseBgm();
  void resumeBgm();
  void stopAllSound();
  void pauseAllSound();
  void resumeAllSound();

  /// From 0 to 1.
  void setEffectVolume(float volume);
  void setBackgroundVolume(float volume);
  [[nodiscard]] float getEffectVolume() const { return effectVolume_; }
  [[nodiscard]] float getBackgroundVolume() const { return backgroundVolume_; }

  /// What battle sounds pass as `restart`. The scene switch turns it off for fast battles.
  [[nodiscard]] bool restartsEffects() const { return restartsEffects_; }
  void setRestartsEffects(bool restarts) { restartsEffects_ = restarts; }

  /// Frees the files that are neither playing nor marked to stay.
  void removeAllCache();

 private:
  struct Sound {
    std::string file;
    bool isBackground = false;
    bool staysCached = false;
  };

  [[nodiscard]] const Sound* require(std::string_view name) const;
  void startEffect(std::string_view name, const Sound& sound);
  void OnEndPlaySound(int id);

  std::map<std::string, Sound, std::less<>> table_;
  std::map<std::string, int, std::less<>> playing_;
  float backgroundVolume_ = 0.3f;
  float effectVolume_ = 1;
  int backgroundId_ = kNotPlaying;
  bool restartsEffects_ = true;
};
