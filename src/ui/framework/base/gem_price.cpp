/*
 * Reads the price back from the text on screen, then spends at once, stops, or hands the spending
 * to a message box.
 */
#include "ui/framework/base/gem_price.h"

#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/string_table.h"
#include "engine/widgets/text.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

bool askToSpendShownGems(BaseLayer* layer, const engine::Text& priceText, std::function<void()> spend) {
  const std::string& shown = priceText.text();
  // The separators go before the conversion: "1,200" becomes 1200.
  const int price = from_str_to_int(StrSkip(shown, ","));
  if (price == 0) {
    spend();
    // False although the spending ran, since no question opened.
    return false;
  }
  if (!layer || !layer->UsedGemCheck(price)) return false;

  GameMsgPopup* box = layer->SetMsgPopup(MessageId::AskUseGems, std::move(spend));
  if (!box) return false;
  box->SetMsgText(fillText(localText("STRING_USED_JAM"), shown));
  box->SetPrice(shown);
  return true;
}
