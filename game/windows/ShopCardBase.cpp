/*
 * Binds the buy button and runs the offer's own SetUp once, however often Start is called.
 */
#include "game/windows/ShopCardBase.h"

#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void ShopCardBase::Start()
{
    if (_isSetUp)
        return;
    _isSetUp = true;
    BindClick(_buyButton.Get(), *this, &ShopCardBase::OnBtnClick);
    SetUp();
}

} // namespace Cindervault::UI
