#include "lobby/school/school_signs.h"

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "registry/school_npc.h"

using namespace engine;

namespace {

// As the campus art is painted: a picture 3600 wide, whose buildings stand at their staff's x, each with a sign
// 190 wide between 119 and 155 above the picture's middle; the main hall in the middle carries a banner 180 wide
// between 105 and 139. Their rounded corners leave a bar's corner room at either end.
constexpr float kPaintedWidth = 3600;
constexpr Rect kSign{-91, 119, 182, 36};
constexpr Rect kBanner{-86, 105, 172, 34};

Rect placed(Rect sign, float x, Size picture) {
  const float scale = picture.width / kPaintedWidth;
  return {picture.width / 2 + (x + sign.x) * scale, picture.height / 2 + sign.y * scale, sign.width * scale,
          sign.height * scale};
}

}  // namespace

std::vector<Rect> schoolSignBoxes(Size picture) {
  std::vector<Rect> signs{placed(kBanner, 0, picture)};
  for (const NpcData& staff : gameTables().all<NpcData>()) {
    // The president works in the main hall.
    if (staff.npcId != SchoolNpc::President) signs.push_back(placed(kSign, staff.npcPos.x, picture));
  }
  return signs;
}
