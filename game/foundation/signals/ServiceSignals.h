/*
 * Defines three service notifications: two carry no data, so their type is the whole message,
 * while the connection one also brings a flag.
 */
#pragma once

#include "game/foundation/signals/IGameSignal.h"

namespace Cindervault::GameEvents
{

class LanguageChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "LanguageChangedSignal";
};

class InternetConnectionChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "InternetConnectionChangedSignal";
    // Explicit, so a bare bool cannot turn into this signal by implicit conversion.
    explicit InternetConnectionChangedSignal(bool hasInternetConnection)
        : HasInternetConnection(hasInternetConnection)
    {
    }
    bool HasInternetConnection;
};

class PurchaseModuleInitializedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PurchaseModuleInitializedSignal";
};

} // namespace Cindervault::GameEvents
