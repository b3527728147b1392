#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{

class PlayerWindowPopupController;
class PlayerWindowTabItemBase;

// One face of the item popup: the weapon face or the armour face. It answers only for a slot of its own
// kind that holds an item; otherwise it stays hidden.
class PlayerWindowPopupState : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::GameObject> Content;
        Engine::Ref<Engine::Text> ItemName;
        Engine::Ref<Engine::Text> Level;
        // Attack on the weapon face, defence on the armour face.
        Engine::Ref<Engine::Text> Power;
        // The armour's health; the weapon face has none.
        Engine::Ref<Engine::Text> Hp;
        Engine::Ref<Engine::Text> Rarity;
        // The hand kind on the weapon face, the body part on the armour face.
        Engine::Ref<Engine::Text> Kind;
        Engine::Ref<Engine::Text> ClassType;
        Engine::Ref<Engine::Button> UnequipButton;
        Engine::Ref<Engine::Button> DiscardButton;
        Engine::Ref<Engine::Button> CloseButton;
    };

    explicit PlayerWindowPopupState(GlobalEnums::CardType cardType) : _cardType(cardType) {}

    void SetParts(PlayerWindowPopupController& popup, Parts parts);
    const Parts& GetParts() const { return _parts; }
    GlobalEnums::CardType FaceCardType() const { return _cardType; }
    void Inject(Engine::Container& container) override;

    void Setup(PlayerWindowTabItemBase& item);
    PlayerWindowTabItemBase* TabItem() const { return _tabItem; }

private:
    void Hide();

    GlobalEnums::CardType _cardType;
    Parts _parts;
    PlayerWindowPopupController* _popup = nullptr;
    PlayerWindowTabItemBase* _tabItem = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::UI
