#pragma once

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureRegistry.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine
{

// Keys to the game's assets: sprites, sounds, music and fonts from assets/catalog/*.json, and object
// templates (C++ builder functions) registered in code. Every file merges into one catalog; a key defined
// twice is logged with both files and the first definition is kept.
class AssetCatalog
{
public:
    template <typename Signature> using Builder = std::function<Signature>;

    explicit AssetCatalog(TextureRegistry& textures = TextureRegistry::Main());

    // Reads <assetsRoot>/catalog/*.json in name order; file paths in them are relative to assetsRoot.
    // Returns the number of files read; a damaged file is logged and skipped.
    int LoadFolder(const std::filesystem::path& assetsRoot);
    // One catalog document; sourceName names it in messages. False when it is not a catalog.
    bool LoadText(std::string_view json, const std::string& sourceName);
    void SetAssetsRoot(std::filesystem::path root) { _root = std::move(root); }

    // Loads the picture into the TextureRegistry on first use. A missing key or file is logged and
    // answers an invalid Sprite.
    Sprite GetSprite(const std::string& key);
    // As GetSprite, with the picture decoded on the worker pool so that a large one does not hold up the
    // frames; the flow resumes on the main thread.
    Task<Sprite> GetSpriteAsync(std::string key);
    // Under a virtual clock the game time is the frames', not the wall's: a picture decoded on a worker
    // would come after as many game seconds as frames ran meanwhile, sooner with a renderer that draws
    // and later with one that draws nothing or on a busy machine. Decoded in place, a load takes no game
    // time, whatever runs the frames.
    void SetDecodeInPlace(bool inPlace) { _decodeInPlace = inPlace; }
    bool HasSprite(const std::string& key) const { return _sprites.count(key) != 0; }
    // Keys of the sprites whose files lie in the folder (relative to the assets root), in key order.
    std::vector<std::string> SpriteKeysIn(std::string_view folder) const;
    // Whether GetSprite would answer a valid sprite, without keeping the picture: it is decoded, measured
    // and dropped, so that checking every picture holds one at a time (a sheet is decoded once). With
    // textures read on demand, the file's header gives the size, as it does for GetSprite.
    bool CheckSprite(const std::string& key);

    // The full path of the file the sprite's picture is in; empty for a missing key. For checks that
    // read the pixels themselves (the content validator compares card pictures).
    std::string GetSpriteFilePath(const std::string& key) const;

    // Full paths; empty (and logged) for a missing key.
    std::string GetSoundPath(const std::string& key) const;
    std::string GetMusicPath(const std::string& key) const;
    bool HasSound(const std::string& key) const { return _sounds.count(key) != 0; }
    bool HasMusic(const std::string& key) const { return _music.count(key) != 0; }

    // The "fonts" section as written (absolute paths stay as they are).
    const std::map<std::string, std::string>& FontPaths() const { return _fonts; }
    std::string GetFontPath(const std::string& key) const;

    template <typename Signature> bool RegisterTemplate(const std::string& key, Builder<Signature> builder)
    {
        if (_templates.count(key) != 0)
        {
            LogDuplicateTemplate(key);
            return false;
        }
        _templates.emplace(key, std::any(std::move(builder)));
        return true;
    }
    // As RegisterTemplate, over a template already under the key (a test's stand-in for a real one).
    template <typename Signature> void ReplaceTemplate(const std::string& key, Builder<Signature> builder)
    {
        _templates.insert_or_assign(key, std::any(std::move(builder)));
    }
    // Null (and logged) when the key is missing or was registered with another signature.
    template <typename Signature> const Builder<Signature>* GetTemplate(const std::string& key) const
    {
        auto it = _templates.find(key);
        const auto* builder =
            it == _templates.end() ? nullptr : std::any_cast<Builder<Signature>>(&it->second);
        if (!builder)
            LogMissingTemplate(key, it != _templates.end());
        return builder;
    }
    bool HasTemplate(const std::string& key) const { return _templates.count(key) != 0; }

private:
    struct SpriteEntry
    {
        std::string File; // relative to the assets root
        bool HasRegion = false;
        RectF Region;
        float Border[4] = {0, 0, 0, 0};
        std::string Source; // catalog file it came from
    };
    struct PathEntry
    {
        std::string File;
        std::string Source;
    };

    void AddSprite(const std::string& key, const nlohmann::json& value, const std::string& source);
    void AddPaths(const char* section, std::map<std::string, PathEntry>& target, const nlohmann::json& object,
                  const std::string& source);
    void AddFonts(const nlohmann::json& object, const std::string& source);
    std::string FullPath(const std::string& file) const;
    // The region check of a sprite whose picture has that size; logs what is wrong.
    static bool FitsPicture(const std::string& key, const SpriteEntry& entry, Vec2 size);
    void LogDuplicateTemplate(const std::string& key) const;
    void LogMissingTemplate(const std::string& key, bool wrongType) const;

    TextureRegistry& _textures;
    bool _decodeInPlace = false;
    std::filesystem::path _root = "assets";
    std::map<std::string, SpriteEntry> _sprites;
    std::map<std::string, PathEntry> _sounds;
    std::map<std::string, PathEntry> _music;
    std::map<std::string, std::string> _fonts;
    std::map<std::string, std::string> _fontSources;
    std::unordered_map<std::string, Sprite> _loadedSprites;  // invalid ones too, so a failure logs once
    std::unordered_map<std::string, TextureId> _loadedFiles; // several sprites may share one sheet
    std::unordered_map<std::string, Vec2> _checkedFiles;     // CheckSprite's sizes; zero when unreadable
    std::unordered_map<std::string, std::any> _templates;
};

} // namespace Engine
