#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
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

    // Reads a text resource by its full name ("Configs/General"); nullopt when there is no such resource.
    using TextSource = std::function<std::optional<std::string>(const std::string& resourcePath)>;
    // Bytes a table text keeps reserved past its end, so that the reader can scan it in place.
    static constexpr std::size_t TextPadding = 64;

    virtual ~ConfigStorage() = default;

    // What Prepare made ready: Apply puts it into the class-wide tables, Error is the failure that ended
    // the reading (Apply then holds what came before it).
    struct Prepared
    {
        std::function<void()> Apply;
        std::exception_ptr Error;
    };

    virtual std::string FileName() const { return {}; }
    using Preparation = std::function<Prepared()>;

    // The job that loads and parses the storage's resources without touching any class-wide table, so that
    // it may run on a worker thread while the main thread goes on. It holds what it needs by value and may
    // outlive the storage; it never throws.
    virtual Preparation Preparer() const = 0;
    // Prepare and Apply at once; a ConfigError then leaves the tables parsed so far in place and is thrown.
    void Configure();
    virtual bool IsLoaded() const = 0;
    // Back to the state before the first Configure (tests and a fresh start of the game flow).
    virtual void Unload() = 0;

    // Replaces where the text comes from (the shipped resources by default); an empty source restores it.
    static void SetTextSource(TextSource source);

protected:
    // A missing resource is a ConfigError naming its file: a game without one of its tables cannot run.
    std::string LoadFile() const;
    static std::string LoadFile(std::string_view fileName);
    static std::string ResourcePath(std::string_view fileName);
};

} // namespace Cindervault::Storages
