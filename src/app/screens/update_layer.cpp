/*
 * Shows the progress of an update over the title picture. The layer creates the bar once and
 * passes each status and percentage on to it.
 */
#include "app/screens/update_layer.h"

#include <fmt/format.h>

#include "app/screens/title_background.h"
#include "common/game_share.h"
#include "engine/actions/actions.h"
#include "engine/widgets/loading_bar.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

// Writes one percentage twice, as text and as the length of the bar, and skips the bar if the
// layout has none.
class GameLoadingBar : public CGameUI {
 public:
  bool init() override {
    addCSS("ui/Public/Title_update.csb");
    return true;
  }

  void Start() override { setNodeAction("num_update", act::forever(act::blink(1, 1))); }

  void SetLoadingInfo(std::string_view status, float percent) {
    setText("text_update", status);
    // The cast cuts the fraction off: 99.9 reads 99%, while the bar gets the exact value.
    setText("num_update", fmt::format("{}%", static_cast<int>(percent)));
    if (auto* bar = get<LoadingBar>("progress_update")) bar->setPercent(percent);
  }
};

void UpdateLayer::onUpdateScene() {
  addTitleBackground(*this);
  const auto bar = CGameUI::CreateUI<GameLoadingBar>(this);
  bar->Start();
  bar->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  AddUIMsgPopup(bar);
  bar_ = bar;
}

void UpdateLayer::SetLoadingInfo(std::string_view status, float percent) {
  if (bar_) bar_->SetLoadingInfo(status, percent);
}
