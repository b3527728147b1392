#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIWindow.h"
#include "game/ui/kit/ViewList.h"
#include "game/windows/QuestItem.h"

#include <vector>

namespace Cindervault::UI
{

class UIManager;

// The hero's quests: the active one with its progress, the completed ones whose rewards wait, then the
// claimed ones. Rebuilt at every show; a claim changes only its own row while the window stays open.
class QuestWindow : public UIWindow
{
public:
    struct Parts
    {
        ViewList<QuestItem> QuestItems;
        Engine::Ref<Engine::ScrollRect> ItemsScroll;
        Engine::Ref<Engine::GameObject> EmptyLabel;
        Engine::Ref<Engine::Button> CloseButton;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    std::vector<QuestItem*> Items() const { return _parts.QuestItems.Active(); }

private:
    void OnCloseClick();

    Parts _parts;
    Engine::Container* _container = nullptr;
    GameLogic::Player::QuestManager* _questManager = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
