/*
 * Reads the stage map's JSON once, in the constructor, and then answers lookups by mode and
 * chapter from memory. The lookups return views into the members, so a result must not outlive the
 * object or a change to it. An index out of range gives an empty result instead of an error.
 */
#include "battle/screens/selection/stage_select_data.h"

#include <fmt/format.h>

#include "common/game_share.h"

namespace {

// Indexed by mode, in the same order as the lists in "ChapterTitle".
constexpr std::array kStageListKeys{"StagePosList", "StagePosList_Hard"};

// Returns a reference, so the empty entry is a static that outlives the call. That lets calls
// nest: an unknown mode gives an empty list, in which any chapter then gives an empty entry.
template <class List>
const typename List::value_type& entryOrEmpty(const List& list, int index) {
  static const typename List::value_type kEmpty;
  return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : kEmpty;
}

std::vector<ChapterStagePosInfo> readStages(Reply entries) {
  std::vector<ChapterStagePosInfo> stages;
  for (const Reply entry : entries) {
    ChapterStagePosInfo& stage = stages.emplace_back();
    // The values are read by position, so the order of these arguments must match the order in the
    // file.
    entry.readInto(stage.characterId, stage.position.x, stage.position.y, stage.scale.x, stage.scale.y, stage.effect,
                   stage.type);
  }
  return stages;
}

}  // namespace

StageSelectData::StageSelectData(Reply file)
    : flingSeconds{file["MoveMaxTime"].as<float>()},
      playerStartScale{file["StageChatScale"].as<float>()},
      playerScale{file["LobbyScale"].as<float>()},
      walkTop{file["DontMoveHigh"].as<float>()},
      walkBottom{file["DontMoveHighbottom"].as<float>()},
      barScale{file["StageUIScaleValue"].as<float>()},
      depthFactor_{file["AddScale"].as<float>()} {
  for (const Reply image : file["ChapterImageFile"]) backgrounds_.push_back(image[0].as<std::string>());
  for (size_t mode = 0; mode < kModeCount; ++mode) {
    titles_[mode] = file["ChapterTitle"][mode].list<std::string>();
    const Reply chapters = file[kStageListKeys[mode]];
    const size_t count = chapters.members().size();
    // Chapters are fetched by number and not in member order, where "Chapter_10" could come before
    // "Chapter_2". "Chapter_1" lands at index 0.
    for (size_t number = 1; number <= count; ++number) {
      stages_[mode].push_back(readStages(chapters[fmt::format("Chapter_{}", number)]));
    }
  }
}

std::string_view StageSelectData::background(int chapter) const {
  return entryOrEmpty(backgrounds_, chapter);
}

std::string_view StageSelectData::title(int mode, int chapter) const {
  return entryOrEmpty(entryOrEmpty(titles_, mode), chapter);
}

std::span<const ChapterStagePosInfo> StageSelectData::stages(int mode, int chapter) const {
  return entryOrEmpty(entryOrEmpty(stages_, mode), chapter);
}

// Zero at y = 0 and equal to the factor at minus the centre's height. With a factor of 0.2 and a
// centre at 360, y = -180 gives 0.1.
float StageSelectData::depthScale(float y) const {
  return y * depthFactor_ / -kDesignSize.center().y;
}
