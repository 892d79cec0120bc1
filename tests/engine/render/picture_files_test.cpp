/*
 * Checks the way of a picture from a file on disk to pixels on the frame. The tests write
 * pictures, sprite sheets and particle recipes, damaged ones among them, load them through the
 * texture and frame caches, and probe the drawn result with `shows`. `misses` gives the loading
 * failures reported since it was last asked, so where a test reads it, it matters when. Tests of
 * background decoding switch it on, make their requests, let `driver.waitUntil` bring the results
 * to the game thread, and switch it off again.
 */
#include <SDL_image.h>

#include <fmt/format.h>

#include <thread>

#include "engine/render/drawing_fixture.h"
#include "engine/render/nine_slice.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PictureFiles : public DrawingTest {
 protected:
  // The sheet names its texture relative to itself, so `name` has to lie one folder deep: from
  // `sheets/a.plist`, `../quarters.png` leads to the picture that `quarters()` puts at the root.
  void writeSheet(const std::string& name, std::string_view frames) {
    quarters();
    files.write(name, propertyList(fmt::format("<key>frames</key><dict>{}</dict><key>metadata</key><dict>"
                                               "<key>textureFileName</key><string>../quarters.png</string></dict>",
                                               frames)));
  }

  // `more` goes into the frame's dictionary as it stands, so it must be whole key and value pairs.
  // The braces of `rect` survive, as fmt reads braces in the format string and not in its
  // arguments.
  static std::string frameEntry(std::string_view name, std::string_view rect, std::string_view more = {}) {
    return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string>{}</dict>", name, rect, more);
  }

  TextureCache& textures = TextureCache::instance();
  SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(PictureFiles, AJpegKnowsItsSizeAndDraws) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 100, 50));
  ASSERT_EQ(IMG_SaveJPG(surface, files.file("photo.jpg").c_str(), 95), 0);
  SDL_FreeSurface(surface);
  const auto* sprite = addAt<Sprite>({50, 50}, frames.picture("photo.jpg"));
  EXPECT_EQ(sprite->contentSize(), (Size{48, 16}));
  EXPECT_TRUE(shows({{50, 50, {200, 100, 50}}}));
}

TEST_F(PictureFiles, DamagedPicturesAreReportedByName) {
  quarters();
  const std::string png = *Files::instance().read("quarters.png");
  // The PNG header holds the width in bytes 16 to 19, highest byte first. Cutting at 20 therefore
  // loses the height, and 0x7f in byte 16 claims a width of more than two billion pixels.
  const std::pair<const char*, std::string> cases[] = {{"empty.png", ""},
                                                       {"words.png", "this is no picture, whatever its name"},
                                                       {"stump.png", png.substr(0, 20)},
                                                       {"giant.png", std::string{png}.replace(16, 1, "\x7f")},
                                                       {"stump.jpg", "\xff\xd8\xff\xe0\xff\xff"}};
  for (const auto& [name, contents] : cases) {
    files.write(name, contents);
    EXPECT_FALSE(Sprite::create(name));
    EXPECT_THAT(misses(), ElementsAre(HasSubstr(name)));
  }

  // Here the header is whole and the pixels are cut short, so the size is known though the picture
  // cannot be decoded. The blue box must stay visible where the sprite would cover it.
  files.write("half.png", png.substr(0, png.size() / 2));
  addBox({0, 0, 100, 100}, kBlue);
  addAt<Sprite>({50, 50}, frames.picture("half.png"));
  EXPECT_TRUE(shows({{40, 60, kBlue}}));
  EXPECT_THAT(misses(), ElementsAre(HasSubstr("half.png")));
}

TEST_F(PictureFiles, OnlyProbesMayMissQuietly) {
  EXPECT_FALSE(frames.tryPicture("a.png") || frames.tryFrame("b.png") || ParticleSystem::tryCreate("c"));
  EXPECT_THAT(misses(), IsEmpty());
  // Each `||` goes on only if the call before it gave nothing, so the four reports below also
  // prove that all four calls ran.
  EXPECT_FALSE(frames.picture("a.png") || frames.frame("b.png") || ParticleSystem::create("c") || frames.addSheet("d"));
  EXPECT_EQ(misses().size(), 4);
}

TEST_F(PictureFiles, ASheetsFramesShowTheirRegionsAndTrimmedOnesKeepTheirPlace) {
  // The blue frame is a 20 by 20 piece of a 40 by 60 original, 20 from its left and 10 from its
  // top. Centred on (20, 30), the original spans x 0 to 40 and y 0 to 60, so blue fills x 20 to 40
  // and y 30 to 50. The probes at (30, 25), (30, 55) and (10, 40) fall in the trimmed margin.
  writeSheet("sheets/a.plist", frameEntry("green", "{{20,0},{20,20}}") +
                                   frameEntry("blue", "{{0,20},{20,20}}",
                                              "<key>sourceSize</key><string>{40,60}</string>"
                                              "<key>sourceColorRect</key><string>{{20,10},{20,20}}</string>"));
  ASSERT_TRUE(frames.addSheet("sheets/a.plist"));
  EXPECT_EQ(frames.frame("green")->texture, textures.load("quarters.png"));
  addAt<Sprite>({10, 90}, frames.frame("green"));
  addAt<Sprite>({20, 30}, frames.frame("blue"));
  addAt<NineSlice>({70, 30}, frames.frame("blue"));
  EXPECT_TRUE(shows({{10, 90, kGreen},
                     {30, 40, kBlue},
                     {10, 40, kBlack},
                     {30, 25, kBlack},
                     {30, 55, kBlack},
                     {80, 40, kBlue},
                     {60, 40, kBlack},
                     {80, 25, kBlack},
                     {80, 55, kBlack}}));
}

TEST_F(PictureFiles, DamagedSheetsAreReported) {
  // The frame would run from x 30 to 50, past the right edge of a picture whose quarters are 20
  // wide.
  writeSheet("sheets/outside.plist", frameEntry("x", "{{30,0},{20,20}}"));
  writeSheet("sheets/garbled.plist", frameEntry("x", "{{30,0}}"));
  files.write("sheets/cut.plist", "<plist><dict><key>frames</key><di");
  files.write("sheets/bare.plist", propertyList("<key>frames</key>"));
  for (const auto& sheet : Files::instance().list("sheets")) {
    EXPECT_FALSE(frames.addSheet(sheet));
    EXPECT_THAT(misses(), ElementsAre(HasSubstr(sheet)));
  }
  // The damaged sheets that name a frame must not leave it behind in the cache.
  EXPECT_FALSE(frames.tryFrame("x"));
}

TEST_F(PictureFiles, ThePurgeSparesSheetFramesAndWhatIsInUse) {
  writeSheet("sheets/kept.plist", frameEntry("kept", "{{0,0},{5,5}}"));
  writeSheet("sheets/loose.plist", frameEntry("shown", "{{0,0},{5,5}}") + frameEntry("idle", "{{0,0},{5,5}}"));
  // The flag in force while a sheet is added decides whether its frames outlast the purge unused:
  // `kept` does, while `idle` goes and `shown` stays only because a sprite uses it.
  frames.setSheetFlag(true);
  frames.addSheet("sheets/kept.plist");
  frames.setSheetFlag(false);
  frames.addSheet("sheets/loose.plist");
  driver.add<Sprite>(frames.frame("shown"));
  addAt<Sprite>({50, 50}, savePicture("shown.png", {{4, 4}, kRed}));
  savePicture("idle.png", {{4, 4}, kRed});

  frames.removeUnusedPictures();
  EXPECT_TRUE(frames.tryFrame("kept") && frames.tryFrame("shown") && textures.contains("shown.png"));
  EXPECT_FALSE(frames.tryFrame("idle") || textures.contains("idle.png"));
  // Removal takes the texture out of the cache only; the sprite still holds it and goes on
  // drawing.
  textures.remove("shown.png");
  EXPECT_FALSE(textures.contains("shown.png"));
  EXPECT_TRUE(shows({{50, 50, kRed}}));
}

TEST_F(PictureFiles, AWorkerMayStartLoadsThatAnswerInOrderOnTheGameThread) {
  const auto known = quarters()->texture;
  // The second pair of parentheses keeps the macro from splitting its argument at the commas
  // inside the braces.
  ASSERT_TRUE((Image{{8, 8}, kGreen}.savePng(files.file("late.png"))));
  textures.setDecodesAhead(true);
  std::vector<TexturePtr> arrived;
  const auto receive = [&, gameThread = std::this_thread::get_id()](const TexturePtr& texture) {
    EXPECT_EQ(std::this_thread::get_id(), gameThread);
    arrived.push_back(texture);
  };
  // The temporary thread is joined at once, so all three requests are made before the game thread
  // can take an answer. That thread alone touches `arrived`, which therefore needs no lock.
  std::jthread{[&] {
    for (const char* name : {"late.png", "absent.png", "quarters.png"}) textures.loadAsync(name, receive);
  }}.join();
  driver.waitUntil([&] { return arrived.size() == 3; });
  textures.setDecodesAhead(false);

  // The failed load keeps its place as a null, and the texture that was loaded beforehand still
  // waits its turn behind the others.
  EXPECT_THAT(arrived, ElementsAre(textures.load("late.png"), nullptr, known));
  EXPECT_THAT(misses(), ElementsAre(HasSubstr("absent.png")));
  addAt<Sprite>({50, 50}, SpriteFrame::of(arrived.front()));
  EXPECT_TRUE(shows({{50, 50, kGreen}}));
}

TEST_F(PictureFiles, APictureLoadedAheadIsDecodedMeanwhileAndOneDrawnAlreadyIsNot) {
  const auto decoded = [](const SpriteFramePtr& frame) {
    return std::get<Texture::File>(frame->texture->source()).decoded.has_value();
  };
  const auto drawn = savePicture("drawn.png", {{4, 4}, kRed});
  addAt<Sprite>({20, 20}, drawn);
  ASSERT_TRUE(shows({{20, 20, kRed}}));
  const auto ahead = savePicture("ahead.png", {{4, 4}, kBlue});
  // Asked for while decoding ahead is off; the same request made again below, once it is on, must
  // still be honoured.
  textures.decodeAhead("ahead.png");
  textures.setDecodesAhead(true);
  // Asked for before `ahead.png`, so that waiting for that one gives this one time to be decoded
  // if it wrongly were.
  textures.decodeAhead("drawn.png");
  textures.decodeAhead("ahead.png");
  driver.waitUntil([&] { return decoded(ahead); });
  textures.setDecodesAhead(false);

  // Its pixels went to the graphics driver when it was drawn, and are not kept twice.
  EXPECT_FALSE(decoded(drawn));
  addAt<Sprite>({60, 60}, ahead);
  EXPECT_TRUE(shows({{60, 60, kBlue}, {20, 20, kRed}}));
  EXPECT_FALSE(decoded(ahead));
}

TEST_F(PictureFiles, ALoadAskedForInTheFrameOfDecodesAheadGoesBeforeThem) {
  const auto decoded = [](const SpriteFramePtr& frame) {
    return std::get<Texture::File>(frame->texture->source()).decoded.has_value();
  };
  std::vector<SpriteFramePtr> ahead;
  for (int index = 0; index < 4; ++index) {
    ahead.push_back(savePicture(fmt::format("ahead{}.png", index), {{512, 512}, kBlue}));
  }
  ASSERT_TRUE((Image{{8, 8}, kGreen}.savePng(files.file("wanted.png"))));
  textures.setDecodesAhead(true);
  for (int index = 0; index < 4; ++index) textures.decodeAhead(fmt::format("ahead{}.png", index));
  // Empty until the load answers, which tells "not yet" from a count of zero. The count is taken
  // inside the callback, at the moment the wanted picture arrives.
  std::optional<long> decodedBefore;
  textures.loadAsync("wanted.png", [&](const TexturePtr&) { decodedBefore = std::ranges::count_if(ahead, decoded); });
  // Waits for the large pictures too, so that going first does not mean the others are dropped.
  driver.waitUntil([&] { return decodedBefore && std::ranges::all_of(ahead, decoded); });
  textures.setDecodesAhead(false);

  EXPECT_EQ(decodedBefore, 0);
}

TEST_F(PictureFiles, PixelsDecodedAheadAreLetGoOfWhetherTheyHaveArrivedOrNot) {
  const auto decoded = [](const SpriteFramePtr& frame) {
    return std::get<Texture::File>(frame->texture->source()).decoded.has_value();
  };
  const auto arrived = savePicture("arrived.png", {{4, 4}, kRed});
  const auto coming = savePicture("coming.png", {{4, 4}, kBlue});
  const auto kept = savePicture("kept.png", {{4, 4}, kGreen});
  textures.setDecodesAhead(true);
  textures.decodeAhead("arrived.png");
  driver.waitUntil([&] { return decoded(arrived); });
  textures.decodeAhead("coming.png");
  textures.decodeAhead("kept.png");
  // One picture has its pixels by now, while the other was only just requested and has none to let
  // go of yet.
  textures.forgetDecodedAhead("arrived.png");
  textures.forgetDecodedAhead("coming.png");
  // `kept.png` was asked for after `coming.png`, so its arrival, with three more steps, leaves
  // time for forgotten pixels to turn up after all.
  driver.waitUntil([&] { return decoded(kept); });
  driver.step(3);
  textures.setDecodesAhead(false);

  EXPECT_FALSE(decoded(arrived) || decoded(coming));
  addAt<Sprite>({20, 20}, arrived);
  addAt<Sprite>({60, 60}, coming);
  EXPECT_TRUE(shows({{20, 20, kRed}, {60, 60, kBlue}}));
}

TEST_F(PictureFiles, ParticlesFlyStayBehindTheirEmitterAndRunOut) {
  savePicture("spark.png", {{6, 6}, kWhite});
  files.write("spark.plist", propertyList("<key>rate</key><integer>10</integer><key>burst</key><integer>50</integer>"
                                          "<key>maxParticles</key><integer>3</integer><key>speed</key><real>40</real>"
                                          "<key>startColor</key><string>#ff0000</string>"
                                          "<key>endColor</key><string>#ff0000ff</string>"));
  // Held weakly, as the system removes itself at the end and the last check needs to see it gone.
  const Weak<ParticleSystem> sparks = addAt<ParticleSystem>({20, 20}, ParticleRecipe::load("spark.plist"));
  sparks->setDuration(1.5f);
  sparks->setRemovesItself(true);
  driver.step();
  sparks->setPosition({80, 20});
  driver.step(30);
  EXPECT_EQ(sparks->particleCount(), 3);
  // The burst of 50 is capped at 3. At speed 40 these climb from y 20 to about 40 in half a
  // second, and stay at x 20 although the emitter has moved. With the cap full, nothing starts at
  // x 80 yet.
  EXPECT_TRUE(shows({{20, 40, kRed}, {20, 20, kBlack}, {80, 40, kBlack}}));
  driver.step(70);
  EXPECT_FALSE(sparks->isEmitting());
  // The first three have died and made room for new ones at the emitter's new place, which fly on
  // after emission has ended.
  EXPECT_TRUE(shows({{20, 40, kBlack}, {80, 42, kRed}}));
  driver.step(60);
  EXPECT_FALSE(sparks);
}

}  // namespace
}  // namespace engine
