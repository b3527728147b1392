/*
 * Checks the text form of new GUIDs and their independence from the seeded Random generator. One
 * test draws 500 and expects the right shape and no repeats; the other reseeds Random around
 * NewGuid to see whether either disturbs the other.
 */
#include "engine/core/Guid.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using namespace Engine;

namespace
{

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": lower-case hex, version 4, variant 10xx (y is 8, 9, a or b).
bool HasVersion4Shape(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Fails both for a dash out of place and for a missing one.
        if (dash != (c == '-'))
            return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

} // namespace

TEST(Guid, IsLowerCaseVersion4Text)
{
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i)
    {
        auto guid = Guid::NewGuid();
        ASSERT_TRUE(HasVersion4Shape(guid)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST(Guid, NeitherFollowsNorShiftsTheSeededGenerator)
{
    Random::Seed(99);
    const auto a = Guid::NewGuid();
    const float afterFirst = Random::Value();

    Random::Seed(99);
    const auto b = Guid::NewGuid();
    EXPECT_NE(a, b);
    // Equal values after equal seeds show that NewGuid took nothing from the seeded sequence.
    EXPECT_EQ(Random::Value(), afterFirst);
}
