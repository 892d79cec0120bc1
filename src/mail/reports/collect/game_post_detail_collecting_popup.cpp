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

std::string_view GamePostDetailCollectingPopup::resourceIcon(int kind) {
  return kind >= 0 && kind < std::ssize(kIcons) ? kIcons[static_cast<size_t>(kind)] : "";
}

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

void GamePostDetailCollectingPopup::fill() {
  const auto* report = currentReport<PostDetailCollect>();
  if (!report) return;
  const sPostDetailCollectResult& result = report->result;
  const sPostDetailCollectInfo& collector = report->collector;
  // Without a field of the report's kind there is no figure and no name; the rest is the record's.
  if (const DataCollectResource* field = fieldOf(result.resourceKind)) {
    showFigure(get("node_resource"), kFigures, field->animationPrefix + "idle");
    setText("text_name", field->resourceName);
  }
  setText("num_level", fmt::format("Lv.{}", collector.fieldLevel));
  setText("num_pos", tileText(collector.tile));
  fillDeckRows(deckRows_, entriesOf(collector.deck), fmt::format("+{}EXP", result.cardExp));
  showPicture(resourceIcon(result.resourceKind), get("node_icon"));
  setText("num_resource", plusAmount(result.amount));
}
