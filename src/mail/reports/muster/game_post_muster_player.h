#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/geometry.h"
#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

struct sPostDetailGatheringInfo;
struct sPostDetailInfo30;

/// The two leaders at the head of a rally's or a siege's report: faces, names, places, soldiers, cards and power.
/// A part of the report's list, without a background of its own.
class GamePostMusterPlayer : public GamePopup {
 public:
  bool init() override;

  /// `attacker`: the viewer stands on the attacking side, whose panel is then marked.
  void setPostData(const sPostDetailInfo30& sides, bool attacker);
  void setAttackMuster(const sPostDetailGatheringInfo& side);
  void setDefenceMuster(const sPostDetailGatheringInfo& side);
  void setBattlePoint(int64_t attack, int64_t defence);
  /// Faces of the first five characters in the holders "<prefix>1" to "<prefix>5"; the rest are emptied.
  void setDeckSetting(std::span<const DataId> characters, std::string_view prefix);

 private:
  void setMuster(const sPostDetailGatheringInfo& side, std::string_view name, std::string_view hand);

  engine::Node* attackPanel_ = nullptr;
  engine::Node* defencePanel_ = nullptr;
};
