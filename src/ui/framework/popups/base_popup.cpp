/*
 * Stops touches, then loads the backdrop and keeps its root for derived popups.
 */
#include "ui/framework/popups/base_popup.h"

bool BasePopup::init() {
  TouchLock();
  background_ = addCSS("ui/Popup/Popup_bg_1.csb");
  return true;
}
