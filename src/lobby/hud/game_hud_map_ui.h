#pragma once

#include <array>
#include <vector>

#include "ui/framework/popups/game_popup.h"

/// The whole city in one picture, with the forts and the schools of the player's guild. A touch leads to that place.
class GameHudMapUI : public GamePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

 private:
  enum class Tab { Map = 0, Chart = 1 };

  struct Page {
    engine::Text* notice = nullptr;
    engine::Sprite* picture = nullptr;
  };

  void addFortButton(std::string_view name, int fortId);
  void onTab(engine::Widget* button);
  void SetState(Tab tab);
  void onTouchWorld(engine::Widget* area, engine::TouchPhase phase);

  void SetPosUpdate();
  void AddSprite(std::string_view picture, engine::Vec2 tile);
  void removeIcons();

  Tab tab_ = Tab::Map;
  std::array<engine::Button*, 2> tabs_{};
  std::array<Page, 2> pages_;
  engine::Node* pictureHolder_ = nullptr;
  std::vector<engine::Sprite*> icons_;
};
