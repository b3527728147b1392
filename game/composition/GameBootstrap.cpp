/*
 * Turns an empty application into a running game. Builder's lambda makes the bootstrap, and
 * Assemble then works in one fixed sequence: service settings and bindings, templates in the asset
 * catalog, the interface and room objects, the installers fed with those objects, the loading
 * screen, injection, initialisation and last the start-up. From there control turns round:
 * GameManager calls back through IStartUpServices, and the overrides mainly resolve a service from
 * the container and pass the call on. _isPlayerReady links the start-up to the quit hook, which
 * saves nothing until the player's cards are in.
 */
#include "game/composition/GameBootstrap.h"

#include "engine/app/SdlClipboard.h"
#include "engine/app/SdlUrlOpener.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalAnalyticsService.h"
#include "engine/services/LocalCloudServices.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/services/LocalStoreService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/effects/EffectTemplates.h"
#include "game/battle/effects/EffectsSceneObjects.h"
#include "game/battle/monsters/MonsterCardTemplate.h"
#include "game/battle/roomcards/RoomCardTemplates.h"
#include "game/battle/zones/CardsSceneObjects.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/composition/InterfaceBindings.h"
#include "game/composition/LootSceneSettings.h"
#include "game/composition/MonsterSceneSettings.h"
#include "game/composition/PlatformActions.h"
#include "game/composition/RoomCardsSceneSettings.h"
#include "game/composition/RoomsSceneSettings.h"
#include "game/composition/installers/CheatsInstaller.h"
#include "game/composition/installers/GameInstaller.h"
#include "game/composition/installers/LibrariesInstaller.h"
#include "game/composition/installers/SignalInstaller.h"
#include "game/composition/installers/StorageInstaller.h"
#include "game/composition/installers/TutorialInstaller.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LoadingQuotesConfigStorage.h"
#include "game/data/libraries/AudioLibraryLoader.h"
#include "game/dungeon/LoadingScreenTemplate.h"
#include "game/dungeon/MapViewTemplate.h"
#include "game/dungeon/MiniMapController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/LocalizationExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/hud/HudCatalogue.h"
#include "game/player/migrations/GameUpdateManager.h"
#include "game/player/saveload/FirstOpenResolver.h"
#include "game/ui/IPlatformActions.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/SettingsLinks.h"
#include "game/ui/UIWindow.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/WindowsCatalogue.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

namespace Cindervault
{

namespace
{

using GameLogic::Battle::ComboManager;
using GameLogic::Player::PlayerAttributeManager;
using GameLogic::Player::PlayerCards;
using GameLogic::Player::PlayerDebuffManager;
using GameLogic::Player::PlayerPerksManager;
using GameLogic::Player::PlayerProfile;
using Utils::Modules::AudioModule;
using Utils::Modules::AudioTypeMusic;

constexpr const char* ServicesFile = "scene/services.json";

// Preloading a window or panel whose template no subsystem has registered yet would only log a failure
// at every start; those are created on first use instead, which reports it then.
UI::UiSceneSettings WithoutMissingPreloads(UI::UiSceneSettings settings, const Engine::AssetCatalog& catalog)
{
    // The settings came in by value, so the lists are trimmed on a copy: the caller's settings
    // keep their full preload lists for later use.
    std::vector<std::string> skipped;
    auto keep = [&](auto type, const auto& keys)
    {
        // A type with no template key at all counts as missing too, the same as a key the catalog
        // does not know. The lambda is generic because windows and panels have different enum
        // types and key maps.
        const auto it = keys.find(type);
        if (it != keys.end() && catalog.HasTemplate(it->second))
            return true;
        skipped.push_back(GlobalEnums::ToString(type));
        return false;
    };
    // The predicate also records the name of what it drops. That works because erase_if tests an
    // element exactly once, so an entry is named once in the log line.
    std::erase_if(settings.WindowsToPreload, [&](auto type) { return !keep(type, settings.Windows); });
    std::erase_if(settings.PanelsToPreload, [&](auto type) { return !keep(type, settings.Panels); });
    if (!skipped.empty())
    {
        std::string names;
        for (const auto& name : skipped)
            names += (names.empty() ? "" : ", ") + name;
        Engine::Log::Info("Not preloaded, no template yet: {}", names);
    }
    return settings;
}

} // namespace

void GameBootstrap::Build(Engine::Application& app)
{
    Builder({})(app);
}

Engine::Application::BuildGame GameBootstrap::Builder(Settings settings)
{
    // The settings are captured by value, so the returned function can run long after Builder's
    // argument is gone.
    return [settings](Engine::Application& app)
    {
        auto bootstrap = std::make_shared<GameBootstrap>(app, settings);
        // Assemble leaves behind hooks and callbacks that hold a plain this, so the bootstrap has
        // to outlive this lambda's own pointer. Binding it before Assemble also makes it
        // resolvable while the scene is put together.
        app.GetContainer().BindInstance(bootstrap);
        bootstrap->Assemble();
    };
}

std::optional<std::string> GameBootstrap::RequestedLanguageCode(std::string_view requested)
{
    if (requested.empty())
        return std::nullopt;
    // An exact id is taken as it stands, before the region is cut off and the case is lowered, so
    // an id that itself has a region or capitals still matches.
    for (std::string_view id : Storages::LocalizationConfigStorage::LanguageIds)
        if (id == requested)
            return std::string(id);
    // Keeps what stands before the first separator: for "uk-UA" the search gives 2 and leaves
    // "uk", and "ja_JP" leaves "ja". With no separator the search gives npos and the whole text is
    // kept.
    std::string language(requested.substr(0, requested.find_first_of("-_")));
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string code = Utils::LocalizationExtensions::ToLanguageCode(language);
    // Every language the game lacks reads as the default; only English itself means it.
    if (code == Storages::LocalizationConfigStorage::DefaultLanguageId && language != "en")
    {
        std::string known;
        for (std::string_view id : Storages::LocalizationConfigStorage::LanguageIds)
            known += (known.empty() ? "" : ", ") + std::string(id);
        Engine::Log::Warning("The game has no language \"{}\"; it has {}. Using {}", requested, known, code);
    }
    return code;
}

// The header initialises _tutorialManager from _app and _ui, so those two members must stay
// declared before it. The application is held by reference and has to outlive the bootstrap.
GameBootstrap::GameBootstrap(Engine::Application& app, Settings settings)
    : _app(app), _settings(std::move(settings))
{
}

void GameBootstrap::Assemble()
{
    using namespace Installers;
    Engine::Container& container = _app.GetContainer();
    Engine::AssetCatalog& catalog = _app.Catalog();
    _app.SetClearColor({0.05f, 0.04f, 0.06f, 1});
    // The budget is 48 shifted left by 20 bits, which is 50,331,648.
    Engine::TextureRegistry::Main().SetBudget(PictureMemoryBudget);

    // Read once and kept for the whole of Assemble: the platform services take their sections from
    // it now, and the purchase, ad and connectivity values below come from the same object.
    const Engine::ServiceSettings services =
        Engine::ServiceSettings::Load(_app.Options().AssetsDir / ServicesFile);
    BindPlatformServices(services);

    SignalInstaller::InstallBindings(container);
    StorageInstaller::InstallBindings(container);

    _ui = UI::BuildUiRoot(_app.GetScene(), container);
    const UI::UiSceneSettings uiSettings = UI::UiSceneSettings::Load();
    UI::MenuWindowsTemplates::Options menu;
    menu.Links = UI::SettingsLinks::Load();
    menu.AppVersion = _app.Options().Version;
    UI::WindowsCatalogue::Register(catalog, uiSettings, menu);
    UI::HudCatalogue::Register(catalog, uiSettings);
    GameLogic::Effects::EffectTemplates::Register(catalog);
    const GameLogic::MonsterSceneValues monsterValues = Composition::MonsterSceneSettings::Load(
        _app.Options().AssetsDir / Composition::MonsterSceneSettings::File);
    GameLogic::MonsterCardTemplate::Register(catalog, monsterValues);
    container.BindInstance(std::make_shared<GameLogic::MonsterSceneValues>(monsterValues));
    const Composition::RoomCardsSceneSettings roomCards = Composition::RoomCardsSceneSettings::Load(
        _app.Options().AssetsDir / Composition::RoomCardsSceneSettings::File);
    GameLogic::Cards::RoomCardTemplates::Register(catalog, roomCards.Cards);
    GameLogic::Cards::BattleCardTemplates::Register(catalog);
    // The loot drop's timings and the reply handlers' action keys; the handlers are bound with them.
    auto loot = std::make_shared<Composition::LootSceneSettings>(Composition::LootSceneSettings::Load(
        _app.Options().AssetsDir / Composition::LootSceneSettings::File));
    container.BindInstance(loot);
    // Has to come after the Register calls above, because the filter asks the catalog which
    // templates exist at this moment. A window registered further down would count as missing and
    // lose its preload.
    _ui.Manager->Configure(WithoutMissingPreloads(uiSettings, catalog));

    Libraries::LibrariesData librariesData;
    librariesData.LoadFile(_app.Options().AssetsDir / Libraries::LibrariesData::DefaultFile);

    // Fills _rooms and _roomScreen, which the scene references below copy from or point into.
    // Called any later, _roomsManager would be null and the drop manager would get an empty set of
    // places.
    BuildRoomScreen(roomCards);
    GameInstaller::SceneReferences scene;
    scene._uiManager = _ui.Manager;
    scene._roomsManager = _rooms;
    scene._overlayManager = _ui.Overlay;
    const GameLogic::CardsSceneObjects cards =
        GameLogic::CardsSceneObjects::Build(*_ui.Root, _ui.WindowLayer);
    scene._dragAndDropManager = cards.Manager;
    scene._cardsPoolManager = cards.Pool;
    // The room screen hands it its Drop zone and the places of the waiting cards.
    scene._dropManager =
        &_app.GetScene().CreateObject("DropManager").AddComponent<Dungeon::DropManager>(loot->Drop);
    const Dungeon::RoomScreenTemplate::DropParts& drop = _roomScreen.Drop;
    scene._dropManager->SetSceneObjects({drop.DropsContainer, drop.DropsDropZone, drop.Blocker, drop.Effect,
                                         drop.CenterPlace, drop.SpawnPlaces, drop.Discard});
    // Effects draw over the table and the panels, under the floating messages.
    scene._effectsManager =
        GameLogic::Effects::EffectsSceneObjects::Build(*_ui.Root, _ui.OverlayLayer).Manager;
    scene._playerAttributeManager = std::make_shared<PlayerAttributeManager>();
    scene._playerDebuffManager = std::make_shared<PlayerDebuffManager>();
    scene._comboManager = &_app.GetScene().CreateObject("ComboManager").AddComponent<ComboManager>();
    scene._purchaseModuleParameters = std::make_shared<const Utils::Modules::PurchaseModuleParameters>(
        Utils::Modules::PurchaseModuleParameters::Read(services.Section("purchases")));
    scene._adModuleParameters = std::make_shared<const Utils::Modules::AdsModuleParameters>(
        Utils::Modules::AdsModuleParameters::Read(services.Section("ads")));
    scene._audioLibrary = std::make_shared<const Utils::Modules::AudioLibrary>(
        Libraries::AudioLibraryLoader::Load(catalog, librariesData, _app.Audio()));
    scene._musicSource = &_app.Music();
    scene._audioSourcePool = &_app.Sounds();
    // An empty address given in the settings is still a value and is used as it is; the file's
    // address comes in just when the optional holds nothing.
    scene._probeAddress =
        _settings.ProbeAddress.value_or(services.Section("connectivity").GetString("probeAddress"));
    scene._appVersion = _app.Options().Version;
    // The references go to the installer as they are now, so a field of scene set after this call
    // would come too late for the bindings.
    GameInstaller::InstallBindings(container, scene);
    LibrariesInstaller::InstallBindings(container,
                                        LibrariesInstaller::SceneReferences::Load(catalog, librariesData));
    TutorialInstaller::InstallBindings(container, TutorialInstaller::SceneReferences::Load(catalog));
    CheatsInstaller::InstallBindings(container);
    // The cheat menu is made in two steps. Its manager joins the scene here so that the injection
    // below reaches it, and its controls follow after InitializeAll, when the cheats can be given
    // services that are ready. Without the setting the pointer stays null and both steps are
    // skipped.
    Cheats::CheatManager* cheats =
        _settings.Cheats ? &CheatsInstaller::AddMenu(_app.GetScene(), catalog) : nullptr;
    container.BindInstance(*_roomScreen.Table);
    Composition::InterfaceBindings::InstallBindings(container);
    // Built after the cards and effects so that it becomes the last child of the interface root,
    // and before InjectScene so that it is part of the scene that gets injected.
    BuildLoadingScreen(uiSettings);
    _rooms->SetLoadingScreen(_loadingScreen);

    // Injection needs both sides complete: the bindings it resolves and the scene objects it
    // fills. A component added to the scene after this line has to be injected separately, as
    // CreateNoticeWindow does for its window.
    SceneInjector::InjectScene(container, _app.GetScene());
    // Done here rather than after the build, so that the start-up flow finds the save paths set.
    container.InitializeAll();
    // The debuff manager is a plain shared object and not a scene component, and it is started by
    // hand here, once injection and initialisation are done.
    scene._playerDebuffManager->Start();
    if (cheats)
        CheatsInstaller::CreateMenu(*cheats, catalog, container);

    // The hooks go in before StartUp, because the start-up may put the table reading on a worker,
    // and a quit from then on has to find the hook that waits for it.
    AddSaveOnQuit();
    StartUp();
}

void GameBootstrap::BindPlatformServices(const Engine::ServiceSettings& services)
{
    Engine::Container& container = _app.GetContainer();
    Engine::DataFolder& data = _app.Data();
    // As binds the local implementation under its interface, so the rest of the game asks for
    // ICloudServices and does not depend on which class stands behind it. The store, ads,
    // analytics and remote config follow the same pattern.
    container.BindInstance(std::make_shared<Engine::LocalCloudServices>(data)).As<Engine::ICloudServices>();
    std::shared_ptr<Engine::IUrlOpener> urlOpener = _settings.UrlOpener;
    // The fallback is made here and not as a default in Settings, so a caller that supplies its
    // own opener or clipboard causes no SDL one to be created.
    if (!urlOpener)
        urlOpener = std::make_shared<Engine::SdlUrlOpener>();
    std::shared_ptr<Engine::IClipboard> clipboard = _settings.Clipboard;
    if (!clipboard)
        clipboard = std::make_shared<Engine::SdlClipboard>();
    container.BindInstance(urlOpener);
    container.BindInstance(clipboard);
    // The order matters: the link opener is given a reference to the URL opener, and
    // PlatformActions a reference to the link opener. Both are bound in the container as well, so
    // these are the same objects that other code resolves.
    auto links = std::make_shared<UI::LinkOpener>(*urlOpener);
    container.BindInstance(links);
    container.BindInstance(std::make_shared<Composition::PlatformActions>(_app, *links))
        .As<UI::IPlatformActions>();
    container
        .BindInstance(std::make_shared<Engine::LocalStoreService>(
            Engine::LocalStoreService::ReadCatalogue(services.Section("purchases"))))
        .As<Engine::IStoreService>();
    container
        .BindInstance(std::make_shared<Engine::LocalAdService>(
            Engine::LocalAdService::Settings::Read(services.Section("ads"))))
        .As<Engine::IAdService>();
    // Events go under the data folder's service with the file name from the analytics section;
    // when that section names no file, the service's own default is used.
    container
        .BindInstance(std::make_shared<Engine::LocalAnalyticsService>(
            data, services.Section("analytics")
                      .GetString("eventsFile", Engine::LocalAnalyticsService::DefaultEventsFile)))
        .As<Engine::IAnalyticsService>();
    container
        .BindInstance(std::make_shared<Engine::LocalRemoteConfigService>(
            data, Engine::LocalRemoteConfigSettings::Read(services.Section("remoteConfig"))))
        .As<Engine::IRemoteConfigService>();
}

void GameBootstrap::AddSaveOnQuit()
{
    // A quit in the first moments waits for the worker that reads the tables, so that it never runs on
    // while the process ends.
    Engine::ShutdownHooks::Hook tables;
    tables.Name = "finish reading the tables";
    // Asks the loader afresh at every check, since the answer changes when the worker finishes.
    // The hook has no Begin and sets no Limit of its own: it starts nothing and just waits.
    tables.IsDone = [this]
    { return !_app.GetContainer().Resolve<Storages::StorageLoader>().IsReadingOnWorker(); };
    _app.AddShutdownHook(std::move(tables));

    Engine::ShutdownHooks::Hook hook;
    hook.Name = "save the player";
    // Caps the wait for this hook with the save manager's own quit timeout, so the two limits
    // cannot drift apart.
    hook.Limit = SaveLoadLogic::SaveLoadManager::QuitWriteTimeout;
    hook.Begin = [this]
    {
        // Before the player was read there is nothing of theirs to write, and writing new records would
        // replace the saves on disk.
        if (!_isPlayerReady || !_gameManager)
            return;
        // The quit handler runs first, so that whatever it hands to the save manager is covered by
        // the call that finishes the writes.
        _gameManager->OnApplicationQuit();
        _app.GetContainer().Resolve<SaveLoadLogic::SaveLoadManager>().FinishWritesOnQuit();
    };
    _app.AddShutdownHook(std::move(hook));
}

void GameBootstrap::StartUp()
{
    // The scene's camera: the UI's world space is the screen's pixels, so the pointer needs no mapping.
    Utils::CameraHelper::Camera camera{[&events = _app.Events()] { return events.LastPointerPosition(); },
                                       {}};
    // The loading screen and the rooms are dereferenced, so BuildRoomScreen and BuildLoadingScreen
    // must have run. The bootstrap passes itself as the IStartUpServices that the manager drives.
    _gameManager = std::make_unique<Dungeon::GameManager>(Dungeon::GameManager::References{
        std::move(camera), *_loadingScreen, *this, _tutorialManager,
        _app.GetContainer().Resolve<Dungeon::MapManager>(), *_rooms, _app.Preferences()});
    // The task is not awaited, so StartUp can return before the game is ready. Progress is read
    // through IsStartUpComplete and HasStartUpFailed, and _gameManager has to stay alive while the
    // task runs.
    Engine::Forget(RunStartUp());
}

Engine::Task<void> GameBootstrap::RunStartUp()
{
    co_await _gameManager->RunStartUp();
    // A start that cannot finish fails the run, so that a headless run says so in its exit code.
    if (_gameManager->HasStartUpFailed())
        _app.ReportFailure("The game could not start: " + _gameManager->Failure());
}

Engine::Task<void> GameBootstrap::LoadStorages()
{
    auto& storageLoader = _app.GetContainer().Resolve<Storages::StorageLoader>();
    // A player's window shows its first frames (the loading screen) while the worker reads the tables. A
    // headless run counts frames of virtual time, and what it holds at a given frame must not depend on how
    // fast this machine reads files, so it reads them in place.
    if (_app.IsHeadless())
        storageLoader.LoadStorages();
    else
        co_await storageLoader.LoadStoragesOnWorker();
}

bool GameBootstrap::IsFirstOpen() const
{
    // Decided by the save files of the current format, whatever the preferences say: a lost preference
    // store must not make a saved player anew.
    return _app.GetContainer().Resolve<SaveLoadLogic::FirstOpenResolver>().IsFirstOpen();
}

Engine::Task<void> GameBootstrap::InitializePlayerProfile(bool isFirstOpen)
{
    co_await _app.GetContainer().Resolve<PlayerProfile>().Initialize(isFirstOpen);
    // Comes after the profile is initialised, so that a language asked for on the command line is
    // set last and is not overwritten by the profile's own.
    ApplyLanguage();
}

std::string GameBootstrap::PlayerLanguageId() const
{
    return _app.GetContainer().Resolve<Storages::LocalizationConfigStorage>().CurrentLanguageID();
}

Engine::Task<void> GameBootstrap::InitializePlayerCards(bool isFirstOpen)
{
    co_await _app.GetContainer().Resolve<PlayerCards>().Initialize(isFirstOpen);
    // Set only once the await has returned: if the cards fail to load by an exception, the flag
    // stays false and a quit does not write half-read records. A loaded profile alone is not
    // enough.
    _isPlayerReady = true;
}

bool GameBootstrap::IsRemoteConfigInitialized() const
{
    return _app.GetContainer().Resolve<Utils::Modules::RemoteConfigModule>().IsInitialized();
}

bool GameBootstrap::IsAppUpdateAvailable() const
{
    return _app.GetContainer().Resolve<Utils::Modules::RemoteConfigModule>().IsAppUpdateAvailable();
}

Engine::Task<void> GameBootstrap::ProcessGameUpdates()
{
    // The manager is a local of the coroutine, so it lives in the coroutine's frame and remains
    // valid while the migrations are awaited.
    Utils::GameUpdate::GameUpdateManager migrations(_app.GetContainer());
    co_await migrations.ProcessGameUpdates();
    // Runs after the migrations and tells the resolver whether the profile came from a save, which
    // the profile knows because it was initialised earlier in the start-up.
    _app.GetContainer().Resolve<SaveLoadLogic::FirstOpenResolver>().RestoreFirstOpen(
        _app.GetContainer().Resolve<PlayerProfile>().IsLoadedFromSave());
}

void GameBootstrap::InitializePlayerAttributes()
{
    _app.GetContainer().Resolve<PlayerAttributeManager>().Initialize();
}

void GameBootstrap::InitializePlayerPerks()
{
    _app.GetContainer().Resolve<PlayerPerksManager>().Initialize();
}

void GameBootstrap::InitializeCombo()
{
    _app.GetContainer().Resolve<ComboManager>().Initialize();
}

void GameBootstrap::InitializeCritMiss()
{
    _app.GetContainer().Resolve<GameLogic::CritMissManager>().Initialize();
}

void GameBootstrap::InitializeDialogueGlobalParameters()
{
    Engine::Container& container = _app.GetContainer();
    PlayerProfile& profile = container.Resolve<PlayerProfile>();
    // The name is fetched whenever the function is called, so a player who is renamed later
    // appears under the new name in dialogues. With no profile data it gives an empty text. The
    // profile is captured by reference and must outlive the dialogue storage's use of it.
    auto playerName = [&profile]
    {
        const auto* data = profile.GetProfileSaveData();
        return data ? data->PlayerName : std::string();
    };
    container.Resolve<Storages::DialogueLocalizationConfigStorage>().InitializeGlobalParameters(
        std::make_shared<const Storages::LocalizationGlobalParametersManager>(playerName));
}

Engine::Task<void> GameBootstrap::InitializeUi()
{
    co_await _ui.Manager->Initialize();
}

void GameBootstrap::InitializeAudio()
{
    _app.GetContainer().Resolve<AudioModule>().Initialize();
}

void GameBootstrap::InitializeQuests()
{
    _app.GetContainer().Resolve<GameLogic::Player::QuestManager>().Initialize();
}

Engine::Task<void> GameBootstrap::CheckProgressCanBeKept()
{
    // Awaited into a local first: g++ 12 mishandles a co_await inside the condition here.
    const bool canKeep =
        co_await _app.GetContainer().Resolve<SaveLoadLogic::FirstOpenResolver>().CanKeepProgress();
    // Placed before the early return, so the listener is set even when the folder can be written
    // now; that is the case in which a later failure would otherwise pass unnoticed.
    ListenForFailedSaves();
    if (canKeep)
        co_return;
    Engine::Log::Error("The data folder {} cannot be written; the player's progress will not be kept",
                       _app.Data().Root().string());
    co_await ShowProgressNotKeptNotice();
}

void GameBootstrap::FireLevelLoaded()
{
    _app.GetContainer().Resolve<Engine::SignalBus>().Fire(GameEvents::LevelLoadedSignal{});
}

void GameBootstrap::PlayBackgroundMusic()
{
    _app.GetContainer().Resolve<AudioModule>().Play(AudioTypeMusic::BackgroundAmbient, true);
}

void GameBootstrap::SavePlayer()
{
    _app.GetContainer().Resolve<SaveLoadLogic::SaveLoadManager>().SavePlayer(false);
}

void GameBootstrap::SavePlayerCards()
{
    _app.GetContainer().Resolve<SaveLoadLogic::SaveLoadManager>().SavePlayerCards(false);
}

void GameBootstrap::BuildRoomScreen(const Composition::RoomCardsSceneSettings& roomCards)
{
    Composition::RoomsSceneSettings settings = Composition::RoomsSceneSettings::Load(
        _app.Options().AssetsDir / Composition::RoomsSceneSettings::File);
    // The table's place and card scale come from the room cards' file and replace what the rooms'
    // file gave. They have to be set before Build, which lays the screen out from these values.
    settings.Layout.TableRect = roomCards.TableRect;
    settings.Layout.TableCardScale = roomCards.TableCardScale;
    Engine::GameObject& root = _ui.TableLayer->CreateChild("Room");
    root.Transform().Stretch();
    _roomScreen = Dungeon::RoomScreenTemplate::Build(root, &_app.Catalog(), settings.Layout);
    // Added after Build because the manager is constructed with the rooms that Build made. The
    // object belongs to the scene, and _rooms just points to it.
    _rooms = &root.AddComponent<Dungeon::RoomsManager>(_roomScreen.Rooms, settings.Rooms);
    // A layout may leave no place for the mini-map; then _miniMap stays null, and so does what
    // MiniMap() returns. Otherwise the map takes its size from the place it is put in.
    if (_roomScreen.MiniMapPlace)
    {
        _miniMap = Dungeon::MapViewTemplate::BuildMiniMap(*_roomScreen.MiniMapPlace, &_app.Catalog(),
                                                          _roomScreen.MiniMapPlace->Transform().SizeDelta())
                       .Controller;
        _rooms->SetMiniMap(_miniMap);
    }
}

void GameBootstrap::BuildLoadingScreen(const UI::UiSceneSettings& uiSettings)
{
    Engine::Container& container = _app.GetContainer();
    // Over the windows and the overlay: the last child of the interface root.
    Engine::GameObject& root = _ui.Root->CreateChild("LoadingScreen");
    Dungeon::LoadingScreenController::View view =
        Dungeon::LoadingScreenTemplate::Build(root, _app.Options().Name);
    // These functions resolve their service when called and not now. The screen is built before
    // InitializeAll and before the tables are read, so a text or quote fetched here would come too
    // early.
    Dungeon::LoadingScreenController::Sources sources;
    sources.QuotesForLevel = [&container](int level)
    { return container.Resolve<Storages::LoadingQuotesConfigStorage>().GetQuotesForLevel(level); };
    sources.Text = [&container](const std::string& key)
    { return container.Resolve<Storages::LocalizationConfigStorage>().GetText(key); };
    sources.TextIn = [&container](const std::string& key, const std::string& languageId)
    { return container.Resolve<Storages::LocalizationConfigStorage>().GetText(key, languageId); };
    // The screen can be up before a profile exists, so missing save data gives an empty name in
    // place of a null access.
    sources.PlayerName = [&container]
    {
        const auto* data = container.Resolve<PlayerProfile>().GetProfileSaveData();
        return data ? data->PlayerName : std::string();
    };
    sources.LanguageId = [&container]
    { return container.Resolve<Storages::LocalizationConfigStorage>().CurrentLanguageID(); };
    // The settings are copied into the function, because the object passed in is a local of
    // Assemble and is gone once the build ends, while the screen may ask for a window long after.
    sources.CreateWindow = [this, uiSettings](GlobalEnums::WindowType type, Engine::GameObject& parent)
    { return CreateNoticeWindow(uiSettings, type, parent); };
    sources.GeneralInt = [&container](const std::string& key)
    { return container.Resolve<Storages::GeneralConfigStorage>().RequireInt(key); };
    sources.ChangeSaveEnabled = [&container](bool isEnabled)
    { container.Resolve<SaveLoadLogic::SaveLoadManager>().ChangeSaveEnabled(isEnabled); };
    sources.SavePlayer = [&container]
    { container.Resolve<SaveLoadLogic::SaveLoadManager>().SavePlayer(false); };
    sources.OpenUrl = [&container](const std::string& url)
    { container.Resolve<UI::IPlatformActions>().OpenUrl(url); };
    sources.AppUrl = UI::SettingsLinks::Load().AppUrl;
    sources.PersistentDataPath = _app.Data().Root();
    // The view and the sources are moved into the component, so neither may be read below this
    // line.
    _loadingScreen = &root.AddComponent<Dungeon::LoadingScreenController>(std::move(view), std::move(sources),
                                                                          _app.Preferences());
    // The data migration that announces the new card system finds it here, and others through the windows.
    container.BindInstance(*_loadingScreen).As<Utils::GameUpdate::ILoadingScreenController>();
    _ui.Manager->SetLoadingScreenController(_loadingScreen);
}

UI::UIWindow* GameBootstrap::CreateNoticeWindow(const UI::UiSceneSettings& uiSettings,
                                                GlobalEnums::WindowType type, Engine::GameObject& parent)
{
    const auto* builder = _app.Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
        uiSettings.WindowTemplateKey(type));
    // Two separate cases give null: the catalog has no template under that key, or it has one that
    // holds no function. The caller has to be ready for a null window.
    if (!builder || !*builder)
        return nullptr;
    // Built where it wakes only once its services are in, as the window manager builds its own.
    const bool wasActive = parent.ActiveSelf();
    // With an active parent the steps are: parent off, window built and switched off itself,
    // parent on again, services injected. The parent's old state is restored, so one that was
    // inactive stays so. The window is returned inactive, and showing it is left to the caller.
    parent.SetActive(false);
    Engine::GameObject& created = (*builder)(parent);
    created.SetActive(false);
    parent.SetActive(wasActive);
    Installers::SceneInjector::InjectTree(_app.GetContainer(), created);
    // The result is null as well when the template built an object without a UIWindow on it.
    return created.GetComponent<UI::UIWindow>();
}

void GameBootstrap::ListenForFailedSaves()
{
    // A disk that fills up later costs the saves from then on; the player hears of it as at the start.
    _app.GetContainer().Resolve<SaveLoadLogic::SaveLoadSystem>().SetWriteFailedListener(
        [this] { Engine::Forget(ShowProgressNotKeptNotice()); });
}

Engine::Task<void> GameBootstrap::ShowProgressNotKeptNotice()
{
    // Once a run: the player knows, and more popups would only stand in the way of playing.
    if (_isProgressNoticeShown || _app.IsQuitRequested())
        co_return;
    // Set before the await, not after: a second failed save may arrive while the popup is still
    // opening, and it must already find the flag up.
    _isProgressNoticeShown = true;
    auto& texts = _app.GetContainer().Resolve<Storages::LocalizationConfigStorage>();
    co_await _ui.Manager->ShowWindow(
        GlobalEnums::WindowType::InfoPopup,
        std::make_shared<UI::InfoPopupArgs>(texts.GetText("label_progress_not_saved_desc"),
                                            texts.GetText("label_progress_not_saved_title")));
}

void GameBootstrap::ApplyLanguage()
{
    // A language asked for on the command line is for this run only; the player's choice stays stored.
    const std::optional<std::string> requested = RequestedLanguageCode(_app.Options().Language);
    Engine::Container& container = _app.GetContainer();
    auto& texts = container.Resolve<Storages::LocalizationConfigStorage>();
    // The texts and the dialogues keep their language separately, so both are set together;
    // changing one alone would mix two languages. With nothing asked for, neither is touched.
    if (requested)
    {
        texts.SetLanguageId(*requested);
        container.Resolve<Storages::DialogueLocalizationConfigStorage>().SetLanguageId(*requested);
    }
    // Reads the id back from the storage, so the log shows the language in use whether it was
    // asked for or stored.
    Engine::Log::Info("Language: {}", texts.CurrentLanguageID());
}

} // namespace Cindervault
