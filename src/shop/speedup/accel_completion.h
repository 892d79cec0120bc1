#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/requests/job_types.h"
#include "registry/accel_situation.h"
#include "registry/consume_type.h"

class GlobalEvent;

/// What a speed-up serves, by situation: its title, the consumables it lists and the command that finishes its job.
struct AccelCompletion {
  /// The title's key; the storeroom's for a plain list of consumables, and none for a situation that is not known.
  [[nodiscard]] static std::string_view titleKey(AccelSituation situation);
  /// The kinds of speed-up that the situation lists; a plain list has `plain`.
  [[nodiscard]] static std::vector<ConsumeType> listed(AccelSituation situation, ConsumeType plain);
  /// Recruiting has no free window.
  [[nodiscard]] static bool hasFreeFinish(AccelSituation situation) { return situation != AccelSituation::Recruitment; }

  /// Sends the finish of the job: `jobText` names a gym or workshop slot, `job` is the one the popup was given.
  /// False when nothing went out: a situation without a command, or a warehouse job that is none.
  static bool send(AccelSituation situation, std::string_view jobText, const GlobalEvent* job, JobFinish mode);
};
