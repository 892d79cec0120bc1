/*
 * Lists the toast alarm styles once, each with its number and text name, and expands them into an
 * enum, so a new style needs just one new entry.
 */
#pragma once

#include "registry/enums.h"

#define CORVANE_ALARM_STYLES(X)                               \
  X(Normal, 0, "ALARM_MSG_NORMAL")                            \
  X(NormalClose, 1, "ALARM_MSG_NORMAL_CLOSE")                 \
  X(NormalReplay, 2, "ALARM_MSG_NORMAL_REPLAY")               \
  X(NormalCloseReplay, 3, "ALARM_MSG_NORMAL_CLOSE_REPLAY")    \
  X(NormalNotAutoClose, 4, "ALARM_MSG_NORMAL_NOT_AUTO_CLOSE") \
  X(Headline, 5, "ALARM_MSG_HEADLINE")

/// How a toast alarm looks and closes.
enum class AlarmStyle { CORVANE_ALARM_STYLES(CORVANE_ENUMERATOR) };
