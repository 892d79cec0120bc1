#pragma once

#include <string>

#include "registry/ids.h"
#include "server/store/record.h"

namespace server {

/// A device id or a platform's player id, and the user that it signs in as.
struct SignIn {
  std::string accountId;
  UserId user = 0;
  /// For a platform's id that was linked: the number that signs in with it, which a link again gives back; 0 for none.
  int64_t linkNumber = 0;

  SERVER_TABLE("sign_ins", accountId);
  SERVER_FIELDS(user, linkNumber);
  SERVER_INDEXES("user");
};

}  // namespace server
