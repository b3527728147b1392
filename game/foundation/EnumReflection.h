#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Names of enum members, for localisation keys, analytics and readable logs. Each enum is written once as
// an X-macro list, so its values and its name table cannot drift apart.
namespace Cindervault::GlobalEnums
{

template <typename E> struct EnumEntry
{
    E Value;
    std::string_view Name;
};

// CV_DEFINE_ENUM declares, beside each enum, a function `CvEnumTableOf(E)` found by argument-dependent
// lookup; its return type carries the enum's name and member table.
template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E value)
{
    {
        decltype(CvEnumTableOf(value))::TypeName
        } -> std::convertible_to<std::string_view>;
};

template <ReflectedEnum E> using EnumTableOf = decltype(CvEnumTableOf(E{}));

template <ReflectedEnum E> constexpr std::string_view EnumTypeName()
{
    return EnumTableOf<E>::TypeName;
}

template <ReflectedEnum E> constexpr std::span<const EnumEntry<E>> EnumEntries()
{
    return EnumTableOf<E>::Entries;
}

// The member's name, or empty when the value is no named member (a newer table may hold such values).
template <ReflectedEnum E> constexpr std::string_view NameOf(E value)
{
    for (const auto& entry : EnumEntries<E>())
        if (entry.Value == value)
            return entry.Name;
    return {};
}

template <ReflectedEnum E> constexpr bool IsDefined(E value)
{
    return !NameOf(value).empty();
}

// The member's name; a value that is no named member reads as its decimal number, so it still round-trips.
template <ReflectedEnum E> std::string ToString(E value)
{
    if (auto name = NameOf(value); !name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::int32_t>(value));
}

// Accepts a member name (exact case) or a decimal integer, which passes through even when it names no member.
template <ReflectedEnum E> std::optional<E> TryParse(std::string_view text)
{
    for (const auto& entry : EnumEntries<E>())
        if (entry.Name == text)
            return entry.Value;
    std::int32_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, number);
    if (text.empty() || error != std::errc() || end != last)
        return std::nullopt;
    return static_cast<E>(number);
}

template <ReflectedEnum E> bool TryParse(std::string_view text, E& result)
{
    if (auto parsed = TryParse<E>(text))
    {
        result = *parsed;
        return true;
    }
    return false;
}

template <ReflectedEnum E> constexpr std::int32_t ToInt(E value)
{
    return static_cast<std::int32_t>(value);
}

// The localisation key of a value: type name and member name, "_" between each lower-case letter and the
// upper-case letter after it, all lower-cased ("DebuffType::GutPunch" -> "debuff_type_gut_punch"). A value
// that is no member contributes its number.
template <ReflectedEnum E> std::string ToLocalizationKey(E value)
{
    const std::string raw = std::string(EnumTypeName<E>()) + ToString(value);
    std::string key;
    key.reserve(raw.size() + 8);
    for (size_t i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        const bool lower = c >= 'a' && c <= 'z';
        key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        if (lower && i + 1 < raw.size() && raw[i + 1] >= 'A' && raw[i + 1] <= 'Z')
            key.push_back('_');
    }
    return key;
}

} // namespace Cindervault::GlobalEnums

#define CV_ENUM_MEMBER_(name, value) name = value,
#define CV_ENUM_ENTRY_(name, value) {Type::name, #name},

// Declares `enum class Name : int32_t` from LIST(X), a list of X(Member, value), with its name table.
#define CV_DEFINE_ENUM(Name, LIST)                                                                           \
    enum class Name : std::int32_t                                                                           \
    {                                                                                                        \
        LIST(CV_ENUM_MEMBER_)                                                                                \
    };                                                                                                       \
    struct Name##EnumTable_                                                                                  \
    {                                                                                                        \
        using Type = Name;                                                                                   \
        static constexpr std::string_view TypeName = #Name;                                                  \
        static constexpr ::Cindervault::GlobalEnums::EnumEntry<Type> Entries[] = {LIST(CV_ENUM_ENTRY_)};     \
    };                                                                                                       \
    constexpr Name##EnumTable_ CvEnumTableOf(Name)                                                           \
    {                                                                                                        \
        return {};                                                                                           \
    }
