"""Talent tables of the supported characters, written as a C++ source compiled into the core.

Each supported character has one hand-written mapping from the keys the recomputation reads to
the params of stats/talents.json (talent combat1 = normal attack, combat2 = skill, combat3 =
burst). The English row labels ("1-Hit DMG|{param1:F1P}") tell which param is which; the
generator checks that every param it uses is named by a label of its talent.

Values:
- percent rows: the data's fraction times 100 (0.3564 -> 35.64), rounded to 2 decimals with
  halves away from zero on the decimal text of the data (0.49005 -> 49.01), not on the binary
  product;
- flat rows (shield bases, flat healing, energy) keep the data's unit;
- a multi-hit attack ("a+b", "a×2" in the labels) maps either to one hit, where the damage
  panels multiply by the hit count, or to the whole attack (the sum or product), where a panel
  shows the attack as one bar;
- whole values stay whole (108, not 108.00).
"""
import json
import pathlib
from decimal import Decimal, ROUND_HALF_UP

NA, SKILL, BURST = "combat1", "combat2", "combat3"
LEVELS = 15
OUTPUT = pathlib.Path("core/generated/talent_tables.cpp")


class Row:
    def __init__(self, talent, params, times=1, scale=100, digits=2, pins=None):
        self.talent = talent
        self.params = ["param%d" % p for p in params]
        self.times = times
        self.scale = scale
        self.digits = digits
        # Levels whose published value the data's rounding cannot give (level -> decimal text).
        self.pins = pins or {}


def na(*params, **kw):
    return Row(NA, params, **kw)


def skill(*params, **kw):
    return Row(SKILL, params, **kw)


def burst(*params, **kw):
    return Row(BURST, params, **kw)


def flat(talent, param, digits=2):
    return Row(talent, [param], scale=1, digits=digits)


def plunges(talent, plunge, low, high):
    return {"PlungeDMG": Row(talent, [plunge]), "LPlungeDMG": Row(talent, [low]),
            "HPlungeDMG": Row(talent, [high])}


def hits(*rows):
    return {"%dhitDMG" % (i + 1): row for i, row in enumerate(rows)}


# id, game-data key, rows. Comments name the multi-hit choices (see the module docstring).
CHARACTERS = [
    ("10000049", "yoimiya", {
        # 1-hit and 4-hit are "×2"; the panels count them twice. The game prints 56.29 at level
        # 8 where the data holds 0.56295.
        **hits(na(1, pins={8: "56.29"}), na(2), na(3), na(4), na(5)),
        "AimShootDMG": na(6), "ChargedAimShootDMG": na(7), "KindlingArrowDMG": na(8),
        **plunges(NA, 9, 10, 11),
        "Teika Fire Dance Bonus": skill(4),
        "Ryukin Saxifrage DMG": burst(1), "Aurous Blaze DMG": burst(2),
    }),
    ("10000037", "ganyu", {
        **hits(na(1), na(2), na(3), na(4), na(5), na(6)),
        "AimShootDMG": na(7), "ChargedAimShootDMG": na(8),
        "Frostflake Arrow DMG": na(9), "Frostflake Arrow Bloom DMG": na(10),
        **plunges(NA, 11, 12, 13),
        "Trail of the Qilin DMG": skill(2), "Trail of the Qilin HP": skill(1),
        "Celestial Shower DMG": burst(1),
    }),
    ("10000002", "kamisatoayaka", {
        # 4-hit "×3" has a bar of its own with no count: the whole attack. Charged "×3": one hit.
        **hits(na(1), na(2), na(3), na(4, times=3), na(7)),
        "ChargedAttackDMG": na(8),
        **plunges(NA, 10, 11, 12),
        "Kamisato Art: Hyouka DMG": skill(1),
        "Kamisato Art: Soumetsu(Cutting) DMG": burst(1),
        "Kamisato Art: Soumetsu(Bloom) DMG": burst(2),
    }),
    ("10000052", "raidenshogun", {
        # 4-hit "a+a": one hit, counted twice per loop.
        **hits(na(1), na(2), na(3), na(4), na(6)),
        "ChargedAttackDMG": na(7),
        **plunges(NA, 9, 10, 11),
        "transcendence": skill(1), "transcendencebuff": skill(4), "transcendenceco": skill(2),
        "Secret Art: Musoushinsetsu Musounohitotachi DMG": burst(1),
        "Secret Art: Musoushinsetsu 1hitDMG": burst(5),
        "Secret Art: Musoushinsetsu 2hitDMG": burst(6),
        "Secret Art: Musoushinsetsu 3hitDMG": burst(7),
        # Both Musou Isshin two-hit attacks are one bar each: the whole attack.
        "Secret Art: Musoushinsetsu 4hitDMG": burst(8, 9),
        "Secret Art: Musoushinsetsu 5hitDMG": burst(10),
        "Secret Art: Musoushinsetsu ChargedAttackDMG": burst(11, 12),
        "Secret Art: Musoushinsetsu PlungeDMG": burst(14),
        "Secret Art: Musoushinsetsu LPlungeDMG": burst(15),
        "Secret Art: Musoushinsetsu HPlungeDMG": burst(16),
        "Resolve Bonus Init": burst(2), "Resolve Bonus": burst(3),
        "Musou Isshin Energy Restoration": flat(BURST, 17),
    }),
    ("10000046", "hutao", {
        # 5-hit "a+b" is labelled as one hit times two: its first hit.
        **hits(na(1), na(2), na(3), na(4), na(5), na(7)),
        "ChargedAttackDMG": na(8),
        **plunges(NA, 10, 11, 12),
        "Blood Blossom DMG": skill(3), "paramita atk increase": skill(2),
        "Spirit Soother DMG": burst(1), "Spirit Soother Low HP DMG": burst(2),
    }),
    ("10000051", "eula", {
        # 3-hit and 5-hit "a+a": one hit, counted twice per loop.
        **hits(na(1), na(2), na(3), na(4), na(5)),
        "ChargedAttackSpinningDMG": na(6), "ChargedAttackFinalDMG": na(7),
        **plunges(NA, 10, 11, 12),
        "Icetide Vortex Press DMG": skill(1), "Icetide Vortex Hold DMG": skill(2),
        "Icewhirl Brand DMG": skill(3), "Icetide RES Decrease": skill(4),
        "Glacial Illumination DMG": burst(1), "Lightfall Sword Base DMG": burst(2),
        "Lightfall Sword Per Stack DMG": burst(3),
    }),
    ("10000057", "aratakiitto", {
        **hits(na(1), na(2), na(3), na(4)),
        "Arataki Kesagiri Combo Slash DMG": na(6), "Arataki Kesagiri Final Slash DMG": na(7),
        "Saichimonji Slash DMG": na(5),
        **plunges(NA, 9, 10, 11),
        "Masatsu Zetsugi:Akaushi Burst DMG": skill(1),
        "Royal Descent:Behold, Itto the Evil DEF2ATK": burst(2),
    }),
    ("10000026", "xiao", {
        # 1-hit "a+a" is one bar with no count: the whole attack; 4-hit "a+a" is labelled "×2".
        **hits(na(1, 2), na(3), na(4), na(5), na(7), na(8)),
        "ChargedAttackDMG": na(9),
        **plunges(NA, 11, 12, 13),
        "Lemniscatic Wind Cycling DMG": skill(1),
        "Bane of All Evil DMG Bonus": burst(1),
    }),
    ("10000030", "zhongli", {
        # 5-hit "×4": one hit, counted four times per loop.
        **hits(na(1), na(2), na(3), na(4), na(5), na(6)),
        "ChargedAttackDMG": na(7),
        **plunges(NA, 9, 10, 11),
        "Stone Stele Press DMG": skill(1), "Stone Stele Hold DMG": skill(4),
        "Resonance DMG": skill(2),
        # The game shows the shield base as a whole number.
        "Shield Base Absorption": flat(SKILL, 5, digits=0),
        "Additional Shield Absorption": skill(6),
        "Planet Befall DMG": burst(1),
    }),
    ("10000058", "yaemiko", {
        **hits(na(1), na(2), na(3)),
        "ChargedAttackDMG": na(4),
        **plunges(NA, 6, 7, 8),
        "Sesshou Sakura LV1 DMG": skill(1), "Sesshou Sakura LV2 DMG": skill(2),
        "Sesshou Sakura LV3 DMG": skill(3), "Sesshou Sakura LV4 DMG": skill(4),
        "Tenko Kenshin DMG": burst(1), "Tenko Thunderbolt DMG": burst(2),
    }),
    ("10000066", "kamisatoayato", {
        # 4-hit "×2": one hit, counted twice per loop.
        **hits(na(1), na(2), na(3), na(4), na(5)),
        "ChargedAttackDMG": na(6),
        **plunges(NA, 8, 9, 10),
        "Shunsuiken 1hit DMG": skill(1), "Shunsuiken 2hit DMG": skill(2),
        "Shunsuiken 3hit DMG": skill(3), "Water Illusion DMG": skill(6),
        "Namisen DMG Bonus": skill(5),
        "Bloomwater Blade DMG": burst(1), "Suiyuu NormalATK DMG Bonus": burst(2),
    }),
    ("10000023", "xiangling", {
        # 3-hit "a+a" and 4-hit "×4": one hit, counted per loop.
        **hits(na(1), na(2), na(3), na(4), na(5)),
        "ChargedAttackDMG": na(6),
        **plunges(NA, 8, 9, 10),
        "Guoba Attack DMG": skill(1),
        "Pyronado 1hit Swing DMG": burst(1), "Pyronado 2hit Swing DMG": burst(2),
        "Pyronado 3hit Swing DMG": burst(3), "Pyronado DMG": burst(4),
    }),
    ("10000025", "xingqiu", {
        # 3-hit and 5-hit "a+a": one hit, counted twice per loop. Charged "a+b": one bar, whole.
        **hits(na(1), na(2), na(3), na(5), na(6)),
        "ChargedAttackDMG": na(8, 9),
        **plunges(NA, 11, 12, 13),
        "Guhua Sword:Fatal Rainscreen 1hit DMG": skill(1),
        "Guhua Sword:Fatal Rainscreen 2hit DMG": skill(2),
        "Guhua Sword:Raincutter DMG": burst(1),
    }),
    ("10000060", "yelan", {
        # 4-hit "a+a" is one bar with no count: the whole attack.
        **hits(na(1), na(2), na(3), na(4, times=2)),
        "AimShootDMG": na(5), "ChargedAimShootDMG": na(6), "Breakthrough Barb DMG": na(7),
        **plunges(NA, 8, 9, 10),
        "Lingering Lifeline DMG": skill(1),
        # Exquisite Throw "×3": one hit.
        "Depth-Clarion Dice DMG": burst(1), "Exquisite Throw DMG": burst(2),
    }),
    ("10000033", "tartaglia", {
        **hits(na(1), na(2), na(3), na(4), na(5), na(6)),
        "AimShootDMG": na(7), "ChargedAimShootDMG": na(8),
        # Riptide Flash "×3": one hit.
        "Riptide Flash DMG": na(9), "Riptide Burst DMG": na(10),
        **plunges(NA, 11, 12, 13),
        "Raging Tide Stance Change DMG": skill(1),
        "Raging Tide 1hitDMG": skill(2), "Raging Tide 2hitDMG": skill(3),
        "Raging Tide 3hitDMG": skill(4), "Raging Tide 4hitDMG": skill(5),
        "Raging Tide 5hitDMG": skill(6),
        # The 6-hit and the charged attack "a+b" count once per loop: the whole attack.
        "Raging Tide 6hitDMG": skill(7, 8), "Raging Tide ChargedAttackDMG": skill(9, 10),
        "Riptide Slash DMG": skill(11),
        "Havoc:Obliteration Melee DMG": burst(1), "Havoc:Obliteration Ranged DMG": burst(3),
        "Riptide Blast DMG": burst(2),
    }),
    ("10000054", "sangonomiyakokomi", {
        **hits(na(1), na(2), na(3)),
        "ChargedAttackDMG": na(4),
        **plunges(NA, 6, 7, 8),
        "Kurage DMG": skill(3), "Kurage Regeneration": skill(1),
        "Kurage Regeneration Plus": flat(SKILL, 2),
        "Nereids Ascension DMG": burst(1),
        "Nereids Ascension Normal Attack DMG Bonus": burst(4),
        "Nereids Ascension Charged Attack DMG Bonus": burst(5),
        "Nereids Ascension Kurage DMG Bonus": burst(9),
        "Nereids Ascension Regeneration": burst(2),
        "Nereids Ascension Regeneration Plus": flat(BURST, 3),
    }),
    ("10000069", "tighnari", {
        # 3-hit "×2", Clusterbloom "×4" and the shafts: one hit each.
        **hits(na(1), na(2), na(3), na(4)),
        "AimShootDMG": na(5), "ChargedAimShootDMG": na(6),
        "Wreath Arrow DMG": na(7), "Clusterbloom Arrow DMG": na(8),
        **plunges(NA, 9, 10, 11),
        "Vijnana-Phala Mine DMG": skill(1),
        "Tanglevine Shaft DMG": burst(1), "Secondary Tanglevine Shaft DMG": burst(2),
    }),
    ("10000070", "nilou", {
        # Charged "a+b": one bar, the whole attack.
        **hits(na(1), na(2), na(3)),
        "ChargedAttackDMG": na(4, 5),
        **plunges(NA, 7, 8, 9),
        "Dance of Haftkarsvar DMG": skill(1),
        "Sword Dance 1Hit DMG": skill(6), "Sword Dance 2Hit DMG": skill(7),
        "Whirling Steps 1Hit DMG": skill(2), "Whirling Steps 2Hit DMG": skill(3),
        "Luminous Illusion DMG": skill(4), "Water Wheel DMG": skill(5),
        "Dance of Abzendegi DMG": burst(1), "Lingering Aeon DMG": burst(2),
    }),
    ("10000071", "cyno", {
        # 3-hit "a+a" (and the burst mode's 4-hit "a+a"): one hit, counted twice per loop.
        **hits(na(1), na(2), na(3), na(5)),
        "ChargedAttackDMG": na(6),
        **plunges(NA, 8, 9, 10),
        "Chasmic Soulfarer DMG": skill(1), "Mortuary Rite DMG": skill(2),
        "Wolfs Swiftness 1hitDMG": burst(1), "Wolfs Swiftness 2hitDMG": burst(2),
        "Wolfs Swiftness 3hitDMG": burst(3), "Wolfs Swiftness 4hitDMG": burst(4),
        "Wolfs Swiftness 5hitDMG": burst(6), "Wolfs Swiftness ChargedAttackDMG": burst(7),
    }),
    ("10000073", "nahida", {
        **hits(na(1), na(2), na(3), na(4)),
        "ChargedAttackDMG": na(5),
        **plunges(NA, 7, 8, 9),
        "All Schemes to Know Press DMG": skill(1), "All Schemes to Know Hold DMG": skill(2),
        "Tri-Karma Purification ATK DMG": skill(3), "Tri-Karma Purification EM DMG": skill(4),
        "Illusory Heart 1 Pyro DMG Bonus": burst(1), "Illusory Heart 2 Pyro DMG Bonus": burst(2),
    }),
    ("10000042", "keqing", {
        # 4-hit and charged "a+b", and Thunderclap Slash "×2", are one bar each with no count:
        # the whole attack. Consecutive Slash "×8": one slash, counted eight times.
        **hits(na(1), na(2), na(3), na(4, 5), na(6)),
        "ChargedAttackDMG": na(7, 8),
        **plunges(NA, 10, 11, 12),
        "Lightning Stiletto DMG": skill(1), "Stellar Restoration Slashing DMG": skill(2),
        "Thunderclap Slash DMG": skill(3, times=2),
        "Starward Sword First Attack DMG": burst(1),
        "Starward Sword Consecutive Slash DMG": burst(2),
        "Starward Sword Last Attack DMG": burst(3),
    }),
    ("10000031", "fischl", {
        **hits(na(1), na(2), na(3), na(4), na(5)),
        "AimShootDMG": na(6), "ChargedAimShootDMG": na(7),
        **plunges(NA, 8, 9, 10),
        "Oz\u2019s ATK DMG": skill(1), "Oz\u2019s Summoning DMG": skill(2),
        "Falling Thunder DMG": burst(1),
    }),
    ("10000075", "wanderer", {
        # 3-hit "a+a": one hit, counted twice per loop; Kyougen "×5": one hit.
        **hits(na(1), na(2), na(3)),
        "ChargedAttackDMG": na(5),
        **plunges(NA, 7, 8, 9),
        "Hanega: Song of the Wind DMG": skill(1), "Kuugo: Fushoudan DMG": skill(2),
        "Kuugo: Toufukai DMG": skill(3),
        "Kyougen: Five Ceremonial Plays DMG": burst(1),
    }),
    ("10000078", "alhaitham", {
        # 3-hit and charged "a+a" are labelled "×2": one hit each.
        **hits(na(1), na(2), na(3), na(5), na(6)),
        "ChargedAttackDMG": na(7),
        **plunges(NA, 10, 11, 12),
        "Universality:An Elaboration on Form Rush ATK DMG": skill(1),
        "Universality:An Elaboration on Form Rush EM DMG": skill(2),
        # One projection hit; the mirror count multiplies it.
        "Mirror Projection ATK DMG": skill(4), "Mirror Projection EM DMG": skill(5),
        "Particular Field:Fetters of Phenomena Instance ATK DMG": burst(1),
        "Particular Field:Fetters of Phenomena Instance EM DMG": burst(2),
    }),
    ("10000079", "dehya", {
        **hits(na(1), na(2), na(3), na(4)),
        "ChargedAttackCyclicDMG": na(5), "ChargedAttackFinalDMG": na(6),
        **plunges(NA, 9, 10, 11),
        "Molten Inferno:Indomitable Flame DMG": skill(1),
        "Molten Inferno:Ranging Flame DMG": skill(2),
        "Molten Inferno:Field ATK DMG": skill(3), "Molten Inferno:Field HP Bonus": skill(4),
        "The Lioness' Bite: Flame-Mane's Fist ATK DMG": burst(1),
        "The Lioness' Bite: Flame-Mane's Fist HP Bonus": burst(2),
        "The Lioness' Bite: Incineration Drive ATK DMG": burst(3),
        "The Lioness' Bite: Incineration Drive HP Bonus": burst(4),
    }),
    ("10000034", "noelle", {
        **hits(na(1), na(2), na(3), na(4)),
        "ChargedAttackCyclicDMG": na(5), "ChargedAttackFinalDMG": na(6),
        **plunges(NA, 9, 10, 11),
        "Breastplate DMG": skill(6),
        "Breastplate Absorption": skill(1), "Breastplate Absorption Fix": flat(SKILL, 7),
        "Breastplate Healing": skill(2), "Breastplate Healing Fix": flat(SKILL, 8),
        "Sweeping Time Burst DMG": burst(1), "Sweeping Time Skill DMG": burst(2),
        "Sweeping Time ATK Bonus": burst(3),
    }),
    ("10000003", "jean", {
        **hits(na(1), na(2), na(3), na(4), na(5)),
        "ChargedAttackDMG": na(6),
        **plunges(NA, 8, 9, 10),
        "Gale Blade DMG": skill(1),
        "Dandelion Breeze Burst DMG": burst(1), "Dandelion Breeze Field DMG": burst(2),
        "Field Activation Healing": burst(3), "Field Activation Healing Fix": flat(BURST, 4),
        "Continuous Regeneration": burst(5), "Continuous Regeneration Fix": flat(BURST, 6),
    }),
    ("10000082", "baizhu", {
        # 3-hit "×2" is one bar with no count: the whole attack.
        **hits(na(1), na(2), na(3, times=2), na(4)),
        "ChargedAttackDMG": na(5),
        **plunges(NA, 7, 8, 9),
        "Universal Diagnosis DMG": skill(1), "Universal Diagnosis Healing": skill(2),
        "Universal Diagnosis Healing Fix": flat(SKILL, 3),
        "Spiritvein DMG": burst(7),
        "Seamless Shield Absorption": burst(1), "Seamless Shield Absorption Fix": flat(BURST, 2),
        "Seamless Shield Healing": burst(5), "Seamless Shield Healing Fix": flat(BURST, 6),
    }),
    ("10000084", "lyney", {
        # 3-hit "a+a" is labelled "×2": one hit.
        **hits(na(1), na(2), na(3), na(5)),
        **plunges(NA, 6, 7, 8),
        "AimShootDMG": na(9), "ChargedAimShootDMG": na(10), "Prop Arrow DMG": na(11),
        "Grin-Malkin Hat HP": na(13), "Pyrotechnic Strike DMG": na(15),
        # The game prints this row at three decimals (27.552).
        "Spiritbreath Thorn DMG": na(16, digits=3),
        "Bewildering Lights DMG": skill(1), "Bewildering Lights Bonus": skill(2),
        "Wondrous Trick: Miracle Parade DMG": burst(1), "Explosive Firework DMG": burst(2),
    }),
    ("10000087", "neuvillette", {
        **hits(na(1), na(2), na(3)),
        "ChargedAttackDMG": na(4), "ChargedAttack:Equitable Judgment DMG": na(5),
        **plunges(NA, 11, 12, 13),
        "O Tears, I Shall Repay DMG": skill(1), "Spiritbreath Thorn DMG": skill(2),
        "O Tides, I Have Returned DMG": burst(1), "Waterfall DMG": burst(2),
    }),
    ("10000086", "wriothesley", {
        # 4-hit "a+a" is labelled "×2": one hit; Darkgold Wolfbite "×5": one hit.
        **hits(na(1), na(2), na(3), na(4), na(6)),
        "ChargedAttackDMG": na(7),
        **plunges(NA, 9, 10, 11),
        "Enhanced Repelling Fist DMG": skill(1),
        "Darkgold Wolfbite DMG": burst(1), "Surging Blade DMG": burst(2),
    }),
    ("10000089", "furina", {
        **hits(na(1), na(2), na(3), na(4)),
        "ChargedAttackDMG": na(5),
        **plunges(NA, 7, 8, 9),
        "Spiritbreath Thorn/Surging Blade DMG": na(10),
        "Ousia Bubble DMG": skill(1), "Gentilhomme Usher DMG": skill(3),
        "Surintendante Chevalmarin DMG": skill(4), "Mademoiselle Crabaletta DMG": skill(5),
        "Singer of Many Waters Healing": skill(9),
        "Singer of Many Waters Healing Bonus": flat(SKILL, 10),
        "Let the People Rejoice DMG": burst(1),
        "Fanfare to DMG": burst(5), "Fanfare to Incoming Healing": burst(6),
    }),
    ("10000091", "navia", {
        # 3-hit "×3" is labelled "×3": one hit.
        **hits(na(1), na(2), na(3), na(4)),
        "ChargedAttackCyclicDMG": na(5), "ChargedAttackFinalDMG": na(6),
        **plunges(NA, 9, 10, 11),
        "Rosula Shardshot Base DMG": skill(1), "Surging Blade DMG": skill(5),
        "As the Sunlit Sky's Singing Salute DMG": burst(1), "Cannon Fire Support DMG": burst(2),
    }),
    ("10000094", "chiori", {
        # 3-hit and charged "a+a" are labelled "×2": one hit each.
        **hits(na(1), na(2), na(3), na(5)),
        "ChargedAttackDMG": na(6),
        **plunges(NA, 9, 10, 11),
        # Hasode: the upward sweep; Sode: the Tamoto automaton.
        "Fluttering Hasode ATK DMG": skill(5), "Fluttering Hasode DEF DMG": skill(6),
        "Sode ATK DMG": skill(1), "Sode DEF DMG": skill(2),
        "Hiyoku: Twin Blades ATK DMG": burst(1), "Hiyoku: Twin Blades DEF DMG": burst(2),
    }),
    ("10000096", "arlecchino", {
        # 4-hit "a+a": one hit, counted twice per loop.
        **hits(na(1), na(2), na(3), na(4), na(5), na(6)),
        "ChargedAttackDMG": na(7),
        **plunges(NA, 9, 10, 11),
        "Masque of the Red Death Bonus": na(12),
        "Spike DMG": skill(1), "Cleave DMG": skill(2), "Blood-Debt Directive DMG": skill(3),
        "Balemoon Rising DMG": burst(1),
    }),
]


class GameDataError(RuntimeError):
    pass


def _label_params(labels):
    """Param names that a talent's row labels print."""
    names = set()
    for label in labels:
        for piece in label.split("{")[1:]:
            names.add(piece.split(":")[0].split("}")[0])
    return names


def _row_values(stats, labels, gamekey, key, row):
    talent = stats.get(row.talent)
    if talent is None:
        raise GameDataError("%s: no talent %s for %r" % (gamekey, row.talent, key))
    named = _label_params(labels.get(row.talent, []))
    columns = []
    for param in row.params:
        if param not in talent:
            raise GameDataError("%s %s: no %s for %r" % (gamekey, row.talent, param, key))
        if param not in named:
            raise GameDataError("%s %s: %s is in no row label (%r)" % (gamekey, row.talent, param, key))
        if len(talent[param]) != LEVELS:
            raise GameDataError("%s %s %s: %d levels" % (gamekey, row.talent, param, len(talent[param])))
        columns.append(talent[param])
    quantum = Decimal(1).scaleb(-row.digits)
    values = []
    for level in range(1, LEVELS + 1):
        if level in row.pins:
            values.append(Decimal(row.pins[level]))
            continue
        # The decimal text of each float, so that 0.49005 is exactly a half at the last place.
        total = sum(Decimal(repr(float(col[level - 1]))) for col in columns)
        value = (total * row.times * row.scale).quantize(quantum, rounding=ROUND_HALF_UP)
        values.append(value)
    for level, pinned in row.pins.items():
        total = sum(Decimal(repr(float(col[level - 1]))) for col in columns) * row.times * row.scale
        if abs(Decimal(pinned) - total) > quantum:
            raise GameDataError("%s %r: pinned %s at level %d is far from %s" % (gamekey, key, pinned, level, total))
    return values


def _number(value):
    text = format(value.normalize(), "f")
    return text if "." in text else text + ".0"


def _cpp_string(text):
    out = []
    for ch in text:
        if ch in "\\\"":
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            raise GameDataError("control character in key %r" % text)
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def build_tables(gamedata):
    """(id, name, [(key, [15 Decimals])]) per character, sorted by id, keys sorted bytewise."""
    gamedata = pathlib.Path(gamedata)
    stats = json.loads((gamedata / "stats" / "talents.json").read_text(encoding="utf-8"))
    tables = []
    seen = set()
    for cid, gamekey, rows in CHARACTERS:
        if cid in seen:
            raise GameDataError("character %s mapped twice" % cid)
        seen.add(cid)
        info = json.loads((gamedata / "English" / "characters" / (gamekey + ".json")).read_text(encoding="utf-8"))
        if str(info.get("id")) != cid:
            raise GameDataError("%s has id %s, mapped as %s" % (gamekey, info.get("id"), cid))
        text = json.loads((gamedata / "English" / "talents" / (gamekey + ".json")).read_text(encoding="utf-8"))
        labels = {t: v.get("attributes", {}).get("labels", []) for t, v in text.items() if isinstance(v, dict)}
        if gamekey not in stats:
            raise GameDataError("no talent data for %s" % gamekey)
        out = [(key, _row_values(stats[gamekey], labels, gamekey, key, row)) for key, row in rows.items()]
        out.sort(key=lambda kv: kv[0].encode("utf-8"))
        tables.append((cid, info.get("name", gamekey), out))
    tables.sort(key=lambda t: t[0].encode("utf-8"))
    return tables


def render(tables):
    lines = [
        "// Generated by tools/convert_gamedata.py (tools/gamedata/talents.py) from the game data.",
        "// Do not edit: change the mapping in the converter and run it again.",
        '#include "variables/talent_table_data.h"',
        "",
        "namespace qm::talentdata {",
        "",
        "// Sorted by character id, then by key (bytewise); each row holds talent levels 1 to 15.",
        "constinit const TalentTableRow kRows[] = {",
    ]
    count = 0
    for cid, name, rows in tables:
        lines.append("    // %s %s" % (cid, name))
        for key, values in rows:
            numbers = ", ".join(_number(v) for v in values)
            lines.append("    {%s, %s, {%s}}," % (_cpp_string(cid), _cpp_string(key), numbers))
            count += 1
    lines += [
        "};",
        "",
        "constinit const std::size_t kRowCount = %d;" % count,
        "",
        "}  // namespace qm::talentdata",
        "",
    ]
    return "\n".join(lines)


def generate(gamedata, out):
    target = pathlib.Path(out) / OUTPUT
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(render(build_tables(gamedata)), encoding="utf-8", newline="\n")
