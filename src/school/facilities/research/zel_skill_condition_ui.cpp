/*
 * Fills one line of a research's needs from a kind and its numbers. `setCondition` resets the line
 * and passes the numbers to the fill method for that kind, which shows its group, writes the texts
 * and has `markGroup` record whether the need is met. The result stays in `met_` and `message_`,
 * so a caller can use a line purely as a check and read the refusal from it.
 */
#include "school/facilities/research/zel_skill_condition_ui.h"

#include <array>

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/cash_type.h"
#include "ui/framework/base/theme_colors.h"

namespace {

// The fill methods pick their group by position, so this order has to stay in step with them.
constexpr std::array kGroups{"node_need_npc_level", "node_need_reserach", "node_need_gold", "node_need_stone"};
constexpr engine::Color kMet{255, 255, 255};
constexpr float kLevelGap = 6.0f;

// The needed amount comes first: 500 needed with 300 held reads "500 / 300".
std::string neededOfHeld(int amount, eCashType currency) {
  return fmt::format("{} / {}", commify(amount), commify(ItemManager::getInstancePtr()->GetCash(currency)));
}

}  // namespace

bool ZelSkillConditionUI::init() {
  addCSS("ui/Popup/Npc_popup/Npc_zel/Npc_zel_research_levelup_list.csb");
  setContentSize(kSize);
  return true;
}

void ZelSkillConditionUI::setCondition(const DataResearch* research, const sConditionUI& condition) {
  // A line may be filled again with another kind, so the group, message and result of the last
  // fill are cleared first.
  for (const char* group : kGroups) setNodeVisible(group, false);
  message_ = MessageId::None;
  met_ = true;
  research_ = research;
  // A number missing from the condition reads as 0 instead of reaching past the end of the vector.
  const auto value = [&condition](std::size_t place) {
    return place < condition.values.size() ? condition.values[place] : 0;
  };
  switch (condition.kind) {
    case sConditionUI::NpcLevel: fillNpcLevel(value(0)); break;
    case sConditionUI::Research: fillResearch(value(0), value(1)); break;
    case sConditionUI::Gold: fillGold(value(0)); break;
    case sConditionUI::Stone: fillStone(value(0), value(1)); break;
    default: break;
  }
}

engine::Node* ZelSkillConditionUI::showGroup(const char* name) {
  return setNodeVisible(name, true);
}

// Colours only the texts directly under the group; deeper ones keep their colour. The result is
// stored before the null check, so `isMet` and `message` hold even when the layout lacks the
// group.
void ZelSkillConditionUI::markGroup(engine::Node* group, bool met, MessageId refusal) {
  met_ = met;
  if (!met) message_ = refusal;
  setNodeVisible("icon_ok", met, group);
  setNodeVisible("icon_no", !met, group);
  if (!group) return;
  for (const engine::Ref<engine::Node>& child : group->children()) {
    if (auto* text = dynamic_cast<engine::Text*>(child.get())) text->setTextColor(met ? kMet : tooDearColor());
  }
}

void ZelSkillConditionUI::setLevelAfter(engine::Text* label, int level, engine::Node* group) {
  engine::Text* levelText = setText("text_level", fmt::format("Lv.{}", level), group);
  // With the label at x 100 and 80 wide, the level text goes to 186. The label must have its final
  // text by now, since its width is read here.
  if (label && levelText) levelText->setPositionX(label->position().x + label->contentSize().width + kLevelGap);
}

void ZelSkillConditionUI::fillNpcLevel(int level) {
  engine::Node* group = showGroup(kGroups[0]);
  setLevelAfter(get<engine::Text>("text_need_npc", group), level, group);
  const bool met = LobbyNpcManager::getInstancePtr()->npcLevel(SchoolNpc::President) >= level;
  markGroup(group, met, MessageId::FacilityNotOpen);
}

void ZelSkillConditionUI::fillResearch(int level, int research) {
  engine::Node* group = showGroup(kGroups[1]);
  // Marked before the row is looked up, so a research with no row at that level still gets its
  // result. The refusal is `None`, so an unmet line of this kind has no message to show.
  markGroup(group, LobbyNpcManager::getInstancePtr()->isCheckResearchInfoOpen(research, level), MessageId::None);
  const DataResearch* needed = gameTables().probeLevel<DataResearch>(research, level);
  if (!needed) return;
  setLevelAfter(setText("text_need_research", needed->name, group), level, group);
}

void ZelSkillConditionUI::fillGold(int amount) {
  engine::Node* group = showGroup(kGroups[2]);
  setText("num_gold", neededOfHeld(amount, eCashType::Gold), group);
  markGroup(group, ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gold, amount), MessageId::NotEnoughGold);
}

// Stone 1 with amount 300 becomes resource 2, and its icon, held amount and check all follow from
// that number. The pair -1 and 0, used for a research that costs no stones, gives resource 0 and
// so a gold line asking for 0.
void ZelSkillConditionUI::fillStone(int stone, int amount) {
  engine::Node* group = showGroup(kGroups[3]);
  // The stones count from 0 for red, one below the resources; any other number stands for gold.
  const int resource = stone >= 0 && stone <= 2 ? stone + 1 : 0;
  setAddNodeSpriteFrame(resourceIcon(resource), get("node_icon_stone", group));
  const eCashType currency = resourceCurrency(resource);
  setText("num_stone", neededOfHeld(amount, currency), group);
  markGroup(group, ItemManager::getInstancePtr()->IsUsedCash(currency, amount), MessageId::NotEnoughStones);
}
