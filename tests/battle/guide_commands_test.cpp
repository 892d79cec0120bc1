/*
 * Runs the guide's commands as JSON text and checks what the lobby gets from them. Most of the
 * work is one table, which pairs each command with the id of the event that it raises and the
 * exact payload. A listener turns the payload it hears into plain bytes, and these are compared
 * with the bytes of the expected stream. The last test looks at the popup history instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bare_mode.h"
#include "battle/flow/events/game_action_manager.h"
#include "events/layer_event_mgr.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/stand_in_screens.h"
#include "world/map/model/world_records.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

// Works on its own copy of the stream, since reading uses it up.
std::string bytesOf(simple::mem_istream payload) {
  std::string bytes;
  for (std::string byte; !payload.empty(); bytes += byte) payload.read(byte, 1);
  return bytes;
}

class GuideCommands : public testing::Test {
 protected:
  void run(std::string_view command) { GameActionManager::GuideRunGameAction(mode, json(command)); }

  // The order of these members matters: the lobby belongs to the driver, and the mode is built on
  // the lobby.
  LobbyDriver ui{{1280, 720}, registerStandIns};
  LobbyLayer& lobby = ui.lobby();
  engine::Ref<BareMode> mode = engine::make<BareMode>(lobby);
};

TEST_F(GuideCommands, RaiseTheirUiEvents) {
  struct Case {
    const char* command;
    int eventId;
    simple::mem_ostream payload;
  };
  // The comparison is by bytes, so the values here need the very types that the event writes: a
  // std::string rather than a literal, and an int 2 for the 2.9 in the command.
  const auto of = [](const auto&... values) { return simple::mem_ostream::of(values...); };
  const Case kCases[] = {
      {R"(["GameScenario", "intro", true])", 1107, of(std::string{"intro"}, true)},
      {R"(["GameTuto", "moves"])", 1108, of(std::string{"moves"})},
      {R"(["TUTO_WORLD", 2.9])", 20064, of(2)},
      {R"(["TUTO_SELECT_POS", 3, 4])", 20070, of(Vec2{3, 4})},
      {R"(["UI_GOTO_LOBBY", "ignored"])", 20252, of()},
      {R"(["UI_MERIN_CHAR_FOCUSING"])", 20116, of(0)},
      {R"(["UI_MANAGEMENT_LIST_MATERIAL_FOCUSING_CARD", 6])", 20199, of(6)},
      {R"(["LOBBY_NPC_FOCUSING", 4])", 20046, of(4, false)},
      {R"(["LOBBY_NPC_LEVELUP_FOCUSING", 4])", 20085, of(4)},
      {R"(["LOBBY_NPC_LEVELUP_COMPLITE_FOCUSING", 1])", 20104, of(1)},
      {R"(["UI_BLIND_FOCUSING", 3, {"a": [1, 2]}])", 20248, of(3, std::string{R"({"a":[1,2]})"})},
      {R"(["UI_BLIND_FOCUSING", 3])", 20248, of(3, std::string{})},
      {R"(["UI_WORLD_MAP"])", 20231, of(Vec2{17, 18}, false)},
      {R"(["UI_WORLD_MAP", 120, 45])", 20231, of(Vec2{120, 45}, false)},
      {R"(["UI_STAGE_CLEAR", 10013])", 20061, of(1, 3)},
  };
  // The world map command without coordinates falls back on this tile.
  ownAvata().tile = {17, 18};
  std::vector<std::string> heard;
  for (const auto& [command, eventId, payload] : kCases) {
    // Without this the wait below would end at once on the payload of the case before.
    heard.clear();
    LayerEventMgr::AddLayerEventFun(nullptr, EventId{eventId},
                                    [&heard](simple::mem_istream& sent) { heard.push_back(bytesOf(sent)); });
    run(command);
    // The event need not arrive while the command runs, so frames are played until it is heard.
    ui.waitUntil([&heard] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre(bytesOf(simple::mem_istream{payload}))) << command;
  }
  // The view may change later than the last event is heard, hence another wait.
  ui.waitUntil([] { return BaseLayer::m_LayerState == LobbyView::StageSelect; });
}

TEST_F(GuideCommands, OpenAScreenInPlaceOfAllOthers) {
  lobbyScreens().addPopup<StandInPopup>(PopupId::Management);
  run(R"(["UI_GUILD_JOIN"])");
  EXPECT_THAT(lobby.history(), ElementsAre(PopupId::Guild));
  run(R"(["UI_MANAGEMENT", 0])");
  EXPECT_THAT(lobby.history(), ElementsAre(PopupId::Management));
}

}  // namespace
