#include "data/records/character.h"

#include "data/cells.h"

bool DataCharacter::ParsingStream(csv::istringstream& row) {
  row >> id >> groupId >> name >> cell::numbered(side) >> superArmor >> facingRule >> attackType >> zodiacId;
  row >> animationPrefix >> sightRange >> attackLength >> attackYDistance;
  row >> scale >> height >> bodyWidth >> gaugeHeight >> idleSound >> skeletonPath;
  row >> characterText19 >> illustration >> characterText21 >> characterText22 >> cardArt >> icon;
  return true;
}
