/*
 * Splits markup with b, i, color and size tags into runs of equally styled code points, each with
 * the byte offset it came from. Parse decodes the whole text first, then walks it: a known tag
 * changes the style state and vanishes, and everything else, unknown tags included, becomes text.
 * PlainText, CharacterCount and PrefixWithCharacters build on Parse, so they agree on what counts
 * as visible.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Engine
{

// A malformed sequence gives U+FFFD and uses up one byte, so the loop always advances: the bytes
// C3 41 give U+FFFD and then 'A'. The offsets, one for each code point, ascend, which
// PrefixWithCharacters relies on for its binary search.
std::u32string RichText::DecodeUtf8(std::string_view text, std::vector<int>* byteOffsets)
{
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (length == 0 || i + length > text.size())
            length = 1;
        else
        {
            // The mask drops the length bits of the first byte: 0x1F for two bytes, 0x0F for
            // three, 0x07 for four. For C3 A9 that leaves 3, and the loop then gives 3 * 64 + 0x29
            // = 0xE9.
            cp = length == 1 ? c : c & (0xFF >> (length + 1));
            for (int k = 1; k < length; ++k)
            {
                auto cc = static_cast<unsigned char>(text[i + k]);
                if ((cc >> 6) != 0x2)
                {
                    cp = 0xFFFD;
                    length = 1;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (byteOffsets)
            byteOffsets->push_back(static_cast<int>(i));
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::string RichText::EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t cp : text)
    {
        if (cp < 0x80)
            out.push_back(static_cast<char>(cp));
        else if (cp < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else if (cp < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

static std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast matters: tolower is undefined for a negative char, which a byte of a multi-byte
    // character can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Color> RichText::ParseColor(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#')
    {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        uint32_t bits = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        // from_chars stops at the first character that is not a hex digit, so the end check is
        // what rejects "12zz56".
        if (ec != std::errc() || end != hex.data() + hex.size())
            return std::nullopt;
        // Six digits get full opacity: FF8000 becomes FF8000FF, that is red 1, green about 0.5,
        // blue 0, alpha 1.
        if (hex.size() == 6)
            bits = (bits << 8) | 0xFF;
        return Color{((bits >> 24) & 0xFF) / 255.0f, ((bits >> 16) & 0xFF) / 255.0f,
                     ((bits >> 8) & 0xFF) / 255.0f, (bits & 0xFF) / 255.0f};
    }
    struct Named
    {
        const char* Name;
        Color Value;
    };
    static const Named names[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"pink", {1, 0.75f, 0.8f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
        {"lime", {0.75f, 1, 0, 1}},
    };
    std::string lower = Lower(value);
    for (const auto& n : names)
        if (lower == n.Name)
            return n.Value;
    return std::nullopt;
}

namespace
{

// Bold and italic are depths, so in nested tags one closing tag does not end the outer one.
// Colours and sizes are stacks whose top applies; closing a tag brings back the one before.
struct StyleState
{
    int Bold = 0;
    int Italic = 0;
    std::vector<Color> Colors;
    struct SizeEntry
    {
        std::optional<float> Absolute;
        std::optional<float> Factor;
    };
    std::vector<SizeEntry> Sizes;
};

// Applies a tag's effect; false when the text between '<' and '>' is not a tag we know, in which
// case it is shown as written.
bool ApplyTag(std::string_view body, StyleState& state)
{
    // Plain tags must match as a whole, so a b with spaces around it stays text; spaces are
    // dropped only around the name and value of a tag with '='.
    std::string tag = Lower(body);
    auto trim = [](std::string_view s)
    {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        return s;
    };
    if (tag == "b")
        return ++state.Bold, true;
    if (tag == "i")
        return ++state.Italic, true;
    // Clamped at zero so that a stray closing tag cannot cancel a later opening one.
    if (tag == "/b")
        return state.Bold = std::max(0, state.Bold - 1), true;
    if (tag == "/i")
        return state.Italic = std::max(0, state.Italic - 1), true;
    if (tag == "/color")
    {
        if (!state.Colors.empty())
            state.Colors.pop_back();
        return true;
    }
    if (tag == "/size")
    {
        if (!state.Sizes.empty())
            state.Sizes.pop_back();
        return true;
    }
    auto eq = body.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string name = Lower(trim(body.substr(0, eq)));
    std::string_view value = trim(body.substr(eq + 1));
    if (name == "color")
    {
        auto color = RichText::ParseColor(value);
        if (!color)
            return false;
        state.Colors.push_back(*color);
        return true;
    }
    if (name == "size")
    {
        bool percent = !value.empty() && value.back() == '%';
        if (percent)
            value.remove_suffix(1);
        float number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The end check turns down trailing text such as "12px". After it, "24" is stored as an
        // absolute size and "150%" as the factor 1.5.
        if (ec != std::errc() || end != value.data() + value.size() || number <= 0 || number > 1000)
            return false;
        StyleState::SizeEntry entry;
        if (percent)
            entry.Factor = number / 100.0f;
        else
            entry.Absolute = number;
        state.Sizes.push_back(entry);
        return true;
    }
    return false;
}

} // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view markup)
{
    std::vector<int> offsets;
    std::u32string text = DecodeUtf8(markup, &offsets);
    std::vector<RichTextRun> runs;
    StyleState state;
    // Gives the run the next character belongs to, reusing the last one when the style is equal,
    // so an empty pair of b tags between two letters leaves one run.
    auto current = [&]() -> RichTextRun&
    {
        RichTextRun style;
        style.Bold = state.Bold > 0;
        style.Italic = state.Italic > 0;
        if (!state.Colors.empty())
            style.TintColor = state.Colors.back();
        if (!state.Sizes.empty())
        {
            style.Size = state.Sizes.back().Absolute;
            style.SizeFactor = state.Sizes.back().Factor;
        }
        if (!runs.empty())
        {
            auto& last = runs.back();
            if (last.Bold == style.Bold && last.Italic == style.Italic && last.TintColor == style.TintColor &&
                last.Size == style.Size && last.SizeFactor == style.SizeFactor)
                return last;
        }
        runs.push_back(std::move(style));
        return runs.back();
    };

    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == U'<')
        {
            // Another '<' before the '>' means the first was plain text, so a lone less-than sign
            // does not swallow a real tag after it.
            size_t close = text.find_first_of(U"<>", i + 1);
            if (close != std::u32string::npos && text[close] == U'>')
            {
                std::string body = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
                if (ApplyTag(body, state))
                {
                    i = close;
                    continue;
                }
            }
        }
        RichTextRun& run = current();
        run.Text.push_back(text[i]);
        run.SourceIndex.push_back(offsets[i]);
    }
    return runs;
}

std::u32string RichText::PlainText(std::string_view markup)
{
    std::u32string out;
    for (auto& run : Parse(markup))
        out += run.Text;
    return out;
}

int RichText::CharacterCount(std::string_view markup)
{
    return static_cast<int>(PlainText(markup).size());
}

std::string RichText::PrefixWithCharacters(std::string_view markup, int visibleCount)
{
    if (visibleCount <= 0)
        return {};
    std::vector<int> offsets;
    DecodeUtf8(markup, &offsets);
    int seen = 0;
    for (auto& run : Parse(markup))
        for (size_t k = 0; k < run.Text.size(); ++k)
            if (++seen == visibleCount)
            {
                // The cut falls where the code point after the last visible character starts, so a
                // multi-byte character stays whole. Tags that follow are left out, and one still
                // open stays open, which leaves the style of the kept text unchanged. With a
                // 3-byte opening b tag, then h and é, a count of 2 cuts at byte 6.
                auto next = std::upper_bound(offsets.begin(), offsets.end(), run.SourceIndex[k]);
                size_t end = next == offsets.end() ? markup.size() : static_cast<size_t>(*next);
                return std::string(markup.substr(0, end));
            }
    // Fewer visible characters than asked for: the whole markup is returned, closing tags
    // included.
    return std::string(markup);
}

} // namespace Engine
