/*
 * Turns styled text runs into positioned glyph quads, line by line, inside a box. One pass at a
 * fixed font size shapes the characters into a flat list, cuts that list into index ranges for the
 * lines, measures each line and then aligns and snaps the quads. The ranges index both the shaped
 * list and the result's characters, so the two must stay the same length and order. Auto-size
 * repeats this whole pass at different sizes and keeps a result that passes its tests. Nothing is
 * stored between calls; glyphs and metrics come from the font provider handed in.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine
{

namespace
{

// Slack, in layout units, for rounding in summed advances: text exactly as wide as its box must
// not wrap or count as too large.
constexpr float Epsilon = 0.01f;

// A character with its font data at the size being tried, fetched once so that line breaking and
// placing work from the same numbers.
struct Shaped
{
    char32_t CodePoint;
    int SourceIndex;
    float Size;
    FontStyle Style;
    Color Tint;
    Glyph Shape;
    float Advance;
    float Kern; // against the character before; dropped where a line starts
};

// The no-break space U+00A0 is not listed, so it offers no break and counts towards a line's width
// like a letter.
bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// A run can add bold or italic to the base style but not take them away. Relies on FontStyle using
// bit 1 for bold and bit 2 for italic: a bold base with an italic run gives 3.
FontStyle Combine(FontStyle base, bool bold, bool italic)
{
    int bits = static_cast<int>(base) | (bold ? 1 : 0) | (italic ? 2 : 0);
    return static_cast<FontStyle>(bits);
}

bool Contains(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

} // namespace

bool TextLayout::IsNoLineStart(char32_t c)
{
    static constexpr std::u32string_view Closing =
        U")]},.:;!?%\u2019\u201D\u00BB\u2010\u2013\u203C\u2047\u2048\u2049\u30A0\u301C"
        U"、。，．・：；？！）〕］｝〉》」』】〙〗〟｠｣､｡･"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"ーｰゝゞヽヾ々〻゛゜";
    return Contains(Closing, c) || (c >= 0x31F0 && c <= 0x31FF) || // small katakana extensions
           (c >= 0xFF67 && c <= 0xFF6F);                           // half-width small kana
}

bool TextLayout::IsNoLineEnd(char32_t c)
{
    static constexpr std::u32string_view Opening = U"([{\u2018\u201C\u00AB（〔［｛〈《「『【〘〖〝｟｢";
    return Contains(Opening, c);
}

bool TextLayout::IsBreakAnywhere(char32_t c)
{
    // Korean is not here: it puts spaces between its words and wraps at them, as the Latin scripts do.
    return (c >= 0x2E80 && c <= 0x9FFF) || // CJK radicals, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayoutResult TextLayout::Layout(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                                    IFontProvider& fonts)
{
    if (!settings.AutoSize)
        return LayoutAtSize(runs, settings, settings.FontSize, fonts);
    // A name cut in the middle ("Heavyweigh|t") reads worse than a smaller size, so words are kept whole
    // as long as some size allows it.
    TextLayoutResult result;
    // The second search runs only when no size keeps the words whole. A failed search leaves the
    // result untouched, so nothing has to be reset between the two.
    if (LargestFitting(runs, settings, fonts, true, result) ||
        LargestFitting(runs, settings, fonts, false, result))
        return result;
    return LayoutAtSize(runs, settings, std::max(1.0f, settings.MinSize), fonts);
}

// Binary search over whole sizes, resting on the idea that when one size fails the larger ones
// fail too. For 10 to 72 the first try is 41, then 57 or 25, and at most six layouts are made.
// Limits with no whole number between them, such as 10.2 and 10.8, give low 11 and high 10, so
// nothing is tried.
bool TextLayout::LargestFitting(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                                IFontProvider& fonts, bool wholeWords, TextLayoutResult& result)
{
    int low = static_cast<int>(std::ceil(std::max(1.0f, settings.MinSize)));
    int high = static_cast<int>(std::floor(std::max(settings.MinSize, settings.MaxSize)));
    bool found = false;
    while (low <= high)
    {
        int mid = (low + high) / 2;
        TextLayoutResult attempt = LayoutAtSize(runs, settings, static_cast<float>(mid), fonts);
        if (attempt.Fits && !(wholeWords && attempt.BrokeWord))
        {
            found = true;
            // Each success raises the lower limit, so a later success is at a larger size and may
            // replace this one.
            result = std::move(attempt);
            low = mid + 1;
        }
        else
            high = mid - 1;
    }
    return found;
}

TextLayoutResult TextLayout::LayoutAtSize(const std::vector<RichTextRun>& runs,
                                          const TextLayoutSettings& settings, float fontSize,
                                          IFontProvider& fonts)
{
    TextLayoutResult result;
    result.FontSize = fontSize;
    // Keeps pixel sizes from tags in proportion while auto-size varies the font: with FontSize 36
    // and a try at 18, a run of size 20 is shaped at 10. Relative sizes follow fontSize directly.
    float tagScale = settings.FontSize > 0 ? fontSize / settings.FontSize : 1.0f;

    std::vector<Shaped> chars;
    for (const auto& run : runs)
    {
        float size = run.Size ? *run.Size * tagScale : run.SizeFactor ? *run.SizeFactor * fontSize : fontSize;
        FontStyle style = Combine(settings.BaseStyle, run.Bold, run.Italic);
        for (size_t k = 0; k < run.Text.size(); ++k)
        {
            char32_t cp = run.Text[k];
            Color tint = run.TintColor.value_or(settings.BaseColor);
            Shaped s{cp, run.SourceIndex[k], size, style, tint, {}, 0, 0};
            // A line break keeps zero advance and asks the font for nothing, but stays in the list
            // so that character indices match the text.
            if (cp != U'\n')
            {
                s.Shape = fonts.GetGlyph(cp, size, style);
                s.Advance = s.Shape.Advance;
                // The previous character may come from another run, so a change of colour alone
                // keeps the kerning. A change of size or style drops it, as the pair would have no
                // common font setting.
                if (!chars.empty() && chars.back().Size == size && chars.back().Style == style &&
                    chars.back().CodePoint != U'\n')
                    s.Kern = fonts.Kerning(chars.back().CodePoint, cp, size, style);
            }
            chars.push_back(s);
        }
    }

    // Break into lines: [start, end) ranges.
    std::vector<std::pair<int, int>> ranges;
    float maxWidth = settings.Wrap ? settings.BoxSize.X : 0.0f;
    int lineStart = 0;
    // Index of the character that would start the next line, or -1 while the current line has no
    // break.
    int lastBreak = -1;
    float pen = 0;
    bool brokeWord = false;
    const int count = static_cast<int>(chars.size());
    // Reads the character before the index, so it must be called with at least 1; both uses ensure
    // this by staying above lineStart.
    auto breakAllowed = [&chars](int before)
    { return !IsNoLineStart(chars[before].CodePoint) && !IsNoLineEnd(chars[before - 1].CodePoint); };
    for (int i = 0; i < count; ++i)
    {
        const Shaped& c = chars[i];
        if (c.CodePoint == U'\n')
        {
            // The line break belongs to the line it ends, which gives every character a line.
            ranges.emplace_back(lineStart, i + 1);
            lineStart = i + 1;
            lastBreak = -1;
            pen = 0;
            continue;
        }
        if (i > lineStart && (IsBreakAnywhere(c.CodePoint) || IsBreakAnywhere(chars[i - 1].CodePoint)) &&
            !IsSpace(c.CodePoint) && breakAllowed(i))
            lastBreak = i;
        // Spaces never cause a wrap; they hang past the edge. Requiring i > lineStart leaves at
        // least one character on each line, even in a box narrower than a glyph, so the ranges
        // always advance.
        if (maxWidth > 0 && i > lineStart && !IsSpace(c.CodePoint) &&
            pen + c.Kern + c.Advance > maxWidth + Epsilon)
        {
            brokeWord = brokeWord || lastBreak <= lineStart;
            int next = lastBreak > lineStart ? lastBreak : i;
            // A word longer than the line has no break of its own; the cut still must not leave a full
            // stop or a small kana alone at the start of the next line.
            if (next == i)
                for (int k = i; k > lineStart; --k)
                    if (breakAllowed(k))
                    {
                        next = k;
                        break;
                    }
            ranges.emplace_back(lineStart, next);
            lineStart = next;
            lastBreak = -1;
            pen = 0;
            // Characters between the break and i have already been passed by the loop, so their
            // width must be counted again for the new line. The first of them loses its kerning.
            for (int k = next; k < i; ++k)
                pen += (k > next ? chars[k].Kern : 0.0f) + chars[k].Advance;
        }
        pen += (i > lineStart ? c.Kern : 0.0f) + c.Advance;
        // The break lies after the space, so spaces stay at the end of the old line instead of
        // indenting the new one.
        if (IsSpace(c.CodePoint))
            lastBreak = i + 1;
    }
    // Empty text still gets one empty line, and a final line break opens another: "a\n" gives
    // [0,2) and [2,2). The ranges.empty() test must come before chars.back(), which needs a
    // character.
    if (lineStart < count || ranges.empty() || chars.back().CodePoint == U'\n')
        ranges.emplace_back(lineStart, count);

    FontMetrics baseMetrics = fonts.Metrics(fontSize, settings.BaseStyle);
    float top = 0;
    float widest = 0;
    result.Characters.resize(chars.size());
    for (size_t l = 0; l < ranges.size(); ++l)
    {
        auto [start, end] = ranges[l];
        LineInfo line;
        line.FirstCharacter = start;
        line.CharacterCount = end - start;
        float ascent = 0, descent = 0, height = 0;
        bool any = false;
        float x = 0;
        for (int i = start; i < end; ++i)
        {
            const Shaped& c = chars[i];
            if (c.CodePoint != U'\n')
            {
                FontMetrics m = fonts.Metrics(c.Size, c.Style);
                ascent = std::max(ascent, m.Ascent);
                descent = std::max(descent, m.Descent);
                height = std::max(height, m.LineHeight);
                any = true;
            }
            CharacterInfo& info = result.Characters[i];
            if (i > start)
                x += c.Kern;
            info.PenX = x;
            x += c.Advance;
            // Only characters that are not spaces extend the width, so trailing spaces do not
            // shift centred or right-aligned text.
            if (!IsSpace(c.CodePoint) && c.CodePoint != U'\n')
                line.Width = x;
        }
        // A blank line has no glyphs to measure and takes the height of the base font.
        if (!any)
        {
            ascent = baseMetrics.Ascent;
            descent = baseMetrics.Descent;
            height = baseMetrics.LineHeight;
        }
        line.Ascent = ascent;
        line.Height = std::max(height, ascent + descent);
        line.Top = top;
        line.Baseline = top + ascent;
        // Extra spacing goes between lines only, not below the last: 0.2 at size 36 adds 7.2 to
        // each gap.
        top += line.Height + (l + 1 < ranges.size() ? settings.LineSpacing * fontSize : 0.0f);
        widest = std::max(widest, line.Width);
        result.Lines.push_back(line);
    }
    float totalHeight = result.Lines.empty() ? 0 : result.Lines.back().Top + result.Lines.back().Height;
    result.ContentSize = {widest, totalHeight};
    result.BrokeWord = brokeWord;
    // A box side of 0 sets no limit. The width is checked even with wrapping off, so auto-size can
    // shrink a single long line.
    result.Fits = (settings.BoxSize.X <= 0 || widest <= settings.BoxSize.X + Epsilon) &&
                  (settings.BoxSize.Y <= 0 || totalHeight <= settings.BoxSize.Y + Epsilon);

    // Depends on TextAlignment listing its values row by row, three to a row: Right is 5, giving
    // column 2 and row 1.
    int align = static_cast<int>(settings.Alignment);
    int column = align % 3, row = align / 3;
    // Without a box side the text aligns within its own extent, so shorter lines can still be
    // centred against the widest.
    float boxW = settings.BoxSize.X > 0 ? settings.BoxSize.X : widest;
    float boxH = settings.BoxSize.Y > 0 ? settings.BoxSize.Y : totalHeight;
    float offsetY = row == 0 ? 0 : row == 1 ? (boxH - totalHeight) / 2 : boxH - totalHeight;
    const float grid =
        settings.PixelsPerUnit > 0 && std::isfinite(settings.PixelsPerUnit) ? settings.PixelsPerUnit : 1.0f;
    // With 1.5 pixels per unit, 10.4 becomes 15.6 pixels, rounds to 16 and returns as about 10.67
    // units.
    auto snap = [grid](float units) { return std::round(units * grid) / grid; };

    for (size_t l = 0; l < result.Lines.size(); ++l)
    {
        LineInfo& line = result.Lines[l];
        float offsetX = column == 0 ? 0 : column == 1 ? (boxW - line.Width) / 2 : boxW - line.Width;
        line.Top += offsetY;
        line.Baseline += offsetY;
        // The line has already been moved by offsetY, which is taken off again so that the test
        // does not depend on vertical alignment. Characters of a hidden line stay in the result,
        // keeping the indices steady.
        bool hidden = settings.Overflow == TextOverflow::Truncate && settings.BoxSize.Y > 0 &&
                      line.Top - offsetY + line.Height > settings.BoxSize.Y + Epsilon;
        for (int i = line.FirstCharacter; i < line.FirstCharacter + line.CharacterCount; ++i)
        {
            const Shaped& c = chars[i];
            CharacterInfo& info = result.Characters[i];
            info.CodePoint = c.CodePoint;
            info.SourceIndex = c.SourceIndex;
            info.Line = static_cast<int>(l);
            info.Atlas = c.Shape.Atlas;
            info.PenX += offsetX;
            info.Baseline = line.Baseline;
            info.Advance = c.Advance;
            info.PointSize = c.Size;
            // Only the quad uses the rounded origin; PenX stays unrounded, so rounding errors do
            // not add up along the line.
            float x0 = snap(info.PenX) + c.Shape.BearingX;
            float y0 = snap(line.Baseline) - c.Shape.BearingY;
            float x1 = x0 + c.Shape.Width, y1 = y0 + c.Shape.Height;
            info.Vertices[0] = {x0, y0};
            info.Vertices[1] = {x1, y0};
            info.Vertices[2] = {x1, y1};
            info.Vertices[3] = {x0, y1};
            info.Uvs[0] = c.Shape.UvMin;
            info.Uvs[1] = {c.Shape.UvMax.X, c.Shape.UvMin.Y};
            info.Uvs[2] = c.Shape.UvMax;
            info.Uvs[3] = {c.Shape.UvMin.X, c.Shape.UvMax.Y};
            for (auto& col : info.Colors)
                col = c.Tint;
            info.IsVisible = !hidden && c.Shape.Found && c.Shape.Width > 0 && c.Shape.Height > 0 &&
                             !IsSpace(c.CodePoint) && c.CodePoint != U'\n';
        }
    }
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const CharacterInfo& c : result.Characters)
        if (c.IsVisible)
        {
            // Starts from the first visible quad, since starting from zero would stretch the
            // bounds to the box's corner. With nothing visible they stay all zero.
            if (!any)
                minX = maxX = c.Vertices[0].X, minY = maxY = c.Vertices[0].Y;
            any = true;
            minX = std::min(minX, c.Vertices[0].X), maxX = std::max(maxX, c.Vertices[2].X);
            minY = std::min(minY, c.Vertices[0].Y), maxY = std::max(maxY, c.Vertices[2].Y);
        }
    result.Bounds = {minX, minY, maxX - minX, maxY - minY};
    return result;
}

} // namespace Engine
