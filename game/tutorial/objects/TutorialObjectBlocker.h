#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/objects/TutorialObjectBase.h"

#include <memory>

namespace Engine
{
class Button;
class Image;
} // namespace Engine

namespace Cindervault::Tutorial
{

class TutorialStepBlocker;

// A clear full-screen image that swallows every touch while it blocks, with a button for the step's click.
class TutorialObjectBlocker final : public TutorialObjectBase
{
public:
    static constexpr std::string_view Name = "TutorialObjectBlocker";

    struct Parts
    {
        Engine::Image* BlockerImage = nullptr;
        Engine::Button* BlockerBtn = nullptr;
    };

    std::string_view ClassName() const override { return Name; }
    void SetParts(const Parts& parts);

    void Initialize(std::shared_ptr<TutorialStepBlocker> step);
    void ChangeBlockerState(bool isBlocking);
    bool IsBlocking() const;
    // Its button answers a tap: the step forwards the tap somewhere.
    bool AnswersTaps() const;

private:
    void OnBlockerClick();

    Engine::Ref<Engine::Image> _blockerImage;
    Engine::Ref<Engine::Button> _blockerBtn;
    std::weak_ptr<TutorialStepBlocker> _blockerStep;
};

} // namespace Cindervault::Tutorial
