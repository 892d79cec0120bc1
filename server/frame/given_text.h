#pragma once

#include <string>
#include <string_view>

#include "server/store/store.h"

namespace server {

/// Whether a name that a player gives (a school, a guild, a bookmark) may stand: valid UTF-8 of at most
/// `maxCharacters` characters, with no control, format, invisible or unassigned character and no space but the plain
/// one, none at either end and never two in a row. The empty name passes; callers that need one say so.
[[nodiscard]] bool isCleanName(std::string_view name, int maxCharacters);

/// A clean name that others see beside a school or a guild: besides the plain space, only ASCII letters, digits and
/// "_-.'", and letters, marks and digits of other scripts, of one script or of a mix that one language writes (such
/// as Hangul or kana with Han, each also with Latin).
[[nodiscard]] bool isPlainName(std::string_view name, int maxCharacters);

/// The form in which two names read as the same: case-folded, normalised, and with each look-alike character
/// brought to one of its kind, so that "Alice", "ALICE", "Аlice" with a Cyrillic letter and the Lisu "ꓮꓡꓲꓚꓰ" give
/// one key. A letter of a script without case that looks like a Latin one counts as the Latin capital.
[[nodiscard]] std::string nameKey(std::string_view name);

/// The form in which two names look the same: normalised, each look-alike character brought to one of its kind as it
/// is written, then case-folded and brought together again, so that "Bill" and "BiII" with capital i's, or "Bob" and
/// an all-Cyrillic "ВОВ", give one key. Two names read as one when either key of the one is a key of the other.
[[nodiscard]] std::string shapeKey(std::string_view name);

/// The name as letters find it: case-folded and normalised, so that "JOSÉ", the decomposed "José" and a full-width
/// "Ｊosé" all give the form of "José". Look-alikes stay apart.
[[nodiscard]] std::string foldedName(std::string_view name);

/// The character data that the keys of names come from, and the count of the changes to our own folding; another
/// gives some names other keys.
[[nodiscard]] std::string nameKeysVersion();

/// The character data and folding with which the keys of a table's names were made.
struct NameKeysMade {
  std::string table;
  std::string version;

  SERVER_TABLE("name_keys_made", table);
  SERVER_FIELDS(version);
};

/// Works the keys of every `Named` record out again (its `derive()`) when they were made with other character data
/// or folding than the present, so that a look-alike of an old name cannot pass under new data.
template <class Named>
void renewNameKeys(Store& store) {
  NameKeysMade& made = store.get<NameKeysMade>(std::string{Named::kTableName});
  std::string version = nameKeysVersion();
  if (made.version == version) return;
  // Most keys come out as they were: only the records whose keys change are touched, and so written.
  for (Named named : store.copies<Named>("TRUE")) {
    const Named before = named;
    named.derive();
    if (storesSame(named, before)) continue;
    std::apply([&](const auto&... key) { store.find<Named>(key...)->derive(); }, before.key());
  }
  made.version = std::move(version);
}

/// Whether a name that a `Named` record keeps, by its `nameKey` and `shapeKey`, reads as `name`: either key of the one
/// is either key of the other.
template <class Named>
[[nodiscard]] bool readsAsTaken(Store& store, std::string_view name) {
  const std::string key = nameKey(name);
  const std::string shape = shapeKey(name);
  return store.first<Named>("nameKey IN (?, ?) OR shapeKey IN (?, ?)", key, shape, key, shape) != nullptr;
}

enum class Lines { One, Several };

/// A free text as it is kept and passed on: without control, format and invisible characters, but for line feeds where
/// it may have `Lines::Several`. So the characters that change the direction of the text around them go, and so do
/// zero-width ones, soft hyphens, tags, and line and paragraph separators. What draws a written character goes on: a
/// joiner between two shown characters (of an emoji sequence, or of letters that join), a variation selector after one,
/// the tags of a regional flag (a short code of small letters and digits, closed by the cancel tag), and the signs that
/// stand before numbers, when something follows them.
[[nodiscard]] std::string withoutInvisibles(std::string_view text, Lines lines);

/// Whether a text shows nothing: it has no character but white space.
[[nodiscard]] bool isBlank(std::string_view text);

}  // namespace server
