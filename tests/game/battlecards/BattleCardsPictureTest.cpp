#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardBase.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/ui/UiArt.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{

namespace Cards = Cindervault::GameLogic::Cards;
using Builder = Engine::GameObject& (*)(Engine::GameObject&, Engine::AssetCatalog*);

// A hand of three battle cards over a poison, a spell, a weapon and a helmet from the shipped tables, drawn
// offscreen with the shipped art; the picture goes to $CV_WINDOW_PNG_DIR when that is set.
TEST(BattleCardsPicture, DrawsTheHandAndTheInventoryKinds)
{
    TestSupport::TempDir data;
    Cindervault::Storages::ConfigStorage::SetTextSource(
        [](const std::string& path)
        {
            std::ifstream file(TestSupport::SourceDir() / "assets" / (path + ".json"));
            std::stringstream text;
            text << file.rdbuf();
            return text.str();
        });
    Cindervault::Storages::CardsConfigStorage configs;
    Cindervault::Storages::LocalizationConfigStorage texts;
    Engine::SignalBus bus;
    bus.DeclareSignal<Cindervault::GameEvents::LanguageChangedSignal>().OptionalSubscriber();
    bus.DeclareSignal<Cindervault::GameEvents::ShowCardPriceSignal>().OptionalSubscriber();
    bus.DeclareSignal<Cindervault::GameEvents::DebuffAddedSignal>().OptionalSubscriber();
    bus.DeclareSignal<Cindervault::GameEvents::DebuffExpiredSignal>().OptionalSubscriber();
    bus.DeclareSignal<Cindervault::GameEvents::PlayerEquipmentChangedSignal>().OptionalSubscriber();
    bus.DeclareSignal<Cindervault::GameEvents::PlayerStatChangedSignal>().OptionalSubscriber();

    Engine::AppOptions options;
    options.Headless = true;
    options.DataDir = data.Path();
    options.AssetsDir = TestSupport::SourceDir() / "assets";
    options.WindowWidth = 1080;
    options.WindowHeight = 1920;
    Engine::Application app(options);
    std::unique_ptr<Cindervault::Libraries::IconsLibrary> icons;
    std::unique_ptr<Cindervault::Libraries::CardBackgroundsLibrary> backs;
    std::vector<Cards::CardBase*> cards;
    ASSERT_TRUE(app.Start(
        [&](Engine::Application& application)
        {
            application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
            configs.Configure();
            texts.Configure();
            texts.SetLanguageId("en_US");
            Cindervault::Libraries::LibrariesData libraries;
            libraries.LoadFile(options.AssetsDir / Cindervault::Libraries::LibrariesData::DefaultFile);
            icons = std::make_unique<Cindervault::Libraries::IconsLibrary>(application.Catalog(), libraries);
            backs = std::make_unique<Cindervault::Libraries::CardBackgroundsLibrary>(application.Catalog(),
                                                                                     libraries);
            Engine::Container& container = application.GetContainer();
            if (!container.HasBinding<Engine::SignalBus>())
                container.BindInstance(bus);
            container.BindInstance(configs);
            container.BindInstance(texts);
            container.BindInstance(*icons);
            container.BindInstance(*backs);
            Engine::GameObject& canvas = application.CreateCanvas("UiRoot").Object();
            Engine::GameObject& floor = canvas.CreateChild("Room");
            floor.Transform().Stretch();
            Cindervault::UI::UiArt::Apply(floor.AddComponent<Engine::Image>(), &application.Catalog(),
                                          "room_back_default_1", {0.1f, 0.08f, 0.07f, 1});

            struct Shown
            {
                Builder Build;
                int Id;
                float X, Y;
            };
            using T = Cards::BattleCardTemplates;
            for (const Shown s :
                 {Shown{&T::BuildMemory, 1, -340, -330}, Shown{&T::BuildMemory, 33, 0, -330},
                  Shown{&T::BuildMemory, 26, 340, -330}, Shown{&T::BuildPotion, 1305, -340, 170},
                  Shown{&T::BuildSpell, 1, 0, 170}, Shown{&T::BuildWeapon, 1025, 340, 170}})
            {
                Engine::GameObject& root = s.Build(canvas, &application.Catalog());
                root.Transform().SetAnchoredPosition({s.X, s.Y});
                Cindervault::Installers::SceneInjector::InjectTree(container, root);
                cards.push_back(root.GetComponent<Cards::CardBase>());
                Engine::Forget(cards.back()->Initialize(s.Id, nullptr));
            }
        }));
    app.RunFrame();
    ASSERT_EQ(cards.size(), 6u);
    for (Cards::CardBase* card : cards)
    {
        const auto* row = card->GetCardConfig();
        ASSERT_NE(row, nullptr);
        Cindervault::UI::UiArt::Apply(*card->GetWidgets().CardImage, &app.Catalog(), "card_" + row->image_key,
                                      {0.1f, 0.08f, 0.08f, 1});
    }
    for (int i = 0; i < 60; ++i)
        app.RunFrame();
    for (Cards::CardBase* card : cards)
        EXPECT_FALSE(card->GetWidgets().CardDesc->GetText().empty());

    const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
    const std::filesystem::path file = folder && *folder ? std::filesystem::path(folder) / "battle_cards.png"
                                                         : data.Path() / "battle_cards.png";
    EXPECT_TRUE(app.SaveScreenshot(file));
    configs.Unload();
    texts.Unload();
    Cindervault::Storages::ConfigStorage::SetTextSource({});
}

} // namespace
