#pragma once

#include "data/reply.h"
#include "net/requests/job_types.h"
#include "registry/ids.h"
#include "registry/result_code.h"

/// The commands that list and recruit soldiers. The counts themselves live in the soldier table of `NNetworkWorld`.
class NNetworkSoldier {
 public:
  static bool Soldier_List_Send();
  static bool Soldier_Recruit_Send(DataId soldier, int count, JobStart type);
  static bool Soldier_Recruit_Complete_Send(JobFinish type);

  /// Stores rows of [soldier, held, sent]. An unknown soldier is skipped, here and below.
  static void Load_Soldier_List(Reply rows);
  /// Stores [soldier, held], and says whether the count rose.
  static bool Load_Soldier_Update(Reply count);

 private:
  static void Soldier_List_Resurt(Reply reply);
  static void Soldier_Recruit_Resurt(Reply reply);
  static void Soldier_Recruit_Complete_Resurt(ResultCode code, Reply reply);
};
