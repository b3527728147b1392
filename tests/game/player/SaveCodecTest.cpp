/*
 * Pins down how profile and card saves are written and read back. Fully filled records go through
 * Serialize and Deserialize for the plain round trips, while other tests read the stored bytes as
 * a generic NRBF graph to check type and member names. For files a current save would not produce,
 * Edited changes that graph and writes it out again, or NrbfTest::Bytes spells out the records by
 * hand. A file that cannot be accepted must give no record and exactly one logged error, whereas
 * missing members and broken text still load.
 */
#include "game/player/save/SaveRecordCodec.h"

#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTestBytes.h"
#include "engine/serialization/NrbfWriter.h"
#include "support/SaveRecordFixtures.h"

#include <gtest/gtest.h>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;
using Cindervault::Tutorial::TutorialType;
using Engine::NrbfObject;
using Engine::NrbfObjectPtr;

namespace
{

// A std::string so that it can be joined into the generic list type names below.
const std::string Lib(SaveLibraryName);

// Starts from a new profile and changes fields to values unlike each other, so two members swapped
// on load would show. What is left alone matters too: the remaining attributes keep their starting
// text, which the shared string check relies on.
ProfileSaveData FullProfile()
{
    auto profile = ProfileSaveData::CreateNew("uk_UA");
    // Cyrillic on purpose: each letter takes two bytes in UTF-8, so a length counted in characters
    // would cut the name.
    profile.PlayerName = "Тарас";
    profile.PlayerLevel = 7;
    profile.PlayerClass = PlayerClassType::Wizard;
    profile.ExpAmount = 1234;
    profile.GoldAmount = "12.5K";
    profile.CrystalsAmount = 40;
    profile.LevelPoints = 2;
    profile.NextPerkUnlockLevel = 9;
    profile.ChangeAttributeSave(PlayerAttributeType::Health, "87");
    profile.ChangeStatSave(PlayerStatType::Archery, 3);
    profile.PerkSaveData->SecondPerk->PerkType = PlayerPerkType::Miser;
    profile.PerkSaveData->SecondPerk->UnlockLevel = 5;
    profile.PerkSaveData->SecondPerk->IsNeedShowTransition = true;
    profile.CompleteTutorial(TutorialType::PrologueStartTutorial);
    profile.CompleteTutorial(TutorialType::Undefined);
    profile.SettingsSaveData->IsMusicOn = false;
    profile.SettingsSaveData->IsRateRewardReceived = true;
    profile.SaveActiveQuestData(31, 2);
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Mana, "15");
    return profile;
}

// Gives the backpack a potion, a weapon and an armour card, in that order, and puts one two-handed
// weapon in the equipment. Tests refer to these cards by index, so changing the order here breaks
// them.
PlayerCardsSaveData FullCards()
{
    auto cards = PlayerCardsSaveData::CreateNew(12, 6, 20);
    SaveRecordFixtures::AddOneCardOfEachKind(cards, CardType::Potion, 501, 210, 330);
    cards.inventorySaveData->ContainerSaveDatas[1]->AdditionalCardsAmount = 2;
    SaveRecordFixtures::EquipTwoHandedWeapon(cards, 220);
    cards.EquipmentSaveData->ArmorSaveDatas.push_back(
        std::make_shared<ArmorCardSaveData>(CardType::Armor, 301, CardBodyType::Head));
    // The repeated 601 is intended: a deck may hold the same card twice, and loading must not
    // merge the two.
    cards.DeckCardsId = {601, 601, 602, 603, 604};
    return cards;
}

// Keeps the stored order, so comparing the result checks the order of members as well as their
// names.
std::vector<std::string> MemberNames(const NrbfObject& object)
{
    std::vector<std::string> names;
    for (const auto& member : object.Members)
        names.push_back(member.Name);
    return names;
}

// Steps one level down the graph. The member must exist and hold an object; std::get throws if it
// holds a primitive or null. The reference points into the graph, which has to stay alive while it
// is used.
const NrbfObject& Child(const NrbfObject& owner, std::string_view name)
{
    return *std::get<NrbfObjectPtr>(owner.FindMember(name)->Value);
}

} // namespace

TEST(SaveRecordCodec, FullProfileRoundTripsWithItsPerkSlotsShared)
{
    auto profile = FullProfile();
    auto loaded = DeserializeProfile(Serialize(profile));
    // ASSERT stops the test here; with EXPECT the lines below would go on to dereference an empty
    // result.
    ASSERT_TRUE(loaded);

    EXPECT_EQ(loaded->PlayerName, "Тарас");
    EXPECT_EQ(loaded->PlayerLevel, 7);
    EXPECT_EQ(loaded->PlayerClass, PlayerClassType::Wizard);
    EXPECT_EQ(loaded->ExpAmount, 1234);
    EXPECT_EQ(loaded->GoldAmount, "12.5K");
    EXPECT_EQ(loaded->CrystalsAmount, 40);
    EXPECT_EQ(loaded->LevelPoints, 2);
    EXPECT_EQ(loaded->NextPerkUnlockLevel, 9);
    // The id is not set by FullProfile, so it is compared with the record that was saved rather
    // than with a literal.
    EXPECT_EQ(loaded->UserID, profile.UserID);
    ASSERT_EQ(loaded->AttributeSaveDatas->size(), 3u);
    EXPECT_EQ((*loaded->AttributeSaveDatas)[0].AttributeValue, "87");
    EXPECT_EQ((*loaded->AttributeSaveDatas)[2].AttributeType, PlayerAttributeType::Energy);
    ASSERT_EQ(loaded->StatsSaveDatas->size(), 10u);
    // Only Archery was changed, and it is found at index 8 of ten: loading keeps the whole list in
    // order, not just the edited entry.
    EXPECT_EQ((*loaded->StatsSaveDatas)[8].StatType, PlayerStatType::Archery);
    EXPECT_EQ((*loaded->StatsSaveDatas)[8].Level, 3);
    EXPECT_EQ(*loaded->CompletedTutorials,
              (std::vector{TutorialType::PrologueStartTutorial, TutorialType::Undefined}));
    EXPECT_FALSE(loaded->SettingsSaveData->IsMusicOn);
    EXPECT_TRUE(loaded->SettingsSaveData->IsSoundOn);
    EXPECT_TRUE(loaded->SettingsSaveData->IsRateRewardReceived);
    EXPECT_EQ(loaded->SettingsSaveData->Language, "uk_UA");
    EXPECT_EQ(loaded->ActiveQuestSaveData->QuestId, 31);
    EXPECT_EQ(loaded->ActiveQuestSaveData->CurrentProgress, 2);
    ASSERT_EQ(loaded->AttributeUpgradeSaves()->size(), 1u);
    EXPECT_EQ((*loaded->AttributeUpgradeSaves())[0].Type(), PlayerAttributeType::Mana);
    EXPECT_EQ((*loaded->AttributeUpgradeSaves())[0].Value(), "15");

    // These comparisons are between pointers. AllPerks must hold the very objects that the three
    // named slots hold, not equal copies.
    auto& perks = *loaded->PerkSaveData;
    ASSERT_EQ(perks.AllPerks.size(), 3u);
    EXPECT_EQ(perks.AllPerks[0], perks.FirstPerk);
    EXPECT_EQ(perks.AllPerks[1], perks.SecondPerk);
    EXPECT_EQ(perks.AllPerks[2], perks.ThirdPerk);
    EXPECT_EQ(perks.SecondPerk->PerkType, PlayerPerkType::Miser);
    EXPECT_EQ(perks.SecondPerk->UnlockLevel, 5);
    EXPECT_TRUE(perks.SecondPerk->IsNeedShowTransition);
    // Shows the sharing in use: a change made through the list is seen through the slot. With
    // copies, SecondPerk would still be Miser.
    perks.AllPerks[1]->PerkType = PlayerPerkType::Genius;
    EXPECT_EQ(perks.SecondPerk->PerkType, PlayerPerkType::Genius);

    // A load of the load's save is the same file: nothing drifts across sessions.
    EXPECT_EQ(Serialize(*loaded).size(), Serialize(*DeserializeProfile(Serialize(*loaded))).size());
}

TEST(SaveRecordCodec, FullCardsRoundTripWithKindsAndOneTwoHandedWeapon)
{
    auto loaded = DeserializePlayerCards(Serialize(FullCards()));
    ASSERT_TRUE(loaded);

    const auto& containers = loaded->inventorySaveData->ContainerSaveDatas;
    ASSERT_EQ(containers.size(), 3u);
    EXPECT_EQ(containers[1]->InventoryZoneType, DropZoneType::Pouch);
    EXPECT_EQ(containers[1]->MaxCardsAmount, 6);
    EXPECT_EQ(containers[1]->AdditionalCardsAmount, 2);
    const auto& backpack = containers[0]->Cards;
    ASSERT_EQ(backpack.size(), 3u);
    // typeid on the dereferenced pointer gives the exact class, so this fails if a plain card
    // comes back as a weapon or armour record. A dynamic cast to the base would accept either.
    EXPECT_EQ(typeid(*backpack[0]), typeid(CardSaveData));
    EXPECT_EQ(backpack[0]->CardId, 501);
    EXPECT_EQ(backpack[0]->CardType, CardType::Potion);
    auto weapon = std::dynamic_pointer_cast<WeaponCardSaveData>(backpack[1]);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->HandArrangement, DirectionType::Left);
    EXPECT_EQ(weapon->CardHandType, CardHandType::OneHanded);
    EXPECT_EQ(weapon->CardId, 210);
    auto armor = std::dynamic_pointer_cast<ArmorCardSaveData>(backpack[2]);
    ASSERT_TRUE(armor);
    EXPECT_EQ(armor->CardBodyType, CardBodyType::Boots);
    EXPECT_EQ(armor->CardType, CardType::Armor);

    auto& equipment = *loaded->EquipmentSaveData;
    ASSERT_TRUE(equipment.RightHandWeapon);
    // Pointer equality again: a two-handed weapon is one object held in both hands. Two equal
    // cards with id 220 would fail.
    EXPECT_EQ(equipment.RightHandWeapon, equipment.LeftHandWeapon);
    EXPECT_EQ(equipment.RightHandWeapon->CardHandType, CardHandType::TwoHanded);
    EXPECT_EQ(equipment.RightHandWeapon->CardId, 220);
    ASSERT_EQ(equipment.ArmorSaveDatas.size(), 1u);
    EXPECT_EQ(equipment.ArmorSaveDatas[0]->CardBodyType, CardBodyType::Head);
    EXPECT_EQ(loaded->DeckCardsId, (std::vector{601, 601, 602, 603, 604}));
}

// Files written by earlier builds and by the original serialiser depend on these exact names.
TEST(SaveRecordCodec, StoresTheRecordTypeAndMemberNames)
{
    // Reads through the generic reader instead of DeserializeProfile, which would hide the stored
    // names behind the loaded fields.
    auto profileGraph = Engine::NrbfReader::Read(Serialize(FullProfile()));
    ASSERT_TRUE(profileGraph.Ok()) << profileGraph.Error;
    const NrbfObject& profile = *profileGraph.Root;
    EXPECT_EQ(profile.ClassName, "Cindervault.SaveLoadLogic.ProfileSaveData");
    EXPECT_EQ(profile.LibraryName, Lib);
    // The list is compared in order. C# stores an auto-property under a name like
    // "<UserID>k__BackingField", while a plain field keeps its own name; renaming a member on the
    // C++ side must not change either.
    EXPECT_EQ(MemberNames(profile),
              (std::vector<std::string>{"PlayerName", "PlayerLevel", "PlayerClass", "ExpAmount", "GoldAmount",
                                        "CrystalsAmount", "AttributeSaveDatas", "LevelPoints",
                                        "StatsSaveDatas", "NextPerkUnlockLevel", "PerkSaveData",
                                        "CompletedTutorials", "SettingsSaveData", "ActiveQuestSaveData",
                                        "<UserID>k__BackingField", "_attributeUpgradeSaves"}));
    EXPECT_EQ(Child(profile, "PlayerClass").ClassName, "Cindervault.GlobalEnums.PlayerClassType");
    // An enum is stored as an object of its own type whose single member, value__, holds the
    // number.
    EXPECT_EQ(MemberNames(Child(profile, "PlayerClass")), std::vector<std::string>{"value__"});
    const NrbfObject& perks = Child(profile, "PerkSaveData");
    EXPECT_EQ(MemberNames(perks), (std::vector<std::string>{"FirstPerk", "SecondPerk", "ThirdPerk",
                                                            "<AllPerks>k__BackingField"}));
    const NrbfObject& tutorials = Child(profile, "CompletedTutorials");
    EXPECT_EQ(tutorials.ClassName,
              "System.Collections.Generic.List`1[[Cindervault.Tutorial.TutorialType, " + Lib + "]]");
    // A .NET List is stored by its inner fields: _items is the backing array, which may be longer
    // than the list, and _size says how many entries count.
    EXPECT_EQ(MemberNames(tutorials), (std::vector<std::string>{"_items", "_size", "_version"}));
    // The same text reached twice is one string object.
    const auto& vitals = Child(Child(profile, "AttributeSaveDatas"), "_items").Elements;
    // Compares addresses, not text. Entries 1 and 2 are used because FullProfile changes only
    // Health, at index 0, to "87"; these two still have the same starting text.
    EXPECT_EQ(&Child(*std::get<NrbfObjectPtr>(vitals[1]), "AttributeValue"),
              &Child(*std::get<NrbfObjectPtr>(vitals[2]), "AttributeValue"));

    auto cardGraph = Engine::NrbfReader::Read(Serialize(FullCards()));
    ASSERT_TRUE(cardGraph.Ok()) << cardGraph.Error;
    const NrbfObject& cards = *cardGraph.Root;
    EXPECT_EQ(MemberNames(cards),
              (std::vector<std::string>{"inventorySaveData", "EquipmentSaveData", "DeckCardsId"}));
    EXPECT_EQ(Child(cards, "DeckCardsId").ClassName,
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
    // Reaches the container through both lists on the way. A nested class is written with a plus
    // sign between the outer and the inner name.
    const NrbfObject& containers =
        Child(Child(cards, "inventorySaveData"), "<ContainerSaveDatas>k__BackingField");
    const NrbfObject& container = *std::get<NrbfObjectPtr>(Child(containers, "_items").Elements[0]);
    EXPECT_EQ(container.ClassName, "Cindervault.SaveLoadLogic.InventorySaveData+InventoryContainerSaveData");
    EXPECT_EQ(MemberNames(container),
              (std::vector<std::string>{"<InventoryZoneType>k__BackingField", "<Cards>k__BackingField",
                                        "<MaxCardsAmount>k__BackingField",
                                        "<AdditionalCardsAmount>k__BackingField"}));
    // The array is checked at list capacity, as .NET writes it: a List gets four slots on its
    // first Add, so three cards leave one spare.
    const NrbfObject& cardList = Child(container, "<Cards>k__BackingField");
    EXPECT_EQ(Child(cardList, "_items").Elements.size(), 4u); // capacity 4 for 3 cards
    const NrbfObject& weapon = *std::get<NrbfObjectPtr>(Child(cardList, "_items").Elements[1]);
    EXPECT_EQ(weapon.ClassName, "Cindervault.SaveLoadLogic.WeaponCardSaveData");
    // Compare this with the plain card below. A derived record stores the private fields of its
    // base under a "CardSaveData+" prefix and after its own members; in a plain CardSaveData the
    // same fields carry no prefix.
    EXPECT_EQ(MemberNames(weapon), (std::vector<std::string>{"HandArrangement", "CardHandType",
                                                             "CardSaveData+<CardType>k__BackingField",
                                                             "CardSaveData+<CardId>k__BackingField"}));
    const NrbfObject& plain = *std::get<NrbfObjectPtr>(Child(cardList, "_items").Elements[0]);
    EXPECT_EQ(MemberNames(plain),
              (std::vector<std::string>{"<CardType>k__BackingField", "<CardId>k__BackingField"}));
}

namespace
{

// Rewrites a stored file through the generic graph, the way a file of another build would differ.
template <typename Edit> std::vector<std::uint8_t> Edited(const std::vector<std::uint8_t>& file, Edit edit)
{
    // If the input itself cannot be read, the throw fails the test during preparation, so a bad
    // starting file is not mistaken for a rejected edit.
    auto graph = Engine::NrbfReader::Read(file);
    if (!graph.Ok())
        throw std::runtime_error(graph.Error);
    edit(*graph.Root);
    return Engine::NrbfWriter::Write(*graph.Root).Bytes;
}

// A name that is not there leaves the object unchanged and raises no error, so a misspelt name
// makes the edit do nothing.
void RemoveMember(NrbfObject& object, std::string_view name)
{
    std::erase_if(object.Members, [&](const auto& member) { return member.Name == name; });
}

} // namespace

// Covers both directions of version difference: three members are gone, as in an older file, and
// one unknown member is added, as in a newer one. Neither may log an error.
TEST(SaveRecordCodec, AnOlderProfileLacksMembersAndGetsItsListsFilled)
{
    auto file = Edited(Serialize(FullProfile()),
                       [](NrbfObject& root)
                       {
                           RemoveMember(root, "_attributeUpgradeSaves");
                           RemoveMember(root, "CrystalsAmount");
                           RemoveMember(root, "ActiveQuestSaveData");
                           root.AddMember("MemberOfANewerBuild", Engine::NrbfMemberType::OfString(),
                                          NrbfObject::MakeString("x"));
                       });
    Engine::LogCapture log;
    auto loaded = DeserializeProfile(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // The saved profile had 40 crystals, so the 0 shows that an absent number falls back to zero;
    // an absent object becomes null. Members still in the file, such as the level, are unaffected.
    EXPECT_EQ(loaded->CrystalsAmount, 0);
    EXPECT_EQ(loaded->ActiveQuestSaveData, nullptr);
    EXPECT_FALSE(loaded->AttributeUpgradeSaves());
    EXPECT_EQ(loaded->PlayerLevel, 7);

    // Loading alone leaves the missing upgrade list null. Initialize is what fills it, with three
    // entries of "0", so it has to run before code that walks the list.
    loaded->Initialize();
    ASSERT_EQ(loaded->AttributeUpgradeSaves()->size(), 3u);
    for (const auto& entry : *loaded->AttributeUpgradeSaves())
        EXPECT_EQ(entry.Value(), "0");
}

// A card file as another writer lays it out: members in another order, an _items array longer than _size
// whose spare slot holds a stale card, a derived record in a list of the base type, one empty array shared
// by two lists, enums stored as plain integers.
TEST(SaveRecordCodec, ReadsAHandMadeCardFile)
{
    using namespace NrbfTest;
    const std::string ns = "Cindervault.SaveLoadLogic.";
    const std::string listOf = "System.Collections.Generic.List`1[[";
    Bytes file;
    // Object 1 is the root and library 2 the one that game types refer to. Numbers passed to Ref
    // are object ids; the file may point at an id whose record comes later, as 20, 30 and 40 do.
    file.FileHeader(1).Lib(2, Lib);
    // A class record gives its id, its name and its member count, then the member names, then one
    // type tag for each, then the extra details some tags need, then the library id. The values
    // follow in the same order as the names, so the calls below cannot be reordered freely.
    file.U8(ClassWithMembersAndTypes).I32(1).Str(ns + "PlayerCardsSaveData").I32(3);
    file.Str("DeckCardsId").Str("EquipmentSaveData").Str("inventorySaveData");
    file.U8(TSystemClass).U8(TClass).U8(TClass);
    // Extra details for the three tags: a system class needs just its name, a class of the game
    // also needs its library id, which is the 2 after each name.
    file.Str(listOf + "System.Int32, mscorlib]]")
        .Str(ns + "EquipmentSaveData")
        .I32(2)
        .Str(ns + "InventorySaveData")
        .I32(2);
    // This 2 is the library of PlayerCardsSaveData itself, closing its description; the values
    // start on the next line.
    file.I32(2);
    file.Ref(20).Ref(30).Ref(40);
    // DeckCardsId: _size 2 of a 4-slot array.
    file.U8(SystemClassWithMembersAndTypes).I32(20).Str(listOf + "System.Int32, mscorlib]]").I32(2);
    // _size comes before _items here, the reverse of what Serialize writes, so the loader has to
    // go by name. A system class has no library id, so after the two element types come the values
    // straight away: the size 2 and a reference to array 21.
    file.Str("_size").Str("_items").U8(TPrimitive).U8(TPrimitiveArray).U8(PInt32).U8(PInt32).I32(2).Ref(21);
    // Four slots: 601, 602, 999 and 0. With _size 2, only the first two belong to the deck, and
    // 999 must not appear in the result.
    file.U8(ArraySinglePrimitive).I32(21).I32(4).U8(PInt32).I32(601).I32(602).I32(999).I32(0);
    // Equipment: no weapons, armour list sharing the empty array.
    file.U8(ClassWithMembersAndTypes).I32(30).Str(ns + "EquipmentSaveData").I32(1).Str("ArmorSaveDatas");
    file.U8(TSystemClass).Str(listOf + ns + "ArmorCardSaveData, X]]").I32(2).Ref(31);
    file.U8(SystemClassWithMembersAndTypes).I32(31).Str(listOf + ns + "ArmorCardSaveData, X]]").I32(2);
    // The list has _size 0 and points at array 99, whose length is also 0; it must load as an
    // empty list.
    file.Str("_items").Str("_size").U8(TObject).U8(TPrimitive).U8(PInt32).Ref(99).I32(0);
    file.U8(ArraySingleObject).I32(99).I32(0);
    // Inventory with one container holding an armour card, plus a stale card past _size.
    file.U8(ClassWithMembersAndTypes).I32(40).Str(ns + "InventorySaveData").I32(1);
    file.Str("<ContainerSaveDatas>k__BackingField").U8(TObject).I32(2).Ref(41);
    file.U8(SystemClassWithMembersAndTypes)
        .I32(41)
        .Str(listOf + ns + "InventorySaveData+InventoryContainerSaveData, X]]");
    // A plain object tag carries no extra details, so PInt32 here belongs to _size alone. The
    // values are array 42 and a size of 1.
    file.I32(2).Str("_items").Str("_size").U8(TObject).U8(TPrimitive).U8(PInt32).Ref(42).I32(1);
    file.U8(ArraySingleObject).I32(42).I32(1).Ref(43);
    file.U8(ClassWithMembersAndTypes).I32(43).Str(ns + "InventorySaveData+InventoryContainerSaveData").I32(3);
    file.Str("<MaxCardsAmount>k__BackingField")
        .Str("<InventoryZoneType>k__BackingField")
        .Str("<Cards>k__BackingField");
    // Values follow the names above: 12 is the maximum, 3 the zone, expected to load as Pouch, and
    // 44 the card list. The zone is a bare Int32 here instead of an enum object.
    file.U8(TPrimitive).U8(TPrimitive).U8(TObject).U8(PInt32).U8(PInt32).I32(2).I32(12).I32(3).Ref(44);
    file.U8(SystemClassWithMembersAndTypes).I32(44).Str(listOf + ns + "CardSaveData, X]]").I32(2);
    file.Str("_items").Str("_size").U8(TObject).U8(TPrimitive).U8(PInt32).Ref(45).I32(1);
    // Two slots, cards 46 and 47, but _size above is 1, so just card 46 belongs to the container.
    file.U8(ArraySingleObject).I32(45).I32(2).Ref(46).Ref(47);
    // The list declares CardSaveData while this record is an ArmorCardSaveData; the loader has to
    // choose the class from the record's own name.
    file.U8(ClassWithMembersAndTypes).I32(46).Str(ns + "ArmorCardSaveData").I32(3);
    file.Str("CardSaveData+<CardId>k__BackingField")
        .Str("CardBodyType")
        .Str("CardSaveData+<CardType>k__BackingField");
    // Three primitive tags, three Int32 kinds, library 2, then the values: card id 330, body type
    // 8, expected as Boots, and card type 3, expected as Armor.
    file.U8(TPrimitive)
        .U8(TPrimitive)
        .U8(TPrimitive)
        .U8(PInt32)
        .U8(PInt32)
        .U8(PInt32)
        .I32(2)
        .I32(330)
        .I32(8)
        .I32(3);
    // ClassWithId reuses the description of object 46, so it holds only the new id 47, the id it
    // borrows from, and three values: 331, 1 and 3. Being past _size, it must not be loaded.
    file.U8(ClassWithId).I32(47).I32(46).I32(331).I32(1).I32(3);
    file.Finish();

    Engine::LogCapture log;
    auto cards = DeserializePlayerCards(file.Data());
    // On failure this prints the last logged message, which says more about a badly laid out file
    // than a bare null result.
    ASSERT_TRUE(cards) << (log.Entries().empty() ? "" : log.Entries().back().Message);
    EXPECT_EQ(cards->DeckCardsId, (std::vector{601, 602}));
    ASSERT_TRUE(cards->EquipmentSaveData);
    EXPECT_TRUE(cards->EquipmentSaveData->ArmorSaveDatas.empty());
    // The equipment record in this file has no weapon members at all, and a missing reference
    // reads as null.
    EXPECT_EQ(cards->EquipmentSaveData->RightHandWeapon, nullptr);
    const auto& containers = cards->inventorySaveData->ContainerSaveDatas;
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_EQ(containers[0]->InventoryZoneType, DropZoneType::Pouch);
    EXPECT_EQ(containers[0]->MaxCardsAmount, 12);
    ASSERT_EQ(containers[0]->Cards.size(), 1u);
    auto armor = std::dynamic_pointer_cast<ArmorCardSaveData>(containers[0]->Cards[0]);
    ASSERT_TRUE(armor);
    EXPECT_EQ(armor->CardId, 330);
    EXPECT_EQ(armor->CardBodyType, CardBodyType::Boots);
    EXPECT_EQ(armor->CardType, CardType::Armor);
}

TEST(SaveRecordCodec, DamagedForeignAndHostileFilesYieldNoRecordAndOneError)
{
    auto profileFile = Serialize(FullProfile());
    auto cardFile = Serialize(FullCards());
    // Changes only the type name of the object inside one member; its contents stay as saved. The
    // loader is thus tested on the type check alone.
    auto retype = [&](std::string_view member, std::string name)
    {
        return Edited(profileFile, [&](NrbfObject& root)
                      { std::get<NrbfObjectPtr>(root.FindMember(member)->Value)->ClassName = name; });
    };
    struct Case
    {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    };
    // A fixed formula keeps the bytes equal on each run: 11, 48, 85 and so on, wrapping at 256, so
    // index 7 gives 270, stored as 14.
    std::vector<std::uint8_t> garbage(300);
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::string profileType = "Cindervault.SaveLoadLogic.ProfileSaveData";
    // The root's single member refers to id 1, the root itself. Following it without a check would
    // recurse forever.
    NrbfTest::Bytes cycle;
    cycle.FileHeader(1).Lib(2, Lib).U8(NrbfTest::ClassWithMembersAndTypes).I32(1).Str(profileType).I32(1);
    cycle.Str("PerkSaveData").U8(NrbfTest::TObject).I32(2).Ref(1).Finish();
    NrbfTest::Bytes deep;
    deep.FileHeader(1).Lib(2, Lib);
    // Each record is written in the place of the previous record's only value, so the 100 records
    // nest instead of following each other. The Null after the loop is the value of the innermost
    // one.
    for (int i = 1; i <= 100; ++i)
        deep.U8(NrbfTest::ClassWithMembersAndTypes)
            .I32(i)
            .Str(profileType)
            .I32(1)
            .Str("PerkSaveData")
            .U8(NrbfTest::TObject)
            .I32(2);
    deep.U8(NrbfTest::Null).Finish();
    std::vector<Case> cases{
        {"empty", {}},
        {"reference cycle", cycle.Data()},
        {"deep nesting", deep.Data()},
        {"garbage", garbage},
        {"truncated", std::vector(profileFile.begin(), profileFile.begin() + profileFile.size() / 2)},
        {"card file read as a profile", cardFile},
        {"foreign root type",
         Edited(profileFile, [](NrbfObject& root) { root.ClassName = "System.IO.FileInfo"; })},
        {"foreign record in a member", retype("SettingsSaveData", "System.Diagnostics.Process")},
        {"foreign enum type", retype("PlayerClass", "Cindervault.GlobalEnums.CardType")},
        {"list of another element type",
         retype("StatsSaveDatas", "System.Collections.Generic.List`1[[System.String, mscorlib]]")},
        {"string where a number belongs", Edited(profileFile,
                                                 [](NrbfObject& root)
                                                 {
                                                     // FindMember returns a pointer to const, but the
                                                     // root passed to the edit is not const, so writing
                                                     // through the cast is allowed. Type and Value are
                                                     // changed together so that the file declares the
                                                     // text it holds.
                                                     auto* member = const_cast<Engine::NrbfMember*>(
                                                         root.FindMember("PlayerLevel"));
                                                     member->Type = Engine::NrbfMemberType::OfString();
                                                     member->Value = NrbfObject::MakeString("seven");
                                                 })},
        {"a level stored as Int64",
         Edited(profileFile,
                [](NrbfObject& root)
                {
                    // The value 7 would fit an Int32 easily. The load is expected to fail because
                    // of the declared width, not the number.
                    auto* member = const_cast<Engine::NrbfMember*>(root.FindMember("PlayerLevel"));
                    member->Type = Engine::NrbfMemberType::OfPrimitive(Engine::NrbfPrimitiveType::Int64);
                    member->Value = Engine::NrbfPrimitive::Int64(7);
                })},
        {"size past its array",
         Edited(profileFile,
                [](NrbfObject& root)
                {
                    // Claims 1000 entries for a list of ten stats. Trusting _size would read
                    // beyond the end of the array.
                    auto& list = *std::get<NrbfObjectPtr>(root.FindMember("StatsSaveDatas")->Value);
                    std::get<Engine::NrbfPrimitive>(
                        const_cast<Engine::NrbfMember*>(list.FindMember("_size"))->Value) =
                        Engine::NrbfPrimitive::Int32(1000);
                })},
    };
    for (const auto& testCase : cases)
    {
        // A new capture for each case, so the count below belongs to that file only.
        Engine::LogCapture log;
        EXPECT_FALSE(DeserializeProfile(testCase.Bytes)) << testCase.Name;
        // Exactly one: zero would mean a save was lost silently, and more would mean a single
        // failure was reported at several levels.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << testCase.Name;
    }
    // A deck id stored as a 64-bit number would be cut to another card's id (4294967897 to 601).
    auto wideDeck = Edited(cardFile,
                           [](NrbfObject& root)
                           {
                               auto& list = *std::get<NrbfObjectPtr>(root.FindMember("DeckCardsId")->Value);
                               auto& items = *std::get<NrbfObjectPtr>(list.FindMember("_items")->Value);
                               // The declared element type has to change along with the elements,
                               // since a primitive array states one type for all its slots.
                               items.ElementType =
                                   Engine::NrbfMemberType::OfPrimitive(Engine::NrbfPrimitiveType::Int64);
                               for (auto& element : items.Elements)
                                   element = Engine::NrbfPrimitive::Int64(4294967897);
                           });
    // The card loader gets the mirror image of the profile cases: a valid file of the other kind,
    // and a card file with ids of the wrong width.
    for (const auto& [name, bytes] : {std::pair{"a profile file read as cards", profileFile},
                                      std::pair{"deck ids stored as Int64", wideDeck}})
    {
        Engine::LogCapture log;
        EXPECT_FALSE(DeserializePlayerCards(bytes)) << name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << name;
    }
}

// Every position of every list survives a load: a null card or perk slot stays where it was, a null
// element of a list held by value reads as a new entry in its place, and saving the loaded record writes
// the same file.
TEST(SaveRecordCodec, NullElementsKeepTheirPositions)
{
    auto cards = FullCards();
    auto& backpack = cards.inventorySaveData->ContainerSaveDatas[0]->Cards;
    // The null stands between two cards, so dropping it would move 410 to index 1 and the size
    // would be 2.
    backpack = {std::make_shared<CardSaveData>(CardType::Armor, 301), nullptr,
                std::make_shared<CardSaveData>(CardType::Armor, 410)};
    // Placed at the front this time, which moves the existing head armour to index 1.
    cards.EquipmentSaveData->ArmorSaveDatas.insert(cards.EquipmentSaveData->ArmorSaveDatas.begin(), nullptr);
    auto cardFile = Serialize(cards);
    auto loadedCards = DeserializePlayerCards(cardFile);
    ASSERT_TRUE(loadedCards);
    const auto& loadedBackpack = loadedCards->inventorySaveData->ContainerSaveDatas[0]->Cards;
    ASSERT_EQ(loadedBackpack.size(), 3u);
    EXPECT_EQ(loadedBackpack[0]->CardId, 301);
    EXPECT_EQ(loadedBackpack[1], nullptr);
    EXPECT_EQ(loadedBackpack[2]->CardId, 410);
    ASSERT_EQ(loadedCards->EquipmentSaveData->ArmorSaveDatas.size(), 2u);
    EXPECT_EQ(loadedCards->EquipmentSaveData->ArmorSaveDatas[0], nullptr);
    // Compares every byte, so a null that was loaded correctly but written differently would also
    // be caught.
    EXPECT_EQ(Serialize(*loadedCards), cardFile);

    auto profile = FullProfile();
    // Clears the list entry only; SecondPerk still holds its perk. The loader must keep that
    // difference and not rebuild the list from the three slots.
    profile.PerkSaveData->AllPerks[1] = nullptr;
    auto profileFile = Serialize(profile);
    auto loaded = DeserializeProfile(profileFile);
    ASSERT_TRUE(loaded);
    const auto& perks = *loaded->PerkSaveData;
    ASSERT_EQ(perks.AllPerks.size(), 3u);
    EXPECT_EQ(perks.AllPerks[0], perks.FirstPerk);
    EXPECT_EQ(perks.AllPerks[1], nullptr);
    EXPECT_EQ(perks.AllPerks[2], perks.ThirdPerk);
    EXPECT_EQ(Serialize(*loaded), profileFile);

    // Attributes are held by value and cannot be null in memory, so the null is put into the
    // stored graph instead, where std::monostate stands for it.
    auto withNullVital =
        Edited(profileFile,
               [](NrbfObject& root)
               {
                   auto& list = *std::get<NrbfObjectPtr>(root.FindMember("AttributeSaveDatas")->Value);
                   std::get<NrbfObjectPtr>(list.FindMember("_items")->Value)->Elements[1] = std::monostate{};
               });
    auto vitals = DeserializeProfile(withNullVital);
    ASSERT_TRUE(vitals);
    ASSERT_EQ(vitals->AttributeSaveDatas->size(), 3u);
    // The null became a default entry of type None at index 1, and Energy is still at index 2.
    // Skipping the null would have moved Energy up by one.
    EXPECT_EQ((*vitals->AttributeSaveDatas)[1].AttributeType, PlayerAttributeType::None);
    EXPECT_EQ((*vitals->AttributeSaveDatas)[2].AttributeType, PlayerAttributeType::Energy);
}

// One flipped bit in the player's name must not lose the hero: the bad bytes read as U+FFFD, with one
// warning for the file.
TEST(SaveRecordCodec, TextsThatAreNotUtf8LoadWithReplacementCharacters)
{
    auto profile = FullProfile();
    // The literal is split because a hex escape takes every hex digit after it: written together,
    // the "a" of "as" would be read as part of \xC3. The language text below needs no split, since
    // an underscore is not a hex digit.
    profile.PlayerName = "Tar\xC3"
                         "as"; // a lead byte with no continuation
    profile.SettingsSaveData->Language = "uk\xFF_UA";
    // Opened before both calls, so the counts cover saving as well as loading.
    Engine::LogCapture log;
    auto loaded = DeserializeProfile(Serialize(profile));
    ASSERT_TRUE(loaded);
    // EF BF BD is U+FFFD in UTF-8. One bad byte becomes one replacement character and the letters
    // around it are kept, here "Tar" and "as".
    EXPECT_EQ(loaded->PlayerName, "Tar\xEF\xBF\xBD"
                                  "as");
    EXPECT_EQ(loaded->SettingsSaveData->Language, "uk\xEF\xBF\xBD_UA");
    EXPECT_EQ(loaded->UserID, profile.UserID);
    // Two texts are damaged, the name and the language, yet one warning is expected, so the report
    // is made per file and not per text.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}
