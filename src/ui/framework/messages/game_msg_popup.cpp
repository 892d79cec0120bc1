/*
 * Fills a message box from its table row, either as a box with buttons or as a message that fades
 * by itself. The row picks the layout, the layout supplies the text widget, and only then can the
 * text be written and the background sized to it. Both forms end by being hidden, which tells the
 * owning layer to remove them. A button then runs its stored callback, while a passing message
 * copies its text to the system chat.
 */
#include "ui/framework/messages/game_msg_popup.h"

#include <algorithm>

#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/app_version.h"
#include "net/connection/network_login.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/outside_link.h"

using namespace engine;

namespace {

constexpr float kPassingHoldSeconds = 0.5f;
constexpr float kPassingFadeSeconds = 0.5f;

/// How much larger than a text the background is, at least.
constexpr Size kTextMargins{100, 30};
/// A text that needs more is wrapped, and then shrunk.
constexpr Size kLargestText{900, 140};

// Clearing the area first gives the text's unwrapped size, even if an earlier text was wrapped. A
// text of 1200 by 40 gets an area of 900 by 140 and wraps; one of 500 by 200 gets 501 by 140,
// where the height makes it shrink.
void fit(Text& text) {
  text.setArea({});
  const Size size = text.textSize();
  if (size.width <= kLargestText.width && size.height <= kLargestText.height) return;
  TextStyle style = text.style();
  style.area = {std::min(size.width + 1, kLargestText.width), kLargestText.height};
  style.wraps = true;
  style.overflow = TextOverflow::Shrink;
  style.verticalAlign = TextVerticalAlign::Center;
  text.setStyle(style);
}

void onGotoMarget() {
  const CAppVersion::File& version = CAppVersion::getInstancePtr()->file();
  const bool isOneStore = NNetworkLogin::getInstancePtr()->storeCode() == StoreCode::OneStore;
  openOutsideLink(isOneStore ? version.oneStoreAddress : version.googlePlayAddress);
}

void OutSystemMsg(std::string text) {
  constexpr std::string_view kLineBreak = "\r\n";
  if (const size_t at = text.find(kLineBreak); at != std::string::npos) text.replace(at, kLineBreak.size(), " ");
  GamePostManager::getInstancePtr()->InsertSystemMsg(text, ChatChannel::System);
}

}  // namespace

bool GameMsgPopup::init() {
  if (!GamePopup::init()) return false;
  setName("message_box");
  TouchInit(true);
  return true;
}

// Hiding is what closes the box, so the layer is told which id to remove. `answer` and
// `HideTextMsg` still read members after hiding, so that removal must not destroy the box on the
// spot. The layer's `holdPassing` runs on showing as well as on hiding.
void GameMsgPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible && !letsTouchesThrough_);
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  if (!visible) layer->PendingRemoveMsgPopup(id_);
  layer->holdPassing();
}

bool GameMsgPopup::SetMsgPopup(MessageId id, simple::mem_ostream payload, MessageCallback onOk,
                               std::optional<MessageCallback> onCancel) {
  // The row is looked up before anything is changed, so an unknown id leaves the box as it was.
  const auto* row = gameTables().GetNormalData<DataMsgPopup>(id);
  if (!row) return false;
  id_ = id;
  rowText_ = row->message;

  if (row->isBox) {
    letsTouchesThrough_ = false;
    // The layout has to be added before the image and caption are set, since those look up their
    // widgets by name and skip missing ones.
    SetType(Type{row->msgType});
    payload_ = std::move(payload);
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel).value_or(nullptr);
    SetImage(row->image);
    SetCaptionText(row->caption);
  } else {
    showPassing(Type{row->msgType});
    // For a passing message the second callback is only a sign that touches should be blocked.
    // Neither callback is stored or run, and the payload is dropped.
    const bool blocks = onCancel.has_value();
    letsTouchesThrough_ = !blocks;
    TouchInit(blocks);
    background()->setVisible(blocks);
  }
  // Comes last because `message_` is set by `SetType` or `showPassing`; before that the text would
  // have no widget to go to.
  SetMsgText(rowText_);
  return true;
}

void GameMsgPopup::SetType(Type type) {
  // `Status` belongs to passing messages. For a type outside the range no layout is added, and
  // `message_` stays as it was.
  if (type < Type::Notice || type > Type::GoToStore) return;
  Node* layout = addCSS(type == Type::Purchase ? "ui/Public/popup_buy.csb" : "ui/Public/popup_GameEnd.csb");
  message_ = get<Text>("message", layout);

  // The layouts' buttons are hidden until they are offered.
  const auto offer = [this](std::string_view button, ButtonHandler handler) {
    addBtnFunc(button, std::move(handler));
    setNodeVisible(button, true);
  };
  // The handlers read `onOk_` and `onCancel_` at the click, which is why `SetMsgPopup` may store
  // them after this method has run.
  const auto onOkClick = [this] { answer(onOk_); };
  const auto onCancelClick = [this] { answer(onCancel_); };
  switch (type) {
    case Type::Question:
    case Type::Purchase:
      offer(type == Type::Purchase ? "Button_buy" : "Button_ok", onOkClick);
      offer("Button_close", onCancelClick);
      break;
    case Type::EndGame: offer("Button_ok_center", [] { Director::instance().end(); }); break;
    case Type::GoToStore: offer("Button_ok_center", [] { onGotoMarget(); }); break;
    // A notice has this one button, and it runs the OK callback.
    default: offer("Button_ok_center", onOkClick);
  }
}

void GameMsgPopup::showPassing(Type type) {
  Node* layout =
      addCSS(type == Type::Status ? "ui/Public/public_status_message.csb" : "ui/Public/public_system_message.csb");
  message_ = get<Text>("Text_18", layout);
  // The message holds for 0.5 seconds and fades for another 0.5, so it hides after one second
  // unless `waitFor` pauses it.
  layout->runAction(act::sequence(
      {act::delay(kPassingHoldSeconds), act::fadeOut(kPassingFadeSeconds), act::call([this] { HideTextMsg(); })}));
  passing_ = layout;
}

void GameMsgPopup::waitFor(PassingWaits waits) {
  // Only passing messages have this layout, so a box with buttons is not affected by a
  // celebration.
  if (!passing_) return;
  passing_->setPaused(waits.celebration);
  passing_->setVisible(!waits.celebration);
}

void GameMsgPopup::answer(const MessageCallback& callback) {
  // A second finger may still be on the other button.
  if (!isVisible()) return;
  // Hidden before the callback runs, so a second click meets the visibility test above and the
  // question is answered once.
  setVisible(false);
  simple::mem_istream payload{payload_};
  callback(payload);
}

void GameMsgPopup::HideTextMsg() {
  setVisible(false);
  OutSystemMsg(text_);
}

void GameMsgPopup::write(Text* widget, std::string_view text) {
  if (!widget) return;
  widget->setText(StrBr(text));
  fit(*widget);
  SetBgSize();
}

// The background only grows, as it starts from its present size. A text 600 wide widens a window
// of 500 to 700, and a shorter text afterwards leaves it at 700.
void GameMsgPopup::SetBgSize() {
  Node* window = findByName("Sprite_2");
  if (!window) return;
  Size size = window->contentSize();
  for (const Text* text : {message_, find<Text>("message2")}) {
    if (!text) continue;
    size.width = std::max(size.width, text->contentSize().width + kTextMargins.width);
    size.height = std::max(size.height, text->textSize().height + kTextMargins.height);
  }
  window->setContentSize(size);
}

void GameMsgPopup::SetMsgText(std::string_view text) {
  // Kept even if the layout has no message widget, since `msgText` and the chat copy read it from
  // here.
  text_ = StrBr(text);
  write(message_, text_);
}

void GameMsgPopup::SetAddText(std::string_view text) {
  // Built from the row's text rather than the current one, so a second call replaces the added
  // text instead of stacking below it.
  SetMsgText(fmt::format("{}\r\n{}", rowText_, text));
}

void GameMsgPopup::SetAddText_2(std::string_view text) {
  write(find<Text>("message2"), text);
}

void GameMsgPopup::SetCaptionText(std::string_view text) {
  if (auto* caption = find<Text>("caption")) caption->setText(text);
}

void GameMsgPopup::SetImage(std::string_view name, float scale) {
  auto* picture = find<Sprite>("msg_image");
  if (!picture) return;
  // The picture is also hidden when its frame cannot be set.
  picture->setVisible(!name.empty() && picture->setPicture(fmt::format("{}.png", name)));
  picture->setScale(scale);
}

void GameMsgPopup::SetPrice(int price) {
  SetPrice(commify(price));
}

void GameMsgPopup::SetPrice(std::string_view price) {
  if (Node* button = findByName("Button_buy")) setText("name", price, button);
}

void GameMsgPopup::SetBuyIcon(std::string_view frame) {
  if (Node* button = findByName("Button_buy")) setSpriteFrameName("jem", frame, button);
}
