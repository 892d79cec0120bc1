#pragma once

#include <vector>

#include "data/data_files.h"
#include "server/world/tile.h"

namespace server {

/// Where on the city map a school or a site may stand, as the map that the client draws says: a ground picture whose
/// "tiletype" is 1 (streets, water, the shore, the forts' forecourts) is blocked.
class CityGround {
 public:
  /// The map file that both ends read.
  static constexpr std::string_view kMapFile = "Ready/citymap/CityMap_1.tmx";

  /// Throws `std::runtime_error` when the map is missing, damaged, or not of the server's size.
  explicit CityGround(const DataFileReader& files);

  /// Inland, on ground that can be built on.
  [[nodiscard]] bool isOpen(Tile tile) const;

 private:
  /// Row by row from the top.
  std::vector<bool> open_;
};

}  // namespace server
