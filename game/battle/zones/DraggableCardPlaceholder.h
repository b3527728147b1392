#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class LayoutElement;
}

namespace Cindervault::GameLogic
{

// The empty slot that shows where a dragged card will land; rests under its own parent while idle.
class DraggableCardPlaceholder : public Engine::Component
{
public:
    DraggableCardPlaceholder(Engine::GameObject* placeholderParent, Engine::LayoutElement* layoutElement)
        : _placeholderParent(placeholderParent), _layoutElement(layoutElement)
    {
    }

    void ActivatePlaceholder(Engine::RectTransform& cardTransform,
                             const Engine::LayoutElement* cardLayoutElement);
    void DeactivatePlaceholder();

private:
    Engine::GameObject* _placeholderParent = nullptr;
    Engine::LayoutElement* _layoutElement = nullptr;
};

} // namespace Cindervault::GameLogic
