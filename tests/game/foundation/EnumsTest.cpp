/*
 * Guards the integer values and the names of the game's enums, and the fixed mappings between some
 * of them. Conversions go through a few templates: ToInt and ToString lead out of an enum,
 * TryParse leads back from a name or a number, and EnumEntries lists the members that the
 * round-trip test walks. Values with no member are legal input: they print as digits and parse
 * back unchanged. The mapping tests run tables of pairs and include such values where a fallback
 * result is expected.
 */
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/ModuleEnums.h"

#include <gtest/gtest.h>

#include <set>

using namespace Cindervault::GlobalEnums;
using namespace Cindervault::Utils::Modules;

namespace
{

// Files hold these integers: a renumbered member would silently corrupt saves and tables.
TEST(EnumsTest, StoredValuesAreTheFileFormatsValues)
{
    struct Case
    {
        std::int32_t Actual;
        std::int32_t Expected;
    };
    // The numbers are typed in by hand on purpose, since deriving them from the enums would hide a
    // renumbering. Ranges have gaps: DebuffType goes from 7 for Buff to 10001 and up for the
    // monster members, and the EffectType values checked here lie in groups around 17, 101, 207,
    // 307 and 408. When a check here fails, the stored data has to be considered before the number
    // is edited.
    const Case cases[] = {
        {ToInt(CardType::Ad), 12},
        {ToInt(CardType::Spell), 11},
        {ToInt(CardChestType::WoodenChest), 1},
        {ToInt(DropZoneType::BattleCards), 14},
        {ToInt(PlayerClassType::Any), 0},
        {ToInt(PlayerPerkType::Miser), 10},
        {ToInt(PlayerStatType::MagicWeapon), 10},
        {ToInt(DebuffType::Buff), 7},
        {ToInt(DebuffType::MonsterTakeDamage), 10001},
        {ToInt(DebuffType::MonsterBuff), 10008},
        {ToInt(EffectType::MonsterBuff), 17},
        {ToInt(EffectType::StoneBreaker), 101},
        {ToInt(EffectType::ChainLightning), 207},
        {ToInt(EffectType::DarkSigil), 307},
        {ToInt(EffectType::ShadowLeap), 408},
        {ToInt(DirectionType::Down), 12},
        {ToInt(RoomCardType::Boss), 4},
        {ToInt(PositionAlign::Right), 4},
        {ToInt(WindowType::MemoryCardInfoWindow), 29},
        {ToInt(PanelType::NextMovePanel), 7},
        {ToInt(UIOrderPriority::PriorityHigh), 4},
        {ToInt(AudioTypeSound::CardPick), 14},
        {ToInt(AnalyticsEvent::BossRootReached), 9},
        {ToInt(PurchaseProductType::CrystalsExtraLarge), 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Actual, c.Expected);
}

TEST(EnumsTest, NamesRoundTripForEveryMember)
{
    // The argument only carries the enum type into the lambda; its value is never read, so
    // CardType{} works whether or not 0 is a member.
    auto check = [](auto tag)
    {
        using E = decltype(tag);
        std::set<std::string_view> names;
        std::set<std::int32_t> values;
        for (const auto& entry : EnumEntries<E>())
        {
            // insert reports false in second when the item was already there, so a repeated name
            // or number fails at the member that repeats it. The last check parses each printed
            // name and must get the same member back.
            EXPECT_TRUE(names.insert(entry.Name).second) << EnumTypeName<E>() << "." << entry.Name;
            EXPECT_TRUE(values.insert(ToInt(entry.Value)).second) << EnumTypeName<E>() << "." << entry.Name;
            EXPECT_EQ(TryParse<E>(ToString(entry.Value)), entry.Value) << entry.Name;
        }
    };
    // Only the enums listed here are walked, so another one needs its own line to be covered.
    check(CardType{});
    check(DebuffType{});
    check(EffectType{});
    check(WindowType{});
    check(PlayerStatType{});
    check(AudioTypeSound{});
}

TEST(EnumsTest, NamesAndParsing)
{
    EXPECT_EQ(ToString(DebuffType::GutPunch), "GutPunch");
    EXPECT_EQ(ToString(DropZoneType::MerchantShopBuy), "MerchantShopBuy");
    EXPECT_EQ(EnumTypeName<PlayerAttributeType>(), "PlayerAttributeType");
    EXPECT_EQ(EnumEntries<RoomCardType>().size(), 4u);

    EXPECT_EQ(TryParse<CardType>("Npc"), CardType::Npc);
    // Digits are accepted as well as names, and 7 is the number of Npc.
    EXPECT_EQ(TryParse<CardType>("7"), CardType::Npc);
    EXPECT_EQ(TryParse<CardType>("npc"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(TryParse<CardType>(""), std::nullopt);
    // The whole text must be consumed, so a number followed by a letter is rejected. The next
    // value is rejected because it does not fit 32 bits.
    EXPECT_EQ(TryParse<CardType>("7x"), std::nullopt);
    EXPECT_EQ(TryParse<CardType>("99999999999"), std::nullopt);

    CardType target = CardType::Monster;
    EXPECT_FALSE(TryParse("Dragon", target));
    EXPECT_EQ(target, CardType::Monster) << "a failed parse leaves the target alone";
    EXPECT_TRUE(TryParse("Boss", target));
    EXPECT_EQ(target, CardType::Boss);
}

// A newer table may hold a value this build does not know; it must survive a trip through text.
TEST(EnumsTest, UnknownValuesPassThrough)
{
    // 42 has no member, so NameOf is empty while ToString falls back to the digits. TryParse takes
    // those digits without asking whether they name a member, and this is what keeps the value
    // intact through text. Negative numbers keep their sign.
    const auto unknown = static_cast<CardType>(42);
    EXPECT_FALSE(IsDefined(unknown));
    EXPECT_EQ(NameOf(unknown), "");
    EXPECT_EQ(ToString(unknown), "42");
    EXPECT_EQ(TryParse<CardType>(ToString(unknown)), unknown);
    EXPECT_FALSE(IsDefined(static_cast<CardChestType>(0))) << "chests have no 0 member";
    EXPECT_EQ(ToString(static_cast<DebuffType>(-3)), "-3");
}

} // namespace

#include "game/foundation/EnumExtensions.h"

namespace
{

using Cindervault::Utils::EnumExtensions;

TEST(EnumsTest, FixedConversions)
{
    // Stands for a value with no member in either enum it is cast to below; the conversions must
    // answer with their fallback.
    const auto newer = 99;
    // An attribute is always returned: only Mana and Energy differ, and the rest, 99 included,
    // become Health.
    const std::pair<RoomAltarType, PlayerAttributeType> attributes[] = {
        {RoomAltarType::None, PlayerAttributeType::Health},
        {RoomAltarType::Random, PlayerAttributeType::Health},
        {RoomAltarType::Health, PlayerAttributeType::Health},
        {RoomAltarType::Mana, PlayerAttributeType::Mana},
        {RoomAltarType::Energy, PlayerAttributeType::Energy},
        {static_cast<RoomAltarType>(newer), PlayerAttributeType::Health},
    };
    for (auto [altar, expected] : attributes)
        EXPECT_EQ(EnumExtensions::ToPlayerAttribute(altar), expected) << ToString(altar);

    // Unlike the attribute mapping, None and Random give no effect here instead of falling back to
    // the one for health.
    const std::pair<RoomAltarType, EffectType> altarEffects[] = {
        {RoomAltarType::None, EffectType::None},           {RoomAltarType::Random, EffectType::None},
        {RoomAltarType::Health, EffectType::PotionHeal},   {RoomAltarType::Mana, EffectType::PotionMana},
        {RoomAltarType::Energy, EffectType::PotionEnergy},
    };
    for (auto [altar, expected] : altarEffects)
        EXPECT_EQ(EnumExtensions::ToEffectType(altar), expected) << ToString(altar);

    // Poison shares the None result with unknown values, as it has no effect of its own in this
    // mapping.
    const std::pair<CardPotionType, EffectType> potionEffects[] = {
        {CardPotionType::Heal, EffectType::PotionHeal},
        {CardPotionType::Mana, EffectType::PotionMana},
        {CardPotionType::Energy, EffectType::PotionEnergy},
        {CardPotionType::Poison, EffectType::None},
        {CardPotionType::None, EffectType::None},
        {static_cast<CardPotionType>(newer), EffectType::None},
    };
    for (auto [potion, expected] : potionEffects)
        EXPECT_EQ(EnumExtensions::ToEffectType(potion), expected) << ToString(potion);

    const std::pair<PlayerPerkType, DropZoneType> zones[] = {
        {PlayerPerkType::HeavyWeight, DropZoneType::Backpack},
        {PlayerPerkType::Stocktaking, DropZoneType::Pouch},
        {PlayerPerkType::Genius, DropZoneType::Memory},
        {PlayerPerkType::Explorer, DropZoneType::None},
    };
    for (auto [perk, zone] : zones)
    {
        EXPECT_EQ(EnumExtensions::ToZoneType(perk), zone) << ToString(perk);
        // The way back is checked only for real zones: None is the answer for perks without a
        // zone, so it cannot lead back to one perk.
        if (zone != DropZoneType::None)
        {
            EXPECT_EQ(EnumExtensions::ToPerkType(zone), perk) << ToString(zone);
        }
    }
    EXPECT_EQ(EnumExtensions::ToPerkType(DropZoneType::Table), PlayerPerkType::None);
}

} // namespace
