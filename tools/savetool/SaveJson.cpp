/*
 * Turns save records into JSON and back by walking each record's field list, so both directions
 * share one set of names. ToJson goes through Document and a Writer, which remembers the path
 * where each shared object was first written; ProfileFromJson and CardsFromJson go through
 * FromDocument and a Reader, which remembers the objects it has made by path. The two must build
 * paths alike and visit fields in the same order, because a reference is resolved only against
 * objects made before it.
 */
#include "SaveJson.h"

#include "game/player/save/SaveRecordFields.h"

#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace SaveTool
{

using namespace Cindervault::SaveLoadLogic;
namespace Enums = Cindervault::GlobalEnums;
using Json = nlohmann::ordered_json;

namespace
{

template <typename T>
concept Card = std::is_base_of_v<CardSaveData, T>;

// A card's kind, the first key of its object.
template <Card R> constexpr const char* KindName()
{
    // These words are compared again in Reader::Value, so a new kind needs a branch there and in
    // Writer::Value too.
    if constexpr (std::is_same_v<R, WeaponCardSaveData>)
        return "Weapon";
    else if constexpr (std::is_same_v<R, ArmorCardSaveData>)
        return "Armor";
    else
        return "Card";
}

// Cuts the last step off a path: "/EquipmentSaveData/RightHandWeapon" gives "/EquipmentSaveData",
// and "/PerkSaveData" gives "", the path of the root record.
std::string Parent(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// Writes a record's members under their JSON names. An object reached a second time is written as a
// reference to where it first appeared: the name of that member when it is a member of the same record
// (a perk slot in AllPerks, a two-handed weapon's left hand), else {"$ref": "<JSON pointer>"}.
class Writer
{
public:
    template <SaveRecord R> Json Record(const R& record, const std::string& path)
    {
        Json json = Json::object();
        if constexpr (Card<R>)
            json["Kind"] = KindName<R>();
        ForEachField<R>(
            [&](const auto& field, bool) {
                // The third argument is the record's own path. Lists pass it on unchanged, so a
                // repeated object is compared with the record that holds it and not with the list.
                json[field.Json] = Value(record.*(field.Pointer), path + "/" + std::string(field.Json), path);
            });
        return json;
    }

private:
    Json Value(std::int32_t value, const std::string&, const std::string&) { return value; }
    Json Value(bool value, const std::string&, const std::string&) { return value; }
    Json Value(const std::string& value, const std::string&, const std::string&) { return value; }

    template <Enums::ReflectedEnum E> Json Value(E value, const std::string&, const std::string&)
    {
        return Enums::ToString(value);
    }

    template <SaveRecord R>
    Json Value(const std::shared_ptr<R>& record, const std::string& path, const std::string& owner)
    {
        if (!record)
            return nullptr;
        // One object can be held through a pointer to its base and through one to its derived
        // type. Cards are therefore keyed by their CardSaveData address, which is the same for
        // both.
        const void* address = record.get();
        if constexpr (Card<R>)
            address = static_cast<const CardSaveData*>(record.get());
        if (auto first = _paths.find(address); first != _paths.end())
        {
            // With "/PerkSaveData/SecondPerk" as first place and "/PerkSaveData" as owner, the
            // parent matches and the text after the slash, "SecondPerk", is enough. A first place
            // inside a list, such as "/EquipmentSaveData/ArmorSaveDatas/0", has the list as its
            // parent and gets a $ref.
            if (Parent(first->second) == owner)
                return first->second.substr(owner.size() + 1);
            return Json{{"$ref", first->second}};
        }
        // Stored before the members are written, so a member that leads back to this object
        // becomes a reference and the recursion ends.
        _paths.emplace(address, path);
        if constexpr (Card<R>)
        {
            // The pointer may be typed as the base, so the object's exact runtime type picks the
            // field list; otherwise a weapon in a list of cards would lose its own fields.
            const CardSaveData& card = *record;
            if (typeid(card) == typeid(WeaponCardSaveData))
                return Record(static_cast<const WeaponCardSaveData&>(card), path);
            if (typeid(card) == typeid(ArmorCardSaveData))
                return Record(static_cast<const ArmorCardSaveData&>(card), path);
            return Record(card, path);
        }
        else
            return Record(*record, path);
    }

    template <typename X>
    Json Value(const std::vector<X>& list, const std::string& path, const std::string& owner)
    {
        Json json = Json::array();
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            std::string place = path + "/" + std::to_string(i);
            if constexpr (SaveRecord<X>)
                json.push_back(Record(list[i], place));
            else
                json.push_back(Value(list[i], place, owner));
        }
        return json;
    }

    template <typename X>
    Json Value(const std::optional<std::vector<X>>& list, const std::string& path, const std::string& owner)
    {
        // null stands for no list and [] for an empty one; the reader keeps the two apart.
        return list ? Value(*list, path, owner) : Json(nullptr);
    }

    std::unordered_map<const void*, std::string> _paths;
};

// Reads what Writer writes; a member that is missing or null reads as its default (0, false, "", null).
class Reader
{
public:
    template <SaveRecord R> void Record(R& record, const nlohmann::json& json, const std::string& path)
    {
        if (!json.is_object())
            throw std::invalid_argument(path + " is no object");
        ForEachField<R>(
            [&](const auto& field, bool)
            {
                // Null is handled here and in the list loop, so the Value overloads never receive
                // one. The lookup goes by field, so a key that matches no field is passed over.
                auto& target = record.*(field.Pointer);
                auto key = std::string(field.Json);
                auto found = json.find(key);
                if (found == json.end() || found->is_null())
                    target = {};
                else
                    Value(target, *found, path + "/" + key, path);
            });
    }

private:
    void Value(std::int32_t& target, const nlohmann::json& json, const std::string& path, const std::string&)
    {
        if (!json.is_number_integer())
            throw std::invalid_argument(path + " is no whole number");
        target = json.get<std::int32_t>();
    }
    void Value(bool& target, const nlohmann::json& json, const std::string& path, const std::string&)
    {
        if (!json.is_boolean())
            throw std::invalid_argument(path + " is neither true nor false");
        target = json.get<bool>();
    }
    void Value(std::string& target, const nlohmann::json& json, const std::string& path, const std::string&)
    {
        if (!json.is_string())
            throw std::invalid_argument(path + " is no text");
        target = json.get<std::string>();
    }

    template <Enums::ReflectedEnum E>
    void Value(E& target, const nlohmann::json& json, const std::string& path, const std::string&)
    {
        if (json.is_number_integer())
        {
            target = static_cast<E>(json.get<std::int32_t>());
            return;
        }
        std::optional<E> parsed;
        if (json.is_string())
            parsed = Enums::TryParse<E>(json.get<std::string>());
        if (!parsed)
            throw std::invalid_argument(path + ": " + json.dump() + " names no " +
                                        std::string(Enums::EnumTypeName<E>()));
        target = *parsed;
    }

    // An object already made, with its type erased so that one map holds them all. Kind is the
    // type it was made as and decides which casts Shared may do.
    struct Made
    {
        std::shared_ptr<void> Record;
        const std::type_info* Kind;
    };

    // Finds the object made at a path and returns another owner of it, which restores the sharing.
    // Objects are made in field-list and list order, whatever the key order in the text, and a
    // path not reached yet throws.
    template <SaveRecord R> std::shared_ptr<R> Shared(const std::string& path, const std::string& from)
    {
        auto found = _made.find(path);
        if (found == _made.end())
            throw std::invalid_argument(from + " refers to " + path + ", which is no record before it");
        const Made& made = found->second;
        if constexpr (Card<R>)
        {
            // Make stored the pointer as CardSaveData before erasing it, and a void pointer may
            // only be cast back to the type it came from.
            auto card = std::static_pointer_cast<CardSaveData>(made.Record);
            if (std::is_same_v<R, CardSaveData> || *made.Kind == typeid(R))
                return std::static_pointer_cast<R>(card);
        }
        else if (*made.Kind == typeid(R))
            return std::static_pointer_cast<R>(made.Record);
        throw std::invalid_argument(from + " refers to " + path + ", a record of another kind");
    }

    template <SaveRecord K> std::shared_ptr<K> Make(const nlohmann::json& json, const std::string& path)
    {
        auto record = std::make_shared<K>();
        // Entered before the members are read, as Writer does, so a member can refer to the object
        // that encloses it.
        if constexpr (Card<K>)
            _made[path] = {std::static_pointer_cast<CardSaveData>(record), &typeid(K)};
        else
            _made[path] = {record, &typeid(K)};
        Record(*record, json, path);
        return record;
    }

    template <SaveRecord R>
    void Value(std::shared_ptr<R>& target, const nlohmann::json& json, const std::string& path,
               const std::string& owner)
    {
        if (json.is_string())
        {
            // Text names a member of the owning record: "RightHandWeapon" read under
            // "/EquipmentSaveData" looks up "/EquipmentSaveData/RightHandWeapon".
            target = Shared<R>(owner + "/" + json.get<std::string>(), path);
            return;
        }
        if (json.is_object() && json.contains("$ref"))
        {
            if (!json.at("$ref").is_string())
                throw std::invalid_argument(path + ": $ref is no JSON pointer");
            target = Shared<R>(json.at("$ref").get<std::string>(), path);
            return;
        }
        if constexpr (Card<R>)
        {
            // Without a text under "Kind" the card is made as a plain Card, which a slot for a
            // derived type then refuses below.
            std::string kind = "Card";
            if (json.is_object() && json.contains("Kind") && json.at("Kind").is_string())
                kind = json.at("Kind").get<std::string>();
            std::shared_ptr<CardSaveData> card;
            if (kind == "Weapon")
                card = Make<WeaponCardSaveData>(json, path);
            else if (kind == "Armor")
                card = Make<ArmorCardSaveData>(json, path);
            else if (kind == "Card")
                card = Make<CardSaveData>(json, path);
            else
                throw std::invalid_argument(path + ": card kind \"" + kind +
                                            "\" is none of Card, Weapon, Armor");
            if constexpr (std::is_same_v<R, CardSaveData>)
                target = card;
            else
            {
                target = std::dynamic_pointer_cast<R>(card);
                if (!target)
                    throw std::invalid_argument(path + " holds a card of another kind");
            }
        }
        else
            target = Make<R>(json, path);
    }

    template <typename X>
    void Value(std::vector<X>& target, const nlohmann::json& json, const std::string& path,
               const std::string& owner)
    {
        if (!json.is_array())
            throw std::invalid_argument(path + " is no list");
        // Clearing first drops elements the record's constructor may have put in, so each position
        // starts from a fresh default, which a null record or pointer then keeps.
        target.clear();
        target.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
        {
            std::string place = path + "/" + std::to_string(i);
            const auto& element = json[i];
            if constexpr (SaveRecord<X>)
            {
                if (!element.is_null())
                    Record(target[i], element, place);
            }
            else if constexpr (SharedRecord<X>::value)
            {
                if (!element.is_null())
                    Value(target[i], element, place, owner);
            }
            else if (element.is_null())
                target[i] = X{};
            else
                Value(target[i], element, place, owner);
        }
    }

    template <typename X>
    void Value(std::optional<std::vector<X>>& target, const nlohmann::json& json, const std::string& path,
               const std::string& owner)
    {
        Value(target.emplace(), json, path, owner);
    }

    std::unordered_map<std::string, Made> _made;
};

// The kind goes in first and so heads the ordered output; update then adds the record's members
// beside it. They sit directly in the root object, so paths built from "" are valid JSON pointers
// into the finished document.
template <SaveRecord R> Json Document(const R& record, const char* kind)
{
    Json json;
    json["kind"] = kind;
    json.update(Writer().Record(record, ""));
    return json;
}

template <SaveRecord R> R FromDocument(const nlohmann::json& json)
{
    R record;
    Reader().Record(record, json, "");
    return record;
}

} // namespace

Json ToJson(const ProfileSaveData& profile)
{
    return Document(profile, "profile");
}

Json ToJson(const PlayerCardsSaveData& cards)
{
    return Document(cards, "cards");
}

ProfileSaveData ProfileFromJson(const nlohmann::json& json)
{
    return FromDocument<ProfileSaveData>(json);
}

PlayerCardsSaveData CardsFromJson(const nlohmann::json& json)
{
    return FromDocument<PlayerCardsSaveData>(json);
}

} // namespace SaveTool
