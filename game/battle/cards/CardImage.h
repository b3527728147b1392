#pragma once

#include "engine/async/Task.h"

namespace Engine
{
class Image;
struct Sprite;
} // namespace Engine

namespace Cindervault::Libraries
{
class CardImagesLibrary;
}

namespace Cindervault::GameLogic::Cards
{

class CardBase;

// A card kind's picture from its images library, by the row's image key.
class CardImage
{
public:
    // False when the card went away while its picture loaded; without a library or a picture the card keeps
    // what it shows.
    static Engine::Task<bool> Load(CardBase& card, Libraries::CardImagesLibrary* library);
    // Puts a loaded picture on the image in its own colours, whatever tint the template's stand-in had.
    static void Show(Engine::Image& image, const Engine::Sprite& sprite);
};

} // namespace Cindervault::GameLogic::Cards
