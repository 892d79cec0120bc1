#pragma once

#include "registry/ids.h"
#include "server/store/record.h"

namespace server {

/// A user's soldiers of one kind: `store.get<Troop>(user, soldier)`.
struct Troop {
  UserId user = 0;
  DataId soldier = 0;
  /// At home or away.
  int held = 0;
  /// Those of them who are away; the world's rules keep this.
  int sent = 0;

  [[nodiscard]] int atHome() const { return held - sent; }

  SERVER_TABLE("troops", user, soldier);
  SERVER_FIELDS(held, sent);
};

}  // namespace server
