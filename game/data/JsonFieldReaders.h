#pragma once

#include "game/data/JsonReadContext.h"
#include "game/foundation/GlobalEnums.h"

#include <simdjson.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value forms of table cells, read straight from a streaming parse into the records. A listed key that
// is absent leaves its field at the record's default; JSON null is refused for numbers, flags and enums and
// reads as absent for texts, lists and records. Only the readers in game/data include this header.
namespace Cindervault::Storages
{

using JsonValue = simdjson::ondemand::value;
using JsonObject = simdjson::ondemand::object;
using JsonType = simdjson::ondemand::json_type;

// A record that declares its fields with CV_RECORD_FIELDS (or writes VisitFields by hand).
template <typename R>
concept Record = requires
{
    R::VisitFields([](std::string_view, auto) {});
};

// The reader of a field whose record kind varies (std::shared_ptr<const T>), and of a list of such fields.
template <typename T> struct KindReader;
template <typename T> struct KindListReader;

// "null", "true", a number as written, a text in quotes, "object" or "array": how errors show a value.
std::string Describe(JsonValue& value);

void ReadValue(JsonValue value, int& field, JsonReadContext& context);
void ReadValue(JsonValue value, float& field, JsonReadContext& context);
void ReadValue(JsonValue value, bool& field, JsonReadContext& context);
void ReadValue(JsonValue value, std::string& field, JsonReadContext& context);

// Member number or member name; an unknown number passes through, since a newer table may hold one.
std::int32_t ReadEnumNumber(JsonValue value, JsonReadContext& context,
                            std::optional<std::int32_t> (*byName)(std::string_view));

template <GlobalEnums::ReflectedEnum E> std::optional<std::int32_t> EnumNumberByName(std::string_view name)
{
    if (auto parsed = GlobalEnums::TryParse<E>(name))
        return static_cast<std::int32_t>(*parsed);
    for (const auto& entry : GlobalEnums::EnumEntries<E>())
    {
        if (entry.Name.size() != name.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(entry.Name[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same)
            return static_cast<std::int32_t>(entry.Value);
    }
    return std::nullopt;
}

template <GlobalEnums::ReflectedEnum E> void ReadValue(JsonValue value, E& field, JsonReadContext& context)
{
    field = static_cast<E>(ReadEnumNumber(value, context, &EnumNumberByName<E>));
}

template <Record R> void FillObject(JsonObject object, R& record, JsonReadContext& context);
template <Record R> void ReadValue(JsonValue value, R& field, JsonReadContext& context);
template <Record R> void ReadValue(JsonValue value, std::optional<R>& field, JsonReadContext& context);
template <typename T> void ReadValue(JsonValue value, std::vector<T>& field, JsonReadContext& context);
template <typename T>
requires requires(JsonValue value, JsonReadContext& context)
{
    KindReader<T>::Read(value, context);
}
void ReadValue(JsonValue value, std::shared_ptr<const T>& field, JsonReadContext& context)
{
    field = KindReader<T>::Read(value, context);
}
template <typename T>
requires requires(JsonValue value, JsonReadContext& context)
{
    KindListReader<T>::Read(value, context);
}
void ReadValue(JsonValue value, std::vector<std::shared_ptr<const T>>& field, JsonReadContext& context)
{
    field = KindListReader<T>::Read(value, context);
}

// A broken document met in the middle of a cell; names the cell.
[[noreturn]] void FailJson(const simdjson::simdjson_error& error, JsonReadContext& context);

// Each key that names a field is read into it; other keys are skipped unread.
template <Record R> void FillObject(JsonObject object, R& record, JsonReadContext& context)
{
    try
    {
        for (auto member : object)
        {
            simdjson::ondemand::field field = std::move(member);
            // Compared as written: the tables' keys hold no escapes.
            const simdjson::ondemand::raw_json_string key = field.key();
            auto scope = context.EnterRawKey(key.raw());
            try
            {
                bool matched = false;
                R::VisitFields(
                    [&](std::string_view name, auto pointer)
                    {
                        if (!matched && key.unsafe_is_equal(name))
                        {
                            matched = true;
                            ReadValue(field.value(), record.*pointer, context);
                        }
                    });
            }
            catch (const simdjson::simdjson_error& error)
            {
                FailJson(error, context);
            }
        }
    }
    catch (const simdjson::simdjson_error& error)
    {
        FailJson(error, context);
    }
}

template <Record R> void ReadValue(JsonValue value, R& field, JsonReadContext& context)
{
    const JsonType type = value.type();
    if (type == JsonType::null)
        return;
    if (type != JsonType::object)
        context.Fail("expected an object");
    FillObject(value.get_object(), field, context);
}

template <Record R> void ReadValue(JsonValue value, std::optional<R>& field, JsonReadContext& context)
{
    if (value.type() == JsonType::null)
        return;
    field.emplace();
    ReadValue(value, *field, context);
}

template <typename T> void ReadValue(JsonValue value, std::vector<T>& field, JsonReadContext& context)
{
    const JsonType type = value.type();
    if (type == JsonType::null)
    {
        field.clear();
        return;
    }
    if (type != JsonType::array)
        context.Fail("expected an array");
    std::vector<T> result;
    std::size_t index = 0;
    for (auto element : value.get_array())
    {
        auto scope = context.EnterIndex(index++);
        T item{};
        ReadValue(element.value(), item, context);
        result.push_back(std::move(item));
    }
    field = std::move(result);
}

// The keys present in an object (a key with a null value counts), for the readers that pick a record kind
// by them. The object is rewound afterwards, so that it can be read in full.
class KeySet
{
public:
    KeySet(JsonObject& object, JsonReadContext& context);
    bool Has(std::string_view key) const;
    bool HasAll(std::initializer_list<std::string_view> keys) const
    {
        for (auto key : keys)
            if (!Has(key))
                return false;
        return true;
    }

private:
    std::array<simdjson::ondemand::raw_json_string, 24> _keys;
    std::size_t _count = 0;
    bool _overflow = false;
    JsonObject* _object;
};

// The text of a cell that holds JSON as text; any other value fails. A value is read once only.
std::string_view TextHeldText(JsonValue& value, JsonReadContext& context);

// Parses the JSON text held in a table cell (one JSON object); a parser of its own per nesting depth
// leaves the enclosing document intact.
class TextHeldDocument
{
public:
    TextHeldDocument(std::string_view text, JsonReadContext& context);
    ~TextHeldDocument();
    TextHeldDocument(const TextHeldDocument&) = delete;
    TextHeldDocument& operator=(const TextHeldDocument&) = delete;

    JsonObject& Object() { return _object; }
    // Fails when anything but blanks follows the object.
    void Finish();

private:
    JsonReadContext& _context;
    simdjson::ondemand::document _document;
    JsonObject _object;
};

// Whether nothing but blanks is left after what was read of the document.
bool AtEnd(simdjson::ondemand::document& document);

// The text without the blanks around it.
std::string_view Trim(std::string_view text);

// Calls read(value) with the value of a standalone JSON text (tests and tools feed single cells this way).
template <typename F> auto ReadJsonText(std::string_view json, F&& read)
{
    const std::string wrapped = "[" + std::string(json) + "]";
    simdjson::padded_string padded(wrapped);
    simdjson::ondemand::parser parser;
    auto document = parser.iterate(padded);
    for (auto element : document.get_array())
        return read(element.value());
    throw simdjson::simdjson_error(simdjson::EMPTY);
}

} // namespace Cindervault::Storages
