#pragma once

#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/storage/files.h"
#include "support/engine/driver.h"

/// Layouts written on the spot, with the game's theme and components.
class LayoutTest : public testing::Test {
 protected:
  LayoutTest() {
    engine::Files::instance().addSearchPath(driver.dataDir().path(), engine::Files::Priority::First);
    layouts.setStringResolver(
        [](std::string_view key) { return key == "HELLO" ? std::optional<std::string>("Hello there") : std::nullopt; });
  }
  ~LayoutTest() override { layouts.clear(); }

  /// Writes "ui/test.xml", whose name for the game this gives.
  std::string write(std::string_view xml) {
    driver.dataDir().write("ui/test.xml", xml);
    layouts.clear();
    return "ui/test.csb";
  }

  /// A new copy of the layout in the scene, with its root at the world's origin.
  engine::Node& show(std::string_view xml) {
    const std::string name = write(xml);
    EXPECT_EQ(layouts.faults(name), std::vector<std::string>{});
    const auto root = layouts.load(name);
    driver.scene().addChild(root);
    return *root;
  }

  Driver driver;
  engine::Layouts& layouts = engine::Layouts::instance();
};
