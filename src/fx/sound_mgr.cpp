/*
 * Turns sound names into files through the loaded table and tracks what plays under each name. A
 * start stores the audio engine's id in `playing_`; an effect's finish callback or a stop takes it
 * out again through `OnEndPlaySound`. The background track's id sits both in `playing_` and in
 * `backgroundId_`, so code that ends a track has to update the two together.
 */
#include "fx/sound_mgr.h"

#include "data/json_file.h"
#include "data/reply.h"
#include "engine/audio/audio.h"
#include "engine/core/diagnostics.h"

using engine::Audio;

// The audio engine ignores this id, so nothing here tests for it before passing an id on.
static_assert(NSoundMgr::kNotPlaying == engine::kNoSound);

NSoundMgr* NSoundMgr::getInstancePtr() {
  // Not destroyed at exit, so the `this` that the finish callbacks capture stays valid.
  static auto* const instance = new NSoundMgr;
  return instance;
}

// The table

bool NSoundMgr::LoadData() {
  Clear();
  Json::Value json;
  if (!NJsonParse(json, "jsondata/sound.json")) return false;
  for (const auto& [name, row] : Reply{json}.members()) {
    // The third column is inverted: false there gives `staysCached` true, and the fallback of true
    // leaves the file free to be dropped.
    table_[std::string{name}] = {row[0].as<std::string>(), row[1].as<bool>(), !row[2].valueOr(true)};
  }
  return true;
}

void NSoundMgr::Clear() {
  // `playing_` is kept, so sounds started from the old table can still be stopped by name.
  table_.clear();
  Audio::instance().uncacheAll();
}

// The pointer leads into `table_` and holds only until the next `Clear` or `LoadData`.
const NSoundMgr::Sound* NSoundMgr::require(std::string_view name) const {
  if (const auto found = table_.find(name); found != table_.end()) return &found->second;
  // The screens before the login have no table yet, and are silent.
  if (!name.empty() && !table_.empty()) engine::diagnostics::report(engine::diagnostics::Kind::Sound, name);
  return nullptr;
}

// Searches the table directly, so an unknown name gives false without a report.
bool NSoundMgr::isEffect(std::string_view name) const {
  const auto found = table_.find(name);
  return found != table_.end() && !found->second.isBackground;
}

bool NSoundMgr::Preload(std::string_view name) {
  const Sound* sound = require(name);
  if (sound) Audio::instance().preload(sound->file);
  return sound != nullptr;
}

void NSoundMgr::removeAllCache() {
  for (const auto& [name, sound] : table_) {
    if (!sound.staysCached && !playing_.contains(name)) Audio::instance().uncache(sound.file);
  }
}

// Playing

void NSoundMgr::effectSound(std::string_view name, bool restart) {
  const Sound* sound = require(name);
  if (!sound || (playing_.contains(name) && !restart)) return;
  // Stops only the id last stored under the name; older ones that `playSound` layered go on.
  stopSound(name);
  startEffect(name, *sound);
}

void NSoundMgr::playSound(std::string_view name) {
  const Sound* sound = require(name);
  if (!sound) return;
  if (!sound->isBackground) return startEffect(name, *sound);
  // Asking for the current track again lets it go on. The first test is needed because a name that
  // is not playing also gives `kNotPlaying`, which would match an unset `backgroundId_` and keep
  // the first track from starting.
  if (backgroundId_ != kNotPlaying && GetEffectPlaySound(name) == backgroundId_) return;

  stopBgm();
  backgroundId_ = Audio::instance().play(sound->file, Audio::Repeat::Loop, backgroundVolume_);
  if (backgroundId_ != kNotPlaying) playing_[std::string{name}] = backgroundId_;
}

void NSoundMgr::startEffect(std::string_view name, const Sound& sound) {
  const int id = Audio::instance().play(sound.file, Audio::Repeat::Once, effectVolume_);
  if (id == kNotPlaying) return;
  // A second start under one name replaces the id: after 7 and then 8, only 8 can be reached by
  // name, and 7 plays to its end.
  playing_[std::string{name}] = id;
  Audio::instance().setFinishCallback(id, [this](int finished, const std::string&) { OnEndPlaySound(finished); });
}

void NSoundMgr::OnEndPlaySound(int id) {
  // Matching by id rather than by name keeps the late finish of a replaced sound from removing its
  // successor.
  std::erase_if(playing_, [id](const auto& entry) { return entry.second == id; });
  if (id == backgroundId_) backgroundId_ = kNotPlaying;
}

int NSoundMgr::GetEffectPlaySound(std::string_view name) const {
  const auto found = playing_.find(name);
  return found == playing_.end() ? kNotPlaying : found->second;
}

// Stopping and pausing

void NSoundMgr::stopSound(std::string_view name) {
  const int id = GetEffectPlaySound(name);
  Audio::instance().stop(id);
  OnEndPlaySound(id);
}

void NSoundMgr::pauseSound(std::string_view name) {
  Audio::instance().pause(GetEffectPlaySound(name));
}

void NSoundMgr::resumeSound(std::string_view name) {
  Audio::instance().resume(GetEffectPlaySound(name));
}

void NSoundMgr::stopBgm() {
  Audio::instance().stop(backgroundId_);
  // The background track gets no finish callback, so its records are cleared by hand.
  OnEndPlaySound(backgroundId_);
}

void NSoundMgr::pauseBgm() {
  Audio::instance().pause(backgroundId_);
}

void NSoundMgr::resumeBgm() {
  Audio::instance().resume(backgroundId_);
}

void NSoundMgr::stopAllSound() {
  Audio::instance().stopAll();
  playing_.clear();
  backgroundId_ = kNotPlaying;
}

void NSoundMgr::pauseAllSound() {
  Audio::instance().pauseAll();
}

void NSoundMgr::resumeAllSound() {
  Audio::instance().resumeAll();
}

// Volumes

void NSoundMgr::setEffectVolume(float volume) {
  effectVolume_ = volume;
  for (const auto& [name, id] : playing_) {
    // The background id is in `playing_` too and has to keep its own volume.
    if (id != backgroundId_) Audio::instance().setVolume(id, volume);
  }
}

void NSoundMgr::setBackgroundVolume(float volume) {
  backgroundVolume_ = volume;
  Audio::instance().setVolume(backgroundId_, volume);
}
