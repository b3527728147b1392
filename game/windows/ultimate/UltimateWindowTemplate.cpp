/*
 * Builds the ultimate window's object tree in code and wires its components together. Build
 * returns a template; running it lays out the header, time bar, tip, play area and apply button,
 * then gives the window one content factory per class. A factory builds its mini-game only when it
 * is called, so it captures the catalog pointer and a shared copy of the settings instead of
 * references to locals. Pooled pieces such as knight pairs, wizard segments and arrows follow the
 * same pattern one level down and are returned inactive. Positions count y downward, so a negative
 * y lies above the centre.
 */
#include "game/windows/ultimate/UltimateWindowTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/ultimate/UltimateArcherArrow.h"
#include "game/windows/ultimate/UltimateArcherCrosshair.h"
#include "game/windows/ultimate/UltimateBaseSlider.h"
#include "game/windows/ultimate/UltimateContentClassArcher.h"
#include "game/windows/ultimate/UltimateContentClassBase.h"
#include "game/windows/ultimate/UltimateContentClassKnight.h"
#include "game/windows/ultimate/UltimateContentClassWizard.h"
#include "game/windows/ultimate/UltimateKnightPoint.h"
#include "game/windows/ultimate/UltimateWindow.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

#include <memory>

namespace Cindervault::UI
{

namespace
{

using Level = UltimateSettings::Level;
using GlobalEnums::PlayerClassType;

// Built on the first call and shared by reference afterwards. The zones look their colour up with
// at(), which throws for a missing key, so a level drawn there needs an entry here.
const std::map<Level, Engine::Color>& LevelColors()
{
    static const std::map<Level, Engine::Color> colors{{Level::Low, {0.86f, 0.42f, 0.22f, 1}},
                                                       {Level::Mid, {0.96f, 0.68f, 0.22f, 1}},
                                                       {Level::High, {1.0f, 0.93f, 0.52f, 1}}};
    return colors;
}
// The same three levels in slightly translucent tints, with alpha 0.9. Only the wizard's segments
// and back glow take these.
const std::map<Level, Engine::Color>& GlowColors()
{
    static const std::map<Level, Engine::Color> colors{{Level::Low, {0.90f, 0.35f, 0.20f, 0.9f}},
                                                       {Level::Mid, {0.95f, 0.62f, 0.20f, 0.9f}},
                                                       {Level::High, {1.0f, 0.90f, 0.45f, 0.9f}}};
    return colors;
}

// Anchor and pivot are both the middle, so the position is the offset between the child's centre
// and the parent's centre.
Engine::GameObject& Centred(Engine::GameObject& parent, const char* name, Engine::Vec2 size,
                            Engine::Vec2 position = {0, 0})
{
    return WindowKit::Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Engine::GameObject& Stretched(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().Stretch();
    return object;
}

// A slider over its own back: the fill and the handle inside a stretched area, as the slider reads them.
struct SliderParts
{
    Engine::Slider* Slider = nullptr;
    // Stays null when the slider is built without a fill, so callers that ask for none must not
    // read it.
    Engine::Image* Fill = nullptr;
    Engine::Image* Handle = nullptr;
    // The object behind Handle, kept for callers that switch the whole handle on or off.
    Engine::GameObject* HandleObject = nullptr;
};
// The slider stretches its handle over the track's height, so the handle's own size is given past it.
SliderParts BuildSlider(const WindowKit& kit, Engine::GameObject& object, const char* fillKey,
                        Engine::Color fillColor, float handleSize, float trackHeight, bool withFill = true)
{
    SliderParts parts;
    if (withFill)
    {
        Engine::GameObject& fillArea = Stretched(object, "FillArea");
        Engine::GameObject& fill = Stretched(fillArea, "Fill");
        parts.Fill = &kit.AddImage(fill, fillKey, fillColor);
        parts.Fill->SetColor(fillColor);
    }
    Engine::GameObject& handleArea = Stretched(object, "HandleArea");
    // The height is a difference because the track's height is added to it: a size of 56 on a
    // track of 34 gives 22, and 34 + 22 makes the handle 56 by 56 again. A size below the track's
    // height gives a negative difference and a handle shorter than the track.
    Engine::GameObject& handle = WindowKit::Place(handleArea, "Handle", {0, 0.5f}, {0.5f, 0.5f},
                                                  {handleSize, handleSize - trackHeight}, {0, 0});
    parts.Handle = &kit.AddImage(handle, "ui_slider_handle", {0.95f, 0.9f, 0.8f, 1});
    parts.HandleObject = &handle;
    parts.Slider = &object.AddComponent<Engine::Slider>();
    // The slider takes the rects of finished children, so the fill and the handle are built before
    // they are handed over. Without a fill it only moves the handle.
    if (parts.Fill)
        parts.Slider->SetFillRect(&parts.Fill->Object().Transform());
    parts.Slider->SetHandleRect(&handle.Transform());
    return parts;
}

// The whole play area as one transparent button: a tap anywhere stops the sweep.
Engine::Button& BuildTapArea(const WindowKit& kit, Engine::GameObject& content)
{
    Engine::GameObject& area = Stretched(content, "TapArea");
    // The picture has zero alpha but must stay, as it gives the button a surface that covers the
    // whole area.
    kit.AddImage(area, "ui_white", {0, 0, 0, 0}, true).SetColor({0, 0, 0, 0});
    return area.AddComponent<Engine::Button>();
}

UltimateContentBase& BuildBaseContent(const WindowKit& kit, Engine::GameObject& parent,
                                      const UltimateSettings& settings)
{
    const auto& tuning = settings.Slider;
    Engine::GameObject& root = Stretched(parent, "ContentBase");
    // The tap area is the first child, so the slider and its zones come later among the siblings
    // and the button's picture lies beneath them.
    Engine::Button& button = BuildTapArea(kit, root);
    // The boss tutorial's finger points at the slider game's button.
    button.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
        Tutorial::TutorialTargetType::UltimateBaseButton);
    Engine::GameObject& area = Centred(root, "SliderContainer", tuning.SpawnArea);
    Engine::GameObject& holder = Centred(root, "Slider", tuning.SliderSize);
    // The back shows where each level lies, so the player can aim for the bright middle.
    Engine::GameObject& back = Stretched(holder, "Back");
    kit.AddImage(back, "ui_bar_back", {0.10f, 0.08f, 0.07f, 1});
    // A span is a fraction of the track's width and becomes the zone's horizontal anchors, clamped
    // so that it can't leave the track: -0.1 to 0.3 is drawn from 0 to 0.3. Vertically a zone
    // takes the middle 60 percent, from 0.2 to 0.8.
    auto zones = [&](const std::vector<UltimateValueSpan>& spans, Level level)
    {
        for (const UltimateValueSpan& span : spans)
        {
            Engine::GameObject& zone = holder.CreateChild("Zone" + GlobalEnums::ToString(level));
            zone.Transform().SetAnchors({std::clamp(span.From, 0.0f, 1.0f), 0.2f},
                                        {std::clamp(span.To, 0.0f, 1.0f), 0.8f});
            // With no size of its own the zone fills exactly the space between its anchors,
            // whatever the slider's size.
            zone.Transform().SetSizeDelta({0, 0});
            kit.AddImage(zone, "ui_white", LevelColors().at(level)).SetColor(LevelColors().at(level));
        }
    };
    // Created from low to high, so where spans overlap the better level is the later sibling.
    zones(tuning.Low, Level::Low);
    zones(tuning.Mid, Level::Mid);
    zones(tuning.High, Level::High);
    // Built after the zones and without a fill, which would cover them. The handle is 1.6 times
    // the track's height, so it sticks out above and below: a track of 50 gets a handle of 80.
    const SliderParts slider = BuildSlider(kit, holder, "ui_white", {0, 0, 0, 0}, tuning.SliderSize.Y * 1.6f,
                                           tuning.SliderSize.Y, false);
    // The player stops the handle through the tap area and doesn't drag it, so the slider itself
    // takes no input.
    slider.Slider->SetInteractable(false);
    Engine::GameObject& effectAnchor = Centred(holder, "EffectAnchor", {10, 10});
    Engine::GameObject& effect = Centred(effectAnchor, "EffectPosition", {10, 10}, {0, -110});

    auto& controller = root.AddComponent<UltimateBaseSlider>();
    // The same button goes to the controller here and to the content below. The controller has to
    // be set up first, because the content is given a pointer to it.
    controller.Setup({&button, &area, {}, slider.Slider, &holder, &effect}, tuning);
    auto& content = root.AddComponent<UltimateContentClassBase>();
    content.Setup({&button, &controller}, tuning.RespawnDelay);
    return content;
}

Engine::GameObject& BuildKnightPair(const WindowKit& kit, Engine::GameObject& parent,
                                    const UltimateSettings& settings)
{
    const auto& tuning = settings.Swipe;
    Engine::GameObject& pair = Centred(parent, "Pair", {10, 10});
    // The points sit at plus and minus PointRightPosition.X, so twice that value makes the bar run
    // from one centre to the other: 300 gives a bar of 600.
    Engine::GameObject& bar = Centred(pair, "Bar", {2 * tuning.PointRightPosition.X, 34});
    kit.AddImage(Stretched(bar, "Back"), "ui_bar_back", {0.10f, 0.08f, 0.07f, 0.85f});
    const SliderParts slider = BuildSlider(kit, bar, "ui_bar_fill_ultimate", {1, 0.8f, 0.4f, 1}, 56, 34);
    slider.Slider->SetInteractable(false);
    // Builds one end of the pair. Only the x offset differs between the ends, so both lie on the
    // bar's middle line, and both share the same colours and times.
    auto point = [&](const char* name, float x)
    {
        Engine::GameObject& object = Centred(pair, name, {tuning.PointSize, tuning.PointSize}, {x, 0});
        kit.AddImage(Stretched(object, "Ring"), "effect_sprite_ring", {1, 1, 1, 0.9f});
        Engine::Image& image = kit.AddImage(object, "ui_notification_dot", {1, 1, 1, 1}, true);
        // A child of the point, so the trail position moves along with it.
        Engine::GameObject& trail = Centred(object, "TrailPos", {4, 4});
        auto& component = object.AddComponent<UltimateKnightPoint>();
        component.SetParts({&image, &trail}, {LevelColors(), tuning.TrailRandomMin, tuning.TrailRandomMax,
                                              tuning.PointShowTime, tuning.PointHideTime});
        return &component;
    };
    UltimateKnightPointsContainer::Parts parts;
    parts.PointRight = point("PointRight", tuning.PointRightPosition.X);
    parts.PointLeft = point("PointLeft", -tuning.PointRightPosition.X);
    parts.ProgressSlider = slider.Slider;
    parts.HandleImage = slider.Handle;
    parts.SliderFill = slider.Fill;
    // The negative y puts this one above the bar; its partner below uses the same distance.
    parts.EffectPosTop = &Centred(pair, "EffectTop", {4, 4}, {0, -140});
    parts.EffectPosBottom = &Centred(pair, "EffectBottom", {4, 4}, {0, 140});
    auto& container = pair.AddComponent<UltimateKnightPointsContainer>();
    container.SetParts(parts,
                       {LevelColors(), tuning.XOffset, tuning.YAdditionalConditions, tuning.YAdditionalOffset,
                        tuning.SliderAnimTime, tuning.SliderShowTime, tuning.SliderHideTime});
    // Switched off only after the parts are set, so a pooled pair stays hidden until it is taken
    // into use.
    pair.SetActive(false);
    return pair;
}

UltimateContentBase& BuildKnightContent(const WindowKit& kit, Engine::GameObject& parent,
                                        const UltimateSettings& settings)
{
    Engine::GameObject& root = Stretched(parent, "ContentKnight");
    Engine::GameObject& pairs = Stretched(root, "Pairs");
    auto& content = root.AddComponent<UltimateContentClassKnight>();
    // The pools outlive this builder: they keep their own copies of what the templates need.
    auto shared = std::make_shared<UltimateSettings>(settings);
    // Only the pointer is copied, so the catalog must outlive the content. Each factory makes a
    // fresh WindowKit from it, since the kit passed in here may be gone by the time a pool grows.
    Engine::AssetCatalog* catalog = kit.Catalog();
    content.Setup([catalog, shared](Engine::GameObject& under) -> Engine::GameObject&
                  { return BuildKnightPair(WindowKit(catalog), under, *shared); },
                  [catalog, shared](Engine::GameObject& under) -> Engine::GameObject&
                  {
                      const WindowKit local(catalog);
                      Engine::GameObject& trail = Centred(under, "Trail", {220, 70});
                      local.AddImage(trail, "effect_sprite_slash", {1, 0.9f, 0.6f, 1});
                      trail.AddComponent<UltimateKnightTrail>().SetTimes(shared->Swipe.TrailTime,
                                                                         shared->Swipe.TrailHideDelay);
                      // Like the pair, a new trail starts hidden until it is used.
                      trail.SetActive(false);
                      return trail;
                  },
                  pairs, settings.Swipe.Lifetime);
    return content;
}

Engine::GameObject& BuildWizardSegment(const WindowKit& kit, Engine::GameObject& parent,
                                       const UltimateSettings& settings)
{
    // The children are stretched over the segment or anchored to its ends, so they follow if its
    // width changes from 400.
    Engine::GameObject& segment = Centred(parent, "Segment", {400, settings.Figure.SegmentHeight});
    UltimateWizardPointsContainer::Parts parts;
    parts.SliderBack = &kit.AddImage(Stretched(segment, "Back"), "ui_bar_back", {0.10f, 0.08f, 0.07f, 1});
    Engine::GameObject& glow = Stretched(segment, "Glow");
    parts.SliderGlow = &kit.AddImage(glow, "effect_sprite_soft_dot", {1, 0.9f, 0.5f, 1});
    Engine::GameObject& tip = Stretched(segment, "Tip");
    // The hint slider's handle is 0.8 of the track's height, so the height difference is negative:
    // on a track of 100 it is 80 - 100 = -20, which leaves a handle of 80 by 80.
    const SliderParts tipSlider =
        BuildSlider(kit, tip, "ui_white", {1, 1, 1, 0.4f}, settings.Figure.SegmentHeight * 0.8f,
                    settings.Figure.SegmentHeight);
    // The hint only shows the way. It takes no input, unlike the main slider below, which is left
    // interactable.
    tipSlider.Slider->SetInteractable(false);
    parts.SliderTip = tipSlider.Slider;
    parts.SliderTipFill = tipSlider.Fill;
    parts.SliderTipHandle = tipSlider.HandleObject;
    tipSlider.Handle->SetColor({1, 1, 1, 0.6f});
    // A finger starts on the start point's ring, often a little past the track's end: the touch area reaches
    // over both end points, while the slider's fill and handle keep to the track.
    const Engine::Vec2 reach{settings.Figure.SegmentHeight * 0.7f, settings.Figure.SegmentHeight * 0.35f};
    Engine::GameObject& main = Stretched(segment, "Main");
    // Negative minimum and positive maximum offsets push the edges outward. With a height of 100
    // the reach is 70 by 35, so a touch area of 400 by 100 becomes 540 by 170.
    main.Transform().SetOffsetMin({-reach.X, -reach.Y});
    main.Transform().SetOffsetMax(reach);
    kit.AddImage(main, "ui_white", {0, 0, 0, 0}, true).SetColor({0, 0, 0, 0});
    const SliderParts mainSlider =
        BuildSlider(kit, main, "ui_bar_fill_ultimate", {1, 0.8f, 0.4f, 1},
                    settings.Figure.SegmentHeight * 1.1f, settings.Figure.SegmentHeight);
    // Takes the reach back off the fill area and the handle area, which BuildSlider has just
    // added, so this loop must come after it. In the example 540 by 170 shrinks to 400 by 100
    // again, while the transparent picture on the parent keeps the wider size.
    for (const auto& area : main.Children())
    {
        area->Transform().SetOffsetMin(reach);
        area->Transform().SetOffsetMax({-reach.X, -reach.Y});
    }
    parts.SliderMain = mainSlider.Slider;
    parts.SliderMainFill = mainSlider.Fill;
    parts.SliderMainHandle = mainSlider.HandleObject;
    // Builds one end and hands its two pictures back through the reference arguments. The anchor
    // is 0 or 1, so the end is centred on the track's edge. A height of 100 gives a glow of 140
    // and a ring of 98, with the ring created last to lie over the glow.
    auto endPoint = [&](const char* name, float anchorX, Engine::Image*& point, Engine::Image*& complete)
    {
        const float size = settings.Figure.SegmentHeight * 1.4f;
        Engine::GameObject& end =
            WindowKit::Place(segment, name, {anchorX, 0.5f}, {0.5f, 0.5f}, {size, size}, {0, 0});
        complete =
            &kit.AddImage(Centred(end, "Complete", {size, size}), "effect_sprite_soft_dot", {1, 1, 1, 1});
        point = &kit.AddImage(Centred(end, "Point", {size * 0.7f, size * 0.7f}), "effect_sprite_ring",
                              {1, 1, 1, 1});
    };
    // Plain pointers, because endPoint writes through references to Image pointers; they are
    // copied into the parts afterwards.
    Engine::Image* left = nullptr;
    Engine::Image* leftComplete = nullptr;
    Engine::Image* right = nullptr;
    Engine::Image* rightComplete = nullptr;
    endPoint("PointLeft", 0, left, leftComplete);
    endPoint("PointRight", 1, right, rightComplete);
    parts.PointLeft = left;
    parts.PointRight = right;
    parts.PointLeftComplete = leftComplete;
    parts.PointRightComplete = rightComplete;
    auto& container = segment.AddComponent<UltimateWizardPointsContainer>();
    container.SetParts(parts, settings.Figure, {LevelColors(), GlowColors(), LevelColors()});
    segment.SetActive(false);
    return segment;
}

UltimateContentBase& BuildWizardContent(const WindowKit& kit, Engine::GameObject& parent,
                                        const UltimateSettings& settings)
{
    Engine::GameObject& root = Stretched(parent, "ContentWizard");
    // On the root, so its alpha covers the glow and the segments together.
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    // Square on purpose: the play area's width is used for both sides, which keeps the soft dot
    // round.
    Engine::GameObject& glow = Centred(root, "BackGlow", {settings.PlayAreaSize.X, settings.PlayAreaSize.X});
    Engine::Image& backGlow = kit.AddImage(glow, "effect_sprite_soft_dot", {1, 0.8f, 0.4f, 1});
    // Starts with zero alpha, so no glow shows until the content changes its colour.
    backGlow.SetColor({1, 0.8f, 0.4f, 0});
    Engine::GameObject& segments = Centred(root, "Segments", {10, 10});
    Engine::GameObject& effect =
        Centred(root, "EffectPosition", {4, 4}, {0, -settings.PlayAreaSize.Y / 2 + 60});
    auto& content = root.AddComponent<UltimateContentClassWizard>();
    // Segments are built on demand, so the factory needs settings that live as long as it does.
    auto shared = std::make_shared<UltimateSettings>(settings);
    Engine::AssetCatalog* catalog = kit.Catalog();
    content.Setup(
        {&backGlow, &effect, &group},
        [catalog, shared](Engine::GameObject& under) -> Engine::GameObject&
        { return BuildWizardSegment(WindowKit(catalog), under, *shared); },
        segments, settings.Figure.Figures, GlowColors(), settings.Figure.GlowChangeTime);
    return content;
}

UltimateContentBase& BuildArcherContent(const WindowKit& kit, Engine::GameObject& parent,
                                        const UltimateSettings& settings)
{
    const auto& tuning = settings.Crosshair;
    Engine::GameObject& root = Stretched(parent, "ContentArcher");
    Engine::Button& button = BuildTapArea(kit, root);
    Engine::GameObject& area = Centred(root, "SpawnArea", tuning.SpawnArea);
    Engine::GameObject& cross = Centred(root, "Crosshair", {320, 320});
    kit.AddImage(Stretched(cross, "Ring"), "effect_sprite_ring", {1, 0.9f, 0.6f, 1});
    UltimateArcherCrosshair::Parts parts;
    parts.SpawnArea = &area;
    parts.CrossContainer = &cross;
    parts.Button = &button;
    // Both bars are built alike and the second is turned by 90 degrees. The order matters to
    // whoever reads Arrows: index 0 is the horizontal bar and index 1 the vertical one.
    for (int i = 0; i < 2; ++i)
    {
        Engine::GameObject& bar = Centred(cross, i == 0 ? "BarHorizontal" : "BarVertical", {300, 26});
        bar.Transform().SetRotation(i == 0 ? 0.0f : 90.0f);
        kit.AddImage(Stretched(bar, "Back"), "ui_bar_back", {0.10f, 0.08f, 0.07f, 0.85f});
        Engine::GameObject& high = bar.CreateChild("High");
        // Only the first high span is drawn, and front() needs the list to hold at least one. From
        // 0.4 to 0.6 marks the middle 60 of the bar's 300 units.
        high.Transform().SetAnchors({tuning.High.front().From, 0}, {tuning.High.front().To, 1});
        high.Transform().SetSizeDelta({0, 0});
        kit.AddImage(high, "ui_white", LevelColors().at(Level::High)).SetColor(LevelColors().at(Level::High));
        // No fill here either, so the bright band stays visible and only the handle moves across
        // it.
        const SliderParts slider = BuildSlider(kit, bar, "ui_white", {0, 0, 0, 0}, 44, 26, false);
        slider.Slider->SetInteractable(false);
        parts.Arrows.emplace_back(slider.Slider);
    }
    parts.CrosshairCenter = &Centred(cross, "Center", {4, 4});
    // Two hundred units up lies outside the ring, whose radius is 160.
    parts.EffectPosition = &Centred(cross, "EffectPosition", {4, 4}, {0, -200});
    auto& crosshair = root.AddComponent<UltimateArcherCrosshair>();
    crosshair.Setup(parts, tuning);

    UltimateContentClassArcher::Parts contentParts;
    contentParts.Button = &button;
    contentParts.ArcherCrosshair = &crosshair;
    // Half the play area gives the four corners around the centre. Forward means the upper edge,
    // with negative y, and back the lower one.
    const float halfX = settings.PlayAreaSize.X / 2;
    const float halfY = settings.PlayAreaSize.Y / 2;
    contentParts.ArrowsOutPositions[GlobalEnums::DirectionType::ForwardLeft] =
        &Centred(root, "OutForwardLeft", {4, 4}, {-halfX, -halfY});
    contentParts.ArrowsOutPositions[GlobalEnums::DirectionType::ForwardRight] =
        &Centred(root, "OutForwardRight", {4, 4}, {halfX, -halfY});
    contentParts.ArrowsOutPositions[GlobalEnums::DirectionType::BackLeft] =
        &Centred(root, "OutBackLeft", {4, 4}, {-halfX, halfY});
    contentParts.ArrowsOutPositions[GlobalEnums::DirectionType::BackRight] =
        &Centred(root, "OutBackRight", {4, 4}, {halfX, halfY});
    // Created after the crosshair, so arrows come later among the siblings than the bars and the
    // ring.
    Engine::GameObject& arrows = Stretched(root, "Arrows");
    auto& content = root.AddComponent<UltimateContentClassArcher>();
    Engine::AssetCatalog* catalog = kit.Catalog();
    auto shared = std::make_shared<UltimateSettings>(settings);
    content.Setup(
        contentParts,
        [catalog, shared](Engine::GameObject& under) -> Engine::GameObject&
        {
            const WindowKit local(catalog);
            Engine::GameObject& arrow = Centred(under, "Arrow", {10, 10});
            auto& group = arrow.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject& picture = Centred(arrow, "Picture", {10, 10});
            // The pivot at the right edge puts that end of the shaft on the picture's centre, so
            // turning the picture swings the shaft around its right end.
            local.AddImage(WindowKit::Place(picture, "Shaft", {0.5f, 0.5f}, {1, 0.5f}, {200, 40}, {0, 0}),
                           "ui_arrow_normal", {0.9f, 0.85f, 0.7f, 1});
            // Attached to the arrow and not to the picture, so the picture's rotation doesn't
            // affect it.
            Engine::Image& target =
                local.AddImage(Centred(arrow, "Target", {90, 90}), "effect_sprite_soft_dot", {1, 1, 1, 1});
            arrow.AddComponent<UltimateArcherArrow>().SetParts(
                {&group, &picture, &target},
                {LevelColors(), shared->Crosshair.ArrowMoveTime, 1.4f, 0.2f, shared->Crosshair.ArrowFadeDelay,
                 shared->Crosshair.ArrowFadeOutTime});
            arrow.SetActive(false);
            return arrow;
        },
        arrows);
    return content;
}

} // namespace

Utils::ObjectTemplate UltimateWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                    const UiAnimationSettings& animations)
{
    // The settings are loaded inside the lambda, so each window built from this template reads
    // them anew, not once when the template is made.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    { return Build(catalog, animations, UltimateSettings::Load())(parent); };
}

Utils::ObjectTemplate UltimateWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                    const UiAnimationSettings& animations,
                                                    UltimateSettings settings)
{
    // Everything is captured by value, as the template may run long after this call has returned,
    // and more than once.
    return [catalog, animations, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto screen = kit.BuildScreen(parent, GlobalEnums::WindowType::UltimateWindow);

        // The damage in a badge across the top, the time bar under it, the tip under that.
        Engine::GameObject& header =
            WindowKit::Place(*screen.Root, "Header", {0.5f, 0}, {0.5f, 0}, {760, 190}, {0, 150});
        // The top rows are placed by fixed offsets: the header ends at 150 + 190 = 340, the time
        // bar runs from 370 to 410 and the tip starts at 430. A change to one height means
        // checking the rows below.
        kit.AddImage(header, style.Badge);
        Engine::GameObject& damageLabel =
            WindowKit::Place(header, "DamageLabel", {0.5f, 0}, {0.5f, 0}, {700, 50}, {0, 18});
        // This caption gets its text from a localization key. The value and the tip have no such
        // label, as they are handed to the window as plain texts.
        WindowKit::AddFittingText(damageLabel, 36, Engine::FontStyle::Regular, style.MutedColor)
            .Object()
            .AddComponent<LocalizedTextLabel>(DamageTextKey);
        Engine::GameObject& value =
            WindowKit::Place(header, "UltValue", {0.5f, 0}, {0.5f, 0}, {700, 110}, {0, 66});
        Engine::Text& valueText =
            WindowKit::AddFittingText(value, 96, Engine::FontStyle::Bold, style.GoldColor);

        Engine::GameObject& timeBar =
            WindowKit::Place(*screen.Root, "TimeSlider", {0.5f, 0}, {0.5f, 0}, {820, 40}, {0, 370});
        kit.AddImage(Stretched(timeBar, "Back"), "ui_bar_back", {0.10f, 0.08f, 0.07f, 1});
        const SliderParts time =
            BuildSlider(kit, timeBar, "ui_bar_fill_ultimate", {1, 0.75f, 0.3f, 1}, 0, 40);
        time.Slider->SetInteractable(false);
        // The time bar shows only its fill. The slider still has a handle rect, but the object is
        // switched off so that nothing is drawn at the fill's end.
        time.HandleObject->SetActive(false);

        Engine::GameObject& tip =
            WindowKit::Place(*screen.Root, "Tip", {0.5f, 0}, {0.5f, 0}, {900, 110}, {0, 430});
        Engine::Text& tipText =
            WindowKit::AddFittingText(tip, 40, Engine::FontStyle::Regular, style.TextColor);

        Engine::GameObject& contentParent =
            Centred(*screen.Root, "Contents", settings.PlayAreaSize, {0, 120});

        // Over the play area, emptied at time-up, and clear of the room's buttons along the bottom.
        Engine::GameObject& apply =
            WindowKit::Place(*screen.Root, "ApplyDamage", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 200}, {0, 320});
        Engine::GameObject& icon =
            WindowKit::Place(apply, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 160}, {0, -150});
        kit.AddImage(icon, "effect_sprite_slash", {1, 0.85f, 0.5f, 1});
        const auto button = kit.BuildWideButton(apply, "Button", style.GoldButton, 40, 520);
        button.Label->Object().AddComponent<LocalizedTextLabel>(ApplyTextKey);
        // The group sits on the button's own object, so the container's fade and scale act on
        // button and label together. The icon is a sibling and pulses at its own pace.
        auto& textGroup = button.Button->Object().AddComponent<Engine::CanvasGroup>();
        auto& applyContainer = apply.AddComponent<UltimateWindowApplyDamageContainer>();
        // Stays off until the container's Show switches it on.
        apply.SetActive(false);

        auto& window = screen.Root->AddComponent<UltimateWindow>();
        WindowKit::Attach(window, GlobalEnums::WindowType::UltimateWindow, *screen.Group);
        window.SetAnimation(&screen.Root->AddComponent<FadeAnimation>(screen.Group, animations.ScaleDuration,
                                                                      animations.ScaleDuration));
        // Has to wait until the window component exists, since the container keeps a reference to
        // it for the button press.
        applyContainer.Setup(window, {button.Button, &textGroup, &icon}, settings.Apply);
        window.SetParts({time.Slider, &valueText, &contentParent, &applyContainer, &tipText});
        window.SetChangeValueAnimTime(settings.ChangeValueAnimTime);
        std::map<PlayerClassType, UltimateWindow::ContentTemplate> contents;
        // One copy of the settings serves all four factories and lives as long as any of them is
        // kept.
        auto shared = std::make_shared<UltimateSettings>(settings);
        // Wraps a builder in a factory that fits the window's template type. The builders share
        // one signature, so a plain function pointer is enough, and it is captured by value
        // because add itself ends with this call. Nothing is built yet.
        auto add =
            [&](PlayerClassType type,
                UltimateContentBase& (*build)(const WindowKit&, Engine::GameObject&, const UltimateSettings&))
        {
            contents[type] = [catalog, shared, build](Engine::GameObject& under) -> UltimateContentBase&
            { return build(WindowKit(catalog), under, *shared); };
        };
        add(PlayerClassType::Base, &BuildBaseContent);
        add(PlayerClassType::Knight, &BuildKnightContent);
        add(PlayerClassType::Wizard, &BuildWizardContent);
        add(PlayerClassType::Archer, &BuildArcherContent);
        // Handed over last, when the four classes have their entries; the local map isn't used
        // after the move.
        window.SetContents(std::move(contents));
        return *screen.Root;
    };
}

} // namespace Cindervault::UI
