/*
 * Returns a builder for the death screen: an icon, a title, a tip and two wide buttons, placed one
 * below the other in a fixed frame. The finished parts go to the DeathWindow on the root, which
 * fills the tip and animates the title at each show. Timings and the revival percentage are not
 * set here, so the defaults in Parts apply.
 */
#include "game/windows/DeathWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/DeathWindow.h"

namespace Cindervault::UI
{

namespace
{

// The offsets below are measured down this height of 1040: icon 70 to 270, title 300 to 430, tip
// 460 to 660, buttons from 700 and 840. Making one part taller means moving those under it.
constexpr Engine::Vec2 FrameSize{940, 1040};

} // namespace

Utils::ObjectTemplate DeathWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                 const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<DeathWindow>(parent, GlobalEnums::WindowType::DeathWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        DeathWindow::Parts parts;

        Engine::GameObject& skull =
            WindowKit::Place(frame, "Icon", {0.5f, 0}, {0.5f, 0}, {200, 200}, {0, 70});
        kit.AddImage(skull, "icon_ui_death", {0.75f, 0.15f, 0.12f, 1});
        Engine::GameObject& title =
            WindowKit::Place(frame, "Title", {0.5f, 0}, {0.5f, 0}, {860, 130}, {0, 300});
        parts.TitleText =
            &WindowKit::AddFittingText(title, 76, Engine::FontStyle::Bold, {0.92f, 0.30f, 0.24f, 1});
        parts.TitleText->Object().AddComponent<LocalizedTextLabel>(TitleKey);
        Engine::GameObject& tip = WindowKit::Place(frame, "Tip", {0.5f, 0}, {0.5f, 0}, {800, 200}, {0, 460});
        // Gets no LocalizedTextLabel, unlike the title, because DeathWindow::Show writes a newly
        // picked tip into it.
        parts.TipText = &WindowKit::AddText(tip, 38, Engine::FontStyle::Regular, style.MutedColor);
        parts.TipText->SetWrap(true);
        // A long tip wraps and shrinks from 38 down to 24 to stay within its 800 by 200 box.
        parts.TipText->SetAutoSize(true, 24, 38);

        const auto revive = kit.BuildWideButton(frame, "BtnRevive", style.ConfirmButton, 700, 700);
        revive.Label->Object().AddComponent<LocalizedTextLabel>(ReviveKey);
        parts.BtnRevive = revive.Button;
        // Has a fixed place, so it does not move up when the revive button is hidden for want of
        // attempts.
        const auto retry = kit.BuildWideButton(frame, "BtnRetry", style.PrimaryButton, 840, 700);
        retry.Label->Object().AddComponent<LocalizedTextLabel>(RetryKey);
        parts.BtnRetry = retry.Button;

        parts.TipLabel = TipLabelKey;
        // Show draws from however many keys are listed, so a tip can be added here alone, given a
        // translation.
        parts.TipKeys = {"label_death_tip_1", "label_death_tip_2", "label_death_tip_3", "label_death_tip_4"};
        framed.Root->GetComponent<DeathWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
