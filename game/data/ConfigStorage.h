#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Cindervault::Storages
{

// A typed configuration table read once at start-up from a JSON text resource under "Configs". The parsed
// table is class-wide: every instance of a storage class sees the same rows.
class ConfigStorage
{
public:
    static constexpr std::string_view PathRoot = "Configs";

    // Reads a text resource by its full name ("Configs/General"); an empty text when there is none.
    using TextSource = std::function<std::string(const std::string& resourcePath)>;

    virtual ~ConfigStorage() = default;

    virtual std::string FileName() const { return {}; }
    // Loads and parses the storage's resources; a ConfigError leaves the tables parsed so far in place.
    virtual void Configure() = 0;
    virtual bool IsLoaded() const = 0;
    // Back to the state before the first Configure (tests and a fresh start of the game flow).
    virtual void Unload() = 0;

    // Replaces where the text comes from (the shipped resources by default); an empty source restores it.
    static void SetTextSource(TextSource source);

protected:
    std::string LoadFile() const;
    std::string LoadFile(std::string_view fileName) const;
    static std::string ResourcePath(std::string_view fileName);
};

} // namespace Cindervault::Storages
