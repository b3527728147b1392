#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::UI
{

class ShopWindow;

// One offer of the shop's list. The window tells every offer which shop it belongs to each time it shows,
// so an offer can send the list to its crystals or open a chest on the table.
class ShopCardBase : public Engine::Component, public Installers::ISceneInjectable
{
public:
    void SetBuyButton(Engine::Button* button) { _buyButton = button; }
    Engine::Button* BuyButton() const { return _buyButton.Get(); }
    void SetShopWindow(ShopWindow* window) { _shopWindow = window; }
    ShopWindow* GetShopWindow() const { return _shopWindow; }

    void Inject(Engine::Container&) override {}
    virtual void OnBtnClick() = 0;

protected:
    // The offer's own set-up once its services are there; the buy button is bound first.
    void Start() override;
    virtual void SetUp() {}

private:
    Engine::Ref<Engine::Button> _buyButton;
    ShopWindow* _shopWindow = nullptr;
    bool _isSetUp = false;
};

} // namespace Cindervault::UI
