#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The settings of the outside services (addresses, keys, unit and product ids), read from a JSON document.
// The file is outside input: a missing or damaged one is logged and reads as empty, so every getter gives
// its default; a value of the wrong type is logged and gives the default too.
class ServiceSettings
{
public:
    ServiceSettings();
    ~ServiceSettings();
    ServiceSettings(const ServiceSettings&);
    ServiceSettings& operator=(const ServiceSettings&);

    static ServiceSettings Load(const std::filesystem::path& file);
    static ServiceSettings Parse(std::string_view text, std::string_view origin = "service settings");

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // A nested object; empty when missing.
    ServiceSettings Section(std::string_view key) const;
    // The objects of a nested array; entries that are not objects are logged and skipped.
    std::vector<ServiceSettings> List(std::string_view key) const;
    // A list of texts; an entry of another kind is skipped with a warning.
    std::vector<std::string> GetStringList(std::string_view key) const;
    // The string keys of this object, in document order.
    std::vector<std::string> Keys() const;

private:
    struct Document;
    ServiceSettings(std::shared_ptr<const Document> document, std::string origin);

    std::shared_ptr<const Document> _document;
    std::string _origin;
};

} // namespace Engine
