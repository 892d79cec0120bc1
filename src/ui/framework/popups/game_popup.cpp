#include "ui/framework/popups/game_popup.h"

#include <algorithm>

#include "common/game_share.h"

bool GamePopup::init() {
  background_ = addCSS("ui/wide_black_bg_layer.csb", SCREEN_RANGE::Center, -1);
  // Twice the screen, so that it covers it wherever the popup stands and however it is scaled.
  const engine::Size frame = CGameShare::getInstancePtr()->m_FrameSize;
  const engine::Size screen{std::max(frame.width, kDesignSize.width), std::max(frame.height, kDesignSize.height)};
  if (Node* darkness = get("Image_1", background_)) darkness->setContentSize(screen * 2);
  return true;
}

bool InsideBgPopup::init() {
  TouchLock();
  return GamePopup::init();
}
