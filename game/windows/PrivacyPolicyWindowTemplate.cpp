/*
 * Produces the factory that builds the privacy notice under a given parent. The factory lays out
 * the frame with a title, a body and two buttons, attaches a localization key to each text, then
 * gives the window the policy address and its buttons. The catalog is captured as a pointer, so it
 * must outlive every use of the returned factory.
 */
#include "game/windows/PrivacyPolicyWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/SettingsLinks.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/PrivacyPolicyWindow.h"

namespace Cindervault::UI
{

Utils::ObjectTemplate PrivacyPolicyWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                         const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const auto notice = kit.BuildNotice<PrivacyPolicyWindow>(
            parent, GlobalEnums::WindowType::PrivacyPolicyWindow, animations);
        notice.TitleText->Object().AddComponent<LocalizedTextLabel>(TitleKey);
        notice.Body->Object().AddComponent<LocalizedTextLabel>(DescriptionKey);
        // The order here fixes the indices below: row[0] is the policy button and row[1] is OK,
        // for the labels and for SetParts alike.
        const auto row = kit.BuildButtonRow(*notice.Frame, {{"BtnPrivacyPolicy", kit.Style().SecondaryButton},
                                                            {"BtnOk", kit.Style().PrimaryButton}});
        row[0].Label->Object().AddComponent<LocalizedTextLabel>(PolicyTextKey);
        row[1].Label->Object().AddComponent<LocalizedTextLabel>(OkTextKey);
        auto* window = notice.Root->GetComponent<PrivacyPolicyWindow>();
        window->SetPrivacyPolicyUrl(SettingsLinks::Load().PrivacyPolicyUrl);
        window->SetParts({row[0].Button, row[1].Button});
        return *notice.Root;
    };
}

} // namespace Cindervault::UI
