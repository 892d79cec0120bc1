#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/reply.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "registry/consume_type.h"
#include "registry/ids.h"

struct DataConsumeItem;
struct DataFoodMaterial;
struct DataFoodRecipe;

/// A consumable or a cooked food that the player holds. To keep one across frames, hold an `engine::Weak`: it reads
/// null once the last has been used.
class CConsumeItem : public engine::Object {
 public:
  CConsumeItem(const DataConsumeItem& row, int held) : data{&row}, count{held} {}

  const DataConsumeItem* data;  ///< Never null.
  int count;
  bool selected = false;  ///< These two are for the screen that picks items.
  int selectedCount = 0;

 private:
  friend class ItemConsumeBag;
  void retire() { setRetired(true); }
};

/// An ingredient that the player holds.
struct CFoodMaterial {
  const DataFoodMaterial* data = nullptr;  ///< Never null.
  int count = 0;
};

/// The player's consumables, food and ingredients. Reach it through `ItemManager::consumeBag`.
///
/// An id without a table row is ignored, and gives false. Setting a count to 0 removes the entry.
class ItemConsumeBag {
 public:
  using ItemList = std::vector<CConsumeItem*>;
  static constexpr ConsumeCategory kAllCategories{-1};

  ItemConsumeBag() = default;
  ItemConsumeBag(const ItemConsumeBag&) = delete;
  ItemConsumeBag& operator=(const ItemConsumeBag&) = delete;
  ~ItemConsumeBag();

  /// Each sets a count from [id, count].
  bool LoadConsumeItem(Reply row);
  bool LoadFoodItem(Reply row) { return LoadConsumeItem(row); }
  bool LoadFoodMaterial(Reply row);
  /// Each adds to a count from [id, amount]. See `m_bCookResult` for food.
  bool AddConsume(Reply row);
  bool AddFood(Reply row);

  bool UpdateConsumeItem(DataId id, int count);
  bool AddConsumeItem(DataId id, int amount);
  bool AddFoodItem(DataId id, int amount) { return AddConsumeItem(id, amount); }
  /// Records a use and tells the player how many were used. An item that is not held does nothing.
  void UseConsumeItem(DataId id, int countLeft);
  void UseRemainConsumeItem(DataId id, int countLeft) { UseConsumeItem(id, countLeft); }
  /// Takes one item of a type; false when none is held.
  bool UseConsumeItemType(ConsumeType type);
  [[nodiscard]] bool IsUseConsumeItemType(ConsumeType type) const;

  /// The items of a category, or of all, in the order in which they arrived.
  [[nodiscard]] ItemList GetConsumeList(ConsumeCategory category) const;
  /// The food that gives characters experience, weakest first, with its selection cleared.
  [[nodiscard]] ItemList GetFoodExpList();
  /// Null when none is held.
  [[nodiscard]] CConsumeItem* GetHaveConsumeItem(DataId id) const;
  [[nodiscard]] CConsumeItem* GetHaveRollbackItem() const;
  static bool SortValue(const CConsumeItem* a, const CConsumeItem* b);
  static bool SortUID(const CConsumeItem* a, const CConsumeItem* b);

  bool UpdateFoodMaterial(DataId id, int count);
  bool AddFoodMaterialItem(DataId id, int amount);
  void RemoveFoodMaterialItem(DataId id) { materials_.erase(id); }
  [[nodiscard]] const CFoodMaterial* GetHaveFoodMaterial(DataId id) const;
  [[nodiscard]] const std::map<DataId, CFoodMaterial>& foodMaterials() const { return materials_; }
  /// Whether the player holds the ingredients of a recipe.
  [[nodiscard]] bool IsCookMaterial(const DataFoodRecipe& recipe) const;
  /// The first recipe that could be cooked now, or null.
  [[nodiscard]] const DataFoodRecipe* FindFoodCook() const;

  /// The next `AddFood` is the result of cooking: it is announced, and counts for the quests.
  bool m_bCookResult = false;

 private:
  static constexpr std::size_t kCategoryCount = 5;

  void remove(CConsumeItem& item);

  std::map<DataId, engine::Ref<CConsumeItem>> items_;
  std::array<ItemList, kCategoryCount> categories_;
  std::map<DataId, CFoodMaterial> materials_;
};
