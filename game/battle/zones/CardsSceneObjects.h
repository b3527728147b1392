#pragma once

namespace Engine
{
class GameObject;
}

namespace Cindervault::GameLogic::Cards
{
class CardsPoolManager;
}

namespace Cindervault::GameLogic
{

class DragAndDropManager;

// The scene objects every card lives among: the drag layer (the manager, its placeholder) that draws a
// dragged card above the zones, and the card pool with the hidden parent of its idle cards.
struct CardsSceneObjects
{
    DragAndDropManager* Manager = nullptr;
    Cards::CardsPoolManager* Pool = nullptr;

    // Builds both under parent; the drag layer goes right after dragLayerAfter (last when null).
    static CardsSceneObjects Build(Engine::GameObject& parent, const Engine::GameObject* dragLayerAfter);
};

} // namespace Cindervault::GameLogic
