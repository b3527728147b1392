#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The privacy notice: what the game records, the policy link and OK.
class PrivacyPolicyWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_privacy_policy_title";
    static constexpr const char* DescriptionKey = "label_privacy_policy_desc";
    static constexpr const char* PolicyTextKey = "btn_privacy_policy";
    static constexpr const char* OkTextKey = "btn_ok";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
