/*
 * Shows a text console across the window's width and half its height, and runs the lines given to
 * Enter. A line is split at its first blank into a command, looked up in commands_, and a
 * parameter. Output is kept newest first and drawn again from the top label down after each new
 * line.
 */
#include "app/console.h"

#include <cctype>

#include "engine/render/draw_node.h"
#include "engine/scene/director.h"
#include "engine/widgets/text_field.h"

using namespace engine;

namespace {

constexpr size_t kMaxLineBytes = 1023;
constexpr float kFontSize = 12;
constexpr float kLineSpacing = 15;
constexpr float kTextX = 4;
constexpr float kFrameInset = 2;
// Down from the top edge.
constexpr float kInputDepth = 11;
constexpr float kInputBoxDepth = 20;
constexpr float kFirstLineDepth = 27;

}  // namespace

NConsole* NConsole::GetInstance() {
  // The reference is never deleted, so the console lives until the process ends.
  static const auto* const instance = new Ref<NConsole>{create<NConsole>()};
  return *instance;
}

bool NConsole::init() {
  commands_["RESET"] = [](std::string_view) {};

  // The node's origin is the middle of the box, so corner is half its size.
  const Size window = Director::instance().frameSize();
  const Vec2 corner{window.width / 2, window.height / 4};
  const Vec2 inner = corner - Vec2{kFrameInset, kFrameInset};
  auto* frame = add<DrawNode>();
  frame->drawSolidRect(-corner, corner, kBlack.withAlpha(128));
  frame->drawRect(-inner, inner, kWhite);
  frame->drawRect({-inner.x, inner.y}, {inner.x, corner.y - kInputBoxDepth}, kWhite);

  TextStyle style;
  style.fontSize = kFontSize;
  input_ = add<TextField>(Size{window.width, kFontSize}, style);
  input_->setHint("Click here for input");
  input_->setPosition({kTextX, corner.y - kInputDepth});

  style.area = {window.width, kFontSize};
  style.wraps = false;
  for (float y = corner.y - kFirstLineDepth; Label * &label : labels_) {
    label = add<Label>("", style);
    label->setPosition({kTextX, y});
    y -= kLineSpacing;
  }
  // Needs input_, so it comes after the field is made.
  ShowConsole(false);
  return true;
}

void NConsole::ShowConsole(bool show) {
  setVisible(show);
  ShowInput(show);
}

void NConsole::ShowInput(bool show) {
  input_->setFocused(show);
}

void NConsole::Enter(std::string_view line) {
  Command(getCommand(line), getParameter(line));
  // Kept even when the command is unknown.
  entered_.emplace_back(line);
}

void NConsole::Command(std::string_view command, std::string_view parameter) {
  std::string name{command};
  // Only the copy is raised, so "reset" finds "RESET" and the error still quotes what was typed.
  // Keys of commands_ must be in capitals to be found.
  std::ranges::transform(name, name.begin(), [](unsigned char byte) { return std::toupper(byte); });
  const auto found = commands_.find(name);
  if (found == commands_.end()) return Output("Unknow command : {}", command);
  found->second(parameter);
}

std::string NConsole::getCommand(std::string_view line) {
  // Without a blank, find gives npos and the whole line is the command.
  return std::string{line.substr(0, line.find(' '))};
}

std::string NConsole::getParameter(std::string_view line) {
  const size_t blank = line.find(' ');
  return blank == line.npos ? "" : std::string{line.substr(blank + 1)};
}

std::string NConsole::getParameter(std::string_view line, int number) {
  std::string rest{line};
  // Words count from 1, the command itself: in "a b c", 1 gives "a" and 3 gives "c". A number past
  // the end gives an empty string, and 0 or less the whole line.
  if (number <= 0) return rest;
  while (--number > 0) rest = getParameter(rest);
  return getCommand(rest);
}

void NConsole::addLine(std::string line) {
  line.resize(std::min(line.size(), kMaxLineBytes));
  output_.push_front(std::move(line));
  DrawOutput();
}

void NConsole::DrawOutput() {
  // Labels beyond the output are blanked, and lines beyond the labels are kept but not shown.
  for (size_t index = 0; index < labels_.size(); ++index) {
    labels_[index]->setText(index < output_.size() ? output_[index] : "");
  }
}
