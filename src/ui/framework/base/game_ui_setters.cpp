// The screen base: texts and pictures.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/actors/model/character_table.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/string_table.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/text.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

namespace {

constexpr Color kNoGuildColor = Color::rgb(0x7F7F7F);
constexpr std::string_view kBackgroundFolder = "Img/ui/lobbybg/";
// The position is the rarity, so the order matters: SetRareLevel turns 0 into "n" and 3 into
// "ssr".
constexpr std::array kRarityNames{"n", "r", "sr", "ssr"};

}  // namespace

// Texts

Text* CGameUI::setText(std::string_view name, std::string_view text, Node* parent) {
  auto* widget = get<Text>(name, parent);
  // A name that finds no text changes nothing and gives null. The setters built on this one pass
  // that null on to their callers.
  if (widget) widget->setText(text);
  return widget;
}

Text* CGameUI::setText(std::string_view name, double number, Node* parent) {
  // One decimal is always shown: 3.14 becomes "3.1", and 5 becomes "5.0".
  return setText(name, fmt::format("{:.1f}", number), parent);
}

Text* CGameUI::setTextMoney(std::string_view name, int64_t amount, Node* parent) {
  return setText(name, commify(amount), parent);
}

Text* CGameUI::setTextMoney(Text* text, int64_t amount) {
  if (text) text->setText(commify(amount));
  return text;
}

Text* CGameUI::setTextPos(std::string_view name, Vec2 tile, bool brackets, Node* parent) {
  // The casts cut the fraction off: (12.9, 7.2) shows as "X:12/Y:7", or "(X:12/Y:7)" with
  // brackets.
  const std::string place = fmt::format("X:{}/Y:{}", static_cast<int>(tile.x), static_cast<int>(tile.y));
  return setText(name, brackets ? "(" + place + ")" : place, parent);
}

Text* CGameUI::setTextDay(std::string_view name, int64_t seconds, Node* parent) {
  return setText(name, timeText(seconds), parent);
}

Text* CGameUI::setGuildName(std::string_view name, std::string_view guild, Node* parent) {
  return setGuildName(get<Text>(name, parent), guild);
}

Text* CGameUI::setGuildName(Text* text, std::string_view guild) {
  if (!text) return nullptr;
  text->setText(guild.empty() ? localText("STRING_NOTTING_GUILD") : fmt::format("[{}]", guild));
  // The colour is set in both cases, so a text that is used again does not stay grey once there is
  // a guild.
  text->setTextColor(guild.empty() ? kNoGuildColor : kWhite);
  return text;
}

Text* CGameUI::setTextColor(std::string_view name, Color color, Node* parent) {
  auto* text = get<Text>(name, parent);
  if (text) text->setTextColor(color);
  return text;
}

Text* CGameUI::setTextColor(std::string_view name, std::string_view rrggbb, Node* parent) {
  return setTextColor(name, StringtoColor4B(rrggbb), parent);
}

Text* CGameUI::setTextOutLine(std::string_view name, Color color, float width, Node* parent) {
  auto* text = get<Text>(name, parent);
  if (text) text->setOutline(color, width);
  return text;
}

// Sprites of the layout

Sprite* CGameUI::setSpriteVisible(std::string_view name, bool visible, Node* parent) {
  auto* sprite = get<Sprite>(name, parent);
  if (sprite) sprite->setVisible(visible);
  return sprite;
}

Sprite* CGameUI::setSpriteAction(std::string_view name, Action* action, Node* parent) {
  auto* sprite = get<Sprite>(name, parent);
  if (sprite) sprite->runAction(action);
  return sprite;
}

Sprite* CGameUI::setSpriteFrameName(std::string_view name, std::string_view picture, Node* parent) {
  return changeSpriteFrame(picture, get<Sprite>(name, parent));
}

Sprite* CGameUI::changeSprite(std::string_view file, Sprite* sprite, bool clearFirst) {
  // Files and atlas frames share one path, as setPicture is given either name.
  return changeSpriteFrame(file, sprite, clearFirst);
}

Sprite* CGameUI::changeSpriteFrame(std::string_view picture, Sprite* sprite, bool clearFirst) {
  if (!sprite) return nullptr;
  // Clears what was hung on the sprite, not the sprite itself, which stays in its place in the
  // layout.
  if (clearFirst) sprite->removeAllChildren();
  sprite->setPicture(picture);
  return sprite;
}

Ref<Sprite> CGameUI::cloneSprite(const Sprite* sprite) {
  if (!sprite) return nullptr;
  // The copy takes over frame, scale and rotation only. Position, colour and children are not
  // carried over, and the caller must add the copy to a parent for it to show.
  auto copy = make<Sprite>(sprite->frame());
  copy->setScale(sprite->scaleX(), sprite->scaleY());
  copy->setRotation(sprite->rotation());
  return copy;
}

// Pictures in holders

Sprite* CGameUI::setAddNodeSprite(std::string_view file, Node* holder, bool clearFirst) {
  return setAddNodeSpriteFrame(file, holder, clearFirst);
}

Sprite* CGameUI::setAddNodeSpriteFrame(std::string_view picture, Node* holder, bool clearFirst) {
  if (!holder) return nullptr;
  if (clearFirst) holder->removeAllChildren();
  // Tested after the clearing, so an empty name together with `clearFirst` is a way to empty the
  // holder.
  if (picture.empty()) return nullptr;
  const Ref<Sprite> sprite = Sprite::create(picture);
  holder->addChild(sprite);
  return sprite;
}

Sprite* CGameUI::setAddNodeSpriteRectFrame(std::string_view frame, Node* holder, Size size, bool clearFirst) {
  if (!holder) return nullptr;
  const SpriteFramePtr whole = SpriteFrameCache::instance().frame(frame);
  // Looked up before the clearing, so an unknown frame leaves the holder with the picture it had.
  if (!whole) return nullptr;
  if (clearFirst) holder->removeAllChildren();
  auto* sprite = holder->add<Sprite>(whole);
  // Cuts a window of the given size from the middle of the frame. With a frame of 200 by 100 at
  // (0, 0) and a size of 60 by 40, the window starts at (70, 30).
  sprite->setTextureRect(Rect::of(whole->rect.center() - size.center(), size));
  return sprite;
}

Sprite* CGameUI::setAddNodeBackSprite(std::string_view file, std::string_view holderName, Node* parent) {
  Node* holder = get(holderName, parent);
  if (!holder) return nullptr;
  // The parent's visibility chooses between loading and unloading, so it must be set before this
  // call. A hidden parent gives up its background, and a visible one gets it.
  if (!(parent ? parent : this)->isVisible()) {
    // A removed sprite lingers until the frame ends, and would keep its picture in the cache.
    for (Node* child : holder->children()) {
      if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setFrame(nullptr);
    }
    holder->removeAllChildren();
    // Must follow the release of the frames above, since a frame still held would keep its picture
    // in the cache.
    GameStatic::RemoveNoPackerSprite();
    return nullptr;
  }
  // A holder that has any child is left alone, so repeated calls do not load again. They also give
  // null, which here does not mean that the picture is absent.
  if (!holder->children().empty()) return nullptr;
  Sprite* back = setAddNodeSprite(fmt::format("{}{}", kBackgroundFolder, file), holder);
  // The board sits in a popup shrunk to fit a wide screen's height. Its picture still spans the screen's width, and
  // keeps its height, below the top bar: the middle band of it, grown.
  const float width = kDesignSize.width / CGameShare::getInstancePtr()->GetLayerUIScale();
  // How much the picture must grow to reach the width. For a width of 1200 and a picture of 1000
  // by 600 this is 1.2; without a usable picture it is 1, which skips the step below.
  const float grown = back && back->contentSize().width > 0 ? width / back->contentSize().width : 1;
  if (grown > 1) {
    const Rect whole = back->textureRect();
    // The band is made lower by the same factor that the scale then applies, so the height comes
    // out unchanged: 600 / 1.2 is 500, and 500 grown by 1.2 is 600 again.
    const Size band{whole.width, whole.height / grown};
    back->setTextureRect(Rect::of(whole.center() - band.center(), band));
    back->setScale(grown);
  }
  return back;
}

void CGameUI::setRepresent(Node* holder, int id, bool isItem) {
  if (isItem) {
    // An id that the table does not know leaves the holder as it is.
    if (const auto* item = gameTables().probe<DataItem>(id)) setAddNodeSpriteFrame(item->picture, holder);
  } else if (const auto* character = CharacterTable::getInstancePtr()->GetData(id)) {
    // The character table gives the icon without its ending, whereas an item's picture name is
    // used as it stands.
    setAddNodeSpriteFrame(character->icon + ".png", holder);
  }
}

Sprite* CGameUI::SetRareLevel(Node* holder, int rarity, bool gachaForm) {
  // Keeps the index inside the name table; a rarity outside it leaves the holder untouched.
  if (rarity < 0 || rarity >= std::ssize(kRarityNames)) return nullptr;
  const std::string_view family = gachaForm ? "gachainfo_rank" : "cardgrade";
  // Rarity 2 gives "ui_icon_cardgrade_sr.png", or "ui_icon_gachainfo_rank_sr.png" in the gacha
  // form.
  return setAddNodeSpriteFrame(fmt::format("ui_icon_{}_{}.png", family, kRarityNames[rarity]), holder);
}
