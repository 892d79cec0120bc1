/*
 * Lays research cards on the table and checks their state pictures against the president's level,
 * the needed researches, the card's own level and the running job. A small popup, registered as
 * the president's screen, records which row a card opens. The player's data sits in shared
 * managers, so the table of cases sets it anew before it makes a card.
 */
#include "card_table.h"
#include "cards/widgets/base/card_roles.h"
#include "cards/widgets/info/game_research_card_btn.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "events/layer_event_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "support/json.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

// Remembers the row that a card asked for last, and gives the same line node whatever numbers it
// is asked with.
struct ResearchScreen : CGameUI, ResearchCardHost {
  void showResearchPopup(const DataResearch* research, bool) override { opened = research; }
  engine::Node* findLineNode(int, int) override { return line; }

  const DataResearch* opened = nullptr;
  engine::Node* line = add<engine::Node>();
};

class ResearchCard : public CardTable {
 protected:
  ResearchCard() {
    lobbyScreens().addPopup<ResearchScreen>(PopupId::SchoolPresident);
    screen = static_cast<ResearchScreen*>(ui.lobby().CreateAndFindPopupUI(PopupId::SchoolPresident));
  }

  void setLevel(int id, int level) { school.LoadResearch(json(fmt::format("[{},{}]", id, level))); }
  void startJob(uint32_t id, int seconds) {
    auto& jobs = *GlobalGameEventMgr::getInstancePtr();
    // Jobs of an earlier case would otherwise still run beside the new one.
    jobs.research.clear();
    jobs.CreateResearchEvent(json(fmt::format("[{},600,{}]", id, seconds)));
  }

  /// The state pictures that a card shows.
  static std::string looks(const GameResearchCardBtn& card) {
    std::string shown;
    for (const char* name :
         {"layer_research_close", "icon_research_impossible", "icon_researching", "icon_research_complete"}) {
      // Names are joined without a gap, so a card that shows two pictures at once matches none of
      // the expected strings.
      if (card.findByName(name)->isVisible()) shown += name;
    }
    return shown;
  }

  LobbyNpcManager& school = *LobbyNpcManager::getInstancePtr();
  /// The first row of a research that needs another.
  const DataResearch& research = *std::ranges::find_if(gameTables().all<DataResearch>(), [](const DataResearch& row) {
    return row.level == 0 && !row.needs[0].empty();
  });
  ResearchScreen* screen = nullptr;
};

TEST_F(ResearchCard, ItsPictureTellsWhyItCannotBeStartedOrHowFarItIs) {
  constexpr int kNoJob = -1;
  struct Case {
    int presidentLevel;
    bool needsMet;
    int level;
    int secondsLeft;
    std::string looks;
  };
  // A job outranks the rest. Without one, unmet needs close the card if its level or the
  // president's is 0, but at level 1 with the president at 25 they only make it impossible. Met
  // needs with the president at 0 also give the impossible picture.
  const Case cases[]{
      {25, true, 2, kNoJob, ""},
      {0, false, 1, kNoJob, "layer_research_close"},
      {0, true, 0, kNoJob, "icon_research_impossible"},
      {25, false, 0, kNoJob, "layer_research_close"},
      {25, false, 1, kNoJob, "icon_research_impossible"},
      {0, false, 1, 60, "icon_researching"},
      {25, true, 1, 0, "icon_research_complete"},
  };
  for (float x = -540; const Case& each : cases) {
    school.clearResearch();
    school.npcInfo(SchoolNpc::President)->level = each.presidentLevel;
    for (const auto& need : research.needs) {
      if (each.needsMet && !need.empty()) setLevel(need.researchId, 99);
    }
    setLevel(static_cast<int>(research.id), each.level);
    // A case without a job runs one for the next id instead, so the card has to look for its own
    // research and not for just any job.
    startJob(each.secondsLeft == kNoJob ? research.id + 1 : research.id, std::max(each.secondsLeft, 0));

    // exchange() hands out the old x, so the cards stand side by side from -540 to 540 in the
    // screenshot.
    auto& card = lay<GameResearchCardBtn>({std::exchange(x, x + 180), 0});
    card.setResearch(&research);
    EXPECT_EQ(looks(card), each.looks) << "case " << &each - cases;
    EXPECT_EQ(screen->line->isVisible(), each.level > 0);
  }
  ui.screenshot("cards_research");
}

TEST_F(ResearchCard, ItFollowsThePlayersLevelAndOpensThatRowUnlessItIsOnlyForShow) {
  auto& card = lay<GameResearchCardBtn>();
  card.setResearch(&research);
  setLevel(static_cast<int>(research.id), 2);
  // The card was given the row of level 0; after this event it has to show level 2 and open the
  // row of that level.
  LayerEventMgr::RunLayerEvent(EventId::ResearchCardChanged);
  touch();
  EXPECT_EQ(ui.text("num_now"), "2");
  ASSERT_NE(screen->opened, nullptr);
  EXPECT_EQ(screen->opened->level, 2);

  screen->opened = nullptr;
  card.setResearchViewMode();
  card.UIRefresh();
  touch();
  EXPECT_EQ(screen->opened, nullptr);
  EXPECT_EQ(looks(card), "");
}

}  // namespace
