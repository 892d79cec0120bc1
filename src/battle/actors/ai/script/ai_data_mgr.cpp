/*
 * Reads numbered JSON files into lists of rules, kept by key for characters to look up. The event
 * arrays of a rule become objects through `CreateAiEvent`.
 */
#include "battle/actors/ai/script/ai_data_mgr.h"

#include <fmt/format.h>

#include "data/json_file.h"
#include "data/reply.h"

NAiDataMgr* NAiDataMgr::getInstancePtr() {
  static NAiDataMgr instance;
  return &instance;
}

bool NAiDataMgr::LoadData(const DataFileReader& files) {
  Clear();
  Json::Value root;
  for (int number = 1; probeJsonFile(root, fmt::format("jsondata/Ai_{}.json", number), files); ++number) {
    LoadAiType(root);
  }
  return true;
}

void NAiDataMgr::LoadAiType(const Reply& root) {
  for (const Reply entry : root) {
    GameAiTypeData rules;
    InsertAiData(entry["Ai"], rules);
    keys_[entry["AiKey"].as<std::string>()] = std::move(rules);
  }
}

// The pointer leads into `keys_`, so `LoadData` and `Clear` invalidate it. Keep the shared rules,
// not the list.
const GameAiTypeData* NAiDataMgr::FindAiData(std::string_view key) const {
  const auto found = keys_.find(key);
  return found == keys_.end() ? nullptr : &found->second;
}

void NAiDataMgr::InsertAiData(const Reply& rules, GameAiTypeData& list) {
  for (const Reply entry : rules) {
    auto rule = std::make_shared<GameAi>();
    rule->time = entry["time"].as<float>();
    rule->countLimit = entry["count"].as<int>();
    // Other kinds keep the default trigger, and their "hp" is not read.
    if (entry["event"].as<std::string>() == "hp") {
      rule->trigger = GameAi::Trigger::Hp;
      rule->hpPercent = entry["hp"].as<float>();
    }
    InsertAiEvent(entry["runAi"], rule->events);
    list.push_back(std::move(rule));
  }
}

void NAiDataMgr::InsertAiEvent(const Reply& events, std::vector<AiEventPtr>& list) {
  for (const Reply array : events) {
    // The first element is the event's name. An unknown name drops that event alone; the rule
    // keeps the rest.
    if (AiEventPtr event = CreateAiEvent(array[0].as<std::string>(), array)) list.push_back(std::move(event));
  }
}
