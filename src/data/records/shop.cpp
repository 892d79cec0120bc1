/*
 * Fills the rows of the shop, goods, boxes and packages from CSV cells in column order. Several
 * records keep the id a second time in a field of their own, copied after the chain has read it. A
 * random box reuses the reader of the choice box and goes on from the cell where that one stopped.
 */
#include "data/records/shop.h"

#include "data/cells.h"

bool DataShop::ParsingStream(csv::istringstream& row) {
  constexpr std::size_t kMaxTexts = 4;
  row >> id >> shopValue2 >> shopValue3 >> shopValue4 >> shopValue5 >> shopValue6 >> shopText1 >> shopText2;
  row >> shopValue9 >> shopValue10 >> shopText3 >> shopText4 >> shopText5 >> shopText6 >> shopFlag;
  // Stops at four texts or at the first empty cell, whichever comes first: the cells "a", "b", "",
  // "d" give two texts, and "d" is not read. Nothing may be read after this loop, because the
  // number of cells it takes varies.
  while (shopTexts.size() < kMaxTexts) {
    const auto text = row.next<std::string>();
    if (text.empty()) break;
    shopTexts.push_back(text);
  }
  return true;
}

bool DataShopList::ParsingStream(csv::istringstream& row) {
  row >> id >> shopTitle;
  shopListId = static_cast<int32_t>(id);
  return true;
}

bool DataGoodsList::ParsingStream(csv::istringstream& row) {
  row >> id >> productId >> cell::numbered(goodsKind) >> goodsValue4 >> rebuy >> goodsValue6 >> price >> goodsValue8;
  row >> days >> goodsValue10 >> goodsValue11 >> goodsValue12 >> goodsValue13 >> icon >> goodsText >> amount;
  rowId = id;
  return true;
}

bool DataChoiceBox::ParsingStream(csv::istringstream& row) {
  row >> id >> boxText2 >> boxText3 >> boxValue4 >> boxValue5 >> boxValue6 >> boxText7;
  rowId = id;
  return true;
}

bool DataRandomBox::ParsingStream(csv::istringstream& row) {
  // Must run first, as it takes the seven leading columns and sets `rowId`; a column added to the
  // choice box therefore shifts `boxValue8` too.
  DataChoiceBox::ParsingStream(row);
  row >> boxValue8;
  return true;
}

bool DataGroupPackage::ParsingStream(csv::istringstream& row) {
  row >> id >> productId >> packageKind >> packageValue4 >> price >> packageValue6 >> packageValue7 >> packageValue8;
  row >> packageValue9 >> packageValue10 >> packageValue11 >> picture;
  rowId = id;
  return true;
}

bool DataFundPackage::ParsingStream(csv::istringstream& row) {
  // The kind is a number in the file: 1 is growth, 2 is attendance. It decides whether
  // `stepCondition` means a player level or days.
  row >> id >> productId >> cell::numbered(fundKind) >> fundLevel >> fundValue5 >> price >> fundValue7 >> fundValue8;
  row >> stepCondition >> cell::numbered(rewardType) >> rewardParam1 >> rewardParam2;
  rowId = id;
  return true;
}
