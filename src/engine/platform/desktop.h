#pragma once

#include <string>

/// Services of the desktop around the game's window. Game thread only.
namespace engine::desktop {

/// Shows a native message box and waits until it is closed. With no window open, the message is only logged.
void showMessageBox(const std::string& title, const std::string& message);

/// Opens an http, https or mailto address in the user's program for it; no shell sees the address. False for any
/// other kind of address, when that fails, and with no window open.
bool openUrl(const std::string& url);

/// Whether the screen saver is held off while a window is open.
void setKeepsScreenOn(bool keepsOn);

}  // namespace engine::desktop
