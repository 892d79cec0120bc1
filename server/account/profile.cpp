#include "server/account/profile.h"

#include "server/frame/given_text.h"

namespace server {

void Profile::derive() {
  nameKey = server::nameKey(nickname);
}

}  // namespace server
