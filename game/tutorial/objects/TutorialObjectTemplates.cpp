/*
 * Builds the four tutorial overlays in code: each function creates the child objects under a given
 * parent, adds the pictures and buttons, attaches the overlay's component and hands it its parts.
 * Everything is set up before SetParts, since the mask reads its starting alphas there. Sizes and
 * colours are fixed here, except for the mask's, which come partly from the settings, as do the
 * animations' timings. The component sits on the returned root, so callers can find it there.
 */
#include "game/tutorial/objects/TutorialObjectTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/objects/TutorialArrowPointerAnimation.h"
#include "game/tutorial/objects/TutorialFingerPointerAnimationMultiTap.h"
#include "game/tutorial/objects/TutorialFingerPointerAnimationSwipe.h"
#include "game/tutorial/objects/TutorialFingerPointerAnimationTap.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/ui/kit/WindowKit.h"

namespace Cindervault::Tutorial
{

namespace
{

using UI::WindowKit;

constexpr Engine::Vec2 Middle{0.5f, 0.5f};
constexpr Engine::Color ArrowColor{1.0f, 0.78f, 0.3f, 1};
constexpr Engine::Color FingerColor{0.98f, 0.9f, 0.8f, 1};
constexpr Engine::Color CircleColor{1.0f, 0.86f, 0.5f, 0.9f};
constexpr Engine::Color BubbleColor{0.16f, 0.13f, 0.11f, 0.95f};
constexpr Engine::Color BubbleTextColor{0.97f, 0.93f, 0.85f, 1};

// Stretched over its parent, for the overlays that cover the whole screen.
Engine::GameObject& Root(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& root = parent.CreateChild(name);
    root.Transform().Stretch();
    return root;
}

// A point-sized root placed by its centre: pointers are put on their target by this point.
Engine::GameObject& PointRoot(Engine::GameObject& parent, const char* name)
{
    return WindowKit::Place(parent, name, Middle, Middle, {0, 0}, {0, 0});
}

// The colour goes along with the key as the fallback for the picture.
Engine::Image& Picture(Engine::GameObject& object, Engine::AssetCatalog* catalog, const char* key,
                       Engine::Color fallback)
{
    return WindowKit(catalog).AddImage(object, key, fallback, false);
}

} // namespace

// Two levels are needed: the outer root carries the component, while the inner one is moved,
// scaled and turned. The picture hangs from the inner root by its tip, so turning it swings the
// arrow around the target point and the tip stays put.
Engine::GameObject& TutorialObjectTemplates::ArrowPointer(Engine::GameObject& parent,
                                                          Engine::AssetCatalog* catalog,
                                                          const TutorialSettings& settings)
{
    Engine::GameObject& root = PointRoot(parent, "TutorialArrowPointer");
    Engine::GameObject& arrowRoot = WindowKit::Place(root, "ArrowRoot", Middle, Middle, {0, 0}, {0, 0});
    // The picture points down with its tip on the root, so the turned root points it at the target.
    Engine::GameObject& arrow = WindowKit::Place(arrowRoot, "Arrow", Middle, {0.5f, 1}, {96, 120}, {0, 0});
    Engine::Image& image = Picture(arrow, catalog, "tutorial_arrow", ArrowColor);
    image.SetPreserveAspect(true);
    auto& pointer = root.AddComponent<TutorialObjectArrowPointer>();
    // Parts are filled by position, so the order here must match the fields of the struct. The
    // same holds for the other overlays.
    pointer.SetParts({&arrowRoot.Transform(), &image},
                     std::make_shared<TutorialArrowPointerAnimation>(
                         settings.Animation(TutorialArrowPointerAnimation::Name)));
    return root;
}

// The circle is centred on the root, and the finger's pivot lies at (0.3, 0.04) of its 150 by 190
// picture, which is 45 and 7.6 units in from the edges. Both therefore meet at the target point
// when the finger presses.
Engine::GameObject& TutorialObjectTemplates::FingerPointer(Engine::GameObject& parent,
                                                           Engine::AssetCatalog* catalog,
                                                           const TutorialSettings& settings)
{
    Engine::GameObject& root = PointRoot(parent, "TutorialFingerPointer");
    Engine::GameObject& circle = WindowKit::Place(root, "TapCircle", Middle, Middle, {150, 150}, {0, 0});
    Engine::Image& circleImage = Picture(circle, catalog, "tutorial_tap_circle", CircleColor);

    // The fingertip is the picture's pivot, so the finger presses exactly on the point.
    Engine::GameObject& finger = WindowKit::Place(root, "Finger", Middle, {0.3f, 0.04f}, {150, 190}, {0, 0});
    Engine::Image& fingerImage = Picture(finger, catalog, "tutorial_finger", FingerColor);
    fingerImage.SetPreserveAspect(true);

    Engine::GameObject& bubble = WindowKit::Place(root, "Bubble", Middle, Middle, {520, 170}, {0, 0});
    auto& group = bubble.AddComponent<Engine::CanvasGroup>();
    // The bubble may lie over the very control the player is asked to tap, so it must not catch
    // the touch.
    group.SetBlocksRaycasts(false);
    // Hidden until an animation fades it in.
    group.SetAlpha(0);
    Engine::Image& bubbleImage = Picture(bubble, catalog, "tutorial_bubble", BubbleColor);
    // Slicing keeps the corners of the frame undistorted at this wide size.
    bubbleImage.SetType(Engine::Image::ImageType::Sliced);
    Engine::GameObject& label = bubble.CreateChild("Text");
    label.Transform().Stretch();
    // The insets leave the text 464 by 134 units inside the 520 by 170 bubble: 28 off each side,
    // 18 off top and bottom.
    label.Transform().SetOffsetMin({28, 18});
    label.Transform().SetOffsetMax({-28, -18});
    Engine::Text& text = WindowKit::AddFittingText(label, 40, Engine::FontStyle::Bold, BubbleTextColor);
    text.SetRichTextEnabled(true);
    text.SetRaycastTarget(false);

    auto& pointer = root.AddComponent<TutorialObjectFingerPointer>();
    TutorialObjectFingerPointer::Animations animations;
    // One animation object per kind, each with the tuning stored under its own class name. A kind
    // left out of this map makes the pointer throw when a step asks for it.
    animations[FingerPointerAnimType::Tap] = std::make_shared<TutorialFingerPointerAnimationTap>(
        settings.Animation(TutorialFingerPointerAnimationTap::Name));
    animations[FingerPointerAnimType::MultiTap] = std::make_shared<TutorialFingerPointerAnimationMultiTap>(
        settings.Animation(TutorialFingerPointerAnimationMultiTap::Name));
    animations[FingerPointerAnimType::Swipe] = std::make_shared<TutorialFingerPointerAnimationSwipe>(
        settings.Animation(TutorialFingerPointerAnimationSwipe::Name));
    // The finger's root goes in as the part that follows the target, so the circle, finger and
    // bubble move together as its children.
    pointer.SetParts({&root.Transform(), &finger.Transform(), &fingerImage, &circle.Transform(), &circleImage,
                      &text, &group, &bubble.Transform()},
                     std::move(animations));
    return root;
}

Engine::GameObject& TutorialObjectTemplates::Mask(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                                  const TutorialSettings& settings)
{
    const TutorialSettings::MaskTuning& tuning = settings.Mask;
    Engine::GameObject& root = Root(parent, "TutorialMask");
    auto& dim = root.AddComponent<Engine::HoleMask>();
    // This alpha is the dim a step gets when it does not name its own, because SetParts records it
    // below.
    dim.SetColor({0.02f, 0.01f, 0.03f, tuning.BackAlpha});
    // Off until Show turns it on for a step with a click action; otherwise touches go past the
    // dim.
    dim.SetRaycastTarget(false);
    auto& button = root.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&dim);
    // White tints leave the dim's colour as it is, so pressing the mask does not flash the screen.
    button.SetColors(Engine::Color::White(), Engine::Color::White(), Engine::Color::White());

    // The rim picture and the cut-out share this object, so when Show moves the rim, the hole goes
    // with it.
    Engine::GameObject& hole = WindowKit::Place(root, "Hole", Middle, Middle, tuning.HoleSize, {0, 0});
    Engine::Image& rim = Picture(hole, catalog, "tutorial_tap_circle", CircleColor);
    // Set before SetParts for the same reason as the dim's alpha: it becomes the value the rim
    // fades to.
    rim.SetAlpha(tuning.HoleAlpha);
    dim.AddHole(hole, Engine::HoleMask::HoleShape::Ellipse);

    auto& mask = root.AddComponent<TutorialObjectMask>();
    mask.SetParts({&dim, &button, {&rim}, tuning.FadeInTime, tuning.FadeOutTime});
    return root;
}

Engine::GameObject& TutorialObjectTemplates::Blocker(Engine::GameObject& parent,
                                                     Engine::AssetCatalog* /*catalog*/,
                                                     const TutorialSettings& /*settings*/)
{
    Engine::GameObject& root = Root(parent, "TutorialBlocker");
    auto& sheet = root.AddComponent<Engine::Image>();
    // Fully transparent, yet still able to catch touches, since that depends on the raycast flag
    // and not on the colour.
    sheet.SetColor(Engine::Color::Clear());
    // Starts out letting touches through; ChangeBlockerState turns blocking on.
    sheet.SetRaycastTarget(false);
    auto& button = root.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&sheet);
    // Clear in each state, so a press on the blocker shows nothing.
    button.SetColors(Engine::Color::Clear(), Engine::Color::Clear(), Engine::Color::Clear());
    auto& blocker = root.AddComponent<TutorialObjectBlocker>();
    blocker.SetParts({&sheet, &button});
    return root;
}

} // namespace Cindervault::Tutorial
