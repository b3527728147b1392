#include "game/player/save/SaveRecordCodec.h"

#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTestBytes.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <new>

// Counts what this test binary holds on the heap, so the peak a hostile file drives the readers to can be
// measured without timing anything.
namespace
{

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void Held(void* pointer)
{
    std::size_t now = heldBytes += malloc_usable_size(pointer);
    std::size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now))
    {
    }
}

void* Allocate(std::size_t size)
{
    void* pointer = std::malloc(size ? size : 1);
    if (!pointer)
        throw std::bad_alloc();
    Held(pointer);
    return pointer;
}

void Release(void* pointer) noexcept
{
    if (!pointer)
        return;
    heldBytes -= malloc_usable_size(pointer);
    std::free(pointer);
}

} // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* pointer) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer) noexcept
{
    Release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    Release(pointer);
}

namespace
{

using namespace NrbfTest;

// One class declaring as many empty member names, each typed as a string, as fit the largest file the
// reader accepts; the file ends there.
std::vector<std::uint8_t> ManyMemberNames()
{
    constexpr std::size_t fileBytes = 16u << 20;
    constexpr std::int32_t count = (fileBytes - 64) / 2;
    Bytes file;
    file.FileHeader(1).U8(SystemClassWithMembersAndTypes).I32(1).Str("R").I32(count);
    std::vector<std::uint8_t> bytes = file.Data();
    bytes.insert(bytes.end(), count, 0);       // empty names
    bytes.insert(bytes.end(), count, TString); // member types
    return bytes;
}

// A million empty strings beside a root string: a well-formed file of 6 MB.
std::vector<std::uint8_t> MillionEmptyStrings()
{
    Bytes file;
    file.FileHeader(1);
    for (std::int32_t id = 1; id <= 1'000'000; ++id)
        file.String(id, "");
    file.Finish();
    return file.Data();
}

// The highest number of bytes held at once while running the reader, beyond what was held before.
std::size_t PeakOf(const std::function<void()>& run)
{
    std::size_t before = heldBytes.load();
    peakBytes = before;
    run();
    return peakBytes.load() - before;
}

} // namespace

TEST(SaveReaderMemory, AHostileFileTakesNoMoreThanASmallMultipleOfItsSize)
{
    Engine::LogCapture log; // the refusals are expected
    struct Case
    {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"one class with millions of member names", ManyMemberNames()});
    cases.push_back({"a million empty strings", MillionEmptyStrings()});
    for (const auto& testCase : cases)
    {
        const std::size_t budget = 8 * testCase.Bytes.size() + (8u << 20);
        std::size_t graph = PeakOf([&] { (void)Engine::NrbfReader::Read(testCase.Bytes); });
        std::size_t record =
            PeakOf([&] { (void)Cindervault::SaveLoadLogic::DeserializeProfile(testCase.Bytes); });
        std::cout << testCase.Name << " (" << testCase.Bytes.size() << " bytes): peak " << graph
                  << " bytes through the object graph, " << record << " bytes through the profile reader\n";
        EXPECT_LE(graph, budget) << testCase.Name;
        EXPECT_LE(record, budget) << testCase.Name;
    }
}
