/*
 * Turns a gathering report into the popup's figure, texts, card rows and amount. The report holds
 * only a resource kind, so fill() looks up a matching table row for the figure and the name and
 * passes it to the setters. Level, place, cards and amount come from the report itself. Start()
 * makes the card rows that fill() later writes to.
 */
#include "mail/reports/collect/game_post_detail_collecting_popup.h"

#include <fmt/format.h>

#include <array>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "mail/model/post_detail.h"

namespace {

constexpr std::string_view kFigures = "avata/worldmap_obj";

/// By resource kind.
constexpr std::array<std::string_view, 7> kIcons{
    "",
    "ui_icon_cash.png",
    "ui_icon_gold.png",
    "",
    "ui_icon_redstone.png",
    "ui_icon_bluestone.png",
    "ui_icon_yellowstone.png",
};

}  // namespace

// Kinds 0 and 3 have an empty entry, and a kind outside 0 to 6 is caught by the range check, so
// both give an empty name. Kind 2 gives "ui_icon_gold.png".
std::string_view GamePostDetailCollectingPopup::resourceIcon(int kind) {
  return kind >= 0 && kind < std::ssize(kIcons) ? kIcons[static_cast<size_t>(kind)] : "";
}

// Walks the table and stops at the first match. The pointer leads into the table's own row, so
// nobody frees it.
const DataCollectResource* GamePostDetailCollectingPopup::fieldOf(int kind) {
  for (const DataCollectResource& row : gameTables().all<DataCollectResource>()) {
    if (row.resourceKind == kind) return &row;
  }
  return nullptr;
}

bool GamePostDetailCollectingPopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_3.csb");
  return true;
}

void GamePostDetailCollectingPopup::Start() {
  deckRows_ = makeDeckRows(*this, kDeckRows);
}

// A current report of another class ends the fill before anything is written.
void GamePostDetailCollectingPopup::fill() {
  const auto* report = currentReport<PostDetailCollect>();
  if (!report) return;
  // Without a field of the report's kind there is no figure and no name; the rest is the record's.
  const DataCollectResource* field = fieldOf(report->result.resourceKind);
  setSpine(field);
  setCollectInfo(field, report->collector);
  setDeckList(*report);
  setRewardInfo(report->result);
}

void GamePostDetailCollectingPopup::setSpine(const DataCollectResource* field) {
  if (field) showFigure(get("node_resource"), kFigures, field->animationPrefix + "idle");
}

void GamePostDetailCollectingPopup::setCollectInfo(const DataCollectResource* field,
                                                   const sPostDetailCollectInfo& collector) {
  setText("text_name", field ? field->resourceName : "");
  setText("num_level", fmt::format("Lv.{}", collector.fieldLevel));
  setText("num_pos", tileText(collector.tile));
}

// The experience is one figure for the whole report, so each card's row gets the same text: 120
// gives "+120EXP".
void GamePostDetailCollectingPopup::setDeckList(const PostDetailCollect& report) {
  fillDeckRows(deckRows_, entriesOf(report.collector.deck), fmt::format("+{}EXP", report.result.cardExp));
}

void GamePostDetailCollectingPopup::setRewardInfo(const sPostDetailCollectResult& result) {
  showPicture(resourceIcon(result.resourceKind), get("node_icon"));
  setText("num_resource", plusAmount(result.amount));
}
