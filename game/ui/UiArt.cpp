/*
 * Chooses between catalog art and a plain colour for an image, falling back also when a listed key
 * yields an invalid sprite.
 */
#include "game/ui/UiArt.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/ui/Image.h"

namespace Cindervault::UI
{

void UiArt::Apply(Engine::Image& image, Engine::AssetCatalog* catalog, const std::string& key,
                  Engine::Color fallback)
{
    if (catalog && catalog->HasSprite(key))
    {
        Engine::Sprite sprite = catalog->GetSprite(key);
        if (sprite.IsValid())
        {
            image.SetSprite(sprite);
            image.SetType(sprite.IsSliced() ? Engine::Image::ImageType::Sliced
                                            : Engine::Image::ImageType::Simple);
            // The colour is reset because a fallback set earlier on this image would tint the art.
            image.SetColor(Engine::Color::White());
            return;
        }
    }
    image.ClearSprite();
    image.SetColor(fallback);
}

} // namespace Cindervault::UI
