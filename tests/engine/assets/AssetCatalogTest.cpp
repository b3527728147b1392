/*
 * Checks the catalog that maps keys to sprites, sounds, music, fonts and template builders. Each
 * test writes small JSON catalogs into a temporary folder, or passes the text directly, then looks
 * keys up and reads the captured log. Bad entries are found at two moments: wrong paths and shapes
 * while the JSON is loaded, and missing files or regions beyond the picture when the sprite is
 * first needed. Sprites can be fetched at once or through a coroutine, and both ways must share
 * one texture per file.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

using namespace Engine;

namespace
{

class AssetCatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir.Path() / "catalog");
        std::filesystem::create_directories(dir.Path() / "images/ui");
        // The one picture the tests share: 64 by 32 with four bytes a pixel, 8192 bytes in all.
        // The region and border cases below are measured against this size.
        ASSERT_TRUE(PngFile::Save(dir.Path() / "images/ui/button.png", 64, 32,
                                  std::vector<uint8_t>(64 * 32 * 4, 200)));
    }

    void WriteCatalog(const std::string& name, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before any LoadFolder call.
        std::ofstream(dir.Path() / "catalog" / name) << text;
    }

    TestSupport::TempDir dir;
    // Declared before the catalog, which is built on it and must be destroyed first.
    TextureRegistry textures;
    AssetCatalog catalog{textures};
};

TEST_F(AssetCatalogTest, MergesFilesAndKeepsTheFirstOfADuplicateKey)
{
    // "button" and "sound_hit" come back in the second file with other paths, so the lookups below
    // show which definition won. "plain" uses the short form, a bare path with no border or
    // region.
    WriteCatalog("a_ui.json", R"({
        "sprites": { "button": { "file": "images/ui/button.png", "border": [8, 4, 8, 4] },
                     "plain": "images/ui/button.png" },
        "sounds": { "sound_hit": "sounds/hit.ogg" },
        "fonts": { "main": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "cjk": "fonts/cjk.ttc" } })");
    WriteCatalog("b_cards.json", R"({
        "sprites": { "button": "images/other.png", "card": { "file": "images/ui/button.png", "region": [16, 8, 32, 16] } },
        "music": { "music_ambient": "sounds/ambient.ogg" },
        "sounds": { "sound_hit": "sounds/other.ogg" } })");
    // Has no .json extension, so it must be neither counted nor reported as broken.
    WriteCatalog("notes.txt", "not a catalog");

    LogCapture log;
    EXPECT_EQ(catalog.LoadFolder(dir.Path()), 2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "sprite key 'button' is defined in both a_ui.json and b_cards.json"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "sound key 'sound_hit' is defined in both a_ui.json and b_cards.json"));
    // Exactly the two duplicates: a missing sound or font file is no error at load time, since
    // none of those files exist in the folder.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    Sprite button = catalog.GetSprite("button");
    ASSERT_TRUE(button.IsValid());
    EXPECT_TRUE(button.IsSliced());
    EXPECT_EQ(button.Border[0], 8);
    EXPECT_EQ(button.Border[1], 4);
    // With no region given, the sprite covers the whole picture.
    EXPECT_EQ(button.Region, (RectF{0, 0, 64, 32}));
    EXPECT_EQ(button.Key, "button");

    Sprite card = catalog.GetSprite("card");
    EXPECT_EQ(card.Texture, button.Texture) << "one sheet, one texture";
    EXPECT_EQ(card.Region, (RectF{16, 8, 32, 16}));
    // The texture size remains that of the full sheet, although the region is only 32 by 16.
    EXPECT_EQ(card.TextureSize, (Vec2{64, 32}));
    EXPECT_FALSE(catalog.GetSprite("plain").IsSliced());
    // Three sprites were fetched from the same file, yet it was registered once.
    EXPECT_EQ(textures.Count(), 1u);

    EXPECT_EQ(catalog.GetSoundPath("sound_hit"), (dir.Path() / "sounds/hit.ogg").string());
    EXPECT_EQ(catalog.GetMusicPath("music_ambient"), (dir.Path() / "sounds/ambient.ogg").string());
    // An absolute font path is kept as written, whereas the relative one below is joined to the
    // assets folder. Sprites are stricter and refuse absolute paths.
    EXPECT_EQ(catalog.GetFontPath("main"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(catalog.FontPaths().at("cjk"), (dir.Path() / "fonts/cjk.ttc").string());
}

TEST_F(AssetCatalogTest, PicturesDecodedOnTheWorkerAreTheSameSprites)
{
    WriteCatalog("a.json", R"({ "sprites": { "button": "images/ui/button.png", "card": {
        "file": "images/ui/button.png", "region": [16, 8, 32, 16] }, "gone": "images/ui/missing.png" } })");
    ASSERT_EQ(catalog.LoadFolder(dir.Path()), 1);
    GameClock clock;
    clock.SetVirtual(true);
    Scheduler scheduler(clock);
    Scheduler::Scope scope(scheduler);

    // An empty optional means the load is still running. A failed load also fills it, with an
    // invalid sprite, so the wait below ends for "gone" too.
    std::optional<Sprite> button, card, gone;
    // The key is taken by value so that it lives in the coroutine itself. The captured pointer
    // lives in the lambda object, and out refers to a local, so load and the optionals must
    // outlive the running tasks.
    auto load = [this](std::string key, std::optional<Sprite>& out) -> Task<void>
    { out = co_await catalog.GetSpriteAsync(std::move(key)); };
    LogCapture log;
    Forget(load("button", button));
    Forget(load("card", card)); // the same file, asked for while the first read is on its way
    Forget(load("gone", gone));
    // The limit uses real time because the decoding happens on a real thread, which the virtual
    // game clock doesn't measure. It keeps a lost load from hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(button && card && gone) && std::chrono::steady_clock::now() < giveUp)
    {
        // Ticking lets waiting coroutines carry on once their picture is decoded; the short sleep
        // leaves the worker time to run.
        scheduler.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stops here after a timeout, since the lines below dereference all three.
    ASSERT_TRUE(button && card && gone);
    EXPECT_TRUE(button->IsValid());
    EXPECT_EQ(card->Texture, button->Texture) << "one file, one texture";
    EXPECT_EQ(card->Region, (RectF{16, 8, 32, 16}));
    EXPECT_EQ(textures.Count(), 1u);
    // A plain lookup afterwards finds the texture the asynchronous load made and doesn't register
    // another.
    EXPECT_EQ(catalog.GetSprite("button").Texture, button->Texture);
    EXPECT_FALSE(gone->IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite 'gone'"));
}

// Under a virtual clock a load must take no game time: the flow has its picture before any frame runs.
TEST_F(AssetCatalogTest, PicturesDecodedInPlaceComeBeforeTheNextFrame)
{
    WriteCatalog("a.json", R"({ "sprites": { "button": "images/ui/button.png" } })");
    ASSERT_EQ(catalog.LoadFolder(dir.Path()), 1);
    // Decoding now happens on the calling thread, so the coroutine has nothing to wait for.
    catalog.SetDecodeInPlace(true);
    GameClock clock;
    clock.SetVirtual(true);
    Scheduler scheduler(clock);
    Scheduler::Scope scope(scheduler);

    std::optional<Sprite> button;
    auto load = [this](std::string key, std::optional<Sprite>& out) -> Task<void>
    { out = co_await catalog.GetSpriteAsync(std::move(key)); };
    Forget(load("button", button));
    // The load has already run to its end inside the Forget call, with no scheduler tick.
    ASSERT_TRUE(button) << "no tick has run";
    EXPECT_TRUE(button->IsValid());
    EXPECT_EQ(catalog.GetSprite("button").Texture, button->Texture);
}

// A renderer that never reads pixels gets the same sprites from the files' headers, at once.
TEST_F(AssetCatalogTest, PicturesReadOnDemandAreTheSameSprites)
{
    // "wide" starts at x = 40 and is 32 wide, so it would end at 72 on a picture 64 wide. The
    // header alone is enough to find that out.
    WriteCatalog("a.json",
                 R"({ "sprites": { "button": { "file": "images/ui/button.png", "border": [8, 4, 8, 4] },
        "card": { "file": "images/ui/button.png", "region": [16, 8, 32, 16] },
        "wide": { "file": "images/ui/button.png", "region": [40, 0, 32, 16] } } })");
    ASSERT_EQ(catalog.LoadFolder(dir.Path()), 1);
    // A second registry and catalog read the same folder, so the decoded sprites from the fixture
    // serve as the reference for the header-only ones.
    TextureRegistry onDemand;
    onDemand.SetReadsOnDemand(true);
    AssetCatalog headers(onDemand);
    ASSERT_EQ(headers.LoadFolder(dir.Path()), 1);
    GameClock clock;
    clock.SetVirtual(true);
    Scheduler scheduler(clock);
    Scheduler::Scope scope(scheduler);

    std::optional<Sprite> card;
    auto load = [&headers](std::string key, std::optional<Sprite>& out) -> Task<void>
    { out = co_await headers.GetSpriteAsync(std::move(key)); };
    Forget(load("card", card));
    ASSERT_TRUE(card) << "no worker, no tick";
    for (const char* key : {"button", "card"})
    {
        // Textures are not compared, because each catalog has its own registry.
        const Sprite decoded = catalog.GetSprite(key), read = headers.GetSprite(key);
        ASSERT_TRUE(read.IsValid()) << key;
        EXPECT_EQ(read.TextureSize, decoded.TextureSize) << key;
        EXPECT_EQ(read.Region, decoded.Region) << key;
        EXPECT_EQ(read.IsSliced(), decoded.IsSliced()) << key;
    }
    EXPECT_EQ(card->Region, catalog.GetSprite("card").Region);
    // The sprite has a texture handle and sizes, but its pixels are not in memory yet.
    EXPECT_FALSE(onDemand.IsResident(card->Texture));
    LogCapture log;
    EXPECT_FALSE(headers.CheckSprite("wide")) << "its region runs off the picture";
    EXPECT_FALSE(headers.GetSprite("wide").IsValid());
    // Must come before the Find calls below, which need the pixels and so bring them in.
    EXPECT_EQ(onDemand.ResidentBytes(), 0u) << "no picture decoded";
    ASSERT_NE(onDemand.Find(card->Texture), nullptr);
    // Pixels fetched on demand are byte for byte those of the decoded copy.
    EXPECT_EQ(onDemand.Find(card->Texture)->Pixels, textures.Find(catalog.GetSprite("card").Texture)->Pixels);
}

TEST_F(AssetCatalogTest, MissingKeysAreNamedInTheLog)
{
    // LoadText gets no folder, so the root that relative paths start from is set by hand.
    catalog.SetAssetsRoot(dir.Path());
    ASSERT_TRUE(catalog.LoadText(R"({ "sprites": { "lost": "images/none.png" } })", "x.json"));
    LogCapture log;
    EXPECT_FALSE(catalog.GetSprite("no_such_sprite").IsValid());
    EXPECT_TRUE(catalog.GetSoundPath("no_such_sound").empty());
    EXPECT_TRUE(catalog.GetMusicPath("no_such_music").empty());
    EXPECT_TRUE(catalog.GetFontPath("no_such_font").empty());
    for (const char* key : {"no_such_sprite", "no_such_sound", "no_such_music", "no_such_font"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, key)) << key;

    // Drops the four messages from above, so the count below covers only "lost".
    log.Clear();
    // HasSprite tells only that the key is defined; the missing file comes to light when GetSprite
    // needs the picture.
    EXPECT_TRUE(catalog.HasSprite("lost"));
    EXPECT_FALSE(catalog.GetSprite("lost").IsValid());
    // The repeated lookup is deliberate: the failure has to be remembered, or the count would grow
    // with each call.
    EXPECT_FALSE(catalog.GetSprite("lost").IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite 'lost'"));
    EXPECT_LE(log.Count(LogLevel::Error), 2u) << "a broken file is reported once, not on every lookup";
}

TEST_F(AssetCatalogTest, RejectsDamagedAndUnsafeEntries)
{
    catalog.SetAssetsRoot(dir.Path());
    struct Case
    {
        const char* Json;
        const char* Key;
        const char* Message;
    };
    const Case cases[] = {
        {R"({ "sprites": { "up": "../secret.png" } })", "up", "outside the assets folder"},
        {R"({ "sprites": { "abs": "/etc/passwd" } })", "abs", "outside the assets folder"},
        {R"({ "sprites": { "num": 5 } })", "num", "neither a path"},
        {R"({ "sprites": { "reg": { "file": "images/ui/button.png", "region": [0, 0, -1, 4] } } })", "reg",
         "region"},
        {R"({ "sounds": { "snd": "../../x.ogg" } })", "snd", "not a path inside"},
    };
    for (const auto& c : cases)
    {
        LogCapture log;
        // The JSON itself is well formed, so loading succeeds. Only the faulty entry is dropped
        // and logged, and one bad line can't cost the rest of a catalog.
        EXPECT_TRUE(catalog.LoadText(c.Json, "bad.json"));
        // Asks for both kinds because the last case is a sound and the others are sprites.
        EXPECT_FALSE(catalog.HasSprite(c.Key) || catalog.HasSound(c.Key)) << c.Key;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Message)) << c.Key;
    }

    LogCapture log;
    EXPECT_FALSE(catalog.LoadText("{ broken", "broken.json"));
    // Valid JSON, but a catalog must be an object at the top, so an array is refused as a whole.
    EXPECT_FALSE(catalog.LoadText("[1, 2]", "array.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));

    // These entries load, since judging two of them takes the picture's size. The first and third
    // borders of "wide_border" add up to 80, more than the 64-pixel width, and "off_sheet" would
    // end at 48 + 32 = 80.
    ASSERT_TRUE(catalog.LoadText(R"({ "sprites": {
        "bad_border": { "file": "images/ui/button.png", "border": [1, 2] },
        "wide_border": { "file": "images/ui/button.png", "border": [40, 0, 40, 0] },
        "off_sheet": { "file": "images/ui/button.png", "region": [48, 0, 32, 32] } } })",
                                 "edge.json"));
    // A faulty border costs only the slicing: the sprite stays valid and is drawn whole. A region
    // off the sheet leaves nothing to draw, so that sprite is invalid.
    EXPECT_FALSE(catalog.GetSprite("bad_border").IsSliced());
    EXPECT_TRUE(catalog.GetSprite("bad_border").IsValid());
    EXPECT_FALSE(catalog.GetSprite("wide_border").IsSliced());
    EXPECT_FALSE(catalog.GetSprite("off_sheet").IsValid());
}

struct Widget
{
    std::string Name;
};

TEST_F(AssetCatalogTest, TemplatesAreBuildersFoundByKeyAndSignature)
{
    using Build = std::unique_ptr<Widget>(const std::string&);
    EXPECT_TRUE(catalog.RegisterTemplate<Build>("widget", [](const std::string& name)
                                                { return std::make_unique<Widget>(Widget{name}); }));

    LogCapture log;
    // The refused builder returns null, so the "door" check below would fail if it had replaced
    // the first one.
    EXPECT_FALSE(catalog.RegisterTemplate<Build>("widget", [](const std::string&) { return nullptr; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'widget' is registered twice"));

    const auto* builder = catalog.GetTemplate<Build>("widget");
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ((*builder)("door")->Name, "door");

    // The signature is part of the lookup: a known key with another function type gives null and
    // its own message, not a builder called through the wrong type.
    EXPECT_EQ(catalog.GetTemplate<int()>("widget"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another builder type"));
    EXPECT_EQ(catalog.GetTemplate<Build>("gadget"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'gadget'"));
}

} // namespace
