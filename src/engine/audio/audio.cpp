/*
 * Plays clips on SDL_mixer voices and keeps a record of each sound until it ends or is stopped.
 * `play` finds or decodes the clip, then gives the sound an id and, if one is free, a voice. When
 * a voice falls silent, the mixer's callback looks up the id in `voiceOwners` and posts it to the
 * game thread, where `finish` drops the record and calls the listener. The maps have no lock, so
 * only the atomic owners may be read from the mixer's thread.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cmath>

#include "engine/core/diagnostics.h"
#include "engine/core/game_thread.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kVoices = 32;
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

/// The sound on each voice, for the mixer's thread to name when the voice falls silent.
std::array<std::atomic<SoundId>, kVoices> voiceOwners;

int mixerVolume(float volume) {
  // Half volume becomes 64 of the mixer's 128 steps.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio& Audio::instance() {
  // Never destroyed, so callbacks that arrive while the program exits still find it.
  static Audio& audio = *new Audio;
  return audio;
}

bool Audio::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("Running without sound: {}", SDL_GetError());
    return false;
  }
  // A driver that can list its outputs and lists none has nothing to open; trying its default anyway only has it
  // complain. One that cannot tell (-1) may still have a default device.
  if (SDL_GetNumAudioDevices(0) == 0) {
    log::info("Running without sound: no sound device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    log::info("Running without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  // This may run on the mixer's thread, so it touches nothing but the atomic owner and leaves the
  // rest to the posted call.
  Mix_ChannelFinished([](int voice) { postFinish(voiceOwners[voice]); });
  // Clips loaded while there was no sound card are null; kept in the cache, they would stay
  // silent.
  uncacheAll();
  open_ = true;
  return true;
}

void Audio::close() {
  stopAll();
  // The sounds and the cache share ownership of the samples, so both let go before the mixer
  // closes. This also happens when the card was never opened.
  uncacheAll();
  if (!std::exchange(open_, false)) return;
  Mix_ChannelFinished(nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId Audio::play(std::string_view file, Repeat repeat, float volume) {
  const Clip* clip = load(file);
  if (!clip) return kNoSound;

  const SoundId id = nextId_++;
  std::optional<int> voice = *clip ? freeVoice() : std::nullopt;
  if (voice) {
    // The owner is set before playing starts, because a very short sound can end before `play`
    // returns.
    voiceOwners[*voice] = id;
    Mix_Volume(*voice, mixerVolume(volume));
    if (Mix_PlayChannel(*voice, clip->get(), repeat == Repeat::Loop ? -1 : 0) < 0) voice.reset();
  }
  // A sound without a voice has no callback to end it, so its end is posted here. The record is
  // added just below, which works because the posted call runs later. An unheard loop stays until
  // it is stopped.
  if (!voice && repeat == Repeat::Once) postFinish(id);
  sounds_[id] = {.status = {std::string(file), volume}, .clip = *clip, .voice = voice};
  return id;
}

void Audio::setFinishCallback(SoundId id, FinishCallback callback) {
  if (const auto found = sounds_.find(id); found != sounds_.end()) found->second.onFinish = std::move(callback);
}

void Audio::setVolume(SoundId id, float volume) {
  const auto found = sounds_.find(id);
  if (found == sounds_.end()) return;
  Sound& sound = found->second;
  sound.status.volume = volume;
  if (sound.voice) Mix_Volume(*sound.voice, mixerVolume(volume));
}

void Audio::pause(SoundId id) {
  if (const auto found = sounds_.find(id); found != sounds_.end()) setPaused(found->second, true);
}

void Audio::resume(SoundId id) {
  if (const auto found = sounds_.find(id); found != sounds_.end()) setPaused(found->second, false);
}

void Audio::stop(SoundId id) {
  // The record goes first: halting the voice also triggers the finish callback, and the `finish`
  // it posts then finds no record and calls no listener. The extracted record keeps the samples
  // alive until the voice has halted.
  const auto stopped = sounds_.extract(id);
  if (stopped && stopped.mapped().voice) Mix_HaltChannel(*stopped.mapped().voice);
}

void Audio::pauseAll() {
  for (auto& [id, sound] : sounds_) setPaused(sound, true);
}

void Audio::resumeAll() {
  for (auto& [id, sound] : sounds_) setPaused(sound, false);
}

void Audio::stopAll() {
  while (!sounds_.empty()) stop(sounds_.begin()->first);
}

void Audio::preload(std::string_view file) {
  load(file);
}

void Audio::uncache(std::string_view file) {
  if (const auto found = clips_.find(file); found != clips_.end()) clips_.erase(found);
}

std::optional<Audio::Status> Audio::status(SoundId id) const {
  const auto found = sounds_.find(id);
  if (found == sounds_.end()) return std::nullopt;
  return found->second.status;
}

const Audio::Clip* Audio::load(std::string_view file) {
  // A cached clip may be null, which is not a failure: the returned pointer is null only when
  // loading failed.
  if (const auto found = clips_.find(file); found != clips_.end()) return &found->second;

  const auto path = Files::instance().fullPath(file);
  if (!path) {
    diagnostics::report(diagnostics::Kind::Sound, file, "no such file");
    return nullptr;
  }
  Clip clip;
  if (open_) {
    Mix_Chunk* samples = Mix_LoadWAV(path->c_str());
    if (!samples) {
      diagnostics::report(diagnostics::Kind::Sound, file, SDL_GetError());
      return nullptr;
    }
    // The last owner frees the samples, so a clip dropped from the cache lives on while a sound
    // uses it.
    clip.reset(samples, Mix_FreeChunk);
  }
  return &clips_.emplace(file, std::move(clip)).first->second;
}

// A voice counts as busy until the game thread has heard of its end, so that an id never stands for two sounds.
std::optional<int> Audio::freeVoice() const {
  std::bitset<kVoices> busy;
  for (const auto& [id, sound] : sounds_) {
    if (sound.voice) busy.set(*sound.voice);
  }
  for (int voice = 0; voice < kVoices; ++voice) {
    if (!busy[voice]) return voice;
  }
  return std::nullopt;
}

void Audio::setPaused(Sound& sound, bool paused) {
  sound.status.paused = paused;
  if (sound.voice) paused ? Mix_Pause(*sound.voice) : Mix_Resume(*sound.voice);
}

void Audio::finish(SoundId id) {
  // Taking the record out before the call lets the listener play or stop sounds freely, and keeps
  // the file name it receives valid until it returns.
  const auto finished = sounds_.extract(id);
  if (!finished) return;
  const Sound& sound = finished.mapped();
  if (sound.onFinish) sound.onFinish(id, sound.status.file);
}

void Audio::postFinish(SoundId id) {
  game_thread::post([id] { instance().finish(id); });
}

}  // namespace engine
