#pragma once

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::Tutorial
{

struct TutorialSettings;

// The four overlay templates, built on the tutorial layer. None of their pictures catch touches but the
// mask's dim and the blocker's clear sheet, and those only while their step wants them to.
class TutorialObjectTemplates
{
public:
    static Engine::GameObject& ArrowPointer(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                            const TutorialSettings& settings);
    static Engine::GameObject& FingerPointer(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                             const TutorialSettings& settings);
    static Engine::GameObject& Mask(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                    const TutorialSettings& settings);
    static Engine::GameObject& Blocker(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                       const TutorialSettings& settings);
};

} // namespace Cindervault::Tutorial
