/*
 * Adds a tick to the shared quest state: Initialize shrinks it to nothing, and OnShow scales it up
 * to full size.
 */
#include "game/hud/QuestCompleteState.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

void QuestCompleteState::SetTick(Engine::Image& tickIcon, float iconScaleTime)
{
    _tickIcon = &tickIcon;
    _iconScaleTime = iconScaleTime;
}

void QuestCompleteState::Initialize(const GameLogic::Player::QuestBase& quest)
{
    QuestPanelState::Initialize(quest);
    if (auto* tick = _tickIcon.Get())
        tick->Object().Transform().SetLocalScale(0.0f);
}

void QuestCompleteState::OnShow()
{
    QuestPanelState::OnShow();
    // OutBack overshoots the full scale a little before settling, which gives the pop.
    if (auto* tick = _tickIcon.Get())
        Engine::UiTweens::DoScale(tick->Object().Transform(), 1.0f, _iconScaleTime)
            .SetEase(Engine::Ease::OutBack);
}

} // namespace Cindervault::UI
