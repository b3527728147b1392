#pragma once

#include "game/data/CardConfigDatas.h"
#include "game/data/DialogueDatas.h"
#include "game/data/DropDatas.h"
#include "game/data/JsonFieldReaders.h"
#include "game/data/LevelRoomDatas.h"
#include "game/data/NpcShopDatas.h"
#include "game/data/QuestDatas.h"

#include <memory>
#include <vector>

// Readers of the fields whose record kind varies from row to row. The tables do not name the kind: each
// reader picks it from which keys are present (a key counts even when its value is null), testing its rules
// in order. They share a header as one family; each reads one field kind.
namespace Cindervault::Utils
{

using Storages::JsonReadContext;
using Storages::JsonValue;
namespace Datas = Storages::Datas;

// Text-held; JSON null or the empty text give no value.
class CardMemoryInfoJsonConverter
{
public:
    static std::shared_ptr<const Datas::CardMemoryInfo> Read(JsonValue value, JsonReadContext& context);
};

// Text-held.
class CardPotionInfoJsonConverter
{
public:
    static std::shared_ptr<const Datas::CardPotionInfo> Read(JsonValue value, JsonReadContext& context);
};

// Inline object.
class CardDebuffDataJsonConverter
{
public:
    static std::shared_ptr<const Datas::CardDebuffData> Read(JsonValue value, JsonReadContext& context);
};

// Inline array; the empty text gives an empty list.
class BossDialogueImpactsDataJsonConverter
{
public:
    static std::vector<std::shared_ptr<const Datas::BossDialogueImpactData>> Read(JsonValue value,
                                                                                  JsonReadContext& context);
};

// Text-held.
class DialogueConfigDetailsJsonConverter
{
public:
    static std::shared_ptr<const Datas::DialogueConfigDetails> Read(JsonValue value,
                                                                    JsonReadContext& context);
};

// Inline array.
class DialogueReplyJsonConverter
{
public:
    static std::vector<std::shared_ptr<const Datas::DialogueReplyData>> Read(JsonValue value,
                                                                             JsonReadContext& context);
};

// Text-held.
class DropConfigDetailsJsonConverter
{
public:
    static std::shared_ptr<const Datas::DropConfigDetails> Read(JsonValue value, JsonReadContext& context);
};

// Text-held; falls back to the plain LevelRoomTypeInfo.
class LevelRoomTypeInfoJsonConverter
{
public:
    static std::shared_ptr<const Datas::LevelRoomTypeInfo> Read(JsonValue value, JsonReadContext& context);
};

// Text-held; reads both item_info and price_info.
class NpcShopInfoJsonConverter
{
public:
    static std::shared_ptr<const Datas::NpcShopInfo> Read(JsonValue value, JsonReadContext& context);
};

// Text-held.
class QuestConfigDetailsJsonConverter
{
public:
    static std::shared_ptr<const Datas::QuestConfigDetails> Read(JsonValue value, JsonReadContext& context);
};

} // namespace Cindervault::Utils

// Which reader serves which field type, so that the record readers find them by the field's type.
namespace Cindervault::Storages
{

template <> struct KindReader<Datas::CardMemoryInfo> : Utils::CardMemoryInfoJsonConverter
{
};
template <> struct KindReader<Datas::CardPotionInfo> : Utils::CardPotionInfoJsonConverter
{
};
template <> struct KindReader<Datas::CardDebuffData> : Utils::CardDebuffDataJsonConverter
{
};
template <> struct KindReader<Datas::DialogueConfigDetails> : Utils::DialogueConfigDetailsJsonConverter
{
};
template <> struct KindReader<Datas::DropConfigDetails> : Utils::DropConfigDetailsJsonConverter
{
};
template <> struct KindReader<Datas::LevelRoomTypeInfo> : Utils::LevelRoomTypeInfoJsonConverter
{
};
template <> struct KindReader<Datas::NpcShopInfo> : Utils::NpcShopInfoJsonConverter
{
};
template <> struct KindReader<Datas::QuestConfigDetails> : Utils::QuestConfigDetailsJsonConverter
{
};
template <> struct KindListReader<Datas::BossDialogueImpactData> : Utils::BossDialogueImpactsDataJsonConverter
{
};
template <> struct KindListReader<Datas::DialogueReplyData> : Utils::DialogueReplyJsonConverter
{
};

} // namespace Cindervault::Storages
