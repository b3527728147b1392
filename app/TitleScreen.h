#pragma once

namespace Engine
{
class Application;
}

namespace Cindervault
{

// Stands in for the game's start-up until the real bootstrap takes over: a dark background, the game's
// name and a subtitle.
class TitleScreen
{
public:
    static void Build(Engine::Application& app);
};

} // namespace Cindervault
