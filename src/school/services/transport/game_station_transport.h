#pragma once

#include <array>

#include "registry/ids.h"
#include "school/facilities/game_school_popup.h"
#include "school/services/transport/transport_rules.h"

namespace engine {
class Slider;
}  // namespace engine

/// Sends gold and stones to a guild mate, each amount chosen by slider, held buttons or the number pad, with the
/// tax on top and the sum under a limit.
class GameStationTransport : public GameSchoolPopup {
 public:
  static constexpr float kTick = 0.1F;
  static constexpr float kRepeatAfter = 0.2F;

  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void SetTargetMemberID(UserId member);
  /// One tick of the held buttons.
  void ClickUpdate(float elapsed);

  [[nodiscard]] const TransportAmounts& amounts() const { return amounts_; }
  [[nodiscard]] const TransportAmounts& maximums() const { return maximums_; }
  [[nodiscard]] int limit() const { return limit_; }
  [[nodiscard]] UserId target() const { return target_; }

 private:
  struct Resource {
    engine::Node* node = nullptr;
    engine::Slider* slider = nullptr;
    bool held = false;
    bool plus = false;
  };

  void InitResource();
  void InitTransInfo();
  void StationUpdate();
  void SetTransTime(UserId member);
  void UpdataSliderBar();
  void TransRssUpdate();
  void changed(int active);
  void UpdateButtonClick();
  void onGaugeMinus(int kind, engine::TouchPhase phase) { onHold(kind, false, phase); }
  void onGaugePlus(int kind, engine::TouchPhase phase) { onHold(kind, true, phase); }
  void onHold(int kind, bool plus, engine::TouchPhase phase);
  void sliderEvent(int kind);
  void onNumButton(int kind);
  void callbackPad();
  void onSelectTarget();
  void onTransport();
  void TransTargetMember(UserId member);
  void TransTargetMemberWorld();
  [[nodiscard]] float taxRate() const;

  UserId target_ = 0;
  int active_ = -1;
  int position_ = 0;
  int limit_ = 10000;
  float holdTime_ = 0;
  std::array<Resource, kTransportKinds> resources_{};
  TransportAmounts amounts_{};
  TransportAmounts maximums_{};
};
