/*
 * Fills the card offers from reply rows by position, and reaches the user block through the
 * network manager, so that callers share one state.
 */
#include "net/connection/net_user_info.h"

#include "net/connection/network_mgr.h"

sCardRecommend sCardRecommend::read(Reply row) {
  sCardRecommend card;
  row.readInto(card.dataId, card.grade, card.freeScoutsLeft, card.state);
  return card;
}

void sNetUserInfo::loadCardRecommends(Reply rows) {
  cardRecommends.clear();
  for (const Reply row : rows) {
    if (!row.empty()) cardRecommends.push_back(sCardRecommend::read(row));
  }
}

sNetUserInfo& userInfo() {
  return NNetworkMgr::getInstancePtr()->userInfo();
}
