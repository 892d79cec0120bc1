#pragma once

#include <cstdint>
#include <vector>

/// A chapter reward that the player has taken.
struct sChapterReward {
  bool operator==(const sChapterReward&) const = default;

  int chapter = 0;
  int index = 0;
};

/// The experience that each player level spans, and a local level and experience for the gauges. The server's level
/// and experience are other values, and nothing here is sent.
class PlayerDbData {
 public:
  /// Rebuilds the levels from the player level table; call it whenever the tables have been loaded.
  void SetPlayerLevelExp();
  /// Adds experience and finds its level. Past the end of the table the level stays.
  void SetPlayerAddExp(int gain);
  /// The experience that a level spans, and how far the player is into it. 0 for a level outside the table.
  [[nodiscard]] int GetMaxExp(int ofLevel) const;
  [[nodiscard]] int GetThisExp(int ofLevel) const;

  /// Read and write level, experience and passives in the settings store.
  void LoadPlayer();
  void SavePlayer() const;

  [[nodiscard]] bool IsLearnPlayerPassive(uint32_t id) const;
  void LearnPlayerPassive(uint32_t id) { passives.push_back(id); }
  void RemovePlayerPassive(uint32_t id) { std::erase(passives, id); }
  void AllClearPlayerPassive() { passives.clear(); }

  std::vector<uint32_t> passives;
  int level = 1;
  int exp = 0;  ///< Counted from level 1.
  std::vector<sChapterReward> chapterRewards;
  std::vector<sChapterReward> hardChapterRewards;

 private:
  struct LevelRange {
    int lower = 0;
    int upper = 0;
  };

  [[nodiscard]] const LevelRange* rangeOf(int ofLevel) const;

  std::vector<LevelRange> levels_;  ///< From level 1.
};
