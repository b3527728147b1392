#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/ProfileSaveData.h"

#include <vector>

namespace Cindervault::UI
{

// The face a perk card shows for a slot record at the hero's level.
enum class PerkCardFace
{
    Hidden,
    Locked,
    Unlocked,
    Active,
};

// What the perks window shows and which buttons it offers, kept apart from the scene so the rules
// can be checked without building the screen.
class PlayerPerksWindowState
{
public:
    static constexpr float FlipTime = 0.3f;
    static constexpr float FlipDelay = 0.5f;
    static constexpr float FlipStagger = 0.1f;

    static PerkCardFace FaceFor(const SaveLoadLogic::PlayerPerkSaveItem& record, int heroLevel);
    // An offer card carries no unlock level; only saved perks can be replaced, and only once due.
    static bool IsOffer(const SaveLoadLogic::PlayerPerkSaveItem& record) { return record.UnlockLevel == 0; }
    static bool CanReplace(const SaveLoadLogic::PlayerPerkSaveItem& record, int heroLevel);
    static float TransitionDelay(int perkIndex) { return perkIndex * FlipStagger + FlipDelay; }
    static SaveLoadLogic::PlayerPerkSaveItem OfferRecord(GlobalEnums::PlayerPerkType perkType);

    void StartReplacement(int itemIndex);
    void Finish();
    // Returns whether the tapped offer is now the selected one (a second tap deselects).
    bool Select(GlobalEnums::PlayerPerkType perkType);

    bool IsReplacing() const { return _isPerkReplacement; }
    int ReplaceItemIndex() const { return _replaceItemIndex; }
    GlobalEnums::PlayerPerkType ReplaceToPerk() const { return _replaceToPerk; }
    bool IsChooseShown() const
    {
        return _isPerkReplacement && _replaceToPerk != GlobalEnums::PlayerPerkType::None;
    }
    bool IsBackShown() const
    {
        return _isPerkReplacement && _replaceToPerk == GlobalEnums::PlayerPerkType::None;
    }
    bool IsInfoShown() const { return !_isPerkReplacement; }

private:
    bool _isPerkReplacement = false;
    int _replaceItemIndex = 0;
    GlobalEnums::PlayerPerkType _replaceToPerk = GlobalEnums::PlayerPerkType::None;
};

} // namespace Cindervault::UI
