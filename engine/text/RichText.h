#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// A stretch of characters with one style. Sizes are in pixels; a relative size tag ("<size=150%>")
// is kept as a factor of the label's font size.
struct RichTextRun
{
    std::u32string Text;
    std::vector<int> SourceIndex; // byte offset in the markup of each character of Text
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> TintColor;
    std::optional<float> Size;
    std::optional<float> SizeFactor;
};

// Markup of the labels: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>,
// <size=N%> and their closing tags. A tag that is not one of these shows as plain text; a closing
// tag without its opening one is dropped. Tags are never characters: they take no room and are
// not counted by the typewriter.
class RichText
{
public:
    static std::vector<RichTextRun> Parse(std::string_view markup);
    // The characters the reader sees, without the tags.
    static std::u32string PlainText(std::string_view markup);
    static int CharacterCount(std::string_view markup);
    // The longest prefix of the markup that shows `visibleCount` characters. Tags that follow the
    // last shown character are left out; a tag is never cut in two.
    static std::string PrefixWithCharacters(std::string_view markup, int visibleCount);

    // Named colours the color tag knows: red, green, blue, yellow, white, black, orange, purple,
    // grey/gray, cyan, magenta, brown, pink, lightblue, lime.
    static std::optional<Color> ParseColor(std::string_view value);

    // Invalid UTF-8 decodes to U+FFFD, one per bad byte, so markup from data files never throws.
    static std::u32string DecodeUtf8(std::string_view text, std::vector<int>* byteOffsets = nullptr);
    static std::string EncodeUtf8(std::u32string_view text);
};

} // namespace Engine
