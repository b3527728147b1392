#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

namespace Cindervault::UI
{

// The class whose mini-game the ultimate window runs; once given, later openings keep it.
class UltimateWindowArgs : public IUIWindowArgs
{
public:
    explicit UltimateWindowArgs(GlobalEnums::PlayerClassType playerClassType)
        : _playerClassType(playerClassType)
    {
    }

    GlobalEnums::PlayerClassType PlayerClassType() const { return _playerClassType; }

private:
    GlobalEnums::PlayerClassType _playerClassType;
};

} // namespace Cindervault::UI
