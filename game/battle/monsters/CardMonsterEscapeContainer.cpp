/*
 * Slides the escape button in and out and decides whether a tap lets the hero leave. A tap goes
 * through OnEscapeClick, which leads to TryToEscape directly or after an advertisement, and
 * success starts the card's own HandlePlayerRunAway. SetView must come before the rest, as it
 * stores the card and both slide positions; Initialize then resets the container to hidden.
 */
#include "game/battle/monsters/CardMonsterEscapeContainer.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::GameLogic
{

void CardMonsterEscapeContainer::Inject(Engine::Container& container)
{
    _battleContext = container.TryResolve<IMonsterBattleContext>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

void CardMonsterEscapeContainer::SetView(const View& view, CardMonster* cardMonster, float animDuration,
                                         float outPosY)
{
    _view = view;
    _cardMonster = cardMonster;
    _animDuration = animDuration;
    _outPosY = outPosY;
    // Each call adds another listener, so SetView should run once per button; a second call would
    // make one tap count twice.
    if (_view.EscapeButton)
        _view.EscapeButton->OnClick.AddListener([this] { OnEscapeClick(); });
    auto& transform = Transform();
    // The placed position is the shown one and must be read before the next line moves the
    // container out.
    _initialPosY = transform.AnchoredPosition().Y;
    transform.SetAnchoredPosition({transform.AnchoredPosition().X, _outPosY});
}

void CardMonsterEscapeContainer::Initialize()
{
    // Stops a slide still running from the last use, which would otherwise go on moving the
    // container after the reset.
    _animationTween.Kill();
    _isShowed = false;
    _isAd = false;
    auto& transform = Transform();
    transform.SetAnchoredPosition({transform.AnchoredPosition().X, _outPosY});
    if (_view.AdIcon)
        _view.AdIcon->SetActive(false);
    Object().SetActive(false);
}

void CardMonsterEscapeContainer::SlideTo(float y, bool deactivateAtEnd)
{
    _animationTween.Kill();
    Engine::Tween slide = Engine::UiTweens::DoAnchorPosY(Transform(), y, _animDuration);
    if (deactivateAtEnd)
    {
        Engine::GameObject* object = &Object();
        // Deactivation waits for the end of the slide so that it stays visible. Showing again
        // meanwhile kills this tween, and the callback with it.
        slide.OnComplete([object] { object->SetActive(false); });
    }
    _animationTween = slide;
}

void CardMonsterEscapeContainer::ShowContainer()
{
    if (_isShowed)
        return;
    _isShowed = true;
    Object().SetActive(true);
    SlideTo(_initialPosY, false);
}

void CardMonsterEscapeContainer::HideContainer()
{
    if (!_isShowed)
        return;
    _isShowed = false;
    SlideTo(_outPosY, true);
}

void CardMonsterEscapeContainer::OnEscapeClick()
{
    if (!_cardMonster || !_cardMonster->IsInBattle())
        return;
    if (!_isAd)
    {
        TryToEscape();
        return;
    }
    if (!_battleContext)
        return;
    const auto alive = LifetimeToken();
    _battleContext->ShowRewardedAd(
        [this, alive](bool isWatched)
        {
            // The advertisement can outlast this component, so the token is checked before any
            // member is touched.
            if (alive.expired())
                return;
            if (isWatched)
                TryToEscape();
            else
                ShowMessage("floating_message_something_went_wrong");
        });
}

void CardMonsterEscapeContainer::TryToEscape()
{
    // Checked again because the fight may have ended while the advertisement ran.
    if (!_cardMonster || !_cardMonster->IsInBattle())
        return;
    if (!_isAd)
    {
        const float roll = Utils::RandomUtils::RandomFloat(0, 101);
        const float stealth = _battleContext ? _battleContext->GetPlayerStealth() : 0.0f;
        const int escapeChance =
            _cardMonster->MonsterConfig() ? _cardMonster->MonsterConfig()->escape_chance : 0;
        const float chance = stealth + static_cast<float>(escapeChance);
        // A roll equal to the chance still escapes. With stealth 10 and escape chance 25 the limit
        // is 35: a roll of 35 gets away, 35.5 fails.
        if (roll > chance)
        {
            // Stays set until Initialize. From here on TryToEscape skips the roll, so a watched
            // advertisement is enough to escape.
            _isAd = true;
            if (_view.AdIcon)
                _view.AdIcon->SetActive(true);
            ShowMessage("floating_message_monster_escape_failed");
            return;
        }
    }
    Engine::Forget(_cardMonster->HandlePlayerRunAway());
}

void CardMonsterEscapeContainer::ShowMessage(const char* key)
{
    if (_battleContext && _localization)
        _battleContext->ShowFloatingMessage(_localization->GetText(key));
}

} // namespace Cindervault::GameLogic
