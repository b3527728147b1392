/*
 * Builds the object tree of the altar window. Build returns a function that, for a given parent,
 * creates the frame and fills it from the ribbon down to the leave button, noting the widgets the
 * window needs in a Parts record. The record goes to the AltarWindow component only once it is
 * complete, and the root object is returned. Only the leave button gets its text key here; the
 * title, description and purchase labels are left for the window to fill.
 */
#include "game/windows/AltarWindowTemplate.h"

#include "engine/ui/Image.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/AltarWindow.h"

namespace Cindervault::UI
{

namespace
{

constexpr Engine::Vec2 FrameSize{940, 1560};
constexpr float PurchaseWidth = 760;

// A used purchase is veiled and shows a lock, so the player sees at once what is left this visit.
Engine::GameObject& BuildLock(const WindowKit& kit, Engine::GameObject& button)
{
    Engine::GameObject& lock = button.CreateChild("Lock");
    lock.Transform().Stretch();
    kit.AddImage(lock, "ui_white", Engine::Color::White(), true).SetColor({0.05f, 0.04f, 0.04f, 0.70f});
    Engine::GameObject& icon = WindowKit::Place(lock, "Icon", {1, 0.5f}, {0.5f, 0.5f}, {72, 72}, {-60, 0});
    kit.AddImage(icon, AltarWindowTemplate::LockIcon, kit.Style().TitleColor);
    // Starts hidden, in step with the window's lock flags, which start at false.
    lock.SetActive(false);
    return lock;
}

} // namespace

Utils::ObjectTemplate AltarWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                 const UiAnimationSettings& animations)
{
    // The animation settings are captured by value, so the caller's object may go away after
    // Build. The catalog is captured as a pointer and must stay valid for as long as the function
    // can be called.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<AltarWindow>(parent, GlobalEnums::WindowType::AltarWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        AltarWindow::Parts parts;
        Engine::GameObject& ribbon = kit.BuildRibbon(frame);
        parts.TitleText = &kit.BuildTitle(ribbon);
        parts.TitleBack = ribbon.GetComponent<Engine::Image>();

        Engine::GameObject& picture =
            WindowKit::Place(frame, "AltarPicture", {0.5f, 0}, {0.5f, 0}, {800, 440}, {0, 170});
        kit.AddImage(picture, style.Panel);
        Engine::GameObject& cropped = picture.CreateChild("Picture");
        cropped.Transform().Stretch();
        // An inset of 8 on each side leaves the panel visible as a border: the 800 by 440 area
        // shows a picture of 784 by 424.
        cropped.Transform().SetOffsetMin({8, 8});
        cropped.Transform().SetOffsetMax({-8, -8});
        parts.AltarCroppedImage = &kit.AddImage(cropped, "icon_ui_altar", {0.30f, 0.24f, 0.20f, 1});

        Engine::GameObject& words =
            WindowKit::Place(frame, "Description", {0.5f, 0}, {0.5f, 0}, {800, 190}, {0, 640});
        parts.DescText = &WindowKit::AddText(words, 38, Engine::FontStyle::Regular, style.TextColor);

        // Both arrays are indexed by Purchase, so their order must be Ad, Gold, Crystals; a swap
        // would put one purchase's look on another's button.
        const WindowStyle::Art arts[] = {style.SecondaryButton, style.GoldButton, style.ConfirmButton};
        const char* names[] = {"BtnAd", "BtnGold", "BtnCrystals"};
        for (int purchase = 0; purchase < AltarWindow::PurchaseCount; ++purchase)
        {
            // Rows are 150 apart, which puts the buttons at 860, 1010 and 1160.
            const auto button =
                kit.BuildWideButton(frame, names[purchase], arts[purchase],
                                    860 + 150.0f * static_cast<float>(purchase), PurchaseWidth);
            parts.Purchases[purchase] = {button.Button, button.Label,
                                         &BuildLock(kit, button.Button->Object())};
        }

        const auto leave = kit.BuildButton(frame, "BtnLeave", style.PrimaryButton, 0);
        leave.Label->Object().AddComponent<LocalizedTextLabel>(LeaveTextKey);
        parts.BtnLeave = leave.Button;
        // The record is moved away here, so anything added to it has to be set before this line.
        framed.Root->GetComponent<AltarWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
