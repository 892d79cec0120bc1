#include "data/records/arena.h"

#include "data/cells.h"

bool DataArenaTier::ParsingStream(csv::istringstream& row) {
  row >> id >> tierName >> tierStep;
  row >> cell::picture(tierPicture1) >> cell::picture(tierPicture2) >> cell::picture(tierPicture3);
  row >> minScore >> maxScore >> rankLimit;
  return true;
}
