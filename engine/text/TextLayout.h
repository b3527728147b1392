#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <vector>

namespace Engine
{

enum class TextAlignment : uint8_t
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

enum class TextOverflow : uint8_t
{
    Overflow, // lines past the box's bottom are still drawn
    Truncate  // lines that do not fit the box's height are hidden
};

struct TextLayoutSettings
{
    float FontSize = 36;
    Vec2 BoxSize{0, 0}; // width 0 means no limit (no wrapping)
    TextAlignment Alignment = TextAlignment::TopLeft;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    // Auto-size picks the largest whole pixel size in [MinSize, MaxSize] at which the text fits
    // the box with no word cut in two; when every size has to cut a word, the largest size that fits
    // the box all the same; when even MinSize does not fit, MinSize is used.
    bool AutoSize = false;
    float MinSize = 10;
    float MaxSize = 72;
    // Extra room between lines, as a fraction of the font size (0 = the font's own line height).
    float LineSpacing = 0;
    Color BaseColor = Color::White();
    FontStyle BaseStyle = FontStyle::Regular;
    // Screen pixels per layout unit. Each glyph's origin is put on a whole screen pixel so that its
    // bitmap is copied texel for texel, while the pen itself advances unrounded.
    float PixelsPerUnit = 1;
};

// One character of the laid-out text, tags excluded. Index in TextLayoutResult::Characters is the
// character's index for the typewriter (MaxVisibleCharacters) and for effects.
struct CharacterInfo
{
    char32_t CodePoint = 0;
    int SourceIndex = 0; // byte offset in the markup
    int Line = 0;
    // True when the character has pixels to draw (not a space, line break or hidden line).
    bool IsVisible = false;
    TextureId Atlas = 0;
    // Quad corners relative to the box's top-left, y down: top-left, top-right, bottom-right,
    // bottom-left. Effects may move them before the label is drawn.
    Vec2 Vertices[4];
    Vec2 Uvs[4];
    Color Colors[4];
    float PenX = 0;
    float Baseline = 0;
    float Advance = 0;
    float PointSize = 0;
};

struct LineInfo
{
    int FirstCharacter = 0;
    int CharacterCount = 0;
    float Top = 0;
    float Baseline = 0;
    float Height = 0;
    float Width = 0; // without trailing spaces
    float Ascent = 0;
};

struct TextLayoutResult
{
    std::vector<CharacterInfo> Characters;
    std::vector<LineInfo> Lines;
    float FontSize = 0;     // the size used (after auto-size)
    Vec2 ContentSize{0, 0}; // widest line and total height
    RectF Bounds;           // around the quads of the visible characters, in box coordinates
    bool Fits = true;       // false when the text is larger than the box
    // True when a line had to be cut inside a word: no break the script allows came before the line's end.
    bool BrokeWord = false;
};

class TextLayout
{
public:
    static TextLayoutResult Layout(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                                   IFontProvider& fonts);
    // True for characters that may be broken before or after anywhere (CJK ideographs and kana).
    static bool IsBreakAnywhere(char32_t c);
    // Closing punctuation, small kana and the prolonged sound mark: a line never starts with one.
    static bool IsNoLineStart(char32_t c);
    // Opening brackets and quotes: a line never ends with one.
    static bool IsNoLineEnd(char32_t c);

private:
    // The largest auto-size that fits the box (and, when asked, cuts no word); false when none does.
    static bool LargestFitting(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                               IFontProvider& fonts, bool wholeWords, TextLayoutResult& result);
    static TextLayoutResult LayoutAtSize(const std::vector<RichTextRun>& runs,
                                         const TextLayoutSettings& settings, float fontSize,
                                         IFontProvider& fonts);
};

} // namespace Engine
