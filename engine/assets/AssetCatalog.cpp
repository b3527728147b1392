/*
 * Reads JSON catalogs that map keys to files, and turns sprite keys into textures on demand.
 * LoadFolder sets the root and passes each file's text to LoadText, which sends every known
 * section to its own Add method; a bad entry is logged and dropped without stopping the rest.
 * Nothing is decoded at that stage. GetSprite later loads the picture and remembers the outcome,
 * good or bad, by key and by file. GetSpriteAsync fills the same file cache from a worker's
 * result, and CheckSprite tests an entry without keeping a texture it loaded itself.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/async/RunOnWorker.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace Engine
{
namespace
{
using nlohmann::json;

// Catalog files are data, so a path in them may only point inside the assets folder.
bool IsSafeRelativePath(const std::string& file)
{
    // Parts are compared whole, so "ui/../../x.png" is refused while "a..b.png" passes. The root
    // name test covers Windows paths such as "C:x.png", which have a drive yet do not count as
    // absolute.
    std::filesystem::path path(file);
    if (file.empty() || path.is_absolute() || path.has_root_name())
        return false;
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

// The length must match exactly, so a border of three or five numbers is refused before anything
// is written to `out`.
bool ReadNumbers(const json& value, size_t count, float* out)
{
    if (!value.is_array() || value.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i)
    {
        if (!value[i].is_number())
            return false;
        out[i] = value[i].get<float>();
    }
    return true;
}
} // namespace

AssetCatalog::AssetCatalog(TextureRegistry& textures) : _textures(textures) {}

int AssetCatalog::LoadFolder(const std::filesystem::path& assetsRoot)
{
    _root = assetsRoot;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code forms report through `ec` instead of throwing, so a missing folder ends in a
    // log line and a result of 0.
    for (std::filesystem::directory_iterator it(assetsRoot / "catalog", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    if (ec)
        Log::Error("Asset catalog folder {} cannot be read: {}", (assetsRoot / "catalog").string(),
                   ec.message());
    // Name order makes "the first definition wins" the same on every machine.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in && LoadText(text.str(), file.filename().string()))
            ++loaded;
    }
    return loaded;
}

bool AssetCatalog::LoadText(std::string_view text, const std::string& sourceName)
{
    // The last argument turns exceptions off: broken JSON gives a discarded value, which the next
    // line tests for.
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        Log::Error("Asset catalog {} is not a JSON object; skipped", sourceName);
        return false;
    }
    for (const auto& [section, value] : document.items())
    {
        if (!value.is_object())
        {
            Log::Error("Asset catalog {}: section \"{}\" is not an object; skipped", sourceName, section);
            continue;
        }
        if (section == "sprites")
            for (const auto& [key, entry] : value.items())
                AddSprite(key, entry, sourceName);
        else if (section == "sounds")
            AddPaths("sound", _sounds, value, sourceName);
        else if (section == "music")
            AddPaths("music", _music, value, sourceName);
        else if (section == "fonts")
            AddFonts(value, sourceName);
        else
            Log::Warning("Asset catalog {}: unknown section \"{}\" ignored", sourceName, section);
    }
    // True even if some sections or entries were skipped; they have been logged one by one.
    return true;
}

// An entry is either a plain path or an object with "file" and optional "border" and "region". It
// is stored only at the very end, so a rejected entry leaves its key free for a later catalog to
// define.
void AssetCatalog::AddSprite(const std::string& key, const json& value, const std::string& source)
{
    auto existing = _sprites.find(key);
    if (existing != _sprites.end())
    {
        Log::Error("Asset catalog: sprite key '{}' is defined in both {} and {}; the first is kept", key,
                   existing->second.Source, source);
        return;
    }
    SpriteEntry entry;
    entry.Source = source;
    if (value.is_string())
        entry.File = value.get<std::string>();
    else if (value.is_object() && value.contains("file") && value["file"].is_string())
    {
        entry.File = value["file"].get<std::string>();
        if (value.contains("border") && !ReadNumbers(value["border"], 4, entry.Border))
            Log::Error("Asset catalog {}: sprite '{}' has a border that is not four numbers; ignored", source,
                       key);
        if (std::any_of(std::begin(entry.Border), std::end(entry.Border), [](float b) { return b < 0; }))
        {
            Log::Error("Asset catalog {}: sprite '{}' has a negative border; ignored", source, key);
            std::fill(std::begin(entry.Border), std::end(entry.Border), 0.0f);
        }
        if (value.contains("region"))
        {
            // Position may be 0, but width and height must be above it. Whether the region fits
            // the picture cannot be known before the picture is read, so FitsPicture tests that
            // later. A region that fails here drops the whole sprite.
            float r[4];
            if (ReadNumbers(value["region"], 4, r) && r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0)
            {
                entry.HasRegion = true;
                entry.Region = {r[0], r[1], r[2], r[3]};
            }
            else
            {
                Log::Error("Asset catalog {}: sprite '{}' has a region that is not [x, y, w, h]; skipped",
                           source, key);
                return;
            }
        }
    }
    else
    {
        Log::Error("Asset catalog {}: sprite '{}' is neither a path nor an object with \"file\"; skipped",
                   source, key);
        return;
    }
    if (!IsSafeRelativePath(entry.File))
    {
        Log::Error("Asset catalog {}: sprite '{}' points outside the assets folder ({}); skipped", source,
                   key, entry.File);
        return;
    }
    _sprites.emplace(key, std::move(entry));
}

// Serves both sounds and music; `section` only names the kind in log messages. The file stays
// relative to the root and is joined to it at lookup.
void AssetCatalog::AddPaths(const char* section, std::map<std::string, PathEntry>& target, const json& object,
                            const std::string& source)
{
    for (const auto& [key, value] : object.items())
    {
        auto existing = target.find(key);
        if (existing != target.end())
        {
            Log::Error("Asset catalog: {} key '{}' is defined in both {} and {}; the first is kept", section,
                       key, existing->second.Source, source);
            continue;
        }
        // The type test has to come first, because get<std::string>() throws on a value that is
        // not a string.
        if (!value.is_string() || !IsSafeRelativePath(value.get<std::string>()))
        {
            Log::Error("Asset catalog {}: {} '{}' is not a path inside the assets folder; skipped", source,
                       section, key);
            continue;
        }
        target.emplace(key, PathEntry{value.get<std::string>(), source});
    }
}

void AssetCatalog::AddFonts(const json& object, const std::string& source)
{
    for (const auto& [key, value] : object.items())
    {
        auto existing = _fontSources.find(key);
        if (existing != _fontSources.end())
        {
            Log::Error("Asset catalog: font key '{}' is defined in both {} and {}; the first is kept", key,
                       existing->second, source);
            continue;
        }
        if (!value.is_string() || value.get<std::string>().empty())
        {
            Log::Error("Asset catalog {}: font '{}' is not a path; skipped", source, key);
            continue;
        }
        // Fonts may live in the system's font folders, so absolute paths are allowed here; they are only
        // ever opened for reading.
        std::filesystem::path path(value.get<std::string>());
        // Unlike the other kinds, a relative font path is joined to the root here and stored
        // complete. The root must therefore be set before fonts are added, and changing it later
        // does not move them.
        _fonts.emplace(key, path.is_absolute() ? path.string() : FullPath(path.string()));
        _fontSources.emplace(key, source);
    }
}

std::string AssetCatalog::FullPath(const std::string& file) const
{
    return (_root / file).string();
}

// Answers from the sprite cache when it can. A key missing from the catalog is not cached, so it
// is logged on every call, whereas a sprite whose picture fails is stored with only its key and
// logged once.
Sprite AssetCatalog::GetSprite(const std::string& key)
{
    auto loaded = _loadedSprites.find(key);
    if (loaded != _loadedSprites.end())
        return loaded->second;
    auto it = _sprites.find(key);
    if (it == _sprites.end())
    {
        Log::Error("Sprite '{}' is not in the asset catalog", key);
        return Sprite{};
    }
    const SpriteEntry& entry = it->second;
    Sprite sprite;
    sprite.Key = key;

    // Files are cached apart from sprites, so several sprites cut from one picture by their
    // regions share a single texture.
    auto file = _loadedFiles.find(entry.File);
    TextureId texture = file != _loadedFiles.end() ? file->second : _textures.LoadPng(FullPath(entry.File));
    // A failed load is remembered as 0, so the next sprite using this file does not try the disk
    // again.
    _loadedFiles[entry.File] = texture;
    if (texture == 0)
    {
        Log::Error("Sprite '{}': picture {} cannot be loaded", key, entry.File);
        return _loadedSprites.emplace(key, sprite).first->second;
    }
    Vec2 size = _textures.Size(texture);
    RectF region = entry.HasRegion ? entry.Region : RectF{0, 0, size.X, size.Y};
    // FitsPicture has logged the reason; the sprite is cached without a texture so that the
    // message is not repeated.
    if (!FitsPicture(key, entry, size))
        return _loadedSprites.emplace(key, sprite).first->second;
    sprite.Texture = texture;
    sprite.TextureSize = size;
    sprite.Region = region;
    // Opposite borders may meet but not overlap: in a region 32 wide, 20 and 12 are accepted,
    // while 20 and 16 make 36 and the sprite is left without a border.
    if (entry.Border[0] + entry.Border[2] <= region.W && entry.Border[1] + entry.Border[3] <= region.H)
        std::copy(std::begin(entry.Border), std::end(entry.Border), sprite.Border);
    else
        Log::Error("Sprite '{}': border is wider than the picture; drawn without slicing", key);
    return _loadedSprites.emplace(key, sprite).first->second;
}

// Touching the edge is allowed: in a picture 128 wide, a region at x 64 with width 64 ends at 128
// and fits, while one at 65 ends at 129 and does not. Without a region the whole picture is used,
// which fits by definition.
bool AssetCatalog::FitsPicture(const std::string& key, const SpriteEntry& entry, Vec2 size)
{
    RectF region = entry.HasRegion ? entry.Region : RectF{0, 0, size.X, size.Y};
    if (region.X + region.W > size.X || region.Y + region.H > size.Y)
    {
        Log::Error("Sprite '{}': region lies outside its {}x{} picture", key, size.X, size.Y);
        return false;
    }
    return true;
}

// True means that the picture loads and the region lies within it. A sprite already loaded is
// judged by its cached result; otherwise the size of the file is found once and shared by all
// sprites that use it.
bool AssetCatalog::CheckSprite(const std::string& key)
{
    if (auto loaded = _loadedSprites.find(key); loaded != _loadedSprites.end())
        return loaded->second.IsValid();
    auto it = _sprites.find(key);
    if (it == _sprites.end())
    {
        Log::Error("Sprite '{}' is not in the asset catalog", key);
        return false;
    }
    const SpriteEntry& entry = it->second;
    auto checked = _checkedFiles.find(entry.File);
    if (checked == _checkedFiles.end())
    {
        Vec2 size{0, 0};
        // A texture found in _loadedFiles belongs to sprites in use and is left alone. One loaded
        // just for this check is removed as soon as its size is known.
        if (auto file = _loadedFiles.find(entry.File); file != _loadedFiles.end())
            size = _textures.Size(file->second);
        else if (TextureId texture = _textures.LoadPng(FullPath(entry.File)); texture != 0)
        {
            size = _textures.Size(texture);
            _textures.Remove(texture);
        }
        // A picture that failed to load is stored with size 0 by 0, which the test below takes as
        // failure for every sprite of that file.
        checked = _checkedFiles.emplace(entry.File, size).first;
    }
    const Vec2 size = checked->second;
    if (size.X <= 0 || size.Y <= 0)
    {
        Log::Error("Sprite '{}': picture {} cannot be loaded", key, entry.File);
        return false;
    }
    return FitsPicture(key, entry, size);
}

// The key is taken by value because the coroutine may outlive the caller's string. Only decoding
// goes to the worker; the texture registry and the caches are touched in the coroutine itself.
Task<Sprite> AssetCatalog::GetSpriteAsync(std::string key)
{
    auto it = _sprites.find(key);
    // Read on demand, a load is a look at the file's header: no work for a worker.
    if (_decodeInPlace || _textures.ReadsOnDemand() || _loadedSprites.count(key) != 0 ||
        it == _sprites.end() || _loadedFiles.count(it->second.File) != 0)
        co_return GetSprite(key);
    // Named locals only across the suspension: temporaries with destructors in a co_await expression are
    // not safe with every compiler this builds on.
    const std::string file = it->second.File;
    const std::filesystem::path path = FullPath(file);
    // The path is captured by copy, so the worker needs nothing from the catalog. An empty
    // optional stands for a picture that could not be read.
    auto decode = [path]() -> std::optional<TextureImage>
    {
        TextureImage decoded;
        if (!PngFile::Load(path, decoded))
            return std::nullopt;
        return decoded;
    };
    auto job = RunOnWorker(std::move(decode));
    std::optional<TextureImage> image = co_await job;
    // Another flow may have loaded the same file meanwhile; the first one is kept.
    if (_loadedFiles.count(file) == 0)
        _loadedFiles[file] = image ? _textures.RegisterFile(std::move(*image), path) : 0;
    // By now the file is in _loadedFiles, as a texture or as 0, so GetSprite finishes without
    // another load and logs a failure the same way as the direct call.
    co_return GetSprite(key);
}

// Matches on the file's path, not on the key, and includes subfolders. An empty folder name gives
// all keys.
std::vector<std::string> AssetCatalog::SpriteKeysIn(std::string_view folder) const
{
    std::string prefix(folder);
    // Without the slash, "ui" would also match "ui2/icon.png".
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _sprites)
        if (entry.File.compare(0, prefix.size(), prefix) == 0)
            keys.push_back(key);
    return keys;
}

// An unknown key gives an empty string without a log line, unlike the sound, music and font
// lookups below.
std::string AssetCatalog::GetSpriteFilePath(const std::string& key) const
{
    auto it = _sprites.find(key);
    return it == _sprites.end() ? std::string() : FullPath(it->second.File);
}

std::string AssetCatalog::GetSoundPath(const std::string& key) const
{
    auto it = _sounds.find(key);
    if (it == _sounds.end())
    {
        Log::Error("Sound '{}' is not in the asset catalog", key);
        return {};
    }
    return FullPath(it->second.File);
}

std::string AssetCatalog::GetMusicPath(const std::string& key) const
{
    auto it = _music.find(key);
    if (it == _music.end())
    {
        Log::Error("Music '{}' is not in the asset catalog", key);
        return {};
    }
    return FullPath(it->second.File);
}

std::string AssetCatalog::GetFontPath(const std::string& key) const
{
    auto it = _fonts.find(key);
    if (it == _fonts.end())
    {
        Log::Error("Font '{}' is not in the asset catalog", key);
        return {};
    }
    // Already complete since AddFonts, so it is not joined to the root again.
    return it->second;
}

void AssetCatalog::LogDuplicateTemplate(const std::string& key) const
{
    Log::Error("Template '{}' is registered twice; the first is kept", key);
}

// `wrongType` separates a key registered under another builder type from one that is not there at
// all.
void AssetCatalog::LogMissingTemplate(const std::string& key, bool wrongType) const
{
    if (wrongType)
        Log::Error("Template '{}' was registered with another builder type", key);
    else
        Log::Error("Template '{}' is not in the asset catalog", key);
}

} // namespace Engine
