/*
 * Builds the object tree of the name popup. The returned callable makes the framed window, then
 * the text field, the hint and the OK button, and passes those three to PlayerNamePopup, which
 * drives them from then on.
 */
#include "game/windows/PlayerNamePopupTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/PlayerNamePopup.h"

namespace Cindervault::UI
{

Utils::ObjectTemplate PlayerNamePopupTemplate::Build(Engine::AssetCatalog* catalog,
                                                     const UiAnimationSettings& animations)
{
    // The settings are copied because the callable runs after Build has returned; the catalog is
    // only pointed to and must still exist then.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<PlayerNamePopup>(parent, GlobalEnums::WindowType::PlayerNamePopup,
                                                             style.NoticeSize, animations);
        Engine::GameObject& ribbon = kit.BuildRibbon(*framed.Frame);
        kit.BuildTitle(ribbon).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        // The box spans 170 to 300, which leaves 20 before the hint at 320, and its width leaves
        // 80 free on either side of the frame.
        Engine::GameObject& box = WindowKit::Place(*framed.Frame, "InputField", {0.5f, 0}, {0.5f, 0},
                                                   {style.NoticeSize.X - 160, 130}, {0, 170});
        kit.AddImage(box, style.Badge, true);
        Engine::GameObject& typed = box.CreateChild("Text");
        typed.Transform().Stretch();
        // The text sits 30 in from the sides and 10 from top and bottom, so 110 of the box's
        // height of 130 is left for it.
        typed.Transform().SetOffsetMin({30, 10});
        typed.Transform().SetOffsetMax({-30, -10});
        Engine::Text& typedText =
            WindowKit::AddFittingText(typed, style.BodySize + 6, Engine::FontStyle::Bold, style.TitleColor);
        auto& field = box.AddComponent<Engine::InputField>();
        field.SetTextComponent(&typedText);

        Engine::GameObject& info = WindowKit::Place(*framed.Frame, "InfoLabel", {0.5f, 0}, {0.5f, 0},
                                                    {style.NoticeSize.X - 120, 120}, {0, 320});
        // Has no localized label, because the popup itself switches this text between two keys.
        Engine::Text& infoText =
            WindowKit::AddFittingText(info, style.BodySize - 6, Engine::FontStyle::Regular, style.MutedColor);

        const auto ok = kit.BuildButton(*framed.Frame, "BtnOk", style.PrimaryButton, 0);
        ok.Label->Object().AddComponent<LocalizedTextLabel>(OkTextKey);
        // The parts are filled by position, so their order must follow the struct: field, hint,
        // button.
        framed.Root->GetComponent<PlayerNamePopup>()->SetParts({&field, &infoText, ok.Button});
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
