#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The card choice: three cards side by side, each with its selection mark and info button, the notice of
// the deck card a choice replaces, skip and take, and the enlarged card over it all.
class CardChooseWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_card_choose_title";
    static constexpr const char* InfoKey = "btn_card_info";
    static constexpr const char* SkipKey = "btn_skip";
    static constexpr const char* TakeKey = "btn_take";
    static constexpr const char* BackKey = "btn_close";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
