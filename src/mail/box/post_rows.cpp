#include "mail/box/post_rows.h"

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "mail/model/post_info.h"

const DataPost* getPostData(const PostInfo& post, int value1, int value2) {
  for (const DataPost& row : gameTables().all<DataPost>()) {
    if (static_cast<int>(row.id) != toInt(post.tab) || row.subKind != post.kind) continue;
    if (row.matchValue1 == value1 && (value2 == -1 || row.matchValue2 == value2)) return &row;
  }
  return nullptr;
}

const DataPost* getPostData(const PostInfo& post) {
  for (const DataPost& row : gameTables().all<DataPost>()) {
    if (static_cast<int>(row.id) == toInt(post.tab) && row.subKind == post.kind) return &row;
  }
  return nullptr;
}

PostLines splitPostLines(std::string_view text) {
  std::vector<std::string> pieces;
  StrSplit(text, pieces, "<br>");
  PostLines lines;
  if (!pieces.empty()) lines.first = pieces[0];
  if (pieces.size() > 1) {
    lines.second = pieces[1];
    lines.hasSecond = true;
  }
  return lines;
}

void showPostLines(CGameUI& cell, const PostLines& lines, std::string_view first, std::string_view second) {
  cell.setText(first, lines.first);
  cell.setText(second, lines.second);
  cell.setNodeVisible(second, lines.hasSecond);
}
