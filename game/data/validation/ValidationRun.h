#pragma once

#include "engine/render/TextureRegistry.h"
#include "game/data/StorageLoader.h"
#include "game/data/TableParser.h"
#include "game/data/libraries/ArmorImagesLibrary.h"
#include "game/data/libraries/AudioLibraryLoader.h"
#include "game/data/libraries/BossImagesLibrary.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/ChestImageLibrary.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/data/libraries/EffectsLibrary.h"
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
#include "game/data/validation/ContentValidator.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>

// The checks of one validator run, shared by the files of each table family (cards, drops, rooms,
// dialogues, quests and levels, assets, tutorials); only the validator includes this header.
namespace Cindervault::Validation::Checks
{

using namespace Storages;
using namespace Storages::Datas;
using namespace Libraries;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;

inline std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

inline std::string IdRow(int id)
{
    return "id " + std::to_string(id);
}

// True when a text already says which way its value goes ("{0}% less", "lowered by {0}").
bool SaysWhichWay(const std::string& text);

// What the picture checks see of a card picture: a coarse thumbnail, to find pictures that look the same,
// and how far its motif stands from the ground around it (luminance, 0 to 255).
struct PictureLook
{
    static constexpr int GridW = 12;
    static constexpr int GridH = 16;
    bool Valid = false;
    float Contrast = 0;
    std::array<float, GridW * GridH * 3> Thumbnail{};
};

PictureLook MeasurePicture(const Engine::TextureImage& image);
// The largest difference between two cells of the thumbnails (mean of the channels), 0 to 255.
float PictureDistance(const PictureLook& a, const PictureLook& b);

// Below this a motif reads as ground on the dark card at phone size.
inline constexpr float MinMotifContrast = 50;
// Thumbnails closer than this are the same picture to the eye.
inline constexpr float NearIdenticalDistance = 20;

// The length of a WAV or Ogg Vorbis clip, read from its headers; nothing for other files.
std::optional<float> ClipSeconds(const std::filesystem::path& file);

// Sounds heard every turn need this many variants; the music loop at least this long.
inline constexpr size_t MinTurnSoundVariants = 3;
inline constexpr float MinMusicLoopSeconds = 90;

// The exit that leads back.
DirectionType Opposite(DirectionType direction);
// Which card table a room of that card type draws from.
std::optional<CardType> CardTypeOfRoom(GlobalEnums::RoomCardType roomCardType);
std::string_view CardTableName(CardType type);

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

    std::vector<ContentProblem> Execute();

private:
    void Report(std::string table, std::string row, std::string key, std::string message);

    void ConfigureStorages();

    std::string Text(std::string_view table) const;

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

    void ReadRows();

    void BuildLibraries();

    void RequireText(const std::string& table, const std::string& row, const std::string& field,
                     const std::string& textKey);

    void RequireDialogueText(const std::string& table, const std::string& row, const std::string& field,
                             const std::string& textKey);

    bool SpriteLoads(const std::string& catalogKey);

    // Every catalog key must be of the map's kind and its file must load (templates live in code, not in
    // files, so only their presence could be asked, and they are registered later than this check runs).
    void RequireCatalogKeys(const std::string& table, const std::string& row, const std::string& field,
                            AssetKind kind, const std::vector<std::string>& keys);

    void RequireAsset(const std::string& table, const std::string& row, const std::string& field,
                      std::string_view library, std::string_view mapName, const AssetKeyMap& map,
                      const std::string& key);

    bool DropExists(int dropId) const { return _dropSets.count(dropId) != 0; }

    void RequireDrop(const std::string& table, const std::string& row, const std::string& field, int dropId);

    bool GroupExists(int group) const { return _dialogueGroups.count(group) != 0; }

    // -1 ends a dialogue.
    void RequireGroup(const std::string& table, const std::string& row, const std::string& field, int group);

    const CardIndex* IndexOf(CardType type) const;

    void RequireCard(const std::string& table, const std::string& row, const std::string& field,
                     CardType type, int id);

    void RequireChain(const std::string& table, const std::string& row, const std::string& field,
                      CardType type, int chain, int level);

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

    void CheckCards();

    int MaxHeroLevel() const;

    // A negative card level is drawn around the hero's level (one below to one above, or exactly it behind
    // an advertisement), so the chain needs a row at every level the hero can have then.
    void RequireDrawnChain(const std::string& table, const std::string& row, const std::string& field,
                           CardType type, int chain, int level, bool behindAd);

    // A resource card takes its amount from the entry of its source card's level (the hero's level when
    // that is negative).
    void RequireResourceLevels(const std::string& table, const std::string& row, const std::string& field,
                               int dropId, int level);

    void CheckDrops();

    void CheckRoomCards(const std::string& where, GlobalEnums::RoomCardType roomCardType,
                        const std::vector<CardRandomizationData>& chains,
                        const std::vector<CardRandomizationData>& levels, const std::vector<int>& drops,
                        int roomPassDialogue);

    void CheckRooms();

    void CheckRoom(const LevelRoomConfigData& room, const std::map<int, const LevelRoomConfigData*>& byId);

    void CheckReachability(const std::string& levelName,
                           const std::map<int, const LevelRoomConfigData*>& byId, bool needsExit);

    void CheckDialogues();

    void CheckDialogueLine(const DialogueConfigData& line);

    void CheckReply(const std::string& where, const DialogueReplyData& reply);

    void CheckBosses();

    void CheckBranches(const std::string& table, const std::string& where, const std::string& field,
                       const std::vector<BossRootDependentDialogueData>& branches,
                       const std::set<std::string>& roots);

    void CheckNpcs();

    void CheckQuests();

    void CheckOtherTables();

    // Costs a card shows must be costs it takes: not all "0", and a restorative card pays something.
    void CheckCosts(const std::string& table, const std::string& row, const std::string& field,
                    const std::vector<CardAttributeCostInfo>& costs, bool restorative);

    void RequireUnsignedIfWorded(const std::string& table, const std::string& row, const std::string& field,
                                 const std::string& textKey, bool negative);

    void CheckDebuffText(const std::string& table, const std::string& row, const std::string& field,
                         const CardDebuffData& debuff, const std::string& cardTextKey);

    // Costs, and the signs of the values perk, debuff and card texts show.
    void CheckTextValues();

    struct CardPicture
    {
        std::string Table;
        std::string Row;
        std::string Title;
        std::string File;
    };

    template <typename R> void CollectCardPictures(CardType type, const std::vector<R>& rows);

    // One picture per card: no two cards of different names on one file or on pixels that look the same,
    // and every motif readable against its ground.
    void CheckCardPictures();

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
                            const std::vector<std::string>& keys);

    void RequireExplicitEntries(std::string_view library, std::string_view mapName, const AssetKeyMap& map);

    void CheckLibraries();

    // Every effect type a battle card names needs a template in the effect library.
    void CheckEffectTemplates();
    // Variants of the sounds heard every turn, and the music loop's length.
    void CheckSoundVariety(const AssetKeyMap& music, const AssetKeyMap& sounds);

    const LevelRoomConfigData* FindRoom(int level, int roomId) const;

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
    int SureCards(const std::vector<int>& dropIds) const;

    void CheckTutorialDrops(int roomId, int wanted);

    void CheckTutorials();

    // The tutorial dungeon's way: the prologue points forward, the first battle forward-left, the second
    // battle on to the boss, and the boss room ends the level.
    void CheckTutorialRooms();

    void RequireTutorialArrow(int roomId, std::optional<DirectionType> direction, int toRoom);

    void CheckFirstBoss();

    void CheckFirstMerchant();
    // The shop tutorial plays over the first merchant the player opens, wherever he meets him: every merchant
    // a room can hold must sell something.
    void CheckMerchantRooms();
    void RequireMerchantOffers(const std::string& where, GlobalEnums::RoomCardType roomCardType,
                               const std::vector<CardRandomizationData>& chains,
                               const std::vector<CardRandomizationData>& levels);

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
    std::unique_ptr<EffectsLibrary> _effects;
    std::unique_ptr<RoomBackgroundsLibrary> _roomBackgrounds;
    std::unique_ptr<CardBackgroundsLibrary> _cardBackgrounds;
    std::map<std::string, bool> _spriteLoads;
    std::vector<CardPicture> _cardPictures; // one per image key, in table order
    std::set<std::string> _cardPictureKeys;
};

} // namespace Cindervault::Validation::Checks
