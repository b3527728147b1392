#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/UiSceneSettings.h"
#include "game/ui/kit/WindowStyle.h"

#include <initializer_list>
#include <vector>

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The pieces every window template is built from: the dimmed screen, the frame with its ribbon and title,
// body text, button rows, lists and card slots, all in one style. A template places its own parts with
// these, so that windows look like siblings and a new one only says what is its own.
class WindowKit
{
public:
    static constexpr const char* BarBackSprite = "ui_bar_back";

    struct Screen
    {
        Engine::GameObject* Root = nullptr;
        Engine::Image* Dim = nullptr;
        Engine::CanvasGroup* Group = nullptr;
    };
    struct Framed
    {
        Engine::GameObject* Root = nullptr;
        Engine::Image* Dim = nullptr;
        Engine::GameObject* Frame = nullptr;
    };
    struct ButtonParts
    {
        Engine::Button* Button = nullptr;
        Engine::Text* Label = nullptr;
    };
    struct ButtonSpec
    {
        const char* Name;
        WindowStyle::Art Art;
    };
    // A framed notice: the ribbon with its title over wrapped body text.
    struct Notice
    {
        Engine::GameObject* Root = nullptr;
        Engine::GameObject* Frame = nullptr;
        Engine::GameObject* Title = nullptr;
        Engine::Text* TitleText = nullptr;
        Engine::Text* Body = nullptr;
    };
    struct Bar
    {
        Engine::GameObject* Root = nullptr;
        Engine::Slider* Slider = nullptr;
        Engine::Text* Text = nullptr;
    };
    struct ScrollList
    {
        Engine::ScrollRect* Scroll = nullptr;
        Engine::GameObject* Content = nullptr;
    };
    // A tabbed window's tab button: a clear hit area over its selected and unselected faces, its label
    // and the point the selector bar stands under while the tab is chosen.
    struct TabButton
    {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Button = nullptr;
        Engine::GameObject* Selected = nullptr;
        Engine::GameObject* Unselected = nullptr;
        Engine::Text* Label = nullptr;
        Engine::RectTransform* SelectorAnchor = nullptr;
    };

    explicit WindowKit(Engine::AssetCatalog* catalog, const WindowStyle& style = WindowStyle::Default())
        : _catalog(catalog), _style(style)
    {
    }

    const WindowStyle& Style() const { return _style; }
    Engine::AssetCatalog* Catalog() const { return _catalog; }

    // The window's root over the whole screen with its canvas group and the dimmer, which takes the touches
    // meant for the table underneath. The window component comes last, once the template's parts exist.
    Screen BuildScreen(Engine::GameObject& parent, GlobalEnums::WindowType type) const;
    // A screen with a frame in the middle that pops up with the scale animation; the window is added here.
    template <typename Window>
    Framed BuildFramed(Engine::GameObject& parent, GlobalEnums::WindowType type, Engine::Vec2 size,
                       const UiAnimationSettings& animations, Engine::Vec2 position = {0, 0}) const
    {
        const Screen screen = BuildScreen(parent, type);
        Engine::GameObject& frame = BuildFrame(*screen.Root, size, position);
        Window& window = screen.Root->AddComponent<Window>();
        Attach(window, type, *screen.Group);
        window.SetAnimation(
            &screen.Root->AddComponent<ScaleAnimation>(frame, *screen.Dim, animations.ScaleDuration));
        return {screen.Root, screen.Dim, &frame};
    }
    template <typename Window>
    Notice BuildNotice(Engine::GameObject& parent, GlobalEnums::WindowType type,
                       const UiAnimationSettings& animations) const
    {
        return BuildNotice<Window>(parent, type, _style.NoticeSize, _style.NoticeBodyInsetMin,
                                   _style.NoticeBodyInsetMax, animations);
    }
    template <typename Window>
    Notice BuildNotice(Engine::GameObject& parent, GlobalEnums::WindowType type, Engine::Vec2 size,
                       Engine::Vec2 bodyInsetMin, Engine::Vec2 bodyInsetMax,
                       const UiAnimationSettings& animations) const
    {
        const Framed framed = BuildFramed<Window>(parent, type, size, animations);
        Notice notice{framed.Root, framed.Frame};
        notice.Title = &BuildRibbon(*framed.Frame);
        notice.TitleText = &BuildTitle(*notice.Title);
        notice.Body = &BuildBody(*framed.Frame, "Description", bodyInsetMin, bodyInsetMax);
        return notice;
    }
    // The window component's type and canvas group, for templates that build their own animation.
    template <typename Window>
    static void Attach(Window& window, GlobalEnums::WindowType type, Engine::CanvasGroup& group)
    {
        window.WindowType = type;
        window.SetCanvasGroup(&group);
    }

    Engine::GameObject& BuildFrame(Engine::GameObject& parent, Engine::Vec2 size,
                                   Engine::Vec2 position) const;
    Engine::GameObject& BuildRibbon(Engine::GameObject& frame) const;
    // The title written on a ribbon; it shrinks before a long translation leaves the band.
    Engine::Text& BuildTitle(Engine::GameObject& ribbon) const;
    // Wrapped text filling the frame inside the given insets (left/top and right/bottom).
    Engine::Text& BuildBody(Engine::GameObject& frame, const char* name, Engine::Vec2 insetMin,
                            Engine::Vec2 insetMax) const;

    // One button of the frame's bottom row, x from the frame's middle.
    ButtonParts BuildButton(Engine::GameObject& frame, const char* name, WindowStyle::Art art, float x) const;
    // The bottom row, centred, in the order given.
    std::vector<ButtonParts> BuildButtonRow(Engine::GameObject& frame,
                                            std::initializer_list<ButtonSpec> buttons, float gap) const;
    std::vector<ButtonParts> BuildButtonRow(Engine::GameObject& frame,
                                            std::initializer_list<ButtonSpec> buttons) const
    {
        return BuildButtonRow(frame, buttons, _style.ButtonGap);
    }
    // A button across the body, its top edge y below the frame's top.
    ButtonParts BuildWideButton(Engine::GameObject& parent, const char* name, WindowStyle::Art art, float y,
                                float width = 700, float x = 0) const;
    // A square button with an optional glyph in it.
    Engine::Button& BuildIconButton(Engine::GameObject& parent, const char* name, WindowStyle::Art back,
                                    const char* icon, Engine::Vec2 anchor, Engine::Vec2 position,
                                    float size) const;

    // A tab button on the row of tabs, x from the row's middle; the caller gives the label its text.
    TabButton BuildTabButton(Engine::GameObject& tabs, const char* name, float x) const;

    // A progress bar on the bar art, placed by its top-left corner: the fill follows the value and the text
    // ("35/120") sits over it. Not interactable.
    Bar BuildBar(Engine::GameObject& parent, const char* name, const char* fillSprite,
                 Engine::Color fillColour, Engine::Vec2 size, Engine::Vec2 position, float textSize) const;

    // A vertical list inside the given insets that scrolls when its rows outgrow it.
    ScrollList BuildScrollList(Engine::GameObject& frame, Engine::Vec2 insetMin, Engine::Vec2 insetMax,
                               float spacing) const;
    // Rows stacked from the top, each as tall as it asks to be, full width.
    static void StackRows(Engine::GameObject& content, float spacing);
    // A horizontal row whose shown children sit centred side by side at their own sizes, so hiding one
    // closes the gap (the buttons or gifts a record asks for).
    static Engine::GameObject& BuildCentredRow(Engine::GameObject& parent, const char* name,
                                               Engine::Vec2 anchor, Engine::Vec2 size, Engine::Vec2 position,
                                               float spacing);
    // A row of a list: full width, this tall, on the panel art.
    Engine::GameObject& BuildRow(Engine::GameObject& content, const char* name, float height) const;

    // Where a card view from the pool lies in a window: a card-sized holder the card is parented to.
    Engine::GameObject& BuildCardSlot(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                                      Engine::Vec2 position) const;

    // A child placed by anchor, pivot, size and position.
    static Engine::GameObject& Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                                     Engine::Vec2 pivot, Engine::Vec2 size, Engine::Vec2 position);
    static Engine::Text& AddText(Engine::GameObject& object, float size, Engine::FontStyle style,
                                 Engine::Color color,
                                 Engine::TextAlignment alignment = Engine::TextAlignment::Center);
    // A label that shrinks to about half its size before a longer translation would leave its box.
    static Engine::Text& AddFittingText(Engine::GameObject& object, float size, Engine::FontStyle style,
                                        Engine::Color color,
                                        Engine::TextAlignment alignment = Engine::TextAlignment::Center);
    Engine::Image& AddImage(Engine::GameObject& object, const char* key, Engine::Color fallback,
                            bool raycast = false) const;
    Engine::Image& AddImage(Engine::GameObject& object, WindowStyle::Art art, bool raycast = false) const
    {
        return AddImage(object, art.Sprite, art.Fallback, raycast);
    }

private:
    Engine::AssetCatalog* _catalog;
    const WindowStyle& _style;
};

} // namespace Cindervault::UI
