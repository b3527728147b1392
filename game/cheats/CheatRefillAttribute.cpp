/*
 * Refills one of the hero's vitals, picked from a dropdown. The options are gathered once in the
 * constructor, Apply turns the picked index back into a type, and Refill does the change on the
 * attribute manager found by Inject.
 */
#include "game/cheats/CheatRefillAttribute.h"

#include "engine/di/Container.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::Cheats
{

using GlobalEnums::PlayerAttributeType;

CheatRefillAttribute::CheatRefillAttribute()
    : _options(ValuesOf<PlayerAttributeType>([](PlayerAttributeType) { return true; }))
{
}

void CheatRefillAttribute::Inject(Engine::Container& container)
{
    _attributeManager = container.TryResolve<GameLogic::Player::PlayerAttributeManager>();
}

void CheatRefillAttribute::AddCheat(CheatManager& cheatManager)
{
    // The names come from the same list that Apply indexes, so an option's position and its type
    // stay in step.
    AddView<CheatButtonDropdown>(
        cheatManager, "Refill Attribute", false,
        [this](CheatButtonDropdown& view) { Apply(view.CurIndex()); }, NamesOf(_options));
}

void CheatRefillAttribute::Apply(int index)
{
    const auto attributeType = At(_options, index);
    // None is among the options, so it has to be turned away here.
    if (_attributeManager && attributeType && *attributeType != PlayerAttributeType::None)
        Refill(*_attributeManager, *attributeType);
}

void CheatRefillAttribute::Refill(GameLogic::Player::PlayerAttributeManager& attributes,
                                  PlayerAttributeType attributeType)
{
    if (!attributes.GetAttribute(attributeType))
        return;
    // Adding the full maximum is enough from any level: at 30 of 100 the sum is 130, which the cap
    // brings to 100.
    attributes.ChangeAttribute(attributeType, attributes.GetAttributeCurMax(attributeType).second);
}

} // namespace Cindervault::Cheats
