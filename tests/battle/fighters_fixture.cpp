/*
 * Sets up the world that the Fighters tests run in: small in-memory tables in place of data files,
 * freshly loaded managers, fixed movement limits and a seeded random generator. Helpers create
 * fighters and cards, advance time and count effects. Actions are replaced by events that record
 * who ran them, with which damage and where. The destructor clears the shared managers, so that
 * little carries over between tests.
 */
#include "fighters_fixture.h"

#include <fmt/format.h>

#include <map>

#include "battle/actors/manager/chemistry_mgr.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/model/lua_mgr.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "engine/core/random.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"

using engine::Vec2;

namespace {

// The transparent comparator std::less<> lets the reader look a table up by string_view without
// building a string.
std::map<std::string, std::string, std::less<>> smallTables() {
  std::map<std::string, std::string, std::less<>> rows;
  // The :d format writes the ranged flag as 0 or 1, where fmt would otherwise print true or false
  // into the row.
  const auto character = [&rows](int id, int side, int attribute, bool ranged = false) {
    rows["Character.csv"] +=
        fmt::format("{0},{0},Kid,{1},0,1,{2:d},{3},kid_,0,100,40,1,170,80,190,,character/jun,,jun,,,jun,face_jun\n", id,
                    side, ranged, ranged ? 7 : 1);
    rows["ItemData.csv"] += fmt::format("{},,Kid,1,{},0,deck_jun,0,0,0,6,0,0,0,0,,,,,\n", id, attribute);
    // Row ids are the character id times 1000 plus the grade, so character 3 has rows 3001 and
    // 3002. Hp doubles from grade 1 to grade 2, while attack stays at 100 to 200.
    for (const int grade : {1, 2}) {
      rows["CharacterGrade.csv"] +=
          fmt::format("{},{},,100,200,,,,,150,,,,,,,,,,,,,,,,,,,,,,1,,,\n", id * 1000 + grade, 1000 * grade);
    }
  };
  character(1, 1, 0);
  character(2, 1, 2, true);
  character(3, 1, 0);
  character(4, 1, 0);
  character(5, 2, 1);
  character(6, 3, 0);
  for (const int id : {11, 12, 13, 14}) {
    rows["ItemData.csv"] += fmt::format("{},,Gear,2,0,0,,0,0,0,6,0,0,0,{},,,,,\n", id, id == 14 ? 77 : 0);
    rows["ItemGradeData.csv"] += fmt::format("{}001,,,,,,,,,,,,,,,,,,,,,100,,,,,,\n", id);
  }
  for (int level = 2; level <= 10; ++level)
    rows["LevelUpTable.csv"] += fmt::format("{},10,0,0,0,0,0,0\n", 1000 + level);
  rows["SetItemData.csv"] =
      "1,11/12/13,Set,,Two,eAFFECT_HP_PLUS,0,0,100,Three,Action,1,0,100,Four,eAFFECT_DEF_PLUS,0,0,50\n";
  // The skill and its follow-up lead to each other.
  rows["CharacterSkill.csv"] =
      "1,Smash,,,,char_skill_smash,,,1,0,0,0,2,0,99,3/9,0,0,0,0,1,\n"
      "2,Again,,,,char_skill_smash,,,0,2,0,0,1,0,99,1,0,0,0,0,1,\n";
  rows["SkillObject.csv"] =
      "1,Ball,0,0,,,,100,900,0,0,50,0,0\n"
      "2,Bomb,3,0,,,,100,900,0,0,50,0,0\n"
      "3,Mine,5,0,0,0,,,0,0,1,60,10,50,50\n"
      "4,Snack,9,0,0,0,0,,30,0,50,50\n";
  // Tests count frames by these times: Rally lasts 1 s and Cheer 9 s on the same stat, so one can
  // end while the other runs. Changing a duration or power here changes the expected numbers in
  // the tests.
  rows["SkillBuff.csv"] =
      "1,Burn,0,buff_burn.png,buff_burn,,,3,1,,0,0,10,1,1,0,0,0,0\n"
      "2,Freeze,1,buff_freeze.png,buff_freeze,,,1,0,,0,0,0,1,1,0,0,0,0\n"
      "3,Stun,2,buff_stun.png,,,,1,0,,0,0,0,1,1,0,0,0,0\n"
      "4,Sure stun,3,buff_stun.png,,,,1,0,,0,0,0,1,1,0,0,0,0\n"
      "5,Poison,4,buff_poison.png,,,,3,1,,1,0,10,0,1,0,0,0,0\n"
      "6,Rally,5,buff_attack.png,,,,1,0,eAFFECT_ATK_RATE,1,25,0,0,1,0,0,0,0\n"
      "7,Pulse,6,buff_attack.png,,,,1.5,1,,0,0,50,0,0,1,200,1,2\n"
      "8,Charm,7,buff_attack.png,,,,1,0,,0,0,0,1,1,0,0,0,0\n"
      "9,Cheer,5,buff_attack.png,,,,9,0,eAFFECT_ATK_RATE,1,50,0,0,1,0,0,0,0\n"
      "10,Charm again,7,buff_attack.png,,,,1,0,,0,0,0,0,1,0,0,0,0\n";
  rows["ShieldBuff.csv"] =
      "1,Guard,0,,,,shield_own,,,2,0,2,0,0,2,0,0,0,1,0.1,,0,0\n"
      "2,Unshakable,1,,,,,,,0,0,0,1,0,0,0,0,0,0,100,,0,0\n"
      "3,Last stand,2,,,,,,,0,0,0,0,0,0,0,0,0,0,0,,0,0\n"
      "4,Fading,0,,,,,,,9,1,0.25,0,0,2,0,0,1,0,100,,0,200\n"
      "5,Endless,0,,,,,,,1,0,1,0,0,0,0,0,0,9,100,,0,0\n"
      "6,Long guard,3,,,,,,,9,0,9,0,0,0,0,0,0,0,100,,0,0\n"
      "7,Chaos guard,4,,,,,,,9,0,9,0,0,0,0,0,0,0,100,,0,0\n";
  // Values separated by slashes belong to rising skill levels: Tough gives 10 at first and 20 once
  // the skill is raised.
  rows["Passive.csv"] =
      "3,1,Tough,,,0,eAFFECT_DEF_PLUS,10/20\n"
      "3,0,Leader,,,1,eAFFECT_ATK_RATE,5\n"
      "4,1,Scary,,,2,eAFFECT_HP_RATE,-10\n";
  rows["PlayerPassive.csv"] =
      "1,21,Pride,,,1,eAFFECT_HP_RATE,50\n"
      "2,22,Fame,,,2,eAFFECT_DEF_PLUS,7\n";
  rows["PlayerChemistry.csv"] =
      "1,Pair,,,1/2,,eAFFECT_HP_RATE,10/20/30,,eAFFECT_DEF_PLUS,1\n"
      "2,Alone,,,1,,eAFFECT_HP_RATE,1/2/3,,,\n";
  return rows;
}

// Stands in for a real action and hands itself to the listener when it runs, so the listener reads
// the owner, damage and point of that very run. Clone copies the listener too, so a clone reports
// to the same place.
class SpyEvent : public EventMovePos {
 public:
  using Listener = std::function<void(const SpyEvent&)>;

  explicit SpyEvent(Listener listener) : listener_{std::move(listener)} {}
  [[nodiscard]] std::unique_ptr<GameEvent> Clone() const override { return std::make_unique<SpyEvent>(*this); }
  void Run(GameMode* /*mode*/) override { listener_(*this); }

 private:
  Listener listener_;
};

}  // namespace

Fighters::Fighters() {
  NGameDbMgr::getInstancePtr()->LoadData();
  // The lambda owns the rows, so one reader serves both loaders. It drops the path up to its first
  // slash; without a slash find returns npos, adding 1 wraps to 0, and the whole path is used.
  // Every table gets three heading lines, and an unknown one has nothing else.
  const DataFileReader tables = [rows = smallTables()](std::string_view path) {
    const auto file = rows.find(path.substr(path.find('/') + 1));
    return "names\ntypes\nnotes\n" + (file == rows.end() ? "" : file->second);
  };
  NNormalDataMgr::getInstancePtr()->load(tables);
  manager.LoadData(tables);
  NLuaMgr::getInstancePtr()->InitLua();
  ItemManager::getInstancePtr()->Init();
  // Chemistry works from the grades known to ItemManager at the moment of loading, so ItemManager
  // is initialised first.
  NChemistryMgr::getInstancePtr()->LoadData();

  for (const int actionId : {kAction, kEndAction}) {
    GameEventList events;
    // The listener captures this, so the stored events must not outlive the fixture; the
    // destructor clears GameActionManager for that reason.
    events.push_back(std::make_unique<SpyEvent>([this, actionId](const SpyEvent& event) {
      runs.push_back({actionId, event.owner(), event.damage, event.point});
    }));
    GameActionManager::getInstancePtr()->storeAction(actionId, std::move(events));
  }

  SceneControl::m_CurrSceneType = SceneType::NormalPlay;
  GameStatic::m_Move_Max_X = GameStatic::m_Move_Max_Npc_X = 600;
  GameStatic::m_Move_Max_Y = GameStatic::m_Move_Max_Npc_Y = GameStatic::m_Move_Max_H = 300;
  engine::Random::instance().seed(1);
}

Fighters::~Fighters() {
  manager.Clear();
  // Some tests change this scale, and a leftover value would distort the damage of the next one.
  manager.stageDamageScale = 1;
  NChemistryMgr::getInstancePtr()->Clear();
  GameActionManager::getInstancePtr()->Clear();
}

Character& Fighters::player(int characterId, Vec2 at, GameItem* card) {
  return place(manager.CreateCharacter(mode, characterId, 1, card, true, true), at);
}

Character& Fighters::enemy(int characterId, Vec2 at) {
  return place(manager.CreateCharacter(mode, characterId, 1, nullptr, false, true), at);
}

// The character must not be null. It joins the driver's layer before it gets its position, and its
// clock is moved on so that enemies can be hit at once.
Character& Fighters::place(Character* character, Vec2 at) {
  driver.layer().addChild(character);
  character->setPosition(at);
  character->ani().clock = 1;  // Past the time for which a new enemy is a ghost.
  return *character;
}

GameItem& Fighters::card(int dataId, int grade) {
  // A new id for each card lets a test hold two cards with the same dataId.
  return *ItemManager::getInstancePtr()->CreateItemReward(++lastCardId_, dataId, grade, 1, false);
}

// Only the manager advances, not the driver. A quarter is exact in binary, so four frames add up
// to precisely one second and the tests can rely on the frame in which something ends.
void Fighters::step(int frames) {
  while (frames-- > 0) manager.update(0.25F);
}

// Looks only at direct children of the skeleton and uses the cast to leave out nodes that are not
// effects.
int Fighters::effectsOn(const Character& character) {
  return static_cast<int>(std::ranges::count_if(character.ani().skeleton()->children(), [](const engine::Node* child) {
    return dynamic_cast<const ReSkeletonAnimation*>(child) != nullptr;
  }));
}
