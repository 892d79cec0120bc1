#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/game_ui.h"

class PostInfo;
struct DataPost;

/// The first post-table row of the post's tab and kind with that first value and, unless it is -1, that second one.
[[nodiscard]] const DataPost* getPostData(const PostInfo& post, int value1, int value2);
/// The first row of the post's tab and kind, whatever its values.
[[nodiscard]] const DataPost* getPostData(const PostInfo& post);

/// The two lines of a text: what comes before its first "<br>" and what follows up to the next one.
struct PostLines {
  std::string first;
  std::string second;
  bool hasSecond = false;
};
[[nodiscard]] PostLines splitPostLines(std::string_view text);

/// Writes the two lines into two texts of the cell; without a second line the second text is hidden.
void showPostLines(CGameUI& cell, const PostLines& lines, std::string_view first, std::string_view second);
