#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The host's side of the bridge: on a phone the main activity, on a desktop its stand-in. It answers through the
/// functions of native_entries.h, on the game thread and never before the call has returned.
class Activity {
 public:
  using Argument = std::variant<int, double, std::string>;
  using Arguments = std::vector<Argument>;

  /// Calls a static method of the installed activity. With none installed, nothing happens.
  static void callStatic(std::string_view method, const Arguments& arguments = {});

  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

 protected:
  /// An activity is installed for as long as it lives.
  Activity();
  virtual ~Activity();

  /// A method that the activity does not have is ignored.
  virtual void onCall(std::string_view method, const Arguments& arguments) = 0;
};
