#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"
#include "game/windows/PlayerPerksWindowState.h"

#include <cstdint>
#include <vector>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class PlayerPerksConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class PlayerPerksManager;
} // namespace Cindervault::GameLogic::Player
namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::UI
{

class UIManager;

// The hero's three perk slots as cards with a locked, an open and a filled face; an open slot, or a filled
// one whose level has come, is filled by choosing one of the perks manager's three offers.
class PlayerPerksWindow : public UIWindow
{
public:
    static constexpr const char* SubtitleActivePerksKey = "label_perks_window_subtitle_active_perks";
    static constexpr const char* SubtitleSelectPerkKey = "label_perks_window_subtitle_choose_perk";

    struct ItemParts
    {
        Engine::Ref<Engine::GameObject> Root;
        Engine::Ref<Engine::GameObject> LockedFace;
        Engine::Ref<Engine::Text> LockLevelText;
        Engine::Ref<Engine::GameObject> UnlockedFace;
        Engine::Ref<Engine::Button> BtnAdd;
        Engine::Ref<Engine::GameObject> ActiveFace;
        Engine::Ref<Engine::Image> PerkImage;
        Engine::Ref<Engine::Text> PerkName;
        Engine::Ref<Engine::GameObject> Selection;
        Engine::Ref<Engine::Button> BtnSelection;
        Engine::Ref<Engine::Button> BtnInfo;
        Engine::Ref<Engine::Button> BtnReplace;
    };
    struct Parts
    {
        std::vector<ItemParts> Perks;
        Engine::Ref<Engine::Text> SubtitleText;
        Engine::Ref<Engine::GameObject> InfoContainer;
        Engine::Ref<Engine::Button> BtnChoose;
        Engine::Ref<Engine::Button> BtnBack;
        Engine::Ref<Engine::Button> BtnClose;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    const PlayerPerksWindowState& State() const { return _state; }
    // The face each card shows now.
    PerkCardFace FaceOf(int itemIndex) const;
    // A percentage perk's value is shown rounded up to a whole number.
    static float ShownPerkValue(float value, bool isPercent);

    void StartPerkReplacement(int itemIndex);
    void FinishPerkReplacement();
    void OnItemClick(int itemIndex);
    void OnInfoClick(int itemIndex);
    void OnChooseBtnClick();
    void OnBackBtnClick();
    void OnCloseBtnClick();

private:
    void Setup(int itemIndex, const SaveLoadLogic::PlayerPerkSaveItem& record, bool isTransitionAllowed);
    void ShowFace(int itemIndex, PerkCardFace face);
    Engine::Task<void> PlayTransition(int itemIndex, PerkCardFace from, PerkCardFace to, std::uint64_t show);
    // The card narrows to its edge, turns to the record's face and widens again (adding and going back).
    Engine::Task<void> FlipTo(int itemIndex, SaveLoadLogic::PlayerPerkSaveItem record, std::uint64_t run);
    void UpdateBottomButtons();
    void SetSubtitle(const char* key);
    int SetUpCount() const;

    Parts _parts;
    PlayerPerksWindowState _state;
    std::vector<GlobalEnums::PlayerPerkType> _shownPerks;
    std::uint64_t _showRun = 0;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerPerksManager* _perksManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::PlayerPerksConfigStorage* _perksConfig = nullptr;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
