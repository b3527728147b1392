/*
 * Renders the showcase picture once for each id in LanguageIds and checks both the file on disk
 * and the runner's report of it. The size comes from the written PNG itself, while text, fit, font
 * size and line count come from the label records in the result. One runner serves the whole loop,
 * but the log capture is new for each language, so a warning is counted against the language that
 * caused it.
 */
#include "engine/core/Log.h"
#include "game/data/LocalizationConfigStorage.h"
#include "support/TestSupport.h"
#include "tools/showcase/ShowcaseRunner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <set>

namespace
{

using Cindervault::Showcase::ShowcaseRunner;

// Width and height from the PNG header, so a picture of the wrong size or a non-PNG fails.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A PNG opens with 8 signature bytes, a 4-byte chunk length and the 4-byte IHDR tag, so width
    // starts at byte 16 and height at byte 20; 24 bytes cover both.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A missing file or one shorter than 24 bytes leaves the stream failed, and so ends in the
    // same {0, 0} as a wrong signature.
    if (!in || !std::equal(signature.begin(), signature.end(), header.begin()))
        return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
    auto read = [&](int at)
    {
        return static_cast<std::uint32_t>(header[at]) << 24 |
               static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    return {read(16), read(20)};
}

TEST(Showcase, EveryLanguageRendersWithAllGlyphsAndEveryLabelInsideItsBox)
{
    TestSupport::TempDir out;
    TestSupport::TempDir data;
    ShowcaseRunner runner(TestSupport::SourceDir() / "assets", data.Path());

    for (std::string_view id : Cindervault::Storages::LocalizationConfigStorage::LanguageIds)
    {
        const std::string language(id);
        SCOPED_TRACE(language);
        Engine::LogCapture log;
        const auto result = runner.Run(language, out.Path());

        ASSERT_TRUE(result.Saved);
        EXPECT_EQ(PngSize(result.Picture), std::make_pair(std::uint32_t{ShowcaseRunner::Width},
                                                          std::uint32_t{ShowcaseRunner::Height}));
        for (const std::string& warning : log.Messages(Engine::LogLevel::Warning))
            EXPECT_EQ(warning.find("No font has a glyph"), std::string::npos) << warning;
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();

        std::set<std::string> names;
        for (const auto& label : result.Labels)
        {
            SCOPED_TRACE(label.Name);
            names.insert(label.Name);
            // An empty text is a key the tables lack in this language.
            EXPECT_FALSE(label.Text.empty() || label.Text == "<b></b>");
            EXPECT_TRUE(label.Fits) << label.Text;
            EXPECT_GE(label.FontSize, label.MinSize) << label.Text;
            EXPECT_GE(label.Lines, 1);
        }
        // The loop above judges just the labels that were reported; a label left out altogether is
        // caught here.
        for (const char* name : {"WeaponTitle", "WeaponDesc", "WeaponPrice", "MemoryTitle", "MemoryDesc",
                                 "WindowTitle", "WindowDesc", "ConfirmButtonLabel", "CancelButtonLabel"})
            EXPECT_TRUE(names.count(name)) << name;
    }
}

} // namespace
