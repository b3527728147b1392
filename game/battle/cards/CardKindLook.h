/*
 * Paints a card by its kind: each map is looked up on its own, so a kind may have an entry in one
 * and none in another, and only what is found is applied. The maps have to be filled before Apply
 * is called, and the same look can serve many cards, because the widgets are passed in and not
 * stored.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardColorByRarityItem.h"

#include <map>
#include <utility>

namespace Cindervault::GameLogic::Cards
{

// The colours a potion or a spell takes from its kind: background and glow, the value badge's two parts and
// the title's gradient.
template <typename Kind> struct CardKindLook
{
    struct Widgets
    {
        Engine::Image* InnerBackImageGlow = nullptr;
        Engine::Text* ValueText = nullptr;
        Engine::Image* ValueBack = nullptr;
        Engine::Image* ValueInnerBack = nullptr;
    };

    std::map<Kind, CardColorByRarityItem> ColorsByKind;
    std::map<Kind, std::pair<Engine::Color, Engine::Color>> TitleColors;
    std::map<Kind, Engine::Color> ValueColors;
    std::map<Kind, Engine::Color> ValueInnerColors;

    // A missing entry or a null widget leaves that part as it was. Of CardColorByRarityItem just
    // the first two colours are used; the value badge takes its own from ValueColors and
    // ValueInnerColors.
    void Apply(Kind kind, const Widgets& widgets, Engine::Image* cardBack, Engine::Text* title) const
    {
        if (auto found = ColorsByKind.find(kind); found != ColorsByKind.end())
        {
            if (cardBack)
                cardBack->SetColor(found->second.CardBackColor);
            if (widgets.InnerBackImageGlow)
                widgets.InnerBackImageGlow->SetColor(found->second.CardBackGlowColor);
        }
        if (auto found = ValueColors.find(kind); found != ValueColors.end() && widgets.ValueBack)
            widgets.ValueBack->SetColor(found->second);
        if (auto found = ValueInnerColors.find(kind);
            found != ValueInnerColors.end() && widgets.ValueInnerBack)
            widgets.ValueInnerBack->SetColor(found->second);
        if (auto found = TitleColors.find(kind); found != TitleColors.end() && title)
            title->SetGradient(found->second.first, found->second.second);
    }
};

} // namespace Cindervault::GameLogic::Cards
