#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"

/// One stage on a chapter's map.
struct ChapterStagePosInfo {
  uint32_t characterId = 0;
  engine::Vec2 position;
  engine::Vec2 scale;
  std::string effect;  ///< What stands beside the character; may be empty.
  std::string type;    ///< See `GameStageInfoBarUI::SetUIType`.
};

/// The contents of "jsondata/UIDATA/StageSelect.json". A mode or chapter that it lacks reads as empty.
class StageSelectData {
 public:
  StageSelectData() = default;
  explicit StageSelectData(Reply file);

  [[nodiscard]] std::string_view background(int chapter) const;
  [[nodiscard]] std::string_view title(int mode, int chapter) const;
  [[nodiscard]] std::span<const ChapterStagePosInfo> stages(int mode, int chapter) const;

  /// How much larger than its base scale a figure is that stands at this height.
  [[nodiscard]] float depthScale(float y) const;

  float flingSeconds = 0;  ///< A drag that is shorter flings the map.
  float playerStartScale = 1;
  float playerScale = 1;
  float walkTop = 0;  ///< The band in which the player's character walks.
  float walkBottom = 0;
  float barScale = 1;

 private:
  static constexpr int kModeCount = 2;

  float depthFactor_ = 0;
  std::vector<std::string> backgrounds_;
  std::array<std::vector<std::string>, kModeCount> titles_;
  std::array<std::vector<std::vector<ChapterStagePosInfo>>, kModeCount> stages_;
};
