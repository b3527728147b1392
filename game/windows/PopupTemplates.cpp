/*
 * Builds the object trees of the two general popups and enters their builders in the asset
 * catalog. Register only stores closures; the objects come into being when a closure is called
 * with a parent. Each closure runs BuildFrame for the shared shell and window component, adds its
 * buttons with BuildButton, then hands the collected parts to the window through SetView. The
 * closures keep the catalog as a raw pointer, so it must outlive them. Vertical anchors here run
 * downwards: 0 is the frame's top edge and 1 its bottom.
 */
#include "game/windows/PopupTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/UiArt.h"
#include "game/windows/ConfirmationWindow.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/WindowBuilding.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;

using namespace WindowBuilding;
constexpr float FrameWidth = 900;
constexpr float FrameHeight = 700;

// Carries pointers out of BuildFrame so that a builder can finish the popup. They are non-owning
// and hold good only while the tree under Root exists.
struct PopupParts
{
    Engine::GameObject* Root = nullptr;
    Engine::GameObject* Frame = nullptr;
    Engine::GameObject* Title = nullptr;
    Engine::Text* TitleText = nullptr;
    Engine::Text* DescriptionText = nullptr;
};

// The parts every popup shares. The dimmer takes the touches meant for the table underneath.
template <typename Window>
PopupParts BuildFrame(Engine::GameObject& parent, WindowType type, Engine::AssetCatalog* catalog,
                      const UiAnimationSettings& animations)
{
    PopupParts parts;
    Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(type));
    root.Transform().Stretch();
    parts.Root = &root;
    // Must be in place before the window component is set up below, because SetCanvasGroup is
    // given whatever GetComponent finds on the root.
    root.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& dim = root.CreateChild("Dim");
    dim.Transform().Stretch();
    auto& dimImage = dim.AddComponent<Engine::Image>();
    UiArt::Apply(dimImage, catalog, PopupTemplates::DimSprite, Engine::Color::White());
    // Follows Apply, which is passed plain white, so the near-black tint at 72% opacity is the
    // last colour set.
    dimImage.SetColor({0.02f, 0.01f, 0.02f, 0.72f});

    Engine::GameObject& frame = root.CreateChild("Frame");
    frame.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    frame.Transform().SetSizeDelta({FrameWidth, FrameHeight});
    UiArt::Apply(frame.AddComponent<Engine::Image>(), catalog, PopupTemplates::FrameSprite,
                 {0.13f, 0.10f, 0.09f, 1});
    parts.Frame = &frame;

    // Straddles the frame's top edge, as a ribbon pinned over a notice.
    Engine::GameObject& title = frame.CreateChild("Title");
    title.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    title.Transform().SetSizeDelta({760, 150});
    title.Transform().SetAnchoredPosition({0, 6});
    auto& ribbon = title.AddComponent<Engine::Image>();
    UiArt::Apply(ribbon, catalog, PopupTemplates::RibbonSprite, {0.62f, 0.16f, 0.12f, 1});
    // The ribbon is decoration, so it is taken out of touch handling, unlike the dimmer.
    ribbon.SetRaycastTarget(false);
    Engine::GameObject& titleLabel = title.CreateChild("Text");
    titleLabel.Transform().Stretch();
    // The ribbon's flaps hang below its band, so the text sits higher than the middle.
    titleLabel.Transform().SetOffsetMin({110, 22});
    // With the 760 by 150 ribbon this leaves a text box 540 wide, from 22 to 108 down. Its middle
    // is at 65, ten units above the ribbon's own middle at 75.
    titleLabel.Transform().SetOffsetMax({-110, -42});
    parts.TitleText = &AddText(titleLabel, 54, Engine::FontStyle::Bold, TitleColor);
    parts.TitleText->SetAutoSize(true, 30, 54);
    parts.Title = &title;

    Engine::GameObject& description = frame.CreateChild("Description");
    description.Transform().Stretch();
    description.Transform().SetOffsetMin({80, 120});
    // In the 900 by 700 frame the text gets 740 by 350, from 120 to 470 down. The buttons start at
    // 504, so changing their height or offset means checking this margin too.
    description.Transform().SetOffsetMax({-80, -230});
    parts.DescriptionText = &AddText(description, 44, Engine::FontStyle::Regular, TextColor);
    parts.DescriptionText->SetWrap(true);
    parts.DescriptionText->SetAutoSize(true, 26, 44);

    auto& window = root.AddComponent<Window>();
    window.WindowType = type;
    window.SetCanvasGroup(root.GetComponent<Engine::CanvasGroup>());
    // The animation sits on the root but is given the frame and the dimmer image as separate
    // targets, so both must exist by now.
    window.SetAnimation(&root.AddComponent<ScaleAnimation>(frame, dimImage, animations.ScaleDuration));
    return parts;
}

struct ButtonParts
{
    Engine::Button* Button = nullptr;
    Engine::Text* Label = nullptr;
};

// Adds a button at the frame's bottom edge, with x measured from the frame's centre line to the
// button's. The pivot is on the button's lower edge, so -72 lifts it 72 units: in a 700 high frame
// it spans 504 to 628.
ButtonParts BuildButton(Engine::GameObject& frame, const char* name, const char* sprite, float x,
                        Engine::AssetCatalog* catalog)
{
    Engine::GameObject& object = frame.CreateChild(name);
    object.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    object.Transform().SetPivot({0.5f, 1});
    object.Transform().SetSizeDelta({340, 124});
    object.Transform().SetAnchoredPosition({x, -72});
    auto& image = object.AddComponent<Engine::Image>();
    UiArt::Apply(image, catalog, sprite, {0.55f, 0.38f, 0.16f, 1});
    ButtonParts parts;
    parts.Button = &object.AddComponent<Engine::Button>();

    Engine::GameObject& label = object.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin({24, 14});
    label.Transform().SetOffsetMax({-24, -14});
    parts.Label = &AddText(label, 46, Engine::FontStyle::Bold, TitleColor);
    parts.Label->SetAutoSize(true, 26, 46);
    return parts;
}

} // namespace

Utils::ObjectTemplate PopupTemplates::InfoPopup(Engine::AssetCatalog* catalog,
                                                const UiAnimationSettings& animations)
{
    // Animations is captured by value, so the settings passed in need not outlive this call; for
    // the catalog only the pointer is copied.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // The UI:: prefix is needed because inside this class the bare name InfoPopup means the
        // static method, not the window type.
        PopupParts parts = BuildFrame<UI::InfoPopup>(parent, WindowType::InfoPopup, catalog, animations);
        ButtonParts ok = BuildButton(*parts.Frame, "BtnOk", OkButtonSprite, 0, catalog);
        ok.Label->SetText("OK");
        ok.Label->Object().AddComponent<LocalizedTextLabel>(OkTextKey);
        parts.Root->GetComponent<UI::InfoPopup>()->SetView(*parts.Title, *parts.TitleText,
                                                           *parts.DescriptionText, *ok.Button);
        return *parts.Root;
    };
}

Utils::ObjectTemplate PopupTemplates::ConfirmationWindow(Engine::AssetCatalog* catalog,
                                                         const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        PopupParts parts =
            BuildFrame<UI::ConfirmationWindow>(parent, WindowType::ConfirmationWindow, catalog, animations);
        ButtonParts cancel = BuildButton(*parts.Frame, "BtnCancel", CancelButtonSprite, -200, catalog);
        // At 340 wide, centres of -200 and 200 put the buttons at 80 to 420 and 480 to 820 across
        // the frame. That leaves a gap of 60 and lines their outer edges up with the description.
        ButtonParts confirm = BuildButton(*parts.Frame, "BtnConfirm", ConfirmButtonSprite, 200, catalog);
        // The labels go along because no text is set on them here. SetView takes confirm before
        // cancel, the reverse of the order in which they are built.
        parts.Root->GetComponent<UI::ConfirmationWindow>()->SetView(
            *parts.Title, *parts.TitleText, *parts.DescriptionText, *confirm.Button, *confirm.Label,
            *cancel.Button, *cancel.Label);
        return *parts.Root;
    };
}

void PopupTemplates::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings)
{
    auto add = [&](WindowType type, Utils::ObjectTemplate builder)
    {
        // A key from the scene settings wins; a type without an entry falls back to its default
        // key.
        const auto it = settings.Windows.find(type);
        const std::string key =
            it != settings.Windows.end() ? it->second : UiSceneSettings::DefaultWindowTemplateKey(type);
        // An existing template stays and the new builder is dropped. If the settings gave both
        // types one key, the info popup, added first, would hold it.
        if (!catalog.HasTemplate(key))
            catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(key, std::move(builder));
    };
    add(WindowType::InfoPopup, InfoPopup(&catalog, settings.Animations));
    add(WindowType::ConfirmationWindow, ConfirmationWindow(&catalog, settings.Animations));
}

} // namespace Cindervault::UI
