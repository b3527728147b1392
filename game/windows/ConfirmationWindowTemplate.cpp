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
        const auto notice = kit.BuildNotice<ConfirmationWindow>(
            parent, GlobalEnums::WindowType::ConfirmationWindow, animations);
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
