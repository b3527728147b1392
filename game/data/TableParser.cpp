/*
 * Turns the text of one table into a vector of records with simdjson's on-demand parser, which
 * walks the text as values are read instead of building a tree first. ParseTable settles the
 * padding, checks the outer shape, then takes the rows one at a time. It counts on Fail and
 * FailJson to throw, so that a partial vector is not returned.
 */
#include "game/data/TableParser.h"

#include "game/data/CardConfigDatas.h"
#include "game/data/ConfigError.h"
#include "game/data/ConfigStorage.h"
#include "game/data/DialogueDatas.h"
#include "game/data/DropDatas.h"
#include "game/data/GeneralDatas.h"
#include "game/data/JsonFieldReaders.h"
#include "game/data/LevelRoomDatas.h"
#include "game/data/LocalizationDatas.h"
#include "game/data/NpcShopDatas.h"
#include "game/data/PolymorphicJsonReaders.h"
#include "game/data/QuestDatas.h"

namespace Cindervault::Storages
{
namespace
{

// With a smaller TextPadding, ParseTable would copy texts that were reserved to be read in place.
static_assert(ConfigStorage::TextPadding >= simdjson::SIMDJSON_PADDING);

// One parser per thread, kept between tables so that its buffers are allocated once.
simdjson::ondemand::parser& TableParserOfThread()
{
    // An open document uses its parser's buffers, so a thread can work on only one table at a
    // time. Calling ParseTable while a row is being filled would disturb the outer document.
    thread_local simdjson::ondemand::parser parser;
    return parser;
}

void RequireKey(JsonObject& object, std::string_view key, JsonReadContext& context)
{
    auto found = object.find_field_unordered(key);
    bool present = found.error() == simdjson::SUCCESS;
    if (present)
        present = found.value_unsafe().type() != JsonType::null;
    // The lookup moves the on-demand cursor. The reset puts it back at the start of the object, so
    // that the fill also sees the fields that stand before the required key.
    object.reset();
    if (!present)
        context.Fail("the row has no \"" + std::string(key) + "\"");
}

} // namespace

template <typename R>
std::optional<std::vector<R>> ParseTable(const std::string& text, const std::string& tableName,
                                         std::string_view requiredKey)
{
    // White space alone counts as no table too, and must be caught here because simdjson reports
    // an empty document as an error.
    if (Trim(text).empty())
        return std::nullopt;
    std::string copy;
    const std::string* source = &text;
    // The parser may read past the end of the JSON, so that many allocated bytes must follow it.
    // If the padding is 64, a text of 100 bytes needs a capacity of 164.
    if (text.capacity() < text.size() + simdjson::SIMDJSON_PADDING)
    {
        copy.reserve(text.size() + simdjson::SIMDJSON_PADDING);
        copy.assign(text);
        source = &copy;
    }

    JsonReadContext context(tableName);
    std::vector<R> result;
    try
    {
        simdjson::ondemand::document document =
            TableParserOfThread().iterate(source->data(), source->size(), source->capacity());
        const JsonType type = document.type();
        if (type == JsonType::null)
        {
            // The type is judged from the first character, so a text such as "nul" also arrives
            // here and only the exact literal may pass.
            if (Trim(text) != "null")
                context.Fail("not valid JSON");
            return std::nullopt;
        }
        if (type != JsonType::array)
            context.Fail("expected a JSON array of rows");
        std::size_t index = 0;
        for (auto element : document.get_array())
        {
            context.SetRow(index++);
            JsonValue row = element.value();
            if (row.type() != JsonType::object)
                context.Fail("a row must be a JSON object");
            JsonObject object = row.get_object();
            if (!requiredKey.empty())
                RequireKey(object, requiredKey, context);
            R record{};
            FillObject(object, record, context);
            result.push_back(std::move(record));
        }
        // The loop ends at the closing bracket, so without this check [{}] followed by stray text
        // would be accepted.
        if (!AtEnd(document))
            context.Fail("not valid JSON: content after the rows");
    }
    catch (const simdjson::simdjson_error& error)
    {
        FailJson(error, context);
    }
    return result;
}

// The template's body is visible only here, so a row type without a line below fails to link when
// another source file uses it.
#define CV_TABLE_ROW(R)                                                                                      \
    template std::optional<std::vector<Datas::R>> ParseTable<Datas::R>(                                      \
        const std::string&, const std::string&, std::string_view);
CV_TABLE_ROW(GeneralConfigData)
CV_TABLE_ROW(LoadingQuoteConfigData)
CV_TABLE_ROW(LevelRoomConfigData)
CV_TABLE_ROW(CardMonsterConfigData)
CV_TABLE_ROW(CardWeaponConfigData)
CV_TABLE_ROW(CardArmorConfigData)
CV_TABLE_ROW(CardChestConfigData)
CV_TABLE_ROW(CardNpcConfigData)
CV_TABLE_ROW(CardPotionConfigData)
CV_TABLE_ROW(CardSpellConfigData)
CV_TABLE_ROW(CardMemoryConfigData)
CV_TABLE_ROW(CardJunkConfigData)
CV_TABLE_ROW(CardBossConfigData)
CV_TABLE_ROW(LocalizationConfigData)
CV_TABLE_ROW(DialogueLocalizationConfigData)
CV_TABLE_ROW(PlayerLevelConfigData)
CV_TABLE_ROW(PlayerStatConfigData)
CV_TABLE_ROW(PlayerPerkConfigData)
CV_TABLE_ROW(ComboConfigData)
CV_TABLE_ROW(PlayerUltimateConfigData)
CV_TABLE_ROW(DropConfigData)
CV_TABLE_ROW(DialogueConfigData)
CV_TABLE_ROW(NpcShopConfigData)
CV_TABLE_ROW(QuestConfigData)
#undef CV_TABLE_ROW

} // namespace Cindervault::Storages
