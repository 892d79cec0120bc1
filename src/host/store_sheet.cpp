#include "host/store_sheet.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/layout/box.h"
#include "engine/layout/layouts.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

/// In front of everything that the game puts in the scene.
constexpr int kInFront = std::numeric_limits<int>::max();
constexpr Color kDimmed = Color::rgb(0x1d2233).withAlpha(0xb4);

}  // namespace

StoreSheet* StoreSheet::show(const Goods& goods, Answer answer) {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  const Ref<StoreSheet> sheet = create<StoreSheet>();
  sheet->setName(kName);
  sheet->refill(goods, std::move(answer));
  scene->addChild(sheet, kInFront);
  return sheet;
}

bool StoreSheet::init() {
  const Size frame = Director::instance().frameSize();
  // The game's dark wash; it also takes every touch that misses the sheet.
  const auto cover = make<Panel>(frame);
  cover->setFillColor(Layouts::instance().color("dim").value_or(kDimmed));
  cover->setTouchEnabled(true);
  cover->setPosition(frame.center());
  addChild(cover);

  // Laid out for 1280x720, and scaled as the game's screens are, so that it fits a narrow or a wide frame alike.
  const Ref<Node> sheet = Layouts::instance().load(kLayout);
  sheet->setScale(std::min(frame.width / layout::kScreenSize.width, frame.height / layout::kScreenSize.height));
  sheet->setPosition({frame.width / 2, 0});
  addChild(sheet);
  for (const auto& [button, bought] : {std::pair{"button_store_buy", true}, {"button_store_cancel", false}}) {
    if (auto* widget = find<Button>(button)) widget->setClickCallback([this, bought](Widget*) { answer(bought); });
  }
  // The keys' focus hears every key before the game's listeners, and Back ends it.
  keys_ = listen<TextListener>();
  keys_->onFocusLost = [this] { answer(false); };
  keys_->onKey = [this](Key key) {
    if (key == Key::Backspace) answer(false);
  };
  return true;
}

void StoreSheet::onEnter() {
  Director::instance().input().focusText(keys_);
}

void StoreSheet::refill(const Goods& goods, Answer answer) {
  answer_ = std::move(answer);
  if (auto* name = find<Text>("text_goods")) name->setText(goods.name);
  if (auto* price = find<Text>("text_price")) {
    price->setText(goods.price);
    price->setVisible(!goods.price.empty());
  }
}

void StoreSheet::answer(bool bought) {
  const Answer answer = std::exchange(answer_, {});
  removeFromParent();
  if (answer) answer(bought);
}

void StoreSheet::teardown() {
  if (const Answer answer = std::exchange(answer_, {})) answer(false);
}
