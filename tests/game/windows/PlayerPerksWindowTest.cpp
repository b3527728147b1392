/*
 * Checks the rules behind the perks window without building one: which face a card gets, when a
 * held perk may be replaced, which buttons show, and when cards turn. Faces, replacement and
 * delays are static functions of their arguments, while the buttons follow an object that goes
 * from StartReplacement through Select to Finish.
 */
#include "game/windows/PlayerPerksWindowState.h"

#include <gtest/gtest.h>

namespace
{

using Cindervault::GlobalEnums::PlayerPerkType;
using Cindervault::SaveLoadLogic::PlayerPerkSaveItem;
using Cindervault::UI::PerkCardFace;
using Cindervault::UI::PlayerPerksWindowState;

PlayerPerkSaveItem Slot(PlayerPerkType type, int unlockLevel)
{
    PlayerPerkSaveItem record;
    record.PerkType = type;
    record.UnlockLevel = unlockLevel;
    return record;
}

TEST(PlayerPerksWindowState, FaceFollowsRecordAndHeroLevel)
{
    struct Case
    {
        PlayerPerkSaveItem record;
        int heroLevel;
        PerkCardFace face;
    };
    // The unlock level is inclusive: a slot for 5 is locked at 4 and open at 5. A held perk wins
    // over the level, so Genius with 12 is Active at 5, and an empty slot with unlock level 0 is
    // Hidden.
    const Case cases[] = {
        {Slot(PlayerPerkType::None, 5), 1, PerkCardFace::Locked},
        {Slot(PlayerPerkType::None, 5), 4, PerkCardFace::Locked},
        {Slot(PlayerPerkType::None, 5), 5, PerkCardFace::Unlocked},
        {Slot(PlayerPerkType::Genius, 12), 5, PerkCardFace::Active},
        {PlayerPerksWindowState::OfferRecord(PlayerPerkType::Genius), 1, PerkCardFace::Active},
        {Slot(PlayerPerkType::None, 0), 9, PerkCardFace::Hidden},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerPerksWindowState::FaceFor(c.record, c.heroLevel), c.face)
            << "unlock " << c.record.UnlockLevel << " level " << c.heroLevel;
}

// For a slot that holds a perk, the unlock level is the one at which it may be replaced: 12
// refuses 11 and accepts 12. An offer cannot be replaced, not even at 50.
TEST(PlayerPerksWindowState, ReplaceWaitsForTheSlotsNextUnlockLevel)
{
    EXPECT_FALSE(PlayerPerksWindowState::CanReplace(Slot(PlayerPerkType::Genius, 12), 11));
    EXPECT_TRUE(PlayerPerksWindowState::CanReplace(Slot(PlayerPerkType::Genius, 12), 12));
    EXPECT_FALSE(
        PlayerPerksWindowState::CanReplace(PlayerPerksWindowState::OfferRecord(PlayerPerkType::Genius), 50));
}

TEST(PlayerPerksWindowState, ChoosingTogglesChooseAndBackButtons)
{
    PlayerPerksWindowState state;
    EXPECT_TRUE(state.IsInfoShown());
    EXPECT_FALSE(state.IsChooseShown());
    EXPECT_FALSE(state.IsBackShown());

    state.StartReplacement(2);
    EXPECT_EQ(state.ReplaceItemIndex(), 2);
    EXPECT_FALSE(state.IsInfoShown());
    EXPECT_TRUE(state.IsBackShown());

    EXPECT_TRUE(state.Select(PlayerPerkType::Genius));
    EXPECT_TRUE(state.IsChooseShown());
    EXPECT_FALSE(state.IsBackShown());

    EXPECT_TRUE(state.Select(PlayerPerkType::HeavyWeight));
    EXPECT_EQ(state.ReplaceToPerk(), PlayerPerkType::HeavyWeight);

    // Selecting the current perk again clears the choice to None and returns false, which brings
    // the back button back.
    EXPECT_FALSE(state.Select(PlayerPerkType::HeavyWeight));
    EXPECT_EQ(state.ReplaceToPerk(), PlayerPerkType::None);
    EXPECT_TRUE(state.IsBackShown());

    state.Finish();
    EXPECT_FALSE(state.IsReplacing());
    // The index falls back to 0, which is also a valid slot, so IsReplacing is what tells whether
    // a replacement is running.
    EXPECT_EQ(state.ReplaceItemIndex(), 0);
    EXPECT_TRUE(state.IsInfoShown());
}

TEST(PlayerPerksWindowState, CardsFlipWithStaggerAfterTheOpeningDelay)
{
    // Half a second before the first card, then a tenth more per card: 0.5 + 2 * 0.1 = 0.7 for the
    // third.
    EXPECT_FLOAT_EQ(PlayerPerksWindowState::TransitionDelay(0), 0.5f);
    EXPECT_FLOAT_EQ(PlayerPerksWindowState::TransitionDelay(2), 0.7f);
}

} // namespace
