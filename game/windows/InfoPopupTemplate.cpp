/*
 * Builds the info popup from the shared notice layout plus one OK button, then gives the window
 * its parts.
 */
#include "game/windows/InfoPopupTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/InfoPopup.h"

namespace Cindervault::UI
{

Utils::ObjectTemplate InfoPopupTemplate::Build(Engine::AssetCatalog* catalog,
                                               const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const auto notice =
            kit.BuildNotice<InfoPopup>(parent, GlobalEnums::WindowType::InfoPopup, animations);
        const auto ok = kit.BuildButton(*notice.Frame, "BtnOk", kit.Style().PrimaryButton, 0);
        // The literal text is set before the localized label is attached, so the label component
        // comes last.
        ok.Label->SetText("OK");
        ok.Label->Object().AddComponent<LocalizedTextLabel>(OkTextKey);
        // The title object is passed beside its text because ShowWith switches the object itself
        // on and off.
        notice.Root->GetComponent<InfoPopup>()->SetParts(
            {notice.Title, notice.TitleText, notice.Body, ok.Button});
        return *notice.Root;
    };
}

} // namespace Cindervault::UI
