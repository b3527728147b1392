#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardBase.h"
#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Cindervault::GameLogic::Cards
{

// The shared look of every card kind: back face, frame by kind, art window, rarity overlay, name plate,
// description, price badge and selection frame, wired to the card's component.
class CardViewTemplate
{
public:
    static constexpr float Width = 288;
    static constexpr float Height = 400;

    static std::string TemplateKey(GlobalEnums::CardType cardType);
    static std::string FrameKey(GlobalEnums::CardType cardType);
    static std::string RarityKey(GlobalEnums::CardRarityType rarity);

    // Builds the card under parent with the kind's component T (constructed from the card type when T is
    // CardBase-derived and takes one) and returns the card's root. A kind with motion of its own names its
    // animation controller.
    template <typename T, typename TAnimation = CardAnimationController>
    static Engine::GameObject& Build(Engine::GameObject& parent, GlobalEnums::CardType cardType,
                                     Engine::AssetCatalog* catalog)
    {
        Engine::GameObject& root = parent.CreateChild("Card" + GlobalEnums::ToString(cardType));
        CardBase::Widgets widgets = BuildWidgets(root, cardType, catalog, root.AddComponent<TAnimation>());
        auto& card = root.AddComponent<T>(cardType);
        card.SetWidgets(widgets);
        return root;
    }

    // Registers the kind's template under its catalog key (what the card pool instantiates).
    template <typename T> static bool Register(Engine::AssetCatalog& catalog, GlobalEnums::CardType cardType)
    {
        Engine::AssetCatalog* catalogPtr = &catalog;
        return catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            TemplateKey(cardType),
            [catalogPtr, cardType](Engine::GameObject& parent) -> Engine::GameObject&
            { return Build<T>(parent, cardType, catalogPtr); });
    }

    // Places a child by its top-left corner in the card's frame (kinds add their own widgets with it).
    static Engine::GameObject& Place(Engine::GameObject& parent, const std::string& name, float x, float y,
                                     float w, float h);
    // The light colour of the numbers on badges and bars.
    static constexpr Engine::Color NumberColor{1.0f, 0.96f, 0.88f, 1};
    // The art of the key on the object (the fallback colour where the art is missing), letting touches
    // through unless it is to catch them.
    static Engine::Image& AddPicture(Engine::GameObject& object, Engine::AssetCatalog* catalog,
                                     const std::string& key, Engine::Color fallback,
                                     bool isRaycastTarget = false);
    // A bold centred label that lets touches through.
    static Engine::Text& AddLabel(Engine::GameObject& object, float size, Engine::Color color = NumberColor);

    // Rarity overlay of an already built card; kinds without rarity leave it empty.
    static void SetRarity(const CardBase& card, GlobalEnums::CardRarityType rarity,
                          Engine::AssetCatalog* catalog);

private:
    static CardBase::Widgets BuildWidgets(Engine::GameObject& root, GlobalEnums::CardType cardType,
                                          Engine::AssetCatalog* catalog, CardAnimationController& animations);
};

} // namespace Cindervault::GameLogic::Cards
