#pragma once

#include "cards/widgets/full/game_card_btn.h"
#include "cards/widgets/full/game_item_btn.h"
#include "registry/event_id.h"

/// A character that the gym can train; a touch raises `TrainingCardTapped` with its server id.
class NpcMerinCharCell : public GameCardBtn {
 public:
  bool init() override;
  void SetItem(engine::Object* item) override;

 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// Equipment that the workshop can practise; a touch raises `PracticeItemTapped` with its server id.
class NpcTamBorundCharCell : public GameItemBtn {
 public:
  bool init() override;
  void SetItem(engine::Object* item) override;

 protected:
  void onButtonEnd(engine::Widget* button) override;
};
