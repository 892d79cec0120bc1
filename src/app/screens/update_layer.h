#pragma once

#include <string_view>

#include "ui/framework/layer/base_layer.h"

class GameLoadingBar;

/// The layer of the update scene: the title picture and a progress bar.
class UpdateLayer : public BaseLayer {
 public:
  void onUpdateScene();
  /// Does nothing before `onUpdateScene`.
  void SetLoadingInfo(std::string_view status, float percent);

 private:
  engine::Weak<GameLoadingBar> bar_;
};
