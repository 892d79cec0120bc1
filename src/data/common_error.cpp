#include "data/common_error.h"

NCommonError* NCommonError::getInstancePtr() {
  static NCommonError errors;
  return &errors;
}

bool NCommonError::LoadData() {
  popups_ = {{1001, 1004}, {1002, 1003}, {1003, 1005}, {1004, 1002}, {2001, 1006}, {2002, 1007}, {5102, 5102}};
  return true;
}

int NCommonError::popupOf(int code) const {
  const auto entry = popups_.find(code);
  return entry == popups_.end() ? kNoPopup : entry->second;
}
