#pragma once

#include <span>
#include <string>
#include <string_view>

namespace server {

/// Whether every character of the name is one that the game's own name check takes: an ASCII letter or digit, or a
/// character from U+A000 to U+D7FF, the block that holds the Hangul syllables. Spaces, symbols and letters of other
/// scripts are not, so that a name that the server takes can also be typed in the game.
[[nodiscard]] bool keepsToNameCharacters(std::string_view name);

/// Whether the name ends in one of the words, byte for byte and in the case that the list gives them, as the game's
/// name check finds its listed words.
[[nodiscard]] bool endsInListedWord(std::string_view name, std::span<const std::string> words);

/// Refuses a name that a player gives to a school or a guild, each time with the reason that the player reads: an
/// empty name, one that the game's name check would refuse or one with an unseen character (`BadWords`), one of more
/// than `maxCharacters` characters (`NameTooLong`), and one that mixes alphabets so that its letters could pass for
/// others (`NameMixesAlphabets`). Whether the name reads as one in use is the caller's to ask.
void requireGivenName(std::string_view name, int maxCharacters, std::span<const std::string> listedWords);

}  // namespace server
