/*
 * Gives drawing tests a small frame, short ways to put nodes and pictures into it, and checks on
 * the pixels that come out. Pictures go through a real file: they are saved into a temporary
 * folder, which the engine searches first, and loaded by name. A test then compares chosen points
 * with shows(), or counts the draw calls of a new frame.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/render/color_layer.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"
#include "support/engine/driver.h"

/// A frame of 100 x 100 whose pixels can be read back, with a folder for files that the engine can find.
class DrawingTest : public testing::Test {
 protected:
  explicit DrawingTest(engine::Size frameSize = {100, 100}) : driver(frameSize) {
    engine::Files::instance().addSearchPath(files.path(), engine::Files::Priority::First);
  }

  // The arguments after the position go to the constructor of the node. The driver's scene holds
  // the node, and the pointer is for the test to change it.
  template <class T, class... Args>
  T* addAt(engine::Vec2 position, Args&&... args) {
    T* node = driver.add<T>(std::forward<Args>(args)...);
    node->setPosition(position);
    return node;
  }

  engine::ColorLayer* addBox(const engine::Rect& box, engine::Color color) {
    return addAt<engine::ColorLayer>(box.origin(), color, box.size());
  }

  engine::SpriteFramePtr savePicture(const std::string& name, const engine::Image& image) {
    EXPECT_TRUE(image.savePng(files.file(name)));
    return engine::SpriteFrameCache::instance().picture(name);
  }

  /// A square of 40 pixels: red and green above, blue and white below.
  engine::SpriteFramePtr quarters() {
    engine::Image image{{40, 40}, engine::kWhite};
    const engine::Color colors[2][2] = {{engine::kRed, engine::kGreen}, {engine::kBlue, engine::kWhite}};
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) image.at(x, y) = colors[y / 20][x / 20];
    }
    return savePicture("quarters.png", image);
  }

  /// A point of the frame, y up, and the colour that it should have.
  struct Probe {
    int x;
    int y;
    engine::Color color;
  };

  // Each call draws a new frame. This matters to tests in which a later frame differs from the
  // first because the pictures' pixels are known by then.
  [[nodiscard]] testing::AssertionResult shows(const std::vector<Probe>& probes) {
    return matches(driver.capture(), probes);
  }

  [[nodiscard]] static testing::AssertionResult matches(const engine::Image& image, const std::vector<Probe>& probes) {
    for (const auto& [x, y, wanted] : probes) {
      // Images count rows from the top and probes from the bottom: in a frame 100 high, y = 69 is
      // row 30.
      const engine::Color seen = image.at(x, image.size().height - 1 - y);
      // A difference of up to 3 in a channel passes, which leaves room for rounding in blending.
      // Alpha is not compared.
      if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) > 3) {
        return testing::AssertionFailure() << fmt::format("({}, {}) is {} {} {}, not {} {} {}", x, y, seen.r, seen.g,
                                                          seen.b, wanted.r, wanted.g, wanted.b);
      }
    }
    return testing::AssertionSuccess();
  }

  [[nodiscard]] size_t drawCalls() {
    driver.step();
    return driver.drawList().drawCallCount();
  }

  /// Takes the misses off the record.
  static std::vector<std::string> misses() {
    std::vector<std::string> described;
    for (const auto& miss : engine::diagnostics::take()) described.push_back(miss.describe());
    return described;
  }

  static std::string propertyList(std::string_view entries) {
    return fmt::format("<?xml version='1.0'?><plist><dict>{}</dict></plist>", entries);
  }

  // Declared before the driver, so that the folder exists before the driver starts and is removed
  // after the driver has gone.
  TempDir files;
  Driver driver;
};
