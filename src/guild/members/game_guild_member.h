#pragma once

#include "ui/framework/popups/base_popup.h"

namespace engine {
class ListView;
}

/// The guild's members as a plain list, and the way out of the guild. The list is built again only after the guild's
/// information has been loaded again.
class GameGuildMember : public BasePopup {
 public:
  void Start() override;
  void setVisible(bool visible) override;

  void AddMemberList();

 private:
  void onGuildLeave();
  static void SendGuildLeave();

  engine::ListView* list_ = nullptr;
};
