/*
 * Turns a local HTML file into a scrolling list of text items. loadFile only sets a timer; when it
 * fires, the file is read, showPage rebuilds the list and one of the two callbacks runs.
 * PageReader splits the markup into paragraphs in a single pass, eating its view of the page from
 * the front, and showPage makes a text item of each.
 */
#include "engine/widgets/web_view.h"

#include <algorithm>
#include <cctype>

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

constexpr std::string_view kLoadTimer = "load";
constexpr float kMargin = 14;
constexpr float kParagraphGap = 8;
constexpr float kBodySize = 17;
constexpr float kHeadingSize = 22;
constexpr Color kTextColor = Color::rgb(0x1D2233);

constexpr std::string_view kBlockTags[] = {"p", "div", "li", "tr", "ul", "ol", "h1", "h2", "h3", "h4", "h5", "h6"};
constexpr std::string_view kHiddenTags[] = {"title", "style", "script"};
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&amp;", "&"},  {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
    {"&apos;", "'"}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&copy;", "©"}};

struct Paragraph {
  std::string text;
  bool isHeading = false;
};

/// Reads the text out of HTML, however badly formed.
class PageReader {
 public:
  explicit PageReader(std::string_view html) : rest_(html) {}

  // Each round takes at least one character off rest_, so the loop ends on any input. Comments are
  // tested before tags, since they too start with '<' and may hold a '>'.
  std::vector<Paragraph> read() && {
    while (!rest_.empty()) {
      if (rest_.starts_with("<!--")) {
        takeThrough("-->");
      } else if (rest_.front() == '<') {
        readTag(takeThrough(">").substr(1));
      } else {
        readCharacter();
      }
    }
    // Closing tags start paragraphs too, so many stay empty: "<p>A</p><p>B</p>" gives "", "A", "",
    // "B", "", of which "A" and "B" are kept.
    std::erase_if(paragraphs_, [](const Paragraph& paragraph) { return paragraph.text.empty(); });
    return std::move(paragraphs_);
  }

 private:
  std::string_view takeThrough(std::string_view end) {
    const size_t found = rest_.find(end);
    // Without an end mark the rest of the page is taken, so an unclosed tag or comment swallows
    // all that follows it.
    const std::string_view taken = rest_.substr(0, found == rest_.npos ? found : found + end.size());
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void readTag(std::string_view tag) {
    const bool opens = !tag.starts_with('/');
    std::string name;
    for (const unsigned char letter : tag.substr(opens ? 0 : 1)) {
      if (!std::isalnum(letter)) break;
      name += static_cast<char>(std::tolower(letter));
    }
    if (std::ranges::count(kHiddenTags, name)) hidden_ = opens;
    // A closing tag starts a plain paragraph, so that text after "</h1>" is not set as a heading.
    // Among the block tags just h1 to h6 begin with 'h'.
    if (std::ranges::count(kBlockTags, name)) paragraphs_.push_back({.isHeading = opens && name.front() == 'h'});
    if (name == "li" && opens) paragraphs_.back().text = "• ";
    if (name == "br") paragraphs_.back().text += '\n';
  }

  void readCharacter() {
    std::string_view source = rest_.substr(0, 1);
    std::string_view shown = std::isspace(static_cast<unsigned char>(source.front())) ? " " : source;
    for (const auto& [entity, character] : kEntities) {
      if (rest_.starts_with(entity)) std::tie(source, shown) = std::pair(entity, character);
    }
    rest_.remove_prefix(source.size());
    std::string& text = paragraphs_.back().text;
    // A run of blanks shrinks to one, and none opens a paragraph or a line. The bullet of a list
    // item ends in a space, so a blank after the tag is dropped as well.
    const bool isSpareBlank = shown == " " && (text.empty() || text.back() == ' ' || text.back() == '\n');
    if (!hidden_ && !isSpareBlank) text += shown;
  }

  std::string_view rest_;
  std::vector<Paragraph> paragraphs_{1};
  bool hidden_ = false;
};

}  // namespace

WebView::WebView(Size size) : ListView(size) {
  setAnchor({0.5f, 0.5f});
  setFillColor(kWhite);
  setItemGap(kParagraphGap);
}

void WebView::loadFile(std::string_view file) {
  // A second load replaces one still pending, whose callbacks then never run.
  stopLoading();
  scheduleOnce(kLoadTimer, 0, [this, name = std::string(file)](float) {
    const auto html = Files::instance().read(name);
    if (!html) diagnostics::report(diagnostics::Kind::File, name);
    // A file that cannot be read leaves an empty page, already in place when the failure callback
    // runs.
    showPage(html.value_or(""));
    notify(html ? finishedCallback_ : failedCallback_, this);
  });
}

void WebView::stopLoading() {
  unschedule(kLoadTimer);
}

void WebView::showPage(std::string_view html) {
  removeAllItems();
  pushItem(make<Widget>());  // Empty items make a gap above and below the text.
  for (const Paragraph& paragraph : PageReader(html).read()) {
    pushItem(make<Text>(paragraph.text, TextStyle{.fontSize = paragraph.isHeading ? kHeadingSize : kBodySize,
                                                  .color = kTextColor,
                                                  .area = {contentSize().width - 2 * kMargin, 0}}));
  }
  pushItem(make<Widget>());
}

}  // namespace engine
