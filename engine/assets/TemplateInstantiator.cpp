#include "engine/assets/TemplateInstantiator.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace Engine
{

TemplateInstantiator::TemplateInstantiator(const AssetCatalog& catalog, Container& container)
    : _catalog(catalog), _container(container)
{
}

GameObject* TemplateInstantiator::Instantiate(const std::string& key, GameObject& parent) const
{
    const Template* build = _catalog.GetTemplate<GameObject&(GameObject&)>(key);
    return build ? &Instantiate(*build, parent) : nullptr;
}

GameObject& TemplateInstantiator::Instantiate(const Template& build, GameObject& parent) const
{
    Scene& scene = parent.GetScene();
    GameObject& holder = scene.CreateObject("TemplateHolder");
    holder.SetActive(false);
    GameObject* built = nullptr;
    try
    {
        built = &build(holder);
    }
    catch (...)
    {
        scene.Destroy(holder);
        throw;
    }
    GameObject& root = *built;
    if (root.Parent() != &holder)
        Log::Warning("Template built '{}' outside the parent it was given", root.Name());
    InjectTree(_container, root);
    // Local placement is what the template set; the holder's own transform must not leak into it.
    root.SetParent(&parent, false);
    scene.Destroy(holder);
    return root;
}

void TemplateInstantiator::InjectTree(Container& container, GameObject& root)
{
    // Collected first: an Inject may add components or children, which must not shift the walk.
    const std::vector<Component*> targets = root.GetComponentsInChildren<Component>(true);
    for (Component* target : targets)
        container.Inject(*target);
}

} // namespace Engine
