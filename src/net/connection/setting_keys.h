#pragma once

#include <string_view>

/// The keys under which the device remembers who played on it.
namespace setting {

/// The account of the last successful login.
inline constexpr std::string_view kLastAccount = "Login_DB_ID";
/// The account of the last login that was tried.
inline constexpr std::string_view kPlayingAccount = "PlayUID";
inline constexpr std::string_view kNickname = "UserNickName";

}  // namespace setting
