// Whatever a table or the balance file gives lands where the player looks for it.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/events.h"
#include "data/records/quests.h"
#include "data/records/shop.h"
#include "data/records/stages.h"
#include "data/records/supplies.h"
#include "data/records/world.h"
#include "data/shop_goods_info.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/requests/account/network_common.h"
#include "net/requests/account/network_msg.h"
#include "net/requests/account/network_shop.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"
#include "player/rewards/reward_names.h"
#include "registry/popup_id.h"
#include "registry/shop_page.h"
#include "school/facilities/cooking/food_combine_cell.h"
#include "server/account/user.h"
#include "server/frame/game.h"
#include "server/mail/mail.h"
#include "server/school/school.h"
#include "shop/store/game_shop_child_ui.h"
#include "shop/store/game_shop_confirm_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "support/engine/hollow_texts.h"
#include "support/engine/screen_fit.h"
#include "support/mail_journey.h"
#include "support/numbers_agree.h"
#include "support/player.h"
#include "support/world_commander.h"
#include "world/popups/commands/game_world_monster_popup.h"

namespace {

using server::Reward;

/// How a reward is told apart from another of its kind.
auto keyOf(const Reward& reward) {
  // The amount is left out on purpose: 10 gems and 50 gems are one key, while two foods of
  // different kinds are two.
  return std::tuple{reward.type, reward.kind};
}

// Gathers rewards without repeats. `seen` holds the keys met so far and `all` keeps the first
// reward of each key, in the order of adding, with that first one's amount.
struct Rewards {
  std::vector<Reward> all;
  std::set<std::tuple<eReward, int>> seen;

  void add(const Reward& reward) {
    // The test for None comes first, so an empty table slot never enters `seen`. `insert` reports
    // true in `second` only for a new key: after 10 gems, a later 50 gems is dropped and the 10
    // stays.
    if (reward.type != eReward::None && seen.insert(keyOf(reward)).second) all.push_back(reward);
  }
  // Works for the row types that `Reward::fromRow` accepts; tables that spread type, kind and
  // amount over other columns go through `Reward::fromTable` in `everyReward`.
  template <class Row>
  void addRowsOf() {
    for (const Row& row : gameTables().all<Row>()) add(Reward::fromRow(row));
  }
  /// [type, kind, amount] or [weight, type, [kinds], count, ...] rows of the balance file.
  void addListed(Reply rows) {
    for (const Reward& reward : Reward::listFrom(rows)) add(reward);
  }
  // Takes rows laid out as [weight, type, [kinds], count] and adds one reward for each kind a draw
  // could pick. The row's own count is passed over and 1 is used, since the key rests on type and
  // kind alone.
  void addDrawn(Reply rows) {
    for (const Reply row : rows) {
      for (const Reply kind : row[2]) add({row[1].as<eReward>(), kind.as<int>(), 1});
    }
  }
};

/// Every reward that the starter content can give, once for each kind of thing.
std::vector<Reward> everyReward(Player& player) {
  Rewards rewards;
  rewards.addRowsOf<DataQuestList>();
  rewards.addRowsOf<DataQuestPointReward>();
  rewards.addRowsOf<DataMonthAttend>();
  rewards.addRowsOf<DataWeeklyAttend>();
  rewards.addRowsOf<DataWeeklyReward>();
  rewards.addRowsOf<DataFundPackage>();
  // The chapter rewards are asked for by difficulty, so both passes are needed to cover the normal
  // and the hard chapters.
  for (const bool hard : {false, true}) {
    for (const DataChapterReward& row : gameTables().chapterRewards(hard)) rewards.add(Reward::fromRow(row));
  }
  // From here on each table keeps its type, kind and amount in columns of its own, so the three
  // are picked by hand, in that order. A changed column layout must be followed here.
  for (const DataGuide& row : gameTables().all<DataGuide>()) {
    rewards.add(Reward::fromTable(toEnum<eReward>(row.guideValue6), row.guideValue7, row.guideValue8));
  }
  for (const DataLevelUpEvent& row : gameTables().all<DataLevelUpEvent>()) {
    rewards.add(Reward::fromTable(toEnum<eReward>(row.levelEventValue2), row.levelEventValue3, row.levelEventValue4));
  }
  for (const DataGoodsList& row : gameTables().all<DataGoodsList>()) {
    rewards.add(Reward::fromTable(toEnum<eReward>(row.goodsValue11), row.goodsValue12, row.goodsValue13));
  }
  for (const DataGroupPackage& row : gameTables().all<DataGroupPackage>()) {
    rewards.add(Reward::fromTable(toEnum<eReward>(row.packageValue9), row.packageValue10, row.packageValue11));
  }
  // The amount is fixed at 1 here; only type and kind decide whether the reward is new.
  for (const DataBossReward& row : gameTables().all<DataBossReward>()) {
    rewards.add(Reward::fromTable(row.rewardType, static_cast<int>(row.rewardParam1), 1));
  }
  for (const DataCollection& row : gameTables().all<DataCollection>()) {
    rewards.add(Reward::fromTable(row.rewardType, row.rewardValue, row.rewardCount));
  }
  // The balance lists are read through the server's game, which is reached inside `edit`. The
  // lambda fills `rewards` by reference, and the result is returned right after.
  player.edit([&rewards](server::User& user) {
    const server::Game& game = user.game;
    for (const char* list :
         {"account.starterRewards", "shop.firstPurchaseRewards", "guild.boxContents", "guide.defaultReward"}) {
      rewards.addListed(game.balance(list));
    }
    // The boxes are a list of lists, one for each box, so each box is handed on by itself. The
    // market shelves below are nested the same way, but hold drawn rows.
    for (const Reply box : game.balance("items.boxes")) rewards.addListed(box);
    rewards.addDrawn(game.balance("giftBox.contents"));
    rewards.addDrawn(game.balance("giftBox.bonusContents"));
    for (const Reply shelf : game.balance("market.shelves")) rewards.addDrawn(shelf);
  });
  return rewards.all;
}

/// What the client shows of a reward's kind: a purse, a count in the bag, on a recipe or in a list of cards.
int64_t shown(const Reward& reward) {
  // Reads the client's own managers and not the server, so a change is seen here only once the
  // client has taken in the reply.
  ItemManager& items = *ItemManager::getInstancePtr();
  // Finds a stack by its data id. A thing that is not in the list counts as 0 and not as an error,
  // so the first of a kind reads as a rise from 0.
  const auto held = [](const ItemConsumeBag::ItemList& list, int id) {
    const auto item = std::ranges::find(list, static_cast<DataId>(id),
                                        [](const CConsumeItem* held) { return static_cast<DataId>(held->data->id); });
    return item == list.end() ? 0 : (*item)->count;
  };
  switch (reward.type) {
    case eReward::Gem: return items.GetCash(eCashType::Gem);
    case eReward::Gold: return items.GetCash(eCashType::Gold);
    case eReward::Energy: return items.GetCash(eCashType::Energy);
    case eReward::WorldEnergy: return items.GetCash(eCashType::WorldEnergy);
    case eReward::RedStone: return items.GetCash(eCashType::RedStone);
    case eReward::BlueStone: return items.GetCash(eCashType::BlueStone);
    case eReward::YellowStone: return items.GetCash(eCashType::YellowStone);
    case eReward::GachaTicket: {
      // The reward's kind is the place in this array: 0 is the single item ticket and 3 the eleven
      // character ticket. The order must stay, and a kind outside 0 to 3 makes `at` throw.
      constexpr std::array kTickets{eCashType::ItemSummonTicket, eCashType::CharSummonTicket,
                                    eCashType::ItemElevenSummonTicket, eCashType::CharElevenSummonTicket};
      return items.GetCash(kTickets.at(static_cast<size_t>(reward.kind)));
    }
    case eReward::ConsumeItem:
      return held(items.consumeBag().GetConsumeList(ItemConsumeBag::kAllCategories), reward.kind);
    case eReward::Food: return held(items.consumeBag().GetConsumeList(ConsumeCategory::Food), reward.kind);
    case eReward::FoodIngredients: {
      const CFoodMaterial* material = items.consumeBag().GetHaveFoodMaterial(reward.kind);
      return material ? material->count : 0;
    }
    case eReward::Jewel: {
      const JewelItem* jewel = items.jewels().FindJewelItem(reward.kind);
      return jewel ? jewel->count : 0;
    }
    case eReward::SkillMaterial: return items.GetGuildSkillMaterial(reward.kind);
    // Characters, like the equipment below, are counted by entries, one for each copy held, and
    // not by a stored count.
    case eReward::Character: return std::ssize(items.inventory().FindCharType(reward.kind));
    case eReward::Item:
      return std::ranges::count(items.inventory().equipment(), static_cast<DataId>(reward.kind), &GameItem::dataId);
    // No count can be -1, so it marks a type that has no case above. A new reward type in the
    // tables stops the landing test until a case is added.
    default: return -1;
  }
}

/// What one reward adds to what `shown` counts.
int64_t gainOf(const Reward& reward) {
  // Must agree with the way `shown` counts: a character or an item raises the number of entries by
  // 1 whatever its amount, while 500 gold raises the purse by 500.
  return reward.type == eReward::Character || reward.type == eReward::Item ? 1 : reward.amount;
}

TEST(Rewards, EveryRewardOfTheStarterContentLandsWhereTheClientShowsIt) {
  Player player{Account::afterTutorial()};
  const std::vector<Reward> rewards = everyReward(player);
  // An empty or nearly empty list would let the loops below pass without checking anything, so at
  // least 41 different rewards are asked for.
  ASSERT_GT(rewards.size(), 40U);

  // The gift tab keeps a few dozen posts, so the gifts go in turns.
  constexpr size_t kTurn = 30;
  for (size_t first = 0; first < rewards.size(); first += kTurn) {
    // The last turn is cut to what is left: 70 rewards would go as 30, 30 and 10.
    const std::span turn{rewards.begin() + static_cast<std::ptrdiff_t>(first), std::min(kTurn, rewards.size() - first)};
    std::vector<PostId> posts;
    player.edit([&](server::User& user) {
      for (const Reward& reward : turn) {
        // Each gift holds a single reward, so the first id returned is its post, and
        // `posts[index]` belongs to `turn[index]`. The claims below rely on the two staying in
        // step.
        posts.push_back(server::storeGift(user, {GiftKind::Attendance, {reward}})[0].asUInt());
      }
    });
    for (size_t index = 0; index < turn.size(); ++index) {
      const Reward& reward = turn[index];
      SCOPED_TRACE(fmt::format("reward {} of kind {}", toInt(reward.type), reward.kind));
      // Read right before its own claim, so that whatever earlier claims of the run added is
      // already in it.
      const int64_t before = shown(reward);
      ASSERT_NE(before, -1) << "a kind of reward that the client has no place for";
      // The claim is answered later; `settle` must come between it and the second reading, or the
      // old count could be compared.
      NNetworkMsg::Msg_Gift_Recv_Send(posts[index]);
      player.settle();
      EXPECT_EQ(shown(reward), before + gainOf(reward));
    }
  }

  // What the client shows is what the server keeps.
  std::vector<int64_t> held;
  // Taken after the last claim and before the new login. The counts read afterwards must match
  // these, place by place.
  for (const Reward& reward : rewards) held.push_back(shown(reward));
  player.relogin();
  for (size_t index = 0; index < rewards.size(); ++index) {
    EXPECT_EQ(shown(rewards[index]), held[index]) << toInt(rewards[index].type) << " of kind " << rewards[index].kind;
  }
}

}  // namespace

namespace {

// Row ids of the starter content, on which the tests below rest. The ingredient ids are also the
// kind of a FoodIngredients reward, and the recipe ids pick rows of the cafeteria's list.
constexpr DataId kRice = 1, kEgg = 2;
constexpr uint32_t kGrowthFund = 4001;
constexpr int32_t kFreshmanKit = 2001;
constexpr int kRiceBall = 1, kLunchBox = 2;

// Null when the player holds none of it. The tests that read `count` straight from the result need
// an account that already has the ingredient.
const CFoodMaterial* ingredient(DataId id) {
  return ItemManager::getInstancePtr()->consumeBag().GetHaveFoodMaterial(id);
}

/// The cafeteria's list row of a recipe.
engine::Node& recipeRow(Player& player, int recipe) {
  // Looks for the recipe's name among the texts and climbs from the match to the cell around it. A
  // text with the same name outside the list has no such cell above it, so the climb ends at the
  // root and the search goes on. The cafeteria must be open.
  const std::string& name = gameTables().GetNormalData<DataFoodRecipe>(recipe)->recipeName;
  for (engine::Node* text : player.findAll("text_food_name")) {
    if (player.text(text) != name) continue;
    for (engine::Node* up = text->parent(); up; up = up->parent()) {
      if (dynamic_cast<FoodCombineCell*>(up)) return *up;
    }
  }
  throw DriverError("the cafeteria lists no such recipe");
}

// Gives the text as "held/needed", such as "5/2", or an empty string when the slot's label is
// missing or hidden. Callers compare with the empty string to show that a slot is unused.
std::string countOnRow(Player& player, int recipe, int slot) {
  engine::Node* count = recipeRow(player, recipe).findByName(fmt::format("num_ingredient_{}", slot));
  return count && count->isVisible() ? player.text(count) : std::string{};
}

/// How far apart two colours stand in lightness, from 1 (the same) to 21 (black on white).
double contrast(engine::Color a, engine::Color b) {
  // The relative luminance of the WCAG standard: each channel is scaled to 0..1, made linear and
  // weighted by how bright the eye finds it. Black gives 0 and white 1; alpha plays no part.
  const auto luminance = [](engine::Color c) {
    const auto linear = [](uint8_t channel) {
      const double v = channel / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double first = luminance(a);
  const double second = luminance(b);
  const double dark = std::min(first, second);
  const double light = std::max(first, second);
  // The 0.05 keeps the division defined for black and sets the range: white on black is 1.05 /
  // 0.05 = 21, and two equal colours give 1. The lighter always goes on top, so the order of the
  // arguments does not matter.
  return (light + 0.05) / (dark + 0.05);
}

/// Each count of the cafeteria's list stands out from its outline, and lies inside its row's card, clear of the border;
/// the white of the counts that are met stands on no paper, in the list or beside the chosen dish.
void expectRowCountsLegible(Player& player) {
  EXPECT_THAT(hollowTexts(player, *player.layer().FindPopupUI(PopupId::SchoolFood)), testing::IsEmpty());
  // In the row's own units, like the outline's width; both are scaled to the screen below.
  constexpr float kBorder = 4;
  int seen = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    for (engine::Node* node : player.findAll(fmt::format("num_ingredient_{}", slot))) {
      auto* count = dynamic_cast<engine::Text*>(node);
      // Slots that a recipe does not use keep their nodes but hide them, so hidden labels are
      // skipped and left out of `seen`.
      if (!count || !count->isVisibleInTree()) continue;
      ++seen;
      const engine::TextStyle& style = count->style();
      EXPECT_GE(contrast(style.color, style.outlineColor), 3) << player.text(count) << " in slot " << slot;
      engine::Node* row = count->parent();
      while (row && !dynamic_cast<FoodCombineCell*>(row)) row = row->parent();
      ASSERT_NE(row, nullptr);
      const engine::Rect card = row->findByName("button_list")->worldBounds();
      // One local unit along x, measured on the screen, gives the scale. If it comes to 0.5 and
      // the outline is 2 wide, the margin asked for below is (2 + 4) * 0.5 = 3. This holds for
      // labels that are not rotated.
      const float scale = count->toWorld({1, 0}).x - count->toWorld({}).x;
      const engine::Rect text = count->worldBounds();
      const float edge = (style.outlineWidth + kBorder) * scale;
      // The text's box grown by the outline and the border must still lie in the card on all four
      // sides. The margin is added because the check takes the box as that of the glyphs without
      // their outline.
      EXPECT_TRUE(text.x - edge >= card.x && text.maxX() + edge <= card.maxX() && text.y - edge >= card.y &&
                  text.maxY() + edge <= card.maxY())
          << player.text(count) << " in slot " << slot << " runs into its row's border";
    }
  }
  // Without this, renamed or hidden labels would leave the loops with nothing to check and the
  // test would pass.
  EXPECT_GT(seen, 0);
  // And so do the chosen dish's own.
  for (int slot = 1; slot <= 2; ++slot) {
    const auto& count = player.get<engine::Text>(fmt::format("node_dish > num_material_{}", slot));
    EXPECT_GE(contrast(count.style().color, count.style().outlineColor), 3) << "the dish's slot " << slot;
  }
}

void openCafeteria(Player& player) {
  player.open(PopupId::SchoolFood);
  player.settle();
  player.run(0.5s);
}

TEST(Rewards, ANewcomerHoldsTheIngredientsOfAFirstDishWhateverTheRoad) {
  Player player{Account::fresh()};
  ASSERT_TRUE(ingredient(kRice) && ingredient(kEgg));
  const ItemConsumeBag& bag = ItemManager::getInstancePtr()->consumeBag();
  // The rice ball takes 1 rice and the lunch box 2 rice and 1 egg, so a new account needs both
  // ingredients for the second check to hold.
  EXPECT_TRUE(bag.IsCookMaterial(*gameTables().GetNormalData<DataFoodRecipe>(kRiceBall)));
  EXPECT_TRUE(bag.IsCookMaterial(*gameTables().GetNormalData<DataFoodRecipe>(kLunchBox)));
}

TEST(Rewards, TheQuestChestNamesItsEggsAndTheLunchBoxCountsThem) {
  // The progress is put in on the server's side so that two quests can be claimed at once; the
  // loop below expects the 10 gems first and the 10 energy second.
  Player player{Account::afterTutorial().with([](server::User& user) {
    user.addQuestProgress(QuestType::ArenaBattle, 2);
    user.addQuestProgress(QuestType::StageClear, 3);
  })};
  // Read before any claim, so the chest's 3 eggs can be told from those already held.
  const int eggs = ingredient(kEgg)->count;
  player.tap("button_quest");
  player.waitFor("button_achive");
  player.run(1s);
  for (const char* said : {"Gems x10", "Energy x10"}) {
    player.tap("button_reward");
    player.settle();
    player.run(2s);
    EXPECT_TRUE(player.seesText(said));
  }
  // The chest takes two taps, one on the chest and one on a `button_reward`, the name that the
  // quests' claim buttons bear too. The quest claims are therefore finished first.
  player.tap("button_point_reward_60");
  player.run(1s);
  player.tap("button_reward");
  player.waitForText("You received Energy x10, Egg x3.");
  player.screenshot("rewards_chest_claimed");
  EXPECT_EQ(ingredient(kEgg)->count, eggs + 3);

  player.back();
  player.settle();
  openCafeteria(player);
  // The label must follow the claim: with 2 eggs before it, the lunch box reads "5/1", as it needs
  // one egg.
  EXPECT_EQ(countOnRow(player, kLunchBox, 2), fmt::format("{}/1", eggs + 3));
  EXPECT_EQ(countOnRow(player, kLunchBox, 3), "") << "a slot without an ingredient counts nothing";
}

TEST(Rewards, TheCafeteriasListCountsWhatCookingTook) {
  Player player{Account::afterTutorial().with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 5);
  })};
  const int rice = ingredient(kRice)->count;
  openCafeteria(player);
  // Each row has a button of this name, so it is looked up inside the rice ball's row and not on
  // the whole screen.
  player.tap(recipeRow(player, kRiceBall).findByName("button_list"));
  player.run(0.5s);
  player.tap("button_cook");
  player.settle();
  player.run(0.5s);
  // Stops here if the dish was not cooked, since the labels below would then be measured against a
  // stock that never changed.
  ASSERT_EQ(ingredient(kRice)->count, rice - 1);
  EXPECT_EQ(countOnRow(player, kRiceBall, 1), fmt::format("{}/1", rice - 1));
  // Both recipes draw on the same rice, so the row that was not cooked must change too: from 5
  // rice, the rows go to "4/1" and "4/2".
  EXPECT_EQ(countOnRow(player, kLunchBox, 1), fmt::format("{}/2", rice - 1));
  player.screenshot("rewards_cafeteria_after_cooking");
}

}  // namespace

namespace {

/// The sprites in `root` that show this picture.
std::vector<engine::Sprite*> spritesOf(engine::Node& root, const std::string& picture) {
  // Compares frames and not names: a sprite made only for this lends its frame, and a match means
  // the same picture. Hidden nodes are walked as well, and `root` itself is included.
  std::vector<engine::Sprite*> found;
  const auto frame = engine::Sprite::create(picture)->frame();
  const std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite && sprite->frame() == frame)
      found.push_back(sprite);
    for (engine::Node* child : node.children()) walk(*child);
  };
  walk(root);
  return found;
}

TEST(Rewards, AMonsterShowsItsIngredientAndTheHuntStoresAndNamesIt) {
  Commander player;
  // The spoils come in a push that answers no command; the top bar shows what of them is currency at once.
  const NumbersWatch numbers{player};
  const int rice = ingredient(kRice)->count;
  player.openMap();
  auto& popup = player.attackTheMonster();
  player.run(1s);
  player.screenshot("rewards_monster_popup");
  const engine::Rect list = player.get("listview_reward").worldBounds();
  const auto shown = spritesOf(popup, "ingredient_rice.png");
  // Must come before `front()` below, which needs a sprite to be there. Two matches would also
  // fail, since the monster should show its rice once.
  ASSERT_EQ(shown.size(), 1U) << "the monster of the first level leaves rice";
  // Tests the middle of the picture, turned into screen coordinates to match the list's box. A
  // picture cut at its edge still passes.
  EXPECT_TRUE(list.contains(shown.front()->toWorld(shown.front()->contentSize().center())))
      << "within the part of the list that shows without scrolling";

  player.tap("button_auto_setting");
  player.tap("button_attack");
  player.settle();
  // The text is waited for, and not just `settle`, because the spoils arrive some time after the
  // attack was answered.
  player.waitForText("Rice x1", 60s);
  player.screenshot("rewards_hunt_spoils");
  EXPECT_EQ(ingredient(kRice)->count, rice + 1);
  player.relogin();
  EXPECT_EQ(ingredient(kRice)->count, rice + 1) << "the server keeps it too";
}

TEST(Rewards, LevelGiftsAndFundStepsSayWhatTheyPutInTheMailBoxAndReceiveAllSaysWhatAllGave) {
  Player player{Account::afterTutorial().atLevel(10)};
  NNetworkCommon::Level_Up_Event_Reward_Send(5);
  player.settle();
  player.waitForText("In your mail box: Gems x50, Gold x5,000, Early Bell (1 hour) x1.");

  // Takes the fund's first row. The purchase, the claimed step and the expected text all come from
  // this one row, so a changed table needs no change here.
  const DataFundPackage& fund = *gameTables().GetMultFirstData<DataFundPackage>(RowId{kGrowthFund});
  // The doubled braces are fmt's way to write plain ones, so the result is a small JSON object.
  // Its product id must be that of the fund being bought.
  const std::string receipt = fmt::format(R"({{"orderId":"rewards-1","productId":"{}"}})", fund.productId);
  NNetworkShop::Shop_Fund_Send(kGrowthFund, fund.fundLevel, receipt, "", {});
  player.settle();
  player.run(3s);
  // The fund must be bought before one of its steps can be claimed, so the purchase gets time to
  // finish first.
  NNetworkShop::Shop_Fund_Reward_Send(static_cast<int>(kGrowthFund), fund.stepCondition);
  player.settle();
  player.waitForText(fmt::format("In your mail box: {}.",
                                 rewardLine(tableReward(fund.rewardType, fund.rewardParam1, fund.rewardParam2))));

  player.run(1.5s);
  std::vector<PostId> gifts;
  player.edit([&gifts](server::User& user) {
    for (const Reward& reward :
         {Reward{eReward::Gem, 0, 10}, Reward{eReward::FoodIngredients, 2, 2}, Reward{eReward::Gem, 0, 5}}) {
      gifts.push_back(server::storeGift(user, {GiftKind::Attendance, {reward}})[0].asUInt());
    }
  });
  // Read after the gifts are stored and before they are claimed. Storing puts nothing in the
  // purse, so the rise is the 10 + 5 gems of the two gem gifts.
  const int64_t gems = player.cash(eCashType::Gem);
  NNetworkMsg::Msg_Gift_Recv_All(gifts);
  player.waitUntil([&] { return player.cash(eCashType::Gem) == gems + 15; });
  player.settle();
  player.run(1s);
  // The two gem gifts are summed into one entry, 10 + 5 = 15, and the eggs follow in the same
  // sentence. The check after it shows that a single gift is not told on its own.
  EXPECT_TRUE(player.seesText("You received Gems x15, Egg x2.")) << "once, for all three";
  EXPECT_FALSE(player.seesText("You received Gems x5."));
}

TEST(Rewards, AReceiveAllThatCannotStartLeavesLaterClaimsTheirWords) {
  Player player{Account::afterTutorial()};
  std::vector<PostId> gifts;
  player.edit([&gifts](server::User& user) {
    for (const int gems : {3, 4, 7}) {
      gifts.push_back(server::storeGift(user, {GiftKind::Attendance, {Reward{eReward::Gem, 0, gems}}})[0].asUInt());
    }
  });
  // The first gift is still on its way, so the round of the second cannot start.
  ASSERT_TRUE(NNetworkMsg::Msg_Gift_Recv_Send(gifts[0]));
  NNetworkMsg::Msg_Gift_Recv_All({gifts[1]});
  player.waitForText("You received Gems x3.");
  player.run(3s);
  // A round that never started must not leave the client silent. This single claim comes well
  // after it and must still be told in its own words.
  ASSERT_TRUE(NNetworkMsg::Msg_Gift_Recv_Send(gifts[2]));
  player.waitForText("You received Gems x7.");
}

TEST(Rewards, AClaimRightAfterAnotherIsToldBesideIt) {
  Player player{Account::afterTutorial()};
  std::vector<PostId> gifts;
  player.edit([&gifts](server::User& user) {
    for (const int gems : {3, 4}) {
      gifts.push_back(server::storeGift(user, {GiftKind::Attendance, {Reward{eReward::Gem, 0, gems}}})[0].asUInt());
    }
  });
  ASSERT_TRUE(NNetworkMsg::Msg_Gift_Recv_Send(gifts[0]));
  player.settle();
  ASSERT_TRUE(player.seesText("You received Gems x3."));
  ASSERT_TRUE(NNetworkMsg::Msg_Gift_Recv_Send(gifts[1]));
  player.settle();
  EXPECT_TRUE(player.seesText("You received Gems x4."));
  EXPECT_TRUE(player.seesText("You received Gems x3.")) << "the first is not cut short";
  // By now the first message may be gone; only the second is asked for, which shows that it does
  // not leave together with the first.
  player.run(0.8s);
  EXPECT_TRUE(player.seesText("You received Gems x4.")) << "the second shows for its own time";
}

TEST(Rewards, TheBuyConfirmationNamesWhatTheGoodsGive) {
  Player player{Account::afterTutorial()};
  auto& shop = dynamic_cast<GameShopPopupUI&>(player.open(PopupId::Shop));
  shop.SetSelectBtn(toInt(ShopPage::Special));
  player.settle();
  // The button is looked up within the Special page, so a button of the same name on another page
  // cannot be tapped by mistake.
  player.tap(shop.pages().at(toInt(ShopPage::Special))->findByName("button_purchase_1"));
  player.settle();
  const auto& confirm = dynamic_cast<GameShopConfirmUI&>(*player.layer().FindPopupUI(PopupId::ShopConfirm));
  // Checked before `goods()` is followed below, as it is null while no goods are chosen.
  ASSERT_TRUE(confirm.isVisible() && confirm.goods());
  EXPECT_EQ(confirm.goods()->goodsId, kFreshmanKit);
  engine::Node* contents = confirm.findByName("text_goods");
  ASSERT_TRUE(contents && contents->isVisibleInTree());
  EXPECT_EQ(player.text(contents), "300 Gems\n20,000 Gold\n5 Lunch Box");
}

/// A reward as a screen should name it: its thing and how many.
struct Named {
  // Used for what the server or the tables promise; `namedGoods` gives the other side, what the
  // screen really says.
  std::string name;
  int64_t count = 0;
};

/// What the screen names, each name with the count beside it: the words of every visible name node, and those of the
/// count node of its own cell or row, or none where the name says its count itself.
std::vector<std::pair<std::string, std::string>> namedGoods(const Player& player, std::string_view nameNode,
                                                            std::string_view countNode = {}) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (engine::Node* name : player.findAll(nameNode)) {
    if (!name->isVisibleInTree()) continue;
    std::string count;
    // Climbs from the name until an ancestor holds a node called `countNode`, so the nearest count
    // wins. This pairs rightly as long as each cell has its own count node. With an empty
    // `countNode` the loop does not run and the count stays empty.
    for (engine::Node* up = name->parent(); up && !countNode.empty(); up = up->parent()) {
      if (engine::Node* beside = up->findByName(countNode)) {
        count = player.text(beside);
        break;
      }
    }
    shown.emplace_back(player.text(name), count);
  }
  return shown;
}

/// Expects each reward to be named beside its own count, in the same text or the same cell.
void expectNamedWithCounts(const std::vector<std::pair<std::string, std::string>>& shown,
                           const std::vector<Named>& rewards) {
  for (const Named& reward : rewards) {
    // The name may be part of a longer text, such as "Egg x3", but the amount must stand in the
    // same text or in the count paired with it. An amount elsewhere on the screen does not help.
    const bool named = std::ranges::any_of(shown, [&](const auto& goods) {
      const auto& [name, count] = goods;
      return name.find(reward.name) != std::string::npos &&
             (namesAmount(count, reward.count) || namesAmount(name, reward.count));
    });
    std::string seen;
    for (const auto& [name, count] : shown) seen += fmt::format(" [{}|{}]", name, count);
    // A failure does not end the loop, so each missing reward is reported. The wording "name with
    // count" is matched by the tests that expect a failure, so the two must change together.
    EXPECT_TRUE(named) << reward.name << " with " << reward.count << ", among" << seen;
  }
}

/// The gifts of a level, as the server gives them when they are claimed.
std::vector<Named> levelGifts(Player& player, int level) {
  std::vector<Named> gifts;
  player.edit([&](server::User& user) {
    for (const DataLevelUpEvent& prize : user.game.tables.all<DataLevelUpEvent>()) {
      if (prize.level != level) continue;
      // Name and amount are worked out from the row's type and both values, as the amount does not
      // sit in the same column for each type: for gold it is in `levelEventValue3`.
      const auto type = toEnum<eReward>(prize.levelEventValue2);
      gifts.push_back({rewardName(type, prize.levelEventValue3),
                       amountGiven(type, prize.levelEventValue3, prize.levelEventValue4)});
    }
  });
  return gifts;
}

TEST(Rewards, TheLevelGiftsAndTheGiftBoxNameTheirRewardsWithTheirCounts) {
  Player player{Account::afterTutorial().atLevel(10)};
  player.open(PopupId::LevelUpEvent);
  player.run(0.5s);
  // The gifts of level 5, each named beside the count that claiming it gives.
  const std::vector<Named> levelFive = levelGifts(player, 5);
  // Level 5 gives gems, gold and an Early Bell. Without the right number of gifts, the check below
  // could pass on an empty list.
  ASSERT_THAT(levelFive, testing::SizeIs(3));
  EXPECT_THAT(levelFive, testing::Contains(testing::Field(&Named::name, "Gold")));
  expectNamedWithCounts(namedGoods(player, "text_name", "num"), levelFive);
  // Were the server to give other gold than the screen tells, a player would meet a count that lies.
  constexpr int kOtherGold = 4321;
  int was = 0;
  player.edit([&](server::User& user) {
    for (const DataLevelUpEvent& prize : user.game.tables.all<DataLevelUpEvent>()) {
      if (prize.level != 5 || toEnum<eReward>(prize.levelEventValue2) != eReward::Gold) continue;
      // The row is changed in place through the cast, and `exchange` keeps the old value so that
      // it can be put back further down.
      was = std::exchange(const_cast<DataLevelUpEvent&>(prize).levelEventValue3, kOtherGold);
    }
  });
  // Still 0 means that no gold row of level 5 was found, and the check below would then prove
  // nothing.
  ASSERT_NE(was, 0);
  // The popup still shows the old gold while the server's table says 4321. The macro passes only
  // on exactly one failure with this text, so the other two gifts must still match.
  EXPECT_NONFATAL_FAILURE(expectNamedWithCounts(namedGoods(player, "text_name", "num"), levelGifts(player, 5)),
                          "Gold with 4321");
  // Puts the old amount back before the test goes on, so nothing later reads the changed table.
  player.edit([&](server::User& user) {
    for (const DataLevelUpEvent& prize : user.game.tables.all<DataLevelUpEvent>()) {
      if (prize.level == 5 && toEnum<eReward>(prize.levelEventValue2) == eReward::Gold)
        const_cast<DataLevelUpEvent&>(prize).levelEventValue3 = was;
    }
  });
  player.back();
  player.settle();

  player.skip(31min);
  player.settle();
  player.open(PopupId::GiftBox);
  player.settle();
  player.run(0.5s);
  // Whatever the box drew, it is one of the things that it holds, with that thing's own count.
  std::vector<Named> held;
  player.edit([&held](server::User& user) {
    for (const char* contents : {"giftBox.contents", "giftBox.bonusContents"}) {
      for (const Reply row : user.game.balance(contents)) {
        // One entry for each kind that the row could draw, all with the row's count from `row[3]`.
        // What was drawn cannot be foretold, so the text is held against the whole list.
        for (const Reply kind : row[2])
          held.push_back({rewardName(row[1].as<eReward>(), kind.as<int>()), row[3].as<int>()});
      }
    }
  });
  // No count node is named, since the gift box writes name and amount in one text. That is why
  // both are looked for in `box[0].first` below.
  const auto box = namedGoods(player, "text_reward_name");
  ASSERT_EQ(box.size(), 1U);
  const auto drawn = std::ranges::find_if(held, [&](const Named& goods) {
    return box[0].first.find(goods.name) != std::string::npos && namesAmount(box[0].first, goods.count);
  });
  EXPECT_NE(drawn, held.end()) << box[0].first;
  player.screenshot("rewards_gift_box");
}

}  // namespace

namespace {

/// The screens that name and count rewards, each checked to fit the window and pictured.
class RewardScreens : public testing::TestWithParam<engine::Size> {};

// Adds the window's size so the pictures of different sizes do not overwrite each other, as in
// "rewards_claim_said_1280x720". It reads the current parameter, so it works only inside a running
// TEST_P.
std::string sized(std::string_view name) {
  const engine::Size size = testing::TestWithParam<engine::Size>::GetParam();
  return fmt::format("{}_{}x{}", name, size.width, size.height);
}

TEST_P(RewardScreens, FitTheWindow) {
  Player player{Account::afterTutorial().atLevel(10).with(
                    [](server::User& user) { user.addQuestProgress(QuestType::ArenaBattle, 2); }),
                GetParam()};
  player.tap("button_quest");
  player.waitFor("button_achive");
  player.run(1s);
  player.tap("button_reward");
  player.settle();
  player.run(0.2s);
  EXPECT_TRUE(player.seesText("You received Gems x10."));
  player.screenshot(sized("rewards_claim_said"));
  player.back();
  player.settle();

  openCafeteria(player);
  // Choosing the lunch box fills the dish's own counts, which use the same node names as the
  // list's rows. The checks below tell them apart by the path "node_dish > ...".
  player.tap(recipeRow(player, kLunchBox).findByName("button_list"));
  player.run(0.5s);
  // With 5 rice and 2 eggs, the rice ball needs 1 rice, and the lunch box needs 2 rice and 1 egg.
  EXPECT_EQ(countOnRow(player, kRiceBall, 1), "5/1");
  EXPECT_EQ(countOnRow(player, kLunchBox, 1), "5/2");
  // The chosen dish's own counts stay its own beside the list's.
  EXPECT_EQ(player.text("node_dish > num_material_1"), "5/2");
  EXPECT_EQ(player.text("node_dish > num_material_2"), "2/1");
  expectRowCountsLegible(player);
  expectFits(player, *player.layer().FindPopupUI(PopupId::SchoolFood), Placement::Centred, "rewards_cafeteria");
  player.back();
  player.settle();

  for (const int goods : {1, 2}) {
    auto& shop = dynamic_cast<GameShopPopupUI&>(player.open(PopupId::Shop));
    shop.SetSelectBtn(toInt(ShopPage::Special));
    player.settle();
    player.tap(shop.pages().at(toInt(ShopPage::Special))->findByName(fmt::format("button_purchase_{}", goods)));
    player.settle();
    player.run(0.5s);
    expectFits(player, *player.layer().FindPopupUI(PopupId::ShopConfirm), Placement::Centred,
               fmt::format("rewards_confirm_{}", goods));
    // The first `back` leaves the confirmation and the second the shop, so the next pass opens the
    // shop anew.
    player.back();
    player.settle();
    player.back();
    player.settle();
  }

  engine::Node& gifts = player.open(PopupId::LevelUpEvent);
  player.run(0.5s);
  expectFits(player, gifts, Placement::Centred, "rewards_level_gifts");
  player.back();
  player.settle();

  player.skip(31min);
  player.settle();
  engine::Node& box = player.open(PopupId::GiftBox);
  player.settle();
  player.run(0.5s);
  expectFits(player, box, Placement::Centred, "rewards_gift_box");
}

TEST_P(RewardScreens, TheMonsterAndItsSpoilsFitTheWindow) {
  Commander player{Account::afterTutorial(), GetParam()};
  player.openMap();
  auto& popup = player.attackTheMonster();
  player.run(1s);
  expectFits(player, popup, Placement::Centred, "rewards_monster");
  player.tap("button_auto_setting");
  player.tap("button_attack");
  player.settle();
  player.waitForText("Rice x1", 60s);
  player.screenshot(sized("rewards_spoils_said"));
}

TEST_P(RewardScreens, AGiftNamesEachOfItsGoodsWithItsCount) {
  Player player{Account::afterTutorial(), GetParam()};
  // One gift with two different goods, so the screen has two names and two counts that could be
  // mixed up.
  player.edit([](server::User& user) {
    server::storeGift(
        user, {.kind = GiftKind::Operator, .goods = {{eReward::Jewel, 2001, 2}, {eReward::FoodIngredients, kEgg, 3}}});
  });
  // The gift was stored on the server's side; logging in again makes sure the client's mail box
  // has it before it is opened.
  player.relogin();
  openFirstGift(player);
  const std::vector<Named> goods{{gameTables().GetNormalData<DataJewelTable>(2001)->jewelName, 2}, {"Egg", 3}};
  expectNamedWithCounts(namedGoods(player, "text_name", "num"), goods);
  const engine::Node* popup = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::PostGiftDetail);
  ASSERT_NE(popup, nullptr);
  expectFits(player, *popup, Placement::Centred, "rewards_gift_goods");

  // A gift of the same goods, each with the other's count: every count is on the screen still, beside the wrong name.
  player.back();
  player.settle();
  player.edit([](server::User& user) {
    server::storeGift(
        user, {.kind = GiftKind::Operator, .goods = {{eReward::Jewel, 2001, 3}, {eReward::FoodIngredients, kEgg, 2}}});
  });
  player.relogin();
  openFirstGift(player);
  // Shows that a 3 is on the screen, now beside the jewel, so the failure expected next comes from
  // the pairing and not from a missing number.
  ASSERT_TRUE(showsAmount(player, 3));
  // Only the egg is checked, because the macro wants exactly one failure and the swapped counts
  // would make both goods fail. The screen pairs the egg with 2, while `goods[1]` asks for 3.
  EXPECT_NONFATAL_FAILURE(expectNamedWithCounts(namedGoods(player, "text_name", "num"), {goods[1]}), "Egg with 3");
}

// Each TEST_P of this suite runs once for each of the three windows, and `windowName` makes the
// suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Sizes, RewardScreens, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
