/*
 * Declares one overload set that moves parsed JSON into typed configuration records, with the
 * declared type of the record argument choosing the overload. The record is taken by non-const
 * reference, so the caller creates it, defaults included, and keeps it afterwards. Nothing is
 * returned, so there is no result to test: ParseTable relies on an exception to abandon a bad row.
 * Some of these records are whole table rows, for which TableParser.cpp instantiates ParseTable,
 * and the rest have no instantiation there.
 */
#pragma once

#include "game/data/CardConfigDatas.h"
#include "game/data/DialogueDatas.h"
#include "game/data/DropDatas.h"
#include "game/data/GeneralDatas.h"
#include "game/data/JsonFieldReaders.h"
#include "game/data/LevelRoomDatas.h"
#include "game/data/LocalizationDatas.h"
#include "game/data/NpcShopDatas.h"
#include "game/data/QuestDatas.h"

// Fill reads one JSON object into a record that already holds its defaults: each key that names a field is
// read, other keys are ignored, and the polymorphic fields go through their readers.
namespace Cindervault::Storages::Datas
{

// Overload resolution looks at the declared type of the argument, not at the object behind it. A
// record held through a base reference must therefore be passed as its concrete type, or its
// derived fields are not read.
void Fill(const Json& json, CardRandomizationData& record, JsonReadContext& context);
void Fill(const Json& json, CardResourceRandomizationData& record, JsonReadContext& context);
void Fill(const Json& json, CardGroupRandomizationData& record, JsonReadContext& context);

// If one record type derives from another in this header, removing its own overload can still
// compile, because the argument binds to the base reference. The derived fields would then keep
// their defaults with no error to show it.
void Fill(const Json& json, CardDebuffData& record, JsonReadContext& context);
void Fill(const Json& json, CardModifiedDebuffData& record, JsonReadContext& context);
void Fill(const Json& json, CardAttributeCostInfo& record, JsonReadContext& context);
void Fill(const Json& json, MonsterDebuffInfo& record, JsonReadContext& context);
void Fill(const Json& json, PlayerBuffInfo& record, JsonReadContext& context);
void Fill(const Json& json, PlayerAttackInfo& record, JsonReadContext& context);
void Fill(const Json& json, DealDamageInfo& record, JsonReadContext& context);
void Fill(const Json& json, EquipmentLooseInfo& record, JsonReadContext& context);
void Fill(const Json& json, RestorativeInfo& record, JsonReadContext& context);
void Fill(const Json& json, CardPotionAttributeInfo& record, JsonReadContext& context);
void Fill(const Json& json, CardPotionDebuffInfo& record, JsonReadContext& context);

// ParseTable sets the row index in the context before a row is filled, so nested reads that pass
// the same context on can report the row they belong to. The index counts from zero: the third row
// has index 2.
void Fill(const Json& json, BossRootDependentDialogueData& record, JsonReadContext& context);
void Fill(const Json& json, BossDialogueRootData& record, JsonReadContext& context);
void Fill(const Json& json, BossDialogueImpactData& record, JsonReadContext& context);
void Fill(const Json& json, BossDialogueImpactPlayerDebuff& record, JsonReadContext& context);
void Fill(const Json& json, BossDialogueImpactStatChange& record, JsonReadContext& context);

// Each of these ten card records is a row type with its own ParseTable instantiation. A row of {}
// reads no key and keeps what R record{} gave it, unless the caller asked for a required key.
void Fill(const Json& json, CardMonsterConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardBossConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardWeaponConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardArmorConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardChestConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardNpcConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardPotionConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardSpellConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardMemoryConfigData& record, JsonReadContext& context);
void Fill(const Json& json, CardJunkConfigData& record, JsonReadContext& context);

// A failure part way through can leave a record with some fields read and the others at their
// defaults. ParseTable does not hand such a record on, since it and the rows gathered so far are
// locals that are destroyed as the exception leaves.
void Fill(const Json& json, DialogueReplyData& record, JsonReadContext& context);
void Fill(const Json& json, DialogueReplyActionKey& record, JsonReadContext& context);
void Fill(const Json& json, DialogueReplyActionIcon& record, JsonReadContext& context);
void Fill(const Json& json, DialogueReplyTrade& record, JsonReadContext& context);
void Fill(const Json& json, TransitToNextDialogueDetails& record, JsonReadContext& context);
void Fill(const Json& json, SimpleDialogueDetails& record, JsonReadContext& context);
void Fill(const Json& json, ReplyableDialogueDetails& record, JsonReadContext& context);
void Fill(const Json& json, DialogueConfigData& record, JsonReadContext& context);

// Because other keys are ignored, a misspelt key looks the same as a missing one and the field
// keeps its default. A key that a table cannot do without goes to ParseTable as requiredKey, which
// is tested before the record is filled.
void Fill(const Json& json, DropConfigCardDetails& record, JsonReadContext& context);
void Fill(const Json& json, DropConfigResourceDetails& record, JsonReadContext& context);
void Fill(const Json& json, DropConfigContainerCardsDetails& record, JsonReadContext& context);
void Fill(const Json& json, DropConfigAdCardDetails& record, JsonReadContext& context);
void Fill(const Json& json, DropConfigData& record, JsonReadContext& context);

void Fill(const Json& json, LevelRoomTypeInfo& record, JsonReadContext& context);
void Fill(const Json& json, LevelRoomTypeCardSimple& record, JsonReadContext& context);
void Fill(const Json& json, LevelRoomTypeCardGroup& record, JsonReadContext& context);
void Fill(const Json& json, LevelRoomTypeAltar& record, JsonReadContext& context);
void Fill(const Json& json, LevelRoomTypeCampfire& record, JsonReadContext& context);
void Fill(const Json& json, RoomArrowData& record, JsonReadContext& context);
void Fill(const Json& json, LevelRoomConfigData& record, JsonReadContext& context);

void Fill(const Json& json, NpcShopCardInfo& record, JsonReadContext& context);
void Fill(const Json& json, NpcShopResourceInfo& record, JsonReadContext& context);
void Fill(const Json& json, NpcShopConfigData& record, JsonReadContext& context);

void Fill(const Json& json, PassRoomsDetails& record, JsonReadContext& context);
void Fill(const Json& json, PassSpecificRoomsDetails& record, JsonReadContext& context);
void Fill(const Json& json, CollectItemDetails& record, JsonReadContext& context);
void Fill(const Json& json, KillMonsterDetails& record, JsonReadContext& context);
void Fill(const Json& json, SpendResourceDetails& record, JsonReadContext& context);
void Fill(const Json& json, LevelUpDetails& record, JsonReadContext& context);
void Fill(const Json& json, QuestConfigData& record, JsonReadContext& context);

// All seven records of this block are table rows. ParseTable refuses an array element that is not
// an object before filling starts, so a number or null never arrives here from it as a whole row.
void Fill(const Json& json, GeneralConfigData& record, JsonReadContext& context);
void Fill(const Json& json, LoadingQuoteConfigData& record, JsonReadContext& context);
void Fill(const Json& json, PlayerLevelConfigData& record, JsonReadContext& context);
void Fill(const Json& json, PlayerStatConfigData& record, JsonReadContext& context);
void Fill(const Json& json, PlayerPerkConfigData& record, JsonReadContext& context);
void Fill(const Json& json, PlayerUltimateConfigData& record, JsonReadContext& context);
void Fill(const Json& json, ComboConfigData& record, JsonReadContext& context);

// ParseTable appends one fresh record for each row, so two rows with the same key both stay in the
// table, in text order.
void Fill(const Json& json, LocalizationConfigData& record, JsonReadContext& context);
void Fill(const Json& json, DialogueLocalizationConfigData& record, JsonReadContext& context);

} // namespace Cindervault::Storages::Datas
