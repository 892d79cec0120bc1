#pragma once

#include <map>
#include <string>
#include <string_view>

#include "battle/actors/ai/script/game_ai.h"
#include "data/data_files.h"

/// The AI scripts, by key; see docs/ai.md. Characters share the rules that they use, so a reload is safe at any time.
class NAiDataMgr {
 public:
  static NAiDataMgr* getInstancePtr();

  /// Reads "jsondata/Ai_1.json", "Ai_2.json" and so on, up to the first that is missing, in place of what it had.
  bool LoadData(const DataFileReader& files = readDataFile);
  void Clear() { keys_.clear(); }
  /// Enters the keys of one file. A key that is known already is replaced.
  void LoadAiType(const Reply& root);

  /// Null, and silent, for an unknown key.
  [[nodiscard]] const GameAiTypeData* FindAiData(std::string_view key) const;
  /// Null for an unknown name.
  [[nodiscard]] static AiEventPtr CreateAiEvent(const std::string& name, const Reply& array);

 private:
  static void InsertAiData(const Reply& rules, GameAiTypeData& list);
  static void InsertAiEvent(const Reply& events, std::vector<AiEventPtr>& list);

  std::map<std::string, GameAiTypeData, std::less<>> keys_;
};
