/*
 * Turns markup into a flat list of elements, each with its complete look, and lays these out as
 * pieces on lines. Pieces and lines are worked out anew on each change, and the pieces refer to
 * their elements by index. Drawing and touch handling then go through the pieces, so a link
 * wrapped over two lines works on both.
 */
#include "engine/widgets/rich_text.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 32;
constexpr float kMaxFontSize = 256;
constexpr float kUnderlineThickness = 2;

/// The look of what stands inside a tag.
RichElement within(const pugi::xml_node& tag, RichElement look) {
  // look is a copy, so what a tag changes ends with that tag. Unknown tags pass it on as it was.
  const std::string_view name = tag.name();
  if (name == "u") look.flags |= RichElement::kUnderline;
  if (name == "a") {
    look.flags |= RichElement::kUnderline | RichElement::kLink;
    look.link = tag.attribute("href").value();
  }
  if (name == "font") {
    // Without a size attribute the surrounding size stays.
    look.style.fontSize = std::clamp(tag.attribute("size").as_float(look.style.fontSize), 1.0f, kMaxFontSize);
    const char* color = tag.attribute("color").value();
    if (*color == '#') look.style.color = Color::rgb(static_cast<uint32_t>(std::strtoul(color + 1, nullptr, 16)));
  }
  return look;
}

bool collect(const pugi::xml_node& parent, const RichElement& look, int depth, std::vector<RichElement>& elements) {
  // Bounds the recursion. The document is depth 0 and the wrapping element depth 1, which leaves
  // 31 levels for the markup's own tags.
  if (depth > kMaxNesting) return false;
  for (const pugi::xml_node& node : parent.children()) {
    const std::string_view name = node.name();
    RichElement element = look;
    if (node.type() == pugi::node_pcdata) {
      element.text = node.value();
    } else if (name == "br") {
      element.kind = RichElement::Kind::LineBreak;
    } else if (name == "img") {
      element.kind = RichElement::Kind::Picture;
      element.text = node.attribute("src").value();
    } else {
      if (!collect(node, within(node, look), depth + 1, elements)) return false;
      continue;
    }
    elements.push_back(std::move(element));
  }
  return true;
}

/// Where the word at `start` ends, with the blanks that follow it.
size_t endOfWord(std::string_view text, size_t start) {
  // Without a further blank both searches give npos, and min turns that into the end of the text.
  // In "ab  cd" the first word ends at 4.
  return std::min(text.find_first_not_of(' ', text.find(' ', start)), text.size());
}

}  // namespace

bool RichText::setMarkup(std::string_view markup, const TextStyle& style) {
  pugi::xml_document document;
  // XML wants a single root, while markup may start with bare text or hold several tags side by
  // side.
  const std::string wrapped = "<text>" + std::string(markup) + "</text>";
  // parse_ws_pcdata keeps text made of blanks alone, such as the space between two tags.
  if (!document.load_string(wrapped.c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) return false;
  std::vector<RichElement> elements;
  if (!collect(document, {.style = style}, 0, elements)) return false;
  // Replaced after everything has been read, so bad markup leaves the old content in place.
  elements_ = std::move(elements);
  layOut();
  return true;
}

void RichText::pushElement(RichElement element) {
  elements_.push_back(std::move(element));
  layOut();
}

void RichText::setWrapWidth(float width) {
  wrapWidth_ = width;
  layOut();
}

void RichText::setLinkCallback(LinkCallback callback) {
  linkCallback_ = std::move(callback);
  setTouchEnabled(true);
}

bool RichText::fits(float width, const Line& line) const {
  // A wrap width of 0 or less means no wrapping.
  return wrapWidth_ <= 0 || line.width + width <= wrapWidth_;
}

void RichText::addPiece(Node* node, size_t element, std::vector<Line>& lines) {
  const Size size = node->contentSize();
  // An empty line takes a piece of any width, as a further line would give it no more room.
  if (lines.back().width > 0 && !fits(size.width, lines.back())) lines.emplace_back();
  Line& line = lines.back();
  node->setAnchor({});
  // The height on the line is set at the end of layOut, when the line heights are known.
  node->setPosition({line.width, 0});
  line.width += size.width;
  line.height = std::max(line.height, size.height);
  pieces_.push_back({node, element, lines.size() - 1});
}

void RichText::layOutText(size_t element, std::vector<Line>& lines) {
  const TextStyle& style = elements_[element].style;
  std::string_view rest = elements_[element].text;
  // Measures the run as a whole, with its trailing blanks, against whichever line is last at the
  // time of the call.
  const auto wordsFit = [&](size_t end) { return fits(measureText(rest.substr(0, end), style).width, lines.back()); };
  while (!rest.empty()) {
    size_t end = endOfWord(rest, 0);
    // The first word is taken whether it fits or not, so each round uses up some text. Further
    // words join while the whole run fits.
    if (lines.back().width > 0 && !wordsFit(end)) lines.emplace_back();
    while (end < rest.size() && wordsFit(endOfWord(rest, end))) end = endOfWord(rest, end);
    addPiece(make<Label>(rest.substr(0, end), style), element, lines);
    rest.remove_prefix(end);
  }
}

void RichText::layOut() {
  pieces_.clear();
  std::vector<Line> lines(1);
  for (size_t index = 0; index < elements_.size(); ++index) {
    const RichElement& element = elements_[index];
    switch (element.kind) {
      case RichElement::Kind::Text:
        layOutText(index, lines);
        onTextLaidOut(element);
        break;
      case RichElement::Kind::Picture:
        if (const auto picture = Sprite::create(element.text)) addPiece(picture, index, lines);
        break;
      case RichElement::Kind::LineBreak:
        // Gives a line without pieces its height, so two breaks in a row leave a blank line.
        lines.back().height = std::max(lines.back().height, element.style.fontSize * element.style.lineHeight);
        lines.emplace_back();
        break;
    }
  }

  Size size{wrapWidth_, 0};
  std::vector<float> bottoms(lines.size());
  // Goes from the last line up, because y counts from the bottom. Lines of height 20 and 30 get
  // bottoms 30 and 0, and the total is 50.
  for (size_t line = lines.size(); line-- > 0;) {
    bottoms[line] = size.height;
    size = {std::max(size.width, lines[line].width), size.height + lines[line].height};
  }
  for (const Piece& piece : pieces_) {
    // Centres each piece in its line: one of height 20 in a line of 30 is raised by 5.
    piece.node->setPositionY(bottoms[piece.line] + (lines[piece.line].height - piece.node->contentSize().height) / 2);
  }
  setContentSize(size);
}

void RichText::draw(DrawList& list, const Transform& toWorld) {
  for (const Piece& piece : pieces_) {
    drawPart(*piece.node, list, toWorld);
    const RichElement& element = elements_[piece.element];
    if (!(element.flags & RichElement::kUnderline)) continue;
    const Rect box = piece.node->boundingBox();
    list.addRect({box.x, box.y, box.width, kUnderlineThickness}, toWorld, element.style.color * displayedColor());
  }
}

std::string RichText::displayedText() const {
  std::string text;
  for (const RichElement& element : elements_) {
    if (element.kind == RichElement::Kind::Text) text += element.text;
    if (element.kind == RichElement::Kind::LineBreak) text += '\n';
  }
  return text;
}

void RichText::onTouch(TouchPhase phase, const Touch& touch) {
  Widget::onTouch(phase, touch);
  if (phase != TouchPhase::Ended || isTornDown()) return;
  for (const Piece& piece : pieces_) {
    const RichElement& element = elements_[piece.element];
    if (element.flags & RichElement::kLink && piece.node->boundingBox().contains(toLocal(touch.location))) {
      // Passes a copy of the link and leaves the loop at once, since the callback may set new
      // markup and so replace both elements and pieces.
      return notify(linkCallback_, std::string(element.link));
    }
  }
}

}  // namespace engine
