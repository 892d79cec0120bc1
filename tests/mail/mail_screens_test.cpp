/*
 * Fills single rows of the mail screens by hand and compares the nodes they build with expected
 * texts, sizes and places. The gift and report rows are opened through a ScreenDriver and filled
 * twice, so that anything left from the first filling shows up as a failure. The chat tests hand a
 * plain node and a CChatData to the static ChatTableCell::SetChatData, then search the tree it
 * built for lines, bubbles, tails and times. The notice test calls one static function and needs
 * no screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/text.h"
#include "guild/model/chat_slang_filter.h"
#include "mail/box/game_post_battle_result_cell.h"
#include "mail/box/game_post_notice_cell.h"
#include "mail/chat/chat_table_cell.h"
#include "mail/gifts/game_post_gift_detail.h"
#include "mail/model/chat_data.h"
#include "mail/model/post_info.h"
#include "net/connection/net_user_info.h"
#include "support/json.h"
#include "support/screen_driver.h"

namespace {

using engine::Node;

// A third number is what the count comes from: [2, 5000, 0] reads "5,000", while [2, 5000] keeps
// its name and picture but counts "0". Entries starting with 8, 19 or 42 have no name or picture
// and count "-1", and an empty array blanks the count too.
TEST(GiftRows, EachEntryShowsOnlyItsOwnGoods) {
  ScreenDriver driver;
  auto& row = driver.open<GamePostGiftDetailCell>();
  struct Case {
    const char* entry;
    const char* name;
    const char* count;
    bool icon;
  };
  // The full entry first each time, so that what follows has something to leave behind.
  for (const Case& each : {Case{"[2, 5000, 0]", "Gold", "5,000", true}, Case{"[2, 5000]", "Gold", "0", true},
                           Case{"[8, 999999, 1]", "", "-1", false}, Case{"[19, 1, 1]", "", "-1", false},
                           Case{"[42, 1, 1]", "", "-1", false}, Case{"[]", "", "", false}}) {
    row.SetGMGift(json("[2, 5000, 0]").json());
    row.SetGMGift(json(each.entry).json());
    EXPECT_EQ(driver.get<engine::Text>("text_name").text(), each.name) << each.entry;
    EXPECT_EQ(driver.get<engine::Text>("num").text(), each.count) << each.entry;
    EXPECT_EQ(!driver.get("node_reward_icon").children().empty(), each.icon) << each.entry;
  }
}

TEST(ChatRows, ALinkedLineIsMaskedAndGetsItsBlueCoordinates) {
  ScreenDriver driver;
  // The word list has to be loaded before the row is filled, because the masking expected below
  // depends on it.
  ChatSlangFilter::getInstancePtr()->LoadData();
  CChatData entry;
  entry.sender = 99;
  entry.type = ChatType::All;
  entry.nickname = "Bea";
  // The link has two parts around its comma, so this line gets a hot spot; the next line's "12"
  // has one part and gets none.
  entry.lines.push_back({.text = "you idiot [x : 12, y : 34] Gate", .link = "12,34", .time = "12:00"});
  entry.lines.push_back({.text = "no place", .link = "12", .time = "12:01"});
  const engine::Ref<Node> row = engine::make<Node>();
  // Filling also writes the measured size back into the entry, so the entry cannot be const here.
  ChatTableCell::SetChatData(*row, entry);
  ASSERT_TRUE(entry.sizeMeasured);
  EXPECT_EQ(entry.cellSize.width, 700);
  std::vector<engine::Text*> lines;
  std::vector<ChatWidget*> links;
  // A std::function lets the lambda call itself. Parents are visited before children and siblings
  // in order, so the lines are collected in the order in which the row holds them.
  const std::function<void(Node&)> walk = [&](Node& node) {
    if (auto* text = dynamic_cast<engine::Text*>(&node); text && node.name() == "text_line") lines.push_back(text);
    if (auto* widget = dynamic_cast<ChatWidget*>(&node)) links.push_back(widget);
    for (Node* child : node.children()) walk(*child);
  };
  walk(*row);
  ASSERT_EQ(lines.size(), 2u);
  // The five letters of "idiot" become five stars, and the bracketed coordinates come through the
  // masking unchanged.
  EXPECT_EQ(lines[0]->text(), "you ***** [x : 12, y : 34] Gate");
  ASSERT_EQ(lines[0]->children().size(), 1u);
  // The coordinates lie over the middle of the sentence, after "you *****", so their offset must
  // be greater than zero.
  EXPECT_GT(lines[0]->children()[0]->position().x, 0);
  // A link that does not split in two gets neither a hot spot nor blue coordinates.
  EXPECT_TRUE(lines[1]->children().empty());
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->linkData(), "12,34");
  // The store keeps the line as it came.
  EXPECT_EQ(entry.lines[0].text, "you idiot [x : 12, y : 34] Gate");
}

/// Each line's node and its text, as the row lays them out.
std::vector<std::pair<Node*, engine::Text*>> bubbleLines(const Node& row) {
  // Looks at the row's direct children and skips those without a "text_line" inside, such as the
  // header. The pointers belong to the row's nodes, so the result must not be used after the row
  // is filled again.
  std::vector<std::pair<Node*, engine::Text*>> found;
  for (Node* line : row.children()) {
    if (auto* text = dynamic_cast<engine::Text*>(line->findByName("text_line"))) found.emplace_back(line, text);
  }
  return found;
}

TEST(ChatRows, AnotherPlayersFirstBubbleStartsBesideTheFaceAtItsLeastWidth) {
  ScreenDriver driver;
  CChatData other;
  other.sender = 99;
  other.nickname = "Bea";
  other.lines = {{.text = "hi"}, {.text = "and more"}};
  const engine::Ref<Node> row = engine::make<Node>();
  ChatTableCell::SetChatData(*row, other);
  const auto lines = bubbleLines(*row);
  ASSERT_EQ(lines.size(), 2u);
  const Node& header = *row->children().front();
  EXPECT_FLOAT_EQ(header.position().y, other.cellSize.height - 32);
  const Node& first = *lines[0].first;
  EXPECT_FLOAT_EQ(first.position().y, other.cellSize.height - 32 - first.contentSize().height / 2);
  EXPECT_EQ(first.findByName("bg_chat_speech")->contentSize().width, 345) << "the first bubble's least width";
}

TEST(ChatRows, EveryBubbleHoldsItsTextInTheMiddleWithTwentyToSpareAndItsTailOutside) {
  ScreenDriver driver;
  // Where a wrapped line's short last row ends, from the body's left edge: rows start at the left in both bubbles.
  std::vector<float> lastRowEnds;
  // One's own messages come first and the other player's second; the comparison of wrapped rows at
  // the end relies on this order.
  for (const int sender : {static_cast<int>(userInfo().userId), 99}) {
    const bool own = sender != 99;
    CChatData entry;
    entry.sender = sender;
    entry.nickname = "Bea";
    // The three lengths cover a text wider than 345, a run of sixty letters without a space to
    // break at, and a text of many rows.
    entry.lines = {{.text = "a first line that is long enough to pass the least width"},
                   {.text = std::string(60, 'w')}};
    std::string rows;
    for (int word = 0; word < 40; ++word) rows += "several rows ";
    entry.lines.push_back({.text = rows});
    const engine::Ref<Node> row = engine::make<Node>();
    ChatTableCell::SetChatData(*row, entry);
    const auto lines = bubbleLines(*row);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_GT(lines[2].second->textSize().height, 2 * lines[1].second->textSize().height) << "the long line wraps";
    for (const auto& [line, text] : lines) {
      const Node& bubble = *line->findByName("bg_chat_speech");
      EXPECT_FLOAT_EQ(bubble.contentSize().width, text->textSize().width + 20) << sender;
      const engine::Rect inside = bubble.worldBounds();
      const engine::Rect words = text->worldBounds();
      // A wrapped text's box closes on its widest row, so its rows too keep the margin on both sides.
      EXPECT_NEAR(words.x - inside.x, 10, 0.01) << sender << " the text in the middle of the body";
      EXPECT_NEAR(inside.maxX() - words.maxX(), 10, 0.01) << sender << " the text in the middle of the body";
      // The caret stands after the last character, so its world x less the body's left edge is the
      // length of the last row plus the margin.
      if (text->lineCount() > 1) lastRowEnds.push_back(text->toWorld({text->caret().x, 0}).x - inside.x);
      EXPECT_GT(words.y - inside.y, 0) << sender;
      EXPECT_GT(inside.maxY() - words.maxY(), 0) << sender;
      // The tail points out of the speaker's side, its root over the body's edge.
      const Node* tail = line->findByName("tail");
      ASSERT_NE(tail, nullptr);
      const engine::Rect point = tail->worldBounds();
      if (own) {
        EXPECT_GT(point.maxX(), inside.maxX() + 4) << "one's own tail on the right";
        EXPECT_LE(point.x, inside.maxX()) << "and joined to the body";
      } else {
        EXPECT_LT(point.x, inside.x - 4) << "another's tail on the left";
        EXPECT_GE(point.maxX(), inside.x) << "and joined to the body";
      }
      // The tail's middle is compared with the body's, so bubbles of one row and of many are held
      // to the same rule.
      EXPECT_NEAR(point.y + point.height / 2, inside.y + inside.height / 2, 0.5) << sender;
    }
  }
  // Two lines of each sender wrap.
  ASSERT_EQ(lastRowEnds.size(), 4u);
  for (size_t line = 0; line < 2; ++line) {
    // The list holds own, own, other, other, so entry 0 is compared with 2 and entry 1 with 3.
    // Rows aligned to the right in one's own bubble would end elsewhere.
    EXPECT_NEAR(lastRowEnds[line], lastRowEnds[line + 2], 0.01) << "one's own wrapped rows lie as another's do";
  }
}

TEST(ChatRows, TheTimesStandBesideTheBubblesThatTheTextsSize) {
  ScreenDriver driver;
  // Another's first bubble is at least 345 wide; later ones take their text's width.
  CChatData other;
  other.sender = 99;
  other.nickname = "Bea";
  other.lines = {{.text = "hello there", .time = "12:00"},
                 {.text = "a second line from the same player, a good deal wider", .time = "12:01"}};
  const engine::Ref<Node> row = engine::make<Node>();
  ChatTableCell::SetChatData(*row, other);
  const auto lines = bubbleLines(*row);
  ASSERT_EQ(lines.size(), 2u);
  for (size_t at = 0; at < lines.size(); ++at) {
    const auto& [line, text] = lines[at];
    const float width = line->findByName("bg_chat_speech")->contentSize().width;
    const float textWidth = text->textSize().width;
    EXPECT_FLOAT_EQ(width, at == 0 ? 345 : textWidth + 20) << at;
    // The time follows the width the bubble really has, not that of its text: the short first line
    // gives 345 + 95 = 440.
    EXPECT_FLOAT_EQ(line->findByName("time")->position().x, width + 95) << at;
  }
  EXPECT_LT(lines[0].second->textSize().width + 20, 345) << "the first text is short";
  EXPECT_GT(lines[1].second->textSize().width + 20, 345) << "the second text is long";
  EXPECT_FLOAT_EQ(lines[0].first->findByName("time")->position().x, 440);

  // One's own time stands 50 to the left of the bubble.
  CChatData mine = other;
  mine.sender = static_cast<int>(userInfo().userId);
  // The same row is filled a second time. Lines left from the other player would have their times
  // at positive places and fail the checks below.
  ChatTableCell::SetChatData(*row, mine);
  for (const auto& [line, text] : bubbleLines(*row)) {
    const Node& bubble = *line->findByName("bg_chat_speech");
    EXPECT_FLOAT_EQ(bubble.contentSize().width, text->textSize().width + 20);
    const Node& time = *line->findByName("time");
    EXPECT_FLOAT_EQ(time.position().x, -50 - bubble.contentSize().width);
    // The position alone depends on the text's anchor, so the gap is also measured between the two
    // edges in the world.
    EXPECT_FLOAT_EQ(bubble.worldBounds().x - time.worldBounds().maxX(), 50);
  }
}

TEST(ReportRows, AReportWithoutItsRowsShowsOnlyItsDate) {
  ScreenDriver driver;
  auto& row = driver.open<GamePostBattleResultCell>();
  const auto won = std::make_shared<PostInfoSingleBattle>();
  won->tab = ePostTabType::Battle;
  won->body = {.result = 0, .subResult = 0, .name = "Copper Lane"};
  won->date = "2025-06-04 12:00";
  const auto raid = std::make_shared<PostInfoRaidBattle>();
  raid->tab = ePostTabType::Battle;
  raid->kind = 4;
  raid->body.itemId = 1;  // no such boss
  raid->date = "2025-06-05 08:00";

  // The first report fills both texts and the gifts, which gives the second one something to
  // clear.
  row.SetItem(won);
  EXPECT_EQ(driver.text("text_battle"), "You attacked Copper Lane.");
  EXPECT_TRUE(driver.sees("text_battle_2"));
  EXPECT_FALSE(driver.get("node_gift").children().empty());

  row.SetItem(raid);
  EXPECT_EQ(driver.get<engine::Text>("title_battle").text(), "");
  EXPECT_EQ(driver.get<engine::Text>("text_battle").text(), "");
  EXPECT_FALSE(driver.sees("text_battle_2"));
  EXPECT_TRUE(driver.get("node_gift").children().empty());
  // The date belongs to the report itself and needs no table row, so it is shown even for an
  // unknown boss.
  EXPECT_EQ(driver.text("time_num"), "2025-06-05 08:00");
}

TEST(NoticeRows, OnlyWebAddressesAreOpened) {
  // The first pair names its type and the braced ones after it take the same. The address with a
  // space shows that a right beginning is not enough.
  for (const auto& [link, opens] : {std::pair{"https://corvane.example/news", true},
                                    {"http://corvane.example", true},
                                    {"file:///etc/passwd", false},
                                    {"https://a b", false},
                                    {"javascript:alert(1)", false},
                                    {"", false}}) {
    EXPECT_EQ(GamePostNoticeCell::isWebAddress(link), opens) << link;
  }
}

}  // namespace
