/*
 * Builds a developer's screen with a row of numbered buttons that call the sign-in service and the
 * analytics directly. The scene creates the UI, starts it, centres it in the frame and adds it as
 * a child. After that, control comes in through the click callbacks, which carry each button's
 * number to one switch.
 */
#include "app/scenes/scene_test.h"

#include <fmt/format.h>

#include "common/game_share.h"
#include "engine/widgets/button.h"
#include "platform/analytics.h"
#include "platform/google_service.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

namespace {

constexpr int kButtonCount = 5;
constexpr float kFirstButtonX = -500;
constexpr float kButtonSpacing = 200;
constexpr float kFontSize = 20;

/// A row of buttons, each good for one click.
class GameTestSceneUI : public CGameUI {
 public:
  bool init() override {
    for (int number = 1; number <= kButtonCount; ++number) {
      auto* button = add<Button>();
      button->titleText().setFontSize(kFontSize);
      button->titleText().setTextColor(kWhite);
      button->setName(fmt::format("eTestSceneBtn_{}", number));
      button->setTitle(button->name());
      // The row starts at -500 and steps by 200, so the five buttons stand at -500, -300, -100,
      // 100 and 300.
      button->setPositionX(kFirstButtonX + kButtonSpacing * static_cast<float>(number - 1));
      button->setClickCallback([number](Widget* sender) { onBtnClick(*sender, number); });
    }
    CGoogleService::getInstancePtr()->initialize();
    return true;
  }

 private:
  static void onBtnClick(Widget& button, int number) {
    // Disabling the button before the call is what limits it to one click. Number 4 has no case,
    // so its click does nothing more.
    button.setEnabled(false);
    auto& service = *CGoogleService::getInstancePtr();
    switch (number) {
      case 1: return service.login(true);
      case 2: return service.login(false);
      case 3: return service.logout();
      case 5: return traceSetUserID("1234");
      default: return;
    }
  }
};

}  // namespace

bool SceneTest::init() {
  const auto screen = CGameUI::CreateUI<GameTestSceneUI>(nullptr);
  screen->Start();
  screen->setPosition(CGameShare::getInstancePtr()->m_FrameSize.center());
  addChild(screen, 1);
  return true;
}
