#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"

#include <functional>
#include <vector>

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::UI
{

class PlayerStatItem;
class UIManager;

// Where the hero spends level points on stats: one row per saved stat.
class PlayerStatsWindow : public UIWindow
{
public:
    // Builds one row under the list's content; the template provides it.
    using RowFactory = std::function<PlayerStatItem&(Engine::GameObject& content)>;

    void SetView(Engine::Text& levelPointsText, Engine::ScrollRect& statItemsScroll,
                 Engine::GameObject& statItemsContainer, Engine::Button& btnClose, RowFactory rowFactory);

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    void UpdateLevelPointsText();
    void UpdateStats();
    void DiscardInitialization() { _isInitialized = false; }

    Engine::Text* LevelPointsText() const { return _levelPointsText.Get(); }
    Engine::Button* CloseButton() const { return _btnClose.Get(); }
    // The rows in use, in list order.
    std::vector<PlayerStatItem*> ActiveRows() const;

private:
    Engine::Task<void> OnCloseBtnClick();
    PlayerStatItem& TakeRow(size_t index);

    Engine::Ref<Engine::Text> _levelPointsText;
    Engine::Ref<Engine::ScrollRect> _statItemsScroll;
    Engine::Ref<Engine::GameObject> _statItemsContainer;
    Engine::Ref<Engine::Button> _btnClose;
    RowFactory _rowFactory;
    std::vector<Engine::Ref<PlayerStatItem>> _statItemsPool;
    bool _isInitialized = false;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Container* _container = nullptr;
    Engine::ScopedSubscription _languageSubscription;
};

} // namespace Cindervault::UI
