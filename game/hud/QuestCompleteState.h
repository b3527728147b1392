#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/hud/QuestPanelState.h"

namespace Cindervault::UI
{

// A quest done: its title and description and a tick that pops in.
class QuestCompleteState : public QuestPanelState
{
public:
    void SetTick(Engine::Image& tickIcon, float iconScaleTime);
    void Initialize(const GameLogic::Player::QuestBase& quest) override;
    void OnShow() override;
    Engine::Image* TickIcon() const { return _tickIcon.Get(); }

private:
    Engine::Ref<Engine::Image> _tickIcon;
    float _iconScaleTime = 0.3f;
};

} // namespace Cindervault::UI
