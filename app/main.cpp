#include "engine/core/Log.h"

int main()
{
    Engine::Log::Info("Cindervault starting");
    return 0;
}
