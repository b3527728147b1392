#pragma once

#include "engine/render/TextureRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine
{

// The font files of the fallback chain. An empty or missing italic file is synthesised from the upright one.
struct FontFaceFiles
{
    std::string Regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string Bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string Italic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::string BoldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    std::string CjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string CjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    // Keys of the asset catalog's "fonts" section: main, bold, italic, bold_italic, cjk, cjk_bold.
    // Unknown keys are ignored; missing keys keep the defaults.
    static FontFaceFiles FromCatalog(const std::map<std::string, std::string>& fonts);
};

// IFontProvider on SDL2_ttf. The Latin/Cyrillic face answers first; the CJK face is read from disk only
// when a code point the first face lacks is asked for.
class FontSystem : public IFontProvider
{
public:
    explicit FontSystem(FontFaceFiles files = {}, TextureRegistry& textures = TextureRegistry::Main());
    ~FontSystem() override;
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    FontMetrics Metrics(float pixelSize, FontStyle style) override;
    Glyph GetGlyph(char32_t codePoint, float pixelSize, FontStyle style) override;
    float Kerning(char32_t left, char32_t right, float pixelSize, FontStyle style) override;

    // False when not even the first face could be opened; every glyph then reports not found.
    bool IsReady() const { return _ready; }
    bool IsFallbackLoaded() const { return _fallbackLoaded; }
    const GlyphCache& Cache() const { return _cache; }

private:
    enum Level
    {
        Primary = 0,
        Fallback = 1
    };
    struct FaceKey
    {
        int Level;
        FontStyle Style;
        int Size;
        bool Measuring;
        friend auto operator<=>(const FaceKey&, const FaceKey&) = default;
    };
    struct FontDeleter
    {
        void operator()(TTF_Font* font) const;
    };

    TTF_Font* Face(int level, FontStyle style, int size, bool measuring = false);
    float Advance(int level, FontStyle style, char32_t codePoint, int size, int hinted);
    const std::vector<uint8_t>* FileBytes(const std::string& path);

    FontFaceFiles _files;
    GlyphCache _cache;
    bool _ttfStarted = false;
    bool _ready = false;
    bool _fallbackLoaded = false;
    std::map<std::string, std::unique_ptr<std::vector<uint8_t>>> _fileBytes; // null: unreadable
    std::map<FaceKey, std::unique_ptr<TTF_Font, FontDeleter>> _faces;
    std::set<char32_t> _reportedMissing;
};

} // namespace Engine
