#include "engine/platform/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/platform/gl_window.h"

namespace engine::desktop {

void showMessageBox(const std::string& title, const std::string& message) {
  log::info("{}: {}", title, message);
  if (SDL_Window* window = GlWindow::onScreen()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window);
  }
}

void showErrorBox(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
    log::debug("no box for the message: {}", SDL_GetError());
  }
}

bool isWebAddress(std::string_view url) {
  constexpr std::array kSchemes{"http://", "https://", "mailto:"};
  return std::ranges::any_of(kSchemes, [url](const char* scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

bool openUrl(const std::string& url) {
  return isWebAddress(url) && GlWindow::onScreen() && SDL_OpenURL(url.c_str()) == 0;
}

void setKeepsScreenOn(bool keepsOn) {
  if (!GlWindow::onScreen()) return;
  if (keepsOn) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine::desktop
