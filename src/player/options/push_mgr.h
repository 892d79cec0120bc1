#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/local_push_type.h"

/// Schedules the device's notifications for the moments worth coming back for, and keeps the notification options.
///
/// There is one option, 1 or 0, for each check box of the options popup. A local option allows some of this class's
/// notifications; any other mirrors switches that the server keeps.
class NPushMgr {
 public:
  static constexpr int kOptionCount = 13;
  static constexpr std::array<std::size_t, 5> kLocalOptions{4, 5, 6, 7, 11};

  static NPushMgr* getInstancePtr();

  /// Loads the texts and turns every option on.
  void Init();
  bool LoadPushInfo();
  /// Takes the server's switches, and sets the options that mirror them.
  void LoadServerPush(Reply switches);
  [[nodiscard]] const std::vector<int>& serverSwitches() const { return switches_; }

  /// Always `kOptionCount` long.
  [[nodiscard]] const std::vector<int>& GetPushOption() const { return options_; }
  /// Restores a local option as it was stored.
  void setLocalOption(std::size_t option, int value) { options_.at(option) = value; }
  [[nodiscard]] bool IsGameOptionChange(const std::vector<int>& options) const { return options != options_; }
  /// Takes the popup's options, and tells the server when a switch has changed.
  void PushOptionUpdate(const std::vector<int>& options);

  /// Schedules every notification that is allowed and has something to wait for. Does nothing before the lobby.
  void ReadyPush();
  /// Hands one to the device, unless it is due within a minute, or at night without the player's leave.
  void OnPushMessage(const std::string& text, int64_t delaySeconds, LocalPushType kind) const;

 private:
  NPushMgr() = default;
  void LoadPushMsg(Reply rows);
  [[nodiscard]] int switchAt(int index) const;
  [[nodiscard]] bool allows(LocalPushType kind) const;

  std::map<LocalPushType, std::string> texts_;
  std::vector<int> options_ = std::vector<int>(kOptionCount, 1);
  std::vector<int> switches_;
};
