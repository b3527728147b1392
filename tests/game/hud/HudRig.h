/*
 * Sets up the surroundings a HUD test runs in: a window rig extended with the player's configs,
 * quests, combo, class pictures and the HUD's templates. HudRig passes its bindings to WindowRig
 * as the setup callback, which fills HudRig's own members; the constructor then starts the vitals
 * and configures the window manager from the settings loaded there. CardServices is an add-on for
 * panels that hold cards, to be called from the extra callback that closes the setup. The
 * container refers to objects owned by these types, so they have to outlive the rig.
 */
#pragma once

#include "support/WindowRig.h"
#include "support/ZonesRig.h"

#include "game/battle/ComboManager.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/data/ComboConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/data/QuestsConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/hud/HudCatalogue.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <memory>

namespace HudTesting
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Player = Cindervault::GameLogic::Player;

// Complete by default, so quest banners are not held back; a test may flip IsComplete while the
// rig runs.
struct Onboarding final : Player::IOnboardingProgress
{
    bool IsOnboardingTutorialComplete() const override { return IsComplete; }
    bool IsComplete = true;
};

// Five hero levels: leaving level 1 takes 10 experience, level 2 30, level 3 60.
inline const char* LevelTable = R"([
 {"level": 1, "exp": 10, "hp": "100", "mp": "100", "ep": "50", "atk": "10", "def": "4"},
 {"level": 2, "exp": 30, "hp": "110", "mp": "110", "ep": "51", "atk": "11", "def": "5"},
 {"level": 3, "exp": 60, "hp": "120", "mp": "120", "ep": "52", "atk": "12", "def": "6"},
 {"level": 4, "exp": 100, "hp": "130", "mp": "130", "ep": "53", "atk": "13", "def": "7"},
 {"level": 5, "exp": 150, "hp": "140", "mp": "140", "ep": "54", "atk": "14", "def": "8"}
])";

// The drag and drop and the card pool, as the game scene holds them: panels that carry zones need both.
inline void BindCardServices(Engine::Application& app)
{
    Engine::Container& ioc = app.GetContainer();
    Engine::GameObject& poolObject = app.GetScene().CreateObject("CardsPool");
    auto& pool = poolObject.AddComponent<Cindervault::GameLogic::Cards::CardsPoolManager>();
    // Bound before its own injection and before the drag and drop is added, so that both can
    // resolve the pool.
    ioc.BindInstance(pool);
    pool.Inject(ioc);
    pool.SetUnusedCardsContainer(&poolObject.CreateChild("Unused"));
    CardsTests::AddDragAndDrop(app.GetScene(), ioc);
}

// The card services with the card libraries and plain draggable views of the kinds the HUD's panels hold
// (the kinds' own classes are not what the HUD tests look at), for a rig's extra setup.
struct CardServices
{
    void Add(Engine::Application& app)
    {
        Engine::Container& ioc = app.GetContainer();
        Cindervault::Libraries::LibrariesData libraries;
        libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                           std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
        Library = std::make_unique<Cindervault::Libraries::CardsLibrary>(app.Catalog(), libraries);
        Backgrounds =
            std::make_unique<Cindervault::Libraries::CardBackgroundsLibrary>(app.Catalog(), libraries);
        ioc.BindInstance(*Library);
        ioc.BindInstance(*Backgrounds);
        BindCardServices(app);
        using Cindervault::GlobalEnums::CardType;
        // Monster gets no template here, so a test that needs monster cards has to register one
        // itself.
        for (CardType type : {CardType::Memory, CardType::Junk, CardType::Potion, CardType::Spell,
                              CardType::Armor, CardType::Weapon})
            CardsTests::RegisterDraggableTemplate(app.Catalog(), type);
    }

    // Add binds the objects these two own, so declare the struct before the rig that uses it.
    std::unique_ptr<Cindervault::Libraries::CardsLibrary> Library;
    std::unique_ptr<Cindervault::Libraries::CardBackgroundsLibrary> Backgrounds;
};

// The window rig with what the HUD needs besides: the vitals, perks, quests, combo, class pictures and the
// onboarding answer, and the HUD's templates registered from the shipped scene data.
class HudRig
{
public:
    // A Setup already present in the options is overwritten; pass additional setup as extra, which
    // runs last and can use whatever is bound before it.
    explicit HudRig(WindowRig::Options options = {}, std::function<void(Engine::Application&)> extra = {})
    {
        // A table given by the test wins over the default one.
        if (!options.Tables.count("PlayerProfileLevel"))
            options.Tables["PlayerProfileLevel"] = LevelTable;
        options.Setup = [this, extra](Engine::Application& application)
        {
            Engine::Container& ioc = application.GetContainer();
            Perks.Configure();
            Quests.Configure();
            Combos.Configure();
            ioc.BindInstance(Combos);
            ioc.BindInstance(Perks);
            ioc.BindInstance(Quests);
            Cindervault::Libraries::LibrariesData libraries;
            libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                               std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
            ClassImages = std::make_unique<Cindervault::Libraries::ClassImagesLibrary>(application.Catalog(),
                                                                                       libraries);
            ioc.BindInstance(*ClassImages);
            // Bound under the interface, by reference: changing Onboard.IsComplete later changes
            // the answer the HUD gets.
            ioc.BindInstance<Player::IOnboardingProgress>(Onboard);
            ioc.Bind<Player::PlayerAttributeManager>();
            ioc.Bind<Player::PlayerPerksManager>();
            ioc.Bind<Player::QuestManager>();
            ioc.Bind<Cindervault::GameLogic::Effects::AnimationTargetsManager>();
            Combo = &application.GetScene()
                         .CreateObject("Combo")
                         .AddComponent<Cindervault::GameLogic::Battle::ComboManager>();
            ioc.BindInstance(*Combo);
            Combo->Inject(ioc);
            auto settings = UI::UiSceneSettings::Load();
            UI::HudCatalogue::Register(application.Catalog(), settings);
            // Kept for the Configure call in the constructor and for tests that look up template
            // names or positions.
            Settings = settings;
            if (extra)
                extra(application);
        };
        // The setup has to have run once this returns: the following lines resolve from the
        // container and use the Settings it filled.
        Rig = std::make_unique<WindowRig>(std::move(options));
        Rig->Profile.RefreshPlayerConfig();
        Vitals().Initialize();
        Rig->Manager().Configure(Settings);
    }
    ~HudRig()
    {
        // Members would be destroyed only after this body, so without the explicit reset the
        // storages would be unloaded while the rig still refers to them.
        Rig.reset();
        Perks.Unload();
        Quests.Unload();
        Combos.Unload();
    }

    Player::PlayerAttributeManager& Vitals() { return Rig->Ioc().Resolve<Player::PlayerAttributeManager>(); }

    // Runs the show to its end, then looks the panel up by class. The type picks what is shown and
    // P what is returned, and the compiler does not check that they match.
    template <typename P> P& ShowPanel(GlobalEnums::PanelType type, UI::UIWindowArgsPtr args = nullptr)
    {
        Rig->Run(Rig->Manager().ShowPanel(type, std::move(args)));
        P* panel = Rig->Manager().GetPanel<P>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    Cindervault::Storages::PlayerPerksConfigStorage Perks;
    Cindervault::Storages::QuestsConfigStorage Quests;
    Cindervault::Storages::ComboConfigStorage Combos;
    std::unique_ptr<Cindervault::Libraries::ClassImagesLibrary> ClassImages;
    Onboarding Onboard;
    Cindervault::GameLogic::Battle::ComboManager* Combo = nullptr;
    UI::UiSceneSettings Settings;
    // Declared last so that it is destroyed first, even when the constructor throws and the
    // destructor above does not run.
    std::unique_ptr<WindowRig> Rig;
};

} // namespace HudTesting
