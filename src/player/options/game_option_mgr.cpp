/*
 * Keeps the sound volumes and the local notification options as one comma-separated line in the
 * device's key-value store. Loading splits that line into the two public volumes and into
 * NPushMgr, which holds the notification options; saving joins them again in the same order. The
 * last text loaded or saved is kept for undoing changes, and copies of the volumes show whether
 * anything is unsaved.
 */
#include "player/options/game_option_mgr.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "common/util/text.h"
#include "engine/storage/key_value_store.h"
#include "fx/sound_mgr.h"
#include "player/options/push_mgr.h"

namespace {

constexpr std::string_view kStoreKey = "GAME_OPTION";

/// Every field's default is 1.
template <class Number>
Number fieldOrDefault(const std::vector<std::string>& fields, std::size_t index) {
  // A failed parse leaves this 1 untouched. The check for a finite value is for "inf" and "nan",
  // which parse as floats.
  Number value = 1;
  if (index < fields.size()) std::from_chars(fields[index].data(), fields[index].data() + fields[index].size(), value);
  return std::isfinite(value) ? value : 1;
}

}  // namespace

NGameOptionMgr* NGameOptionMgr::getInstancePtr() {
  static NGameOptionMgr instance;
  return &instance;
}

bool NGameOptionMgr::LoadData() {
  text_ = engine::KeyValueStore::instance().getString(kStoreKey);
  LoadSetting(text_);
  // Nothing was stored, so LoadSetting has just set every field to 1, and "1,1,1,1,1,1,1" is
  // written: two volumes and five options.
  if (text_.empty()) OnSave();
  OnVolumeSetting();
  return true;
}

void NGameOptionMgr::DefaultSetting() {
  backgroundVolume = 1;
  effectVolume = 1;
  for (const std::size_t option : NPushMgr::kLocalOptions) NPushMgr::getInstancePtr()->setLocalOption(option, 1);
}

void NGameOptionMgr::LoadSetting(const std::string& text) {
  std::vector<std::string> fields;
  // Only the first line counts; without a line break, the whole text is taken.
  StrSplit(text.substr(0, text.find('\n')), fields, ",");

  std::size_t next = 0;
  backgroundVolume = fieldOrDefault<float>(fields, next++);
  effectVolume = fieldOrDefault<float>(fields, next++);
  markVolumesSaved();
  for (const std::size_t option : NPushMgr::kLocalOptions) {
    NPushMgr::getInstancePtr()->setLocalOption(option, fieldOrDefault<int>(fields, next++));
  }
}

std::string NGameOptionMgr::MakeOptionString() const {
  std::string text = fmt::format("{:g},{:g}", backgroundVolume, effectVolume);
  // The order of kLocalOptions is part of the stored format, so changing it would give old values
  // to other options.
  for (const std::size_t option : NPushMgr::kLocalOptions) {
    text += fmt::format(",{}", NPushMgr::getInstancePtr()->GetPushOption()[option]);
  }
  return text;
}

void NGameOptionMgr::OnSave() {
  OptionSave(MakeOptionString());
  markVolumesSaved();
}

void NGameOptionMgr::OptionSave(std::string text) {
  text_ = std::move(text);
  engine::KeyValueStore::instance().setString(kStoreKey, text_);
}

void NGameOptionMgr::markVolumesSaved() {
  savedBackgroundVolume_ = backgroundVolume;
  savedEffectVolume_ = effectVolume;
}

void NGameOptionMgr::OnVolumeSetting() const {
  NSoundMgr::getInstancePtr()->setBackgroundVolume(backgroundVolume);
  NSoundMgr::getInstancePtr()->setEffectVolume(effectVolume);
}

bool NGameOptionMgr::IsChangeOption(const std::vector<int>& pushOptions) const {
  // Exact comparison works here because the saved values are plain copies.
  return backgroundVolume != savedBackgroundVolume_ || effectVolume != savedEffectVolume_ ||
         NPushMgr::getInstancePtr()->IsGameOptionChange(pushOptions);
}
