/*
 * Converts between save files and JSON on the command line. to-json reads the whole file, asks for
 * the stored root type's name, picks the matching deserializer and prints the record to stdout.
 * from-json parses the document, builds the record named by --kind, serializes it and only then
 * opens the output file. The helpers print their own error line and hand back an empty result or
 * status 1; exceptions end in FromJsonCommand or main.
 */
#include "SaveJson.h"

#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "game/player/save/SaveRecordCodec.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace
{

using namespace Cindervault::SaveLoadLogic;

// Files past the codec's own limit are refused before they are read into memory.
constexpr std::uintmax_t MaxFileBytes = Engine::NrbfReadLimits{}.MaxBytes;

// Returns nothing after printing the reason. An empty file counts as read and gives no bytes,
// which is left for the codec to judge.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path)
{
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error)
    {
        std::cerr << "savetool: cannot read " << path << ": " << error.message() << "\n";
        return std::nullopt;
    }
    if (size > MaxFileBytes)
    {
        std::cerr << "savetool: " << path << " is larger than " << MaxFileBytes << " bytes\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open leaves the stream failed without end of file.
    if (!in && !in.eof())
    {
        std::cerr << "savetool: cannot read " << path << "\n";
        return std::nullopt;
    }
    return bytes;
}

// Prints the JSON; a file that holds no readable record is one line on stderr.
template <typename Record>
int PrintJson(const std::string& path, const std::vector<std::uint8_t>& bytes,
              std::optional<Record> (*read)(std::span<const std::uint8_t>, SaveReadReport&))
{
    SaveReadReport report;
    // The caller fixes Record and passes the deserializer that yields it, so both kinds share the
    // same printing and error line.
    auto record = read(bytes, report);
    if (!record)
    {
        std::cerr << "savetool: " << path << " is no readable save file: " << report.Error << "\n";
        return 1;
    }
    // The reader has made every text valid UTF-8; replacing stays as a guard so printing cannot throw.
    std::string text =
        SaveTool::ToJson(*record).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // Repaired texts are only a warning: it goes to stderr so that stdout stays one JSON document,
    // and the status stays 0.
    if (report.RepairedTexts)
        std::cerr << "savetool: " << path << ": " << report.RepairedTexts
                  << " texts held bytes that are not UTF-8; shown with U+FFFD in their place\n";
    std::cout << text << "\n";
    return 0;
}

int ToJsonCommand(const std::string& path)
{
    auto bytes = ReadFile(path);
    if (!bytes)
        return 1;
    std::string error;
    // The file names its own root type, so to-json needs no --kind; the name has to be known
    // before a deserializer can be chosen.
    auto rootName = StoredRootTypeName(*bytes, error);
    if (!rootName)
    {
        std::cerr << "savetool: " << path << " is no readable save file: " << error << "\n";
        return 1;
    }
    if (*rootName == "Cindervault.SaveLoadLogic.ProfileSaveData")
        return PrintJson<ProfileSaveData>(path, *bytes, &DeserializeProfile);
    if (*rootName == "Cindervault.SaveLoadLogic.PlayerCardsSaveData")
        return PrintJson<PlayerCardsSaveData>(path, *bytes, &DeserializePlayerCards);
    std::cerr << "savetool: " << path << " holds \"" << *rootName << "\", which is no save record\n";
    return 1;
}

int FromJsonCommand(const std::string& jsonPath, const std::string& outPath, const std::string& kind)
{
    std::ifstream in(jsonPath);
    if (!in)
    {
        std::cerr << "savetool: cannot open " << jsonPath << "\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    try
    {
        auto json = nlohmann::json::parse(in);
        // A document may leave the key out. When present it has to agree, so "cards" given with
        // --kind profile stops here instead of being read by the profile's field names.
        if (json.contains("kind") && json.at("kind") != kind)
            throw std::invalid_argument("the document is of kind " + json.at("kind").dump() + ", not \"" +
                                        kind + "\"");
        bytes = kind == "profile" ? Serialize(SaveTool::ProfileFromJson(json))
                                  : Serialize(SaveTool::CardsFromJson(json));
    }
    catch (const std::exception& error)
    {
        std::cerr << "savetool: " << jsonPath << ": " << error.what() << "\n";
        return 1;
    }
    // An empty result counts as a failure to serialize. Leaving before the stream below opens
    // keeps an existing output file untouched, since trunc would empty it.
    if (bytes.empty())
    {
        std::cerr << "savetool: " << jsonPath << ": the record could not be written\n";
        return 1;
    }
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the check that
    // follows.
    out.close();
    if (!out)
    {
        std::cerr << "savetool: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}

int Run(int argc, char** argv)
{
    CLI::App app{"Reads and writes the game's save files"};
    // Exactly one subcommand must be given, which is why Run can go on to from-json when to-json
    // was not parsed.
    app.require_subcommand(1);

    std::string file;
    auto* toJson = app.add_subcommand("to-json", "print a save file as JSON");
    toJson->add_option("FILE", file, "save file")->required();

    std::string jsonPath, outPath, kind;
    auto* fromJson = app.add_subcommand("from-json", "write a save file from JSON");
    fromJson->add_option("JSON", jsonPath, "JSON document as to-json prints it")->required();
    fromJson->add_option("OUT", outPath, "save file to write")->required();
    fromJson->add_option("--kind", kind, "record kind")
        ->required()
        ->check(CLI::IsMember({"profile", "cards"}));

    // The macro returns from Run itself on bad arguments or a request for help, so the commands
    // below get complete ones.
    CLI11_PARSE(app, argc, argv);
    if (toJson->parsed())
        return ToJsonCommand(file);
    return FromJsonCommand(jsonPath, outPath, kind);
}

} // namespace

// Every failure is one line on stderr and exit status 1, whatever the file holds.
int main(int argc, char** argv)
{
    // The game's log would add a second line for every refused file; the tool reports its own.
    Engine::Log::SilenceConsole();
    try
    {
        return Run(argc, argv);
    }
    catch (const std::exception& error)
    {
        std::cerr << "savetool: " << error.what() << "\n";
    }
    catch (...)
    {
        std::cerr << "savetool: unexpected failure\n";
    }
    return 1;
}
