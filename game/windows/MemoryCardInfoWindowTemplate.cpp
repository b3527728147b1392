/*
 * Builds the template of the enlarged card window: a dimmed screen with a centred block that holds
 * the card and, below it, the button that closes it. The screen comes without a window component,
 * so the template adds one, attaches it to its type and group, gives it the animation and last
 * passes it the parts. The catalog pointer is kept by the returned function and must outlive it.
 */
#include "game/windows/MemoryCardInfoWindowTemplate.h"

#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/MemoryCardInfoWindow.h"

namespace Cindervault::UI
{

using GameLogic::Cards::CardViewTemplate;

Utils::ObjectTemplate MemoryCardInfoWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                          const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const auto screen = kit.BuildScreen(parent, GlobalEnums::WindowType::MemoryCardInfoWindow);
        const Engine::Vec2 cardSize{CardViewTemplate::Width * CardScale,
                                    CardViewTemplate::Height * CardScale};
        // Extra height under the card: the button starts 50 below it, and since the whole block is
        // centred, the card itself sits 100 above the middle of the screen.
        constexpr float ButtonRoom = 200;
        Engine::GameObject& content = WindowKit::Place(*screen.Root, "Content", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {cardSize.X, cardSize.Y + ButtonRoom}, {0, 0});
        Engine::GameObject& slot =
            WindowKit::Place(content, "CardSlot", {0.5f, 0}, {0.5f, 0},
                             {CardViewTemplate::Width, CardViewTemplate::Height}, {0, 0});
        // The slot keeps the card's normal size and only its scale grows, so the card is laid out
        // as usual; scaled from its top centre, it fills cardSize.
        slot.Transform().SetLocalScale({CardScale, CardScale});
        Engine::GameObject& card = GameLogic::Cards::BattleCardTemplates::BuildMemory(slot, catalog);
        const auto back =
            kit.BuildWideButton(content, "BackButton", kit.Style().PrimaryButton, cardSize.Y + 50, 420);
        back.Label->Object().AddComponent<LocalizedTextLabel>(BackTextKey);
        // The first battle's lesson points at it to close the card it showed.
        back.Button->Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::MemoryInfoWindowCloseButton);

        auto& window = screen.Root->AddComponent<MemoryCardInfoWindow>();
        WindowKit::Attach(window, GlobalEnums::WindowType::MemoryCardInfoWindow, *screen.Group);
        // The scale animation works on the content block; the dim is passed apart from it.
        window.SetAnimation(
            &screen.Root->AddComponent<ScaleAnimation>(content, *screen.Dim, animations.ScaleDuration));
        window.SetParts({card.GetComponent<GameLogic::Cards::CardMemory>(), back.Button});
        return *screen.Root;
    };
}

} // namespace Cindervault::UI
