#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/framework/base/game_ui.h"

class PostInfo;
struct DataPost;

/// A battle or scouting report in the mail box: title, two lines, date, icon, and its detail and delete buttons.
class GamePostBattleResultCell : public CGameUI {
 public:
  bool init() override;
  /// The base's form, for a list that hands over an object, stays in view beside these.
  using CGameUI::SetItem;
  void SetItem(std::shared_ptr<PostInfo> post);
  void setCellUI();

  /// What the cell shows for the post, or nothing when a row that it needs is missing.
  struct Title {
    const DataPost* row = nullptr;
    std::vector<std::string> values;
  };
  [[nodiscard]] static std::optional<Title> titleOf(const PostInfo& post);

 private:
  void setPostTitle(const Title* title);
  void onInfo();
  void onDelete();

  std::shared_ptr<PostInfo> post_;
};
