#pragma once

#include "Harness.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/cheats/CheatManager.h"
#include "game/cheats/CheatWindow.h"
#include "game/player/profile/PlayerProfile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace TestSupport
{

// The developer build's cheat menu; null without one.
inline Cindervault::Cheats::CheatManager* Menu(Harness& game)
{
    Engine::GameObject* root = game.App().GetScene().FindObject("CheatManager");
    return root ? root->GetComponent<Cindervault::Cheats::CheatManager>() : nullptr;
}

// Four fingers at the top of the screen, where the title lies, touching down together and lifted.
inline void OpenByFourFingers(Harness& game)
{
    const std::vector<Engine::Vec2> fingers = {{60, 60}, {120, 60}, {180, 60}, {240, 60}};
    game.TouchesDown(fingers);
    game.Step();
    game.TouchesUp(fingers);
    game.Step();
}

// The menu's row of that view class and label; null when there is none.
template <typename View = Cindervault::Cheats::CheatButtonInputField>
View* Row(Cindervault::Cheats::CheatManager& menu, const std::string& label)
{
    for (const auto& row : menu.Window()->Content()->Children())
        if (auto* view = row->GetComponent<View>();
            view && row->GetComponentInChildren<Engine::Text>(true)->GetText() == label)
            return view;
    return nullptr;
}

// The menu's list dragged up, as a finger would, until the row lies wholly inside it; false when it never
// does.
inline bool ScrollIntoView(Harness& game, Cindervault::Cheats::CheatManager& menu,
                           const Engine::GameObject& row)
{
    const Engine::RectF view = menu.Window()->Content()->Parent()->Transform().WorldBounds();
    for (int drag = 0; drag < 12; ++drag)
    {
        const Engine::RectF bounds = row.Transform().WorldBounds();
        if (bounds.Y >= view.Y && bounds.Y + bounds.H <= view.Y + view.H)
            return true;
        const float x = view.X + view.W / 2;
        game.Drag({x, view.Y + view.H * 0.7f}, {x, view.Y + view.H * 0.3f});
        game.AdvanceSeconds(0.5); // the list comes to rest
    }
    return false;
}

// The record Go To Tutorial Stage 3 leaves over a hero who had every tutorial: the three before the boss
// complete, the meeting and those after it not, both boss branches as they were.
inline void ExpectStageThreeRecord(const Cindervault::GameLogic::Player::PlayerProfile& profile)
{
    using Cindervault::Tutorial::TutorialType;
    const auto& list = profile.GetProfileSaveData()->CompletedTutorials;
    auto complete = [&](TutorialType type) { return list && std::ranges::count(*list, type) > 0; };
    for (const auto type : {TutorialType::PrologueStartTutorial, TutorialType::FirstBattleTutorial,
                            TutorialType::SecondBattleTutorial, TutorialType::BossShortTutorial,
                            TutorialType::BossLongTutorial})
        EXPECT_TRUE(complete(type)) << static_cast<int>(type);
    for (const auto type : {TutorialType::BossMeetTutorial, TutorialType::ShopTutorial,
                            TutorialType::FirstDeathTutorial, TutorialType::OnboardingTutorial})
        EXPECT_FALSE(complete(type)) << static_cast<int>(type);
}

} // namespace TestSupport
