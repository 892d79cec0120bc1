/*
 * Keeps the player's consumables, food and ingredients in step with reply rows and local use.
 * Consumables are owned by `items_`, keyed by id, while `categories_` lists raw pointers to the
 * same objects in arrival order. `AddConsumeItem` fills both and `remove` clears both, so the two
 * must change together. Ingredients sit apart in `materials_`, which the recipe checks read.
 */
#include "player/items/item_consume_bag.h"

#include <algorithm>

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"

namespace {

CConsumeItem* firstOfType(const ItemConsumeBag::ItemList& items, ConsumeType type) {
  const auto found = std::ranges::find(items, type, [](const CConsumeItem* item) { return item->data->consumeKind; });
  return found == items.end() ? nullptr : *found;
}

}  // namespace

ItemConsumeBag::~ItemConsumeBag() {
  for (const auto& [id, item] : items_) item->retire();
}

bool ItemConsumeBag::LoadConsumeItem(Reply row) {
  return UpdateConsumeItem(row[0].as<DataId>(), row[1].as<int>());
}

bool ItemConsumeBag::LoadFoodMaterial(Reply row) {
  return UpdateFoodMaterial(row[0].as<DataId>(), row[1].as<int>());
}

bool ItemConsumeBag::AddConsume(Reply row) {
  return AddConsumeItem(row[0].as<DataId>(), row[1].as<int>());
}

bool ItemConsumeBag::AddFood(Reply row) {
  // The flag is taken before the size check, so a short row uses it up too and no later row is
  // announced as cooked by mistake.
  const bool cooked = std::exchange(m_bCookResult, false);
  if (row.size() < 2) return false;
  const auto [id, count] = row.as<DataId, int>();
  AddFoodItem(id, count);
  if (cooked) {
    LayerEventMgr::RunLayerEvent(EventId::CombineCompleted, true, static_cast<uint32_t>(id));
    NAchieveQuestMgr::getInstancePtr()->AddQuestType(QuestType::Cook, count);
  }
  return true;
}

bool ItemConsumeBag::UpdateConsumeItem(DataId id, int count) {
  CConsumeItem* item = GetHaveConsumeItem(id);
  // With nothing held, a count of 0 is already right, and adding to an absent item gives the
  // wanted total.
  if (!item) return count == 0 || AddConsumeItem(id, count);
  item->count = count;
  if (count == 0) remove(*item);
  return true;
}

bool ItemConsumeBag::AddConsumeItem(DataId id, int amount) {
  if (CConsumeItem* item = GetHaveConsumeItem(id)) {
    item->count += amount;
    return true;
  }
  const auto* row = gameTables().GetNormalData<DataConsumeItem>(id);
  // Both checks come before anything is stored, so a refused id leaves neither container changed.
  if (!row || toIndex(row->consumeCategory) >= kCategoryCount) return false;
  items_[id] = engine::make<CConsumeItem>(*row, amount);
  categories_[toIndex(row->consumeCategory)].push_back(items_[id]);
  return true;
}

// The raw pointer leaves its category list before the map entry goes, because erasing that entry
// may destroy the object. Callers must not touch `item` afterwards.
void ItemConsumeBag::remove(CConsumeItem& item) {
  item.retire();
  std::erase(categories_[toIndex(item.data->consumeCategory)], &item);
  items_.erase(static_cast<DataId>(item.data->id));
}

void ItemConsumeBag::UseConsumeItem(DataId id, int countLeft) {
  const CConsumeItem* item = GetHaveConsumeItem(id);
  if (!item) return;
  // Worked out and shown before the update, which overwrites the count and may remove the item.
  // With 5 held and `countLeft` 3, `used` is 2.
  const int64_t used = int64_t{item->count} - countLeft;
  LayerEventMgr::RunSystemMsg(fillText(localText("STRING_CONSUME_ITEM_USED"), item->data->consumeName, used));
  UpdateConsumeItem(id, countLeft);
}

bool ItemConsumeBag::UseConsumeItemType(ConsumeType type) {
  for (const ItemList& category : categories_) {
    CConsumeItem* item = firstOfType(category, type);
    if (!item) continue;
    const bool taken = item->count > 0;
    if (taken) --item->count;
    // This shrinks a list inside the array, not the array being looped over, so the loop can go
    // on. An entry already at 0 is dropped without counting as taken.
    if (item->count <= 0) remove(*item);
    if (taken) return true;
  }
  return false;
}

bool ItemConsumeBag::IsUseConsumeItemType(ConsumeType type) const {
  return std::ranges::any_of(categories_, [type](const ItemList& category) {
    const CConsumeItem* item = firstOfType(category, type);
    return item && item->count > 0;
  });
}

ItemConsumeBag::ItemList ItemConsumeBag::GetConsumeList(ConsumeCategory category) const {
  if (toIndex(category) < kCategoryCount) return categories_[toIndex(category)];
  ItemList all;
  if (category != kAllCategories) return all;
  // The lists are joined category by category, so arrival order holds only within each one.
  for (const ItemList& items : categories_) all.insert(all.end(), items.begin(), items.end());
  return all;
}

ItemConsumeBag::ItemList ItemConsumeBag::GetFoodExpList() {
  ItemList foods;
  for (CConsumeItem* item : categories_[toIndex(ConsumeCategory::Food)]) {
    if (item->data->consumeKind != ConsumeType::FoodCharExp) continue;
    item->selected = false;
    item->selectedCount = 0;
    foods.push_back(item);
  }
  // Being stable, the sort turns amounts 50, 10, 50 into 10, 50, 50 with the two equal foods still
  // in arrival order.
  std::ranges::stable_sort(foods, SortValue);
  return foods;
}

CConsumeItem* ItemConsumeBag::GetHaveConsumeItem(DataId id) const {
  const auto found = items_.find(id);
  return found == items_.end() ? nullptr : found->second.get();
}

CConsumeItem* ItemConsumeBag::GetHaveRollbackItem() const {
  // The map is ordered by id, so the lowest matching id wins.
  for (const auto& [id, item] : items_) {
    if (item->data->consumeKind == ConsumeType::MoveRollback) return item;
  }
  return nullptr;
}

bool ItemConsumeBag::SortValue(const CConsumeItem* a, const CConsumeItem* b) {
  return a->data->consumeAmount < b->data->consumeAmount;
}

bool ItemConsumeBag::SortUID(const CConsumeItem* a, const CConsumeItem* b) {
  return a->data->id < b->data->id;
}

bool ItemConsumeBag::UpdateFoodMaterial(DataId id, int count) {
  if (count == 0) {
    RemoveFoodMaterialItem(id);
    return true;
  }
  // Adding 0 creates the entry with its table row or fails for an unknown id, so the next line
  // cannot make an entry without `data`.
  if (!AddFoodMaterialItem(id, 0)) return false;
  materials_[id].count = count;
  return true;
}

bool ItemConsumeBag::AddFoodMaterialItem(DataId id, int amount) {
  const auto* row = gameTables().GetNormalData<DataFoodMaterial>(id);
  if (!row) return false;
  // The lookup creates a missing entry with count 0, which is why the row is checked first.
  CFoodMaterial& material = materials_[id];
  material.data = row;
  material.count += amount;
  return true;
}

const CFoodMaterial* ItemConsumeBag::GetHaveFoodMaterial(DataId id) const {
  const auto found = materials_.find(id);
  return found == materials_.end() ? nullptr : &found->second;
}

bool ItemConsumeBag::IsCookMaterial(const DataFoodRecipe& recipe) const {
  return std::ranges::all_of(recipe.ingredients, [this](const DataFoodRecipe::Ingredient& need) {
    // An unused ingredient place asks for nothing and passes.
    if (need.ingredientId == DataFoodRecipe::kNoIngredient) return true;
    const CFoodMaterial* held = GetHaveFoodMaterial(need.ingredientId);
    return held && held->count >= need.ingredientCount;
  });
}

const DataFoodRecipe* ItemConsumeBag::FindFoodCook() const {
  for (const DataFoodRecipe& recipe : gameTables().all<DataFoodRecipe>()) {
    if (IsCookMaterial(recipe)) return &recipe;
  }
  return nullptr;
}
