#pragma once

#include <json/value.h>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/reply.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/layer_hooks.h"

namespace engine {
class SkeletonNode;
}

/// One step of a story scene. The first five lists go by portrait (left, centre, right); a short one leaves the
/// remaining portraits alone.
struct sScenarioTable {
  [[nodiscard]] static sScenarioTable read(Reply step);

  std::vector<std::string> charImg;  ///< An empty name takes the portrait away.
  std::vector<bool> charShake;
  std::vector<bool> charDirection;  ///< False mirrors.
  std::vector<std::string> charEmotion;
  std::vector<bool> charInOut;  ///< Who speaks.
  std::string mainName;
  std::vector<std::string> dialogue;
};

/// Plays a story scene (docs/stories.md): portraits over a text box, one step for each touch. Every scene layer has
/// one.
class GameScenarioUI : public CGameUI, public LayerScenario {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  /// With `endsScenario` the layer is told of the end; without, the player only hides.
  void SetScenarioFile(bool endsScenario, std::string_view file) override;
  /// False when the file cannot be read, which leaves nothing to play.
  virtual bool LoadJson(std::string_view path);
  /// Shows the next step, or ends.
  virtual void NextAction();
  /// Runs the end action and closes.
  void onSkip();

 protected:
  using StepQueue = std::deque<sScenarioTable>;

  [[nodiscard]] static StepQueue readSteps(Reply steps);
  /// Takes the timing values and the steps of "scene".
  void LoadScenario(Reply file);
  /// Shows the front step and drops it; false when there is none.
  bool showNext(StepQueue& queue);
  virtual void onButtonSkip() { onSkip(); }

  StepQueue steps_;

 private:
  static constexpr size_t kPortraitCount = 3;
  static constexpr size_t kLineCount = 3;

  struct Portrait {
    engine::Node* holder = nullptr;
    engine::Vec2 home;
    engine::Weak<engine::SkeletonNode> skeleton;
    std::string name;
  };
  struct Timing {
    float scaleTime = 0;
    float inScale = 0;   ///< Of a listener.
    float outScale = 0;  ///< Of the speaker.
    float shakeTime = 0;
    float shakeX = 0;
    int shakeCount = 0;
  };

  void RunScenarioScene(const sScenarioTable& step);
  void SetImg(Portrait& portrait, const std::string& name) const;
  void SetShike(const Portrait& portrait) const;
  void SetInOut(const Portrait& portrait, bool speaks, const std::string& emotion) const;
  void SetTextOut(const std::vector<std::string>& lines);

  std::array<Portrait, kPortraitCount> portraits_;
  Timing timing_;
  Json::Value endAction_;
  bool endsScenario_ = false;
};
