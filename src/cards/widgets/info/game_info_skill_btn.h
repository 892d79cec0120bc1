#pragma once

#include "cards/widgets/info/game_info_btn.h"

struct DataPassive;
struct DataSkill;

/// The icon of a skill or a passive, 72x72; a padlock until it has one.
class GameInfoSkillBtn : public GameInfoBtn {
 public:
  static constexpr engine::Size kSize{72, 72};

  bool init() override;

  /// For these two null hides the icon.
  void SetSkill(const DataSkill* skill);
  void SetSkillPassive(const DataPassive* passive);
  /// The level that the tooltip describes.
  void setToolTipLevel(int level) { level_ = level; }

 protected:
  void onSelect(engine::Widget* sender, engine::TouchPhase phase) override;

 private:
  void showIcon(std::string_view icon);

  const DataSkill* skill_ = nullptr;
  const DataPassive* passive_ = nullptr;
  int level_ = 0;
};
