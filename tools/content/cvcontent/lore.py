"""Hand-written content: the dungeon's places, creatures and their words.

Numbers here are factors on the curves of balance.py (1.0 = an ordinary creature of its level).
"""

# Dungeon levels of the game proper. `hero` is the hero level range the level is built for; its
# monsters climb from the first to the second number and its boss stands one level above. The ranges follow
# the levels a hero really has there (the bot's runs: he enters at the first number and meets the boss a
# level or two short of the second): a boss built for a hero four or five levels above the one who comes
# has a defence and a dizzying blow that leave most battle cards dealing nothing. `boss_hp` is a factor on
# the boss's health, tuned by the bot's boss fights to last five to eight turns.
DUNGEONS = [
    dict(level=1, slug="ossuary", name="The Weeping Ossuary", hero=(1, 6), boss_hp=1.0, color="#8a7f6a",
         monsters=["gutter_rat", "bone_husk", "ashen_ghoul", "cave_spider"], boss="gravelord",
         junk="bone_charm", merchant="pedlar", altar="Health"),
    dict(level=2, slug="mire", name="The Drowned Catacombs", hero=(6, 12), boss_hp=1.05, color="#4f6b58",
         monsters=["tomb_crawler", "cinder_imp", "rot_hound", "cave_spider"], boss="mire_queen",
         junk="tarnished_ring", merchant="sister_wax", altar="Mana"),
    dict(level=3, slug="abbey", name="The Hollow Abbey", hero=(12, 19), boss_hp=0.9, color="#6d6486",
         monsters=["grave_knight", "blight_swarm", "hollow_monk", "rot_hound"], boss="hollow_abbot",
         junk="tattered_banner", merchant="coalbeard", altar="Energy"),
    dict(level=4, slug="forge", name="The Sunken Forge", hero=(19, 26), boss_hp=1.15, color="#a4532d",
         monsters=["molten_golem", "wailing_shade", "iron_maw", "grave_knight"], boss="forgemaster",
         junk="ember_shard", merchant="pedlar", altar="Random"),
    dict(level=5, slug="pesthouse", name="The Pesthouse Deeps", hero=(27, 34), boss_hp=1.0, color="#7c8a35",
         monsters=["ember_drake", "plague_bearer", "shard_sentinel", "wailing_shade"], boss="plague_choir",
         junk="cracked_skull", merchant="sister_wax", altar="Health"),
    dict(level=6, slug="heart", name="The Cinder Heart", hero=(35, 43), boss_hp=0.75, color="#c23b22",
         monsters=["abyss_lurker", "ash_wyrmling", "void_sorcerer", "ember_drake"], boss="ember_warden",
         junk="broken_hilt", merchant="coalbeard", altar="Random"),
]

TUTORIAL_DUNGEON = dict(level=0, slug="threshold", name="The Ember Threshold", color="#b5651d")

# Monster chains. span: the levels the chain has rows for. abilities: (debuff, amount factor,
# duration, frequency, chance) - amounts of Dizziness, GutPunch and Bleeding are factors on the level
# curve, DeceptiveIllusion is a percent.
MONSTERS = {
    "gutter_rat": dict(title="Gutter Rat", span=(1, 8), hp=0.8, atk=0.9, df=0.6, escape=40, icon="rat",
                       color="#8c7b6b", abilities=[("Bleeding", 1.2, 2, 1, 20)],
                       desc="Fat on the dead and bold in packs. Its bite festers."),
    "bone_husk": dict(title="Bone Husk", span=(1, 10), hp=1.1, atk=0.9, df=1.2, escape=30, icon="skeleton",
                      color="#d8d0b8", abilities=[],
                      desc="A skeleton that forgot how to lie still."),
    "ashen_ghoul": dict(title="Ashen Ghoul", span=(1, 10), hp=1.0, atk=1.1, df=0.8, escape=25, icon="shambling-zombie",
                        color="#9a9a8e", abilities=[("Dizziness", 1.5, 2, 1, 20)],
                        desc="It claws at the living to feel warm again."),
    "cave_spider": dict(title="Cave Spider", span=(2, 14), hp=0.9, atk=1.2, df=0.7, escape=35, icon="long-legged-spider",
                        color="#5b4a6e", abilities=[("DeceptiveIllusion", 15, 2, 1, 25)],
                        desc="Its webs glitter like stars. Its venom blurs the eye."),
    "tomb_crawler": dict(title="Tomb Crawler", span=(5, 15), hp=1.5, atk=1.0, df=1.0, escape=30, icon="centipede",
                         color="#6e5a3a", abilities=[("GutPunch", 1.0, 2, 1, 20)],
                         desc="A hundred legs, a thousand teeth, no mercy."),
    "cinder_imp": dict(title="Cinder Imp", span=(6, 15), hp=1.1, atk=1.3, df=0.6, escape=40, icon="imp-laugh",
                       color="#e0622a", abilities=[("Bleeding", 1.4, 2, 1, 25)],
                       desc="A spark of the old fire, grown spiteful."),
    "rot_hound": dict(title="Rot Hound", span=(7, 21), hp=1.2, atk=1.15, df=0.9, escape=20, icon="hound",
                      color="#5d6b3c", abilities=[("Bleeding", 1.2, 3, 1, 20)],
                      desc="It hunts by the smell of open wounds."),
    "grave_knight": dict(title="Grave Knight", span=(11, 29), hp=1.3, atk=1.0, df=1.5, escape=15, icon="cracked-helm",
                         color="#4a4f5c", abilities=[("GutPunch", 1.3, 2, 1, 25)],
                         desc="Still sworn to a king who rotted centuries ago."),
    "blight_swarm": dict(title="Blight Swarm", span=(12, 22), hp=0.8, atk=1.25, df=0.5, escape=45, icon="moon-bats",
                         color="#3e4a2a", abilities=[("DeceptiveIllusion", 20, 2, 1, 30)],
                         desc="Bats with ash in their wings. They blot out the torchlight."),
    "hollow_monk": dict(title="Hollow Monk", span=(13, 22), hp=1.1, atk=1.05, df=1.0, escape=25, icon="robe",
                        color="#7a6f91", abilities=[("Dizziness", 1.6, 2, 1, 25)],
                        desc="It chants with no tongue. The chant still works."),
    "molten_golem": dict(title="Molten Golem", span=(18, 29), hp=1.5, atk=1.0, df=1.6, escape=20, icon="rock-golem",
                         color="#b0452a", abilities=[("Unconscious", 1, 1, 1, 10)],
                         desc="Slag and fury poured into the shape of a man."),
    "wailing_shade": dict(title="Wailing Shade", span=(19, 38), hp=0.9, atk=1.3, df=0.6, escape=35, icon="floating-ghost",
                          color="#8fb3c9", abilities=[("DeceptiveIllusion", 20, 3, 1, 25)],
                          desc="Its scream is the last thing many heard, and the first thing they repeat."),
    "iron_maw": dict(title="Iron Maw", span=(20, 30), hp=1.25, atk=1.2, df=1.2, escape=20, icon="wolf-trap",
                     color="#6f6a64", abilities=[("Bleeding", 1.5, 2, 1, 30)],
                     desc="A forge-trap that learned to walk and hunger."),
    "ember_drake": dict(title="Ember Drake", span=(26, 46), hp=1.3, atk=1.25, df=1.1, escape=15, icon="wyvern",
                        color="#d9572b", abilities=[("Bleeding", 1.6, 2, 1, 25), ("Dizziness", 1.2, 1, 1, 15)],
                        desc="The young of something that should have stayed asleep."),
    "plague_bearer": dict(title="Plague Bearer", span=(27, 38), hp=1.2, atk=1.05, df=1.0, escape=25, icon="plague-doctor-profile",
                          color="#8a9a3b", abilities=[("GutPunch", 1.4, 3, 1, 30)],
                          desc="It carries the sickness in a censer, and swings it gladly."),
    "shard_sentinel": dict(title="Shard Sentinel", span=(28, 39), hp=1.4, atk=1.1, df=1.7, escape=15, icon="crystal-growth",
                           color="#7fc4d8", abilities=[("Dizziness", 1.4, 2, 1, 20)],
                           desc="Crystal grown around a soldier's last order: hold."),
    "abyss_lurker": dict(title="Abyss Lurker", span=(35, 48), hp=1.1, atk=1.2, df=1.0, escape=20, icon="kraken-tentacle",
                         color="#3b3f6b", abilities=[("Unconscious", 1, 1, 1, 12)],
                         desc="Tentacles from below the bottom of the dark."),
    "ash_wyrmling": dict(title="Ash Wyrmling", span=(36, 48), hp=1.05, atk=1.25, df=1.0, escape=20, icon="dragon-head",
                         color="#a33a1f", abilities=[("Bleeding", 1.8, 2, 1, 30)],
                         desc="It breathes cinders and laughs like a child."),
    "void_sorcerer": dict(title="Voidbound Sorcerer", span=(37, 50), hp=1.0, atk=1.45, df=0.8, escape=25, icon="warlock-hood",
                          color="#5a2f7a", abilities=[("DeceptiveIllusion", 25, 2, 1, 30), ("Dizziness", 1.5, 2, 1, 20)],
                          desc="It traded its name for a hole in the world."),
}

# The tutorial's creatures stand against the borrowed level 99 veteran.
TUTORIAL_MONSTERS = {
    "starved_ghoul": dict(title="Starved Ghoul", level=99, hp="1M", atk="1.2M", df="0", escape=100, icon="raise-zombie",
                          color="#9a9a8e", desc="Too hungry to fear a veteran's blade."),
    "ember_hound": dict(title="Ember Hound", level=99, hp="9M", atk="2.4M", df="150K", escape=100, icon="direwolf",
                        color="#e0622a", desc="A hound of the Warden, its hide smouldering."),
}

# Bosses: one per dungeon level, plus the Ember Warden at the threshold. Row id 1 is the last boss.
BOSSES = {
    "ember_warden_threshold": dict(title="The Ember Warden", icon="flaming-trident", color="#ff6a1a",
                                   desc="Keeper of the Cinder Heart. No one passes it twice."),
    "gravelord": dict(title="Gravelord Ossian", icon="crowned-skull", color="#d8d0b8",
                      desc="He crowned himself with the skulls of his rivals, then with their graves."),
    "mire_queen": dict(title="Mire Queen Vhessa", icon="tentacle-heart", color="#4f8a6b",
                       desc="She rules the drowned halls and keeps her court beneath the water."),
    "hollow_abbot": dict(title="The Hollow Abbot", icon="holy-symbol", color="#8f84b0",
                         desc="He prayed until his god answered. Then he stopped listening."),
    "forgemaster": dict(title="Forgemaster Kharn", icon="anvil-impact", color="#d1692e",
                        desc="He forged the Vault's chains, and forges them still."),
    "plague_choir": dict(title="The Plague Choir", icon="death-skull", color="#a3b043",
                         desc="Seven mouths, one hymn, no breath between them."),
    "ember_warden": dict(title="The Ember Warden", icon="flaming-trident", color="#ff6a1a",
                         desc="Keeper of the Cinder Heart, burning low at last."),
}

MERCHANTS = {
    "pedlar": dict(name="Grimm the Pedlar", icon="hooded-figure", color="#b38b4d",
                   desc="Sells anything he finds on the dead. Buys anything you find on them."),
    "sister_wax": dict(name="Sister Wax", icon="candle-skull", color="#e8d9a8",
                       desc="A candle-nun who brews remedies from tallow and prayer."),
    "coalbeard": dict(name="Old Coalbeard", icon="anvil", color="#8b8b8b",
                      desc="A dwarf smith who fled the forge and took its best steel with him."),
}
