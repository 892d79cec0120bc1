#pragma once

#include <string>
#include <vector>

/// The options that are kept on the device: the two volumes, and the local notification options of NPushMgr.
class NGameOptionMgr {
 public:
  static NGameOptionMgr* getInstancePtr();

  /// Reads the stored options, or stores the defaults when there are none, and applies the volumes.
  bool LoadData();
  /// Full volumes and every local notification on. Nothing is saved.
  void DefaultSetting();
  /// Reads "music,effects,option,...". A field that is missing or no number takes its default.
  void LoadSetting(const std::string& text);
  [[nodiscard]] std::string MakeOptionString() const;
  void OnSave();
  void OptionSave(std::string text);
  /// Undoes the changes since the last load or save.
  void OnReLoad() { LoadSetting(text_); }
  /// Hands the volumes to the sound manager.
  void OnVolumeSetting() const;
  void OnGameSetting() const { OnVolumeSetting(); }
  /// Whether the volumes, or the notification options as the popup shows them, are unsaved.
  [[nodiscard]] bool IsChangeOption(const std::vector<int>& pushOptions) const;

  float backgroundVolume = 1;  ///< From 0 to 1.
  float effectVolume = 1;

 private:
  NGameOptionMgr() = default;
  void markVolumesSaved();

  std::string text_;
  float savedBackgroundVolume_ = 1;
  float savedEffectVolume_ = 1;
};
