#pragma once

#include "engine/core/Geometry.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"

#include <string>
#include <vector>

namespace Engine
{
class Application;
class GameObject;
class Text;
} // namespace Engine

namespace Cindervault::Showcase
{

// How one label came out after layout: what a reviewer needs to tell whether a translation fits its box.
struct LabelReport
{
    std::string Name;
    std::string Text;
    float FontSize = 0;
    float MinSize = 0;
    int Lines = 0;
    bool Fits = true;
};

// A still scene for judging a language: a room, a weapon card with its price, a battle card and a
// confirmation window, all with the texts of the current language.
class ShowcaseScene
{
public:
    // Throws when the tables cannot be read: a showcase without texts would judge nothing.
    void Build(Engine::Application& app);

    // Lays every label out and reads the result; call after at least one frame.
    std::vector<LabelReport> Reports() const;

private:
    struct TrackedLabel
    {
        std::string Name;
        Engine::Text* Label = nullptr;
        float MinSize = 0;
    };

    std::string TextOf(const std::string& key) const;
    std::string LevelledTitle(const std::string& imageKey, int level) const;
    Engine::Text& AddLabel(Engine::GameObject& parent, const std::string& name, const std::string& text,
                           Engine::RectF box, float minSize, float maxSize, bool wrap);
    void BuildWeaponCard(Engine::Application& app, Engine::GameObject& root, Engine::Vec2 topLeft);
    void BuildMemoryCard(Engine::Application& app, Engine::GameObject& root, Engine::Vec2 topLeft);
    void BuildWindow(Engine::Application& app, Engine::GameObject& root, Engine::RectF rect);

    Storages::LocalizationConfigStorage _localization;
    Storages::CardsConfigStorage _cards;
    std::vector<TrackedLabel> _labels;
};

} // namespace Cindervault::Showcase
