#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/CharByCharTextController.h"
#include "game/windows/IDialogueContainer.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// A phrase typed out character by character; the tap that finds it still typing shows it whole, the tap
// after that moves the dialogue on.
class DialogueContainerSimple : public Engine::Component, public IDialogueContainer
{
public:
    struct Parts
    {
        Engine::Ref<CharByCharTextController> PhraseText;
        Engine::Ref<Engine::Button> BtnNext;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Activate(const std::string& phraseText, std::function<void()> onNextAction);
    void Deactivate() override;

private:
    void OnNextClick();

    Parts _parts;
    std::function<void()> _onNextAction;
};

} // namespace Cindervault::UI
