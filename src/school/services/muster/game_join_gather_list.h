#pragma once

#include <array>
#include <string>
#include <vector>

#include "player/jobs/world_jobs.h"
#include "ui/framework/base/game_ui.h"

class GameCardCharFrameSquare;

/// The detail's own copy of a muster's member, which outlives changes to the muster's list. Characters past five are
/// dropped.
struct GatherMember {
  static constexpr std::size_t kCards = 5;
  [[nodiscard]] static GatherMember of(const MusterPlayerEvent& member);

  std::string name;
  UserId userId = 0;
  DataId representChar = 0;
  std::vector<MusterPlayerEvent::Card> cards;
  std::vector<MusterPlayerEvent::Soldiers> soldiers;
  int64_t endTime = 0;
  int period = 0;
};

/// One member of a muster in its detail: face, name, characters and the time until their march arrives.
class GameJoinGatherList : public CGameUI {
 public:
  static constexpr engine::Size kSize{335, 120};
  static constexpr int kCards = 5;

  bool init() override;
  void Start() override;

  /// Null empties the row.
  void SetGatherData(const GatherMember* member);
  void SetProgress(const GatherMember& member);
  void setMusterId(MusterId muster) { musterId_ = muster; }
  void hideReturn();

 private:
  void onMoveReturn();
  void onMoveSoldier(engine::Widget* sender, engine::TouchPhase phase);

  MusterId musterId_ = 0;
  const GatherMember* member_ = nullptr;
  std::array<GameCardCharFrameSquare*, kCards> frames_{};
};

/// The soldier tooltip of a muster's member, shown while the button is held.
void soldierTooltip(CGameUI& screen, const GatherMember* member, engine::Widget* sender, engine::TouchPhase phase);
