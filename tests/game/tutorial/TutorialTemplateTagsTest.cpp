/*
 * Builds shipped window and HUD templates and checks which tutorial tags and locks they carry, so
 * that a renamed or dropped element shows up here. Templates that can be injected go through Make,
 * and their targets are then looked up in the shared Targets registry. Those that need more
 * services than the fixture binds are only built, and their trees are searched directly for the
 * components. Expected tags are tied to object names, and locks to pairs of tutorial and flow
 * point.
 */
#include "TutorialRig.h"

#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/hud/HudTemplates.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSceneSettings.h"
#include "game/ui/tutorial/TutorialLockedUI.h"
#include "game/windows/ConfirmationWindowTemplate.h"
#include "game/windows/MemoryCardInfoWindowTemplate.h"
#include "game/windows/PlayerStatsWindowTemplate.h"

#include <gtest/gtest.h>

namespace TutorialTests
{
namespace
{

using Tut::TutorialTargetType;

class TutorialTemplateTagsTest : public TutorialRig
{
protected:
    // The bindings have to be in place before the first Make, which resolves the templates'
    // dependencies from this container. Texts is a member, so it is already constructed when this
    // body runs.
    TutorialTemplateTagsTest()
    {
        Container.BindInstance(Root.CreateChild("UIManager").AddComponent<Cindervault::UI::UIManager>());
        // The templates' labels read their texts.
        Container.BindInstance(Texts);
    }

    // Built as the window manager builds a template: made, then its dependencies filled.
    void Make(const Cindervault::Utils::ObjectTemplate& build)
    {
        // The argument is evaluated first, so the complete tree hangs under Root before injection
        // walks it.
        Cindervault::Installers::SceneInjector::InjectTree(Container, build(Root));
    }
    // Asks the registry, so it suits templates that went through Make; an unknown tag gives null,
    // which callers assert on before using the result.
    Tut::TutorialTarget* Tagged(TutorialTargetType tag) { return Targets.GetTutorialTargetByTag(tag); }

    Cindervault::Storages::LocalizationConfigStorage Texts;
};

TEST_F(TutorialTemplateTagsTest, TheShippedTemplatesRegisterTheTargetsTheTutorialsAskFor)
{
    const auto animations = Cindervault::UI::UiSceneSettings::Defaults().Animations;
    Make(Cindervault::UI::ConfirmationWindowTemplate::Build(&Catalog, animations));
    Make(Cindervault::UI::HudTemplates::UltimatePanel(&Catalog));
    // The card view inside needs the picture libraries, so this one is only built, not filled.
    Engine::GameObject& memoryInfo =
        Cindervault::UI::MemoryCardInfoWindowTemplate::Build(&Catalog, animations)(Root);
    // This tree was not injected, so the search goes over its components and not through Tagged.
    const Tut::TutorialTarget* close = nullptr;
    for (const auto* target : memoryInfo.GetComponentsInChildren<Tut::TutorialTarget>(true))
        if (target->TargetType == TutorialTargetType::MemoryInfoWindowCloseButton)
            close = target;
    // An ASSERT and not an EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(close, nullptr) << "the first battle closes the card it showed through it";
    EXPECT_EQ(close->Object().Name(), "BackButton");
    ASSERT_NE(Tagged(TutorialTargetType::ConfirmationWindowCancel), nullptr);
    EXPECT_EQ(Tagged(TutorialTargetType::ConfirmationWindowCancel)->Object().Name(), "BtnCancel");
    ASSERT_NE(Tagged(TutorialTargetType::UltimateBaseButton), nullptr);
    EXPECT_EQ(Tagged(TutorialTargetType::UltimateBaseButton)->Object().Name(), "UltimateButton");
    EXPECT_NE(Tagged(TutorialTargetType::UltimatePanel), nullptr);
}

TEST_F(TutorialTemplateTagsTest, TheTopPanelCarriesTheHerosFaceAndTheThreeBars)
{
    // Its services are many; the tags are looked at on the tree as built.
    Engine::GameObject& panel = Cindervault::UI::HudTemplates::TopPlayerPanel(&Catalog)(Root);
    // Returns the first match in the tree, or null when the tag is absent, so the loop below
    // asserts before reading the name.
    auto tagged = [&](TutorialTargetType tag) -> Tut::TutorialTarget*
    {
        for (auto* target : panel.GetComponentsInChildren<Tut::TutorialTarget>(true))
            if (target->TargetType == tag)
                return target;
        return nullptr;
    };
    // Each row pairs a tag with the name of the object that must carry it, so a tag moved to a
    // neighbouring bar fails even though it still exists.
    const std::pair<TutorialTargetType, const char*> expected[] = {
        {TutorialTargetType::PlayerIcon, "Portrait"},
        {TutorialTargetType::HpBar, "Health"},
        {TutorialTargetType::MpBar, "Mana"},
        {TutorialTargetType::EpBar, "Energy"}};
    for (const auto& [tag, name] : expected)
    {
        ASSERT_NE(tagged(tag), nullptr) << name;
        EXPECT_EQ(tagged(tag)->Object().Name(), name);
    }
}

TEST_F(TutorialTemplateTagsTest, TheHudsLocksNameTheirTutorialAndFlowPointEachExplicitly)
{
    using Tut::TutorialFlowPoint;
    Engine::GameObject& top = Cindervault::UI::HudTemplates::TopPlayerPanel(&Catalog)(Root);
    Engine::GameObject& strip =
        Cindervault::UI::HudTemplates::BottomCardsPanel(&Catalog, Cindervault::UI::HudSettings{})(Root);
    Engine::GameObject& ultimate = Cindervault::UI::HudTemplates::UltimatePanel(&Catalog)(Root);
    std::vector<std::pair<TutorialType, TutorialFlowPoint>> locks;
    for (Engine::GameObject* panel : {&top, &strip, &ultimate})
        for (auto* lock : panel->GetComponentsInChildren<Tut::TutorialLockedUI>(true))
            locks.emplace_back(lock->TargetTutorial(), lock->TargetFlowPoint());
    // The hero's drop zone; the pouch tab and the pouch's zone; the memory tab; the ultimate button.
    const std::vector<std::pair<TutorialType, TutorialFlowPoint>> expected = {
        {TutorialType::FirstBattleTutorial, TutorialFlowPoint::UnlockPlayerZone},
        {TutorialType::SecondBattleTutorial, TutorialFlowPoint::UnlockPouchDropZone},
        {TutorialType::SecondBattleTutorial, TutorialFlowPoint::UnlockPouch},
        {TutorialType::OnboardingTutorial, TutorialFlowPoint::None},
        {TutorialType::BossLongTutorial, TutorialFlowPoint::UnlockUltimate},
    };
    // Both lists are sorted because the order in which the trees are walked is not part of the
    // check. Pairs compare by tutorial first and flow point second, so the two
    // SecondBattleTutorial rows still line up. Repeats count as well: an additional lock in a
    // panel makes the lists differ.
    std::sort(locks.begin(), locks.end());
    auto sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(locks, sorted);
    // EXPECT_EQ does not end the test, so on a mismatch this loop still runs and points out a lock
    // left at its default tutorial.
    for (const auto& [tutorial, point] : locks)
        EXPECT_NE(tutorial, TutorialType::Test) << "never the raw default";
}

} // namespace
} // namespace TutorialTests
