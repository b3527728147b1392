#pragma once

#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/IGameSignal.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
