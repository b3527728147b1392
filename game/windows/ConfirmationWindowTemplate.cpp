#include "game/windows/ConfirmationWindowTemplate.h"

#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/ConfirmationWindow.h"

namespace Cindervault::UI
{

Utils::ObjectTemplate ConfirmationWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                        const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        // Taller than the other notices, its text kept in the upper part: the lower 474 units hold the
        // buttons and, above them, the bubble of the shop tutorial's finger on Cancel, clear of the question.
        const WindowStyle& style = kit.Style();
        const auto notice = kit.BuildNotice<ConfirmationWindow>(
            parent, GlobalEnums::WindowType::ConfirmationWindow,
            {style.NoticeSize.X, style.NoticeSize.Y + 160}, style.NoticeBodyInsetMin,
            {style.NoticeBodyInsetMax.X, 474}, animations);
        const auto row = kit.BuildButtonRow(*notice.Frame, {{"BtnCancel", kit.Style().SecondaryButton},
                                                            {"BtnConfirm", kit.Style().ConfirmButton}});
        row[0].Button->Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::ConfirmationWindowCancel);
        notice.Root->GetComponent<ConfirmationWindow>()->SetParts({notice.Title, notice.TitleText,
                                                                   notice.Body, row[1].Button, row[1].Label,
                                                                   row[0].Button, row[0].Label});
        return *notice.Root;
    };
}

} // namespace Cindervault::UI
