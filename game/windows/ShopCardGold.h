#pragma once

#include "game/windows/ShopCardPack.h"

#include <string>

namespace Cindervault::UI
{

// A pack of gold for crystals. The gold is the player's at once; the counters learn of it when the first
// of three flying coins reaches the shop's gold bar.
class ShopCardGold : public ShopCardPack
{
public:
    struct Offer
    {
        int CrystalsPrice = 0;
        std::string GoldValue;
    };

    void SetOffer(Offer offer, Parts parts)
    {
        _offer = std::move(offer);
        SetParts(std::move(parts));
    }
    const Offer& GetOffer() const { return _offer; }

    void OnBtnClick() override;

protected:
    void SetUp() override;

private:
    Offer _offer;
};

} // namespace Cindervault::UI
