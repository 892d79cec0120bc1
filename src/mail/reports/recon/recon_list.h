#pragma once

#include "engine/widgets/list_view.h"
#include "engine/widgets/widget.h"
#include "ui/framework/base/game_ui.h"

namespace recon {

/// Makes and starts the content of a scouting report, and puts it into the list in a plain widget of `size`.
template <class Content>
Content* addContent(CGameUI& popup, engine::ListView* list, engine::Size size) {
  const engine::Ref<Content> content = CGameUI::CreateUI<Content>(popup.ownerLayer());
  if (!content || !list) return nullptr;
  static_cast<CGameUI&>(*content).Start();
  const auto item = engine::make<engine::Widget>(size);
  item->addChild(content);
  list->pushItem(item);
  return content.get();
}

}  // namespace recon
