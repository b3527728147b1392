/*
 * Turns JSON text into read-only settings objects with typed getters. Load reads a file and passes
 * its text to Parse, which keeps the document only if it is an object and otherwise starts from an
 * empty one. Section and List cut out nested objects as independent settings, each with an origin
 * that extends its parent's, so warnings name the exact place. A missing key gives the default
 * silently, while a value of the wrong kind is logged as well.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Engine
{

// Only declared in the header, so its users do not depend on the JSON library. The value starts as
// an empty object, not as JSON null, so lookups work before anything is parsed. The ordered
// variant keeps the keys in document order, which Keys relies on.
struct ServiceSettings::Document
{
    nlohmann::ordered_json Value = nlohmann::ordered_json::object();
};

namespace
{

// Returns a pointer into the given object, valid only while that object lives, or null when the
// key is missing. A key holding JSON null is found, so it counts as present but of the wrong kind.
const nlohmann::ordered_json* Find(const nlohmann::ordered_json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The array under the key; none when it is missing, and none with a warning when it is something else.
const nlohmann::ordered_json* FindList(const nlohmann::ordered_json& object, std::string_view key,
                                       const std::string& origin)
{
    const auto* value = Find(object, key);
    if (value && !value->is_array())
    {
        Log::Warning("Service settings {}: \"{}\" is not a list", origin, key);
        return nullptr;
    }
    return value;
}

} // namespace

ServiceSettings::ServiceSettings() : _document(std::make_shared<Document>()) {}
ServiceSettings::~ServiceSettings() = default;
// Copies share one document. It is held as const and not changed after construction, so sharing
// cannot let one copy affect another.
ServiceSettings::ServiceSettings(const ServiceSettings&) = default;
ServiceSettings& ServiceSettings::operator=(const ServiceSettings&) = default;

ServiceSettings::ServiceSettings(std::shared_ptr<const Document> document, std::string origin)
    : _document(std::move(document)), _origin(std::move(origin))
{
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        Log::Error("Service settings {} could not be read; the services run with their defaults",
                   file.string());
        // The origin is kept even for an empty document, so later messages and nested sections
        // still name the file.
        return ServiceSettings(std::make_shared<Document>(), file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

ServiceSettings ServiceSettings::Parse(std::string_view text, std::string_view origin)
{
    auto document = std::make_shared<Document>();
    try
    {
        // Parsed into a local and moved over only when it is an object. Text such as [1,2] or a
        // syntax error therefore leaves the empty object in place, and the getters can count on an
        // object.
        auto parsed = nlohmann::ordered_json::parse(text);
        if (parsed.is_object())
            document->Value = std::move(parsed);
        else
            Log::Error("Service settings {}: the document is not a JSON object; the services run with their "
                       "defaults",
                       origin);
    }
    catch (const nlohmann::json::exception& error)
    {
        Log::Error("Service settings {} are damaged ({}); the services run with their defaults", origin,
                   error.what());
    }
    return ServiceSettings(std::move(document), std::string(origin));
}

bool ServiceSettings::Has(std::string_view key) const
{
    // Tests presence only: a key with a value of the wrong kind still gives true, although the
    // matching getter would return its default.
    return _document && Find(_document->Value, key);
}

std::string ServiceSettings::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto* value = _document ? Find(_document->Value, key) : nullptr;
    if (!value)
        return std::string(defaultValue);
    // Numbers are not converted, so an id written as 123 without quotes gives the default.
    if (!value->is_string())
    {
        Log::Warning("Service settings {}: \"{}\" is not a text; using \"{}\"", _origin, key, defaultValue);
        return std::string(defaultValue);
    }
    return value->get<std::string>();
}

int ServiceSettings::GetInt(std::string_view key, int defaultValue) const
{
    const auto* value = _document ? Find(_document->Value, key) : nullptr;
    if (!value)
        return defaultValue;
    if (value->is_number_integer())
    {
        // Read as 64 bits so the range can be checked before narrowing: 3000000000 does not fit an
        // int and gives the default. A value written as 5.0 is a floating-point number to the
        // library and is refused too.
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    Log::Warning("Service settings {}: \"{}\" is not a whole number in range; using {}", _origin, key,
                 defaultValue);
    return defaultValue;
}

double ServiceSettings::GetDouble(std::string_view key, double defaultValue) const
{
    const auto* value = _document ? Find(_document->Value, key) : nullptr;
    if (!value)
        return defaultValue;
    // Whole numbers are accepted here, so 5 reads as 5.0, but a quoted "5" is not.
    if (value->is_number() && std::isfinite(value->get<double>()))
        return value->get<double>();
    Log::Warning("Service settings {}: \"{}\" is not a number; using {}", _origin, key, defaultValue);
    return defaultValue;
}

bool ServiceSettings::GetBool(std::string_view key, bool defaultValue) const
{
    const auto* value = _document ? Find(_document->Value, key) : nullptr;
    if (!value)
        return defaultValue;
    // Neither 0 and 1 nor the text "true" is taken as a boolean.
    if (value->is_boolean())
        return value->get<bool>();
    Log::Warning("Service settings {}: \"{}\" is not true or false; using {}", _origin, key, defaultValue);
    return defaultValue;
}

ServiceSettings ServiceSettings::Section(std::string_view key) const
{
    // Starts empty, so a missing or wrong section is still a usable object whose getters give
    // their defaults, and callers can chain sections without checking. A found section is copied,
    // so it does not depend on its parent's lifetime.
    auto document = std::make_shared<Document>();
    // With origin services.json, the section "store" gets services.json:store, and the first entry
    // of its "products" list gets services.json:store:products[0].
    const std::string origin = _origin + ":" + std::string(key);
    if (const auto* value = _document ? Find(_document->Value, key) : nullptr)
    {
        if (value->is_object())
            document->Value = *value;
        else
            Log::Warning("Service settings {}: \"{}\" is not an object", _origin, key);
    }
    return ServiceSettings(std::move(document), origin);
}

std::vector<ServiceSettings> ServiceSettings::List(std::string_view key) const
{
    std::vector<ServiceSettings> result;
    const auto* value = _document ? FindList(_document->Value, key, _origin) : nullptr;
    if (!value)
        return result;
    for (size_t i = 0; i < value->size(); ++i)
    {
        // The index is the position in the document, not in the result. For [{}, 5, {}] the result
        // has two entries, with origins ending in [0] and [2], and the warning names [1].
        const std::string origin = _origin + ":" + std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object())
        {
            Log::Warning("Service settings {}: the entry is not an object and is skipped", origin);
            continue;
        }
        auto document = std::make_shared<Document>();
        // Each entry gets its own copy, so it stays valid after the parent settings are gone.
        document->Value = (*value)[i];
        result.push_back(ServiceSettings(std::move(document), origin));
    }
    return result;
}

std::vector<std::string> ServiceSettings::GetStringList(std::string_view key) const
{
    std::vector<std::string> result;
    const auto* value = _document ? FindList(_document->Value, key, _origin) : nullptr;
    if (!value)
        return result;
    for (size_t i = 0; i < value->size(); ++i)
    {
        // Good entries keep their order and the rest are dropped: ["a", 1, "b"] gives a and b, so
        // positions in the result can differ from those in the document.
        if ((*value)[i].is_string())
            result.push_back((*value)[i].get<std::string>());
        else
            Log::Warning("Service settings {}:{}[{}]: the entry is not a text and is skipped", _origin, key,
                         i);
    }
    return result;
}

std::vector<std::string> ServiceSettings::Keys() const
{
    std::vector<std::string> keys;
    // Only the top level is listed; keys of nested objects need Section first. Settings that
    // failed to load give an empty list.
    if (_document && _document->Value.is_object())
        for (const auto& item : _document->Value.items())
            keys.push_back(item.key());
    return keys;
}

} // namespace Engine
