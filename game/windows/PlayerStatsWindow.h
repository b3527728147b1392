/*
 * Declares the window that lists the saved stats and shows the points left to spend. The template
 * supplies the widgets and a row factory through SetParts, Inject supplies the services, and Show
 * then fills both label and rows.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"
#include "game/ui/kit/ViewList.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::UI
{

class PlayerStatItem;
class UIManager;

// Where the hero spends level points on stats: one row per saved stat.
class PlayerStatsWindow : public UIWindow
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Text> LevelPointsText;
        Engine::Ref<Engine::ScrollRect> StatItemsScroll;
        Engine::Ref<Engine::Button> BtnClose;
        ViewList<PlayerStatItem> StatItems;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    void UpdateLevelPointsText();
    void UpdateStats();
    // Only clears the flag: rows on screen keep their text until UpdateStats runs again, which
    // happens at the next Show.
    void DiscardInitialization() { _isInitialized = false; }

    // The rows in use, in list order.
    std::vector<PlayerStatItem*> ActiveRows() const { return _parts.StatItems.Active(); }

private:
    Engine::Task<void> OnCloseBtnClick();

    Parts _parts;
    // True once UpdateStats has run, even if there was no save to read rows from.
    bool _isInitialized = false;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    // Kept after Inject because UpdateStats passes it along whenever it takes a row from the list.
    Engine::Container* _container = nullptr;
    Engine::ScopedSubscription _languageSubscription;
};

} // namespace Cindervault::UI
