#pragma once

#include "engine/di/Container.h"
#include "game/dungeon/ITutorialManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UiRoot.h"

namespace Cindervault::Composition
{

// The start-up brings the tutorial engine up on the interface root's tutorial layer.
class TutorialStartUpAdapter final : public Dungeon::ITutorialManager
{
public:
    TutorialStartUpAdapter(Engine::Container& container, const UI::UiRoot& ui)
        : _container(container), _ui(ui)
    {
    }

    Engine::Task<void> Initialize() override
    {
        if (_ui.TutorialLayer)
            co_await _container.Resolve<Tutorial::TutorialManager>().Initialize(*_ui.TutorialLayer);
    }

private:
    Engine::Container& _container;
    const UI::UiRoot& _ui;
};

} // namespace Cindervault::Composition
