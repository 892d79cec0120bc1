#pragma once

#include <map>

/// The message popups of the few server error codes that have one of their own.
class NCommonError {
 public:
  static constexpr int kNoPopup = -1;

  static NCommonError* getInstancePtr();

  bool LoadData();
  /// The message id of a code; `kNoPopup` for any other code, and for all before `LoadData`.
  [[nodiscard]] int popupOf(int code) const;

 private:
  std::map<int, int> popups_;
};
