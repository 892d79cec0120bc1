/*
 * Checks that a guide lock read from JSON gives 0 for fields and list entries that are left out.
 */
#include <gtest/gtest.h>

#include "lobby/model/guide_lock.h"
#include "registry/school_npc.h"
#include "support/json.h"

namespace {

TEST(GuideLock, WhatTheFileLeavesOutIsOpenFromTheStart) {
  sGuideLock locks;
  locks.Passing(json(R"({"Npc_Open_Guide": [4, 6], "World_Open_Guide": 3})"));
  // The list counts from zero: staff 1 gets the second entry, 6.
  EXPECT_EQ(locks.npcGuide(toEnum<SchoolNpc>(1)), 6);
  EXPECT_EQ(locks.npcGuide(toEnum<SchoolNpc>(2)), 0) << "staff past the end of the list";
  EXPECT_EQ(locks.npcGuide(toEnum<SchoolNpc>(kSchoolNpcCount - 1)), 0);
  EXPECT_EQ(locks.world, 3);
  EXPECT_EQ(locks.stage, 0);
  EXPECT_EQ(locks.research[1], 0);
}

}  // namespace
