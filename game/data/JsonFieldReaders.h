#pragma once

#include "game/data/JsonReadContext.h"
#include "game/foundation/GlobalEnums.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value forms of table cells. A listed key that is absent leaves its field at the record's default;
// JSON null is refused for numbers, flags and enums and reads as absent for texts, lists and records.
namespace Cindervault::Storages
{

using Json = nlohmann::json;

bool HasKey(const Json& object, std::string_view key);

void ReadValue(const Json& value, int& field, JsonReadContext& context);
void ReadValue(const Json& value, float& field, JsonReadContext& context);
void ReadValue(const Json& value, bool& field, JsonReadContext& context);
void ReadValue(const Json& value, std::string& field, JsonReadContext& context);

// Member number or member name; an unknown number passes through, since a newer table may hold one.
std::int32_t ReadEnumNumber(const Json& value, JsonReadContext& context,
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

template <GlobalEnums::ReflectedEnum E> void ReadValue(const Json& value, E& field, JsonReadContext& context)
{
    field = static_cast<E>(ReadEnumNumber(value, context, &EnumNumberByName<E>));
}

// A nested record; its namespace declares Fill(const Json&, Record&, JsonReadContext&).
template <typename R>
requires requires(const Json& json, R& record, JsonReadContext& context)
{
    Fill(json, record, context);
}
void ReadValue(const Json& value, R& field, JsonReadContext& context)
{
    if (value.is_null())
        return;
    if (!value.is_object())
        context.Fail("expected an object");
    Fill(value, field, context);
}

template <typename R>
requires requires(const Json& json, R& record, JsonReadContext& context)
{
    Fill(json, record, context);
}
void ReadValue(const Json& value, std::optional<R>& field, JsonReadContext& context)
{
    if (value.is_null())
        return;
    field.emplace();
    ReadValue(value, *field, context);
}

template <typename T> void ReadValue(const Json& value, std::vector<T>& field, JsonReadContext& context)
{
    if (value.is_null())
    {
        field.clear();
        return;
    }
    if (!value.is_array())
        context.Fail("expected an array");
    std::vector<T> result;
    result.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
    {
        auto scope = context.EnterIndex(i);
        T element{};
        ReadValue(value[i], element, context);
        result.push_back(std::move(element));
    }
    field = std::move(result);
}

template <typename T>
void ReadField(const Json& object, std::string_view key, T& field, JsonReadContext& context)
{
    auto found = object.find(key);
    if (found == object.end())
        return;
    auto scope = context.Enter(key);
    ReadValue(*found, field, context);
}

// A table cell that holds JSON as text: the string must hold one JSON object.
Json ParseTextHeldObject(const Json& value, JsonReadContext& context);

} // namespace Cindervault::Storages
