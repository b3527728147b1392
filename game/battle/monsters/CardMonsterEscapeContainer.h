#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Engine
{
class Button;
}

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic
{

class CardMonster;
class IMonsterBattleContext;

// The escape button under the monster card: a roll of the hero's stealth and the monster's escape chance
// lets the hero run away; after a failed roll every further try on this card needs a watched advertisement.
class CardMonsterEscapeContainer : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct View
    {
        Engine::Button* EscapeButton = nullptr;
        Engine::GameObject* AdIcon = nullptr;
    };

    void Inject(Engine::Container& container) override;
    void SetView(const View& view, CardMonster* cardMonster, float animDuration, float outPosY);

    void Initialize();
    void ShowContainer();
    void HideContainer();
    void OnEscapeClick();
    void TryToEscape();

    bool IsShowed() const { return _isShowed; }
    bool IsAd() const { return _isAd; }
    Engine::Button* EscapeButton() const { return _view.EscapeButton; }

protected:
    void OnDestroy() override { _animationTween.Kill(); }

private:
    void ShowMessage(const char* key);
    void SlideTo(float y, bool deactivateAtEnd);

    View _view;
    CardMonster* _cardMonster = nullptr;
    float _animDuration = 0.3f;
    float _outPosY = -90;
    float _initialPosY = 0;
    Engine::TweenHandle _animationTween;
    bool _isShowed = false;
    bool _isAd = false;

    IMonsterBattleContext* _battleContext = nullptr;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::GameLogic
