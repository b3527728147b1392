#pragma once

#include "support/VirtualWorld.h"

#include <gtest/gtest.h>

namespace UiTests
{

// A whole frame as the application runs it, on virtual time: the clock moves, waiting flows resume, tweens
// play, components update.
class UiFixture : public TestSupport::VirtualWorld
{
};

} // namespace UiTests
