/*
 * Runs the load steps common to configuration storages: Configure runs the prepared job, applies
 * its result and reports its failure, and LoadFile fetches the text.
 */
#include "game/data/ConfigStorage.h"

#include "engine/assets/TextResources.h"
#include "game/data/ConfigError.h"

namespace Cindervault::Storages
{
namespace
{

// A function-local static is built on first use, so it is ready whenever it is first asked for.
ConfigStorage::TextSource& Source()
{
    static ConfigStorage::TextSource source;
    return source;
}

} // namespace

void ConfigStorage::SetTextSource(TextSource source)
{
    Source() = std::move(source);
}

void ConfigStorage::Configure()
{
    Prepared prepared = Preparer()();
    // Applying must come first, as rethrowing would drop the tables parsed before the failure.
    if (prepared.Apply)
        prepared.Apply();
    if (prepared.Error)
        std::rethrow_exception(prepared.Error);
}

std::string ConfigStorage::ResourcePath(std::string_view fileName)
{
    return std::string(PathRoot) + "/" + std::string(fileName);
}

std::string ConfigStorage::LoadFile() const
{
    return LoadFile(FileName());
}

std::string ConfigStorage::LoadFile(std::string_view fileName)
{
    const std::string path = ResourcePath(fileName);
    // An empty std::function tests false, which selects the shipped resources.
    std::optional<std::string> text =
        Source() ? Source()(path) : Engine::TextResources::TryLoad(path, TextPadding);
    if (!text)
        throw ConfigError("table \"" + path + "\": the file " + path + ".json is missing");
    return std::move(*text);
}

} // namespace Cindervault::Storages
