#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/windows/PlayerWindowTabItemBase.h"

#include <vector>

namespace Cindervault::UI
{

class PlayerWindowPopupController;
class PlayerWindowTab;

// The hero sheet's two tabs: weapons and armour, with the bar under the chosen one and the page area that
// grows or shrinks to the chosen tab's height. The window always opens on the weapons tab.
class PlayerWindowTabController : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Ref<PlayerWindowTab> WeaponsTab;
        Engine::Ref<PlayerWindowTab> ArmorTab;
        Engine::Ref<PlayerWindowPopupController> Popup;
        Engine::Ref<Engine::RectTransform> Selector;
        Engine::Ref<Engine::RectTransform> Content;
        float SelectorAnimDuration = 0.2f;
        float ContentSizeAnimDuration = 0.2f;
        std::vector<PlayerWindowTabItemBase::SlotValue> WeaponsHandSides;
        std::vector<PlayerWindowTabItemBase::SlotValue> ArmorsBodyTypes;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Initialize();
    Engine::Task<void> ChangeTab(PlayerWindowTab& tabToChangeTo, bool isWithAnimation, bool isInitialization);
    PlayerWindowTab* CurrentTab() const { return _curActiveTab.Get(); }
    void OnWeaponsTabClick();
    void OnArmorTabClick();

private:
    Engine::Task<void> PlayContentSizeAnimation(Engine::Vec2 size);
    void PlaySelectorMoveAnimation(float xPos);
    Engine::Task<void> SetStates();

    Parts _parts;
    Engine::Ref<PlayerWindowTab> _curActiveTab;
    Engine::Vec2 _selectorInitialPos{};
    bool _hasSelectorInitialPos = false;
    Engine::Tween _contentSizeAnim;
    Engine::Tween _selectorMoveAnim;
};

} // namespace Cindervault::UI
