#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/windows/PlayerWindowTabItemBase.h"

#include <functional>
#include <vector>

namespace Cindervault::UI
{

class PlayerWindowPopupController;

// One tab of the hero sheet (weapons or armour): its button with selected and unselected looks, and its
// page of slots, made once from the slot template and refreshed every time the tab is chosen.
class PlayerWindowTab : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Button> TabButton;
        Engine::Ref<Engine::GameObject> ActiveContainer;
        Engine::Ref<Engine::GameObject> DisabledContainer;
        Engine::Ref<Engine::RectTransform> SelectorAnchor;
        Engine::Ref<Engine::GameObject> TabContent;
        Engine::Ref<Engine::CanvasGroup> FadeGroup;
        float TabFadeAnimDuration = 0.15f;
        float MainContentHeight = 600;
        // Builds one slot under the page; the slot's item component is on the object it returns.
        Utils::ObjectTemplate SlotTemplate;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override { _container = &container; }

    void Initialize(std::function<void()> onTabClick, PlayerWindowPopupController& popup,
                    const std::vector<PlayerWindowTabItemBase::SlotValue>& itemsEnums);
    Engine::Task<void> ChangeState(bool isActive);
    Engine::Vec2 SelectorPosition() const;
    float MainContentHeight() const { return _parts.MainContentHeight; }
    const std::vector<Engine::Ref<PlayerWindowTabItemBase>>& TabItems() const { return _tabItems; }

private:
    void OnTabButtonClick();
    void OnTabItemClick(PlayerWindowTabItemBase& item);
    void KillFade();

    Parts _parts;
    std::function<void()> _onTabClick;
    PlayerWindowPopupController* _popup = nullptr;
    std::vector<Engine::Ref<PlayerWindowTabItemBase>> _tabItems;
    bool _isInitialized = false;
    Engine::Tween _tabFadeAnim;
    Engine::Container* _container = nullptr;
};

} // namespace Cindervault::UI
