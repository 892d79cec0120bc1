#pragma once

#include <string>
#include <string_view>

/// Services of the desktop around the game's window. Game thread only.
namespace engine::desktop {

/// Shows a native message box and waits until it is closed. With no window open, the message is only logged.
void showMessageBox(const std::string& title, const std::string& message);

/// For a failure before or without a window: an error box of its own, where there is a display to show it on. Any
/// thread.
void showErrorBox(const std::string& title, const std::string& message);

/// Whether this is an http, https or mailto address, and so cannot name a local file or program.
[[nodiscard]] bool isWebAddress(std::string_view url);

/// Opens a web address in the user's program for it, as one argument and never as part of a command line. False for
/// any other kind of address, when that fails, and with no window open.
bool openUrl(const std::string& url);

/// Whether the screen saver is held off while a window is open.
void setKeepsScreenOn(bool keepsOn);

}  // namespace engine::desktop
