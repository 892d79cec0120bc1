/*
 * Maps a few server result codes to message popups through one shared instance. LoadData has to
 * run before popupOf can find an entry.
 */
#include "data/common_error.h"

NCommonError* NCommonError::getInstancePtr() {
  static NCommonError errors;
  return &errors;
}

bool NCommonError::LoadData() {
  // Assigning the whole map makes a second load replace the entries instead of adding to them.
  popups_ = {
      {ResultCode::ShortOfGold, MessageId::ServerError1001},
      {ResultCode::ShortOfGems, MessageId::NotEnoughGemsToExpand},
      {ResultCode::ShortOfStones, MessageId::ServerError1003},
      {ResultCode::ShortOfEnergy, MessageId::NotEnoughEnergy},
      {ResultCode::CharInventoryFull, MessageId::CharInventoryFull},
      {ResultCode::ItemInventoryFull, MessageId::ItemInventoryFull},
      {ResultCode::LetterSent, MessageId::LetterSent},
  };
  return true;
}

MessageId NCommonError::popupOf(ResultCode code) const {
  const auto entry = popups_.find(code);
  return entry == popups_.end() ? kNoPopup : entry->second;
}
