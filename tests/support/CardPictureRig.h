/*
 * Draws cards on a room floor offscreen and saves the frame as a picture. The constructor points
 * the config storages at the shipped assets and declares signals on the rig's own bus. Start then
 * loads the tables, builds the art libraries, binds them into the application's container and
 * hands the canvas to the caller's placer. Frames advances the application and SavePicture writes
 * what it shows, so both come after Start.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/ui/UiArt.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace TestSupport
{

// Cards on a room's floor as the player sees them, drawn offscreen at phone size with the shipped tables
// and art. The test places its cards on the canvas; the picture goes to $CV_WINDOW_PNG_DIR when that is set.
class CardPictureRig
{
public:
    using Placer = std::function<void(Engine::Application&, Engine::GameObject& canvas, Engine::Container&)>;

    // Options reads Data.Path(), which works here only because Data is declared before App and so
    // is already constructed.
    CardPictureRig() : App(Options())
    {
        // The source is set on the class, not on an object, so it would outlast this rig if the
        // destructor did not reset it. It has to be in place before Start configures the tables.
        Cindervault::Storages::ConfigStorage::SetTextSource(&ShippedAsset);
        namespace E = Cindervault::GameEvents;
        Bus.DeclareSignal<E::LanguageChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<E::ShowCardPriceSignal>().OptionalSubscriber();
        Bus.DeclareSignal<E::DebuffAddedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<E::DebuffExpiredSignal>().OptionalSubscriber();
        Bus.DeclareSignal<E::PlayerEquipmentChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<E::PlayerStatChangedSignal>().OptionalSubscriber();
    }
    // The body runs before any member is destroyed, so the tables unload while the application and
    // the libraries still exist.
    ~CardPictureRig()
    {
        Configs.Unload();
        Texts.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }
    CardPictureRig(const CardPictureRig&) = delete;
    CardPictureRig& operator=(const CardPictureRig&) = delete;

    // Starts the game's window with the tables, the libraries and the floor, then lets place put the cards.
    bool Start(const Placer& place)
    {
        // The callback holds place by reference, so it must run before Start returns.
        return App.Start(
            [this, &place](Engine::Application& application)
            {
                application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
                Configs.Configure();
                Texts.Configure();
                Texts.SetLanguageId("en_US");
                Cindervault::Libraries::LibrariesData libraries;
                libraries.LoadFile(SourceDir() / "assets" /
                                   Cindervault::Libraries::LibrariesData::DefaultFile);
                // The libraries need the application's catalog, so they are built here and held by
                // pointer instead of being set up in the constructor.
                Icons =
                    std::make_unique<Cindervault::Libraries::IconsLibrary>(application.Catalog(), libraries);
                Backs = std::make_unique<Cindervault::Libraries::CardBackgroundsLibrary>(
                    application.Catalog(), libraries);
                Engine::Container& container = application.GetContainer();
                // A bus already in the container is kept. In that case the signals declared in the
                // constructor stand on Bus, not on the bound one.
                if (!container.HasBinding<Engine::SignalBus>())
                    container.BindInstance(Bus);
                container.BindInstance(Configs);
                container.BindInstance(Texts);
                container.BindInstance(*Icons);
                container.BindInstance(*Backs);
                Engine::GameObject& canvas = application.CreateCanvas("UiRoot").Object();
                // Created before place runs, so the floor precedes the placed cards among the
                // canvas's children.
                Engine::GameObject& floor = canvas.CreateChild("Room");
                floor.Transform().Stretch();
                Cindervault::UI::UiArt::Apply(floor.AddComponent<Engine::Image>(), &application.Catalog(),
                                              "room_back_default_1", {0.1f, 0.08f, 0.07f, 1});
                place(application, canvas, container);
            });
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            App.RunFrame();
    }

    bool SavePicture(const std::string& name)
    {
        // An empty variable counts as unset, and the picture then goes to the rig's data folder.
        // With the variable at "out", the name "cards.png" gives "out/cards.png".
        const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
        const std::filesystem::path file =
            folder && *folder ? std::filesystem::path(folder) / name : Data.Path() / name;
        return App.SaveScreenshot(file);
    }

    // Members are destroyed in reverse order: the libraries first, then App whose catalog they
    // were built from, then the bus and tables bound into its container, and Data last.
    TempDir Data;
    Cindervault::Storages::CardsConfigStorage Configs;
    Cindervault::Storages::LocalizationConfigStorage Texts;
    Engine::SignalBus Bus;
    Engine::Application App;
    std::unique_ptr<Cindervault::Libraries::IconsLibrary> Icons;
    std::unique_ptr<Cindervault::Libraries::CardBackgroundsLibrary> Backs;

private:
    Engine::AppOptions Options() const
    {
        Engine::AppOptions options;
        options.Headless = true;
        options.DataDir = Data.Path();
        options.AssetsDir = SourceDir() / "assets";
        options.WindowWidth = 1080;
        options.WindowHeight = 1920;
        return options;
    }
};

} // namespace TestSupport
