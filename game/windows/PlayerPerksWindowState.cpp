/*
 * Holds the rules that turn a slot record and the hero's level into a card face, and tracks a
 * replacement from its start through the selected offer to its end.
 */
#include "game/windows/PlayerPerksWindowState.h"

namespace Cindervault::UI
{

using GlobalEnums::PlayerPerkType;

// A stored perk wins over the level, so a filled slot shows as filled even below its unlock level.
// For an empty slot with unlock level 5, a level 4 hero sees it locked and a level 5 hero sees it
// open.
PerkCardFace PlayerPerksWindowState::FaceFor(const SaveLoadLogic::PlayerPerkSaveItem& record, int heroLevel)
{
    if (record.PerkType != PlayerPerkType::None)
        return PerkCardFace::Active;
    if (record.UnlockLevel == 0)
        return PerkCardFace::Hidden;
    return heroLevel < record.UnlockLevel ? PerkCardFace::Locked : PerkCardFace::Unlocked;
}

bool PlayerPerksWindowState::CanReplace(const SaveLoadLogic::PlayerPerkSaveItem& record, int heroLevel)
{
    return !IsOffer(record) && record.PerkType != PlayerPerkType::None && heroLevel >= record.UnlockLevel;
}

// Only the perk is set; IsOffer recognises the result by its unlock level being left at zero.
SaveLoadLogic::PlayerPerkSaveItem PlayerPerksWindowState::OfferRecord(PlayerPerkType perkType)
{
    SaveLoadLogic::PlayerPerkSaveItem record;
    record.PerkType = perkType;
    return record;
}

void PlayerPerksWindowState::StartReplacement(int itemIndex)
{
    _isPerkReplacement = true;
    _replaceItemIndex = itemIndex;
    _replaceToPerk = PlayerPerkType::None;
}

void PlayerPerksWindowState::Finish()
{
    _isPerkReplacement = false;
    _replaceItemIndex = 0;
    _replaceToPerk = PlayerPerkType::None;
}

// Selecting None selects nothing.
bool PlayerPerksWindowState::Select(PlayerPerkType perkType)
{
    _replaceToPerk = perkType == _replaceToPerk ? PlayerPerkType::None : perkType;
    return _replaceToPerk != PlayerPerkType::None;
}

} // namespace Cindervault::UI
