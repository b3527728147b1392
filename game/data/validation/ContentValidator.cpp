#include "game/data/validation/ContentValidator.h"

#include "engine/render/TextureRegistry.h"
#include "game/data/StorageLoader.h"
#include "game/data/TableParser.h"
#include "game/data/libraries/ArmorImagesLibrary.h"
#include "game/data/libraries/AudioLibraryLoader.h"
#include "game/data/libraries/BossImagesLibrary.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/ChestImageLibrary.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/JunkImagesLibrary.h"
#include "game/data/libraries/MemoryImagesLibrary.h"
#include "game/data/libraries/MonsterImagesLibrary.h"
#include "game/data/libraries/NpcImagesLibrary.h"
#include "game/data/libraries/PotionImagesLibrary.h"
#include "game/data/libraries/ResourceCardImagesLibrary.h"
#include "game/data/libraries/RoomBackgroundsLibrary.h"
#include "game/data/libraries/SpellImagesLibrary.h"
#include "game/data/libraries/WeaponImagesLibrary.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace Cindervault::Validation
{
namespace
{

using namespace Storages;
using namespace Storages::Datas;
using namespace Libraries;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string IdRow(int id)
{
    return "id " + std::to_string(id);
}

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

// The ids, chains and levels of one card table, for reference checks.
struct CardIndex
{
    std::map<int, const CardConfigData*> ById;
    std::map<int, std::set<int>> LevelsByChain;

    bool HasChainAtLevel(int chain, int level) const
    {
        auto it = LevelsByChain.find(chain);
        // A negative level is drawn at the hero's level, so any row of the chain serves.
        return it != LevelsByChain.end() && (level < 0 || it->second.count(level) != 0);
    }
};

class ValidationRun
{
public:
    explicit ValidationRun(const ContentValidator::Sources& sources) : _sources(sources) {}

    std::vector<ContentProblem> Execute()
    {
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
        CheckLibraries();
        CheckTutorials();
        for (auto* storage : _loader->Storages())
            storage->Unload();
        ConfigStorage::SetTextSource({});
        return std::move(_problems);
    }

private:
    void Report(std::string table, std::string row, std::string key, std::string message)
    {
        _problems.push_back({std::move(table), std::move(row), std::move(key), std::move(message)});
    }

    void ConfigureStorages()
    {
        _loader = std::make_unique<StorageLoader>(_general, _quotes, _levelRooms, _cards, _localization,
                                                  _profile, _stats, _perks, _combo, _ultimates, _drop,
                                                  _dialogues, _dialogueTexts, _npcShop, _quests);
        // Each storage on its own, unlike the game's loader, so that one broken table does not hide the
        // problems of the tables after it.
        for (auto* storage : _loader->Storages())
        {
            storage->Unload();
            try
            {
                storage->Configure();
            }
            catch (const ConfigError& error)
            {
                Report(storage->FileName().empty() ? "Configs" : storage->FileName(), "", "", error.what());
            }
        }
    }

    std::string Text(std::string_view table) const
    {
        if (!_sources.Texts)
            return {};
        return _sources.Texts(std::string(ConfigStorage::PathRoot) + "/" + std::string(table))
            .value_or(std::string());
    }

    // The rows as the game's record readers read them; a broken or missing table reads as no rows (its
    // failure is reported once, by its storage or here).
    template <typename R> std::vector<R> Rows(std::string_view table, bool reportMissing = true)
    {
        try
        {
            auto rows =
                ParseTable<R>(Text(table), std::string(ConfigStorage::PathRoot) + "/" + std::string(table));
            if (!rows || rows->empty())
            {
                if (reportMissing)
                    Report(std::string(table), "", "", "the table is missing or has no rows");
                return {};
            }
            return std::move(*rows);
        }
        catch (const ConfigError&)
        {
            return {};
        }
    }

    template <typename R> void IndexCards(CardType type, const std::vector<R>& rows)
    {
        CardIndex& index = _cardIndex[type];
        const std::string table(CardTableName(type));
        std::set<std::pair<int, int>> chainLevels;
        for (const auto& row : rows)
        {
            if (!index.ById.emplace(row.id, &row).second)
                Report(table, IdRow(row.id), "id", "the id is used by more than one row");
            if (!chainLevels.emplace(row.chain_id, row.level).second)
                Report(table, IdRow(row.id), "chain_id",
                       "chain " + std::to_string(row.chain_id) + " has more than one row at level " +
                           std::to_string(row.level));
            index.LevelsByChain[row.chain_id].insert(row.level);
        }
    }

    void ReadRows()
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
        for (const auto& row : Rows<DialogueConfigData>(DialogueConfigStorage::ConfigFileName))
            _dialogueGroups[row.group_id].push_back(row);
        for (const auto& row : Rows<DropConfigData>("Drop"))
            _dropSets[row.drop_id].push_back(row);
        _shop = Rows<NpcShopConfigData>("NpcShop");
        _questRows = Rows<QuestConfigData>("Quests");
        _levels = Rows<PlayerLevelConfigData>("PlayerProfileLevel");
        _quoteRows = Rows<LoadingQuoteConfigData>("LoadingQuotes");
    }

    void BuildLibraries()
    {
        if (!_sources.Catalog)
            return;
        static const LibrariesData noData;
        const LibrariesData& data = _sources.Libraries ? *_sources.Libraries : noData;
        Engine::AssetCatalog& catalog = *_sources.Catalog;
        _cardImages[CardType::Monster] = std::make_unique<MonsterImagesLibrary>(catalog, data);
        _cardImages[CardType::Weapon] = std::make_unique<WeaponImagesLibrary>(catalog, data);
        _cardImages[CardType::Armor] = std::make_unique<ArmorImagesLibrary>(catalog, data);
        _cardImages[CardType::Junk] = std::make_unique<JunkImagesLibrary>(catalog, data);
        _cardImages[CardType::Potion] = std::make_unique<PotionImagesLibrary>(catalog, data);
        _cardImages[CardType::Spell] = std::make_unique<SpellImagesLibrary>(catalog, data);
        _cardImages[CardType::Memory] = std::make_unique<MemoryImagesLibrary>(catalog, data);
        _cardImages[CardType::Boss] = std::make_unique<BossImagesLibrary>(catalog, data);
        auto chests = std::make_unique<ChestImageLibrary>(catalog, data);
        _chestImages = chests.get();
        _cardImages[CardType::Chest] = std::move(chests);
        _npcImages = std::make_unique<NpcImagesLibrary>(catalog, data);
        _resourceImages = std::make_unique<ResourceCardImagesLibrary>(catalog, data);
        _classImages = std::make_unique<ClassImagesLibrary>(catalog, data);
        _icons = std::make_unique<IconsLibrary>(catalog, data);
        _roomBackgrounds = std::make_unique<RoomBackgroundsLibrary>(catalog, data);
        _cardBackgrounds = std::make_unique<CardBackgroundsLibrary>(catalog, data);
        for (const auto& problem : data.Problems())
            Report("scene/libraries.json", "", "", problem);
    }

    void RequireText(const std::string& table, const std::string& row, const std::string& field,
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

    void RequireDialogueText(const std::string& table, const std::string& row, const std::string& field,
                             const std::string& textKey)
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
        _dialogueTexts.SetLanguageId(std::string(LocalizationConfigStorage::DefaultLanguageId));
        if (!missing.empty())
            Report(table, row, field, "no dialogue text " + Quoted(textKey) + " in " + missing);
    }

    bool SpriteLoads(const std::string& catalogKey)
    {
        auto known = _spriteLoads.find(catalogKey);
        if (known != _spriteLoads.end())
            return known->second;
        const bool loads = _sources.Catalog->CheckSprite(catalogKey);
        _spriteLoads.emplace(catalogKey, loads);
        return loads;
    }

    // Every catalog key must be of the map's kind and its file must load (templates live in code, not in
    // files, so only their presence could be asked, and they are registered later than this check runs).
    void RequireCatalogKeys(const std::string& table, const std::string& row, const std::string& field,
                            AssetKind kind, const std::vector<std::string>& keys)
    {
        Engine::AssetCatalog& catalog = *_sources.Catalog;
        for (const auto& key : keys)
        {
            switch (kind)
            {
            case AssetKind::Sprite:
                if (!catalog.HasSprite(key))
                    Report(table, row, field, "the catalog has no sprite " + Quoted(key));
                else if (!SpriteLoads(key))
                    Report(table, row, field,
                           "the picture of sprite " + Quoted(key) + " is missing or damaged");
                break;
            case AssetKind::Sound:
            case AssetKind::Music:
            {
                const bool isSound = kind == AssetKind::Sound;
                if (isSound ? !catalog.HasSound(key) : !catalog.HasMusic(key))
                {
                    Report(table, row, field,
                           std::string("the catalog has no ") + (isSound ? "sound " : "music ") +
                               Quoted(key));
                    break;
                }
                const std::string path = isSound ? catalog.GetSoundPath(key) : catalog.GetMusicPath(key);
                std::error_code error;
                if (!std::filesystem::is_regular_file(path, error))
                    Report(table, row, field, "the clip of " + Quoted(key) + " is missing (" + path + ")");
                break;
            }
            case AssetKind::Template:
                break;
            }
        }
    }

    void RequireAsset(const std::string& table, const std::string& row, const std::string& field,
                      std::string_view library, std::string_view mapName, const AssetKeyMap& map,
                      const std::string& key)
    {
        if (!_sources.Catalog)
            return;
        if (key.empty())
        {
            Report(table, row, field, "the asset key is empty");
            return;
        }
        const auto keys = map.Resolve(*_sources.Catalog, key);
        if (keys.empty())
        {
            Report(table, row, field,
                   std::string(library) + "." + std::string(mapName) + " has no entry for " + Quoted(key));
            return;
        }
        RequireCatalogKeys(table, row, field, map.Kind(), keys);
    }

    bool DropExists(int dropId) const { return _dropSets.count(dropId) != 0; }

    void RequireDrop(const std::string& table, const std::string& row, const std::string& field, int dropId)
    {
        if (!DropExists(dropId))
            Report(table, row, field, "drop " + std::to_string(dropId) + " does not exist");
    }

    bool GroupExists(int group) const { return _dialogueGroups.count(group) != 0; }

    // -1 ends a dialogue.
    void RequireGroup(const std::string& table, const std::string& row, const std::string& field, int group)
    {
        if (group != DialogueReplyData::LastDialogue && !GroupExists(group))
            Report(table, row, field, "dialogue group " + std::to_string(group) + " does not exist");
    }

    const CardIndex* IndexOf(CardType type) const
    {
        auto it = _cardIndex.find(type);
        return it == _cardIndex.end() ? nullptr : &it->second;
    }

    void RequireCard(const std::string& table, const std::string& row, const std::string& field,
                     CardType type, int id)
    {
        const CardIndex* index = IndexOf(type);
        if (!index)
            Report(table, row, field, "card type " + GlobalEnums::ToString(type) + " has no table");
        else if (index->ById.count(id) == 0)
            Report(table, row, field,
                   std::string(CardTableName(type)) + " has no card with id " + std::to_string(id));
    }

    void RequireChain(const std::string& table, const std::string& row, const std::string& field,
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

    template <typename R> void CheckCardRows(CardType type, const std::vector<R>& rows)
    {
        const std::string table(CardTableName(type));
        for (const auto& row : rows)
        {
            const std::string where = IdRow(row.id);
            RequireText(table, where, "image_key", row.image_key + "_title");
            RequireText(table, where, "image_key", row.image_key + "_desc");
            if (type == CardType::Npc)
            {
                if (_npcImages)
                    RequireAsset(table, where, "image_key", NpcImagesLibrary::Name, "_npcCardImages",
                                 _npcImages->NpcCardImages().Keys(), row.image_key);
            }
            else if (auto library = _cardImages.find(type); library != _cardImages.end())
                RequireAsset(table, where, "image_key", library->second->LibraryName(), "_cardImages",
                             library->second->CardImages(), row.image_key);
        }
    }

    void CheckCards()
    {
        CheckCardRows(CardType::Monster, _monsters);
        CheckCardRows(CardType::Weapon, _weapons);
        CheckCardRows(CardType::Armor, _armor);
        CheckCardRows(CardType::Chest, _chests);
        CheckCardRows(CardType::Npc, _npcs);
        CheckCardRows(CardType::Potion, _potions);
        CheckCardRows(CardType::Spell, _spells);
        CheckCardRows(CardType::Memory, _memory);
        CheckCardRows(CardType::Junk, _junk);
        CheckCardRows(CardType::Boss, _bosses);
        for (const auto& chest : _chests)
            for (int dropId : chest.drop_id)
            {
                RequireDrop("Cards_Chests", IdRow(chest.id), "drop_id", dropId);
                RequireResourceLevels("Cards_Chests", IdRow(chest.id), "drop_id", dropId, chest.level);
            }
        for (const auto& npc : _npcs)
            RequireText("Cards_Npc", IdRow(npc.id), "name_key", npc.name_key);
    }

    int MaxHeroLevel() const
    {
        int highest = 1;
        for (const auto& level : _levels)
            highest = std::max(highest, level.level);
        return highest;
    }

    // A negative card level is drawn around the hero's level (one below to one above, or exactly it behind
    // an advertisement), so the chain needs a row at every level the hero can have then.
    void RequireDrawnChain(const std::string& table, const std::string& row, const std::string& field,
                           CardType type, int chain, int level, bool behindAd)
    {
        if (level >= 0)
        {
            RequireChain(table, row, field, type, chain, level);
            return;
        }
        const CardIndex* index = IndexOf(type);
        if (!index)
        {
            Report(table, row, field, "card type " + GlobalEnums::ToString(type) + " has no table");
            return;
        }
        const int first = behindAd ? 1 : 0;
        const int last = behindAd ? MaxHeroLevel() : MaxHeroLevel() + 1;
        std::string missing;
        for (int drawn = first; drawn <= last; ++drawn)
            if (!index->HasChainAtLevel(chain, drawn))
                missing += (missing.empty() ? "" : ", ") + std::to_string(drawn);
        if (!missing.empty())
            Report(table, row, field,
                   std::string(CardTableName(type)) + " has no row of chain " + std::to_string(chain) +
                       " at levels " + missing + ", which level " + std::to_string(level) + " draws");
    }

    // A resource card takes its amount from the entry of its source card's level (the hero's level when
    // that is negative).
    void RequireResourceLevels(const std::string& table, const std::string& row, const std::string& field,
                               int dropId, int level)
    {
        auto set = _dropSets.find(dropId);
        if (set == _dropSets.end())
            return;
        for (const auto& entry : set->second)
        {
            const auto* resource = dynamic_cast<const DropConfigResourceDetails*>(entry.drop_details.get());
            if (!resource)
                continue;
            std::string missing;
            for (int wanted = level < 0 ? 1 : level; wanted <= (level < 0 ? MaxHeroLevel() : level); ++wanted)
                if (std::none_of(resource->resource_value.begin(), resource->resource_value.end(),
                                 [wanted](const CardResourceRandomizationData& value)
                                 { return value.card_level == wanted; }))
                    missing += (missing.empty() ? "" : ", ") + std::to_string(wanted);
            if (!missing.empty())
                Report(table, row, field,
                       "drop " + std::to_string(dropId) + " has no " +
                           GlobalEnums::ToString(resource->resource_type) + " amount for card level " +
                           missing);
        }
    }

    void CheckDrops()
    {
        std::set<int> behindAds;
        for (const auto& [dropId, rows] : _dropSets)
            for (const auto& row : rows)
                if (const auto* ad = dynamic_cast<const DropConfigAdCardDetails*>(row.drop_details.get()))
                    behindAds.insert(ad->ad_drop_id);
        for (const auto& [dropId, rows] : _dropSets)
            for (size_t i = 0; i < rows.size(); ++i)
            {
                const std::string where =
                    "drop_id " + std::to_string(dropId) + ", entry " + std::to_string(i);
                const auto* details = rows[i].drop_details.get();
                if (const auto* card = dynamic_cast<const DropConfigCardDetails*>(details))
                {
                    for (const auto& chain : card->card_id)
                        for (const auto& level : card->card_level)
                            RequireDrawnChain("Drop", where, "drop_details.card_id", card->card_type,
                                              chain.value, level.value, false);
                    if (card->card_id.empty() || card->card_level.empty())
                        Report("Drop", where, "drop_details",
                               "a card drop needs card_id and card_level options");
                }
                else if (const auto* resource = dynamic_cast<const DropConfigResourceDetails*>(details))
                {
                    if (resource->resource_value.empty())
                        Report("Drop", where, "drop_details.resource_value",
                               "a resource drop has no amounts");
                    if (behindAds.count(dropId) != 0)
                        Report("Drop", where, "drop_details",
                               "the drop is offered behind an advertisement, which gives only card rows");
                }
                else if (const auto* ad = dynamic_cast<const DropConfigAdCardDetails*>(details))
                    RequireDrop("Drop", where, "drop_details.ad_drop_id", ad->ad_drop_id);
                else if (!dynamic_cast<const DropConfigContainerCardsDetails*>(details))
                    Report("Drop", where, "drop_details", "the details are of no known kind");
            }
    }

    void CheckRoomCards(const std::string& where, GlobalEnums::RoomCardType roomCardType,
                        const std::vector<CardRandomizationData>& chains,
                        const std::vector<CardRandomizationData>& levels, const std::vector<int>& drops,
                        int roomPassDialogue)
    {
        const auto cardType = CardTypeOfRoom(roomCardType);
        if (!cardType)
            Report("LevelRooms", where, "room_type_info.card_type",
                   "card type " + GlobalEnums::ToString(roomCardType) + " is no room card type");
        else
            for (const auto& chain : chains)
                for (const auto& level : levels)
                    RequireChain("LevelRooms", where, "room_type_info.card_id", *cardType, chain.value,
                                 level.value);
        if (chains.empty() || levels.empty())
            Report("LevelRooms", where, "room_type_info", "a card room needs card_id and card_level options");
        for (int dropId : drops)
            if (dropId != -1)
            {
                RequireDrop("LevelRooms", where, "room_type_info.drop_id", dropId);
                for (const auto& level : levels)
                    RequireResourceLevels("LevelRooms", where, "room_type_info.drop_id", dropId, level.value);
            }
        RequireGroup("LevelRooms", where, "room_type_info.room_pass_dialogue_id", roomPassDialogue);
    }

    void CheckRooms()
    {
        std::map<int, std::vector<const LevelRoomConfigData*>> levels;
        for (const auto& row : _rooms)
            levels[row.level_id].push_back(&row);
        for (const auto& [level, rows] : levels)
        {
            const std::string levelName = "level " + std::to_string(level);
            RequireText("LevelRooms", levelName, "level_id", std::to_string(level) + "_dungeon_name");
            std::map<int, const LevelRoomConfigData*> byId;
            for (const auto* row : rows)
                if (!byId.emplace(row->room_id, row).second)
                    Report("LevelRooms", levelName + " room " + std::to_string(row->room_id), "room_id",
                           "the room id is used by more than one row");
            for (const auto* row : rows)
                CheckRoom(*row, byId);
            CheckReachability(levelName, byId);
        }
    }

    void CheckRoom(const LevelRoomConfigData& room, const std::map<int, const LevelRoomConfigData*>& byId)
    {
        const std::string where =
            "level " + std::to_string(room.level_id) + " room " + std::to_string(room.room_id);
        for (const auto& arrow : room.arrows)
        {
            if (arrow.arrow_room_id == RoomArrowData::NextLevelRoomIndex)
                continue;
            auto target = byId.find(arrow.arrow_room_id);
            if (target == byId.end())
            {
                Report("LevelRooms", where, "arrows.arrow_room_id",
                       "arrow " + GlobalEnums::ToString(arrow.arrow_type) + " leads to missing room " +
                           std::to_string(arrow.arrow_room_id));
                continue;
            }
            const DirectionType back = Opposite(arrow.arrow_type);
            const bool hasWayBack =
                std::any_of(target->second->arrows.begin(), target->second->arrows.end(),
                            [&](const RoomArrowData& other)
                            { return other.arrow_room_id == room.room_id && other.arrow_type == back; });
            if (!hasWayBack)
                Report("LevelRooms", where, "arrows.arrow_type",
                       "arrow " + GlobalEnums::ToString(arrow.arrow_type) + " to room " +
                           std::to_string(arrow.arrow_room_id) + " has no arrow " +
                           GlobalEnums::ToString(back) + " back");
        }
        if (_roomBackgrounds)
        {
            RequireAsset("LevelRooms", where, "room_back_key", RoomBackgroundsLibrary::Name,
                         "_roomBackgounds", _roomBackgrounds->RoomBackgrounds(), room.room_back_key);
            RequireAsset("LevelRooms", where, "card_back_key", CardBackgroundsLibrary::Name,
                         "_cardBackgrounds", _cardBackgrounds->CardBackgrounds(), room.card_back_key);
        }
        const auto* info = room.room_type_info.get();
        if (!info)
        {
            Report("LevelRooms", where, "room_type_info", "the room has no type");
            return;
        }
        if (const auto* simple = dynamic_cast<const LevelRoomTypeCardSimple*>(info))
            CheckRoomCards(where, simple->card_type, simple->card_id, simple->card_level, simple->drop_id,
                           simple->room_pass_dialogue_id);
        else if (const auto* group = dynamic_cast<const LevelRoomTypeCardGroup*>(info))
        {
            for (const auto& option : group->card_groups)
                CheckRoomCards(where, group->card_type, option.card_id, option.card_level, option.drop_id,
                               group->room_pass_dialogue_id);
            if (group->card_groups.empty())
                Report("LevelRooms", where, "room_type_info.card_groups",
                       "a card room needs at least one group");
        }
        else if (const auto* altar = dynamic_cast<const LevelRoomTypeAltar*>(info))
        {
            if (_roomBackgrounds)
                RequireAsset("LevelRooms", where, "room_type_info.small_image", RoomBackgroundsLibrary::Name,
                             "_smallBackgrounds", _roomBackgrounds->SmallBackgrounds(), altar->small_image);
        }
        else if (const auto* campfire = dynamic_cast<const LevelRoomTypeCampfire*>(info))
        {
            if (_roomBackgrounds)
                RequireAsset("LevelRooms", where, "room_type_info.small_image", RoomBackgroundsLibrary::Name,
                             "_smallBackgrounds", _roomBackgrounds->SmallBackgrounds(),
                             campfire->small_image);
            if (!campfire->desc_override.empty())
                RequireText("LevelRooms", where, "room_type_info.desc_override", campfire->desc_override);
        }
    }

    void CheckReachability(const std::string& levelName,
                           const std::map<int, const LevelRoomConfigData*>& byId)
    {
        if (byId.count(0) == 0)
        {
            Report("LevelRooms", levelName, "room_id", "the level has no entrance room 0");
            return;
        }
        std::set<int> seen = {0};
        std::deque<int> queue = {0};
        bool exitReached = false;
        while (!queue.empty())
        {
            const auto* room = byId.at(queue.front());
            queue.pop_front();
            for (const auto& arrow : room->arrows)
            {
                if (arrow.arrow_room_id == RoomArrowData::NextLevelRoomIndex)
                    exitReached = true;
                else if (byId.count(arrow.arrow_room_id) != 0 && seen.insert(arrow.arrow_room_id).second)
                    queue.push_back(arrow.arrow_room_id);
            }
        }
        for (const auto& [id, room] : byId)
            if (seen.count(id) == 0)
                Report("LevelRooms", levelName + " room " + std::to_string(id), "arrows",
                       "the room cannot be reached from room 0");
        if (!exitReached)
            Report("LevelRooms", levelName, "arrows.arrow_room_id",
                   "no reachable room has the exit arrow to room -1");
    }

    void CheckDialogues()
    {
        for (const auto& [group, lines] : _dialogueGroups)
            for (const auto& line : lines)
                CheckDialogueLine(line);
    }

    void CheckDialogueLine(const DialogueConfigData& line)
    {
        const std::string table(DialogueConfigStorage::ConfigFileName);
        const std::string where =
            "group " + std::to_string(line.group_id) + ", dialogue " + std::to_string(line.dialogue_id);
        if (!line.speaker_name_key.empty())
            RequireText(table, where, "speaker_name_key", line.speaker_name_key);
        if (!line.speaker_image_key.empty() && _npcImages)
            RequireAsset(table, where, "speaker_image_key", NpcImagesLibrary::Name, "_npcFullSizeImages",
                         _npcImages->NpcFullSizeImages().Keys(), line.speaker_image_key);
        const auto* details = line.details.get();
        if (const auto* transit = dynamic_cast<const TransitToNextDialogueDetails*>(details))
        {
            RequireDialogueText(table, where, "details.phrase_key", transit->phrase_key);
            RequireGroup(table, where, "details.next_dialogue_group", transit->next_dialogue_group);
        }
        else if (const auto* simple = dynamic_cast<const SimpleDialogueDetails*>(details))
            RequireDialogueText(table, where, "details.phrase_key", simple->phrase_key);
        else if (const auto* replyable = dynamic_cast<const ReplyableDialogueDetails*>(details))
        {
            if (replyable->replies.empty())
                Report(table, where, "details.replies", "the line offers no reply");
            for (size_t i = 0; i < replyable->replies.size(); ++i)
                CheckReply(where + ", reply " + std::to_string(i), *replyable->replies[i]);
        }
        else
            Report(table, where, "details", "the details are of no known kind");
    }

    void CheckReply(const std::string& where, const DialogueReplyData& reply)
    {
        const std::string table(DialogueConfigStorage::ConfigFileName);
        RequireDialogueText(table, where, "phrase_key", reply.phrase_key);
        RequireGroup(table, where, "next_dialogue_group", reply.next_dialogue_group);
        if (const auto* icon = dynamic_cast<const DialogueReplyActionIcon*>(&reply); icon && _icons)
            RequireAsset(table, where, "icon_key", IconsLibrary::Name, "UtilityIcons",
                         _icons->UtilityIcons.Keys(), icon->icon_key);
        if (const auto* trade = dynamic_cast<const DialogueReplyTrade*>(&reply))
        {
            RequireText(table, where, "boss_name_key", trade->boss_name_key);
            RequireCard(table, where, "card_id", trade->card_type, trade->card_id);
            for (int group : trade->result_dialogue_ids)
                RequireGroup(table, where, "result_dialogue_ids", group);
            const size_t n = trade->card_count_range_min.size();
            if (n == 0 || trade->card_count_range_max.size() != n || trade->result_dialogue_ids.size() != n ||
                trade->impact_keys.size() != n)
                Report(
                    table, where, "card_count_range_min",
                    "card_count_range_min, card_count_range_max, result_dialogue_ids and impact_keys must be "
                    "non-empty lists of one length");
        }
    }

    void CheckBosses()
    {
        const std::string table(CardsConfigStorage::CardsBossFileName);
        for (const auto& boss : _bosses)
        {
            const std::string where = IdRow(boss.id);
            std::set<std::string> impacts;
            std::set<std::string> roots = {boss.default_root_key};
            for (const auto& impact : boss.impacts_data)
                if (impact)
                {
                    impacts.insert(impact->impact_key);
                    roots.insert(impact->root_key);
                }
            RequireGroup(table, where, "start_dialogue_id", boss.start_dialogue_id);
            for (int group : boss.return_dialogue_ids)
                RequireGroup(table, where, "return_dialogue_ids", group);
            for (const auto& root : boss.roots_data)
            {
                if (impacts.count(root.impact_key) == 0)
                    Report(table, where, "roots_data.impact_key",
                           "impact " + Quoted(root.impact_key) + " is not in impacts_data");
                if (!root.dialogue_phrase_key.empty())
                    RequireDialogueText(table, where, "roots_data.dialogue_phrase_key",
                                        root.dialogue_phrase_key);
                if (!root.floating_message_key.empty())
                    RequireText(table, where, "roots_data.floating_message_key", root.floating_message_key);
            }
            CheckBranches(table, where, "final_dialogue_ids", boss.final_dialogue_ids, roots);
            CheckBranches(table, where, "player_death_dialogue_ids", boss.player_death_dialogue_ids, roots);
            // Trades name the impacts of the boss whose dialogue offers them.
            std::vector<int> groups = boss.return_dialogue_ids;
            groups.push_back(boss.start_dialogue_id);
            for (int group : groups)
            {
                auto lines = _dialogueGroups.find(group);
                if (lines == _dialogueGroups.end())
                    continue;
                for (const auto& line : lines->second)
                    if (const auto* replyable =
                            dynamic_cast<const ReplyableDialogueDetails*>(line.details.get()))
                        for (const auto& reply : replyable->replies)
                            if (const auto* trade = dynamic_cast<const DialogueReplyTrade*>(reply.get()))
                                for (const auto& key : trade->impact_keys)
                                    if (impacts.count(key) == 0)
                                        Report(table, where, "impacts_data",
                                               "the trade of dialogue group " + std::to_string(group) +
                                                   " names impact " + Quoted(key) + ", which the boss lacks");
            }
        }
    }

    void CheckBranches(const std::string& table, const std::string& where, const std::string& field,
                       const std::vector<BossRootDependentDialogueData>& branches,
                       const std::set<std::string>& roots)
    {
        std::set<std::string> covered;
        for (const auto& branch : branches)
        {
            covered.insert(branch.root_key);
            if (roots.count(branch.root_key) == 0)
                Report(table, where, field + ".root_key",
                       "root " + Quoted(branch.root_key) +
                           " is neither the default root nor the root of an impact");
            for (int group : branch.dialogue_id)
                RequireGroup(table, where, field + ".dialogue_id", group);
        }
        if (branches.empty())
            return;
        for (const auto& root : roots)
            if (covered.count(root) == 0)
                Report(table, where, field, "no branch for root " + Quoted(root));
    }

    void CheckNpcs()
    {
        std::map<int, int> offers;
        for (const auto& offer : _shop)
        {
            ++offers[offer.seller_id];
            const std::string where =
                "seller " + std::to_string(offer.seller_id) + ", slot " + std::to_string(offer.slot_id);
            if (const auto* card = dynamic_cast<const NpcShopCardInfo*>(offer.item_info.get()))
                RequireCard("NpcShop", where, "item_info.card_id", card->card_type, card->card_id);
            else if (!dynamic_cast<const NpcShopResourceInfo*>(offer.item_info.get()))
                Report("NpcShop", where, "item_info", "the offer is of no known kind");
            const auto* price = dynamic_cast<const NpcShopResourceInfo*>(offer.price_info.get());
            if (!price || (price->resource_type != GlobalEnums::ResourceType::Gold &&
                           price->resource_type != GlobalEnums::ResourceType::Crystals))
                Report("NpcShop", where, "price_info", "the price must be an amount of gold or crystals");
        }
        for (const auto& npc : _npcs)
        {
            const std::string where = IdRow(npc.id);
            RequireGroup("Cards_Npc", where, "first_meet_dialogue_id", npc.first_meet_dialogue_id);
            for (int group : npc.greet_dialogue_ids)
                RequireGroup("Cards_Npc", where, "greet_dialogue_ids", group);
            if (offers[npc.seller_id] == 0)
                Report("Cards_Npc", where, "seller_id",
                       "seller " + std::to_string(npc.seller_id) + " has no offer in NpcShop");
        }
        _offers = std::move(offers);
    }

    void CheckQuests()
    {
        std::map<int, const QuestConfigData*> byId;
        for (const auto& quest : _questRows)
            if (!byId.emplace(quest.quest_id, &quest).second)
                Report("Quests", "quest_id " + std::to_string(quest.quest_id), "quest_id",
                       "the id is used by more than one row");
        for (const auto& quest : _questRows)
        {
            const std::string where = "quest_id " + std::to_string(quest.quest_id);
            if (quest.next_quest_id != -1 && byId.count(quest.next_quest_id) == 0)
                Report("Quests", where, "next_quest_id",
                       "quest " + std::to_string(quest.next_quest_id) + " does not exist");
            RequireText("Quests", where, "title_key", quest.title_key);
            RequireText("Quests", where, "desc_key", quest.desc_key);
            RequireDrop("Quests", where, "reward_drop_id", quest.reward_drop_id);
            const auto* details = quest.details.get();
            if (const auto* kill = dynamic_cast<const KillMonsterDetails*>(details))
            {
                for (int chain : kill->monster_chain_id)
                    RequireChain("Quests", where, "details.monster_chain_id", CardType::Monster, chain, -1);
            }
            else if (const auto* collect = dynamic_cast<const CollectItemDetails*>(details))
            {
                for (int chain : collect->items_id)
                    RequireChain("Quests", where, "details.items_id", collect->item_type, chain, -1);
            }
            else if (!details)
                Report("Quests", where, "details", "the quest has no goal");
        }
        // Each quest is followed by at most one, so a chain either ends with -1 or runs in a circle.
        for (const auto& quest : _questRows)
        {
            std::set<int> seen;
            int id = quest.quest_id;
            while (id != -1 && byId.count(id) != 0 && seen.insert(id).second)
                id = byId.at(id)->next_quest_id;
            if (id != -1 && seen.count(id) != 0 && id == quest.quest_id)
                Report("Quests", "quest_id " + std::to_string(quest.quest_id), "next_quest_id",
                       "the quest chain returns to this quest and never ends");
        }
    }

    void CheckOtherTables()
    {
        for (const auto& level : _levels)
            RequireDrop("PlayerProfileLevel", "level " + std::to_string(level.level), "reward_drop_id",
                        level.reward_drop_id);
        for (const auto& quote : _quoteRows)
            RequireText("LoadingQuotes", "level " + std::to_string(quote.level), "quote_key",
                        quote.quote_key);
    }

    template <GlobalEnums::ReflectedEnum E>
    void RequireEnumAssets(std::string_view library, std::string_view mapName, const AssetKeyMap& map,
                           bool includeFirstMember)
    {
        const auto entries = GlobalEnums::EnumEntries<E>();
        for (size_t i = includeFirstMember ? 0 : 1; i < entries.size(); ++i)
            RequireAsset("scene/libraries.json", std::string(library) + "." + std::string(mapName),
                         std::string(entries[i].Name), library, mapName, map, std::string(entries[i].Name));
    }

    void RequireNamedAssets(std::string_view library, std::string_view mapName, const AssetKeyMap& map,
                            const std::vector<std::string>& keys)
    {
        for (const auto& key : keys)
            RequireAsset("scene/libraries.json", std::string(library) + "." + std::string(mapName), key,
                         library, mapName, map, key);
    }

    void RequireExplicitEntries(std::string_view library, std::string_view mapName, const AssetKeyMap& map)
    {
        for (const auto& [key, catalogKeys] : map.Entries())
            RequireCatalogKeys("scene/libraries.json", std::string(library) + "." + std::string(mapName), key,
                               map.Kind(), catalogKeys);
    }

    void CheckLibraries()
    {
        if (!_sources.Catalog)
            return;
        using namespace GlobalEnums;
        const std::vector<std::string> resources = {"Gold", "Crystals", "Exp"};
        const std::vector<std::string> heroClasses = {"Base", "Knight", "Archer", "Wizard"};
        std::vector<std::string> languages;
        for (auto language : LocalizationConfigStorage::LanguageIds)
            languages.emplace_back(language);

        const IconsLibrary& icons = *_icons;
        RequireEnumAssets<PlayerClassType>(IconsLibrary::Name, "ClassImages", icons.ClassImages.Keys(), true);
        RequireEnumAssets<PlayerStatType>(IconsLibrary::Name, "StatsImages", icons.StatsImages.Keys(), false);
        RequireEnumAssets<PlayerPerkType>(IconsLibrary::Name, "PerksImages", icons.PerksImages.Keys(), false);
        RequireEnumAssets<DebuffType>(IconsLibrary::Name, "DebuffsImages", icons.DebuffsImages.Keys(), false);
        RequireNamedAssets(IconsLibrary::Name, "ResourceParticleIcons", icons.ResourceParticleIcons.Keys(),
                           resources);
        RequireNamedAssets(IconsLibrary::Name, "ResourcePriceIcons", icons.ResourcePriceIcons.Keys(),
                           resources);
        RequireNamedAssets(IconsLibrary::Name, "HandZoneSprites", icons.HandZoneSprites.Keys(),
                           {"Backpack", "Pouch", "Memory"});
        RequireNamedAssets(IconsLibrary::Name, "CountryFlagsIcons", icons.CountryFlagsIcons.Keys(),
                           languages);
        RequireNamedAssets(ResourceCardImagesLibrary::Name, "_resourceImages",
                           _resourceImages->ResourceImages().Keys(), resources);
        RequireNamedAssets(ClassImagesLibrary::Name, "_fullSizeClassImages",
                           _classImages->FullSizeClassImages().Keys(), heroClasses);
        RequireNamedAssets(ClassImagesLibrary::Name, "_croppedClassImages",
                           _classImages->CroppedClassImages().Keys(), heroClasses);
        RequireEnumAssets<CardChestType>(ChestImageLibrary::Name, "_openedChestImages",
                                         _chestImages->OpenedChestImages(), true);

        static const LibrariesData noData;
        const LibrariesData& data = _sources.Libraries ? *_sources.Libraries : noData;
        const AssetKeyMap music = data.Map(AudioLibraryLoader::Name, "_music", AssetKind::Music);
        const AssetKeyMap sounds = data.Map(AudioLibraryLoader::Name, "_sounds", AssetKind::Sound);
        RequireEnumAssets<Utils::Modules::AudioTypeMusic>(AudioLibraryLoader::Name, "_music", music, false);
        RequireEnumAssets<Utils::Modules::AudioTypeSound>(AudioLibraryLoader::Name, "_sounds", sounds, false);

        for (const auto& [type, library] : _cardImages)
            RequireExplicitEntries(library->LibraryName(), "_cardImages", library->CardImages());
        RequireExplicitEntries(ChestImageLibrary::Name, "_openedChestImages",
                               _chestImages->OpenedChestImages());
        RequireExplicitEntries(NpcImagesLibrary::Name, "_npcCardImages", _npcImages->NpcCardImages().Keys());
        RequireExplicitEntries(NpcImagesLibrary::Name, "_npcFullSizeImages",
                               _npcImages->NpcFullSizeImages().Keys());
        RequireExplicitEntries(RoomBackgroundsLibrary::Name, "_roomBackgounds",
                               _roomBackgrounds->RoomBackgrounds());
        RequireExplicitEntries(RoomBackgroundsLibrary::Name, "_smallBackgrounds",
                               _roomBackgrounds->SmallBackgrounds());
        RequireExplicitEntries(CardBackgroundsLibrary::Name, "_cardBackgrounds",
                               _cardBackgrounds->CardBackgrounds());
        RequireExplicitEntries(AudioLibraryLoader::Name, "_music", music);
        RequireExplicitEntries(AudioLibraryLoader::Name, "_sounds", sounds);
        for (const auto* map : {&icons.ClassImages, &icons.StatsImages, &icons.PerksImages,
                                &icons.DebuffsImages, &icons.ResourceParticleIcons, &icons.ResourcePriceIcons,
                                &icons.HandZoneSprites, &icons.CountryFlagsIcons, &icons.UtilityIcons})
            RequireExplicitEntries(IconsLibrary::Name, "icons", map->Keys());
    }

    const LevelRoomConfigData* FindRoom(int level, int roomId) const
    {
        for (const auto& room : _rooms)
            if (room.level_id == level && room.room_id == roomId)
                return &room;
        return nullptr;
    }

    // The card the first level's room shows when its content is fixed: the first chain and level options.
    template <typename R>
    const R* RoomCard(const LevelRoomConfigData& room, CardType type, const std::vector<R>& rows) const
    {
        const auto* simple = dynamic_cast<const LevelRoomTypeCardSimple*>(room.room_type_info.get());
        if (!simple || CardTypeOfRoom(simple->card_type) != type || simple->card_id.empty() ||
            simple->card_level.empty())
            return nullptr;
        for (const auto& row : rows)
            if (row.chain_id == simple->card_id.front().value &&
                row.level == simple->card_level.front().value)
                return &row;
        return nullptr;
    }

    // Cards a drop set surely puts on the table: every entry that always drops and is a card.
    int SureCards(const std::vector<int>& dropIds) const
    {
        int count = 0;
        for (int dropId : dropIds)
        {
            auto set = _dropSets.find(dropId);
            if (set == _dropSets.end())
                continue;
            for (const auto& entry : set->second)
            {
                const auto* details = entry.drop_details.get();
                if (entry.drop_chance >= 100 && (dynamic_cast<const DropConfigCardDetails*>(details) ||
                                                 dynamic_cast<const DropConfigResourceDetails*>(details)))
                    ++count;
            }
        }
        return count;
    }

    void CheckTutorialDrops(int roomId, int wanted)
    {
        const std::string where = "level 0 room " + std::to_string(roomId);
        const auto* room = FindRoom(0, roomId);
        const auto* simple =
            room ? dynamic_cast<const LevelRoomTypeCardSimple*>(room->room_type_info.get()) : nullptr;
        if (!simple || simple->card_type != GlobalEnums::RoomCardType::RandomMonster)
        {
            Report("LevelRooms", where, "room_type_info",
                   "the first battle tutorial needs a monster room here");
            return;
        }
        const int sure = SureCards(simple->drop_id);
        if (sure < wanted)
            Report("LevelRooms", where, "room_type_info.drop_id",
                   "the monster surely drops " + std::to_string(sure) +
                       " cards; the tutorial needs at least " + std::to_string(wanted));
    }

    void CheckTutorials()
    {
        CheckTutorialDrops(1, 3);
        CheckTutorialDrops(2, 2);

        const PlayerLevelConfigData* first = nullptr;
        for (const auto& level : _levels)
            if (level.level == 1)
                first = &level;
        if (!first)
            Report("PlayerProfileLevel", "level 1", "level", "the hero's first level has no row");
        else if (first->exp > 50)
            Report("PlayerProfileLevel", "level 1", "exp",
                   "50 experience must raise a level-1 hero, but level 2 needs " +
                       std::to_string(first->exp));

        CheckFirstBoss();
        CheckFirstMerchant();

        const std::vector<std::pair<CardType, std::vector<int>>> fixedCards = {
            {CardType::Memory, {200007, 200008, 200009, 200010, 1, 11, 12, 26, 33}},
            {CardType::Weapon, {0, 20, 26, 200156, 200157}},
            {CardType::Armor,
             {2, 86, 200480, 200481, 200482, 200483, 200484, 200485, 200486, 200487, 200488, 200489}},
            {CardType::Spell, {1, 200008}},
            {CardType::Potion, {0, 200046}},
            {CardType::Junk, {1, 3}}};
        for (const auto& [type, ids] : fixedCards)
            for (int id : ids)
                RequireCard(std::string(CardTableName(type)), IdRow(id), "id", type, id);

        std::vector<int> groups;
        for (int g = 0; g <= 21; ++g)
            groups.push_back(g);
        for (int g = 52; g <= 61; ++g)
            groups.push_back(g);
        groups.push_back(112);
        for (int group : groups)
            if (!GroupExists(group))
                Report("Dialogues", "group " + std::to_string(group), "group_id",
                       "the tutorials open this dialogue group, which does not exist");

        std::set<std::string> actions;
        if (auto lines = _dialogueGroups.find(8); lines != _dialogueGroups.end())
            for (const auto& line : lines->second)
                if (const auto* replyable = dynamic_cast<const ReplyableDialogueDetails*>(line.details.get()))
                    for (const auto& reply : replyable->replies)
                        if (const auto* action = dynamic_cast<const DialogueReplyActionKey*>(reply.get()))
                            actions.insert(action->action_key);
        for (const char* wanted : {"tutorial_short", "tutorial_long"})
            if (actions.count(wanted) == 0)
                Report("Dialogues", "group 8", "details.replies.action_key",
                       "the boss meeting needs a reply with action " + Quoted(wanted));
    }

    void CheckFirstBoss()
    {
        const CardBossConfigData* boss = nullptr;
        for (const auto& room : _rooms)
            if (room.level_id == 0)
                if ((boss = RoomCard(room, CardType::Boss, _bosses)))
                    break;
        if (!boss)
        {
            Report("LevelRooms", "level 0", "room_type_info",
                   "the first level has no boss room with a boss card");
            return;
        }
        const bool debuffs = std::any_of(boss->abilities.begin(), boss->abilities.end(),
                                         [](const CardDebuffData& ability)
                                         {
                                             const int type = GlobalEnums::ToInt(ability.debuff_type);
                                             return ability.debuff_chance >= 100 && type >= 1 && type <= 7;
                                         });
        if (!debuffs)
            Report("Cards_Boss", IdRow(boss->id), "abilities",
                   "the first boss's attacks must always inflict a player debuff (the first-death tutorial "
                   "relies on it)");
    }

    void CheckFirstMerchant()
    {
        const CardNpcConfigData* npc = nullptr;
        for (const auto& room : _rooms)
            if (room.level_id == 0)
                if ((npc = RoomCard(room, CardType::Npc, _npcs)))
                    break;
        if (!npc)
        {
            Report("LevelRooms", "level 0", "room_type_info",
                   "the first level has no merchant room with a card");
            return;
        }
        if (_offers[npc->seller_id] == 0)
            Report("Cards_Npc", IdRow(npc->id), "seller_id", "the tutorial merchant has no offer");
    }

    const ContentValidator::Sources& _sources;
    std::vector<ContentProblem> _problems;

    GeneralConfigStorage _general;
    LoadingQuotesConfigStorage _quotes;
    LevelRoomsConfigStorage _levelRooms;
    CardsConfigStorage _cards;
    LocalizationConfigStorage _localization;
    PlayerProfileConfigStorage _profile;
    PlayerStatsConfigStorage _stats;
    PlayerPerksConfigStorage _perks;
    ComboConfigStorage _combo;
    PlayerUltimatesConfigStorage _ultimates;
    DropConfigStorage _drop;
    DialogueConfigStorage _dialogues;
    DialogueLocalizationConfigStorage _dialogueTexts;
    NpcShopConfigStorage _npcShop;
    QuestsConfigStorage _quests;
    std::unique_ptr<StorageLoader> _loader;

    std::vector<CardMonsterConfigData> _monsters;
    std::vector<CardWeaponConfigData> _weapons;
    std::vector<CardArmorConfigData> _armor;
    std::vector<CardChestConfigData> _chests;
    std::vector<CardNpcConfigData> _npcs;
    std::vector<CardPotionConfigData> _potions;
    std::vector<CardSpellConfigData> _spells;
    std::vector<CardMemoryConfigData> _memory;
    std::vector<CardJunkConfigData> _junk;
    std::vector<CardBossConfigData> _bosses;
    std::map<CardType, CardIndex> _cardIndex;
    std::vector<LevelRoomConfigData> _rooms;
    std::map<int, std::vector<DialogueConfigData>> _dialogueGroups;
    std::map<int, std::vector<DropConfigData>> _dropSets;
    std::vector<NpcShopConfigData> _shop;
    std::map<int, int> _offers;
    std::vector<QuestConfigData> _questRows;
    std::vector<PlayerLevelConfigData> _levels;
    std::vector<LoadingQuoteConfigData> _quoteRows;

    std::map<CardType, std::unique_ptr<CardImagesLibrary>> _cardImages;
    ChestImageLibrary* _chestImages = nullptr;
    std::unique_ptr<NpcImagesLibrary> _npcImages;
    std::unique_ptr<ResourceCardImagesLibrary> _resourceImages;
    std::unique_ptr<ClassImagesLibrary> _classImages;
    std::unique_ptr<IconsLibrary> _icons;
    std::unique_ptr<RoomBackgroundsLibrary> _roomBackgrounds;
    std::unique_ptr<CardBackgroundsLibrary> _cardBackgrounds;
    std::map<std::string, bool> _spriteLoads;
};

} // namespace

std::vector<ContentProblem> ContentValidator::Run()
{
    return ValidationRun(_sources).Execute();
}

std::vector<ContentProblem> ContentValidator::ValidateAssetsFolder(const std::filesystem::path& assetsRoot)
{
    // Pictures are decoded once each to prove they load; a registry of its own keeps them out of the game's.
    Engine::TextureRegistry textures;
    Engine::AssetCatalog catalog(textures);
    catalog.LoadFolder(assetsRoot);
    LibrariesData libraries;
    libraries.LoadFile(assetsRoot / std::string(LibrariesData::DefaultFile));

    Sources sources;
    sources.Texts = [assetsRoot](const std::string& resourcePath) -> std::optional<std::string>
    {
        std::ifstream in(assetsRoot / (resourcePath + ".json"), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    sources.Catalog = &catalog;
    sources.Libraries = &libraries;
    return ContentValidator(std::move(sources)).Run();
}

} // namespace Cindervault::Validation
