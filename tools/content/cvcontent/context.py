"""Collects rows, texts and art recipes while the builders run, and refuses conflicting entries."""
import json

LANGUAGES = ["en_US", "uk_UA", "fr_FR", "es_ES", "de_DE", "it_IT", "ja_JP", "ko_KR"]

# The five interface-text resources the game merges into one dictionary: a key may live in one only.
TEXT_TABLES = ["Localization", "Localization_CardsMonsters", "Localization_CardsArmor",
               "Localization_CardsWeapons", "Localization_CardsOther"]

ICON_KINDS = {"card", "room_back", "room_small", "icon"}


class Content:
    def __init__(self):
        self.tables = {}
        self.texts = {name: {} for name in TEXT_TABLES}
        self._text_home = {}
        self.dialogue_texts = {}
        self.icons = {}
        self.notes = {}          # facts for the report, filled by the builders
        self.translated_as = {}  # a key that repeats another's text also takes that key's translations

    def rows(self, table):
        return self.tables.setdefault(table, [])

    def add(self, table, row):
        self.rows(table).append(row)
        return row

    def text(self, key, en, table="Localization"):
        home = self._text_home.get(key)
        if home is not None:
            if self.texts[home][key] != en:
                raise ValueError(f"text key {key!r} given two texts: {self.texts[home][key]!r} / {en!r}")
            return key
        self._text_home[key] = table
        self.texts[table][key] = en
        return key

    def same_text(self, key, original, table="Localization"):
        """`key` says what `original` says, in every language."""
        self.translated_as[key] = original
        return self.text(key, self.texts[self._text_home[original]][original], table)

    def has_text(self, key):
        return key in self._text_home

    def dialogue_text(self, key, en):
        old = self.dialogue_texts.get(key)
        if old is not None and old != en:
            raise ValueError(f"dialogue key {key!r} given two texts")
        self.dialogue_texts[key] = en
        return key

    def icon(self, key, icon, color, kind="card", emblem=None, tier=1):
        """`emblem`: a second, small motif in the picture's corner (an armour set's sign); `tier`: a monster
        chain's level tier (2, 3), drawn on the chain's silhouette."""
        if kind not in ICON_KINDS:
            raise ValueError(f"unknown art kind {kind}")
        recipe = {"icon": icon, "color": color, "kind": kind}
        if emblem:
            recipe["emblem"] = emblem
        if tier > 1:
            recipe["tier"] = tier
        old = self.icons.get(key)
        if old is not None and old != recipe:
            raise ValueError(f"art key {key!r} given two recipes")
        self.icons[key] = recipe
        return key


def held(obj):
    """A table cell that holds JSON as text, the form the game's polymorphic readers expect."""
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":"))


def chance(value, weight):
    return {"value": value, "chance": weight}
