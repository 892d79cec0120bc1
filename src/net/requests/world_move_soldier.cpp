/*
 * Writes a march into a JSON body, replacing anything the body already holds under "military".
 */
#include "net/requests/world_move_soldier.h"

#include <json/value.h>

#include "common/game_static.h"

void sWorldMoveSoldier::AddJsonMember(const std::string& key, Json::Value& body) const {
  GameStatic::AddJsonArray(body, key, vecCard);
  GameStatic::AddJsonChildArray(body["military"] = Json::Value{}, vecSoldierId, vecSoldierCount);
}
