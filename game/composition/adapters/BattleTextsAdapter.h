#pragma once

#include "game/battle/IBattleTexts.h"
#include "game/data/LocalizationConfigStorage.h"

namespace Cindervault::Composition
{

// The hit labels of the battle ("Crit!", "Miss") in the player's language.
class BattleTextsAdapter : public GameLogic::IBattleTexts
{
public:
    explicit BattleTextsAdapter(const Storages::LocalizationConfigStorage& texts) : _texts(texts) {}
    std::string GetText(std::string_view key) const override { return _texts.GetText(key); }

private:
    const Storages::LocalizationConfigStorage& _texts;
};

} // namespace Cindervault::Composition
