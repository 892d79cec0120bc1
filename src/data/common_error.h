#pragma once

#include <map>

#include "registry/message_id.h"
#include "registry/result_code.h"

/// The message popups of the few server error codes that have one of their own.
class NCommonError {
 public:
  static constexpr MessageId kNoPopup = MessageId::None;

  static NCommonError* getInstancePtr();

  bool LoadData();
  /// The message box of a code; `kNoPopup` for any other code, and for all before `LoadData`.
  [[nodiscard]] MessageId popupOf(ResultCode code) const;

 private:
  std::map<ResultCode, MessageId> popups_;
};
