/*
 * Reports windows and panels being shown or hidden, and presses of a panel's hide button. Each
 * signal identifies its element by an enum value alone, so a listener interested in one window or
 * panel has to compare that value itself.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/foundation/signals/IGameSignal.h"

namespace Cindervault::GameEvents
{

class WindowShowSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "WindowShowSignal";
    explicit WindowShowSignal(GlobalEnums::WindowType windowType) : WindowType(windowType) {}
    // The member shares its name with the enum, so inside this class the type has to be written
    // with its GlobalEnums qualifier.
    GlobalEnums::WindowType WindowType;
};

class WindowHideSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "WindowHideSignal";
    explicit WindowHideSignal(GlobalEnums::WindowType windowType) : WindowType(windowType) {}
    GlobalEnums::WindowType WindowType;
};

class PanelShowSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PanelShowSignal";
    explicit PanelShowSignal(GlobalEnums::PanelType panelType) : PanelType(panelType) {}
    GlobalEnums::PanelType PanelType;
};

class PanelHideSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PanelHideSignal";
    explicit PanelHideSignal(GlobalEnums::PanelType panelType) : PanelType(panelType) {}
    GlobalEnums::PanelType PanelType;
};

// Same payload as PanelHideSignal but a distinct type, which keeps a button press apart from the
// hide itself.
class HidePanelButtonPressedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "HidePanelButtonPressedSignal";
    explicit HidePanelButtonPressedSignal(GlobalEnums::PanelType panelType) : PanelType(panelType) {}
    GlobalEnums::PanelType PanelType;
};

} // namespace Cindervault::GameEvents
