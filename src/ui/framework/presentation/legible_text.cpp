/*
 * Shortens a shrunken text with limits from its full length down to 2, cutting the whole text
 * afresh each time so that earlier dots are not cut again.
 */
#include "ui/framework/presentation/legible_text.h"

#include <string>

#include "common/util/text.h"
#include "engine/widgets/text.h"

void keepLegible(engine::Text* text, float leastSize) {
  if (!text || text->shownFontSize() >= leastSize) return;
  const std::string whole = text->text();
  for (std::size_t limit = CharCount(whole); limit > 1 && text->shownFontSize() < leastSize; --limit) {
    text->setText(strLastInsertComma(whole, limit));
  }
}
