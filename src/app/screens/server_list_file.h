#pragma once

#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/ids.h"

struct sServerListJson {
  /// From [id, name].
  void Passing(Reply row) { row.readInto(id, name); }

  ServerId id = 0;
  std::string name;
};

/// What the login screens know of the game servers beyond the account server's list.
struct ServerListFile {
  static constexpr const char* kPath = "jsondata/UIDATA/ServerListUI.json";

  /// Null for a server without a row.
  [[nodiscard]] const sServerListJson* find(ServerId server) const;

  /// Ascending.
  std::vector<int> busyThresholds;
  /// In the order in which they are listed.
  std::vector<sServerListJson> names;
};

[[nodiscard]] ServerListFile& serverListFile();

/// Whether a server is busy: its load has reached the first threshold, but not the last.
[[nodiscard]] bool GetServerBusyState(int load);
