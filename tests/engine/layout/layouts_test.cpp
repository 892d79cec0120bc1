/*
 * Loads small layouts written as XML and checks the nodes that come out: their boxes, names,
 * order, texts and pictures, and the faults reported for bad content or markup. Cases that expect
 * a good layout go through show(), which first requires that it has no faults. Cases that expect
 * trouble use write() with faults() or load(), and take the reports out of the diagnostics so that
 * none is left over for the next case.
 */
#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "engine/layout/layout_fixture.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/button.h"

namespace engine {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The box as x, y, width and height in world units, in the order in which the cases list theirs.
std::array<float, 4> boxOf(const Node* node) {
  const Rect box = node->worldBounds();
  return {box.x, box.y, box.width, box.height};
}

std::vector<std::string> childNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node* child : node.children()) names.push_back(child->name());
  return names;
}

TEST_F(LayoutTest, PlacesBoxes) {
  // Boxes are in a layout of 400 by 200, with y upwards. Padding "10 20 30 40" is left, top,
  // right, bottom: 400 - 10 - 30 leaves 360, half of it less 20 is 160 wide, and 200 - 20 - 40 is
  // 140 high. In the weighted row, 400 less 80 and two gaps of 10 leaves 300, shared 1 to 2, so
  // the last panel is 200 wide and starts at 80 + 10 + 100 + 10 = 200.
  const struct {
    const char* body;
    std::array<float, 4> box;
  } cases[] = {
      {R"(<panel name="it" size="40 20"/>)", {180, 90, 40, 20}},
      {R"(<panel name="it" size="40 20" align="top-right" pos="-5 -5" anchor="left"/>)", {355, 175, 40, 20}},
      {R"(<panel name="it" size="40 20" anchor="bottom-left" pos="10 0"/>)", {210, 100, 40, 20}},
      {R"(<panel size="100" align="top-left"><panel name="it" size="10" at="5 5"/></panel>)", {0, 100, 10, 10}},
      {R"(<box pad="10 20 30 40"><panel name="it" w="50%-20" h="*" align="left"/></box>)", {10, 40, 160, 140}},
      {R"(<row gap="10"><panel size="80"/><panel size="* 20"/><panel name="it" size="2* 20" align="top"/></row>)",
       {200, 120, 200, 20}},
      {R"(<row w="*" justify="spread"><panel size="20"/><panel name="it" size="20"/></row>)", {380, 90, 20, 20}},
      {R"(<column h="*" items="left"><panel size="100 20"/><space/><panel name="it" size="20"/></column>)",
       {150, 0, 20, 20}},
      {R"(<grid columns="2" gap="10 4" align="top-left"><panel repeat="3" size="30"/><panel name="it" size="30"/></grid>)",
       {40, 136, 30, 30}},
      {R"(<node name="holder" size="100" align="left"><panel name="it" size="10" align="top"/></node>)",
       {45, 140, 10, 10}},
      {R"(<scroll size="100" content="100 300"><panel name="it" size="10" align="top-left"/></scroll>)",
       {150, 140, 10, 10}},
      {R"(<list size="100" gap="5"><panel size="* 30"/><box h="20"><panel name="it" size="* *"/></box></list>)",
       {150, 95, 100, 20}},
  };
  for (const auto& [body, box] : cases) {
    const Node& root = show(fmt::format(R"(<layout size="400 200" origin="bottom-left">{}</layout>)", body));
    // Layouts of earlier cases stay in the scene under the same names, so the search starts from
    // this root.
    EXPECT_EQ(boxOf(root.findByName("it")), box) << body;
  }
}

// An unnamed pair puts its content straight into the root, while the one named "group" becomes a
// node of its own.
TEST_F(LayoutTest, GroupsAndComponentsAddNoNodeUnlessNamed) {
  const Node& root = show(R"(<layout>
    <define component="pair" first="a">
      <row><node name="{first}"/><slot/><slot name="tail"/></row>
    </define>
    <pair><node name="d" slot="tail"/><node name="b" tag="7"/><column><node name="c"/></column></pair>
    <pair name="group" first="e"/>
  </layout>)");
  // "a" is the default of first. "d" is written before "b" and "c" but asks for the tail slot,
  // which comes after the unnamed one.
  EXPECT_THAT(childNames(root), ElementsAre("a", "b", "c", "d", "group"));
  EXPECT_THAT(childNames(*root.childByName("group")), ElementsAre("e"));
  EXPECT_EQ(root.findByTag(7), root.findByName("b"));
}

TEST_F(LayoutTest, RepeatsCountAndWorkOutSums) {
  // Both i and the position in a list count from 1. Row 1 with i 2 would be n04, but 1*(2-1) is
  // not zero, so unless drops it. The gem has an empty second value and is dropped by if, yet it
  // still uses up number 2, so the star is number 3. A doubled brace stands for a single one.
  const Node& root = show(R"xml(<layout>
    <repeat count="2" var="row" from="0"><node repeat="2" name="n{row*2 + i:02}" unless="{row*(i-1)}"/></repeat>
    <node each="gold|1, gem|, star|1" as="id shown" if="{shown}" name="{id}_{i}{{"/>
  </layout>)xml");
  EXPECT_THAT(childNames(root), ElementsAre("n01", "n02", "n03", "gold_1{", "star_3{"));
}

TEST_F(LayoutTest, TextsShowStringsButNotSamplesAndKeepTheirSide) {
  const Node& root = show(R"(<layout>
    <text name="greeting" text="@HELLO" style="title small"/>
    <text name="score" sample="99" align="right"/>
    <text name="narrow" w="120"/>
  </layout>)");
  EXPECT_EQ(root.find<Text>("greeting")->text(), "Hello there");
  EXPECT_EQ(root.find<Text>("greeting")->style().fontSize, 16);
  EXPECT_GT(root.find<Text>("greeting")->style().outlineWidth, 0);

  auto& score = *root.find<Text>("score");
  EXPECT_EQ(score.text(), "");
  // The text is far longer than the sample, and being aligned right it may grow only to the left,
  // so its right edge stays at 640.
  score.setText("1,234,567");
  EXPECT_FLOAT_EQ(score.worldBounds().maxX(), 640);

  auto& narrow = *root.find<Text>("narrow");
  narrow.setText("A rather long name");
  // A text with a fixed width has to fit into it without breaking into a second line.
  EXPECT_LE(narrow.textSize().width, 120);
  EXPECT_EQ(narrow.lineCount(), 1);
}

TEST_F(LayoutTest, ASizedSpriteFitsAnyPicture) {
  auto& sprite = *show(R"(<layout><sprite name="it" size="64"/></layout>)").find<Sprite>("it");
  sprite.setPicture("theme_header.png");
  // The picture keeps its proportions inside the square of 64, so one twice as wide as high comes
  // out 64 by 32.
  EXPECT_EQ(sprite.contentSize(), (Size{64, 32}));
}

TEST_F(LayoutTest, IsReadOnceAndOutlivesAPurgeOfPictures) {
  show(R"(<layout><button name="it"/></layout>)").removeFromParent();
  driver.step();
  // Written directly rather than through write(), which would clear the layouts and force a new
  // reading of the damaged text.
  driver.dataDir().write("ui/test.xml", "damaged");
  SpriteFrameCache::instance().removeUnusedPictures();
  // A new copy must still have its picture although the purge ran while no copy was in the scene.
  EXPECT_TRUE(layouts.load("ui/test.csb")->find<Button>("it")->normalImage().frame());
}

TEST_F(LayoutTest, FindsFaultsOfContent) {
  // Each body has a single fault, and the check below allows no second one. "@HELLO" resolves to
  // "Hello there", which is too wide for the narrow boxes here.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<sprite src="nothing.png"/>)", R"(missing picture "nothing.png")"},
      {R"(<text text="@NOTHING"/>)", R"(missing string "NOTHING")"},
      {R"(<particles src="nothing.plist"/>)", "missing particles"},
      {R"(<button pos="600 0"/>)", "off the screen"},
      {R"(<text text="@HELLO" w="40"/>)", "overflows"},
      {R"(<text sample="one two three four" wrap="60" h="30"/>)", "overflows"},
      {R"(<box size="40"><text text="@HELLO"/></box>)", "overflows its parent"},
      {R"(<button label="@HELLO" w="60"/>)", "overflows"},
      {R"(<row w="200"><button repeat="2"/></row>)", "children need"},
      {R"(<text font-size="12"/>)", "under 16 px"},
  };
  for (const auto& [body, fault] : cases) {
    EXPECT_THAT(layouts.faults(write(fmt::format("<layout>{}</layout>", body))), ElementsAre(HasSubstr(fault)));
  }
}

TEST_F(LayoutTest, TheCodeReadsTheThemesNamedColoursAndAMissingOneIsReported) {
  EXPECT_EQ(layouts.color("ink"), Color::rgb(0x1d2233));
  EXPECT_EQ(layouts.color("too-dear"), Color::rgb(0xeb4034));
  // Checked before the miss, so that the one report counted below can only come from "plaid".
  EXPECT_TRUE(diagnostics::take().empty());
  EXPECT_EQ(layouts.color("plaid"), std::nullopt);
  const auto misses = diagnostics::take();
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_THAT(misses[0].detail, HasSubstr("plaid"));
}

TEST_F(LayoutTest, AMalformedFileIsReportedWithItsLineAndGivesAnEmptyNode) {
  const std::pair<const char*, const char*> cases[] = {
      {"<node></box>", "mismatch"},
      {"<gadget/>", "is unknown"},
      {R"(<node colour="red"/>)", R"(no attribute "colour")"},
      {R"(<text style="fancy"/>)", R"(no style "fancy")"},
      {R"(<node pos="1 2 3"/>)", "cannot take pos"},
      {R"(<node w="nan"/>)", "cannot take w"},
      {R"(<node color="#12345"/>)", "cannot take color"},
      {R"(<node name="{who}"/>)", "cannot work out {who}"},
      {R"(<node name="{1/0}"/>)", "cannot work out"},
      {R"(<node name="{"/>)", "without its }"},
      {R"(<node repeat="9999999"/>)", "too many"},
      {R"(<define component="loop"><loop/></define><loop/>)", "uses itself"},
      {R"(<badge><node/></badge>)", "no slot"},
      {R"(<gauge fill="plaid"/>)", "ui/components/gauge.xml:"},
      {R"(<node><key ease="wobbly"/></node>)", "cannot take ease"},
      {"<text>words</text>", "loose text"},
  };
  for (const auto& [body, problem] : cases) {
    EXPECT_TRUE(layouts.load(write(fmt::format("<layout>\n\n{}</layout>", body)))->children().empty());
    const auto misses = diagnostics::take();
    ASSERT_EQ(misses.size(), 1u) << body;
    EXPECT_THAT(misses[0].detail, testing::AllOf(testing::StartsWith("ui/test.xml:3: "), HasSubstr(problem)));
  }
  EXPECT_TRUE(layouts.load("ui/absent.csb"));
  EXPECT_EQ(diagnostics::take().size(), 1u);
}

TEST_F(LayoutTest, SurvivesTruncatedDamagedAndDeepFiles) {
  const std::string gallery = Files::instance().read("ui/gallery.xml").value();
  // Stops 20 bytes before the end, so that each shortened copy really lacks something and must
  // show a fault. The step is odd, so the replacement below alternates between "9" and "-".
  for (size_t at = 0; at < gallery.size() - 20; at += 53) {
    EXPECT_FALSE(layouts.faults(write(gallery.substr(0, at))).empty());
    // One changed byte may still leave a valid layout, so this asks only for a node, not for a
    // fault.
    EXPECT_TRUE(layouts.load(write(std::string(gallery).replace(at, 1, at % 2 ? "-" : "9"))));
    driver.step();
  }
  std::string deep;
  for (const char* tag : {"<box>", "</box>"}) {
    // The first round opens 100,000 boxes and the second closes them: well-formed, but deep enough
    // to exhaust the stack if the nesting had no limit.
    for (int level = 0; level < 100'000; ++level) deep += tag;
  }
  EXPECT_THAT(layouts.faults(write("<layout>" + deep + "</layout>")), ElementsAre(HasSubstr("too deeply")));
  (void)diagnostics::take();
}

}  // namespace
}  // namespace engine
