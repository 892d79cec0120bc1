/*
 * Sets the texts of a name tag, fits its plate to the name, and hands its drawing to an overlay
 * where one accepts it. init must succeed before the setters are used, as they write to the nodes
 * found there. The plate's size and the name's last width are kept between calls, so each new name
 * changes the plate only by the difference.
 */
#include "lobby/school/game_lobby_name_bar_ui.h"

#include "engine/render/surface_node.h"
#include "engine/widgets/text.h"
#include "lobby/school/name_bar_overlay.h"

using namespace engine;

Ref<GameLobbyNameBarUI> GameLobbyNameBarUI::create() {
  return engine::create<GameLobbyNameBarUI>();
}

bool GameLobbyNameBarUI::init() {
  m_pRoot = addCSS("ui/Public/Char_name_tag.csb");
  m_pBg = get("bg", m_pRoot);
  m_pName = get<Text>("name", m_pBg);
  m_pInfo = get<Text>("text", m_pRoot);
  if (!m_pBg || !m_pName || !m_pInfo) return false;

  m_BgSize = m_pBg->contentSize();
  m_fNameWidth = m_pName->contentSize().width;
  return true;
}

void GameLobbyNameBarUI::SetNameBar(std::string_view name) {
  SetNameBar(name, kBlack);
}

void GameLobbyNameBarUI::SetNameBar(std::string_view name, Color color) {
  if (m_pName->text() == name) return;
  m_pName->setText(name);
  m_pName->setTextColor(color);

  const float width = m_pName->contentSize().width;
  // From a name 40 wide to one 70 wide the growth is 30: the plate widens by 30 and the info text
  // moves right by 15. A shorter name gives a negative growth and undoes this.
  const float growth = width - std::exchange(m_fNameWidth, width);
  m_BgSize.width += growth;
  m_pBg->setContentSize(m_BgSize);
  m_pInfo->setPositionX(m_pInfo->position().x + growth / 2);
}

void GameLobbyNameBarUI::SetLevel(int level) {
  // A level that is not known yet reads as no level rather than as level 0.
  const bool known = level > 0;
  setText("num", known ? std::to_string(level) : std::string{}, m_pBg);
  if (Node* label = get("text_level", m_pBg)) label->setVisible(known);
}

void GameLobbyNameBarUI::SetInfo(std::string_view info) {
  m_pInfo->setText(info);
}

void GameLobbyNameBarUI::visit(DrawList& list, const Transform& parentToWorld) {
  if (!isVisible()) return;
  // While the overlay draws the bar, the flag sends visit straight to the base class; without it
  // the bar would be deferred again.
  if (m_bDrawingDeferred || !NameBarOverlay::defer(*this, parentToWorld)) CGameUI::visit(list, parentToWorld);
}

void GameLobbyNameBarUI::drawDeferred(DrawList& list, const Transform& parentToWorld) {
  m_bDrawingDeferred = true;
  visit(list, parentToWorld);
  m_bDrawingDeferred = false;
}

Rect GameLobbyNameBarUI::contentBox() const {
  return drawnBox(*this);
}

uint64_t GameLobbyNameBarUI::nextSerial() {
  static uint64_t made = 0;
  return ++made;
}
