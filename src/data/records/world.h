#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/data_base.h"
#include "registry/reward_type.h"
#include "registry/world_affect.h"

/// A resource field of the city map, which finds its row by kind and variant.
struct DataCollectResource : DataBase {
  static constexpr auto kTable = MapTable::ResourceObject;
  bool ParsingStream(csv::istringstream& row);

  int32_t resourceKind = 0;
  std::string resourceName;
  int32_t resourceVariant = 0;
  std::string animationPrefix;  ///< Leads "work" and "idle" in the skeleton "avata/worldmap_obj".
  int32_t resourceValue6 = 0;
  int32_t resourceValue7 = 0;
  std::string resourcePicture;  ///< With extension.
};

/// A fort: the tiles that it covers and the world bonus that holding it gives.
struct DataOccupation : DataBase {
  static constexpr auto kTable = MapTable::Occupation;
  bool ParsingStream(csv::istringstream& row);

  /// The fort's skeleton, under "avata/".
  [[nodiscard]] const std::string& skeletonName() const { return occupationText4; }

  int32_t occupationValue2 = 0;
  std::string occupationName;
  std::string occupationText4;
  glm::vec2 areaStart{};
  glm::vec2 areaEnd{};
  glm::vec2 areaCenter{};
  glm::vec2 areaCenterCopy{};
  int32_t occupationValue9 = 0;
  WorldAffectType bonusKind{};
  float bonusValue = 0;
  std::string bossPicture;  ///< Without extension.
};

/// An emoticon for the speech bubble of a march.
struct DataEmoticon : DataBase {
  static constexpr auto kTable = MapTable::Emoticon;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int kPickerPlaces = 8;

  /// Its place in the picker, counted from 0; nothing when `emoticonSlot` names no place.
  [[nodiscard]] std::optional<int> pickerIndex() const;

  int32_t emoticonSet = 0;
  int32_t emoticonSlot = 0;  ///< Counted from 1.
  std::string skeletonFile;  ///< Under "Img/ui/effect/".
  std::string emoticonText5;
  std::string animationName;
};

/// The icon of a world bonus; the id is the bonus's number.
struct DataWorldAffectIcon : DataBase {
  static constexpr auto kTable = MapTable::WorldAffectIcon;
  bool ParsingStream(csv::istringstream& row);

  WorldAffectType affectKind{};
  std::string affectIcon;  ///< With extension.
};

/// One reward of a world boss or monster at one level; the id is the kind of boss.
struct DataBossReward : DataBase {
  static constexpr auto kTable = MultiTable::BossReward;
  bool ParsingStream(csv::istringstream& row);

  int32_t bossLevel = 0;
  eReward rewardType{};
  uint32_t rewardParam1 = 0;
};
