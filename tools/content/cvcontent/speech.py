"""What is said in the dungeon: tutorial scripts, bosses, merchants and the dying hero's choices.

"{[PLAYER_NAME]}" is replaced by the hero's name when a line is shown.
"""

GUIDE = ("speaker_mother_ash", "Mother Ash", "portrait_mother_ash")
VETERAN = ("speaker_veteran", "The Veteran", "portrait_veteran")
WARDEN = ("boss_ember_warden_threshold_title", None, "portrait_ember_warden")

# Scripted groups: lists of (speaker, line); a group ending in replies lists them after the lines.
TUTORIAL = {
    0: [(GUIDE, "Another one comes down the stair. Another one who thinks the fire can be put out."),
        (VETERAN, "Ninety-nine halls of this Vault lie behind me. The Ember Warden waits below. Tonight it burns out."),
        (GUIDE, "Bold words, old knight. The Vault eats bold words.")],
    1: [(VETERAN, "The Threshold. The last doors before the Cinder Heart."),
        (GUIDE, "Then walk forward, and let the dead test your steel.")],
    2: [(GUIDE, "Something stirs ahead. Before it wakes, mind your gear."),
        (GUIDE, "That helm is cracked. There is a better one in your pack, and a sword worth the name.")],
    3: [(GUIDE, "A hound of the Warden. It has already tasted your blood."),
        (VETERAN, "Then I drink to my health first.")],
    4: [(GUIDE, "Better. Now the spell in your pouch. Throw it at the beast and watch it burn.")],
    5: [(GUIDE, "The embers are warm here. Rest, if the dead allow it.")],
    6: [(GUIDE, "The pouch holds what you need in a hurry. Keep it stocked."),
        (GUIDE, "The Warden is close. I can smell the smoke.")],
    7: [(WARDEN, "Ninety-nine halls. Ninety-nine years. And still you crawl to me, little oath."),
        (VETERAN, "I came to end you, Warden.")],
    8: [(WARDEN, "Then choose how you fall.")],
    9: [(GUIDE, "Watch its mark. Every foe shows what it means to do next. Tap it and read its mind.")],
    10: [(GUIDE, "It wounds you, and the wound keeps bleeding. See the mark beside your bars? Tap it to learn what ails you."),
         (GUIDE, "Your fury is full, too. Soon you can let it loose.")],
    11: [(GUIDE, "Now. Unleash your fury, and strike true when the moment comes.")],
    12: [(WARDEN, "Impressive. It changes nothing.")],
    13: [(WARDEN, "You know how this ends, knight. You have always known.")],
    14: [(GUIDE, "Wake. Wake, little ember."),
          (GUIDE, "The Warden burned the knight to ash, and from the ash it made you. You carry what is left of his memories."),
          (GUIDE, "They are your cards now. Fight with them, and they will grow.")],
    15: [(GUIDE, "Do you remember anything?")],
    16: [(GUIDE, "Good. Names weigh too much down here. Still, you will need one.")],
    17: [(GUIDE, "That is the Warden's gift. It will not be its last. But you will need a name.")],
    18: [(GUIDE, "An old woman who has seen too many heroes come down the stair. Tell me your name, at least.")],
    19: [(GUIDE, "Go gently. The first halls forgive mistakes. The deep ones do not.")],
    20: [(GUIDE, "{[PLAYER_NAME]}. It will do. Now look at yourself: that is what you are made of.")],
    21: [(GUIDE, "Every life you take makes you stronger. Spend that strength wisely, {[PLAYER_NAME]}."),
          (GUIDE, "The Weeping Ossuary lies ahead. Find its lord, and find the stair below him.")],
    52: [(WARDEN, "Burn."),
         (VETERAN, "No... not like this..."),
         (GUIDE, "And so the fire takes another. But the fire forgets nothing. Not even him.")],
    53: [(GUIDE, "A merchant's wares, laid out for you. Slide along the row to see them all.")],
    54: [(GUIDE, "Every offer has its price. Gold, mostly. Sometimes crystals.")],
    55: [(GUIDE, "Tap an offer to buy it. Go on. I will stay your hand, just this once.")],
    56: [(GUIDE, "What you buy lands in front of you. Take it all before you close the shop.")],
    57: [(GUIDE, "Merchants buy as well as sell. Open the other tab.")],
    58: [(GUIDE, "Everything you carry has a price. Look at the coin beneath each card.")],
    59: [(GUIDE, "Sell the junk, keep the steel. Now trade, {[PLAYER_NAME]}.")],
    60: [(GUIDE, "Rest when you can. The dark never does.")],
    61: [(GUIDE, "Not yet, {[PLAYER_NAME]}. The fire is not done with you."),
          (GUIDE, "I will mend you this once. Next time you must find your own way back.")],
    112: [(GUIDE, "You are falling, {[PLAYER_NAME]}. The embers can still hold you, if you let them.")],
}

# Replies of the scripted groups: (text, action key or None, icon key or None, next group).
TUTORIAL_REPLIES = {
    8: [("I know how this ends. Let it come.", "tutorial_short", None, -1),
        ("Not before I have fought you properly!", "tutorial_long", None, -1)],
    15: [("Nothing. Not even my name.", None, None, 16),
         ("Fire. Only fire.", None, None, 17),
         ("Who are you?", None, None, 18)],
    112: [("Meditate on the embers", "meditate", "icon_ad", -1),
          ("Flee while you still can", "leave", None, -1)],
}

# Boss words. The three branches are shared by every boss, because the game keeps one reached
# branch for all of them: "defiant", "humble" and "bargain".
BOSS_WORDS = {
    "gravelord": dict(
        intro=["Another warm thing in my Ossuary. How rude.", "Kneel, and I may let you keep your skull."],
        greet=["Back again? My crown has room for one more skull.", "The bones whisper your name now, wanderer."],
        defy="Your crown will roll with your head.", humble="I only seek the stair below.",
        bargain="Perhaps we can make a deal.", wants="bone charms",
        final={"defiant": "My bones... scatter... but they remember.",
               "humble": "Pass, then, polite little ember. Pass and be damned.",
               "bargain": "A bad bargain... for a king..."},
        death={"defiant": "Another skull for the crown!", "humble": "Humble to the end. How dull.",
               "bargain": "Your bones will do as payment."}),
    "mire_queen": dict(
        intro=["You drip on my floors, surface-thing.", "My court drowned for me. Will you?"],
        greet=["The water remembers you.", "Have you come to kneel in the mire at last?"],
        defy="I will drain your swamp.", humble="I mean your court no harm.",
        bargain="Your courtiers' rings. I have some.", wants="tarnished rings",
        final={"defiant": "The water... takes me home...", "humble": "Go, then. Go before the tide.",
               "bargain": "My rings... my court... at last..."},
        death={"defiant": "Sink, little ember. Sink.", "humble": "You should have drowned politely.",
               "bargain": "Your rings are mine now, and you with them."}),
    "hollow_abbot": dict(
        intro=["Be still, child. Let the silence take you.", "My god answered me once. It will answer you."],
        greet=["You return to the Abbey. Have you come to pray?", "The bells toll for you, child."],
        defy="Your god is dead, old man.", humble="I ask only for your blessing.",
        bargain="I bring the Abbey's lost colours.", wants="tattered banners",
        final={"defiant": "Silence... at last...", "humble": "Go with my blessing. It is all I have left.",
               "bargain": "The colours... fly again..."},
        death={"defiant": "Blasphemy ends in silence.", "humble": "Pray, child. It will not help.",
               "bargain": "Your offering is accepted. So is your soul."}),
    "forgemaster": dict(
        intro=["Who walks into my forge uninvited?", "I forged the chains of this Vault. I can forge one for you."],
        greet=["The furnace missed you.", "Back for another tempering?"],
        defy="I will quench your forge forever.", humble="I came to learn, master smith.",
        bargain="I carry ember shards. You want them.", wants="ember shards",
        final={"defiant": "The fire... goes out...", "humble": "Learn well, then. The Warden is no anvil.",
               "bargain": "Good shards... good steel... goodbye..."},
        death={"defiant": "Into the slag with you!", "humble": "A poor apprentice.",
               "bargain": "I will take the shards from the ashes."}),
    "plague_choir": dict(
        intro=["Sing with us, little ember. Sing, and rot.", "Seven voices. Seven deaths. One hymn."],
        greet=["The hymn has a verse for you.", "Have you come to join the choir?"],
        defy="I will silence every mouth of you.", humble="I will listen. Only listen.",
        bargain="I have skulls for your hymn.", wants="cracked skulls",
        final={"defiant": "The hymn... ends...", "humble": "You listened. No one listens.",
               "bargain": "More voices... for the dark..."},
        death={"defiant": "Your last breath joins our song.", "humble": "Listen closely: this is your verse.",
               "bargain": "Your skull will sing beautifully."}),
    "ember_warden": dict(
        intro=["You. The knight's ash, walking.", "I burned you once. The fire remembers how."],
        greet=["Back again, little ember?", "The Heart beats slower. You are the reason."],
        defy="This time, you burn out.", humble="I came to understand the fire.",
        bargain="The broken blades of your victims. Take them back.", wants="broken hilts",
        final={"defiant": "The Heart... goes dark... and you with it... no... you... shine...",
               "humble": "Understand it, then. Carry it. I am so tired.",
               "bargain": "Every blade that failed... returned... it is enough..."},
        death={"defiant": "Burn, as he burned.", "humble": "Understanding will not save you.",
               "bargain": "I will melt your offering with you."}),
}

# What each boss says to an offering of none, a few, or enough of the cards it wants.
BOSS_TRADE_RESULTS = {
    "gravelord": ["Empty hands? Then your skull will do.",
                  "A few charms. My crown can wait, a little.",
                  "A fine string of bones. Take my hoard, and go."],
    "mire_queen": ["Nothing? The water takes those who bring nothing.",
                   "A few rings. My court stirs, but it is not whole.",
                   "My court is whole again. Take what lies beneath, and go."],
    "hollow_abbot": ["No offering? Then you will be the offering.",
                     "A few rags of our colours. My wrath quiets, a little.",
                     "The banners return. Take the Abbey's treasure and go in peace."],
    "forgemaster": ["Empty hands at my anvil? Then you go in the furnace.",
                    "A handful of shards. Poor ore, but ore.",
                    "Shards enough to feed the forge for a year. Take your pay and go."],
    "plague_choir": ["You bring nothing? Then you bring your voice.",
                     "A few skulls. The hymn softens, for a verse.",
                     "Voices enough for our hymn. Take what we kept, and go."],
    "ember_warden": ["Nothing? Then you burn, as he burned.",
                     "A few of the broken blades. The fire dims, a little.",
                     "Every blade returned. Take what I guarded, and go."],
}
BOSS_REPLIES = {
    "fight": "Enough talk. Fight me.",
    "leave": "Not today.",
    "retry": "Rise from the embers",
    "flee": "Crawl away",
    "victory": "Take the hoard and go.",
}

MERCHANT_WORDS = {
    "pedlar": dict(first=["Ho there, living one! Grimm buys, Grimm sells, Grimm asks no questions.",
                          "Fresh from the dead, these wares. Barely used."],
                   greet=["Grimm remembers you! Grimm remembers your coin.", "Back for more, friend?"]),
    "sister_wax": dict(first=["Peace, child. I am Sister Wax. My candles keep the dark at bay.",
                              "I brew what the wounded need. For a modest tithe."],
                       greet=["The candles burn brighter when you come.", "Wounded again, child?"]),
    "coalbeard": dict(first=["Hmph. Another one for the Warden's fire.",
                             "I am Coalbeard. I took the forge's best steel when I left. It is yours, for gold."],
                      greet=["Steel is steel. Buying?", "Still alive. Good. Dead ones pay poorly."]),
}
MERCHANT_REPLIES = {"open_shop": "Show me your wares.", "leave": "Another time."}

# The last words of the first creature felled on each level; the game names the speaker after it.
ROOM_PASS = {
    1: "Go deeper, warm one... the Gravelord... will wear your skull...",
    2: "The Queen... sees you... through the water...",
    3: "The Abbot... hears... every step...",
    4: "The forge... remembers... your shape...",
    5: "Sing... with us... soon...",
    6: "The Heart... beats... for the Warden... not for you...",
}
