/*
 * Builds the object tree of the campfire window and hands CampfireWindow the pieces it works with.
 * Build itself only returns a callable; the tree is made when that callable runs with a parent.
 * Picture, description, vital rows and buttons are laid out down the frame while their references
 * gather in one Parts value, which goes to SetParts once, at the very end. Fixed words get a
 * LocalizedTextLabel with a key, while the description and the refill times are left without one.
 */
#include "game/windows/CampfireWindowTemplate.h"

#include "engine/ui/Image.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/CampfireWindow.h"

namespace Cindervault::UI
{

namespace
{

constexpr Engine::Vec2 FrameSize{940, 1600};
// The first row starts 20 below the description, which ends at 630 + 170 = 800.
constexpr float VitalsTop = 820;
// A row is 112 high, so this pitch leaves a gap of 16 between rows.
constexpr float VitalRowHeight = 128;

struct VitalLook
{
    const char* Name;
    const char* Icon;
    const char* Fill;
    Engine::Color Colour;
    const char* FullLabelKey;
};

// The order must match CampfireWindow::Vitals: the entry at index i fills Parts::Vitals[i], so
// swapping two entries would put one vital's look and full label in another's place.
constexpr VitalLook Looks[CampfireWindow::VitalCount] = {
    {"Health",
     "icon_ui_health",
     "ui_bar_fill_health",
     {0.85f, 0.25f, 0.22f, 1},
     "label_campfire_health_full"},
    {"Mana", "icon_ui_mana", "ui_bar_fill_mana", {0.55f, 0.75f, 1.0f, 1}, "label_campfire_mana_full"},
    {"Energy", "icon_ui_energy", "ui_bar_fill_energy", {1.0f, 0.85f, 0.35f, 1}, "label_campfire_energy_full"},
};

// One vital: its glyph and bar on the left, and on the right "full in" over the time it still needs.
CampfireWindow::VitalParts BuildVital(const WindowKit& kit, Engine::GameObject& frame, const VitalLook& look,
                                      float y)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& row = WindowKit::Place(frame, look.Name, {0.5f, 0}, {0.5f, 0}, {820, 112}, {0, y});
    kit.AddImage(row, style.Panel);
    Engine::GameObject& icon = WindowKit::Place(row, "Icon", {0, 0.5f}, {0, 0.5f}, {76, 76}, {18, 0});
    kit.AddImage(icon, look.Icon, look.Colour);
    const WindowKit::Bar bar = kit.BuildBar(row, "Bar", look.Fill, look.Colour, {460, 56}, {110, 28}, 34);

    CampfireWindow::VitalParts parts;
    parts.Slider = &bar.Root->AddComponent<UISlider>(*bar.Slider, bar.Text);
    // Label and value both start at x 588, past the bar's end at 110 + 460 = 570, and end at 808,
    // inside the row's 820.
    Engine::GameObject& label =
        WindowKit::Place(row, "RefillTimeLabel", {0, 0}, {0, 0}, {220, 40}, {588, 14});
    WindowKit::AddFittingText(label, 28, Engine::FontStyle::Regular, style.MutedColor)
        .Object()
        .AddComponent<LocalizedTextLabel>(CampfireWindowTemplate::RefillTimeLabelKey);
    parts.RefillTimeLabel = &label;
    Engine::GameObject& value =
        WindowKit::Place(row, "RefillTimeValue", {0, 0}, {0, 0}, {220, 52}, {588, 52});
    // No LocalizedTextLabel here, because the text has no single key: it is a changing time, or
    // the words of FullLabelKey.
    parts.RefillTimeValue = &WindowKit::AddFittingText(value, 36, Engine::FontStyle::Bold, style.TitleColor);
    parts.FullLabelKey = look.FullLabelKey;
    return parts;
}

} // namespace

Utils::ObjectTemplate CampfireWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                    const UiAnimationSettings& animations)
{
    // The animation settings are captured as a copy, so the callable may run after the caller's
    // settings are gone. The catalog is captured as a pointer and has to outlive the callable.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<CampfireWindow>(parent, GlobalEnums::WindowType::CampfireWindow,
                                                            FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        CampfireWindow::Parts parts;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        Engine::GameObject& picture =
            WindowKit::Place(frame, "CampfirePicture", {0.5f, 0}, {0.5f, 0}, {800, 440}, {0, 170});
        kit.AddImage(picture, style.Panel);
        Engine::GameObject& cropped = picture.CreateChild("Picture");
        // Stretched over the panel and pulled in by 8 on each side, the image measures 784 by 424
        // and leaves the panel as a border.
        cropped.Transform().Stretch();
        cropped.Transform().SetOffsetMin({8, 8});
        cropped.Transform().SetOffsetMax({-8, -8});
        parts.CroppedImage = &kit.AddImage(cropped, "icon_ui_campfire", {0.30f, 0.22f, 0.16f, 1});

        Engine::GameObject& words =
            WindowKit::Place(frame, "Description", {0.5f, 0}, {0.5f, 0}, {800, 170}, {0, 630});
        parts.DescText = &WindowKit::AddText(words, 38, Engine::FontStyle::Regular, style.TextColor);
        parts.DescText->SetWrap(true);
        parts.DescText->SetAutoSize(true, 26, 38);

        // The rows land at y 820, 948 and 1076.
        for (int vital = 0; vital < CampfireWindow::VitalCount; ++vital)
            parts.Vitals[static_cast<size_t>(vital)] =
                BuildVital(kit, frame, Looks[vital], VitalsTop + VitalRowHeight * static_cast<float>(vital));

        // The button starts at 820 + 3 * 128 + 24 = 1228. The 3 stands for the row count, so a
        // change of VitalCount has to be carried over here.
        const auto refill = kit.BuildWideButton(frame, "BtnRefillStats", style.SecondaryButton,
                                                VitalsTop + VitalRowHeight * 3 + 24, 760);
        refill.Label->Object().AddComponent<LocalizedTextLabel>(RefillStatsKey);
        parts.BtnRefillStats = refill.Button;
        const auto leave = kit.BuildButton(frame, "BtnLeave", style.PrimaryButton, 0);
        leave.Label->Object().AddComponent<LocalizedTextLabel>(LeaveTextKey);
        // Where a tutorial points when it has the player leave the fire.
        leave.Button->Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::CampfireLeaveBtn);
        parts.BtnLeave = leave.Button;

        parts.TimeOffset = TimeOffset;
        parts.AdMessages = {"label_campfire_ad_message_1", "label_campfire_ad_message_2",
                            "label_campfire_ad_message_3"};
        // The parts are moved away here, so every reference must be stored before this call.
        framed.Root->GetComponent<CampfireWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
