#pragma once

#include "game/battle/cards/CardBase.h"

namespace Cindervault::Libraries
{
class JunkImagesLibrary;
}

namespace Cindervault::GameLogic::Cards
{

// A sellable item: no action of its own, a gold price the merchant pays.
class CardJunk : public CardBase
{
public:
    using CardBase::CardBase;

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void OnLanguageChange() override;

private:
    Libraries::JunkImagesLibrary* _junkImagesLibrary = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
