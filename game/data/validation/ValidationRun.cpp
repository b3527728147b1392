/*
 * Drives one validation run over the game's tables and collects the problems found. Execute
 * configures the storages, reads tables into plain rows with lookups by id, chain and group, runs
 * the checks in turn and then unloads the storages. The Require helpers each test one reference
 * against those lookups or the text storages and call Report on a miss, so a check can go on after
 * a problem. The free functions at the top translate between directions, room card types and table
 * names.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

// Each pair is listed both ways, so applying this twice to a listed direction gives it back. A new
// direction needs two cases; until then it falls to None, like any value not listed.
DirectionType Opposite(DirectionType direction)
{
    switch (direction)
    {
    case DirectionType::Forward:
        return DirectionType::Back;
    case DirectionType::Back:
        return DirectionType::Forward;
    case DirectionType::Right:
        return DirectionType::Left;
    case DirectionType::Left:
        return DirectionType::Right;
    case DirectionType::ForwardRight:
        return DirectionType::BackLeft;
    case DirectionType::ForwardLeft:
        return DirectionType::BackRight;
    case DirectionType::BackRight:
        return DirectionType::ForwardLeft;
    case DirectionType::BackLeft:
        return DirectionType::ForwardRight;
    case DirectionType::Top:
        return DirectionType::Bottom;
    case DirectionType::Bottom:
        return DirectionType::Top;
    case DirectionType::Up:
        return DirectionType::Down;
    case DirectionType::Down:
        return DirectionType::Up;
    default:
        return DirectionType::None;
    }
}

// Values outside the four cases give nullopt, which compares unequal to any CardType, so RoomCard
// and RequireMerchantOffers reject them without a separate test.
std::optional<CardType> CardTypeOfRoom(GlobalEnums::RoomCardType roomCardType)
{
    switch (roomCardType)
    {
    case GlobalEnums::RoomCardType::RandomMonster:
        return CardType::Monster;
    case GlobalEnums::RoomCardType::RandomChest:
        return CardType::Chest;
    case GlobalEnums::RoomCardType::RandomNpc:
        return CardType::Npc;
    case GlobalEnums::RoomCardType::Boss:
        return CardType::Boss;
    }
    return std::nullopt;
}

// Gives an empty name for a type without a case. RequireCard and RequireChain ask IndexOf first,
// so they use the name only for indexed types. A new card table needs a case here besides its
// lines in ReadRows, or its problems would carry no table name.
std::string_view CardTableName(CardType type)
{
    switch (type)
    {
    case CardType::Monster:
        return CardsConfigStorage::CardsMonstersFileName;
    case CardType::Weapon:
        return CardsConfigStorage::CardsWeaponsFileName;
    case CardType::Armor:
        return CardsConfigStorage::CardsArmorFileName;
    case CardType::Junk:
        return CardsConfigStorage::CardsJunkFileName;
    case CardType::Potion:
        return CardsConfigStorage::CardsPotionsFileName;
    case CardType::Memory:
        return CardsConfigStorage::CardsMemoryFileName;
    case CardType::Npc:
        return CardsConfigStorage::CardsNpcFileName;
    case CardType::Boss:
        return CardsConfigStorage::CardsBossFileName;
    case CardType::Chest:
        return CardsConfigStorage::CardsChestsFileName;
    case CardType::Spell:
        return CardsConfigStorage::CardsSpellsFileName;
    default:
        return {};
    }
}

// Good for one call per object: ReadRows appends to the dialogue and drop maps, and the card index
// keeps its old ids, so a second call would report card ids as duplicates.
std::vector<ContentProblem> ValidationRun::Execute()
{
    // This setting is static and would outlast the run, so it is made before the storages are
    // configured and cleared at the end.
    ConfigStorage::SetTextSource(_sources.Texts);
    ConfigureStorages();
    ReadRows();
    BuildLibraries();
    CheckCards();
    CheckDrops();
    CheckRooms();
    CheckDialogues();
    CheckBosses();
    CheckNpcs();
    CheckQuests();
    CheckOtherTables();
    CheckTextValues();
    CheckLibraries();
    CheckEffectTemplates();
    CheckCardPictures();
    CheckTutorials();
    // Checks such as RequireText read from the loaded storages, so unloading has to wait until the
    // last check is done.
    for (auto* storage : _loader->Storages())
        storage->Unload();
    ConfigStorage::SetTextSource({});
    // _problems is a member, so without the move the whole list would be copied.
    return std::move(_problems);
}

void ValidationRun::Report(std::string table, std::string row, std::string key, std::string message)
{
    _problems.push_back({std::move(table), std::move(row), std::move(key), std::move(message)});
}

void ValidationRun::ConfigureStorages()
{
    _loader = std::make_unique<StorageLoader>(_general, _quotes, _levelRooms, _cards, _localization, _profile,
                                              _stats, _perks, _combo, _ultimates, _drop, _dialogues,
                                              _dialogueTexts, _npcShop, _quests);
    // Each storage on its own, unlike the game's loader, so that one broken table does not hide the
    // problems of the tables after it.
    for (auto* storage : _loader->Storages())
    {
        storage->Unload();
        // Only a ConfigError becomes a problem in the list; any other exception leaves the loop
        // and ends the run.
        try
        {
            storage->Configure();
        }
        catch (const ConfigError& error)
        {
            // A storage without a file name is listed as Configs. Row and key stay empty because
            // the failure concerns the table as a whole.
            Report(storage->FileName().empty() ? "Configs" : storage->FileName(), "", "", error.what());
        }
    }
}

// An unset source and a table the source can't supply both give an empty string, so callers can't
// tell the two apart.
std::string ValidationRun::Text(std::string_view table) const
{
    if (!_sources.Texts)
        return {};
    return _sources.Texts(std::string(ConfigStorage::PathRoot) + "/" + std::string(table))
        .value_or(std::string());
}

// Rows gives an empty vector for a broken table, so the later checks still run on whatever could
// be read.
void ValidationRun::ReadRows()
{
    _monsters = Rows<CardMonsterConfigData>(CardsConfigStorage::CardsMonstersFileName);
    _weapons = Rows<CardWeaponConfigData>(CardsConfigStorage::CardsWeaponsFileName);
    _armor = Rows<CardArmorConfigData>(CardsConfigStorage::CardsArmorFileName);
    _chests = Rows<CardChestConfigData>(CardsConfigStorage::CardsChestsFileName);
    _npcs = Rows<CardNpcConfigData>(CardsConfigStorage::CardsNpcFileName);
    _potions = Rows<CardPotionConfigData>(CardsConfigStorage::CardsPotionsFileName);
    _spells = Rows<CardSpellConfigData>(CardsConfigStorage::CardsSpellsFileName);
    _memory = Rows<CardMemoryConfigData>(CardsConfigStorage::CardsMemoryFileName);
    _junk = Rows<CardJunkConfigData>(CardsConfigStorage::CardsJunkFileName);
    _bosses = Rows<CardBossConfigData>(CardsConfigStorage::CardsBossFileName);
    // IndexCards keeps pointers to the rows, so each vector must be filled before it is indexed
    // and left unchanged afterwards, or the pointers in ById would dangle.
    IndexCards(CardType::Monster, _monsters);
    IndexCards(CardType::Weapon, _weapons);
    IndexCards(CardType::Armor, _armor);
    IndexCards(CardType::Chest, _chests);
    IndexCards(CardType::Npc, _npcs);
    IndexCards(CardType::Potion, _potions);
    IndexCards(CardType::Spell, _spells);
    IndexCards(CardType::Memory, _memory);
    IndexCards(CardType::Junk, _junk);
    IndexCards(CardType::Boss, _bosses);

    _rooms = Rows<LevelRoomConfigData>("LevelRooms");
    // Rows that share a group_id or drop_id are kept together in table order. A key comes into
    // being with its first row, which is what GroupExists and DropExists rely on.
    for (const auto& row : Rows<DialogueConfigData>(DialogueConfigStorage::ConfigFileName))
        _dialogueGroups[row.group_id].push_back(row);
    for (const auto& row : Rows<DropConfigData>("Drop"))
        _dropSets[row.drop_id].push_back(row);
    _shop = Rows<NpcShopConfigData>("NpcShop");
    _questRows = Rows<QuestConfigData>("Quests");
    _levels = Rows<PlayerLevelConfigData>("PlayerProfileLevel");
    _quoteRows = Rows<LoadingQuoteConfigData>("LoadingQuotes");
}

// An empty text counts as missing. The languages that lack it are joined with commas into one
// problem, so a key absent in two languages is reported once with both ids.
void ValidationRun::RequireText(const std::string& table, const std::string& row, const std::string& field,
                                const std::string& textKey)
{
    if (textKey.empty())
    {
        Report(table, row, field, "the text key is empty");
        return;
    }
    // A text table that failed to load is reported once, not once per text it would have held.
    if (!_localization.IsLoaded())
        return;
    std::string missing;
    for (auto language : LocalizationConfigStorage::LanguageIds)
        if (_localization.GetText(textKey, language).empty())
            missing += (missing.empty() ? "" : ", ") + std::string(language);
    if (!missing.empty())
        Report(table, row, field, "no text " + Quoted(textKey) + " in " + missing);
}

// Differs from RequireText in that the language is a setting of the storage, so the loop has to
// switch it before each lookup.
void ValidationRun::RequireDialogueText(const std::string& table, const std::string& row,
                                        const std::string& field, const std::string& textKey)
{
    if (textKey.empty())
    {
        Report(table, row, field, "the phrase key is empty");
        return;
    }
    if (!_dialogueTexts.IsLoaded())
        return;
    std::string missing;
    for (auto language : LocalizationConfigStorage::LanguageIds)
    {
        _dialogueTexts.SetLanguageId(std::string(language));
        if (_dialogueTexts.GetText(textKey).empty())
            missing += (missing.empty() ? "" : ", ") + std::string(language);
    }
    // Puts the default language back whether or not a text was missing; otherwise later lookups
    // would run in the last language of the loop. The language set before the call is not
    // remembered.
    _dialogueTexts.SetLanguageId(std::string(LocalizationConfigStorage::DefaultLanguageId));
    if (!missing.empty())
        Report(table, row, field, "no dialogue text " + Quoted(textKey) + " in " + missing);
}

void ValidationRun::RequireDrop(const std::string& table, const std::string& row, const std::string& field,
                                int dropId)
{
    if (!DropExists(dropId))
        Report(table, row, field, "drop " + std::to_string(dropId) + " does not exist");
}

// LastDialogue passes without a lookup because it stands for no group. Any other number must
// exist, negative ones included.
void ValidationRun::RequireGroup(const std::string& table, const std::string& row, const std::string& field,
                                 int group)
{
    if (group != DialogueReplyData::LastDialogue && !GroupExists(group))
        Report(table, row, field, "dialogue group " + std::to_string(group) + " does not exist");
}

// Null means the type was never indexed. A table read without rows still has an entry, since
// IndexCards creates it before its loop, so references into it fail as missing ids and not as a
// missing table.
const CardIndex* ValidationRun::IndexOf(CardType type) const
{
    auto it = _cardIndex.find(type);
    return it == _cardIndex.end() ? nullptr : &it->second;
}

void ValidationRun::RequireCard(const std::string& table, const std::string& row, const std::string& field,
                                CardType type, int id)
{
    const CardIndex* index = IndexOf(type);
    if (!index)
        Report(table, row, field, "card type " + GlobalEnums::ToString(type) + " has no table");
    else if (index->ById.count(id) == 0)
        Report(table, row, field,
               std::string(CardTableName(type)) + " has no card with id " + std::to_string(id));
}

// If chain 7 has rows at levels 1 and 3, level 3 passes and level 2 is reported. Level -1 passes
// too, as any row of the chain serves, and so a negative level is left out of the message.
void ValidationRun::RequireChain(const std::string& table, const std::string& row, const std::string& field,
                                 CardType type, int chain, int level)
{
    const CardIndex* index = IndexOf(type);
    if (!index)
        Report(table, row, field, "card type " + GlobalEnums::ToString(type) + " has no table");
    else if (!index->HasChainAtLevel(chain, level))
        Report(table, row, field,
               std::string(CardTableName(type)) + " has no row of chain " + std::to_string(chain) +
                   (level < 0 ? std::string() : " at level " + std::to_string(level)));
}

// Starts at 1, so an empty level table still gives a usable level. Rows may stand in any order,
// since the maximum is taken and not the last row.
int ValidationRun::MaxHeroLevel() const
{
    int highest = 1;
    for (const auto& level : _levels)
        highest = std::max(highest, level.level);
    return highest;
}

} // namespace Cindervault::Validation::Checks
