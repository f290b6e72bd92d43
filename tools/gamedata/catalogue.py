"""Writes the catalogue part of the asset bundle from the public game data.

Outputs, under REPO_ROOT/assets:
  characterlist.json, weaponlist.json, artifactlist.json   {"data": [...]} list files
  character/<id>.json, weapon/<id>.json, artifact/<id>.json   one detail record per item

The records follow the catalogue record formats key by key, in the writers' key order. List
entries are the thin form of a record: everything a lookup needs at start-up (names, type,
rarity, level rows) but no talents, constellations, refinements or set pieces; the detail file
holds the whole record. Output is deterministic: same data, same bytes.
"""
import json
import math
import pathlib
import re

LANGS = (("en", "English"), ("cn", "ChineseSimplified"), ("jp", "Japanese"))

# The characters the calculator computes talents for, in picker order.
SUPPORTED = (
    "10000037", "10000049", "10000002", "10000052", "10000051", "10000046", "10000057", "10000026",
    "10000030", "10000058", "10000066", "10000025", "10000023", "10000060", "10000033", "10000054",
    "10000069", "10000070", "10000071", "10000073", "10000042", "10000031", "10000075", "10000078",
    "10000079", "10000082", "10000003", "10000034", "10000084", "10000087", "10000086", "10000089",
    "10000091", "10000094", "10000096",
)
# Unsupported characters sort after the user-defined character (order 998).
UNSUPPORTED_ORDER_BASE = 1000

ELEMENTS = {
    "ELEMENT_ANEMO": "wind", "ELEMENT_GEO": "rock", "ELEMENT_CRYO": "ice", "ELEMENT_PYRO": "fire",
    "ELEMENT_HYDRO": "water", "ELEMENT_ELECTRO": "electric", "ELEMENT_DENDRO": "grass",
}
WEAPON_TYPES = {
    "WEAPON_SWORD_ONE_HAND": "sword", "WEAPON_CATALYST": "catalyst", "WEAPON_CLAYMORE": "claymore",
    "WEAPON_BOW": "bow", "WEAPON_POLE": "pole",
}

CHARACTER_ROW_KEYS = (
    "base_hp", "base_attack", "base_defense", "charge_efficiency", "element_mastery", "heal_add",
    "critical_hurt", "defense_percent", "critical", "attack_percent", "physical_add_hurt", "rock_add_hurt",
    "fire_add_hurt", "wind_add_hurt", "grass_add_hurt", "water_add_hurt", "ice_add_hurt", "elec_add_hurt",
    "hp_percent",
)
WEAPON_ROW_KEYS = (
    "base_attack", "critical", "charge_efficiency", "element_mastery", "heal_add", "critical_hurt",
    "defense_percent", "attack_percent", "physical_add_hurt", "rock_add_hurt", "fire_add_hurt",
    "wind_add_hurt", "grass_add_hurt", "water_add_hurt", "ice_add_hurt", "elec_add_hurt", "hp_percent",
)
# The game's property names for the secondary stat, by row key.
PROPS = {
    "FIGHT_PROP_HP_PERCENT": "hp_percent", "FIGHT_PROP_ATTACK_PERCENT": "attack_percent",
    "FIGHT_PROP_DEFENSE_PERCENT": "defense_percent", "FIGHT_PROP_CRITICAL": "critical",
    "FIGHT_PROP_CRITICAL_HURT": "critical_hurt", "FIGHT_PROP_CHARGE_EFFICIENCY": "charge_efficiency",
    "FIGHT_PROP_ELEMENT_MASTERY": "element_mastery", "FIGHT_PROP_HEAL_ADD": "heal_add",
    "FIGHT_PROP_PHYSICAL_ADD_HURT": "physical_add_hurt", "FIGHT_PROP_ROCK_ADD_HURT": "rock_add_hurt",
    "FIGHT_PROP_FIRE_ADD_HURT": "fire_add_hurt", "FIGHT_PROP_WIND_ADD_HURT": "wind_add_hurt",
    "FIGHT_PROP_GRASS_ADD_HURT": "grass_add_hurt", "FIGHT_PROP_WATER_ADD_HURT": "water_add_hurt",
    "FIGHT_PROP_ICE_ADD_HURT": "ice_add_hurt", "FIGHT_PROP_ELEC_ADD_HURT": "elec_add_hurt",
}
# Absolute stats are stored as whole numbers, as the game's stat screen shows them; the level
# getters truncate, so an unrounded 9796.73 would read one below the game's 9797.
WHOLE_NUMBER_KEYS = {"base_hp", "base_attack", "base_defense"}

CHARACTER_LEVELS = (1, 10, 20, 30, 40, 50, 60, 70, 80, 90)
WEAPON_LEVELS = (1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90)
ASCENSION_LEVELS = (20, 40, 50, 60, 70, 80)

# Artifact set keys of the calculator's model -> the data's file name.
ARTIFACT_SETS = (
    ("blizzard", "blizzardstrayer"), ("troupe", "wandererstroupe"), ("royal", "noblesseoblige"),
    ("gladiator", "gladiatorsfinale"), ("maiden", "maidenbeloved"), ("thunderbird", "thunderingfury"),
    ("thundersoother", "thundersoother"), ("reminiscenceofshime", "shimenawasreminiscence"),
    ("tsuba", "emblemofseveredfate"), ("witch", "crimsonwitchofflames"), ("echo", "echoesofanoffering"),
    ("vermillion", "vermillionhereafter"), ("pale", "paleflame"), ("husk", "huskofopulentdreams"),
    ("blood", "bloodstainedchivalry"), ("viridescent", "viridescentvenerer"), ("archaic", "archaicpetra"),
    ("tenacity", "tenacityofthemillelith"), ("bolide", "retracingbolide"), ("heartofdepth", "heartofdepth"),
    ("oceanhued", "oceanhuedclam"), ("glideddream", "gildeddreams"), ("deepwood", "deepwoodmemories"),
    ("desert", "desertpavilionchronicle"), ("flower", "flowerofparadiselost"), ("nymph", "nymphsdream"),
    ("glow", "vourukashasglow"), ("marechaussee", "marechausseehunter"), ("golden", "goldentroupe"),
    ("daypast", "songofdayspast"), ("nighttime", "nighttimewhispersintheechoingwoods"),
    ("fragment", "fragmentofharmonicwhimsy"), ("reverie", "unfinishedreverie"),
)
# Slot of the data -> the slot name the artifact records use.
ARTIFACT_PIECES = (("flower", "bracer"), ("plume", "necklace"), ("sands", "shoes"), ("goblet", "ring"),
                   ("circlet", "dress"))
PIECE_MAX_LEVEL = {5: 20, 4: 16, 3: 12, 2: 4, 1: 4}

TALENT_KINDS = {"combat1": "normal", "combat2": "skill", "combat3": "burst", "combatsp": "special",
                "combatju": "special"}
REFINEMENT_LANGS = (("chs", "cn"), ("en", "en"), ("jp", "jp"))
REFINEMENT_SEPARATOR = " \u00b7 "
PARAM_RE = re.compile(r"^param(\d+)$")


class GamedataError(Exception):
    """The game data lacks something the bundle needs."""


def _load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _round_half_up(x):
    return float(math.floor(x + 0.5))


def _stat(key, value):
    if key in WHOLE_NUMBER_KEYS:
        return _round_half_up(value)
    # Six decimals drop the float noise of base x curve while keeping every shown digit.
    return round(float(value), 6) + 0.0


class Gamedata:
    def __init__(self, root):
        self.root = pathlib.Path(root)
        self.char_stats = _load(self.root / "stats" / "characters.json")
        self.weapon_stats = _load(self.root / "stats" / "weapons.json")
        self.talent_stats = _load(self.root / "stats" / "talents.json")
        self.char_curve = _load(self.root / "curve" / "characters.json")
        self.weapon_curve = _load(self.root / "curve" / "weapons.json")

    def names(self, folder):
        return sorted(p.stem for p in (self.root / "English" / folder).glob("*.json"))

    def items(self, folder, stats):
        """(key, texts, id) of every item of a folder, each checked to have stats."""
        for key in self.names(folder):
            if key not in stats:
                raise GamedataError("no stats for %s %s" % (folder, key))
            texts = self.text(folder, key)
            yield key, texts, str(texts["en"]["id"])

    def text(self, folder, key):
        """The item's file in each language: {"en": ..., "cn": ..., "jp": ...}; None when absent."""
        out = {}
        for code, lang in LANGS:
            path = self.root / lang / folder / (key + ".json")
            if not path.exists():
                return None
            out[code] = _load(path)
        return out


def _phase(promotions, level):
    """The ascension phase in force at a level; at an ascension level, the higher phase."""
    ordered = sorted(promotions, key=lambda p: p["maxlevel"])
    for i, p in enumerate(ordered):
        if level < p["maxlevel"]:
            return p
        if level == p["maxlevel"]:
            if level in ASCENSION_LEVELS and i + 1 < len(ordered):
                return ordered[i + 1]
            return p
    raise GamedataError("level %d above the last ascension phase" % level)


def _empty_row(level, keys):
    row = {"level": str(level)}
    for k in keys:
        row[k] = 0.0
    return row


def character_rows(stats, curve):
    prop = PROPS.get(stats["specialized"])
    rows = []
    for level in CHARACTER_LEVELS:
        phase = _phase(stats["promotion"], level)
        grow = curve[str(level)]
        row = _empty_row(level, CHARACTER_ROW_KEYS)
        for key, stat in (("base_hp", "hp"), ("base_attack", "attack"), ("base_defense", "defense")):
            row[key] = _stat(key, stats["base"][stat] * grow[stats["curve"][stat]] + phase[stat])
        if prop is not None:
            row[prop] = _stat(prop, phase.get("specialized", 0))
        rows.append(row)
    return rows


def weapon_rows(stats, curve):
    prop = PROPS.get(stats["specialized"])
    max_level = max(p["maxlevel"] for p in stats["promotion"])
    rows = []
    for level in WEAPON_LEVELS:
        if level > max_level:
            break
        phase = _phase(stats["promotion"], level)
        grow = curve[str(level)]
        row = _empty_row(level, WEAPON_ROW_KEYS)
        row["base_attack"] = _stat("base_attack", stats["base"]["attack"] * grow[stats["curve"]["attack"]]
                                   + phase["attack"])
        if prop is not None:
            row[prop] = _stat(prop, stats["base"]["specialized"] * grow[stats["curve"]["specialized"]])
        rows.append(row)
    return rows


def _names(texts, field="name"):
    return {"ENname": texts["en"].get(field, ""), "CNname": texts["cn"].get(field, ""),
            "JAname": texts["jp"].get(field, "")}


def _base(item_id, texts, imageurl):
    out = {"id": item_id}
    out.update(_names(texts))
    out["imageurl"] = imageurl
    return out


def _birthday(text):
    parts = text.split("/") if text else []
    if len(parts) != 2 or not all(p.isdigit() for p in parts):
        return []
    return [int(parts[0]), int(parts[1])]


def _talent_params(params):
    """The param1..paramN lists as one list per talent level; a number the data skips reads 0."""
    indexed = {}
    for name, values in params.items():
        m = PARAM_RE.match(name)
        if not m:
            raise GamedataError("unexpected talent parameter " + name)
        indexed[int(m.group(1))] = values
    if not indexed:
        return []
    levels = {len(v) for v in indexed.values()}
    if len(levels) != 1:
        raise GamedataError("talent parameters of unequal length")
    count = levels.pop()
    top = max(indexed)
    return [[float(indexed[i][lv]) if i in indexed else 0.0 for i in range(1, top + 1)] for lv in range(count)]


def talent_records(char_id, texts, params_by_talent, notes):
    records = []
    for key, en in texts["en"].items():
        if not isinstance(en, dict) or key == "costs":
            continue
        if not en:
            notes.append("character %s: talent %s is empty in the data and left out" % (char_id, key))
            continue
        labels = {code: texts[code][key].get("attributes", {}).get("labels", []) for code, _ in LANGS}
        per_level = _talent_params(params_by_talent.get(key, {})) if "attributes" in en else []
        if not per_level:
            labels = {code: [] for code, _ in LANGS}
        table = []
        for lv, params in enumerate(per_level, start=1):
            table.append({
                "level": lv,
                "DescriptionEN": list(labels["en"]),
                "DescriptionCN": list(labels["cn"]),
                "DescriptionJP": list(labels["jp"]),
                "params": params,
            })
        record = {"id": "%s-%s" % (char_id, key)}
        record.update(_names({code: texts[code][key] for code, _ in LANGS}))
        record.update({
            "imageurl": "images/talent/%s-%s.png" % (char_id, key),
            "DescriptionEN": "", "DescriptionCN": "", "DescriptionJP": "",
            "cooldown": 0, "cost": 0,
            "type": key,
            "ttype": TALENT_KINDS.get(key, "passive"),
            "maxlevel": len(table),
            "levelmultiplier": table,
        })
        records.append(record)
    return records


def constellation_records(char_id, texts):
    if texts is None:
        return []
    records = []
    for n in range(1, 7):
        key = "c%d" % n
        if key not in texts["en"]:
            continue
        record = {"level": n}
        record.update(_names({code: texts[code][key] for code, _ in LANGS}))
        record.update({
            "imageurl": "images/constellation/%s-%d.png" % (char_id, n),
            "DescriptionEN": "", "DescriptionCN": "", "DescriptionJP": "",
        })
        records.append(record)
    return records


def build_characters(data, notes):
    entries = []
    for key, texts, char_id in data.items("characters", data.char_stats):
        en = texts["en"]
        element = ELEMENTS.get(en["elementType"], "")
        if not element:
            notes.append("character %s (%s): element %s has no catalogue name; it reads as user-defined"
                         % (char_id, en["name"], en["elementType"]))
        birthday = _birthday(en.get("birthdaymmdd", ""))
        if not birthday or 0 in birthday:
            notes.append("character %s (%s): birthday %r kept as %r"
                         % (char_id, en["name"], en.get("birthdaymmdd"), birthday))
        record = _base(char_id, texts, "images/character/%s.png" % char_id)
        record.update({
            "imagelargeurl": "images/character/%s-large.png" % char_id,
            "element": element,
            "weapon": WEAPON_TYPES[en["weaponType"]],
            "rarity": int(en["rarity"]),
            "birthday": birthday,
            "release": 0,
            "leveldata": character_rows(data.char_stats[key], data.char_curve),
        })
        talent_texts = data.text("talents", key)
        if talent_texts is None:
            notes.append("character %s (%s): the data has no talents of its own" % (char_id, en["name"]))
            talents = []
        else:
            talents = talent_records(char_id, talent_texts, data.talent_stats.get(key, {}), notes)
        cons_texts = data.text("constellations", key)
        if cons_texts is None:
            notes.append("character %s (%s): the data has no constellations" % (char_id, en["name"]))
        detail = dict(record)
        detail["talentdata"] = talents
        detail["constellation"] = constellation_records(char_id, cons_texts)
        entries.append((char_id, record, detail))
    entries.sort(key=lambda e: int(e[0]))
    missing = set(SUPPORTED) - {e[0] for e in entries}
    if missing:
        raise GamedataError("supported characters missing from the data: " + ", ".join(sorted(missing)))
    listed = []
    unsupported = 0
    for char_id, record, _ in entries:
        item = dict(record)
        if char_id in SUPPORTED:
            item["order"] = SUPPORTED.index(char_id) + 1
        else:
            item["order"] = UNSUPPORTED_ORDER_BASE + unsupported
            unsupported += 1
        item["spoiler"] = False
        item["supported"] = char_id in SUPPORTED
        listed.append(item)
    return listed, {e[0]: e[2] for e in entries}


def _refinement_values(values, notes, weapon_id, lang):
    cleaned = []
    for v in values:
        if v.endswith(".") and v[:-1].replace(".", "", 1).isdigit():
            notes.add("weapon %s: refinement value %r (%s) written without its trailing dot"
                           % (weapon_id, v, lang))
            v = v[:-1]
        cleaned.append(v)
    return REFINEMENT_SEPARATOR.join(cleaned)


def refinement_record(weapon_id, texts, notes):
    if "effectName" not in texts["en"]:
        return None
    out = {}
    for code, lang in REFINEMENT_LANGS:
        t = texts[lang]
        upgrade = {}
        for rank in range(5):
            r = t.get("r%d" % (rank + 1))
            if r is None:
                continue
            upgrade[str(rank)] = _refinement_values(r.get("values", []), notes, weapon_id, code)
        out[code] = {"id": weapon_id, "name": t.get("effectName", ""), "upgrade": upgrade}
    return out


def _list_and_details(entries):
    """The list file's entries (id order, released content) and the detail records by id."""
    entries.sort(key=lambda e: int(e[0]))
    listed = []
    for _, record, _ in entries:
        item = dict(record)
        item["spoiler"] = False
        listed.append(item)
    return listed, {e[0]: e[2] for e in entries}


def build_weapons(data, notes):
    entries = []
    seen_notes = set()
    for key, texts, weapon_id in data.items("weapons", data.weapon_stats):
        en = texts["en"]
        record = _base(weapon_id, texts, "images/weapon/%s.png" % weapon_id)
        record.update({
            "type": WEAPON_TYPES[en["weaponType"]],
            "rarity": int(en["rarity"]),
            "leveldata": weapon_rows(data.weapon_stats[key], data.weapon_curve),
        })
        detail = dict(record)
        refinement = refinement_record(weapon_id, texts, seen_notes)
        if refinement is not None:
            detail["refinement"] = refinement
            ranks = len(refinement["en"]["upgrade"])
            if ranks != 5:
                seen_notes.add("weapon %s (%s): the data gives %d refinement rank(s)" % (weapon_id, en["name"], ranks))
        entries.append((weapon_id, record, detail))
    notes.extend(sorted(seen_notes))
    return _list_and_details(entries)


def build_artifacts(data):
    entries = []
    for set_key, file_key in ARTIFACT_SETS:
        texts = data.text("artifacts", file_key)
        if texts is None:
            raise GamedataError("artifact set %s (%s) missing from the data" % (set_key, file_key))
        en = texts["en"]
        set_id = str(en["id"])
        rarities = sorted(int(r) for r in en["rarityList"])
        record = _base(set_id, texts, "images/artifact/%s.png" % set_id)
        record["level"] = rarities
        detail = dict(record)
        skill = {}
        for count in (1, 2, 4):
            if "effect%dPc" % count in en:
                skill[str(count)] = {"DescriptionEN": "", "DescriptionCN": "", "DescriptionJP": ""}
        suit = {}
        for piece, slot in ARTIFACT_PIECES:
            if piece not in en:
                continue
            prop = _names({code: texts[code][piece] for code, _ in LANGS})
            prop.update({
                "DescriptionEN": "", "DescriptionCN": "", "DescriptionJP": "",
                "imageurl": "images/artifact/%s-%s.png" % (set_id, piece),
                "maxLevel": PIECE_MAX_LEVEL[rarities[-1]],
            })
            suit[slot] = prop
        detail["skill"] = skill
        detail["suit"] = suit
        entries.append((set_id, record, detail))
    return _list_and_details(entries)


def _flat(value):
    """Whether a value prints on one line: a scalar, or a container of scalars and flat lists."""
    if isinstance(value, dict):
        return all(not isinstance(v, dict) and _flat(v) for v in value.values())
    if isinstance(value, list):
        return all(not isinstance(v, (dict, list)) for v in value)
    return True


def _dumps(value, indent=0):
    """JSON with one line per level row, talent level or other flat record, nested records indented."""
    if _flat(value):
        return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k, ensure_ascii=False), _dumps(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _dumps(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def _write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = _dumps(obj) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def _write_folder(folder, details):
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.json"):
        if stale.stem not in details:
            stale.unlink()
    for item_id, detail in details.items():
        _write(folder / (item_id + ".json"), detail)


def generate(gamedata_dir, repo_root):
    data = Gamedata(gamedata_dir)
    assets = pathlib.Path(repo_root) / "assets"
    notes = []
    characters, character_details = build_characters(data, notes)
    weapons, weapon_details = build_weapons(data, notes)
    artifacts, artifact_details = build_artifacts(data)
    _write(assets / "characterlist.json", {"data": characters})
    _write(assets / "weaponlist.json", {"data": weapons})
    _write(assets / "artifactlist.json", {"data": artifacts})
    _write_folder(assets / "character", character_details)
    _write_folder(assets / "weapon", weapon_details)
    _write_folder(assets / "artifact", artifact_details)
    print("catalogue: %d characters, %d weapons, %d artifact sets" % (len(characters), len(weapons), len(artifacts)))
    for note in notes:
        print("  note: " + note)
