/*
 * Reads the battle speech entries into a map by kind, and finds the entry whose range of ids
 * covers a character.
 */
#include "player/game_db/data_npc_dialog.h"

bool DataDialog::Parsing(Reply entry) {
  kind = entry["Kind"].as<uint32_t>();
  chance = entry["Persent"].as<float>();
  entry["Cool"].readInto(showSeconds, coolSeconds);
  lines = entry["Dialog"].list<std::string>();
  return true;
}

bool DataNpcDialog::Parsing(Reply entries) {
  for (const Reply entry : entries) {
    DataDialog dialog;
    dialog.Parsing(entry);
    dialogs_[dialog.kind] = dialog;
  }
  return true;
}

const DataDialog* DataNpcDialog::find(uint32_t characterId) const {
  constexpr uint32_t kRange = 9999;
  for (const auto& [kind, dialog] : dialogs_) {
    // The first test keeps the unsigned subtraction from wrapping. Kind 10000 serves 10001 to
    // 19999, but not 10000 itself.
    if (characterId > kind && characterId - kind <= kRange) return &dialog;
  }
  return nullptr;
}
