/*
 * Reads JSON cells whose record kind is not named in the data but worked out from the keys an
 * object has. The object comes either from JSON text held in a cell or from an inline value; its
 * keys go into a KeySet, which is tested from top to bottom, and the first match decides which
 * record Make builds. The tests look at presence, not values, so their order matters wherever
 * kinds share keys. When nothing matches, some readers fall back to the base record and others
 * fail through the context.
 */
#include "game/data/PolymorphicJsonReaders.h"

#include <string_view>

namespace Cindervault::Utils
{
namespace
{

using namespace Storages::Datas;
using Storages::JsonObject;
using Storages::JsonType;
using Storages::KeySet;
using Storages::TextHeldDocument;

// Fills the record while it is still mutable, then hands it out as const. The lambdas return it as
// a pointer to the base, and the shared pointer still destroys the real type. If filling throws,
// the unfinished record is released.
template <typename R> std::shared_ptr<const R> Make(JsonObject& object, JsonReadContext& context)
{
    auto record = std::make_shared<R>();
    Storages::FillObject(object, *record, context);
    return record;
}

// A text-held cell: pick(keys, object) chooses and reads the record kind of its object.
template <typename Pick> auto ReadTextHeld(std::string_view text, JsonReadContext& context, Pick pick)
{
    TextHeldDocument document(text, context);
    // The keys are gathered before any record exists, because pick needs them to know which type
    // to fill from the same object.
    const KeySet keys(document.Object(), context);
    auto record = pick(keys, document.Object());
    // Reached only when pick has returned a record; a Fail inside pick throws past it.
    document.Finish();
    return record;
}

// An inline array whose elements are objects; pick chooses and reads the record kind of each one.
template <typename Base, typename Pick>
std::vector<std::shared_ptr<const Base>> ReadObjects(JsonValue value, JsonReadContext& context, Pick pick)
{
    // Keeps the order of the array, and an empty array gives an empty list. One bad element
    // throws, so no partial list is returned.
    std::vector<std::shared_ptr<const Base>> result;
    if (value.type() != JsonType::array)
        context.Fail("expected an array, found " + Storages::Describe(value));
    std::size_t index = 0;
    for (auto item : value.get_array())
    {
        // The scope lasts for one pass of the loop, so an error inside the third element of an
        // entered key "replies" is located at replies[2].
        auto scope = context.EnterIndex(index++);
        JsonValue element = item.value();
        if (element.type() != JsonType::object)
            context.Fail("expected an object");
        JsonObject object = element.get_object();
        const KeySet keys(object, context);
        result.push_back(pick(keys, object));
    }
    return result;
}

} // namespace

std::shared_ptr<const CardMemoryInfo> CardMemoryInfoJsonConverter::Read(JsonValue value,
                                                                        JsonReadContext& context)
{
    // A null cell and an empty text both mean no memory info and give a null pointer, so users of
    // the field must check it.
    if (value.type() == JsonType::null)
        return nullptr;
    const std::string_view text = Storages::TextHeldText(value, context);
    if (text.empty())
        return nullptr;
    return ReadTextHeld(
        text, context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const CardMemoryInfo>
        {
            // Equipment may carry debuff_data too, so equipment_type rules this kind out. An
            // object with just those two keys passes the tests below and becomes
            // EquipmentLooseInfo.
            if (keys.Has("debuff_data") && !keys.Has("equipment_type"))
                return Make<MonsterDebuffInfo>(object, context);
            if (keys.Has("player_buff_data"))
                return Make<PlayerBuffInfo>(object, context);
            // Two kinds share attacks_count, and the second key tells them apart. If both
            // damage_modifier and damage_value are present, PlayerAttackInfo wins.
            if (keys.HasAll({"attacks_count", "damage_modifier"}))
                return Make<PlayerAttackInfo>(object, context);
            if (keys.HasAll({"attacks_count", "damage_value"}))
                return Make<DealDamageInfo>(object, context);
            if (keys.Has("equipment_type"))
                return Make<EquipmentLooseInfo>(object, context);
            if (keys.Has("player_targeted"))
                return Make<RestorativeInfo>(object, context);
            // Fail never returns, which is why the lambda can end here without a return value.
            context.Fail("Invalid JSON for Memory Info");
        });
}

std::shared_ptr<const CardPotionInfo> CardPotionInfoJsonConverter::Read(JsonValue value,
                                                                        JsonReadContext& context)
{
    // There is no early return for null or empty cells here, unlike in the memory info reader, so
    // this reader never gives a null pointer itself.
    return ReadTextHeld(
        Storages::TextHeldText(value, context), context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const CardPotionInfo>
        {
            if (keys.Has("attribute_type"))
                return Make<CardPotionAttributeInfo>(object, context);
            if (keys.Has("debuff_data"))
                return Make<CardPotionDebuffInfo>(object, context);
            context.Fail("Invalid JSON for CardPotionInfo");
        });
}

std::shared_ptr<const CardDebuffData> CardDebuffDataJsonConverter::Read(JsonValue value,
                                                                        JsonReadContext& context)
{
    // This value is an inline object, not text held in a string, so it is read in place without a
    // TextHeldDocument.
    if (value.type() != JsonType::object)
        context.Fail("expected an object, found " + Storages::Describe(value));
    JsonObject object = value.get_object();
    const KeySet keys(object, context);
    if (keys.Has("damage_modifier"))
        return Make<CardModifiedDebuffData>(object, context);
    // Having no damage_modifier is a normal case, and any other object is read as the plain
    // CardDebuffData.
    return Make<CardDebuffData>(object, context);
}

std::vector<std::shared_ptr<const BossDialogueImpactData>>
BossDialogueImpactsDataJsonConverter::Read(JsonValue value, JsonReadContext& context)
{
    // An empty string stands for an empty list. Any other string is rejected with its text quoted,
    // so only values that aren't strings reach ReadObjects.
    if (value.type() == JsonType::string)
    {
        const std::string_view text = value.get_string();
        if (text.empty())
            return {};
        context.Fail("expected an array, found \"" + std::string(text) + "\"");
    }
    return ReadObjects<BossDialogueImpactData>(
        value, context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const BossDialogueImpactData>
        {
            // An impact with both player_debuff and stat_type becomes a debuff; with neither, it
            // is the base record and not an error.
            if (keys.Has("player_debuff"))
                return Make<BossDialogueImpactPlayerDebuff>(object, context);
            if (keys.Has("stat_type"))
                return Make<BossDialogueImpactStatChange>(object, context);
            return Make<BossDialogueImpactData>(object, context);
        });
}

std::shared_ptr<const DialogueConfigDetails>
DialogueConfigDetailsJsonConverter::Read(JsonValue value, JsonReadContext& context)
{
    return ReadTextHeld(
        Storages::TextHeldText(value, context), context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const DialogueConfigDetails>
        {
            // The pair must be tested before phrase_key alone. In the reverse order, an object
            // with both keys would match SimpleDialogueDetails and never become a transition.
            if (keys.HasAll({"phrase_key", "next_dialogue_group"}))
                return Make<TransitToNextDialogueDetails>(object, context);
            if (keys.Has("phrase_key"))
                return Make<SimpleDialogueDetails>(object, context);
            if (keys.Has("replies"))
                return Make<ReplyableDialogueDetails>(object, context);
            context.Fail("Invalid JSON for DialogueConfigDetails");
        });
}

std::vector<std::shared_ptr<const DialogueReplyData>>
DialogueReplyJsonConverter::Read(JsonValue value, JsonReadContext& context)
{
    return ReadObjects<DialogueReplyData>(
        value, context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const DialogueReplyData>
        {
            // A card_id makes the reply a trade, whatever action or icon keys stand beside it.
            if (keys.Has("card_id"))
                return Make<DialogueReplyTrade>(object, context);
            // Tested before action_key alone, which would otherwise also take the replies with
            // icons. An icon_key without action_key matches neither test and gives the base
            // record.
            if (keys.HasAll({"icon_key", "action_key"}))
                return Make<DialogueReplyActionIcon>(object, context);
            if (keys.Has("action_key"))
                return Make<DialogueReplyActionKey>(object, context);
            return Make<DialogueReplyData>(object, context);
        });
}

std::shared_ptr<const DropConfigDetails> DropConfigDetailsJsonConverter::Read(JsonValue value,
                                                                              JsonReadContext& context)
{
    return ReadTextHeld(
        Storages::TextHeldText(value, context), context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const DropConfigDetails>
        {
            // Both keys of a pair are needed: card_type without card_id does not match here, and
            // fails at the end unless a later test fits.
            if (keys.HasAll({"card_type", "card_id"}))
                return Make<DropConfigCardDetails>(object, context);
            if (keys.HasAll({"resource_type", "resource_value"}))
                return Make<DropConfigResourceDetails>(object, context);
            if (keys.HasAll({"container_type", "add_amount"}))
                return Make<DropConfigContainerCardsDetails>(object, context);
            if (keys.Has("ad_drop_id"))
                return Make<DropConfigAdCardDetails>(object, context);
            context.Fail("Invalid JSON for DropConfigDetails");
        });
}

std::shared_ptr<const LevelRoomTypeInfo> LevelRoomTypeInfoJsonConverter::Read(JsonValue value,
                                                                              JsonReadContext& context)
{
    return ReadTextHeld(
        Storages::TextHeldText(value, context), context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const LevelRoomTypeInfo>
        {
            // The key card_type alone selects nothing. Such a room goes on to the altar and image
            // tests and may end as the base record.
            if (keys.HasAll({"card_type", "card_id"}))
                return Make<LevelRoomTypeCardSimple>(object, context);
            if (keys.HasAll({"card_type", "card_groups"}))
                return Make<LevelRoomTypeCardGroup>(object, context);
            if (keys.Has("altar_type"))
                return Make<LevelRoomTypeAltar>(object, context);
            if (keys.Has("small_image"))
                return Make<LevelRoomTypeCampfire>(object, context);
            return Make<LevelRoomTypeInfo>(object, context);
        });
}

std::shared_ptr<const NpcShopInfo> NpcShopInfoJsonConverter::Read(JsonValue value, JsonReadContext& context)
{
    return ReadTextHeld(
        Storages::TextHeldText(value, context), context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const NpcShopInfo>
        {
            // The card pair is tested first, so an object holding the keys of both kinds is read
            // as a card.
            if (keys.HasAll({"card_type", "card_id"}))
                return Make<NpcShopCardInfo>(object, context);
            if (keys.HasAll({"resource_type", "resource_count"}))
                return Make<NpcShopResourceInfo>(object, context);
            context.Fail("Invalid JSON for NpcShopInfo");
        });
}

std::shared_ptr<const QuestConfigDetails> QuestConfigDetailsJsonConverter::Read(JsonValue value,
                                                                                JsonReadContext& context)
{
    return ReadTextHeld(
        Storages::TextHeldText(value, context), context,
        [&context](const KeySet& keys, JsonObject& object) -> std::shared_ptr<const QuestConfigDetails>
        {
            // The key rooms_amount decides alone and comes first, so it wins even when rooms_id
            // and is_single_room are present.
            if (keys.Has("rooms_amount"))
                return Make<PassRoomsDetails>(object, context);
            if (keys.HasAll({"rooms_id", "is_single_room"}))
                return Make<PassSpecificRoomsDetails>(object, context);
            // All three keys are required. With item_type and items_id but no item_amount, the
            // object moves on and fails unless a later test matches.
            if (keys.HasAll({"item_type", "items_id", "item_amount"}))
                return Make<CollectItemDetails>(object, context);
            if (keys.HasAll({"monster_chain_id", "monster_amount"}))
                return Make<KillMonsterDetails>(object, context);
            if (keys.HasAll({"resource_type", "spend_amount"}))
                return Make<SpendResourceDetails>(object, context);
            if (keys.Has("player_level"))
                return Make<LevelUpDetails>(object, context);
            context.Fail("Invalid JSON for QuestConfigDetails");
        });
}

} // namespace Cindervault::Utils
