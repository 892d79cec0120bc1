/*
 * Pairs the attendance events and the shop pages with their numbers and data names, so one row
 * feeds both the enum and the name look-up.
 */
#pragma once

#include "registry/enums.h"

#define CORVANE_ATTEND_EVENT_TYPES(X)              \
  X(MonthAttend, 0, "eAttend_Event_MonthAttend")   \
  X(WeeklyReward, 1, "eAttend_Event_WeeklyReward") \
  X(WeeklyAttend, 2, "eAttend_Event_WeeklyAttend")

/// The kinds of attendance event.
enum class AttendEventType { CORVANE_ATTEND_EVENT_TYPES(CORVANE_ENUMERATOR) };

// Numbers start again at 0 here: 1 is Relay as a page but WeeklyReward as an attendance event.
#define CORVANE_SHOP_PAGES(X)               \
  X(Special, 0, "eGame_Shop_Child_Special") \
  X(Relay, 1, "eGame_Shop_Child_Relay")     \
  X(Item, 2, "eGame_Shop_Child_Item")       \
  X(Attend, 3, "eGame_Shop_Child_Attend")   \
  X(Crow, 4, "eGame_Shop_Child_Crow")       \
  X(Gem, 5, "eGame_Shop_Child_Gem")         \
  X(Ssr, 6, "eGame_Shop_Child_SSR")

/// The pages of the shop.
enum class ShopPage { CORVANE_SHOP_PAGES(CORVANE_ENUMERATOR) };
