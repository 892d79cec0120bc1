/*
 * Finds a server's row by a linear search and judges loads against one shared instance, built on
 * first use.
 */
#include "app/screens/server_list_file.h"

#include <algorithm>

const sServerListJson* ServerListFile::find(ServerId server) const {
  const auto row = std::ranges::find(names, server, &sServerListJson::id);
  return row != names.end() ? &*row : nullptr;
}

ServerListFile& serverListFile() {
  static ServerListFile file;
  return file;
}

bool GetServerBusyState(int load) {
  const std::vector<int>& thresholds = serverListFile().busyThresholds;
  // With thresholds 10 and 20, loads 10 to 19 are busy; 9 and 20 are not.
  const auto above = std::ranges::find_if(thresholds, [load](int threshold) { return threshold > load; });
  return above != thresholds.end() && above != thresholds.begin();
}
