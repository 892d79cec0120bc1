/*
 * Loads every listed layout in turn, reports each of its faults as a failure of its own and draws
 * it for one step.
 */
#include "engine/layout/layouts.h"

#include <gtest/gtest.h>

#include "data/layout_content.h"
#include "support/engine/driver.h"

TEST(EveryLayout, LoadsAndDrawsWithoutAFault) {
  Driver driver;
  loadLayoutContent();
  auto& layouts = engine::Layouts::instance();
  const auto names = engine::Layouts::list();
  // An empty list would pass without testing anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    for (const std::string& fault : layouts.faults(name)) ADD_FAILURE() << fault;
    driver.scene().addChild(layouts.load(name));
    driver.step();
    driver.scene().removeAllChildren();
  }
}
