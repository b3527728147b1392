#pragma once

namespace Engine
{
class Application;
class GameObject;
class Image;
} // namespace Engine

namespace Cindervault
{

// What shows on the table until the dungeon takes over: a background, the game's name and a subtitle.
class TitleScreen
{
public:
    struct View
    {
        Engine::Image* Background = nullptr;
        Engine::GameObject* Title = nullptr;
    };

    // On a canvas of its own, over a plain dark background.
    static void Build(Engine::Application& app);
    // Into an existing layer (the game's table), which the background fills.
    static View BuildOn(Engine::GameObject& parent);
};

} // namespace Cindervault
