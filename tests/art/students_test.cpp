/*
 * Checks the students' skeletons in two ways. The line-ups pose figures at chosen moments, save a
 * picture and, except for the portraits, count pixels to see that no cell is empty. The last test
 * goes through all skeletons by name and compares their animations, bones and events with what the
 * game relies on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/color_layer.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/storage/files.h"
#include "support/engine/driver.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;

constexpr Color kBackdrop = Color::rgb(0x9fc6b8);

// The name goes without its "kid_char_" prefix, which lineUp puts in front.
struct Moment {
  const char* animation;
  float time;
};

/// Stands a figure in the scene, frozen at a moment of an animation.
void show(Driver& driver, const std::string& key, const std::string& animation, float time, Vec2 position) {
  const auto figure = SkeletonNode::create(SkeletonData::load(key));
  // A failed assertion leaves only this function, so the caller goes on and its remaining figures
  // are still shown.
  ASSERT_TRUE(figure) << key;
  figure->setAnimation(0, animation, false);
  // The figure is moved to its moment before its time scale drops to 0; after that, later frames
  // leave the pose alone.
  figure->update(time);
  figure->setTimeScale(0);
  figure->setPosition(position);
  driver.scene().addChild(figure);
}

/// Shows a row for each student and a column for each moment, and checks that each cell has a figure in it.
void lineUp(std::string_view shot, std::span<const char* const> keys, std::span<const Moment> moments) {
  constexpr Size kCell{300, 225};
  const Size frame{kCell.width * moments.size() + 40, kCell.height * keys.size() + 30};
  Driver driver{frame};
  driver.add<ColorLayer>(kBackdrop, frame);
  std::vector<Vec2> feet;
  for (size_t row = 0; row < keys.size(); ++row) {
    for (size_t column = 0; column < moments.size(); ++column) {
      // Scene positions count upwards from the bottom, so the first row gets the largest y. With
      // six rows the frame is 1380 high, and the feet stand at 1155 in the first row and at 30 in
      // the last.
      feet.push_back({kCell.width * (column + 0.45f), frame.height - kCell.height * (row + 1)});
      const auto [animation, time] = moments[column];
      show(driver, fmt::format("character/{}", keys[row]), fmt::format("kid_char_{}", animation), time, feet.back());
    }
  }
  driver.screenshot(shot);

  const Image picture = driver.capture();
  for (const Vec2 point : feet) {
    int covered = 0;
    for (int y = 0; y < 180; ++y) {
      // The picture's rows count downwards, hence the height minus the y. Each comparison adds 1
      // for a pixel that is not backdrop.
      for (int x = -90; x < 90; ++x) covered += picture.at(point.x + x, frame.height - point.y - y) != kBackdrop;
    }
    // The window has 180 by 180, or 32400, pixels, so a figure has to cover more than about a
    // fifth of it. An empty cell would count close to nothing.
    EXPECT_GT(covered, 7000) << "at " << point.x << ", " << point.y;
  }
  // The backdrop and all figures have to fit into a single draw call; whatever breaks up the batch
  // fails here, even when the picture looks right.
  EXPECT_EQ(driver.drawList().drawCallCount(), 1u);
}

std::vector<std::string> eventsOf(const SkeletonData& data, const std::string& name) {
  const SkeletonAnimation* animation = data.findAnimation("kid_char_" + name);
  // The text stands in for an event, so a missing animation fails the comparison with a readable
  // reason and is not mistaken for one without events.
  if (!animation) return {"no such animation"};
  std::vector<std::string> names;
  for (const SkeletonEvent& event : animation->events) names.push_back(event.name);
  return names;
}

TEST(Students, LineUp) {
  constexpr std::array kSix{"jun", "roxy", "hana", "bruno", "yuki", "kaede"};
  constexpr Moment kMoments[] = {{"idle", 0},       {"move", 0.13f},  {"attack_1", 0.14f}, {"attack_1", 0.24f},
                                 {"damage", 0.07f}, {"dead_idle", 0}, {"win", 0.25f}};
  lineUp("students_line_up", kSix, kMoments);
}

TEST(Students, Skills) {
  constexpr std::array kOneOfEachStyle{"goro", "theo", "fizz", "momo"};
  // Four figures at eight moments give a frame of 2440 by 930.
  constexpr Moment kMoments[] = {{"attack_3", 0.34f},    {"skill_smash", 0.64f}, {"skill_spin", 0.37f},
                                 {"skill_rush", 0.47f},  {"skill_throw", 0.45f}, {"skill_shout", 0.52f},
                                 {"skill_cheer", 0.55f}, {"skill_guard", 0.5f}};
  lineUp("students_skills", kOneOfEachStyle, kMoments);
}

TEST(Students, EverydayMovesAndLeaps) {
  constexpr std::array kFew{"punk", "moose", "boxer3", "gossip"};
  constexpr Moment kMoments[] = {{"stand", 0},   {"idle_2", 1}, {"idle_3", 1.1f},  {"work", 0.5f},
                                 {"bye", 0.15f}, {"jump", 0},   {"jumpattack", 0}, {"stun", 0.3f}};
  lineUp("students_everyday", kFew, kMoments);
}

TEST(Students, PortraitsHaveEveryMood) {
  // Portraits have their own folder and their own animation names, without the "kid_char_" prefix,
  // so they go through show directly. Six of them, 400 apart from 190 on, end at 2190 in a frame
  // 2400 wide.
  constexpr std::array kSpeakers{std::pair{"jun", "on"},        std::pair{"zel", "off"},
                                 std::pair{"momo", "on_happy"}, std::pair{"goro", "on_angry"},
                                 std::pair{"pip", "on_sad"},    std::pair{"nurse", "on_shock"}};
  constexpr Size kFrame{2400, 580};
  Driver driver{kFrame};
  driver.add<ColorLayer>(kBackdrop, kFrame);
  Vec2 feet{190, 20};
  for (const auto& [key, mood] : kSpeakers) {
    show(driver, fmt::format("character/card/talk_{}", key), fmt::format("talk_{}_{}", key, mood), 0.05f, feet);
    feet.x += 400;
  }
  driver.screenshot("students_portraits");
}

// The fighters' AI waits for these animations and events, and stalls without them.
TEST(Students, EveryFighterHasWhatTheGameWaitsFor) {
  const Driver driver;
  int fighters = 0;
  for (const std::string& atlas : Files::instance().list("character", ".atlas")) {
    SCOPED_TRACE(atlas);
    // The key is the atlas path without its extension: "character/jun.atlas" becomes
    // "character/jun".
    const auto data = SkeletonData::load(atlas.substr(0, atlas.rfind('.')));
    ASSERT_TRUE(data);
    // The checks narrow step by step: every skeleton must load, those outside the card folder need
    // the everyday animations and the bones, and only fighters need the rest.
    if (atlas.starts_with("character/card/")) continue;

    for (const std::string name : {"idle", "move", "stand", "idle_1", "idle_2", "idle_3", "ready", "work", "bye"}) {
      EXPECT_TRUE(data->findAnimation("kid_char_" + name)) << name;
    }
    for (const char* bone : {"root", "body", "buff", "fire", "eye_l", "eye_r"})
      EXPECT_TRUE(data->findBone(bone)) << bone;
    // Having "attack_1" is what marks a fighter; a figure without it is done here.
    if (!data->findAnimation("kid_char_attack_1")) continue;

    ++fighters;
    for (const std::string name :
         {"jump", "jumpattack", "land", "charge", "damage", "stun", "dead_idle", "win_pre", "win"}) {
      EXPECT_TRUE(data->findAnimation("kid_char_" + name)) << name;
    }
    EXPECT_THAT(eventsOf(*data, "dead"), ElementsAre("dust_dead"));
    for (const char* attack : {"attack_1", "attack_2", "attack_3"}) {
      // The list must match exactly, so an event too many or in another order fails as well as a
      // missing one. The hit or the shot comes first and the move after it.
      EXPECT_THAT(eventsOf(*data, attack), ElementsAre(AnyOf("attack", "fire"), "move")) << attack;
    }
    for (const std::string skill : {"smash", "rush", "throw", "shout", "cheer", "guard"}) {
      EXPECT_THAT(eventsOf(*data, "skill_" + skill),
                  ElementsAre("skill_awakening", "skill_effect01", "action", "skill_effect02"));
    }
    // The spin has two more events than the other skills, both before the first effect, so it
    // cannot share their list.
    EXPECT_THAT(eventsOf(*data, "skill_spin"),
                ElementsAre("skill_awakening", "subaction", "subaction", "skill_effect01", "action", "skill_effect02"));
  }
  // A fighter that lost its "attack_1" would be skipped above without a failure; the count is what
  // notices when that happens to many, or when the folder lists too little.
  EXPECT_GE(fighters, 35);
}

}  // namespace
