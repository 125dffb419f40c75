#!/usr/bin/env python3
"""Builds the level tables, the tutorial rows and the picture table from places.tsv.

Localized names come from CLDR (Debian's unicode-cldr-core: territory names, exemplar
cities of time zones, subdivision names); places CLDR does not name carry their names in
places.tsv. Picture ids already in data/pictures.tsv keep their numbers; new pictographs get
the lowest free ids, so the table stays gap-free from 0 upward.

    python3 tools/content/build_content.py [--cldr DIR] [--font FILE] [--report]
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "data")

PLAYING = ["en", "ru", "es", "th", "fr", "de", "pt", "it", "ms", "id", "nl", "sv", "da"]
SMALL = ["ja", "ko"]  # ship beside the others; nothing loads them
LEVELS = {code: 145 for code in PLAYING}
LEVELS["ms"] = 142
LEVELS.update({"ru": 150, "id": 150, "th": 150})
SMALL_LEVELS = 24

PLACEHOLDER = {"answer": "AAA", "images": ["123.png"]}
PLACEHOLDER_RU = {"answer": "AAA", "images": ["11", "12", "14", "15"]}

# Rows of the picture table that other parts of the game rely on.
FIXED_PICTURES = {0: 0x1F604, 4: 0x263A, 11: 0x1F30D, 12: 0x1F5FA, 14: 0x1F9ED, 15: 0x1F3D4,
                  109: 0x270A, 110: 0x270C, 119: 0x1F64F}

# Ids 1 to 89 double as placeholder avatars of friends: animals first, filled in this order
# where an id is still free.
AVATARS = ("🐘 🐼 🦘 🐨 🦁 🦒 🦓 🐪 🐫 🦙 🐧 🐻 🐺 🦊 🐯 🐅 🐒 🦧 🦍 🐢 🐊 🦎 🐍 🦜 🦩 🦅 "
           "🦆 🐓 🐑 🐐 🐄 🐂 🐃 🐖 🐷 🐴 🐎 🦌 🫎 🦬 🐋 🐟 🐠 🦈 🐙 🦀 🐝 🦕 🦣 🐈 🐕 🦉 🦇 🐦 🦤 "
           "🦥 🐸 🐗 🐳 🦦 🦔 🐇 🐿 🦫 🦝 🐞 🦋 🐌 🐬 🦭 🐆 🦏 🦛 🐁 🐹 🐰 🐶 🐱 🐭 🐮 🐵 🐔 🐤 🦚 🦢 "
           "🐜 🦞 🦑 🪼 🦐 🐡").split()

SEPARATORS = " -.'"
THAI_SEPARATOR = "|"
FIELD_WIDTH = 270.0  # answer field of the 320-point phone view
MIN_SLOT = 16.0      # smallest slot width we accept after the field has shrunk
MAX_LETTERS = 18
MAX_KEYS = 20        # two keyboard rows

ADMIN_WORDS = [
    # prefixes and suffixes of subdivision names that are not part of the place's name
    r"^autonome region ", r"^provinz ", r"^präfektur ", r"^province de ", r"^province d[’']",
    r"^préfecture de ", r"^préfecture d[’']", r"^territoire spécial de ", r"^prefectura de ",
    r"^provincia de ", r"^provincia di ", r"^città metropolitana di ", r"^provincie ",
    r"^prefectuur ", r"^provinsen ", r"^provinsi ", r"^prefektur ", r"^wilayah ",
    r"^daerah istimewa ", r"^negeri ", r"^región de ", r"^région ", r"^regione ",
    r"^jangwat ", r"^changwat ", r"^prefettura di ", r"^จังหวัด", r"^รัฐ", r"^แคว้นปกครองตนเอง", r"^แคว้น", r"^เขตปกครองพิเศษ",
    r" 주$", r" prefecture$", r" prefektur$", r" province$", r" region$", r"-provinsen$", r" provins$", r"s län$",
]


def simple_upper(text):
    """Upper case by the simple case mapping: a letter whose upper case is several letters
    (such as "ß") stays as it is."""
    out = []
    for ch in text:
        up = ch.upper()
        out.append(up if len(up) == 1 else ch)
    return "".join(out)


def thai_clusters(text):
    clusters = []
    for ch in text:
        if unicodedata.category(ch) == "Mn" and clusters:
            clusters[-1] += ch
        else:
            clusters.append(ch)
    return clusters


def is_letter(ch):
    return unicodedata.category(ch)[0] in "LM"


def clean_name(name):
    """Returns the name in NFC with typographic apostrophes made plain, or None when it holds
    anything an answer may not hold."""
    name = name.replace("\u2019", "'").replace("\u00a0", " ").replace("\u00ad", "")
    name = unicodedata.normalize("NFC", re.sub(r"\s*\([^)]*\)$", "", name))
    name = re.sub(r"\s+", " ", name.strip())
    if not name or not is_letter(name[0]) or not is_letter(name[-1]):
        return None
    for ch in name:
        if not is_letter(ch) and ch not in SEPARATORS:
            return None
    # Abbreviations ("St. Petersburg", "Бермудские о-ва") are not how a place is named
    if re.search(r"(^|[ -])[^\W\d_]{1,2}\.", name) or re.search(r"(^|[ -])[^\W\d_]-", name):
        return None
    # A run of separators is fine, but only ". " may stand as a pair
    if any(run != ". " for run in re.findall(r"[-.' ]{2,}", name)):
        return None
    return name


class Cldr:
    def __init__(self, base):
        self.base = base
        self._main = {}
        self._sub = {}

    def _load_main(self, lang):
        if lang not in self._main:
            tree = ET.parse(os.path.join(self.base, "common", "main", lang + ".xml"))
            terr, short, cities = {}, {}, {}
            for t in tree.iter("territory"):
                if t.get("alt") is None:
                    terr[t.get("type")] = t.text
                elif t.get("alt") == "short":
                    short[t.get("type")] = t.text
            for z in tree.iter("zone"):
                city = z.find("exemplarCity")
                if city is not None and city.get("alt") is None:
                    cities[z.get("type")] = city.text
            self._main[lang] = (terr, short, cities)
        return self._main[lang]

    def _load_sub(self, lang):
        if lang not in self._sub:
            path = os.path.join(self.base, "common", "subdivisions", lang + ".xml")
            names = {}
            if os.path.exists(path):
                for s in ET.parse(path).iter("subdivision"):
                    names[s.get("type")] = s.text
            self._sub[lang] = names
        return self._sub[lang]

    def name(self, lang, source):
        kind, _, ref = source.partition(":")
        if kind == "T":
            code, _, alt = ref.partition(":")
            terr, short, _ = self._load_main(lang)
            return short.get(code) if alt == "short" else terr.get(code)
        if kind == "Z":
            for loc in (lang, "root"):
                city = self._load_main(loc)[2].get(ref)
                if city:
                    return city
            return ref.rsplit("/", 1)[1].replace("_", " ") if lang == "en" else None
        if kind == "S":
            raw = self._load_sub(lang).get(ref)
            if raw is None:
                return None
            for pattern in ADMIN_WORDS:
                raw = re.sub(pattern, "", raw, flags=re.IGNORECASE)
            return raw.strip()
        return None


# Names of pictographs newer than both the CLDR annotations and Python's Unicode data.
NEWER_NAMES = {0x1FACE: "moose"}


def emoji_names(cldr_base):
    names = {chr(cp): name for cp, name in NEWER_NAMES.items()}
    tree = ET.parse(os.path.join(cldr_base, "common", "annotations", "en.xml"))
    for a in tree.iter("annotation"):
        if a.get("type") == "tts":
            names[a.get("cp")] = a.text
    return names


def font_charset(font):
    out = subprocess.run(["fc-query", "--format=%{charset}", font], check=True,
                         capture_output=True, text=True).stdout
    cps = set()
    for part in out.split():
        lo, _, hi = part.partition("-")
        cps.update(range(int(lo, 16), int(hi or lo, 16) + 1))
    return cps


def field_fits(words, punct):
    """Lays the answer into the field as the board does; returns the final slot width, or
    None when no layout in two lines was found."""
    sw = min(30.0, FIELD_WIDTH / max(len(w) for w in words) - 2)
    gs, gw, ex = 2.0, 20.0, 15.0
    for _ in range(60):
        widths = [len(w) * (sw + gs) - gs + len(p) * (ex + gs) for w, p in zip(words, punct)]
        lines, cur, ok = 1, widths[0], True
        for i in range(1, len(words)):
            glue = "'" in punct[i - 1] or "-" in punct[i - 1]
            cost = 0.0 if glue else gw
            if cur + cost + widths[i] > FIELD_WIDTH:
                if "'" in punct[i - 1]:
                    ok = False
                    break
                lines += 1
                cur = widths[i]
                if lines > 2:
                    ok = False
                    break
            else:
                cur += cost + widths[i]
        if ok:
            return sw
        sw, gs, gw = sw * 0.9, gs * 0.9, gw * 0.9
    return None


def split_answer(letters):
    words, punct, gap = [[]], [[]], False
    for el in letters:
        if el in SEPARATORS:
            gap = True
            if el != " ":
                punct[-1].append(el)
        else:
            if gap:
                words.append([])
                punct.append([])
                gap = False
            words[-1].append(el)
    return words, punct


def extra_letters(n, level):
    if n == 18:
        return 0
    if level < 100:
        k = 10 - n if n < 10 else (2 if n % 2 == 0 else 1)
    elif n < 11:
        k = 16 - n
    elif n > 18:
        k = 20 - n
    elif n >= 15:
        k = 18 - n
    else:
        k = 4 if n % 2 == 0 else 3
    return max(k, 0)


def make_answer(lang, name):
    """Returns (stored answer, list of slot elements) or raises ValueError."""
    if lang == "th":
        if " " in name:
            raise ValueError("space in a Thai name")
        clusters = thai_clusters(name)
        return THAI_SEPARATOR.join(clusters), clusters
    answer = simple_upper(name) if lang not in SMALL else name
    return answer, list(answer)


def check_fit(letters, level):
    words, punct = split_answer(letters)
    n = sum(len(w) for w in words)
    if n > MAX_LETTERS:
        return "more than %d letters" % MAX_LETTERS
    if n + extra_letters(n, level) > MAX_KEYS:
        return "more than %d keys" % MAX_KEYS
    sw = field_fits(words, punct)
    if sw is None or sw < MIN_SLOT:
        return "does not fit the answer field"
    return None


def jitter(lang, key):
    return int(hashlib.md5((lang + "/" + key).encode()).hexdigest()[:8], 16) / 0xFFFFFFFF


def parse_places(path=os.path.join(HERE, "places.tsv")):
    places = []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 6:
                sys.exit("%s:%d: expected 6 fields, got %d" % (path, lineno, len(fields)))
            key, source, tier, pictures, options, names = fields
            place = {"key": key, "source": source, "tier": float(tier),
                     "pictures": pictures.split(), "only": None, "not": set(), "shift": {},
                     "tutorial": None, "names": {}}
            if not 2 <= len(place["pictures"]) <= 4:
                sys.exit("%s:%d: %s needs 2 to 4 pictures" % (path, lineno, key))
            for opt in ([] if options == "-" else options.split(",")):
                if opt.startswith("only="):
                    place["only"] = set(opt[5:].split("+"))
                elif opt.startswith("not="):
                    place["not"] = set(opt[4:].split("+"))
                elif opt.startswith("tutorial="):
                    place["tutorial"] = int(opt[9:])
                elif re.fullmatch(r"[a-z]{2}:[+-]\d+", opt):
                    place["shift"][opt[:2]] = float(opt[3:])
                else:
                    sys.exit("%s:%d: unknown option %r" % (path, lineno, opt))
            for item in ([] if names == "-" else names.split(";")):
                lang, _, name = item.partition("=")
                place["names"][lang] = name
            places.append(place)
    return places


def meant_for(place, lang):
    return (place["only"] is None or lang in place["only"]) and lang not in place["not"]


def localized(cldr, place, lang):
    """Returns (name, how it was sourced) or (None, reason)."""
    if not meant_for(place, lang):
        return None, "left out"
    if lang in place["names"]:
        return place["names"][lang], "own"
    if place["source"] == "H":
        return None, "no name"
    name = cldr.name(lang, place["source"])
    if name is None:
        return None, "not in CLDR"
    return name, "cldr"


def localized_names(cldr, places, lang):
    """Returns ([(place, name, how it was sourced)], problems) for the places meant for `lang`.
    A place meant for a language must yield a usable name there: for a playing language each
    problem is a message that stops the build, for a small table it is (key, reason) and the
    place is left out of that table."""
    found, problems = [], []
    for place in places:
        if not meant_for(place, lang):
            continue
        name, how = localized(cldr, place, lang)
        if name is not None:
            cleaned = clean_name(name)
            if cleaned is not None and script_ok(lang, cleaned):
                found.append((place, cleaned, how))
                continue
            how = "unusable name %r" % name
        if lang in PLAYING:
            problems.append("%s: %s (%s) yields no name: %s; give it a name in places.tsv or leave "
                            "the language out" % (lang, place["key"], place["source"], how))
        else:
            problems.append((place["key"], how))
    return found, problems


def load_pictures(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            pid, cp, *_ = line.rstrip("\n").split("\t")
            table[int(pid)] = int(cp, 16)
    return table


class PictureIds:
    def __init__(self, existing, charset):
        self.by_id = dict(existing)
        for pid, cp in FIXED_PICTURES.items():
            if self.by_id.get(pid, cp) != cp:
                sys.exit("picture %d must stay U+%X" % (pid, cp))
            self.by_id[pid] = cp
        self.by_cp = {}
        for pid, cp in sorted(self.by_id.items()):
            self.by_cp.setdefault(cp, pid)
        self.charset = charset
        for emoji in AVATARS:
            cp = self._cp(emoji)
            if cp in self.by_cp:
                continue
            free = next((i for i in range(1, 90) if i not in self.by_id), None)
            if free is None:
                break
            self._put(free, cp)

    def _cp(self, emoji):
        if len(emoji) != 1:
            sys.exit("picture %r is not one code point" % emoji)
        cp = ord(emoji)
        if len(emoji.encode()) not in (3, 4):
            sys.exit("picture %r is not 3 or 4 UTF-8 bytes" % emoji)
        if cp not in self.charset:
            sys.exit("picture %r (U+%X) has no glyph in the emoji font" % (emoji, cp))
        return cp

    def _put(self, pid, cp):
        self.by_id[pid] = cp
        self.by_cp[cp] = pid

    def id_of(self, emoji):
        cp = self._cp(emoji)
        if cp not in self.by_cp:
            free = 1
            while free in self.by_id:
                free += 1
            self._put(free, cp)
        return str(self.by_cp[cp])


def write_rows(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n")
        for i, row in enumerate(rows):
            f.write("  " + json.dumps(row, ensure_ascii=False) + ("," if i + 1 < len(rows) else "") + "\n")
        f.write("]\n")


def script_ok(lang, name):
    if lang == "ja":
        return all(0x30A1 <= ord(c) <= 0x30FC or c in "・" for c in name)
    if lang == "ko":
        return all(0xAC00 <= ord(c) <= 0xD7A3 or c == " " for c in name)
    if lang == "th":
        return all(0x0E01 <= ord(c) <= 0x0E5B for c in name)
    if lang == "ru":
        return all(0x0400 <= ord(c) <= 0x04FF or c in SEPARATORS for c in name)
    return all(c < "\u0250" or c in SEPARATORS for c in name)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cldr", default="/usr/share/unicode/cldr")
    ap.add_argument("--font", default="/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
    ap.add_argument("--report", action="store_true", help="print every level row with its source")
    args = ap.parse_args()

    cldr = Cldr(args.cldr)
    places = parse_places()
    pics = PictureIds(load_pictures(os.path.join(DATA, "pictures.tsv")), font_charset(args.font))
    keys = [p["key"] for p in places]
    if len(set(keys)) != len(keys):
        sys.exit("places.tsv: a key occurs twice")

    # Pictures get their ids in master-list order, so a rebuild keeps every number.
    seen_sets = {}
    for place in places:
        place["ids"] = [pics.id_of(e) for e in place["pictures"]]
        pictures = tuple(sorted(place["ids"]))
        if pictures in seen_sets:
            sys.exit("places.tsv: %s and %s have the same pictures" % (seen_sets[pictures], place["key"]))
        seen_sets[pictures] = place["key"]

    stats = {}
    os.makedirs(os.path.join(DATA, "levels"), exist_ok=True)
    tutorial = {}
    names = {lang: localized_names(cldr, places, lang) for lang in PLAYING + SMALL}
    refused = [problem for lang in PLAYING for problem in names[lang][1]]
    if refused:
        sys.exit("\n".join(refused))
    for lang in PLAYING + SMALL:
        candidates, skipped = [], list(names[lang][1])
        seen = {}
        for place, name, how in names[lang][0]:
            answer, letters = make_answer(lang, name)
            if place["tutorial"]:
                if lang in PLAYING:
                    tutorial.setdefault(lang, {})[place["tutorial"]] = {
                        "answer": THAI_SEPARATOR.join(thai_clusters(name)) if lang == "th" else name,
                        "images": place["ids"]}
                continue
            if answer in seen:
                skipped.append((place["key"], "same answer as " + seen[answer]))
                continue
            seen[answer] = place["key"]
            words, _ = split_answer(letters)
            n = sum(len(w) for w in words)
            score = place["tier"] + place["shift"].get(lang, 0) + 0.12 * n + 1.3 * jitter(lang, place["key"])
            candidates.append((score, place, answer, letters, how))
        candidates.sort(key=lambda c: c[0])
        want = LEVELS.get(lang, SMALL_LEVELS)
        rows, sources = [], {"cldr": 0, "own": 0}
        for score, place, answer, letters, how in candidates:
            if len(rows) == want:
                break
            if lang in SMALL and place["tier"] > 4:
                continue
            problem = check_fit(letters, len(rows) + 1)
            if problem:
                skipped.append((place["key"], problem))
                continue
            rows.append({"answer": answer, "images": place["ids"]})
            sources[how] += 1
            if args.report:
                print("%s %3d %-22s %-5s %-13s %s" % (lang, len(rows), answer, how, place["key"], " ".join(place["pictures"])))
        if len(rows) < want and lang in PLAYING:
            sys.exit("%s: only %d levels (%d wanted)" % (lang, len(rows), want))
        for key, why in skipped:
            if args.report:
                print("%s skipped %s: %s" % (lang, key, why))
        rows.append(PLACEHOLDER_RU if lang == "ru" else PLACEHOLDER)
        write_rows(os.path.join(DATA, "levels", lang + ".json"), rows)
        used = {i for r in rows[:-1] for i in r["images"]}
        stats[lang] = (len(rows), len(used), sources)

    for lang in PLAYING:
        if sorted(tutorial.get(lang, {})) != [1, 2, 3]:
            sys.exit("%s: the tutorial needs three rows" % lang)
    with open(os.path.join(DATA, "tutorial.json"), "w", encoding="utf-8") as f:
        f.write("{\n")
        for i, lang in enumerate(PLAYING):
            rows = ",\n".join("    " + json.dumps(tutorial[lang][n], ensure_ascii=False) for n in (1, 2, 3))
            f.write('  "%s": [\n%s\n  ]%s\n' % (lang, rows, "," if i + 1 < len(PLAYING) else ""))
        f.write("}\n")

    names = emoji_names(args.cldr)
    with open(os.path.join(DATA, "pictures.tsv"), "w", encoding="utf-8") as f:
        f.write("# id\tcode point\twhat it shows\n")
        for pid in range(0, max(pics.by_id) + 1):
            if pid not in pics.by_id:
                sys.exit("picture table has a gap at %d" % pid)
            cp = pics.by_id[pid]
            f.write("%d\t%X\t%s\n" % (pid, cp, names.get(chr(cp), unicodedata.name(chr(cp), "?").lower())))

    all_used = set()
    for lang in PLAYING:
        with open(os.path.join(DATA, "levels", lang + ".json"), encoding="utf-8") as f:
            for row in json.load(f)[:-1]:
                all_used.update(row["images"])
    print("language  rows  distinct pictures  names from CLDR  own names")
    for lang, (nrows, nused, src) in stats.items():
        print("%-8s  %4d  %17d  %15d  %9d" % (lang, nrows, nused, src["cldr"], src["own"]))
    print("picture table: %d rows; %d distinct pictures in the playing tables" % (len(pics.by_id), len(all_used)))


if __name__ == "__main__":
    main()
