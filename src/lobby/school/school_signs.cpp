#include "lobby/school/school_signs.h"

#include <json/value.h>

#include "data/json_file.h"
#include "data/reply.h"

using namespace engine;

std::vector<Rect> schoolSignBoxes(Size picture) {
  // The campus art writes where it paints each sign, in the pixels of the picture as it was painted.
  std::vector<Rect> signs;
  Json::Value file;
  if (!NJsonParse(file, "jsondata/UIDATA/SchoolSigns.json")) return signs;
  const Reply reply{file};
  float paintedWidth = 0;
  float paintedHeight = 0;
  reply["Size"].readInto(paintedWidth, paintedHeight);
  if (paintedWidth <= 0 || paintedHeight <= 0) return signs;
  const float scaleX = picture.width / paintedWidth;
  const float scaleY = picture.height / paintedHeight;
  for (const Reply box : reply["Signs"]) {
    Rect sign;
    box.readInto(sign.x, sign.y, sign.width, sign.height);
    signs.push_back({sign.x * scaleX, sign.y * scaleY, sign.width * scaleX, sign.height * scaleY});
  }
  return signs;
}
