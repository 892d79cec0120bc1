// Every picture, skeleton, animation, effect, sound and script that a shipped table names exists.

#include "starter_content.h"

namespace {

TEST_F(StarterContent, EveryPictureExists) {
  // The sheets are added before the first look-up, so that a picture packed inside one can be
  // found by its name.
  for (const std::string& sheet : engine::Files::instance().list("", ".plist")) {
    // Not each .plist is a sheet; the "frames" key tells them apart, and the others are passed
    // over.
    const bool isSheet = engine::Files::instance().read(sheet)->find("<key>frames</key>") != std::string::npos;
    if (isSheet) engine::SpriteFrameCache::instance().addSheet(sheet);
  }

  needPictures<DataItem>(&DataItem::picture);
  needPictures<DataZodiac>(&DataZodiac::zodiacIcon);
  // The extension is given for columns that hold a bare name. Where it is absent, the field
  // already holds the whole file name.
  needPictures<DataSkill>(&DataSkill::skillIcon, ".png");
  needPictures<DataSkillBuff>(&DataSkillBuff::buffIcon);
  needPictures<DataPassive>(&DataPassive::icon, ".png");
  // The icon column is inherited from DataPassive, which is why needPictures takes the owner of
  // the column apart from the type of the row.
  needPictures<DataPlayerPassive>(&DataPassive::icon, ".png");
  needPictures<DataTeamSkill>(&DataTeamSkill::teamSkillIcon, ".png");
  needPictures<DataPlayerChemistry>(&DataPlayerChemistry::chemiIcon);
  needPictures<NpcData>(&NpcData::npcIcon);
  needPictures<DataResearch>(&DataResearch::icon, ".png");
  needPictures<DataSolder>(&DataSolder::soldierIcon, ".png");
  needPictures<DataConsumeItem>(&DataConsumeItem::consumeIcon);
  needPictures<DataWorldBuffIcon>(&DataWorldBuffIcon::buffIcon);
  needPictures<DataWorldAffectIcon>(&DataWorldAffectIcon::affectIcon);
  needPictures<DataJewelTable>(&DataJewelTable::jewelImage, ".png");
  needPictures<DataFoodRecipe>(&DataFoodRecipe::recipePicture);
  needPictures<DataFoodMaterial>(&DataFoodMaterial::materialPicture);
  needPictures<DataCollectResource>(&DataCollectResource::resourcePicture);
  needPictures<DataOccupation>(&DataOccupation::bossPicture, ".png");
  needPictures<DataGuildIcon>(&DataGuildIcon::iconImage);
  needPictures<DataGuildSkillLv>(&DataGuildSkillLv::icon);
  needPictures<DataArenaTier>(&DataArenaTier::tierPicture1);
  needPictures<DataArenaTier>(&DataArenaTier::tierPicture2);
  needPictures<DataArenaTier>(&DataArenaTier::tierPicture3);
  needPictures<DataQuestList>(&DataQuestList::icon);
  needPictures<DataPost>(&DataPost::picture);
  needPictures<DataMsgPopup>(&DataMsgPopup::image, ".png");
  needPictures<DataGoodsList>(&DataGoodsList::icon, ".png");
  needPictures<DataGroupPackage>(&DataGroupPackage::picture, ".png");
  needPictures<DataLevelUpEvent>(&DataLevelUpEvent::icon, ".png");
  needPictures<DataMonthAttend>(&DataAttendEvent::icon, ".png");
  needPictures<DataWeeklyAttend>(&DataAttendEvent::icon, ".png");
  needPictures<DataWeeklyReward>(&DataAttendEvent::icon, ".png");

  for (const DataCharWorldSkill& skills : tables.all<DataCharWorldSkill>()) {
    needPicture(skills.leaderSkill.skillIcon + ".png");
    needPicture(skills.normalSkill.skillIcon + ".png");
  }
  for (const DataActionAlarm& alarm : tables.all<DataActionAlarm>()) {
    for (const std::string& picture : alarm.linePictures) needPicture(picture + ".png");
  }
  for (const DataGoodsList& goods : tables.all<DataGoodsList>()) {
    // The button depends on the price alone, so a new price in the goods table needs a picture of
    // its own: a price of 500 asks for Img_etc/500_purchase_button.png.
    needPicture(fmt::format("Img_etc/{}_purchase_button.png", goods.price));
  }
  for (const DataSkillObj& object : tables.all<DataSkillObj>()) {
    const auto* thrown = object.childAs<DataSkillThrow>();
    // A thrown object's effect is a picture only if its name ends in ".png"; other names are left
    // alone here.
    if (thrown && thrown->objEffect.ends_with(".png")) needPicture(thrown->objEffect);
  }
  for (const DataCharacter& character : characters) {
    needPicture(character.icon + ".png");
    // A character without card art needs nothing but its icon. The two files below are asked for
    // by path, as they are not looked up in the sprite cache.
    if (character.cardArt.empty()) continue;
    EXPECT_TRUE(engine::Files::instance().exists("character/card/" + character.cardArt + ".png")) << character.name;
    EXPECT_TRUE(engine::Files::instance().exists("character/card/" + character.illustration + ".jpg"))
        << character.name;
  }

  const Json::Value constants = readJson("jsondata/DefaultMode.json");
  for (const std::string& key : constants.getMemberNames()) {
    // The suffix of the key decides, so a new constant whose key ends in "Image" is checked
    // without a change here, and its value must name a picture.
    if (key.ends_with("Image")) needPicture(constants[key].asString());
  }
}

TEST_F(StarterContent, EverySkeletonHoldsTheAnimationsThatItsRowsName) {
  constexpr size_t kBasicAttacks = 3;
  const auto staff = tables.all<NpcData>();
  for (const DataCharacter& character : characters) {
    const auto skeleton = engine::SkeletonData::load(character.skeletonPath);
    // The checks below dereference the skeleton, so a character whose skeleton does not load is
    // left at this point.
    if (!skeleton) continue;

    // Only some characters are staff. For those the facility's row names further animations, which
    // must be in the same skeleton.
    if (const auto npc = std::ranges::find(staff, character.id, &NpcData::npcCharId); npc != staff.end()) {
      for (const std::string& idle : npc->idleAnims) needAnimation(character, *skeleton, idle);
      for (const auto& key : {npc->workAnim, npc->doneAnim, npc->stateAnim4}) needAnimation(character, *skeleton, key);
    }
    const auto* grade = tables.GetNormalData<DataCharGrade>(gradeRowId(character.id, 1));
    // A character without a row for grade 1 skips the loop, because the condition tests the
    // pointer before the size.
    for (size_t slot = 0; grade && slot < grade->skillIds.size(); ++slot) {
      // A slot may hold 0 for no skill, so the row is probed and a null result is passed over.
      const auto* skill = tables.probe<DataSkill>(grade->skillIds[slot]);
      // The first three slots are basic attacks, whose animation name gets "char_attack" in front;
      // later slots use aniName as it stands. needAnimation then puts the character's own prefix
      // before either, so an aniName of "2" in slot 1 is searched as prefix + "char_attack2".
      if (skill) needAnimation(character, *skeleton, (slot < kBasicAttacks ? "char_attack" : "") + skill->aniName);
    }
  }

  const std::string effectFolder = "Img/ui/effect/";
  for (const auto& row : tables.all<DataGuideCutIn>())
    needAnimation(effectFolder + row.skeletonFile, row.animationName);
  for (const auto& row : tables.all<DataEmoticon>()) needAnimation(effectFolder + row.skeletonFile, row.animationName);
  for (const DataCollectResource& field : tables.all<DataCollectResource>()) {
    // The resources share one skeleton and differ by prefix, and each must have both states in it.
    for (const char* state : {"idle", "work"}) needAnimation("avata/worldmap_obj", field.animationPrefix + state);
  }
  for (const DataOccupation& fort : tables.all<DataOccupation>()) {
    EXPECT_TRUE(engine::SkeletonData::load("avata/" + fort.skeletonName())) << fort.occupationName;
  }
}

TEST_F(StarterContent, EveryActionEffectSoundAndScriptThatARowNamesExists) {
  const Json::Value actionFile = readJson("jsondata/GameAction.json");
  std::set<int32_t> actions;
  // The file is a list of rows whose first element is the action's id.
  for (const Reply action : Reply{actionFile}) actions.insert(action[0].as<int32_t>());

  const Json::Value effectFile = readJson("jsondata/EffectData.json");
  std::set<std::string> effects;
  std::map<std::string, std::string> skeletons;
  // Effects are grouped by kind in the file, but a table column gives a name without its kind, so
  // the groups are pooled into one set.
  for (const auto& [kind, rows] : Reply{effectFile}.members()) {
    for (const Reply effect : rows) {
      effects.insert(effect[0].as<std::string>());
      // emplace keeps the first skeleton if a name occurs in two kinds.
      skeletons.emplace(effect[0].as<std::string>(), effect[1].as<std::string>());
    }
  }

  // Here the names are the keys of the object; its values are not looked at.
  const auto soundNames = readJson("jsondata/sound.json").getMemberNames();
  const std::set<std::string> sounds{soundNames.begin(), soundNames.end()};

  // Empty and 0 cells pass needAmong, so a skill may leave its actions, effects and sounds out.
  needAmong<DataSkill>(actions, &DataSkill::actionId, &DataSkill::subActionId, &DataSkill::targetActionId);
  needAmong<DataSkill>(effects, &DataSkill::skillEffect1, &DataSkill::skillEffect2);
  needAmong<DataSkill>(sounds, &DataSkill::skillSound1, &DataSkill::skillSound2);
  needAmong<DataTeamSkill>(actions, &DataTeamSkill::actionId);
  needAmong<DataCharGrade>(actions, &DataCharGrade::hitActionId);
  needAmong<DataItem>(actions, &DataItem::itemActionId, &DataItem::itemHitActionId);
  needAmong<DataActionAlarm>(effects, &DataActionAlarm::alarmEffect);
  // A job's figure is a skeleton of its own name, which plays "_idle" while the job waits and "_action" while it runs.
  for (const DataArbeit& job : tables.all<DataArbeit>()) {
    if (job.spine.empty()) continue;
    needAnimation("Img/ui/effect/" + job.spine, job.spine + "_idle");
    needAnimation("Img/ui/effect/" + job.spine, job.spine + "_action");
  }
  for (const DataActionAlarm& alarm : tables.all<DataActionAlarm>()) {
    // An unknown effect has already failed against the set of effects above. The guard keeps at()
    // from throwing on it, so the remaining rows are still checked.
    if (skeletons.contains(alarm.alarmEffect)) needAnimation(skeletons.at(alarm.alarmEffect), alarm.idleAnimation);
  }
  for (const DataCharacter& character : characters) needEachAmong(sounds, {character.idleSound});

  for (const DataSkillBuff& buff : tables.all<DataSkillBuff>()) {
    needEachAmong(actions, {buff.tickActionId, buff.endActionId});
    needEachAmong(effects, {buff.buffEffect1, buff.buffEffect2, buff.wakeEffect});
  }
  for (const DataShieldBuff& shield : tables.all<DataShieldBuff>()) {
    needEachAmong(actions, {shield.startActionId, shield.startReactionId, shield.endActionId, shield.endReactionId,
                            shield.tickActionId, shield.tickReactionId});
    needEachAmong(effects,
                  {shield.startEffect1, shield.startEffect2, shield.boneEffect, shield.hitEffect, shield.endEffect});
  }
  for (const DataSkillObj& object : tables.all<DataSkillObj>()) {
    // The object's own action is checked before its child is looked at, so an object without a
    // child is covered too.
    needEachAmong(actions, {object.objActionId});
    // childAs gives null when the child is of another type, so each branch reads the columns of
    // its own kind and an object that fits none of them passes.
    if (const auto* thrown = object.childAs<DataSkillThrow>()) {
      needEachAmong(effects, {thrown->fireEffect});
      needEachAmong(sounds, {thrown->throwSound});
    } else if (const auto* mine = object.childAs<DataMine>()) {
      needEachAmong(actions, {mine->mineSubActionId, mine->mineEndActionId});
      needEachAmong(effects, {mine->mineEffect});
      needEachAmong(sounds, {mine->mineSound});
    } else if (const auto* chain = object.childAs<DataChainAttack>()) {
      needEachAmong(effects, {chain->chainFireEffect});
    } else if (const auto* trap = object.childAs<DataTriggerMine>()) {
      needEachAmong(actions, {trap->triggerActionId});
      needEachAmong(effects, {trap->triggerEffect});
    }
  }
  for (const DataGuide& guide : tables.all<DataGuide>()) {
    // The value is thrown away on purpose: readJson itself fails the test if the script cannot be
    // read.
    if (!guide.guideScript.empty()) readJson("jsondata/Guide/" + guide.guideScript + ".json");
  }
}

}  // namespace
