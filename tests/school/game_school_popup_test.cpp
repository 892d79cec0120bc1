/*
 * Checks how long a popup's event handler lives: it still hears an event sent after clear(), and
 * hears nothing more once the popup is destroyed at the end of the block, so the count stays at 1.
 */
#include <gtest/gtest.h>

#include "events/layer_event_mgr.h"
#include "school/facilities/game_school_popup.h"
#include "support/screen_driver.h"

TEST(SchoolPopup, HearsItsEventsUntilItIsDestroyed) {
  ScreenDriver ui;
  int heard = 0;
  {
    const auto popup = CGameUI::CreateUI<GameSchoolPopup>(nullptr);
    popup->onEvent(EventId::CurrenciesChanged, [&] { ++heard; });
    popup->clear();
    LayerEventMgr::DirectEvent(EventId::CurrenciesChanged);
  }
  LayerEventMgr::DirectEvent(EventId::CurrenciesChanged);
  EXPECT_EQ(heard, 1);
}
