#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Services of the desktop around the game's window. Game thread only.
namespace engine::desktop {

/// Shows a native message box and waits until it is closed. With no window open, the message is only logged.
void showMessageBox(const std::string& title, const std::string& message);

/// For a failure before or without a window: an error box of its own, where there is a display to show it on, with
/// the message wrapped to fit a small screen. Any thread.
void showErrorBox(const std::string& title, const std::string& message);

/// The message in lines of at most `columns` characters, as a native box shows it: its own line breaks are kept,
/// lines break between words, and a word longer than a line, such as a path, is broken where it must. Nothing of the
/// message is dropped but the spaces where it breaks.
[[nodiscard]] std::string wrappedLines(std::string_view message, std::size_t columns);

/// Whether this is an http, https or mailto address, and so cannot name a local file or program.
[[nodiscard]] bool isWebAddress(std::string_view url);

/// Opens a web address in the user's program for it, as one argument and never as part of a command line. False for
/// any other kind of address, when that fails, and with no window open.
bool openUrl(const std::string& url);

/// Whether the screen saver is held off while a window is open.
void setKeepsScreenOn(bool keepsOn);

}  // namespace engine::desktop
