#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"

/// A message box or a passing message; the id is the message id.
struct DataMsgPopup : DataBase {
  static constexpr auto kTable = MapTable::MessagePopup;
  bool ParsingStream(csv::istringstream& row);

  int32_t msgType = 0;  ///< Chooses the layout.
  std::string caption;
  std::string message;
  std::string image;
  bool isBox = false;  ///< A box with buttons, not a passing message.
};

/// How a result code is shown; the id is the code, which the file gives by name.
struct DataErrorMsg : DataBase {
  static constexpr auto kTable = MapTable::ErrorMessage;
  bool ParsingStream(csv::istringstream& row);

  int32_t errorValue = 0;
  std::string errorNote;
  std::string errorText;
  int32_t popupMsgId = 0;  ///< The message box that shows `errorText`.
  bool isShow = false;
};

/// The alarm that a push raises; the id is the push type, which the file gives by name.
struct DataAlarmMsg : DataBase {
  static constexpr auto kTable = MapTable::AlarmMessage;
  bool ParsingStream(csv::istringstream& row);

  std::string alarmText;  ///< "<s0>", "<s1>" and so on stand for the push's arguments.
  std::string argKind;    ///< "itemdata" or "occupation": the first argument is such an id, shown as its name.
  bool alarmFlag = false;
};

/// An animated alarm of the lobby.
struct DataActionAlarm : DataBase {
  static constexpr auto kTable = MapTable::ActionAlarm;
  bool ParsingStream(csv::istringstream& row);

  int32_t alarmLayout = 0;  ///< 0 stacks the lines; otherwise each replaces the last.
  std::string alarmEffect;
  std::string idleAnimation;
  float lineSeconds = 0;
  std::string alarmCaption;
  std::vector<std::string> linePictures;  ///< Without extension; as many as `lineTexts`.
  std::vector<std::string> lineTexts;
};

/// The wording of one kind of battle report; the id is the kind of mail.
struct DataPost : DataBase {
  static constexpr auto kTable = ListTable::Post;
  bool ParsingStream(csv::istringstream& row);

  int32_t subKind = 0;
  std::string title;
  int32_t matchValue1 = 0;  ///< Matched with the report's two result values.
  int32_t matchValue2 = 0;
  std::string postText;
  std::string picture;  ///< With extension.
};
