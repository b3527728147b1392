/*
 * Creates the card pool and the drag layer under one parent and returns plain pointers to their
 * components, which belong to the scene objects.
 */
#include "game/battle/zones/CardsSceneObjects.h"

#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"

namespace Cindervault::GameLogic
{

namespace
{

// Anchors on the parent's opposite corners with no size difference make the object fill its
// parent.
void Stretch(Engine::GameObject& object)
{
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetSizeDelta({0, 0});
}

} // namespace

CardsSceneObjects CardsSceneObjects::Build(Engine::GameObject& parent,
                                           const Engine::GameObject* dragLayerAfter)
{
    CardsSceneObjects objects;
    Engine::GameObject& pool = parent.CreateChild("CardsPool");
    Stretch(pool);
    Engine::GameObject& unused = pool.CreateChild("UnusedCards");
    // Cards parked under an inactive parent are hidden along with it.
    unused.SetActive(false);
    objects.Pool = &pool.AddComponent<Cards::CardsPoolManager>();
    objects.Pool->SetUnusedCardsContainer(&unused);
    pool.SetAsFirstSibling();

    Engine::GameObject& dragLayer = parent.CreateChild("DragAndDrop");
    Stretch(dragLayer);
    Engine::GameObject& idle = dragLayer.CreateChild("PlaceholderParent");
    idle.SetActive(false);
    Engine::GameObject& placeholder = idle.CreateChild("Placeholder");
    auto& placeholderComponent = placeholder.AddComponent<DraggableCardPlaceholder>(&idle, nullptr);
    objects.Manager = &dragLayer.AddComponent<DragAndDropManager>(&placeholderComponent);
    // Sibling indexes compare only within one parent, so an object from elsewhere is ignored and
    // the layer stays last. The index is read after the pool has moved to the front.
    if (dragLayerAfter && dragLayerAfter->Parent() == &parent)
        dragLayer.SetSiblingIndex(dragLayerAfter->GetSiblingIndex() + 1);
    return objects;
}

} // namespace Cindervault::GameLogic
