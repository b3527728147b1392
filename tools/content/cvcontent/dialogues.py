"""Dialogue rows ("Dialogues") and their phrases ("DialogueLocalization")."""
from . import ids as I
from .context import held
from .speech import (BOSS_REPLIES, BOSS_TRADE_RESULTS, BOSS_WORDS, MERCHANT_REPLIES, MERCHANT_WORDS,
                     ROOM_PASS, TUTORIAL, TUTORIAL_REPLIES)

ROOTS = ("defiant", "humble", "bargain")

# Full-size speaker pictures: a head-and-shoulders figure each, never the speaker's card motif.
PORTRAITS = {"portrait_mother_ash": ("egyptian-profile", "#c9a27a"), "portrait_veteran": ("black-knight-helm", "#9aa4b0"),
             "portrait_ember_warden": ("overlord-helm", "#ff6a1a")}
PORTRAIT_HEADS = {"portrait_gravelord": "mummy-head", "portrait_mire_queen": "medusa-head",
                  "portrait_hollow_abbot": "skull-mask", "portrait_forgemaster": "brutal-helm",
                  "portrait_plague_choir": "executioner-hood", "portrait_pedlar": "cowled",
                  "portrait_sister_wax": "hood", "portrait_coalbeard": "dwarf-face",
                  "portrait_ember_warden": "overlord-helm"}


def add_portrait(key, icon, color):
    PORTRAITS[key] = (PORTRAIT_HEADS.get(key, icon), color)


class DialogueWriter:
    def __init__(self, ctx):
        self.ctx = ctx
        self.next_row = 1

    def _row(self, group, speaker, details):
        name_key, name, image_key = speaker if speaker else ("", None, "")
        if name is not None:
            self.ctx.text(name_key, name)
        if image_key:
            icon, color = PORTRAITS.get(image_key, ("person", "#c9a27a"))
            self.ctx.icon(image_key, icon, color)
        self.ctx.add("Dialogues", {"group_id": group, "dialogue_id": self.next_row, "speaker_name_key": name_key,
                                   "speaker_image_key": image_key, "details": held(details)})
        self.next_row += 1

    def lines(self, group, speaker_lines):
        for n, (speaker, text) in enumerate(speaker_lines):
            key = self.ctx.dialogue_text(f"dlg_{group}_{n}", text)
            self._row(group, speaker, {"phrase_key": key})

    def replies(self, group, speaker, replies):
        """`replies`: dicts already holding every field but the phrase key, plus "text" or "key"."""
        out = []
        for n, reply in enumerate(replies):
            reply = dict(reply)
            key = reply.pop("key", None) or f"dlg_{group}_reply_{n}"
            text = reply.pop("text", None)
            if text is not None:
                self.ctx.dialogue_text(key, text)
            out.append({"phrase_key": key, **reply})
        self._row(group, speaker, {"replies": out})
        return [r["phrase_key"] for r in out]


def build_tutorial_dialogues(writer):
    for group, speaker_lines in TUTORIAL.items():
        writer.lines(group, speaker_lines)
        if group in TUTORIAL_REPLIES:
            replies = []
            for text, action, icon, next_group in TUTORIAL_REPLIES[group]:
                reply = {"text": text, "next_dialogue_group": next_group}
                if action:
                    reply["action_key"] = action
                if icon:
                    reply["icon_key"] = icon
                    writer.ctx.icon(icon, "tv", "#ffd24a", "icon")
                replies.append(reply)
            writer.replies(group, speaker_lines[-1][0], replies)


def build_boss_dialogues(writer, boss_index, slug, trade_card):
    """Builds one boss's dialogue groups; returns what its row needs to point at them."""
    words = BOSS_WORDS[slug]
    speaker = (f"boss_{slug}_title", None, f"portrait_{slug}")
    g = lambda slot: I.boss_group(boss_index, slot)
    root_phrase = {root: f"dlg_boss_{slug}_{root}" for root in ROOTS}
    for root, text in (("defiant", words["defy"]), ("humble", words["humble"]), ("bargain", words["bargain"])):
        writer.ctx.dialogue_text(root_phrase[root], text)
    fight = {"key": "dlg_boss_fight", "text": BOSS_REPLIES["fight"], "next_dialogue_group": -1}
    leave = {"key": "dlg_boss_leave", "text": BOSS_REPLIES["leave"], "action_key": "leave", "next_dialogue_group": -1}
    trade = {"key": root_phrase["bargain"], "boss_name_key": "boss_1_direct_name", **trade_card,
             "card_count_range_min": [0, 1, 5], "card_count_range_max": [0, 4, 8],
             "result_dialogue_ids": [g(9), g(10), g(11)],
             "impact_keys": ["impact_insulted", "impact_appeased", "impact_bought"], "next_dialogue_group": -1}

    writer.lines(g(0), [(speaker, t) for t in words["intro"]])
    writer.replies(g(0), speaker, [
        {"key": root_phrase["defiant"], "next_dialogue_group": -1},
        {"key": root_phrase["humble"], "next_dialogue_group": -1},
        trade, leave])
    for slot, text in ((1, words["greet"][0]), (2, words["greet"][1])):
        writer.lines(g(slot), [(speaker, text)])
        writer.replies(g(slot), speaker, [fight, trade, leave])
    for offset, root in enumerate(ROOTS):
        writer.lines(g(3 + offset), [(speaker, words["final"][root])])
        writer.lines(g(6 + offset), [(speaker, words["death"][root])])
        # Retry keeps the window on this group, so a failed advertisement leaves the choice open.
        writer.ctx.icon("icon_ad", "tv", "#ffd24a", "icon")
        writer.replies(g(6 + offset), speaker, [
            {"key": "dlg_boss_retry", "text": BOSS_REPLIES["retry"], "action_key": "retry", "icon_key": "icon_ad",
             "next_dialogue_group": g(6 + offset)},
            {"key": "dlg_boss_flee", "text": BOSS_REPLIES["flee"], "action_key": "leave", "next_dialogue_group": -1}])
    for result, group in enumerate((g(9), g(10), g(11))):
        writer.lines(group, [(speaker, BOSS_TRADE_RESULTS[slug][result])])
        if result == 2:
            writer.replies(group, speaker, [{"key": "dlg_boss_victory", "text": BOSS_REPLIES["victory"],
                                             "action_key": "victory", "next_dialogue_group": -1}])
        else:
            writer.replies(group, speaker, [fight])
    return {"start": g(0), "return": [g(1), g(2)],
            "final": [{"root_key": r, "dialogue_id": [g(3 + i)]} for i, r in enumerate(ROOTS)],
            "death": [{"root_key": r, "dialogue_id": [g(6 + i)]} for i, r in enumerate(ROOTS)],
            "root_phrase": root_phrase}


def build_merchant_dialogues(writer, merchant_index, slug, name_key):
    words = MERCHANT_WORDS[slug]
    speaker = (name_key, None, f"portrait_{slug}")
    replies = [{"key": "dlg_merchant_open_shop", "text": MERCHANT_REPLIES["open_shop"], "action_key": "open_shop",
                "icon_key": "icon_shop", "next_dialogue_group": -1},
               {"key": "dlg_merchant_leave", "text": MERCHANT_REPLIES["leave"], "action_key": "leave",
                "next_dialogue_group": -1}]
    writer.ctx.icon("icon_shop", "shop", "#e0b050", "icon")
    first = I.merchant_group(merchant_index, 0)
    writer.lines(first, [(speaker, t) for t in words["first"]])
    writer.replies(first, speaker, replies)
    greets = []
    for slot, text in enumerate(words["greet"], start=1):
        group = I.merchant_group(merchant_index, slot)
        writer.lines(group, [(speaker, text)])
        writer.replies(group, speaker, replies)
        greets.append(group)
    return first, greets


def build_room_pass_dialogues(writer):
    for dungeon, text in ROOM_PASS.items():
        writer.lines(I.room_pass_group(dungeon), [(None, text)])
