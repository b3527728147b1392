/*
 * Converts JSON values into C++ fields while the document is streamed, and reports a mismatch
 * through the context's Fail, which the code expects not to return. The ReadValue overloads branch
 * on the JSON type and pass number tokens or texts to the from_chars helpers. KeySet scans an
 * object's keys and rewinds it. TextHeldDocument parses JSON kept inside a string, using a
 * per-thread stack of parsers whose depth its constructor and destructor maintain.
 */
#include "game/data/JsonFieldReaders.h"

#include "game/data/ConfigError.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Cindervault::Storages
{
namespace
{

template <typename T> std::optional<T> ParseNumberText(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// raw_json_token can include the blanks up to the next token; trimming them lets callers insist
// that parsing ends exactly at the token's end.
std::string_view NumberToken(JsonValue& value)
{
    return Trim(value.raw_json_token());
}

// A JSON number token as a whole number: written as one, or a float whose value is whole.
std::optional<std::int64_t> IntegralToken(std::string_view token)
{
    std::int64_t whole = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), whole);
    if (error == std::errc() && end == token.data() + token.size())
        return whole;
    // An integer too long for 64 bits stops here, as a double could round it to a different whole
    // number.
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    // Reached by forms such as 3.0 or 1e3, where the integer parse stops early; they give 3 and
    // 1000, while 2.5 fails the trunc test.
    double number = 0;
    auto [floatEnd, floatError] = std::from_chars(token.data(), token.data() + token.size(), number);
    if (floatError != std::errc() || floatEnd != token.data() + token.size())
        return std::nullopt;
    // The bound stays below the 64-bit maximum of about 9.22e18, since casting a double beyond
    // that is undefined.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e18)
        return static_cast<std::int64_t>(number);
    return std::nullopt;
}

std::int32_t ToInt32(std::optional<std::int64_t> number, const std::string& found, JsonReadContext& context)
{
    // Fail must not return: the dereference after it would be undefined for an empty optional.
    if (!number)
        context.Fail("expected a whole number, found " + found);
    if (*number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        context.Fail("number out of range: " + found);
    return static_cast<std::int32_t>(*number);
}

std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// A number in a text cell reads as the text a JSON writer gives it: whole numbers as written, other
// numbers in their shortest form with a decimal point.
std::string NumberAsText(std::string_view token)
{
    std::int64_t whole = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), whole);
    if (error == std::errc() && end == token.data() + token.size())
        return std::to_string(whole);
    double number = 0;
    auto [floatEnd, floatError] = std::from_chars(token.data(), token.data() + token.size(), number);
    if (floatError != std::errc())
        return std::string(token);
    char buffer[64];
    auto [textEnd, textError] = std::to_chars(buffer, buffer + sizeof(buffer), number);
    std::string text(buffer, textEnd);
    // to_chars writes 2.0 as "2", so ".0" is put back to keep it a decimal; the e exempts exponent
    // forms such as 1e+20.
    if (text.find_first_of(".en") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Reading a string consumes the value, so call this only when its text has not been taken yet;
// callers that hold the text use Quote.
std::string Describe(JsonValue& value)
{
    switch (value.type())
    {
    case JsonType::object:
        return "object";
    case JsonType::array:
        return "array";
    case JsonType::string:
        return Quote(std::string_view(value.get_string()));
    default:
        return std::string(NumberToken(value));
    }
}

bool AtEnd(simdjson::ondemand::document& document)
{
    return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

void FailJson(const simdjson::simdjson_error& error, JsonReadContext& context)
{
    context.Fail(std::string("not valid JSON: ") + error.what());
}

void ReadValue(JsonValue value, int& field, JsonReadContext& context)
{
    switch (value.type())
    {
    case JsonType::number:
    {
        const std::string_view token = NumberToken(value);
        field = ToInt32(IntegralToken(token), std::string(token), context);
        return;
    }
    case JsonType::string:
    {
        const std::string_view text = value.get_string();
        // Text is held to a stricter form than a number token: "7" works, but "7.0" is refused
        // although the bare token 7.0 reads as 7.
        field = ToInt32(ParseNumberText<std::int64_t>(text), Quote(text), context);
        return;
    }
    default:
        context.Fail("expected a whole number, found " + Describe(value));
    }
}

void ReadValue(JsonValue value, float& field, JsonReadContext& context)
{
    switch (value.type())
    {
    case JsonType::number:
    {
        // Through double, as a JSON reader holds numbers, so that the float is the same one.
        double number = 0;
        const std::string_view token = NumberToken(value);
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
        if (error == std::errc() && end == token.data() + token.size())
        {
            field = static_cast<float>(number);
            return;
        }
        context.Fail("expected a number, found " + std::string(token));
    }
    case JsonType::string:
    {
        const std::string_view text = value.get_string();
        if (auto number = ParseNumberText<float>(text))
        {
            field = *number;
            return;
        }
        context.Fail("expected a number, found " + Quote(text));
    }
    default:
        context.Fail("expected a number, found " + Describe(value));
    }
}

void ReadValue(JsonValue value, bool& field, JsonReadContext& context)
{
    switch (value.type())
    {
    case JsonType::boolean:
        field = value.get_bool();
        return;
    case JsonType::string:
    {
        // raw is kept apart from the lowered copy so that the error shows the cell as written; "
        // TRUE " reads as true.
        const std::string_view raw = value.get_string();
        std::string lower;
        for (char c : Trim(raw))
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (lower == "true" || lower == "false")
        {
            field = lower == "true";
            return;
        }
        context.Fail("expected true or false, found " + Quote(raw));
    }
    default:
        context.Fail("expected true or false, found " + Describe(value));
    }
}

void ReadValue(JsonValue value, std::string& field, JsonReadContext& context)
{
    switch (value.type())
    {
    case JsonType::null:
        field.clear();
        return;
    case JsonType::string:
        field = std::string_view(value.get_string());
        return;
    case JsonType::number:
        field = NumberAsText(NumberToken(value));
        return;
    case JsonType::boolean:
        field = value.get_bool() ? "true" : "false";
        return;
    default:
        context.Fail("expected a text, found " + Describe(value));
    }
}

std::int32_t ReadEnumNumber(JsonValue value, JsonReadContext& context,
                            std::optional<std::int32_t> (*byName)(std::string_view))
{
    switch (value.type())
    {
    case JsonType::string:
    {
        const std::string_view raw = value.get_string();
        const std::string_view text = Trim(raw);
        // Names are tried before numbers; a text such as "3" falls through to the number parse and
        // passes even when no member has that value.
        if (auto number = byName(text))
            return *number;
        if (auto number = ParseNumberText<std::int64_t>(text))
            return ToInt32(number, Quote(raw), context);
        context.Fail("\"" + std::string(text) + "\" is neither a member name nor a number");
    }
    case JsonType::number:
    {
        const std::string_view token = NumberToken(value);
        return ToInt32(IntegralToken(token), std::string(token), context);
    }
    default:
        context.Fail("expected a member name or number, found " + Describe(value));
    }
}

KeySet::KeySet(JsonObject& object, JsonReadContext& context) : _object(&object)
{
    try
    {
        for (auto member : object)
        {
            simdjson::ondemand::field field = std::move(member);
            // A 25th key only sets the flag, and the object is refused after the loop, because a
            // record kind chosen from a partial key list could be wrong.
            if (_count < _keys.size())
                _keys[_count++] = field.key();
            else
                _overflow = true;
        }
        object.reset();
    }
    catch (const simdjson::simdjson_error& error)
    {
        FailJson(error, context);
    }
    if (_overflow)
        context.Fail("the object has more keys than any record kind holds");
}

bool KeySet::Has(std::string_view key) const
{
    // Keys are compared in their raw form, so one written with escapes does not match. The entries
    // point into the document's buffer, which must outlive this set.
    for (std::size_t i = 0; i < _count; ++i)
        if (_keys[i].unsafe_is_equal(key))
            return true;
    return false;
}

namespace
{

// One parser and one padded buffer per depth of text-held JSON, per thread (tables load on a worker).
struct TextHeldParsers
{
    struct Level
    {
        simdjson::ondemand::parser Parser;
        std::string Buffer;
    };
    // Held by unique_ptr so that growing the vector does not move a parser or buffer that an outer
    // document still uses.
    std::vector<std::unique_ptr<Level>> Levels;
    std::size_t Depth = 0;
};

TextHeldParsers& Parsers()
{
    thread_local TextHeldParsers parsers;
    return parsers;
}

} // namespace

// The returned view lies in the enclosing parser's string buffer, so use it before that parser
// starts another document.
std::string_view TextHeldText(JsonValue& value, JsonReadContext& context)
{
    if (value.type() != JsonType::string)
        context.Fail("expected a text holding a JSON object, found " + Describe(value));
    return value.get_string();
}

TextHeldDocument::TextHeldDocument(std::string_view text, JsonReadContext& context) : _context(context)
{
    if (Trim(text).empty())
        context.Fail("expected a text holding a JSON object, found the empty text");

    TextHeldParsers& parsers = Parsers();
    // Levels are kept after use, so later texts at the same depth reuse the parser and buffer.
    // While one text is open in Levels[0], a text nested in it gets Levels[1].
    if (parsers.Levels.size() <= parsers.Depth)
        parsers.Levels.push_back(std::make_unique<TextHeldParsers::Level>());
    TextHeldParsers::Level& level = *parsers.Levels[parsers.Depth];
    ++parsers.Depth;
    try
    {
        // simdjson may read past the end of the text, so the buffer's capacity must exceed its
        // size by the padding; iterate is told both.
        level.Buffer.reserve(text.size() + simdjson::SIMDJSON_PADDING);
        level.Buffer.assign(text);
        _document = level.Parser.iterate(level.Buffer.data(), level.Buffer.size(), level.Buffer.capacity());
        if (_document.type() != JsonType::object)
        {
            // A constructor that throws gets no destructor call, so a failure after the increment
            // has to lower Depth itself.
            --parsers.Depth;
            context.Fail("the text does not hold a JSON object");
        }
        _object = _document.get_object();
    }
    catch (const simdjson::simdjson_error&)
    {
        --parsers.Depth;
        context.Fail("the text is not valid JSON");
    }
}

TextHeldDocument::~TextHeldDocument()
{
    // Documents must be destroyed on the thread that made them and in reverse order of creation,
    // as the depth is a thread-local stack index.
    --Parsers().Depth;
}

// Call this after reading the object's members, because unread ones count as leftovers too; a text
// like {"a":1} x fails here.
void TextHeldDocument::Finish()
{
    if (!AtEnd(_document))
        _context.Fail("the text is not valid JSON");
}

} // namespace Cindervault::Storages
