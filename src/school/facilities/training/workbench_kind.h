#pragma once

#include <array>
#include <string_view>

#include "player/jobs/global_event.h"
#include "registry/accel_situation.h"
#include "registry/event_id.h"
#include "registry/school_npc.h"

/// What tells the gym, which trains characters, from the workshop, which practises equipment: both raise a card by
/// one grade in six slots, and differ only in these names and numbers.
struct WorkbenchKind {
  /// The staff level at which each slot opens.
  static constexpr std::array<int, 6> kOpenLevels{1, 2, 4, 8, 16, 25};
  static constexpr int kTopGrade = 5;
  static constexpr int kTopReinforce = 5;

  SchoolNpc npc;
  JobKind jobs;
  AccelSituation situation;
  bool characters;  ///< Whether the cards are characters, or equipment.
  EventId cardTapped;
  EventId changed;
  EventId guideFocus;
  std::string_view layout;
  std::string_view startButton;
  std::string_view runningPanel;
  std::string_view runningTime;
  std::string_view collectButton;
  std::string_view emptyText;
  std::string_view listView;
  std::string_view slotWork;
  std::string_view slotPicture;
  std::string_view nameText;
  std::string_view gradeCaption;
  std::string_view readyText;
  std::string_view cancelText;
  std::string_view background;

  static const WorkbenchKind kGym;
  static const WorkbenchKind kWorkshop;
};
