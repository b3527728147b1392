/*
 * Declares the base that the banner looks share: text and a close button, with virtual steps for
 * filling, showing and hiding. A derived look extends a step and calls the base version to keep
 * the common part.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic::Player
{
class QuestBase;
}

namespace Cindervault::UI
{

// One look of the quest banner: the quest's title and description and a close button.
class QuestPanelState : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> DescText;
        Engine::Ref<Engine::Button> CloseButton;
    };

    // Raised by a click on the close button. The look does not hide itself, so a listener has to
    // act on it.
    Engine::UiEvent<> CloseClicked;

    void SetStateParts(Parts parts);
    void Inject(Engine::Container& container) override;

    virtual void Initialize(const GameLogic::Player::QuestBase& quest);
    virtual void OnShow();
    virtual void OnHide() {}

    Engine::Button* CloseButton() const { return _state.CloseButton.Get(); }
    Engine::Text* TitleText() const { return _state.TitleText.Get(); }
    Engine::Text* DescText() const { return _state.DescText.Get(); }

protected:
    // Null until Inject runs; Initialize then writes empty texts. Protected so that derived looks
    // can translate their own texts.
    const Storages::LocalizationConfigStorage* _localization = nullptr;

private:
    void OnCloseBtnClick() { CloseClicked.Invoke(); }

    Parts _state;
};

} // namespace Cindervault::UI
