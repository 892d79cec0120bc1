#include "mail/chat/chat_table_cell.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "battle/actors/model/character_table.h"
#include "common/util/text.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "mail/model/chat_data.h"
#include "net/connection/net_user_info.h"

using engine::Node;
using engine::Size;
using engine::Text;

namespace {

constexpr float kRowWidth = 700;
constexpr float kWrapWidth = 700;
/// What the bubble's body adds to its text, across and down. The tail stands outside the body, where either layout
/// puts it, and the layouts keep the text half of this in from the body's edge, so that it sits in the middle.
constexpr float kBubblePad = 20;
constexpr float kLineGap = 10;
constexpr float kOwnLineX = 1094;
/// Between one's own bubble and its time, which stands to the left of it.
constexpr float kOwnTimeGap = 50;
constexpr float kOtherTimeGap = 95;
constexpr float kHeaderHeight = 64;
constexpr float kFirstBubbleWidth = 345;
constexpr engine::Color kLinkBlue{40, 120, 255, 255};

struct LineParts {
  engine::Ref<Node> node;
  Text* text = nullptr;
  Text* time = nullptr;
  engine::ImageView* bubble = nullptr;
};

template <class T>
T* child(Node& root, std::string_view name) {
  return dynamic_cast<T*>(root.findByName(name));
}

/// The two halves of "x,y", or nothing when it does not split in two.
std::vector<std::string> linkParts(std::string_view link) {
  std::vector<std::string> parts;
  StrSplit(link, parts, ",");
  if (parts.size() != 2) parts.clear();
  return parts;
}

/// The text as the window shows it: listed words masked.
std::string shown(const sChatInfo& line) {
  return ChatSlangFilter::getInstancePtr()->ChatSlangCheck(line.text);
}

/// A bubble with its line, sized to the text, which wraps when it is too wide. The node's size is the bubble's plus the
/// gap below it.
LineParts makeLine(std::string_view file, const sChatInfo& line, float minimumWidth) {
  LineParts parts{.node = CGameUI::getCSS(file)};
  parts.text = child<Text>(*parts.node, "text_line");
  parts.time = child<Text>(*parts.node, "time");
  parts.bubble = child<engine::ImageView>(*parts.node, "bg_chat_speech");
  if (!parts.text || !parts.bubble) return parts;
  const std::string text = shown(line);
  parts.text->setText(text);
  if (parts.time) parts.time->setText(line.time);
  if (parts.text->textSize().width > kWrapWidth) {
    parts.text->setWrapWidth(kWrapWidth);
    // The box closes on its widest row, so that every row starts at the bubble's margin, in one's own bubbles as in
    // another's.
    const Size rows = parts.text->textSize();
    parts.text->setWrapWidth(rows.width);
    if (parts.text->textSize().height != rows.height) parts.text->setWrapWidth(kWrapWidth);
  }
  const Size textSize = parts.text->textSize();
  const Size bubble{std::max(textSize.width + kBubblePad, minimumWidth), textSize.height + kBubblePad};
  parts.bubble->setContentSize(bubble);
  parts.node->setContentSize({bubble.width, bubble.height + kLineGap});
  if (!linkParts(line.link).empty()) {
    const engine::Ref<ChatWidget> widget = ChatWidget::create();
    const Size area = parts.node->contentSize();
    widget->setContentSize(area);
    widget->setPosition({area.width / 2, area.height / 2});
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(false);
    widget->setLinkData(line.link);
    parts.bubble->addChild(widget);
    ChatTableCell::SetLinkUnderLine(*parts.text, line.link, text);
  }
  return parts;
}

/// Stacks the lines from `top` down, each centred in its own height.
void stack(std::span<const engine::Ref<Node>> lines, float top) {
  for (const engine::Ref<Node>& line : lines) {
    const float half = line->contentSize().height / 2;
    top -= half;
    line->setPositionY(top);
    top -= half;
  }
}

void measured(CChatData& entry, float height) {
  entry.cellSize = {kRowWidth, height};
  entry.sizeMeasured = true;
}

}  // namespace

engine::Ref<ChatWidget> ChatWidget::create() {
  return engine::make<ChatWidget>();
}

void ChatWidget::onTouch(engine::TouchPhase phase, const engine::Touch& touch) {
  if (phase != engine::TouchPhase::Ended) {
    Widget::onTouch(phase, touch);
    return;
  }
  const engine::Vec2 moved = touch.location - touch.start;
  if (std::hypot(moved.x, moved.y) > ChatTableCell::kTapSlop || link_.empty()) return;
  Widget::onTouch(phase, touch);
  const std::vector<std::string> parts = linkParts(link_);
  if (parts.empty()) return;
  // A part that is not a number reads 0; the map ignores a tile outside it.
  const engine::Vec2 tile{static_cast<float>(std::atoi(parts[0].c_str())),
                          static_cast<float>(std::atoi(parts[1].c_str()))};
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, tile, false);
}

void ChatTableCell::SetChatData(Node& row, CChatData& entry) {
  if (entry.type > ChatType::Guild || entry.lines.empty()) {
    SetSystemChat(row, entry);
  } else if (entry.sender == static_cast<int>(userInfo().userId)) {
    SetMyChat(row, entry);
  } else {
    SetOtherChat(row, entry);
  }
}

void ChatTableCell::SetSystemChat(Node& row, CChatData& entry) {
  row.removeAllChildren();
  const engine::Ref<Node> notice = getCSS("ui/Public/Chat/Chat_speech_notice.csb");
  Text* text = child<Text>(*notice, "text_line");
  const std::string line = entry.lines.empty() ? std::string() : entry.lines.front().text;
  // An empty line still takes the height of one, only unseen.
  if (text) text->setText(line.empty() ? "1" : line);
  notice->setVisible(!line.empty());
  row.addChild(notice);
  const float height = text ? text->textSize().height : 0;
  notice->setPositionY(0.75f * height);
  measured(entry, 1.25f * height);
}

void ChatTableCell::SetMyChat(Node& row, CChatData& entry) {
  row.removeAllChildren();
  std::vector<engine::Ref<Node>> lines;
  float total = 0;
  for (const sChatInfo& said : entry.lines) {
    LineParts parts = makeLine("ui/Public/Chat/Chat_speech_right.csb", said, 0);
    if (parts.time && parts.bubble) parts.time->setPositionX(-kOwnTimeGap - parts.bubble->contentSize().width);
    parts.node->setPositionX(kOwnLineX);
    row.addChild(parts.node);
    total += parts.node->contentSize().height;
    lines.push_back(parts.node);
  }
  measured(entry, total);
  stack(lines, total);
}

void ChatTableCell::SetOtherChat(Node& row, CChatData& entry) {
  row.removeAllChildren();
  const engine::Ref<Node> header = getCSS("ui/Public/Chat/Chat_speech_info.csb");
  if (auto* name = child<Text>(*header, "text_name")) name->setText(entry.nickname);
  if (const auto* character = CharacterTable::getInstancePtr()->GetData(entry.representChar)) {
    if (Node* face = header->findByName("node_main_char_img")) setAddNodeSpriteFrame(character->icon + ".png", face);
  }
  row.addChild(header);
  std::vector<engine::Ref<Node>> lines;
  float total = kHeaderHeight;
  for (const sChatInfo& said : entry.lines) {
    LineParts parts = makeLine("ui/Public/Chat/Chat_speech_left.csb", said, lines.empty() ? kFirstBubbleWidth : 0);
    if (parts.time && parts.bubble) parts.time->setPositionX(parts.bubble->contentSize().width + kOtherTimeGap);
    row.addChild(parts.node);
    total += parts.node->contentSize().height;
    lines.push_back(parts.node);
  }
  measured(entry, total);
  // The first bubble stands beside the face, below the name.
  header->setPositionY(total - kHeaderHeight / 2);
  stack(lines, total - kHeaderHeight / 2);
}

void ChatTableCell::SetLinkUnderLine(Text& label, std::string_view link, std::string_view text) {
  const std::vector<std::string> parts = linkParts(link);
  if (parts.empty()) return;
  engine::TextStyle style = label.style();
  style.color = kLinkBlue;
  style.align = engine::TextAlign::Left;
  const std::string coordinates = fmt::format("[x : {}, y : {}]", parts[0], parts[1]);
  const engine::Ref<Text> blue = engine::make<Text>(coordinates, style);
  blue->setAnchor({0, 0});
  const size_t at = text.find(coordinates);
  engine::TextStyle plain = label.style();
  plain.area = {};
  const engine::Ref<Text> before = engine::make<Text>(text.substr(0, at), plain);
  blue->setPositionX(before->textSize().width);
  label.addChild(blue);
}
