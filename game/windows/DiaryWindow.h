#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::GameLogic::Player
{
class QuestManager;
}
namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::UI
{

class UIManager;

// The hero's diary: the way to the level's map and to the quests (with a dot while a finished quest waits
// for its reward), and two sections still to come.
class DiaryWindow : public UIWindow
{
public:
    static constexpr const char* ComingSoonKey = "label_coming_soon";

    struct Parts
    {
        Engine::Ref<Engine::Button> BtnMap;
        Engine::Ref<Engine::Button> BtnQuests;
        Engine::Ref<Engine::Button> BtnWiki;
        Engine::Ref<Engine::Button> BtnEvents;
        Engine::Ref<Engine::Button> BtnClose;
        Engine::Ref<Engine::GameObject> QuestsNotification;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    void OnMapClick();
    void OnQuestsClick();
    void OnComingSoonClick();
    void OnCloseClick();

private:
    // Closes the diary and opens the other window over whatever is left.
    void OpenInstead(GlobalEnums::WindowType windowType);

    Parts _parts;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    GameLogic::Player::QuestManager* _questManager = nullptr;
};

} // namespace Cindervault::UI
