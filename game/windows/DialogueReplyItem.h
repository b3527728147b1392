#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// One reply the player can pick: its phrase, an optional icon for what it does, fading in as it appears.
class DialogueReplyItem : public Engine::Component
{
public:
    static constexpr float DefaultShowTime = 0.25f;

    struct Parts
    {
        Engine::Ref<Engine::Text> PhraseText;
        Engine::Ref<Engine::Image> Icon;
        Engine::Ref<Engine::Button> ItemBtn;
        Engine::Ref<Engine::CanvasGroup> CanvasGroup;
        float ShowTime = DefaultShowTime;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Setup(const std::string& phraseText, std::function<void()> itemClickAction);
    void SetIcon(const Engine::Sprite& sprite);

private:
    void OnClick();

    Parts _parts;
    std::function<void()> _clickAction;
    Engine::TweenHandle _fade;
};

} // namespace Cindervault::UI
