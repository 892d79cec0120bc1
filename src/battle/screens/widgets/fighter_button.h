#pragma once

#include <vector>

#include "battle/screens/widgets/skill_btn_data.h"
#include "ui/framework/base/game_ui.h"

class Character;

/// A fighter's portrait and first skill, on one of the "node_char_N" slots of a layout. The nodes are the layout's;
/// this gives them their pictures and behaviour.
class FighterButton : public CGameUI {
 public:
  static constexpr int kSlotCount = 4;

  /// One button for each slot that the screen has, as its children.
  template <std::derived_from<FighterButton> T>
  [[nodiscard]] static std::vector<T*> createAll(CGameUI& screen) {
    std::vector<T*> buttons;
    for (int number = 1; number <= kSlotCount; ++number) {
      Node* slot = screen.findByName("node_char_" + std::to_string(number));
      if (!slot) continue;
      buttons.push_back(screen.addUI<T>());
      buttons.back()->SetButton(*slot);
    }
    return buttons;
  }

  virtual void SetButton(engine::Node& slot);
  virtual void SetPlayer(Character& fighter);

 protected:
  virtual void onPortraitTouch(engine::Widget* sender, engine::TouchPhase phase) = 0;
  virtual void onSkillTouch(engine::Widget* sender, engine::TouchPhase phase) = 0;

  void showKnockedOut(bool knockedOut);
  /// Centres a picture on a button, at the size of the icons.
  static void addToButton(engine::Node& button, engine::Node* picture);

  engine::Node* slot_ = nullptr;
  sSkillBtnData skill_;

 private:
  /// `name` has no extension. A picture that does not exist is left out.
  static void SetButtonImg(engine::Node& button, const std::string& name);

  engine::Button* portrait_ = nullptr;
};
