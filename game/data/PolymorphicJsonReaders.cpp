#include "game/data/PolymorphicJsonReaders.h"

#include "game/data/RecordReaders.h"

#include <initializer_list>
#include <string_view>

namespace Cindervault::Utils
{
namespace
{

using namespace Storages::Datas;
using Storages::HasKey;

bool HasAll(const Json& object, std::initializer_list<std::string_view> keys)
{
    for (auto key : keys)
        if (!Storages::HasKey(object, key))
            return false;
    return true;
}

template <typename R> std::shared_ptr<const R> Make(const Json& object, JsonReadContext& context)
{
    auto record = std::make_shared<R>();
    Fill(object, *record, context);
    return record;
}

// An inline array whose elements are objects; pick chooses and reads the record kind of each one.
template <typename Base, typename Pick>
std::vector<std::shared_ptr<const Base>> ReadObjects(const Json& value, JsonReadContext& context, Pick pick)
{
    std::vector<std::shared_ptr<const Base>> result;
    if (!value.is_array())
        context.Fail("expected an array, found " + std::string(value.type_name()));
    for (size_t i = 0; i < value.size(); ++i)
    {
        auto scope = context.EnterIndex(i);
        const Json& element = value[i];
        if (!element.is_object())
            context.Fail("expected an object");
        result.push_back(pick(element));
    }
    return result;
}

} // namespace

std::shared_ptr<const CardMemoryInfo> CardMemoryInfoJsonConverter::Read(const Json& value,
                                                                        JsonReadContext& context)
{
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty()))
        return nullptr;
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasKey(object, "debuff_data") && !HasKey(object, "equipment_type"))
        return Make<MonsterDebuffInfo>(object, context);
    if (HasKey(object, "player_buff_data"))
        return Make<PlayerBuffInfo>(object, context);
    if (HasAll(object, {"attacks_count", "damage_modifier"}))
        return Make<PlayerAttackInfo>(object, context);
    if (HasAll(object, {"attacks_count", "damage_value"}))
        return Make<DealDamageInfo>(object, context);
    if (HasKey(object, "equipment_type"))
        return Make<EquipmentLooseInfo>(object, context);
    if (HasKey(object, "player_targeted"))
        return Make<RestorativeInfo>(object, context);
    context.Fail("Invalid JSON for Memory Info");
}

std::shared_ptr<const CardPotionInfo> CardPotionInfoJsonConverter::Read(const Json& value,
                                                                        JsonReadContext& context)
{
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasKey(object, "attribute_type"))
        return Make<CardPotionAttributeInfo>(object, context);
    if (HasKey(object, "debuff_data"))
        return Make<CardPotionDebuffInfo>(object, context);
    context.Fail("Invalid JSON for CardPotionInfo");
}

std::shared_ptr<const CardDebuffData> CardDebuffDataJsonConverter::Read(const Json& value,
                                                                        JsonReadContext& context)
{
    if (!value.is_object())
        context.Fail("expected an object, found " + std::string(value.type_name()));
    if (HasKey(value, "damage_modifier"))
        return Make<CardModifiedDebuffData>(value, context);
    return Make<CardDebuffData>(value, context);
}

std::vector<std::shared_ptr<const BossDialogueImpactData>>
BossDialogueImpactsDataJsonConverter::Read(const Json& value, JsonReadContext& context)
{
    if (value.is_string() && value.get_ref<const std::string&>().empty())
        return {};
    return ReadObjects<BossDialogueImpactData>(
        value, context,
        [&context](const Json& element) -> std::shared_ptr<const BossDialogueImpactData>
        {
            if (HasKey(element, "player_debuff"))
                return Make<BossDialogueImpactPlayerDebuff>(element, context);
            if (HasKey(element, "stat_type"))
                return Make<BossDialogueImpactStatChange>(element, context);
            return Make<BossDialogueImpactData>(element, context);
        });
}

std::shared_ptr<const DialogueConfigDetails>
DialogueConfigDetailsJsonConverter::Read(const Json& value, JsonReadContext& context)
{
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasAll(object, {"phrase_key", "next_dialogue_group"}))
        return Make<TransitToNextDialogueDetails>(object, context);
    if (HasKey(object, "phrase_key"))
        return Make<SimpleDialogueDetails>(object, context);
    if (HasKey(object, "replies"))
        return Make<ReplyableDialogueDetails>(object, context);
    context.Fail("Invalid JSON for DialogueConfigDetails");
}

std::vector<std::shared_ptr<const DialogueReplyData>>
DialogueReplyJsonConverter::Read(const Json& value, JsonReadContext& context)
{
    return ReadObjects<DialogueReplyData>(
        value, context,
        [&context](const Json& element) -> std::shared_ptr<const DialogueReplyData>
        {
            if (HasKey(element, "card_id"))
                return Make<DialogueReplyTrade>(element, context);
            if (HasAll(element, {"icon_key", "action_key"}))
                return Make<DialogueReplyActionIcon>(element, context);
            if (HasKey(element, "action_key"))
                return Make<DialogueReplyActionKey>(element, context);
            return Make<DialogueReplyData>(element, context);
        });
}

std::shared_ptr<const DropConfigDetails> DropConfigDetailsJsonConverter::Read(const Json& value,
                                                                              JsonReadContext& context)
{
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasAll(object, {"card_type", "card_id"}))
        return Make<DropConfigCardDetails>(object, context);
    if (HasAll(object, {"resource_type", "resource_value"}))
        return Make<DropConfigResourceDetails>(object, context);
    if (HasAll(object, {"container_type", "add_amount"}))
        return Make<DropConfigContainerCardsDetails>(object, context);
    if (HasKey(object, "ad_drop_id"))
        return Make<DropConfigAdCardDetails>(object, context);
    context.Fail("Invalid JSON for DropConfigDetails");
}

std::shared_ptr<const LevelRoomTypeInfo> LevelRoomTypeInfoJsonConverter::Read(const Json& value,
                                                                              JsonReadContext& context)
{
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasAll(object, {"card_type", "card_id"}))
        return Make<LevelRoomTypeCardSimple>(object, context);
    if (HasAll(object, {"card_type", "card_groups"}))
        return Make<LevelRoomTypeCardGroup>(object, context);
    if (HasKey(object, "altar_type"))
        return Make<LevelRoomTypeAltar>(object, context);
    if (HasKey(object, "small_image"))
        return Make<LevelRoomTypeCampfire>(object, context);
    return Make<LevelRoomTypeInfo>(object, context);
}

std::shared_ptr<const NpcShopInfo> NpcShopInfoJsonConverter::Read(const Json& value, JsonReadContext& context)
{
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasAll(object, {"card_type", "card_id"}))
        return Make<NpcShopCardInfo>(object, context);
    if (HasAll(object, {"resource_type", "resource_count"}))
        return Make<NpcShopResourceInfo>(object, context);
    context.Fail("Invalid JSON for NpcShopInfo");
}

std::shared_ptr<const QuestConfigDetails> QuestConfigDetailsJsonConverter::Read(const Json& value,
                                                                                JsonReadContext& context)
{
    const Json object = Storages::ParseTextHeldObject(value, context);
    if (HasKey(object, "rooms_amount"))
        return Make<PassRoomsDetails>(object, context);
    if (HasAll(object, {"rooms_id", "is_single_room"}))
        return Make<PassSpecificRoomsDetails>(object, context);
    if (HasAll(object, {"item_type", "items_id", "item_amount"}))
        return Make<CollectItemDetails>(object, context);
    if (HasAll(object, {"monster_chain_id", "monster_amount"}))
        return Make<KillMonsterDetails>(object, context);
    if (HasAll(object, {"resource_type", "spend_amount"}))
        return Make<SpendResourceDetails>(object, context);
    if (HasKey(object, "player_level"))
        return Make<LevelUpDetails>(object, context);
    context.Fail("Invalid JSON for QuestConfigDetails");
}

} // namespace Cindervault::Utils
