#include "engine/app/Application.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/ui/UiArt.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{

namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::ResourceType;

class PictureCard : public Cards::CardBase
{
public:
    using CardBase::CardBase;
};

// A spread of cards on a room's floor as the player sees them, drawn offscreen with the shipped art; the
// picture goes to $CV_WINDOW_PNG_DIR when that is set.
TEST(CardPicture, DrawsFinishedCards)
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

    Engine::AppOptions options;
    options.Headless = true;
    options.DataDir = data.Path();
    options.AssetsDir = TestSupport::SourceDir() / "assets";
    options.WindowWidth = 1080;
    options.WindowHeight = 1920;
    Engine::Application app(options);
    std::unique_ptr<Cindervault::Libraries::IconsLibrary> icons;
    std::unique_ptr<Cindervault::Libraries::CardBackgroundsLibrary> backs;
    std::vector<PictureCard*> cards;
    ASSERT_TRUE(app.Start(
        [&](Engine::Application& application)
        {
            application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
            configs.Configure();
            texts.Configure();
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
                CardType Type;
                int Id;
                float X, Y;
            };
            for (const Shown s :
                 {Shown{CardType::Weapon, 0, -340, -330}, Shown{CardType::Weapon, 1025, 0, -330},
                  Shown{CardType::Armor, 1026, 340, -330}, Shown{CardType::Monster, 1, -340, 170},
                  Shown{CardType::Monster, 27, 0, 170}, Shown{CardType::Armor, 1000, 340, 170}})
            {
                Engine::GameObject& root =
                    Cards::CardViewTemplate::Build<PictureCard>(canvas, s.Type, &application.Catalog());
                root.Transform().SetAnchoredPosition({s.X, s.Y});
                Cindervault::Installers::SceneInjector::InjectTree(container, root);
                cards.push_back(root.GetComponent<PictureCard>());
                const auto id = s.Id;
                Engine::Forget(cards.back()->Initialize(id, nullptr));
            }
        }));
    app.RunFrame();
    ASSERT_EQ(cards.size(), 6u);
    for (PictureCard* card : cards)
    {
        const auto* row = card->GetCardConfig();
        ASSERT_NE(row, nullptr);
        Cindervault::UI::UiArt::Apply(*card->GetWidgets().CardImage, &app.Catalog(), "card_" + row->image_key,
                                      {0.1f, 0.08f, 0.08f, 1});
        if (const auto* weapon = dynamic_cast<const Cindervault::Storages::Datas::CardWeaponConfigData*>(row))
        {
            Cards::CardViewTemplate::SetRarity(*card, weapon->rarity_type, &app.Catalog());
            card->GetCardPriceContainer()->Configure(ResourceType::Gold, weapon->price);
            card->GetCardPriceContainer()->ChangeVisibility(true, false);
        }
        if (const auto* armor = dynamic_cast<const Cindervault::Storages::Datas::CardArmorConfigData*>(row))
            Cards::CardViewTemplate::SetRarity(*card, armor->rarity_type, &app.Catalog());
    }
    cards[4]->ShowSelection({1.0f, 0.55f, 0.2f, 0.6f});
    for (int i = 0; i < 60; ++i)
        app.RunFrame();
    for (PictureCard* card : cards)
        EXPECT_FALSE(card->GetWidgets().CardTitle->GetText().empty());

    const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
    const std::filesystem::path file =
        folder && *folder ? std::filesystem::path(folder) / "cards.png" : data.Path() / "cards.png";
    EXPECT_TRUE(app.SaveScreenshot(file));
    configs.Unload();
    texts.Unload();
    Cindervault::Storages::ConfigStorage::SetTextSource({});
}

} // namespace
