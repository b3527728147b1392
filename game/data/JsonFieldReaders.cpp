#include "game/data/JsonFieldReaders.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Cindervault::Storages
{
namespace
{

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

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

std::optional<std::int64_t> IntegralNumber(const Json& value)
{
    if (value.is_number_integer())
    {
        if (value.is_number_unsigned())
        {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return std::nullopt;
            return static_cast<std::int64_t>(number);
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float())
    {
        const double number = value.get<double>();
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e18)
            return static_cast<std::int64_t>(number);
        return std::nullopt;
    }
    if (value.is_string())
        return ParseNumberText<std::int64_t>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::int32_t ToInt32(std::optional<std::int64_t> number, const Json& value, JsonReadContext& context)
{
    if (!number)
        context.Fail("expected a whole number, found " + value.dump());
    if (*number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        context.Fail("number out of range: " + value.dump());
    return static_cast<std::int32_t>(*number);
}

} // namespace

bool HasKey(const Json& object, std::string_view key)
{
    return object.is_object() && object.contains(key);
}

void ReadValue(const Json& value, int& field, JsonReadContext& context)
{
    field = ToInt32(IntegralNumber(value), value, context);
}

void ReadValue(const Json& value, float& field, JsonReadContext& context)
{
    if (value.is_number())
    {
        field = value.get<float>();
        return;
    }
    if (value.is_string())
    {
        if (auto number = ParseNumberText<float>(value.get_ref<const std::string&>()))
        {
            field = *number;
            return;
        }
    }
    context.Fail("expected a number, found " + value.dump());
}

void ReadValue(const Json& value, bool& field, JsonReadContext& context)
{
    if (value.is_boolean())
    {
        field = value.get<bool>();
        return;
    }
    if (value.is_string())
    {
        const std::string text(Trim(value.get_ref<const std::string&>()));
        std::string lower;
        for (char c : text)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (lower == "true" || lower == "false")
        {
            field = lower == "true";
            return;
        }
    }
    context.Fail("expected true or false, found " + value.dump());
}

void ReadValue(const Json& value, std::string& field, JsonReadContext& context)
{
    if (value.is_null())
        field.clear();
    else if (value.is_string())
        field = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
        field = value.dump();
    else
        context.Fail("expected a text, found " + std::string(value.type_name()));
}

std::int32_t ReadEnumNumber(const Json& value, JsonReadContext& context,
                            std::optional<std::int32_t> (*byName)(std::string_view))
{
    if (value.is_string())
    {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        if (auto number = byName(text))
            return *number;
        if (auto number = ParseNumberText<std::int64_t>(text))
            return ToInt32(number, value, context);
        context.Fail("\"" + std::string(text) + "\" is neither a member name nor a number");
    }
    if (value.is_number())
        return ToInt32(IntegralNumber(value), value, context);
    context.Fail("expected a member name or number, found " + value.dump());
}

Json ParseTextHeldObject(const Json& value, JsonReadContext& context)
{
    if (!value.is_string())
        context.Fail("expected a text holding a JSON object, found " + std::string(value.type_name()));
    const auto& text = value.get_ref<const std::string&>();
    if (Trim(text).empty())
        context.Fail("expected a text holding a JSON object, found the empty text");
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        context.Fail("the text is not valid JSON");
    if (!parsed.is_object())
        context.Fail("the text does not hold a JSON object");
    return parsed;
}

} // namespace Cindervault::Storages
