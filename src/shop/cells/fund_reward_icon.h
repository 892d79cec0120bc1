#pragma once

#include <string_view>

namespace engine {
class Node;
}
class CGameUI;
struct DataFundPackage;

/// Shows a fund step's reward: its picture in `holder` (emptied first) and its count with commas in the text
/// `countName` of `screen`.
void showFundReward(CGameUI& screen, engine::Node* holder, std::string_view countName, const DataFundPackage& step);
