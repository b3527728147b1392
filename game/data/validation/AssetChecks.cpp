/*
 * Builds the asset libraries over the catalog, then checks that asset keys lead to real pictures
 * and clips. BuildLibraries has to run before CheckLibraries, which uses the library pointers it
 * fills. A reference made by name goes through RequireAsset, which resolves it in a library map
 * and passes the resulting catalog keys to RequireCatalogKeys for the file checks. Entries written
 * in a map go to RequireCatalogKeys directly. Findings leave through Report, so one broken key
 * does not stop the checks after it.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

// With no catalog the library members are left unset, which is why checks elsewhere test a library
// pointer before using it.
void ValidationRun::BuildLibraries()
{
    if (!_sources.Catalog)
        return;
    // Absent library data is replaced by an empty set, so the libraries are still built and
    // CheckLibraries can use their pointers once it knows there is a catalog.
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
    // The plain pointer is taken before the move, since chests is null afterwards. _cardImages
    // owns the object, and _chestImages only gives typed access to the opened-chest pictures, so
    // it is valid just as long as that map entry stays.
    auto chests = std::make_unique<ChestImageLibrary>(catalog, data);
    _chestImages = chests.get();
    _cardImages[CardType::Chest] = std::move(chests);
    _npcImages = std::make_unique<NpcImagesLibrary>(catalog, data);
    _resourceImages = std::make_unique<ResourceCardImagesLibrary>(catalog, data);
    _classImages = std::make_unique<ClassImagesLibrary>(catalog, data);
    _icons = std::make_unique<IconsLibrary>(catalog, data);
    _effects = std::make_unique<EffectsLibrary>(catalog, data);
    _roomBackgrounds = std::make_unique<RoomBackgroundsLibrary>(catalog, data);
    _cardBackgrounds = std::make_unique<CardBackgroundsLibrary>(catalog, data);
    // Problems the library data has gathered are passed on with no row or key, as the problem text
    // is all that is known about them.
    for (const auto& problem : data.Problems())
        Report("scene/libraries.json", "", "", problem);
}

// Runs only when the game's code has registered its templates; otherwise the effect types in the
// memory table would be reported merely because nobody registered them. It also needs the effect
// library from BuildLibraries.
void ValidationRun::CheckEffectTemplates()
{
    if (!_sources.Catalog || !_sources.HasCodeTemplates || !_effects)
        return;
    const std::string table(CardTableName(CardType::Memory));
    // A row with effect type None asks for no template and is passed over.
    for (const auto& row : _memory)
        if (row.effect_type != GlobalEnums::EffectType::None && !_effects->HasEffect(row.effect_type))
            Report(table, IdRow(row.id), "effect_type",
                   "the effect library has no template for the effect type " +
                       Quoted(GlobalEnums::ToString(row.effect_type)));
}

// Remembers the result for each catalog key, good or bad, so a picture named by many rows is
// checked once and later calls only read the map. The catalog must be present.
bool ValidationRun::SpriteLoads(const std::string& catalogKey)
{
    auto known = _spriteLoads.find(catalogKey);
    if (known != _spriteLoads.end())
        return known->second;
    const bool loads = _sources.Catalog->CheckSprite(catalogKey);
    _spriteLoads.emplace(catalogKey, loads);
    return loads;
}

// Checks catalog keys that are already resolved. The caller must have made sure of the catalog,
// which is used here without a test. An empty list reports nothing, so RequireAsset deals with
// that case before calling.
void ValidationRun::RequireCatalogKeys(const std::string& table, const std::string& row,
                                       const std::string& field, AssetKind kind,
                                       const std::vector<std::string>& keys)
{
    Engine::AssetCatalog& catalog = *_sources.Catalog;
    for (const auto& key : keys)
    {
        switch (kind)
        {
        // A name the catalog lacks and a picture that fails to load get different messages, and
        // loading is tried only for a known name.
        case AssetKind::Sprite:
            if (!catalog.HasSprite(key))
                Report(table, row, field, "the catalog has no sprite " + Quoted(key));
            else if (!SpriteLoads(key))
                Report(table, row, field, "the picture of sprite " + Quoted(key) + " is missing or damaged");
            break;
        case AssetKind::Sound:
        case AssetKind::Music:
        {
            const bool isSound = kind == AssetKind::Sound;
            if (isSound ? !catalog.HasSound(key) : !catalog.HasMusic(key))
            {
                // The break leaves the switch, not the loop: no path is asked for an unknown clip,
                // and the next key is still checked.
                Report(table, row, field,
                       std::string("the catalog has no ") + (isSound ? "sound " : "music ") + Quoted(key));
                break;
            }
            const std::string path = isSound ? catalog.GetSoundPath(key) : catalog.GetMusicPath(key);
            // The error_code overload does not throw; a path that cannot be examined gives false
            // and is reported as missing.
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error))
                Report(table, row, field, "the clip of " + Quoted(key) + " is missing (" + path + ")");
            break;
        }
        // Templates are registered by code and have no file to look for here; CheckEffectTemplates
        // covers the effect types.
        case AssetKind::Template:
            break;
        }
    }
}

// Follows one reference from a table or a required name to its files, stopping at the first stage
// that fails: empty key, no map entry, then the catalog checks. A key with three variants of which
// two are broken gives two problems, because the last stage looks at each variant.
void ValidationRun::RequireAsset(const std::string& table, const std::string& row, const std::string& field,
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

// Requires a fixed list of keys in one map. The key serves both as the thing looked up and as the
// problem's key, so the report points to the place in scene/libraries.json where the entry
// belongs.
void ValidationRun::RequireNamedAssets(std::string_view library, std::string_view mapName,
                                       const AssetKeyMap& map, const std::vector<std::string>& keys)
{
    for (const auto& key : keys)
        RequireAsset("scene/libraries.json", std::string(library) + "." + std::string(mapName), key, library,
                     mapName, map, key);
}

// Checks what a map does list, where RequireNamedAssets checks what it must list. This finds a
// broken catalog key under an entry that no required name or table row asks for.
void ValidationRun::RequireExplicitEntries(std::string_view library, std::string_view mapName,
                                           const AssetKeyMap& map)
{
    for (const auto& [key, catalogKeys] : map.Entries())
        RequireCatalogKeys("scene/libraries.json", std::string(library) + "." + std::string(mapName), key,
                           map.Kind(), catalogKeys);
}

// Works in two passes: first the keys the game needs must be present, then the entries the maps
// contain must lead to usable assets.
void ValidationRun::CheckLibraries()
{
    if (!_sources.Catalog)
        return;
    using namespace GlobalEnums;
    const std::vector<std::string> resources = {"Gold", "Crystals", "Exp"};
    const std::vector<std::string> heroClasses = {"Base", "Knight", "Archer", "Wizard"};
    // The flag keys come from the localization storage's language list, so a language added there
    // needs a flag icon too.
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
    RequireNamedAssets(IconsLibrary::Name, "ResourcePriceIcons", icons.ResourcePriceIcons.Keys(), resources);
    RequireNamedAssets(IconsLibrary::Name, "HandZoneSprites", icons.HandZoneSprites.Keys(),
                       {"Backpack", "Pouch", "Memory"});
    RequireNamedAssets(IconsLibrary::Name, "CountryFlagsIcons", icons.CountryFlagsIcons.Keys(), languages);
    RequireNamedAssets(ResourceCardImagesLibrary::Name, "_resourceImages",
                       _resourceImages->ResourceImages().Keys(), resources);
    RequireNamedAssets(ClassImagesLibrary::Name, "_fullSizeClassImages",
                       _classImages->FullSizeClassImages().Keys(), heroClasses);
    RequireNamedAssets(ClassImagesLibrary::Name, "_croppedClassImages",
                       _classImages->CroppedClassImages().Keys(), heroClasses);
    RequireEnumAssets<CardChestType>(ChestImageLibrary::Name, "_openedChestImages",
                                     _chestImages->OpenedChestImages(), true);

    // No audio library object is built in BuildLibraries, so both audio maps are read straight
    // from the data, with their asset kind given here.
    static const LibrariesData noData;
    const LibrariesData& data = _sources.Libraries ? *_sources.Libraries : noData;
    const AssetKeyMap music = data.Map(AudioLibraryLoader::Name, "_music", AssetKind::Music);
    const AssetKeyMap sounds = data.Map(AudioLibraryLoader::Name, "_sounds", AssetKind::Sound);
    RequireEnumAssets<Utils::Modules::AudioTypeMusic>(AudioLibraryLoader::Name, "_music", music, false);
    RequireEnumAssets<Utils::Modules::AudioTypeSound>(AudioLibraryLoader::Name, "_sounds", sounds, false);

    // The card maps get only this second pass here; which card pictures are needed depends on the
    // table rows.
    for (const auto& [type, library] : _cardImages)
        RequireExplicitEntries(library->LibraryName(), "_cardImages", library->CardImages());
    RequireExplicitEntries(ChestImageLibrary::Name, "_openedChestImages", _chestImages->OpenedChestImages());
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
    CheckSoundVariety(music, sounds);
    // UtilityIcons has no list of required keys above; dialogue replies name its icons and
    // CheckReply checks those. Problems from these maps share the label "icons" as the map name.
    for (const auto* map : {&icons.ClassImages, &icons.StatsImages, &icons.PerksImages, &icons.DebuffsImages,
                            &icons.ResourceParticleIcons, &icons.ResourcePriceIcons, &icons.HandZoneSprites,
                            &icons.CountryFlagsIcons, &icons.UtilityIcons})
        RequireExplicitEntries(IconsLibrary::Name, "icons", map->Keys());
}

} // namespace Cindervault::Validation::Checks
