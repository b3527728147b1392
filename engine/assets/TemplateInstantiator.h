#pragma once

#include <functional>
#include <string>

namespace Engine
{

class AssetCatalog;
class Container;
class GameObject;

// Builds object templates from the catalog under a parent and fills the new components' dependencies.
//
// The tree is built under an inactive holder and moved to its parent only after injection, so each new
// component has its dependencies by the time OnEnable and Start run (Awake, which runs as a component is
// added, comes before them: keep dependency use out of Awake).
class TemplateInstantiator
{
public:
    // A template builds its tree under the parent it is given and returns the tree's root.
    using Template = std::function<GameObject&(GameObject& parent)>;

    TemplateInstantiator(const AssetCatalog& catalog, Container& container);

    // Null when no template of that shape is registered under the key (the catalog logs it).
    GameObject* Instantiate(const std::string& key, GameObject& parent) const;
    GameObject& Instantiate(const Template& build, GameObject& parent) const;

    // Injects every component of the object and its descendants, inactive ones included.
    static void InjectTree(Container& container, GameObject& root);

private:
    const AssetCatalog& _catalog;
    Container& _container;
};

} // namespace Engine
