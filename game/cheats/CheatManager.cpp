/*
 * Builds the cheat menu from templates and opens or closes it from input. Initialize makes the
 * window and popups, then creates the listed commands, whose AddCheat calls come back here to
 * place their views in the window's content. Update runs each frame and does nothing until a
 * window is attached. Showing and hiding only switch the window's active state, so the views and
 * commands persist between openings.
 */
#include "game/cheats/CheatManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/cheats/CheatData.h"
#include "game/cheats/CheatManagerData.h"
#include "game/cheats/CheatPopupBase.h"
#include "game/cheats/CheatWindow.h"
#include "game/cheats/CheatsCatalogue.h"
#include "game/cheats/ICheat.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Cindervault::Cheats
{

bool CheatManager::IsOpeningGesture(std::span<const Engine::Touch> touches)
{
    // Only touches that began in this frame count, so two fingers followed a frame later by two
    // more give 2 each time and do not open the menu.
    const auto began =
        std::count_if(touches.begin(), touches.end(),
                      [](const Engine::Touch& t) { return t.Phase == Engine::TouchPhase::Began; });
    return began == 4;
}

namespace
{

using Template = Engine::GameObject&(Engine::GameObject&);

// Throws on an unknown key instead of returning null; Initialize catches it, logs the reason and
// returns 0.
Engine::GameObject& Build(const Engine::AssetCatalog& catalog, const std::string& key,
                          Engine::GameObject& parent)
{
    const auto* builder = catalog.GetTemplate<Template>(key);
    if (!builder)
        throw std::invalid_argument("no template " + key);
    return (*builder)(parent);
}

} // namespace

int CheatManager::Initialize(const Engine::AssetCatalog& catalog, Engine::Container& container,
                             const CheatManagerData& cheatManagerData, const CheatData& cheatData)
{
    return Initialize(catalog, container, cheatManagerData, cheatData, CheatsCatalogue::Rows());
}

int CheatManager::Initialize(const Engine::AssetCatalog& catalog, Engine::Container& container,
                             const CheatManagerData& cheatManagerData, const CheatData& cheatData,
                             std::span<const CheatsCatalogue::Row> commands)
{
    // Kept as members because the factory stores a pointer to the menu data and reads it whenever
    // a view is made. The catalog is not copied, so it must outlive this use.
    _cheatManagerData = cheatManagerData;
    _cheatData = cheatData;
    _factory.Setup(_cheatManagerData, catalog);
    try
    {
        Engine::GameObject& window = Build(catalog, cheatManagerData.CheatWindowReference(), Object());
        _cheatWindowView = window.GetComponent<CheatWindow>();
        // The content is checked here because every command view is created under it.
        if (!_cheatWindowView || !_cheatWindowView->Content())
            throw std::invalid_argument("the template " + cheatManagerData.CheatWindowReference() +
                                        " carries no cheat window");
        _popups.clear();
        for (const auto& reference : cheatManagerData.PopupsReferences())
        {
            auto* popup = Build(catalog, reference, Object()).GetComponent<CheatPopupBase>();
            if (!popup)
                throw std::invalid_argument("the template " + reference + " carries no cheat popup");
            _popups.push_back(popup);
        }
        // Attached last: on a first run, a popup that fails leaves no attached window, and Update
        // keeps ignoring input.
        AttachWindow(window);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[Cheats] the menu could not be made: {}", error.what());
        return 0;
    }
    int added = 0;
    for (const auto& className : _cheatData.GetCheatTypes())
    {
        // Each command has its own try, so a failure keeps the count reached so far: if the third
        // of five names is unknown, the result is 2.
        try
        {
            const auto row =
                std::find_if(commands.begin(), commands.end(),
                             [&](const CheatsCatalogue::Row& r) { return r.ClassName == className; });
            if (row == commands.end())
                throw std::invalid_argument("no cheat command is called " + className);
            // The commands live as long as the menu: their press handlers use their services.
            auto cheat = row->Make(container);
            // Stored and counted only after its view has been added, so a command that throws here
            // is not kept.
            cheat->AddCheat(*this);
            _commands.push_back(std::move(cheat));
            ++added;
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error("[Cheats] {} stops the command list: {}", className, error.what());
            break;
        }
    }
    return added;
}

// Throws rather than returning null, so adding a view before the window is built fails with a
// clear reason.
Engine::GameObject& CheatManager::Content() const
{
    if (!_cheatWindowView || !_cheatWindowView->Content())
        throw std::logic_error("the cheat window does not exist yet");
    return *_cheatWindowView->Content();
}

void CheatManager::AttachWindow(Engine::GameObject& window)
{
    _cheatWindow = &window;
    _cheatWindow->SetActive(false);
}

bool CheatManager::IsShown() const
{
    return _cheatWindow && _cheatWindow->ActiveSelf();
}

void CheatManager::Show()
{
    if (_cheatWindow)
        _cheatWindow->SetActive(true);
}

void CheatManager::Close()
{
    if (_cheatWindow)
        _cheatWindow->SetActive(false);
}

// The current event system is looked up on every call unless one was set explicitly, so a change
// of scene system is picked up.
Engine::EventSystem* CheatManager::Events() const
{
    return _eventSystem ? _eventSystem : Engine::EventSystem::Current();
}

bool CheatManager::DeviceInput() const
{
    const auto* events = Events();
    return events && IsOpeningGesture(events->Touches());
}

void CheatManager::Update(float /*dt*/)
{
    if (!_cheatWindow)
        return;
    // The gesture only ever shows the window. It is handled before F12, so a frame with both ends
    // with the window closed.
    if (DeviceInput())
        Show();
    const auto* events = Events();
    if (events && events->WasKeyPressed(Engine::KeyCode::F12))
    {
        if (IsShown())
            Close();
        else
            Show();
    }
}

} // namespace Cindervault::Cheats
