/*
 * Checks the guild emblem, which is three indices into the lists of shapes, patterns and marks.
 * The choice object changes the indices by arrows or by chance and names the chosen rows, and
 * showGuildEmblem turns them into sprites under a node. Index 0 has to stay usable even when a
 * list is empty, and drawing has to tolerate indices outside a list.
 */
#include "guild/widgets/guild_emblem.h"

#include <gmock/gmock.h>

#include <set>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "support/screen_driver.h"

namespace {

using testing::ElementsAre;

/// The starter table's lists: six shapes, six patterns and six marks.
class GuildEmblem : public testing::Test {
 protected:
  static void useParts(const std::string& rows) {
    const std::string file = "names\ntypes\nnotes\n" + rows;
    NNormalDataMgr::getInstancePtr()->reload(MapTable::GuildIcon, [&](std::string_view) { return std::string{file}; });
  }

  ScreenDriver driver;
};

TEST_F(GuildEmblem, ArrowsWrapAroundEachPartListAndNameTheChosenRow) {
  GuildEmblemChoice choice;
  // From 0, one step back wraps to 5, one step on gives 1, and six steps on come round to 0.
  choice.previous(0);
  choice.next(1);
  for (int step = 0; step < 6; ++step) choice.next(2);
  EXPECT_THAT(choice.parts, ElementsAre(5, 1, 0));
  choice.next(0);
  EXPECT_EQ(choice.parts[0], 0);
  EXPECT_EQ(choice.name(0), "Shield");
  EXPECT_EQ(choice.name(1), "Half");
  choice.parts[2] = 6;
  EXPECT_EQ(choice.name(2), "");
}

TEST_F(GuildEmblem, AListOfOneRowOrNoneKeepsIndexZeroForArrowsAndChance) {
  // One shape row leaves the other two lists empty, where a plain modulo by the list size would
  // divide by zero.
  useParts("1,0,Only,emblem_shape_1\n");
  GuildEmblemChoice choice;
  engine::Random random{7};
  for (int round = 0; round < 4; ++round) {
    for (int part = 0; part < GuildEmblemChoice::kParts; ++part) {
      choice.next(part);
      choice.previous(part);
      choice.previous(part);
    }
    choice.randomize(random);
    EXPECT_THAT(choice.parts, ElementsAre(0, 0, 0));
  }
}

TEST_F(GuildEmblem, ChanceDrawsEachPartFromItsWholeList) {
  GuildEmblemChoice choice;
  engine::Random random{11};
  std::array<std::set<int>, 3> seen;
  // With 200 draws from six values, missing one is practically impossible, and the fixed seed
  // makes the outcome repeatable.
  for (int round = 0; round < 200; ++round) {
    choice.randomize(random);
    for (std::size_t part = 0; part < 3; ++part) seen[part].insert(choice.parts[part]);
  }
  for (const auto& values : seen) EXPECT_THAT(values, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(GuildEmblem, ThePartsLieInOrderAndAnIndexOutsideItsListDrawsNothing) {
  const engine::Ref<engine::Node> holder = engine::create<engine::Node>();
  // This child must be gone after drawing, or the count of two below would be three.
  holder->addChild(engine::create<engine::Node>());
  // Index 2 is picture 3 and index 5 is picture 6, as picture names count from 1. The -1 is
  // skipped, so the mark becomes the second child.
  const int parts[] = {2, -1, 5};
  showGuildEmblem(holder.get(), parts);
  ASSERT_EQ(holder->children().size(), 2u);
  const auto shows = [&](std::size_t child, std::string_view picture) {
    return static_cast<engine::Sprite&>(*holder->children()[child]).frame() == engine::Sprite::create(picture)->frame();
  };
  EXPECT_TRUE(shows(0, "emblem_shape_3.png"));
  EXPECT_TRUE(shows(1, "emblem_mark_6.png"));
  const int outside[] = {6, 6, 6};
  showGuildEmblem(holder.get(), outside);
  EXPECT_TRUE(holder->children().empty());
}

}  // namespace
