/*
 * Works out the profile's three stored name keys afresh from its nickname.
 */
#include "server/account/profile.h"

#include "server/frame/given_text.h"

namespace server {

void Profile::derive() {
  nameKey = server::nameKey(nickname);
  shapeKey = server::shapeKey(nickname);
  foldedName = server::foldedName(nickname);
}

}  // namespace server
