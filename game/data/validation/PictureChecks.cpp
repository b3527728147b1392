/*
 * Finds card pictures that a player could not read or tell apart. Rows of the card tables become a
 * list of pictures, each file is measured once into a contrast value and a small colour grid, and
 * the grids are then compared in pairs. The list keeps the order of the tables, and that order
 * decides which of two cards a report names.
 */
#include "game/data/validation/ValidationRun.h"

#include "engine/render/PngFile.h"

#include <array>
#include <cmath>

namespace Cindervault::Validation::Checks
{

namespace
{

float Luminance(const uint8_t* pixel)
{
    return 0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2];
}

// Takes the values by copy because nth_element reorders them. The share must lie within 0 to 1,
// and the index is rounded down: 5 values at 0.8 give 3.2, so the fourth smallest is returned. An
// empty list gives 0.
float Percentile(std::vector<float> values, float share)
{
    if (values.empty())
        return 0;
    const auto at = static_cast<size_t>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

} // namespace

// Expects four bytes per pixel, row after row without padding. An image with no area or too few
// bytes comes back without Valid being set, and the caller leaves it out of the comparison.
PictureLook MeasurePicture(const Engine::TextureImage& image)
{
    PictureLook look;
    const int w = image.Width;
    const int h = image.Height;
    if (w <= 0 || h <= 0 || image.Pixels.size() < static_cast<size_t>(w) * h * 4)
        return look;
    auto pixel = [&image, w](int x, int y)
    { return image.Pixels.data() + (static_cast<size_t>(y) * w + x) * 4; };
    // The ground is what the border band shows; the motif stands in the middle.
    std::vector<float> border;
    // The band is 8 percent of each side, so 200 x 300 gives 16 columns and 24 rows at each edge.
    // The minimum of 1 keeps the border from being empty on tiny images, where the ground would
    // otherwise come out as 0.
    const int bandX = std::max(1, w * 8 / 100);
    const int bandY = std::max(1, h * 8 / 100);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < bandX || x >= w - bandX || y < bandY || y >= h - bandY)
                border.push_back(Luminance(pixel(x, y)));
    // The median keeps a few bright ornaments on the frame from shifting the ground, as an average
    // would let them.
    const float ground = Percentile(border, 0.5f);
    std::vector<float> centre;
    // Only rows from 12 to 76 percent and columns from 12 to 88 percent count, so the bottom
    // quarter has no say. For 200 x 300 that is rows 36 to 227 and columns 24 to 175. The distance
    // is absolute, so a motif darker than its ground counts as well.
    for (int y = h * 12 / 100; y < h * 76 / 100; ++y)
        for (int x = w * 12 / 100; x < w * 88 / 100; ++x)
            centre.push_back(std::abs(Luminance(pixel(x, y)) - ground));
    // How far the brightest fifth of the middle stands from the ground: a motif that is dark, or too thin
    // to fill a fifth of it, reads as ground at phone size.
    look.Contrast = Percentile(centre, 0.8f);
    // Each cell ends where the next one starts, so the cells cover the image with no gap or
    // overlap even when the size does not divide evenly: a width of 10 over 4 columns would start
    // cells at 0, 2, 5 and 7.
    for (int cy = 0; cy < PictureLook::GridH; ++cy)
        for (int cx = 0; cx < PictureLook::GridW; ++cx)
        {
            std::array<float, 3> sum = {0, 0, 0};
            int count = 0;
            for (int y = cy * h / PictureLook::GridH; y < (cy + 1) * h / PictureLook::GridH; ++y)
                for (int x = cx * w / PictureLook::GridW; x < (cx + 1) * w / PictureLook::GridW; ++x, ++count)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += pixel(x, y)[c];
            // An image smaller than the grid leaves some cells without pixels; they become 0
            // instead of dividing by zero.
            for (int c = 0; c < 3; ++c)
                look.Thumbnail[(cy * PictureLook::GridW + cx) * 3 + c] = count ? sum[c] / count : 0;
        }
    look.Valid = true;
    return look;
}

// Each cell's difference is the mean over its three channels, so the result has the scale of a
// channel, 0 to 255. A cell that differs by 30, 0 and 60 counts as 30.
float PictureDistance(const PictureLook& a, const PictureLook& b)
{
    // The largest difference of any cell: a thin motif differs from another in few cells, and a set's
    // emblem in one corner is what tells two recoloured pieces apart, so an average would hide both.
    float largest = 0;
    for (size_t cell = 0; cell + 2 < a.Thumbnail.size(); cell += 3)
    {
        float difference = 0;
        for (size_t c = 0; c < 3; ++c)
            difference += std::abs(a.Thumbnail[cell + c] - b.Thumbnail[cell + c]);
        largest = std::max(largest, difference / 3);
    }
    return largest;
}

// Chooses the key map for the card type, then adds one picture for each image key not met before.
// A type whose library is absent is passed over without a report.
template <typename R> void ValidationRun::CollectCardPictures(CardType type, const std::vector<R>& rows)
{
    const AssetKeyMap* map = nullptr;
    if (type == CardType::Npc)
        map = _npcImages ? &_npcImages->NpcCardImages().Keys() : nullptr;
    else if (auto library = _cardImages.find(type); library != _cardImages.end())
        map = &library->second->CardImages();
    if (!map)
        return;
    for (const auto& row : rows)
    {
        // The set of keys is shared by all card types, so a key used in two tables is recorded
        // only for the table collected first. The key is marked even when it resolves to nothing
        // below.
        if (!_cardPictureKeys.insert(row.image_key).second)
            continue;
        const auto keys = map->Resolve(*_sources.Catalog, row.image_key);
        if (keys.empty())
            continue;
        CardPicture picture;
        picture.Table = std::string(CardTableName(type));
        picture.Row = IdRow(row.id);
        // The title decides later whether two pictures belong to the same card, so without loaded
        // texts the image key stands in for it.
        picture.Title = _localization.IsLoaded()
                            ? _localization.GetText(row.image_key + "_title",
                                                    LocalizationConfigStorage::DefaultLanguageId)
                            : row.image_key;
        // A key may resolve to several sprites; only the first one is measured.
        picture.File = _sources.Catalog->GetSpriteFilePath(keys.front());
        _cardPictures.push_back(std::move(picture));
    }
}

void ValidationRun::CheckCardPictures()
{
    // Resolving keys and finding files both go through the catalog, so nothing can be checked
    // without it.
    if (!_sources.Catalog)
        return;
    // The order of these calls is the order of _cardPictures, and so settles which card counts as
    // the earlier one.
    CollectCardPictures(CardType::Monster, _monsters);
    CollectCardPictures(CardType::Boss, _bosses);
    CollectCardPictures(CardType::Weapon, _weapons);
    CollectCardPictures(CardType::Armor, _armor);
    CollectCardPictures(CardType::Junk, _junk);
    CollectCardPictures(CardType::Potion, _potions);
    CollectCardPictures(CardType::Spell, _spells);
    CollectCardPictures(CardType::Memory, _memory);
    CollectCardPictures(CardType::Chest, _chests);
    CollectCardPictures(CardType::Npc, _npcs);

    // Each file is read once; cards of one name (the Warden at the threshold and at the end) may share.
    std::map<std::string, PictureLook> looks;
    // Maps each file to the first picture that uses it. The pointers stay valid because
    // _cardPictures no longer grows after the calls above.
    std::map<std::string, const CardPicture*> byFile;
    for (const auto& picture : _cardPictures)
    {
        if (picture.File.empty())
            continue;
        auto [first, added] = byFile.emplace(picture.File, &picture);
        if (!added && first->second->Title != picture.Title)
            Report(picture.Table, picture.Row, "image_key",
                   Quoted(picture.Title) + " shares its picture file with " + Quoted(first->second->Title) +
                       " (" + first->second->Table + " " + first->second->Row + ")");
        if (looks.count(picture.File) != 0)
            continue;
        Engine::TextureImage image;
        if (!Engine::PngFile::Load(picture.File, image))
            continue; // a picture that does not load is reported by the asset checks
        looks.emplace(picture.File, MeasurePicture(image));
    }
    // In table order, so a repeat is reported on the later card.
    std::vector<std::pair<const CardPicture*, const PictureLook*>> measured;
    // Only the first picture of each file goes on. A later one has been handled by the sharing
    // check above and would otherwise be reported again as a lookalike at distance 0.
    for (const auto& picture : _cardPictures)
        if (auto look = looks.find(picture.File);
            look != looks.end() && look->second.Valid && byFile[picture.File] == &picture)
            measured.emplace_back(&picture, &look->second);
    for (size_t i = 0; i < measured.size(); ++i)
    {
        const auto& [picture, look] = measured[i];
        if (look->Contrast < MinMotifContrast)
            Report(picture->Table, picture->Row, "image_key",
                   "the motif of " + Quoted(picture->Title) + " stands only " +
                       std::to_string(static_cast<int>(look->Contrast)) + " from its ground (at least " +
                       std::to_string(static_cast<int>(MinMotifContrast)) + " is readable at phone size)");
        // Starting at i + 1 visits each pair once and never compares a picture with itself. Cards
        // with the same title may look alike.
        for (size_t j = i + 1; j < measured.size(); ++j)
            if (measured[j].first->Title != picture->Title &&
                PictureDistance(*look, *measured[j].second) < NearIdenticalDistance)
                Report(measured[j].first->Table, measured[j].first->Row, "image_key",
                       "the picture of " + Quoted(measured[j].first->Title) + " looks the same as that of " +
                           Quoted(picture->Title) + " (" + picture->Table + " " + picture->Row + ")");
    }
}

} // namespace Cindervault::Validation::Checks
