/*
 * Returns a builder that puts together the congratulations notice under a given parent. The kit
 * makes the frame, title and body; the builder adds the row of three buttons and the back button,
 * then hands links and parts to the window component on the root. Texts are given as localization
 * keys, not as finished strings.
 */
#include "game/windows/CongratulationsWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/SettingsLinks.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/CongratulationsWindow.h"

namespace Cindervault::UI
{

namespace
{
constexpr Engine::Vec2 FrameSize{1000, 1000};
constexpr Engine::Vec2 LinkSize{300, 124};
} // namespace

Utils::ObjectTemplate CongratulationsWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                           const UiAnimationSettings& animations)
{
    // The settings are copied into the builder but the catalog is held by pointer, so the catalog
    // must outlive every use of the builder.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto notice =
            kit.BuildNotice<CongratulationsWindow>(parent, GlobalEnums::WindowType::CongratulationsWindow,
                                                   FrameSize, {80, 150}, {80, 470}, animations);
        notice.TitleText->Object().AddComponent<LocalizedTextLabel>(TitleKey);
        notice.Body->Object().AddComponent<LocalizedTextLabel>(DescriptionKey);

        // The row is 1000 - 40 = 960 units wide. Three buttons of 300 take 900, which leaves 60
        // for the gaps; a wider LinkSize or a fourth button would not fit.
        Engine::GameObject& links = WindowKit::BuildCentredRow(*notice.Frame, "Links", {0.5f, 1},
                                                               {FrameSize.X - 40, LinkSize.Y}, {0, -330}, 20);
        auto link = [&](const char* name, const char* key)
        {
            const auto button = kit.BuildButton(links, name, style.SecondaryButton, 0);
            // Replaces the size the kit gave the button, so the three links match whatever the
            // style says.
            button.Button->Object().Transform().SetSizeDelta(LinkSize);
            // One line: a long translation shrinks instead of breaking a word.
            button.Label->SetWrap(false);
            button.Label->SetAutoSize(true, 24, 46);
            button.Label->Object().AddComponent<LocalizedTextLabel>(key);
            return button.Button;
        };
        CongratulationsWindow::Parts parts;
        parts.BtnDiscord = link("BtnDiscord", DiscordTextKey);
        parts.BtnInstagram = link("BtnInstagram", InstagramTextKey);
        parts.BtnShare = link("BtnShare", ShareTextKey);
        const auto back = kit.BuildButton(*notice.Frame, "BtnBack", style.PrimaryButton, 0);
        back.Label->Object().AddComponent<LocalizedTextLabel>(BackTextKey);
        parts.BtnBack = back.Button;

        auto* window = notice.Root->GetComponent<CongratulationsWindow>();
        // Loaded on each build, so a window built later gets the links as they are then.
        const SettingsLinks addresses = SettingsLinks::Load();
        window->SetLinks(addresses.DiscordUrl, addresses.InstagramUrl);
        window->SetParts(std::move(parts));
        return *notice.Root;
    };
}

} // namespace Cindervault::UI
