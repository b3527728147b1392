/*
 * Colours and fills the rarity and class badges from two lookup maps; Show sets colours and
 * visibility, while WriteNames sets the texts and can be run again alone when the language
 * changes. A widget that is missing is skipped.
 */
#include "game/battle/cards/CardEquipmentBadges.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationConfigStorage.h"

namespace Cindervault::GameLogic::Cards
{

void CardEquipmentBadges::Show(GlobalEnums::CardRarityType rarity, GlobalEnums::PlayerClassType playerClass,
                               Engine::Image* cardBack) const
{
    // A rarity without an entry changes no colour, so the widgets keep what they had.
    if (auto found = ColorsByRarity.find(rarity); found != ColorsByRarity.end())
    {
        if (cardBack)
            cardBack->SetColor(found->second.CardBackColor);
        if (InnerBackImageGlow)
            InnerBackImageGlow->SetColor(found->second.CardBackGlowColor);
        if (RarityTypeBack)
            RarityTypeBack->SetColor(found->second.CardRarityContainerColor);
    }
    if (auto found = ColorsByClass.find(playerClass); found != ColorsByClass.end() && AllowedClassBack)
        AllowedClassBack->SetColor(found->second);
    // Set on every call in both directions, since a reused card may have hidden the badge for its
    // last item.
    if (AllowedClassContainer)
        AllowedClassContainer->SetActive(playerClass != GlobalEnums::PlayerClassType::Any);
}

void CardEquipmentBadges::WriteNames(const Storages::LocalizationConfigStorage& localization,
                                     GlobalEnums::CardRarityType rarity,
                                     GlobalEnums::PlayerClassType playerClass) const
{
    if (RarityTypeText)
        RarityTypeText->SetText(localization.GetTextByEnum(rarity));
    if (AllowedClassText)
        AllowedClassText->SetText(localization.GetTextByEnum(playerClass));
}

} // namespace Cindervault::GameLogic::Cards
