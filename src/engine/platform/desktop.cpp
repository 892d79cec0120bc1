/*
 * Offers message boxes, link opening and screen saver control through SDL. What depends on a
 * window asks `GlWindow::onScreen` first and skips the SDL call when that is null. `showErrorBox`
 * needs no window, and wraps its text before handing it to SDL.
 */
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

namespace {

/// Some 480 pixels of the box's font: the box fits a screen of 960 with room to spare.
constexpr std::size_t kBoxColumns = 60;

// With 5 columns, "ab cdefghi" becomes "ab", "cdefg" and "hi": the long word does not fit after
// "ab", fills a line of its own and is cut there.
void appendWrapped(std::string& lines, std::string_view paragraph, std::size_t columns) {
  std::size_t length = 0;
  while (!paragraph.empty()) {
    const std::size_t start = paragraph.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    paragraph.remove_prefix(start);
    std::string_view word = paragraph.substr(0, paragraph.find(' '));
    // The 1 is the space that would join the word to the line.
    if (length > 0 && length + 1 + word.size() > columns) {
      lines += '\n';
      length = 0;
    }
    if (length > 0) {
      lines += ' ';
      ++length;
    }
    // A word too long for any line fills the line and goes on in the next.
    if (word.size() > columns - length) word = word.substr(0, columns - length);
    lines += word;
    length += word.size();
    paragraph.remove_prefix(word.size());
    // What follows is no space only when the word was cut, so its rest starts a new line.
    if (!paragraph.empty() && paragraph.front() != ' ') {
      lines += '\n';
      length = 0;
    }
  }
}

}  // namespace

std::string wrappedLines(std::string_view message, std::size_t columns) {
  // With 0 columns `appendWrapped` would cut words to nothing and loop forever.
  columns = std::max<std::size_t>(columns, 1);
  std::string lines;
  for (std::size_t begin = 0;;) {
    const std::size_t end = message.find('\n', begin);
    appendWrapped(lines, message.substr(begin, end == std::string_view::npos ? end : end - begin), columns);
    if (end == std::string_view::npos) break;
    lines += '\n';
    // After a final line break this equals the message's size, where `substr` still gives an empty
    // line instead of throwing.
    begin = end + 1;
  }
  return lines;
}

void showErrorBox(const std::string& title, const std::string& message) {
  const std::string lines = wrappedLines(message, kBoxColumns);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0) {
    log::debug("no box for the message: {}", SDL_GetError());
  }
}

bool isWebAddress(std::string_view url) {
  constexpr std::array kSchemes{"http://", "https://", "mailto:"};
  // The scheme must be in lower case. Bytes are compared unsigned, or those of UTF-8 text could
  // count as negative and be refused as control characters.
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
