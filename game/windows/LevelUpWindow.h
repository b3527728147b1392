/*
 * Declares the window that turns a LevelUpWindowArgs into a visible level number and a list of
 * reward views. SetParts supplies the scene objects and binds the close click, Inject supplies the
 * services, and both precede ShowWith, which fills the list and shows the window.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/LevelUpWindowArgs.h"
#include "game/ui/kit/ViewList.h"

#include <vector>

namespace Cindervault::Storages
{
class PlayerProfileConfigStorage;
class DropConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::UI
{

class LevelUpWindowReward;
class UIManager;

// Announces the hero's new level; its rewards are granted as it opens, so closing it changes nothing.
class LevelUpWindow : public UIWindowWithArgs<LevelUpWindowArgs>
{
public:
    static constexpr const char* WrongArgsMessage = "Wrong LevelUpWindowArgs!";

    struct Parts
    {
        Engine::Ref<Engine::Text> NewLevelText;
        Engine::Ref<Engine::Button> CloseBtn;
        ViewList<LevelUpWindowReward> Rewards;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;

    std::vector<LevelUpWindowReward*> ActiveRewards() const { return _parts.Rewards.Active(); }

protected:
    Engine::Task<void> ShowWith(const LevelUpWindowArgs& args) override;
    void ReportWrongArgs(const IUIWindowArgs* args) const override;

private:
    void OnCloseClicked();

    Parts _parts;
    // The services are borrowed pointers; ShowWith and OnCloseClicked test them for null before
    // use.
    Storages::PlayerProfileConfigStorage* _playerProfileConfig = nullptr;
    Storages::DropConfigStorage* _dropConfigStorage = nullptr;
    UIManager* _uiManager = nullptr;
    // Kept past Inject because ShowWith passes it along whenever it takes a reward view.
    Engine::Container* _container = nullptr;
};

} // namespace Cindervault::UI
