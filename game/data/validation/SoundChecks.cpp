/*
 * Reports sounds that would tire the player: turn sounds with too few variants and music loops
 * that are too short. Lengths are computed from the header fields of WAV and Ogg Vorbis files,
 * without decoding any audio. A clip whose length cannot be read gives no value and is passed
 * over.
 */
#include "game/data/validation/ValidationRun.h"

#include <fstream>
#include <iterator>

namespace Cindervault::Validation::Checks
{

namespace
{

// Reads from the last byte down, so the first byte ends up lowest: 44 AC 00 00 becomes 0xAC44, or
// 44100. The caller must make sure the bytes exist, and size may be at most 4.
uint32_t ReadLittle(const std::string& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Walks the chunks and divides the size of the data chunk by the byte rate: 882000 bytes at 176400
// per second last 5 seconds.
std::optional<float> WavSeconds(const std::string& bytes)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    uint32_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const uint32_t size = ReadLittle(bytes, at + 4, 4);
        // The byte rate lies 8 bytes into the chunk's content, after its 8 byte header. It has to
        // be read before the data chunk is met, or there is nothing to divide by and no length is
        // returned.
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 20 <= bytes.size())
            bytesPerSecond = ReadLittle(bytes, at + 16, 4);
        else if (bytes.compare(at, 4, "data") == 0)
            return bytesPerSecond ? std::optional<float>(static_cast<float>(size) / bytesPerSecond)
                                  : std::nullopt;
        // RIFF pads chunks to an even length without counting the pad byte in the size, so a chunk
        // of size 5 takes 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<float> OggVorbisSeconds(const std::string& bytes)
{
    // The sample rate is in the identification header; the last page's granule position counts the samples.
    const auto header = bytes.find("\x01vorbis");
    const auto last = bytes.rfind("OggS");
    // The rate ends 16 bytes after the start of the header and the granule position ends 14 bytes
    // into the page, so these tests cover all reads below.
    if (header == std::string::npos || last == std::string::npos || header + 16 > bytes.size() ||
        last + 14 > bytes.size())
        return std::nullopt;
    const uint32_t rate = ReadLittle(bytes, header + 12, 4);
    // The position has 64 bits and is joined from two halves, low half first. 1323000 samples at a
    // rate of 44100 last 30 seconds.
    const uint64_t samples =
        ReadLittle(bytes, last + 6, 4) | (static_cast<uint64_t>(ReadLittle(bytes, last + 10, 4)) << 32);
    if (rate == 0)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(samples) / rate);
}

} // namespace

// The content decides the format, not the file extension: WAV is tried first, then Ogg Vorbis.
std::optional<float> ClipSeconds(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto seconds = WavSeconds(bytes))
        return seconds;
    return OggVorbisSeconds(bytes);
}

void ValidationRun::CheckSoundVariety(const AssetKeyMap& music, const AssetKeyMap& sounds)
{
    using Utils::Modules::AudioTypeSound;
    const std::string where = std::string(AudioLibraryLoader::Name) + "._sounds";
    // Heard at every hit and every card moved: one clip repeated ticks like a clock.
    for (auto type :
         {AudioTypeSound::Card, AudioTypeSound::CardPick, AudioTypeSound::HitSword, AudioTypeSound::HitMace,
          AudioTypeSound::HitHammer, AudioTypeSound::HitBow, AudioTypeSound::HitStaff})
    {
        const std::string name = GlobalEnums::ToString(type);
        const auto variants = sounds.Resolve(*_sources.Catalog, name).size();
        // A sound with no variants at all is not reported here; this rule is only about
        // repetition.
        if (variants != 0 && variants < MinTurnSoundVariants)
            Report("scene/libraries.json", where, name,
                   "is heard every turn and has " + std::to_string(variants) + " variant" +
                       (variants == 1 ? "" : "s") + "; at least " + std::to_string(MinTurnSoundVariants) +
                       " keep it from repeating");
    }
    const auto entries = GlobalEnums::EnumEntries<Utils::Modules::AudioTypeMusic>();
    // Counting starts at 1, so the first entry of the enumeration is left out.
    for (size_t i = 1; i < entries.size(); ++i)
        for (const auto& catalogKey : music.Resolve(*_sources.Catalog, std::string(entries[i].Name)))
        {
            if (!_sources.Catalog->HasMusic(catalogKey))
                continue;
            const auto seconds = ClipSeconds(_sources.Catalog->GetMusicPath(catalogKey));
            // The length is cut to whole seconds only in the message; the comparison uses the
            // exact value.
            if (seconds && *seconds < MinMusicLoopSeconds)
                Report("scene/libraries.json", std::string(AudioLibraryLoader::Name) + "._music",
                       std::string(entries[i].Name),
                       "the loop lasts " + std::to_string(static_cast<int>(*seconds)) + " s; at least " +
                           std::to_string(static_cast<int>(MinMusicLoopSeconds)) +
                           " s keep it from coming round audibly");
        }
}

} // namespace Cindervault::Validation::Checks
