/*
 * Routes static calls to the activity constructed last, through one file-wide pointer that each
 * constructor overwrites.
 */
#include "platform/activity.h"

namespace {
Activity* installed = nullptr;
}

Activity::Activity() {
  installed = this;
}

Activity::~Activity() {
  // The check keeps an older activity's destruction from uninstalling a newer one.
  if (installed == this) installed = nullptr;
}

void Activity::callStatic(std::string_view method, const Arguments& arguments) {
  if (installed) installed->onCall(method, arguments);
}
