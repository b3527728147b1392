/*
 * Copies a parsed JSON object into a configuration record through one Fill overload per record
 * type, with each key spelled out beside the member it fills. ReadField handles the ordinary
 * members, and ReadVia hands a value to a reader that picks the record kind. A record that extends
 * another fills the base part first, through a cast or a shared helper, and then its own keys.
 * Overloads are chosen by static type, so a derived record without an overload of its own can bind
 * to its base's and leave its extra members unread.
 */
#include "game/data/RecordReaders.h"

#include "game/data/PolymorphicJsonReaders.h"

namespace Cindervault::Storages::Datas
{
namespace
{

using Storages::ReadField;

// A field whose record kind one of the polymorphic readers picks.
template <typename Converter, typename Field>
void ReadVia(const Json& json, std::string_view key, Field& field, JsonReadContext& context)
{
    // Only the key's presence is tested here. A key whose value is null still reaches the
    // converter, which decides what null means.
    auto found = json.find(key);
    // An absent key leaves the field as it was, so the default from the record's field list
    // stands.
    if (found == json.end())
        return;
    // Must be a named variable: it lives until the function returns, so the converter runs while
    // the context is inside this key. An unnamed result would be destroyed before the read began.
    auto scope = context.Enter(key);
    // Replaces the whole field. Field is deduced, so the same template takes the shared pointer of
    // a single-record reader and the vector of a list reader.
    field = Converter::Read(*found, context);
}

// Reads the part common to the card tables. Its name differs from Fill so that a derived card can
// be passed without a cast; an uncast call to Fill would select the card's own overload again.
void FillCardBase(const Json& json, CardConfigData& record, JsonReadContext& context)
{
    ReadField(json, "id", record.id, context);
    ReadField(json, "level", record.level, context);
    ReadField(json, "chain_id", record.chain_id, context);
    ReadField(json, "image_key", record.image_key, context);
}

// Serves both the general and the dialogue localization records, so a language added here reaches
// both. Each key matches its member's name, including the case of the region part.
void FillLocalization(const Json& json, LocalizationConfigData& record, JsonReadContext& context)
{
    ReadField(json, "key", record.key, context);
    ReadField(json, "en_US", record.en_US, context);
    ReadField(json, "uk_UA", record.uk_UA, context);
    ReadField(json, "fr_FR", record.fr_FR, context);
    ReadField(json, "es_ES", record.es_ES, context);
    ReadField(json, "de_DE", record.de_DE, context);
    ReadField(json, "it_IT", record.it_IT, context);
    ReadField(json, "ja_JP", record.ja_JP, context);
    ReadField(json, "ko_KR", record.ko_KR, context);
}

} // namespace

// Fills one element of the card_id and card_level lists in CardGroupRandomizationData. The chance
// is stored as read; weights are not summed or normalised here.
void Fill(const Json& json, CardRandomizationData& record, JsonReadContext& context)
{
    ReadField(json, "value", record.value, context);
    ReadField(json, "chance", record.chance, context);
}

// The two ends of the range are stored as a list of texts, with no parsing and no check of their
// number or order at this point.
void Fill(const Json& json, CardResourceRandomizationData& record, JsonReadContext& context)
{
    ReadField(json, "card_level", record.card_level, context);
    ReadField(json, "resource_value", record.resource_value, context);
}

// card_level is a list of value and chance objects here, whereas CardResourceRandomizationData has
// a single int under the same key. An entry such as {"value": 12, "chance": 3} is one option with
// the weight 3.
void Fill(const Json& json, CardGroupRandomizationData& record, JsonReadContext& context)
{
    ReadField(json, "card_id", record.card_id, context);
    ReadField(json, "card_level", record.card_level, context);
    ReadField(json, "drop_id", record.drop_id, context);
    ReadField(json, "group_chance", record.group_chance, context);
}

// Also fills the base part of CardModifiedDebuffData, so a key added here is read for both.
void Fill(const Json& json, CardDebuffData& record, JsonReadContext& context)
{
    ReadField(json, "debuff_type", record.debuff_type, context);
    ReadField(json, "debuff_value", record.debuff_value, context);
    ReadField(json, "debuff_duration", record.debuff_duration, context);
    ReadField(json, "debuff_frequency", record.debuff_frequency, context);
    ReadField(json, "debuff_chance", record.debuff_chance, context);
}

void Fill(const Json& json, CardModifiedDebuffData& record, JsonReadContext& context)
{
    // The cast selects the CardDebuffData overload. Passing record as it is would choose this same
    // function and recurse without end. The other cast calls below are there for the same reason.
    Fill(json, static_cast<CardDebuffData&>(record), context);
    ReadField(json, "damage_modifier", record.damage_modifier, context);
}

void Fill(const Json& json, CardAttributeCostInfo& record, JsonReadContext& context)
{
    ReadField(json, "attribute_type", record.attribute_type, context);
    ReadField(json, "attribute_value", record.attribute_value, context);
}

void Fill(const Json& json, MonsterDebuffInfo& record, JsonReadContext& context)
{
    // The converter returns a shared pointer to CardDebuffData, so this member can also hold a
    // derived record such as CardModifiedDebuffData.
    ReadVia<Utils::CardDebuffDataJsonConverter>(json, "debuff_data", record.debuff_data, context);
}

void Fill(const Json& json, PlayerBuffInfo& record, JsonReadContext& context)
{
    // The JSON key has a prefix that the member lacks. Renaming the member does not rename the
    // key, which has to match the table.
    ReadField(json, "player_buff_data", record.buff_data, context);
}

// Shares attacks_count with DealDamageInfo. Only the second key, damage_modifier here and
// damage_value there, tells the two objects apart.
void Fill(const Json& json, PlayerAttackInfo& record, JsonReadContext& context)
{
    ReadField(json, "attacks_count", record.attacks_count, context);
    ReadField(json, "damage_modifier", record.damage_modifier, context);
}

void Fill(const Json& json, DealDamageInfo& record, JsonReadContext& context)
{
    ReadField(json, "attacks_count", record.attacks_count, context);
    ReadField(json, "damage_value", record.damage_value, context);
}

void Fill(const Json& json, EquipmentLooseInfo& record, JsonReadContext& context)
{
    ReadField(json, "equipment_type", record.equipment_type, context);
    ReadField(json, "amount", record.amount, context);
    ReadField(json, "chain_id", record.chain_id, context);
    // Goes through ReadField, whereas MonsterDebuffInfo and CardPotionDebuffInfo name the debuff
    // converter themselves for the same key.
    ReadField(json, "debuff_data", record.debuff_data, context);
}

void Fill(const Json& json, RestorativeInfo& record, JsonReadContext& context)
{
    ReadField(json, "player_targeted", record.player_targeted, context);
}

void Fill(const Json& json, CardPotionAttributeInfo& record, JsonReadContext& context)
{
    ReadField(json, "attribute_type", record.attribute_type, context);
    ReadField(json, "potion_value", record.potion_value, context);
}

// Uses the same key and converter as MonsterDebuffInfo, so a debuff is written the same way for
// potions and monsters.
void Fill(const Json& json, CardPotionDebuffInfo& record, JsonReadContext& context)
{
    ReadVia<Utils::CardDebuffDataJsonConverter>(json, "debuff_data", record.debuff_data, context);
}

void Fill(const Json& json, BossRootDependentDialogueData& record, JsonReadContext& context)
{
    ReadField(json, "root_key", record.root_key, context);
    ReadField(json, "dialogue_id", record.dialogue_id, context);
}

// impact_key is also a key of BossDialogueImpactData. It is only stored here; nothing at this
// point checks that a matching impact exists.
void Fill(const Json& json, BossDialogueRootData& record, JsonReadContext& context)
{
    ReadField(json, "dialogue_phrase_key", record.dialogue_phrase_key, context);
    ReadField(json, "impact_key", record.impact_key, context);
    ReadField(json, "floating_message_key", record.floating_message_key, context);
}

// Holds the two keys common to the impact kinds. The player debuff and stat change overloads call
// it first and then add their own.
void Fill(const Json& json, BossDialogueImpactData& record, JsonReadContext& context)
{
    ReadField(json, "impact_key", record.impact_key, context);
    ReadField(json, "root_key", record.root_key, context);
}

void Fill(const Json& json, BossDialogueImpactPlayerDebuff& record, JsonReadContext& context)
{
    Fill(json, static_cast<BossDialogueImpactData&>(record), context);
    ReadField(json, "player_debuff", record.player_debuff, context);
}

// stat_type and stat_value are the keys that set this kind apart from the player debuff, which has
// player_debuff instead.
void Fill(const Json& json, BossDialogueImpactStatChange& record, JsonReadContext& context)
{
    Fill(json, static_cast<BossDialogueImpactData&>(record), context);
    ReadField(json, "stat_type", record.stat_type, context);
    ReadField(json, "stat_value", record.stat_value, context);
}

// Runs for bosses too, through the cast in the next overload, so a change to these keys affects
// both tables.
void Fill(const Json& json, CardMonsterConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "atk", record.atk, context);
    ReadField(json, "hp", record.hp, context);
    ReadField(json, "def", record.def, context);
    ReadField(json, "escape_chance", record.escape_chance, context);
    ReadField(json, "abilities", record.abilities, context);
}

// Builds the record in three layers: the cast call runs the monster overload, which runs
// FillCardBase, and the boss keys come last. A boss row therefore needs the monster keys beside
// its own.
void Fill(const Json& json, CardBossConfigData& record, JsonReadContext& context)
{
    Fill(json, static_cast<CardMonsterConfigData&>(record), context);
    ReadField(json, "start_dialogue_id", record.start_dialogue_id, context);
    ReadField(json, "return_dialogue_ids", record.return_dialogue_ids, context);
    ReadField(json, "final_dialogue_ids", record.final_dialogue_ids, context);
    ReadField(json, "player_death_dialogue_ids", record.player_death_dialogue_ids, context);
    ReadField(json, "roots_data", record.roots_data, context);
    ReadField(json, "default_root_key", record.default_root_key, context);
    // The whole list goes to one Read call, which returns it with a kind picked for each element.
    // The result replaces impacts_data rather than adding to it.
    ReadVia<Utils::BossDialogueImpactsDataJsonConverter>(json, "impacts_data", record.impacts_data, context);
}

// price is read here and not in FillCardBase because monster, chest, NPC and memory cards do not
// read such a key.
void Fill(const Json& json, CardWeaponConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "atk", record.atk, context);
    ReadField(json, "subtype", record.subtype, context);
    ReadField(json, "rarity_type", record.rarity_type, context);
    ReadField(json, "hand_type", record.hand_type, context);
    ReadField(json, "player_class", record.player_class, context);
    ReadField(json, "price", record.price, context);
}

// Close to the weapon overload, but the keys are separate: armor has def, hp and body_type where a
// weapon has atk, subtype and hand_type.
void Fill(const Json& json, CardArmorConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "def", record.def, context);
    ReadField(json, "hp", record.hp, context);
    ReadField(json, "rarity_type", record.rarity_type, context);
    ReadField(json, "body_type", record.body_type, context);
    ReadField(json, "player_class", record.player_class, context);
    ReadField(json, "price", record.price, context);
}

void Fill(const Json& json, CardChestConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "chest_type", record.chest_type, context);
    ReadField(json, "drop_id", record.drop_id, context);
}

void Fill(const Json& json, CardNpcConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "first_meet_dialogue_id", record.first_meet_dialogue_id, context);
    ReadField(json, "greet_dialogue_ids", record.greet_dialogue_ids, context);
    // NpcShopConfigData has a seller_id as well. The number is stored without checking that any
    // shop row uses it.
    ReadField(json, "seller_id", record.seller_id, context);
    ReadField(json, "name_key", record.name_key, context);
}

void Fill(const Json& json, CardPotionConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "potion_type", record.potion_type, context);
    // The converter receives only the value and the context, not the record, so potion_type plays
    // no part in choosing the kind. Nothing here checks that the two agree.
    ReadVia<Utils::CardPotionInfoJsonConverter>(json, "potion_info", record.potion_info, context);
    ReadField(json, "price", record.price, context);
}

void Fill(const Json& json, CardSpellConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "spell_type", record.spell_type, context);
    ReadField(json, "spell_value", record.spell_value, context);
    // The key is spell_cost_info for spells but cost_info for memory cards, so the two are not
    // interchangeable in the tables.
    ReadField(json, "spell_cost_info", record.spell_cost_info, context);
    ReadField(json, "price", record.price, context);
}

void Fill(const Json& json, CardMemoryConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "memory_subtype", record.memory_subtype, context);
    ReadField(json, "consumable", record.consumable, context);
    ReadField(json, "trigger_chance", record.trigger_chance, context);
    // This reader gives no value for JSON null or the empty text, so memory_info can be null even
    // when the key is present, and users of the record must allow for that.
    ReadVia<Utils::CardMemoryInfoJsonConverter>(json, "memory_info", record.memory_info, context);
    ReadField(json, "cost_info", record.cost_info, context);
    ReadField(json, "effect_type", record.effect_type, context);
}

void Fill(const Json& json, CardJunkConfigData& record, JsonReadContext& context)
{
    FillCardBase(json, record, context);
    ReadField(json, "price", record.price, context);
}

// The common part of the reply kinds. Keys added here are also read for action, icon and trade
// replies.
void Fill(const Json& json, DialogueReplyData& record, JsonReadContext& context)
{
    ReadField(json, "phrase_key", record.phrase_key, context);
    ReadField(json, "next_dialogue_group", record.next_dialogue_group, context);
}

void Fill(const Json& json, DialogueReplyActionKey& record, JsonReadContext& context)
{
    Fill(json, static_cast<DialogueReplyData&>(record), context);
    ReadField(json, "action_key", record.action_key, context);
}

void Fill(const Json& json, DialogueReplyActionIcon& record, JsonReadContext& context)
{
    // Casts one step up, to DialogueReplyActionKey, which in turn fills DialogueReplyData. Casting
    // straight to DialogueReplyData would leave action_key unread.
    Fill(json, static_cast<DialogueReplyActionKey&>(record), context);
    ReadField(json, "icon_key", record.icon_key, context);
}

// Extends DialogueReplyData directly, so a trade reply reads no action_key or icon_key.
void Fill(const Json& json, DialogueReplyTrade& record, JsonReadContext& context)
{
    Fill(json, static_cast<DialogueReplyData&>(record), context);
    ReadField(json, "boss_name_key", record.boss_name_key, context);
    ReadField(json, "card_type", record.card_type, context);
    ReadField(json, "card_id", record.card_id, context);
    // The two ends of the range are read separately, and their order is not checked here.
    ReadField(json, "card_count_range_min", record.card_count_range_min, context);
    ReadField(json, "card_count_range_max", record.card_count_range_max, context);
    ReadField(json, "result_dialogue_ids", record.result_dialogue_ids, context);
    ReadField(json, "impact_keys", record.impact_keys, context);
}

// Reads the same two keys as DialogueReplyData but is a separate record: this one is a dialogue's
// details, not an entry in its replies. Only next_dialogue_group sets it apart from
// SimpleDialogueDetails.
void Fill(const Json& json, TransitToNextDialogueDetails& record, JsonReadContext& context)
{
    ReadField(json, "phrase_key", record.phrase_key, context);
    ReadField(json, "next_dialogue_group", record.next_dialogue_group, context);
}

void Fill(const Json& json, SimpleDialogueDetails& record, JsonReadContext& context)
{
    ReadField(json, "phrase_key", record.phrase_key, context);
}

void Fill(const Json& json, ReplyableDialogueDetails& record, JsonReadContext& context)
{
    // This is a second choice of kind within one dialogue row: the details reader has picked this
    // record, and the reply reader now picks a kind for each entry of the list.
    ReadVia<Utils::DialogueReplyJsonConverter>(json, "replies", record.replies, context);
}

void Fill(const Json& json, DialogueConfigData& record, JsonReadContext& context)
{
    ReadField(json, "group_id", record.group_id, context);
    ReadField(json, "dialogue_id", record.dialogue_id, context);
    ReadField(json, "speaker_name_key", record.speaker_name_key, context);
    ReadField(json, "speaker_image_key", record.speaker_image_key, context);
    // The details hold the phrase or the replies, so the row itself reads only its ids and the
    // speaker.
    ReadVia<Utils::DialogueConfigDetailsJsonConverter>(json, "details", record.details, context);
}

// The four drop detail records, from this one to DropConfigAdCardDetails, have no key in common,
// so a single key is enough to tell which of them an object describes.
void Fill(const Json& json, DropConfigCardDetails& record, JsonReadContext& context)
{
    ReadField(json, "card_type", record.card_type, context);
    ReadField(json, "card_id", record.card_id, context);
    ReadField(json, "card_level", record.card_level, context);
}

void Fill(const Json& json, DropConfigResourceDetails& record, JsonReadContext& context)
{
    ReadField(json, "resource_type", record.resource_type, context);
    ReadField(json, "resource_value", record.resource_value, context);
}

void Fill(const Json& json, DropConfigContainerCardsDetails& record, JsonReadContext& context)
{
    ReadField(json, "container_type", record.container_type, context);
    ReadField(json, "add_amount", record.add_amount, context);
}

void Fill(const Json& json, DropConfigAdCardDetails& record, JsonReadContext& context)
{
    // Refers to a drop by number under a key of its own, distinct from the drop_id of the row that
    // holds these details.
    ReadField(json, "ad_drop_id", record.ad_drop_id, context);
}

void Fill(const Json& json, DropConfigData& record, JsonReadContext& context)
{
    ReadField(json, "drop_id", record.drop_id, context);
    // Only this member varies in kind; drop_id and drop_chance have the same form in every row.
    ReadVia<Utils::DropConfigDetailsJsonConverter>(json, "drop_details", record.drop_details, context);
    ReadField(json, "drop_chance", record.drop_chance, context);
}

// Fills the plain room record, which is also the reader's fallback, and the base part of the four
// room kinds below.
void Fill(const Json& json, LevelRoomTypeInfo& record, JsonReadContext& context)
{
    ReadField(json, "room_type", record.room_type, context);
}

void Fill(const Json& json, LevelRoomTypeCardSimple& record, JsonReadContext& context)
{
    Fill(json, static_cast<LevelRoomTypeInfo&>(record), context);
    ReadField(json, "card_type", record.card_type, context);
    ReadField(json, "drop_id", record.drop_id, context);
    ReadField(json, "card_id", record.card_id, context);
    ReadField(json, "card_level", record.card_level, context);
    ReadField(json, "room_pass_dialogue_id", record.room_pass_dialogue_id, context);
}

// Differs from LevelRoomTypeCardSimple in taking card_groups where that one takes drop_id, card_id
// and card_level. The keys room_type, card_type and room_pass_dialogue_id occur in both, so they
// cannot tell the two apart.
void Fill(const Json& json, LevelRoomTypeCardGroup& record, JsonReadContext& context)
{
    Fill(json, static_cast<LevelRoomTypeInfo&>(record), context);
    ReadField(json, "card_type", record.card_type, context);
    ReadField(json, "card_groups", record.card_groups, context);
    ReadField(json, "room_pass_dialogue_id", record.room_pass_dialogue_id, context);
}

void Fill(const Json& json, LevelRoomTypeAltar& record, JsonReadContext& context)
{
    Fill(json, static_cast<LevelRoomTypeInfo&>(record), context);
    ReadField(json, "altar_type", record.altar_type, context);
    ReadField(json, "small_image", record.small_image, context);
}

// small_image is also read for altars, so only altar_type and desc_override separate the two
// kinds.
void Fill(const Json& json, LevelRoomTypeCampfire& record, JsonReadContext& context)
{
    Fill(json, static_cast<LevelRoomTypeInfo&>(record), context);
    ReadField(json, "small_image", record.small_image, context);
    ReadField(json, "desc_override", record.desc_override, context);
}

void Fill(const Json& json, RoomArrowData& record, JsonReadContext& context)
{
    ReadField(json, "arrow_type", record.arrow_type, context);
    ReadField(json, "arrow_room_id", record.arrow_room_id, context);
}

void Fill(const Json& json, LevelRoomConfigData& record, JsonReadContext& context)
{
    ReadField(json, "level_id", record.level_id, context);
    ReadField(json, "room_id", record.room_id, context);
    // room_type is a key of the nested object, not of the row, and is read by the
    // LevelRoomTypeInfo overload.
    ReadVia<Utils::LevelRoomTypeInfoJsonConverter>(json, "room_type_info", record.room_type_info, context);
    ReadField(json, "room_back_key", record.room_back_key, context);
    ReadField(json, "card_back_key", record.card_back_key, context);
    ReadField(json, "arrows", record.arrows, context);
}

void Fill(const Json& json, NpcShopCardInfo& record, JsonReadContext& context)
{
    ReadField(json, "card_type", record.card_type, context);
    ReadField(json, "card_id", record.card_id, context);
}

void Fill(const Json& json, NpcShopResourceInfo& record, JsonReadContext& context)
{
    ReadField(json, "resource_type", record.resource_type, context);
    ReadField(json, "resource_count", record.resource_count, context);
}

// The item and the price use the same converter but are read by separate calls, so their kinds are
// independent: a row can offer a card for a resource, or a resource for a card.
void Fill(const Json& json, NpcShopConfigData& record, JsonReadContext& context)
{
    ReadField(json, "seller_id", record.seller_id, context);
    ReadField(json, "slot_id", record.slot_id, context);
    ReadVia<Utils::NpcShopInfoJsonConverter>(json, "item_info", record.item_info, context);
    ReadVia<Utils::NpcShopInfoJsonConverter>(json, "price_info", record.price_info, context);
}

// Like the other quest goals below, makes no base call, because QuestConfigDetails has no fields.
// The six goals share no key, so one key is enough to tell them apart.
void Fill(const Json& json, PassRoomsDetails& record, JsonReadContext& context)
{
    ReadField(json, "rooms_amount", record.rooms_amount, context);
}

void Fill(const Json& json, PassSpecificRoomsDetails& record, JsonReadContext& context)
{
    ReadField(json, "rooms_id", record.rooms_id, context);
    ReadField(json, "is_single_room", record.is_single_room, context);
}

void Fill(const Json& json, CollectItemDetails& record, JsonReadContext& context)
{
    ReadField(json, "item_type", record.item_type, context);
    ReadField(json, "target_drop_zones", record.target_drop_zones, context);
    ReadField(json, "items_id", record.items_id, context);
    ReadField(json, "item_amount", record.item_amount, context);
}

void Fill(const Json& json, KillMonsterDetails& record, JsonReadContext& context)
{
    ReadField(json, "monster_chain_id", record.monster_chain_id, context);
    ReadField(json, "monster_amount", record.monster_amount, context);
}

void Fill(const Json& json, SpendResourceDetails& record, JsonReadContext& context)
{
    ReadField(json, "resource_type", record.resource_type, context);
    // Stored as text, so an amount too large for an int is kept digit for digit.
    ReadField(json, "spend_amount", record.spend_amount, context);
}

void Fill(const Json& json, LevelUpDetails& record, JsonReadContext& context)
{
    ReadField(json, "player_level", record.player_level, context);
}

// The row reads its ids and text keys itself and leaves the goal to the quest reader.
// next_quest_id is stored as it stands, -1 included.
void Fill(const Json& json, QuestConfigData& record, JsonReadContext& context)
{
    ReadField(json, "quest_id", record.quest_id, context);
    ReadField(json, "next_quest_id", record.next_quest_id, context);
    ReadField(json, "title_key", record.title_key, context);
    ReadField(json, "desc_key", record.desc_key, context);
    ReadField(json, "reward_drop_id", record.reward_drop_id, context);
    ReadVia<Utils::QuestConfigDetailsJsonConverter>(json, "details", record.details, context);
}

void Fill(const Json& json, GeneralConfigData& record, JsonReadContext& context)
{
    ReadField(json, "key", record.key, context);
    ReadField(json, "value", record.value, context);
}

void Fill(const Json& json, LoadingQuoteConfigData& record, JsonReadContext& context)
{
    ReadField(json, "level", record.level, context);
    ReadField(json, "quote_key", record.quote_key, context);
    ReadField(json, "quote_position", record.quote_position, context);
}

void Fill(const Json& json, PlayerLevelConfigData& record, JsonReadContext& context)
{
    ReadField(json, "level", record.level, context);
    ReadField(json, "exp", record.exp, context);
    ReadField(json, "hp", record.hp, context);
    ReadField(json, "mp", record.mp, context);
    ReadField(json, "ep", record.ep, context);
    ReadField(json, "atk", record.atk, context);
    ReadField(json, "def", record.def, context);
    // These three keys are in camel case, unlike the other keys in this function, and have to stay
    // as the table spells them.
    ReadField(json, "timeToMaxHp", record.timeToMaxHp, context);
    ReadField(json, "timeToMaxMp", record.timeToMaxMp, context);
    ReadField(json, "timeToMaxEp", record.timeToMaxEp, context);
    ReadField(json, "reward_drop_id", record.reward_drop_id, context);
}

// stat_value is not scaled by is_percent_value here. Both are stored as read, so code that applies
// the stat has to look at the flag.
void Fill(const Json& json, PlayerStatConfigData& record, JsonReadContext& context)
{
    ReadField(json, "stat_level", record.stat_level, context);
    ReadField(json, "stat_type", record.stat_type, context);
    ReadField(json, "points_required", record.points_required, context);
    ReadField(json, "stat_value", record.stat_value, context);
    ReadField(json, "is_percent_value", record.is_percent_value, context);
}

// Pairs a value with the same is_percent_value flag as the stat record, but has no level or cost
// in points.
void Fill(const Json& json, PlayerPerkConfigData& record, JsonReadContext& context)
{
    ReadField(json, "perk_type", record.perk_type, context);
    ReadField(json, "perk_value", record.perk_value, context);
    ReadField(json, "is_percent_value", record.is_percent_value, context);
}

// The high, mid and low values are independent keys, and no check here makes them descend. The
// boss entries are stored beside the general ones and are not combined with them.
void Fill(const Json& json, PlayerUltimateConfigData& record, JsonReadContext& context)
{
    ReadField(json, "player_class_type", record.player_class_type, context);
    ReadField(json, "ultimate_duration", record.ultimate_duration, context);
    ReadField(json, "ultimate_value_high", record.ultimate_value_high, context);
    ReadField(json, "ultimate_value_mid", record.ultimate_value_mid, context);
    ReadField(json, "ultimate_value_low", record.ultimate_value_low, context);
    ReadField(json, "ultimate_progress_step", record.ultimate_progress_step, context);
    ReadField(json, "ultimate_progress_step_boss", record.ultimate_progress_step_boss, context);
    ReadField(json, "ultimate_value_modifier_boss", record.ultimate_value_modifier_boss, context);
}

void Fill(const Json& json, ComboConfigData& record, JsonReadContext& context)
{
    ReadField(json, "combo_count", record.combo_count, context);
    ReadField(json, "combo_value", record.combo_value, context);
    // Stored as read; no timer is started or checked while the table loads.
    ReadField(json, "reset_combo_time", record.reset_combo_time, context);
    ReadField(json, "combo_type", record.combo_type, context);
}

void Fill(const Json& json, LocalizationConfigData& record, JsonReadContext& context)
{
    FillLocalization(json, record, context);
}

// The record binds to the helper's LocalizationConfigData parameter without a cast, as the helper
// is not called Fill. A key used only by dialogue texts would be read here, after that call.
void Fill(const Json& json, DialogueLocalizationConfigData& record, JsonReadContext& context)
{
    FillLocalization(json, record, context);
}

} // namespace Cindervault::Storages::Datas
