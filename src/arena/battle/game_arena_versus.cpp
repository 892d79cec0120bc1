/*
 * Fills both halves of the versus screen from the player's own data and from the opponent held by
 * ArenaManager, then lets two effects in turn decide when the battle begins. ArenaMatched starts
 * it all through eventArenaStart: texts, illustrations and fighters come first, then the burst,
 * whose end brings up the looping sign, whose first event raises GoToArenaBattle. When either
 * effect cannot be made, its step leads to the battle without it. The arrays of sides and fighters
 * share one index. Each side remembers its illustration's path, so that clear and the destructor
 * can drop the texture.
 */
#include "arena/battle/game_arena_versus.h"

#include "arena/model/arena_manager.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_share.h"
#include "data/records/character.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"

namespace {

constexpr engine::Vec2 kBackdropPlace{0, 30};
constexpr int kBackdropZ = 9;
// One above the backdrop's 9, and both hang on the same node, so the layout is drawn over the
// backdrop.
constexpr int kLayoutZ = 10;
// These indices must agree with the order of the prefixes in init, of the characters in
// setRepresentSpine, and with side() in the header, which writes 0 and 1 itself.
constexpr size_t kMine = 0;
constexpr size_t kTheirs = 1;

const DataCharacter* characterRow(uint32_t character) {
  return CharacterManager::getInstancePtr()->GetData(character);
}

// The path serves twice, to load the picture and later as the key that removes it from the texture
// cache. A cardArt of "abc" gives "character/card/abc.png".
std::string illustrationOf(const DataCharacter& row) {
  return "character/card/" + row.cardArt + ".png";
}

}  // namespace

// Covers an intro that is destroyed without clear. After a clear the paths are empty, so nothing
// is removed from the cache twice.
GameArenaVersus::~GameArenaVersus() {
  dropPictures();
}

Character* GameArenaVersus::fighter(bool mine) const {
  return fighters_[mine ? kMine : kTheirs].get();
}

bool GameArenaVersus::init() {
  const CGameShare& share = *CGameShare::getInstancePtr();
  // This scale multiplies with the root's below. With 1.5 for the back layer and 1.2 for the UI
  // layer, the root gets 0.8 and ends at 1.2, while the backdrop from Start, a direct child, keeps
  // 1.5.
  setScale(share.GetLayerBackScale());
  if (engine::Node* root = addCSS("ui/Arena/Arena_versus.csb")) {
    root->setZOrder(kLayoutZ);
    // The backdrop fills the window; the names and fighters keep to it like every other screen.
    root->setScale(share.GetLayerUIScale() / share.GetLayerBackScale());
  }
  effectHolder_ = get("node_versus_effect");
  const std::array<const char*, 2> prefixes = {"my", "enemy"};
  for (size_t side = 0; side < sides_.size(); ++side) {
    const std::string prefix = prefixes[side];
    sVersusUI& ui = sides_[side];
    ui.fighter = get("node_" + prefix + "_char");
    ui.illustration = get("node_" + prefix + "_illust");
    ui.name = get<engine::Text>("text_" + prefix + "_name");
    ui.guild = get<engine::Text>("text_" + prefix + "_guild");
    ui.tier = get("node_" + prefix + "_tier");
  }
  return true;
}

void GameArenaVersus::UiEvent() {
  onEvent(EventId::ArenaMatched, &GameArenaVersus::eventArenaStart);
}

void GameArenaVersus::Start() {
  // withoutBackdrop has an effect only when it is called before this point.
  if (!backdrop_) return;
  if (auto* backdrop = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("bg_arena_beginner", this)) {
    backdrop->setPosition(kBackdropPlace);
    backdrop->setZOrder(kBackdropZ);
  }
}

void GameArenaVersus::clear() {
  dropPictures();
}

void GameArenaVersus::dropPictures() {
  for (sVersusUI& ui : sides_) {
    // The sprites go before their texture leaves the cache, so no child of the holder still shows
    // a picture that is being dropped.
    if (ui.illustration) ui.illustration->removeAllChildren();
    if (!ui.picture.empty()) engine::TextureCache::instance().remove(ui.picture);
    ui.picture.clear();
  }
}

void GameArenaVersus::eventArenaStart() {
  // An earlier match may have left this set, and EffectEvent would then ignore the sign and never
  // start the battle.
  leaving_ = false;
  setVisible(true);
  RemoveCharacter();
  setNickName();
  setGuildName();
  setRepresentChar();
  setRepresentSpine();
  setTireIcon();
  TouchInit(true);
  visibleAction();
}

void GameArenaVersus::RemoveCharacter() {
  for (engine::Weak<Character>& fighter : fighters_) {
    // The manager is told by instance id, and only for a fighter that still exists; a weak
    // reference whose fighter has gone gives null and is simply reset.
    if (Character* shown = fighter.get()) CharacterManager::getInstancePtr()->RemoveCharacter(shown->instanceId());
    fighter = nullptr;
  }
}

void GameArenaVersus::setNickName() {
  const ArenaManager::Opponent& opponent = ArenaManager::getInstancePtr()->opponent();
  if (sides_[kMine].name) sides_[kMine].name->setText(NNetworkMgr::getInstancePtr()->userInfo().nickname);
  if (sides_[kTheirs].name) sides_[kTheirs].name->setText(opponent.name);
}

void GameArenaVersus::setGuildName() {
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  // A guild uid of 0 means no guild, so the name is blanked whatever the guild record still holds.
  if (sides_[kMine].guild) sides_[kMine].guild->setText(guild.nGuildUid != 0 ? guild.strGuildName : "");
  if (sides_[kTheirs].guild) sides_[kTheirs].guild->setText(ArenaManager::getInstancePtr()->opponent().guildName);
}

void GameArenaVersus::setRepresentChar() {
  // The opponent's illustration is only tried once the player's own could be shown.
  const DataCharacter* mine = characterRow(NNetworkMgr::getInstancePtr()->userInfo().representCharId);
  if (!mine) return;
  sides_[kMine].picture = illustrationOf(*mine);
  setAddNodeSprite(sides_[kMine].picture, sides_[kMine].illustration);
  const auto* theirs = characterRow(static_cast<uint32_t>(ArenaManager::getInstancePtr()->opponent().representChar));
  if (!theirs) return;
  sides_[kTheirs].picture = illustrationOf(*theirs);
  if (engine::Sprite* picture = setAddNodeSprite(sides_[kTheirs].picture, sides_[kTheirs].illustration)) {
    // Negating the current scale mirrors the picture towards the player's side and keeps its size:
    // 0.8 becomes -0.8.
    picture->setScaleX(-picture->scaleX());
  }
}

void GameArenaVersus::setRepresentSpine() {
  // Harmless after the same call in eventArenaStart, and it keeps this method from adding a second
  // pair of fighters when called alone.
  RemoveCharacter();
  const std::array<uint32_t, 2> characters = {
      NNetworkMgr::getInstancePtr()->userInfo().representCharId,
      static_cast<uint32_t>(ArenaManager::getInstancePtr()->opponent().representChar)};
  for (size_t side = 0; side < sides_.size(); ++side) {
    if (!sides_[side].fighter) continue;
    // A character without a row makes no fighter.
    if (!characterRow(characters[side])) continue;
    Character* fighter = CharacterManager::getInstancePtr()->CreateTempCharacter(characters[side], 1);
    if (!fighter) continue;
    fighter->SetAniState(AniState::Idle);
    if (side == kTheirs) fighter->setScaleX(-fighter->scaleX());
    // The fighter hangs in the layout under its holder, while fighters_ only watches it through a
    // weak reference.
    sides_[side].fighter->addChild(fighter);
    fighters_[side] = fighter;
  }
}

void GameArenaVersus::setTireIcon() {
  for (sVersusUI& ui : sides_) setAddNodeSpriteFrame("", ui.tier);
}

void GameArenaVersus::visibleAction() {
  auto* burst = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("ui_fx_vs_action", effectHolder_);
  // Without the effect the intro would stand for ever over a spent ticket: the battle begins at once.
  if (!burst) return goToBattle();
  // Set only after the null check above. The sign must wait for the burst's end, as both play in
  // the same holder.
  burst->setCompleteListener([this](const engine::TrackEntry&) { EffectComplete(); });
}

void GameArenaVersus::EffectComplete() {
  auto* sign = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("ui_fx_vs_idle", effectHolder_);
  if (!sign) return EffectEvent();
  sign->setEventListener([this](const engine::TrackEntry&, const engine::SkeletonEvent&) { EffectEvent(); });
}

void GameArenaVersus::EffectEvent() {
  // The sign goes on looping until the scene changes; only its first word counts.
  if (leaving_) return;
  // Set before anything else happens, so a further event from the looping sign cannot raise
  // GoToArenaBattle a second time.
  leaving_ = true;
  RemoveCharacter();
  goToBattle();
}

void GameArenaVersus::goToBattle() {
  LayerEventMgr::RunLayerEvent(EventId::GoToArenaBattle,
                               static_cast<int>(ArenaManager::getInstancePtr()->matchGrade()));
}
