/*
 * Tests the libraries that turn a game key or enum value into a picture, sound or template from
 * the asset catalog. Each library reads its maps from the libraries data, where fixed entries and
 * name patterns lead to catalog keys, and the catalog then loads the file or hands out a
 * registered template. A key that leads nowhere is logged and answered as absent, while a key
 * whose asset cannot be loaded ends the awaiting task with AssetLoadError. The fixture writes a
 * small set of asset files, a catalog and library data into a temporary folder, and RunNow drives
 * the asynchronous getters to their end.
 */
#include "support/TestSupport.h"

#include "engine/async/Scheduler.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/PngFile.h"
#include "game/data/libraries/AssetLoadError.h"
#include "game/data/libraries/AudioLibraryLoader.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/ChestImageLibrary.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/data/libraries/EffectsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/MonsterImagesLibrary.h"
#include "game/data/libraries/NpcImagesLibrary.h"
#include "game/data/libraries/ResourceCardImagesLibrary.h"
#include "game/data/libraries/RoomBackgroundsLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <thread>

using namespace Cindervault;
using namespace Cindervault::Libraries;
using Engine::LogLevel;
using Utils::Modules::AudioTypeMusic;
using Utils::Modules::AudioTypeSound;

namespace
{

// Runs a task that finishes without waiting for a frame (the catalog loads at once) and hands back its
// result, or rethrows what ended it.
template <typename T> T RunNow(Engine::Task<T> task)
{
    std::optional<T> result;
    std::exception_ptr error;
    // A coroutine, so what it uses has to outlive its first suspension: the task is moved into its
    // parameters and the outputs are references to the locals above. The lambda captures nothing,
    // because captures would belong to the lambda object and not to the coroutine.
    auto drive = [](Engine::Task<T> inner, std::optional<T>& out,
                    std::exception_ptr& failure) -> Engine::Task<void>
    {
        try
        {
            out.emplace(co_await inner);
        }
        catch (...)
        {
            // Kept for the caller, since an exception leaving a forgotten task would not reach the
            // test.
            failure = std::current_exception();
        }
    };
    // The scheduler and its scope have to be in place before the task starts below.
    Engine::Scheduler scheduler;
    Engine::Scheduler::Scope scope(scheduler);
    Engine::Forget(drive(std::move(task), result, error));
    // Pictures are decoded on the worker pool: frames run until the flow is back.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Ends on a result or an error; the ten second limit turns a task that never comes back into a
    // failed test instead of a hung one.
    while (!result && !error && std::chrono::steady_clock::now() < giveUp)
    {
        // The pause after each tick leaves the worker threads time to finish decoding.
        scheduler.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Rethrown on the test's own stack, which is what lets EXPECT_THROW see the failure of an
    // asynchronous getter.
    if (error)
        std::rethrow_exception(error);
    EXPECT_TRUE(result.has_value()) << "the task never ended";
    return std::move(*result);
}

class LibrariesTest : public ::testing::Test
{
protected:
    LibrariesTest() : Catalog(Textures)
    {
        std::filesystem::create_directories(Root.Path() / "images");
        // 4 x 4 pixels of 4 bytes, 64 bytes set to 255: a small opaque white picture.
        const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
        // Real picture files, since the getters decode them. No "missing.png" is written, so
        // "card_gone" is a catalog key without a file behind it.
        for (const char* name : {"a", "b", "c", "d"})
            Engine::PngFile::Save(Root.Path() / "images" / (std::string(name) + ".png"), 4, 4, pixels);
        std::filesystem::create_directories(Root.Path() / "s");
        // The content is not real audio; with the null backend it is enough that the files exist.
        for (const char* name : {"Card.wav", "music.wav"})
            std::ofstream(Root.Path() / "s" / name) << "clip";
        // The paths in the catalog text below are relative to this root.
        Catalog.SetAssetsRoot(Root.Path());
        Catalog.LoadText(R"({
          "sprites": {
            "card_rat": "images/a.png", "card_other": "images/b.png", "card_gone": "images/missing.png",
            "back_stone": "images/a.png",
            "room_back_cave_1": "images/a.png", "room_back_cave_2": "images/b.png", "room_back_cave_3": "images/c.png",
            "room_back_hall_1": "images/d.png", "room_small_altar": "images/a.png",
            "chest_open_WoodenChest": "images/a.png", "npc_card_pedlar": "images/b.png",
            "npc_full_pedlar": "images/c.png", "resource_Gold": "images/a.png",
            "class_full_Knight": "images/a.png", "class_cropped_Knight": "images/b.png",
            "icon_stat_Health": "images/a.png"
          },
          "sounds": {"sound_Card": "s/Card.wav"},
          "music": {"music_BackgroundAmbient": "s/music.wav"}
        })",
                         "test.json");
        // In a pattern, {0} is replaced by the key or the enum value's name and {n} by a variant
        // number: "card_{0}" with "rat" gives "card_rat", and "room_back_{0}_{n}" with "cave"
        // gives "room_back_cave_1" to "room_back_cave_3". Entries name catalog keys directly.
        // HitSword appears in both effect maps on purpose, for the test of their search order.
        Data.LoadText(R"({"libraries": {
          "MonsterImagesLibrary": {"_cardImages": {"patterns": ["card_{0}"], "entries": {"alias": "card_other"}}},
          "CardBackgroundsLibrary": {"_cardBackgrounds": {"patterns": ["back_{0}"]}},
          "RoomBackgroundsLibrary": {"_roomBackgounds": {"patterns": ["room_back_{0}_{n}"]},
                                      "_smallBackgrounds": {"patterns": ["room_small_{0}"]}},
          "ChestImageLibrary": {"_cardImages": {"patterns": ["card_{0}"]},
                                "_openedChestImages": {"patterns": ["chest_open_{0}"]}},
          "NpcImagesLibrary": {"_npcCardImages": {"patterns": ["npc_card_{0}"]},
                               "_npcFullSizeImages": {"patterns": ["npc_full_{0}"]}},
          "ResourceCardImagesLibrary": {"_resourceImages": {"patterns": ["resource_{0}"]}},
          "ClassImagesLibrary": {"_fullSizeClassImages": {"patterns": ["class_full_{0}"]},
                                 "_croppedClassImages": {"patterns": ["class_cropped_{0}"]}},
          "IconsLibrary": {"StatsImages": {"patterns": ["icon_stat_{0}"]}},
          "CardsLibrary": {"_cardPrefabs": {"patterns": ["template_card_{0}"]}},
          "EffectsLibrary": {"_effects": {"entries": {"HitSword": "fx_general"}},
                             "_memoryMpEffects": {"entries": {"HitSword": "fx_memory", "Fireball": "fx_fireball"}}},
          "AudioLibrary": {"_music": {"patterns": ["music_{0}"]}, "_sounds": {"patterns": ["sound_{0}"]}}
        }})",
                      "libraries.json");
    }

    TestSupport::TempDir Root;
    Engine::TextureRegistry Textures;
    // Declared after Textures, which its constructor takes: members are built in the order of
    // their declaration.
    Engine::AssetCatalog Catalog;
    LibrariesData Data;
    Engine::NullAudioBackend AudioBackend;
};

TEST(AssetKeyMapTest, EntriesWinPatternsAnswerOnlyWhatTheCatalogHolds)
{
    Engine::TextureRegistry textures;
    Engine::AssetCatalog catalog(textures);
    // The number 2 is left out between "bg_cave_1" and "bg_cave_3" to show that a gap does not end
    // the search for variants. No files are needed, because resolving a key loads nothing.
    catalog.LoadText(R"({"sprites": {"card_rat": "a.png", "card_": "b.png", "bg_cave_1": "a.png",
                                      "bg_cave_3": "b.png", "bg_cave": "c.png"}})",
                     "test.json");
    AssetKeyMap map(AssetKind::Sprite);
    // The patterns are tried in the order they are added, so "bg_cave" comes before its numbered
    // variants in the result.
    map.AddPattern("card_{0}");
    map.AddPattern("bg_{0}");
    map.AddPattern("bg_{0}_{n}");
    // "anything" is not in the catalog: entries are returned unchecked, pattern results only when
    // the catalog holds them.
    map.AddEntry("alias", {"anything"});

    struct Case
    {
        const char* Key;
        std::vector<std::string> Expected;
    } cases[] = {
        {"rat", {"card_rat"}},
        {"alias", {"anything"}}, // as written, so that a wrong entry is reported by whoever loads it
        {"bat", {}},
        {"", {}}, // never "card_"
        {"cave", {"bg_cave", "bg_cave_1", "bg_cave_3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.Resolve(catalog, c.Key), c.Expected) << c.Key;
}

TEST_F(LibrariesTest, CardImageIsFoundByKeyAndAMissingKeyIsLoggedWithoutLoading)
{
    MonsterImagesLibrary library(Catalog, Data);
    auto rat = RunNow(library.GetCardImageById("rat"));
    ASSERT_TRUE(rat.has_value());
    EXPECT_TRUE(rat->IsValid());
    EXPECT_EQ(rat->Key, "card_rat");
    // "card_alias" does not exist, so this answer can come only from the entry.
    EXPECT_EQ(RunNow(library.GetCardImageById("alias"))->Key, "card_other");

    // Taken after the pictures above have loaded, so an equal count at the end means that asking
    // for "wolf" loaded no texture.
    const size_t loaded = Textures.Count();
    Engine::LogCapture log;
    EXPECT_FALSE(RunNow(library.GetCardImageById("wolf")).has_value());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"No appropriate card image with key wolf"});
    EXPECT_EQ(Textures.Count(), loaded);
}

TEST_F(LibrariesTest, AnEntryWhosePictureCannotLoadFailsTheAwaitingFlow)
{
    MonsterImagesLibrary library(Catalog, Data);
    Engine::LogCapture log;
    // The pattern finds "card_gone" in the catalog, so this is not an absent key like "wolf": the
    // key is known but its file cannot be read, and that is thrown instead of answered as absent.
    EXPECT_THROW(RunNow(library.GetCardImageById("gone")), AssetLoadError);
}

TEST_F(LibrariesTest, EveryMissingEntryWritesItsFixedMessage)
{
    using namespace GlobalEnums;
    // Built before the loop opens its captures, so whatever loading the libraries logs is not
    // counted against a case.
    CardBackgroundsLibrary backs(Catalog, Data);
    RoomBackgroundsLibrary rooms(Catalog, Data);
    ChestImageLibrary chests(Catalog, Data);
    NpcImagesLibrary npcs(Catalog, Data);
    ResourceCardImagesLibrary resources(Catalog, Data);
    ClassImagesLibrary classes(Catalog, Data);
    CardsLibrary cards(Catalog, Data);
    EffectsLibrary effects(Catalog, Data);
    const auto audio = AudioLibraryLoader::Load(Catalog, Data, AudioBackend);
    using Builder = void();

    // One getter call that must find nothing, with the level and exact text it has to log.
    struct Case
    {
        // The lambdas hold references to the libraries above and run only in the loop below, while
        // those are alive. Getters that return a task go through RunNow; the others answer
        // directly.
        std::function<bool()> Missing; // true when the getter answered absent
        LogLevel Level;
        std::string Message;
    } cases[] = {
        {[&] { return !RunNow(backs.GetCardBackById("wood")); }, LogLevel::Error,
         "No appropriate card background with key wood"},
        {[&] { return !RunNow(rooms.GetBackgroundForRoomType("crypt")); }, LogLevel::Error,
         "No appropriate back with type crypt"},
        {[&] { return !RunNow(rooms.GetSmallBackground("shrine")); }, LogLevel::Error,
         "No appropriate back with key shrine"},
        {[&] { return !RunNow(chests.GetOpenedChestImage(CardChestType::GoldenChest)); }, LogLevel::Error,
         "No appropriate opened chest image with type GoldenChest"},
        {[&] { return !npcs.GetNpcCardImage("smith"); }, LogLevel::Error,
         "Requested image with key smith is not present in library!"},
        {[&] { return !npcs.GetNpcFullSizeImage("smith"); }, LogLevel::Error,
         "Requested image with key smith is not present in library!"},
        {[&] { return !resources.GetResourceCardImage(ResourceType::Crystals); }, LogLevel::Error,
         "Requested resource Crystals card image is not present in library!"},
        {[&] { return !classes.GetFullSizeClassImage(PlayerClassType::Wizard); }, LogLevel::Error,
         "Requested class Wizard full size icon is not present in factory!"},
        {[&] { return !classes.GetCroppedClassImage(PlayerClassType::Wizard); }, LogLevel::Error,
         "Requested class Wizard cropped icon is not present in factory!"},
        {[&] { return RunNow(cards.GetCard<Builder>(CardType::Monster)) == nullptr; }, LogLevel::Error,
         "No appropriate card prefab with type Monster"},
        {[&] { return RunNow(effects.GetEffect<Builder>(EffectType::HitBow)) == nullptr; }, LogLevel::Error,
         "No appropriate effect prefab with type HitBow"},
        {[&] { return !audio.GetSound(AudioTypeSound::Heal); }, LogLevel::Warning,
         "Cant get sound of type Heal"},
        {[&] { return !audio.GetMusic(AudioTypeMusic::None); }, LogLevel::Warning,
         "Cant get music of type None"},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case, so that messages do not carry over from the one before.
        Engine::LogCapture log;
        EXPECT_TRUE(c.Missing()) << c.Message;
        // Compares the whole list for that level, so a second message fails the test as much as a
        // missing or reworded one.
        EXPECT_EQ(log.Messages(c.Level), std::vector<std::string>{c.Message});
    }
}

TEST_F(LibrariesTest, PresentEntriesAnswerTheirPictures)
{
    using namespace GlobalEnums;
    ChestImageLibrary chests(Catalog, Data);
    NpcImagesLibrary npcs(Catalog, Data);
    ResourceCardImagesLibrary resources(Catalog, Data);
    ClassImagesLibrary classes(Catalog, Data);
    IconsLibrary icons(Catalog, Data);
    // Opened after the libraries are built, so the error count at the end covers the lookups
    // alone.
    Engine::LogCapture log;

    EXPECT_EQ(RunNow(chests.GetOpenedChestImage(CardChestType::WoodenChest))->Key, "chest_open_WoodenChest");
    EXPECT_EQ(npcs.GetNpcCardImage("pedlar")->Key, "npc_card_pedlar");
    EXPECT_EQ(npcs.GetNpcFullSizeImage("pedlar")->Key, "npc_full_pedlar");
    EXPECT_EQ(resources.GetResourceCardImage(ResourceType::Gold)->Key, "resource_Gold");
    EXPECT_EQ(classes.GetFullSizeClassImage(PlayerClassType::Knight)->Key, "class_full_Knight");
    EXPECT_EQ(classes.GetCroppedClassImage(PlayerClassType::Knight)->Key, "class_cropped_Knight");
    EXPECT_EQ(icons.StatsImages.Get(PlayerStatType::Health)->Key, "icon_stat_Health");
    // Has only asks whether there is a picture; the error count below shows that a "no" from it is
    // not logged, unlike a failed getter.
    EXPECT_FALSE(icons.StatsImages.Has(PlayerStatType::Stamina));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LibrariesTest, RoomBackgroundPicksAmongAllVariantsOfItsKey)
{
    // A fixed seed makes the picks the same on every run.
    Engine::Random::Seed(7);
    RoomBackgroundsLibrary rooms(Catalog, Data);
    std::set<std::string> hall;
    std::set<std::string> cave;
    // With three equally likely variants, 60 picks miss a given one with a chance of (2/3)^60,
    // about 3 in 100 billion, so seeing the full set shows that none is left out.
    for (int i = 0; i < 60; ++i)
    {
        hall.insert(RunNow(rooms.GetBackgroundForRoomType("hall"))->Key);
        cave.insert(RunNow(rooms.GetBackgroundForRoomType("cave"))->Key);
    }
    // A single numbered variant is a valid set, and the pick has nothing else to return.
    EXPECT_EQ(hall, (std::set<std::string>{"room_back_hall_1"}));
    EXPECT_EQ(cave, (std::set<std::string>{"room_back_cave_1", "room_back_cave_2", "room_back_cave_3"}));
    EXPECT_EQ(RunNow(rooms.GetSmallBackground("altar"))->Key, "room_small_altar");
}

TEST_F(LibrariesTest, EffectsAreSearchedInTheMapsOrder)
{
    using Builder = int();
    // Each template returns a different number, so calling the result tells which one was found.
    Catalog.RegisterTemplate<Builder>("fx_general", [] { return 1; });
    Catalog.RegisterTemplate<Builder>("fx_memory", [] { return 2; });
    Catalog.RegisterTemplate<Builder>("fx_fireball", [] { return 3; });
    EffectsLibrary effects(Catalog, Data);

    // Both maps have HitSword; 1 shows that _effects is asked before _memoryMpEffects. Fireball is
    // missing from the first map, so the search goes on to the second and gives 3.
    EXPECT_EQ((*RunNow(effects.GetEffect<Builder>(GlobalEnums::EffectType::HitSword)))(), 1);
    EXPECT_EQ((*RunNow(effects.GetEffect<Builder>(GlobalEnums::EffectType::Fireball)))(), 3);
    // A template registered with another builder type cannot be built: the flow ends.
    Engine::LogCapture log;
    // The name is found, but the template was registered as int() and is asked for as void(). That
    // ends the task with an error, unlike an unknown effect, which is logged and answered with
    // null.
    EXPECT_THROW(RunNow(effects.GetEffect<void()>(GlobalEnums::EffectType::HitSword)), AssetLoadError);
}

TEST_F(LibrariesTest, CardTemplateIsFoundByCardType)
{
    using Builder = int();
    // The enum value's name fills the pattern: "template_card_{0}" with Monster gives this key.
    Catalog.RegisterTemplate<Builder>("template_card_Monster", [] { return 5; });
    CardsLibrary cards(Catalog, Data);
    EXPECT_EQ((*RunNow(cards.GetCard<Builder>(GlobalEnums::CardType::Monster)))(), 5);
}

TEST(AudioLibraryLoaderTest, KeepsEnumOrderAndDefaultSettingsAndLeavesOutClipsThatDoNotLoad)
{
    TestSupport::TempDir root;
    // No "gone.wav" is written, so the one clip listed for Equip has a path but no file.
    for (const char* name : {"a.wav", "b.wav", "c.wav", "m.ogg"})
        std::ofstream(root.Path() / name) << "clip";
    Engine::TextureRegistry textures;
    Engine::AssetCatalog catalog(textures);
    catalog.SetAssetsRoot(root.Path());
    catalog.LoadText(R"({"sounds": {"sound_Card": "a.wav", "sound_Card_2": "b.wav", "sound_Heal": "c.wav",
                                    "sound_Equip": "gone.wav"},
                         "music": {"music_BackgroundAmbient": "m.ogg"}})",
                     "audio.json");
    LibrariesData data;
    data.LoadText(R"({"libraries": {"AudioLibrary": {"_sounds": {"patterns": ["sound_{0}", "sound_{0}_{n}"]},
                                                      "_music": {"patterns": ["music_{0}"]}}}})",
                  "libraries.json");
    Engine::NullAudioBackend backend;
    Engine::LogCapture log;
    const auto audio = AudioLibraryLoader::Load(catalog, data, backend);
    // Asks the backend again for the clip behind a catalog key. The comparisons below rely on the
    // backend giving the same clip for the same path.
    const auto clipOf = [&](const char* key) { return backend.LoadSound(catalog.GetSoundPath(key)); };

    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(audio.Sounds().size(), 2u) << "Equip's only clip does not load";
    EXPECT_EQ(audio.Sounds()[0].SoundType(), AudioTypeSound::Card);
    // The plain pattern gives "sound_Card" first and the numbered one adds "sound_Card_2",
    // although there is no "sound_Card_1".
    ASSERT_EQ(audio.Sounds()[0].Sounds().size(), 2u);
    EXPECT_EQ(audio.Sounds()[0].Sounds()[1].Audio, clipOf("sound_Card_2"));
    // The catalog and the library data give no volume or pitch, so these are the loader's
    // defaults.
    EXPECT_FLOAT_EQ(audio.Sounds()[0].Sounds()[0].Volume, 0.8f);
    EXPECT_FLOAT_EQ(audio.Sounds()[0].Sounds()[0].Pitch, 1.0f);
    EXPECT_EQ(audio.Sounds()[1].SoundType(), AudioTypeSound::Heal);
    EXPECT_EQ(audio.Sounds()[1].Sounds()[0].Audio, clipOf("sound_Heal"));
    EXPECT_EQ(audio.GetMusic(AudioTypeMusic::BackgroundAmbient)->Audio,
              backend.LoadMusic(catalog.GetMusicPath("music_BackgroundAmbient")));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the clip that does not load";
}

TEST(LibrariesDataTest, DamagedPartsAreLoggedAndLeftOut)
{
    // A damaged text, a part of the problem it has to report, and whether the StatsImages map is
    // still there afterwards.
    struct Case
    {
        const char* Text;
        const char* Problem;
        // False when the damage is at the map or above it; true when the map is an object and just
        // one of its entries or its pattern list is wrong.
        bool MapKept;
    } cases[] = {
        {"not json", "no \"libraries\" object", false},
        {R"({"sprites": {}})", "no \"libraries\" object", false},
        {R"({"libraries": {"IconsLibrary": []}})", "IconsLibrary is not an object", false},
        {R"({"libraries": {"IconsLibrary": {"StatsImages": 3}}})",
         "IconsLibrary.StatsImages is not an object", false},
        {R"({"libraries": {"IconsLibrary": {"StatsImages": {"entries": {"Health": 4, "Mana": "icon"}}}}})",
         "entry \"Health\" is neither a catalog key nor a list of them", true},
        {R"({"libraries": {"IconsLibrary": {"StatsImages": {"patterns": [1]}}}})",
         "\"patterns\" is not a list", true},
    };
    for (const auto& c : cases)
    {
        // Opened before the text is loaded, since the problems are logged during loading.
        Engine::LogCapture log;
        LibrariesData data;
        data.LoadText(c.Text, "libraries.json");
        // Exactly one problem for each text: a broken outer part is reported once and does not
        // bring further messages about what it should have held.
        ASSERT_EQ(data.Problems().size(), 1u) << c.Text;
        EXPECT_NE(data.Problems()[0].find(c.Problem), std::string::npos) << data.Problems()[0];
        // The same problem has to reach both the list and the error log.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Problem)) << c.Text;
        EXPECT_EQ(data.HasMap("IconsLibrary", "StatsImages"), c.MapKept) << c.Text;
    }
}

} // namespace
