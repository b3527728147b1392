#pragma once

#include "engine/core/Geometry.h"

namespace Cindervault::UI
{

// The one look every window shares: its palette, its art, its sizes and how dark the table behind it goes.
// Art keys fall back to the colour beside them while the catalog has no picture for them.
struct WindowStyle
{
    struct Art
    {
        const char* Sprite;
        Engine::Color Fallback;
    };

    Engine::Color TextColor{0.96f, 0.92f, 0.84f, 1};
    Engine::Color TitleColor{1.0f, 0.95f, 0.82f, 1};
    Engine::Color MutedColor{0.78f, 0.70f, 0.58f, 1};
    Engine::Color GoldColor{1.0f, 0.84f, 0.42f, 1};
    Engine::Color GainColor{0.62f, 0.92f, 0.52f, 1};
    // Dark enough that the table reads as paused, light enough that the player still sees where they are.
    Engine::Color DimColor{0.02f, 0.01f, 0.02f, 0.80f};

    Art Dim{"ui_white", Engine::Color::White()};
    Art Frame{"ui_window_frame", {0.13f, 0.10f, 0.09f, 1}};
    Art Ribbon{"ui_ribbon", {0.62f, 0.16f, 0.12f, 1}};
    Art Panel{"ui_panel_inner", {0.19f, 0.14f, 0.12f, 1}};
    Art Badge{"ui_price_badge", {0.10f, 0.08f, 0.07f, 1}};
    Art PrimaryButton{"ui_button_primary_normal", {0.55f, 0.38f, 0.16f, 1}};
    Art SecondaryButton{"ui_button_secondary_normal", {0.40f, 0.30f, 0.22f, 1}};
    Art ConfirmButton{"ui_button_confirm_normal", {0.30f, 0.50f, 0.22f, 1}};
    Art GoldButton{"ui_button_gold_normal", {0.62f, 0.46f, 0.16f, 1}};
    Art RoundButton{"ui_button_round_normal", {0.45f, 0.32f, 0.18f, 1}};
    Art PlusButton{"ui_button_plus_normal", {0.45f, 0.30f, 0.14f, 1}};

    // The ribbon straddles the frame's top edge, as a ribbon pinned over a notice.
    Engine::Vec2 RibbonSize{760, 150};
    Engine::Vec2 RibbonPosition{0, 6};
    // The ribbon's flaps hang below its band, so the title sits higher than the middle.
    Engine::Vec2 TitleInsetMin{110, 22};
    Engine::Vec2 TitleInsetMax{110, 42};
    float TitleSize = 54;
    float TitleMinSize = 30;
    float BodySize = 44;
    float BodyMinSize = 26;

    // The general popups: a title, a few lines and a row of buttons.
    Engine::Vec2 NoticeSize{900, 700};
    Engine::Vec2 NoticeBodyInsetMin{80, 120};
    Engine::Vec2 NoticeBodyInsetMax{80, 230};

    // Buttons of the frame's bottom row: anchored to its lower edge, a little inside it.
    Engine::Vec2 ButtonSize{340, 124};
    float ButtonRowY = -72;
    float ButtonGap = 60;
    Engine::Vec2 ButtonLabelInset{24, 14};
    float ButtonTextSize = 46;
    float ButtonTextMinSize = 26;

    // Buttons stacked in a frame's body, one per line.
    float WideButtonHeight = 112;
    Engine::Vec2 WideButtonLabelInset{28, 12};
    float WideButtonTextSize = 42;
    float WideButtonTextMinSize = 24;

    // A card lying in a window: the size of a card on the table.
    Engine::Vec2 CardSlotSize{288, 400};

    static const WindowStyle& Default();
};

} // namespace Cindervault::UI
