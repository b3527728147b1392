/*
 * Runs the same show and hide checks on a window and on a panel, each built with a fade of a
 * chosen length. A test starts the coroutine, steps simulated time, then reads the completion flag
 * and whether the canvas group accepts input.
 */
#include "TestElements.h"
#include "UiTestSupport.h"

namespace UiTests
{
namespace
{

class UIBasesTest : public UiFixture
{
protected:
    template <typename T> T& Element(float fade)
    {
        Engine::GameObject& root = Scene.CreateObject("Element");
        root.SetActive(false);
        T& element = [&root]() -> T&
        {
            // The window takes a ShowBehaviour and the panel takes nothing, so the choice must be
            // made at compile time; a plain if would have to compile both calls for both types.
            if constexpr (std::is_same_v<T, TestWindow>)
                return root.AddComponent<TestWindow>(ShowBehaviour::Normal);
            else
                return root.AddComponent<T>();
        }();
        if constexpr (std::is_same_v<T, TestWindow>)
            AddFade(root, &element, nullptr, fade);
        else
            AddFade(root, nullptr, &element, fade);
        return element;
    }
};

template <typename T> class UIBasesTypedTest : public UIBasesTest
{
};
using ElementKinds = ::testing::Types<TestWindow, TestPanel>;
TYPED_TEST_SUITE(UIBasesTypedTest, ElementKinds);

TYPED_TEST(UIBasesTypedTest, WithoutAnAnimationShowAndHideFinishInTheSameStep)
{
    auto& element = this->template Element<TypeParam>(0);
    auto shown = this->Start(element.Show(nullptr));
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(element.IsShown());
    EXPECT_TRUE(element.CanvasGroup().Interactable());

    auto hidden = this->Start(element.Hide());
    EXPECT_TRUE(*hidden);
    EXPECT_FALSE(element.IsShown());
    EXPECT_FALSE(element.CanvasGroup().Interactable());
}

TYPED_TEST(UIBasesTypedTest, TheLatestShowKeepsItsArgumentsAndInputWaitsForTheAnimation)
{
    auto& element = this->template Element<TypeParam>(0.5f);
    auto first = this->Start(element.Show(nullptr));
    this->RunFor(0.25);
    // 0.25 s is halfway through the 0.5 s fade. The next step brings the total to 0.75 s, past its
    // end.
    EXPECT_FALSE(element.CanvasGroup().Interactable()) << "no input while animating";
    this->RunFor(0.5);
    ASSERT_TRUE(*first);
    EXPECT_EQ(element.Args, nullptr);
    EXPECT_TRUE(element.CanvasGroup().Interactable());

    auto args = std::make_shared<TestArgs>("second");
    auto second = this->Start(element.Show(args));
    this->RunFor(0.75);
    ASSERT_TRUE(*second);
    // Compares pointers, so the element must hold the very object that was passed, not an equal
    // copy.
    EXPECT_EQ(element.Args, args);
}

TYPED_TEST(UIBasesTypedTest, HidingAHiddenElementPlaysItsOutAnimationAndLeavesItHidden)
{
    auto& element = this->template Element<TypeParam>(0.5f);
    auto hide = this->Start(element.Hide());
    this->RunFor(0.25);
    // The fade still takes its 0.5 s on an element that was never shown: unfinished at 0.25 s,
    // finished by 0.75 s.
    EXPECT_FALSE(*hide);
    this->RunFor(0.5);
    EXPECT_TRUE(*hide);
    EXPECT_FALSE(element.IsShown());
}

} // namespace
} // namespace UiTests
