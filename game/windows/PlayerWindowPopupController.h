#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <vector>

namespace Cindervault::UI
{

class PlayerWindowPopupState;
class PlayerWindowTabItemBase;

// The item popup of the hero sheet: over the tapped slot, with the item's values and the take-off and
// discard buttons. A second tap on the same slot, a tap beside it or any card drag closes it.
class PlayerWindowPopupController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::GameObject> Popup;
        Engine::Ref<Engine::Button> PopupCloseBtn;
        std::vector<Engine::Ref<PlayerWindowPopupState>> States;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    void Show(PlayerWindowTabItemBase& item);
    void Hide();
    void SetPosition(Engine::Vec2 worldPosition);
    bool IsOpen() const;
    PlayerWindowTabItemBase* CurrentItem() const { return _curItem; }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    PlayerWindowTabItemBase* _curItem = nullptr;
    Engine::ScopedSubscription _dragSubscription;
};

} // namespace Cindervault::UI
