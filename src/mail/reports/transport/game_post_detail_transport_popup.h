#pragma once

#include <array>

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class Text;
}  // namespace engine

class PostDetailTransport;
struct sPostTransprot;

/// The note of a delivery of resources: who sent, who received, and the four amounts. It has only its exit button.
class GamePostDetailTransportPopup : public GamePostDetailPopup {
 public:
  bool init() override;

  /// Both ends: name, guild, place, power and face.
  void setUserInfo(const PostDetailTransport& report);
  /// "+" and each amount.
  void setReward(const PostDetailTransport& report);
  /// Both steps from the current report.
  void setUI() { fill(); }

 protected:
  void fill() override;

 private:
  /// One end's widgets.
  struct End {
    engine::Node* face = nullptr;
    engine::Text* name = nullptr;
    engine::Text* guild = nullptr;
    engine::Text* position = nullptr;
    engine::Text* abilityPoint = nullptr;
  };

  void setEnd(const End& end, const sPostTransprot& player);

  std::array<End, 2> ends_{};
  std::array<engine::Text*, 4> amounts_{};
};
