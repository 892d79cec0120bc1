/*
 * Builds a rich text from markup, and turns touches on only when an element with a link is laid
 * out.
 */
#include "ui/framework/presentation/game_rich_text.h"

using namespace engine;

Ref<GameRichText> GameRichText::createWithXML(std::string_view markup, const TextStyle& style,
                                              LinkCallback onLinkSelect) {
  Ref<GameRichText> text = create();
  if (onLinkSelect) text->setLinkCallback(std::move(onLinkSelect));
  // On failure the local reference is the one that goes, so the caller gets no half-built text.
  return text->setMarkup(markup, style) ? text : nullptr;
}

const RichElement* GameRichText::GetElement(size_t index) const {
  return index < elements().size() ? &elements()[index] : nullptr;
}

void GameRichText::onTextLaidOut(const RichElement& element) {
  if ((element.flags & RichElement::kLink) == 0) return;
  // Each link overwrites the one before, so a text with two keeps the second.
  link_ = element.link;
  setTouchEnabled(true);
}
