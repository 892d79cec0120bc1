/*
 * Switches a staff tag between two layouts, one with name, level, icon and facility, and one with
 * the facility alone. Both are loaded in init, and showLook makes exactly one of them visible as
 * it writes the facility's text. The name and level setters touch only the first layout, even
 * while it is hidden.
 */
#include "lobby/school/game_lobby_npc_name_bar_ui.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"

using namespace engine;

namespace {

/// With a name this wide, the tag stands where its layout has it.
constexpr float kFullNameWidth = 132;
constexpr float kGapAfterLevel = 3;

}  // namespace

Ref<GameLobbyNpcNameBarUI> GameLobbyNpcNameBarUI::create() {
  return engine::create<GameLobbyNpcNameBarUI>();
}

bool GameLobbyNpcNameBarUI::init() {
  m_pRoot = addCSS("ui/Public/Npc_name_tag.csb");
  m_pIcon = get("icon_npc", m_pRoot);
  m_pName = get<Text>("npc_name", m_pRoot);
  m_pInfo = get<Text>("npc_function", m_pRoot);
  m_pUnmetRoot = addCSS("ui/Public/Npc_unknown_name_tag.csb");
  m_pUnmetInfo = get<Text>("npc_function", m_pUnmetRoot);
  return m_pName && m_pInfo && m_pUnmetInfo;
}

void GameLobbyNpcNameBarUI::SetNameBar(std::string_view name) {
  if (m_pName->text() == name) return;
  m_pName->setText(name);
  // A name 100 wide moves the tag right by 16, and one 160 wide moves it left by 14.
  m_pRoot->setPositionX((kFullNameWidth - m_pName->contentSize().width) / 2);
}

void GameLobbyNpcNameBarUI::SetLevel(int level) {
  if (const Text* number = setText("num_level", level, m_pRoot)) {
    // The name follows the number's width: a number at x 10 that is 20 wide puts the name at x 33.
    m_pName->setPosition(number->position() + Vec2{number->contentSize().width + kGapAfterLevel, 0});
  }
}

void GameLobbyNpcNameBarUI::SetIcon(std::string_view picture) {
  setAddNodeSpriteFrame(picture, m_pIcon);
}

void GameLobbyNpcNameBarUI::SetInfo(std::string_view info) {
  showLook(true, info);
}

void GameLobbyNpcNameBarUI::SetUnKnowInfo(std::string_view info) {
  showLook(false, info);
}

void GameLobbyNpcNameBarUI::showLook(bool met, std::string_view info) {
  m_pRoot->setVisible(met);
  m_pUnmetRoot->setVisible(!met);
  (met ? m_pInfo : m_pUnmetInfo)->setText(fmt::format("<{}>", info));
}
