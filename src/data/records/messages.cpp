/*
 * Fills the message and alarm rows from CSV cells in column order, so a new column has to be read
 * at its own place in the chain.
 */
#include "data/records/messages.h"

#include "data/cells.h"

bool DataMsgPopup::ParsingStream(csv::istringstream& row) {
  row >> id >> msgType >> caption >> message >> image >> isBox;
  return true;
}

bool DataErrorMsg::ParsingStream(csv::istringstream& row) {
  row >> cell::name(id) >> errorValue >> errorNote >> errorText >> popupMsgId >> isShow;
  return true;
}

bool DataAlarmMsg::ParsingStream(csv::istringstream& row) {
  row >> cell::name(id) >> alarmText >> argKind >> alarmFlag;
  return true;
}

bool DataActionAlarm::ParsingStream(csv::istringstream& row) {
  row >> id >> alarmLayout >> alarmEffect >> idleAnimation >> lineSeconds >> alarmCaption;
  // The cell "a:b/c:d" gives the pictures a and c and the texts b and d. An entry without a colon
  // adds to neither list, which keeps both equally long, so one index serves for a line's picture
  // and text.
  for (const auto& line : cell::split(row.next<std::string>(), "/")) {
    const auto parts = cell::split(line, ":");
    if (parts.size() < 2) continue;
    linePictures.push_back(parts[0]);
    lineTexts.push_back(parts[1]);
  }
  return true;
}

bool DataPost::ParsingStream(csv::istringstream& row) {
  row >> id >> subKind >> title >> matchValue1 >> matchValue2 >> postText >> picture;
  return true;
}
