#!/usr/bin/env python3
"""Checks a catalogue folder against the content formats, independently of the builder.

Reads every <kind>-<language>.json the way the app's content decoder does (keys converted from
snake case, the three date forms), checks required fields, types and vocabularies, that every
media and image address resolves to a shipped file, that every document reference resolves, that
the identifiers other parts of the app look for are present, and that all languages share one
structure. Exits non-zero with a list of faults."""

import datetime
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "nl", "de", "it", "ru", "es", "fr", "ja", "pt"]
KINDS = ["cards", "pages", "people", "daily-practices"]
CARD_TYPES = ["course", "session", "bedtimeStory", "soundSet", "sound", "musicSet", "music", "article", "breathing"]
SPECIALS = ["dailyPractice", "recommendations", "sos", "newlyAdded", "favorites", "recents"]
PAGE_KEYS = ["home", "sounds", "sleep", "library", "alcohol", "smoking", "gambling"]
LAYOUTS = ["landscapeList", "squareGrid", "portraitGrid", "carousel", "carouselSmall"]
SOS_IDS = ["m9044oik1d0bg2g0q6xovlit", "jp95l7wl0o1h9euk2ljadovt", "yxs3xyeu7ndt2tsxvcfz8971",
           "vy3netzg3uqfmj932zba9d5a", "wefdebjepyux5v7jg85ie7kc", "txwknf8dyajxjxnrex772hrf",
           "fxvfo7apnydo972pewus1tno"]
WHITE_NOISE_IDS = ["q2wbb0i5map24fl4exa7z2gm", "heiaq2jf04pg5l0sy9zcznmp"]
RESOURCE_PREFIX = "zova-resource:///"
# The app's language codes, which key the quote of the day's pictures.
QUOTE_LANGUAGES = ["en", "nl", "de", "it", "ru", "es", "fr", "ja", "pt-BR"]
# The loops the player's background-sound list names, and the breathing loop.
MELODIES = ["fields", "rain", "forest", "ocean", "water", "bonfire", "planetarium", "ambient", "tibetan",
            "birds", "space", "river", "drops"]
# Texts that may read the same in every language.
TRANSLATION_EXEMPT = {"name"}
# Words that every language writes alike.
INTERNATIONAL_TEXTS = {"SOS"}
SIZE_LIMIT = 6 * 1024 * 1024  # bytes: media, images and lists together

faults = []


def fault(where, message):
    faults.append(f"{where}: {message}")


def camel(key):
    """The platform's conversion from snake case: leading and trailing underscores are kept."""
    stripped = key.strip("_")
    if not stripped or "_" not in stripped:
        return key
    lead = key[: len(key) - len(key.lstrip("_"))]
    trail = key[len(key.rstrip("_")):]
    words = [w for w in stripped.split("_") if w]
    return lead + words[0] + "".join(w[:1].upper() + w[1:] for w in words[1:]) + trail


def convert(value):
    if isinstance(value, dict):
        return {camel(k): convert(v) for k, v in value.items()}
    if isinstance(value, list):
        return [convert(v) for v in value]
    return value


_ISO_FRACTION = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d+(Z|[+-]\d{2}:\d{2})$")
_ISO_PLAIN = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$")
_DAY = re.compile(r"^\d{4}-\d{2}-\d{2}$")


def parse_date(text):
    if not isinstance(text, str):
        return None
    try:
        if _ISO_FRACTION.match(text) or _ISO_PLAIN.match(text):
            return datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))
        if _DAY.match(text):
            return datetime.datetime.fromisoformat(text + "T00:00:00+00:00")
    except ValueError:
        return None
    return None


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def is_num(v):
    return (isinstance(v, (int, float))) and not isinstance(v, bool)


class Checker:
    def __init__(self, root, lang):
        self.root = root
        self.lang = lang
        self.media = []  # (where, media object)
        self.person_refs = []
        self.card_refs = []
        self.page_refs = []

    def require(self, obj, key, test, where, what):
        if not isinstance(obj, dict):
            fault(where, "not an object")
            return None
        if key not in obj or obj[key] is None:
            fault(where, f"required {key!r} missing")
            return None
        if not test(obj[key]):
            fault(where, f"{key!r} is not {what}")
            return None
        return obj[key]

    def optional(self, obj, key, test, where, what):
        if isinstance(obj, dict) and obj.get(key) is not None and not test(obj[key]):
            fault(where, f"{key!r} is not {what}")
        return obj.get(key) if isinstance(obj, dict) else None

    def media_object(self, obj, where):
        if not isinstance(obj, dict):
            fault(where, "media is not an object")
            return
        self.require(obj, "id", is_int, where, "an integer")
        self.require(obj, "documentId", lambda v: isinstance(v, str) and v, where, "a text")
        if self.require(obj, "url", lambda v: isinstance(v, str), where, "a text") is not None:
            self.media.append((where, obj))

    def reference(self, obj, where, bucket):
        if not isinstance(obj, dict):
            fault(where, "reference is not an object")
            return
        self.require(obj, "id", is_int, where, "an integer")
        doc = self.require(obj, "documentId", lambda v: isinstance(v, str) and v, where, "a text")
        if doc:
            bucket.append((where, doc))

    def recording(self, obj, where):
        if self.optional(obj, "narrator", lambda v: isinstance(v, dict), where, "a reference") is not None:
            self.reference(obj["narrator"], where + ".narrator", self.person_refs)
        self.optional(obj, "duration", is_num, where, "a number")
        if self.require(obj, "audio", lambda v: isinstance(v, dict), where, "a media object") is not None:
            self.media_object(obj["audio"], where + ".audio")

    def sound(self, obj, where):
        if not isinstance(obj, dict):
            fault(where, "sound is not an object")
            return
        self.optional(obj, "duration", is_num, where, "a number")
        if self.require(obj, "audio", lambda v: isinstance(v, dict), where, "a media object") is not None:
            self.media_object(obj["audio"], where + ".audio")

    def article(self, obj, where):
        if not isinstance(obj, dict):
            fault(where, "article is not an object")
            return
        if self.optional(obj, "author", lambda v: isinstance(v, dict), where, "a reference") is not None:
            self.reference(obj["author"], where + ".author", self.person_refs)
        self.optional(obj, "duration", is_num, where, "a number")
        body = self.require(obj, "body", lambda v: isinstance(v, str) and v.strip(), where, "a text")
        # Pictures inside the Markdown text load like any other image.
        for url in re.findall(r"!\[[^\]]*\]\(([^)\s]+)\)", body or ""):
            self.media.append((where + ".body", {"url": url, "inline": True}))
        refs = self.require(obj, "references", lambda v: isinstance(v, list), where, "an array")
        for i, r in enumerate(refs or []):
            self.require(r, "title", lambda v: isinstance(v, str) and v, f"{where}.references[{i}]", "a text")

    def id_fields(self, obj, where, legacy=True):
        self.require(obj, "id", is_int, where, "an integer")
        self.optional(obj, "itemLongId", lambda v: isinstance(v, str), where, "a text")
        if legacy:
            self.optional(obj, "itemLegacyId", is_int, where, "an integer")
        self.require(obj, "title", lambda v: isinstance(v, str) and v, where, "a text")

    def card(self, c, where):
        self.require(c, "id", is_int, where, "an integer")
        self.require(c, "documentId", lambda v: isinstance(v, str) and v, where, "a text")
        self.require(c, "title", lambda v: isinstance(v, str) and v, where, "a text")
        if self.require(c, "cover", lambda v: isinstance(v, dict), where, "a media object") is not None:
            self.media_object(c["cover"], where + ".cover")
        # Lenient fields: a wrong value would silently become the default, which is a data fault here.
        self.optional(c, "itemLongId", lambda v: isinstance(v, str), where, "a text")
        self.optional(c, "itemLegacyId", is_int, where, "an integer")
        self.optional(c, "subtitle", lambda v: isinstance(v, str), where, "a text")
        self.optional(c, "description", lambda v: isinstance(v, str), where, "a text")
        for flag in ("ordered", "comingSoon"):
            self.optional(c, flag, lambda v: isinstance(v, bool), where, "a boolean")
        if c.get("releasedAt") is None or parse_date(c["releasedAt"]) is None:
            fault(where, "releasedAt missing or not in a content date form")
        kind = c.get("type")
        if kind not in CARD_TYPES:
            fault(where, f"type {kind!r} is not a card type")
            return
        if kind == "course":
            items = self.require(c, "course", lambda v: isinstance(v, list), where, "an array")
            for i, item in enumerate(items or []):
                w = f"{where}.course[{i}]"
                comp = item.get("__component") if isinstance(item, dict) else None
                if comp == "set.session":
                    self.id_fields(item, w)
                    recs = self.require(item, "recordings", lambda v: isinstance(v, list), w, "an array")
                    for j, r in enumerate(recs or []):
                        self.recording(r, f"{w}.recordings[{j}]")
                    self.optional(item, "special", lambda v: isinstance(v, str), w, "a text")
                elif comp == "set.article":
                    self.id_fields(item, w, legacy=False)
                    if self.require(item, "article", lambda v: isinstance(v, dict), w, "an article") is not None:
                        self.article(item["article"], w + ".article")
                else:
                    fault(w, f"unknown course component {comp!r}")
        elif kind in ("session", "bedtimeStory"):
            recs = self.require(c, "recordings", lambda v: isinstance(v, list), where, "an array")
            for j, r in enumerate(recs or []):
                self.recording(r, f"{where}.recordings[{j}]")
            if not recs and not c.get("comingSoon"):
                fault(where, "a playable session without recordings")
        elif kind in ("soundSet", "musicSet"):
            items = self.require(c, "soundSet", lambda v: isinstance(v, list), where, "an array")
            for i, item in enumerate(items or []):
                w = f"{where}.soundSet[{i}]"
                self.id_fields(item, w)
                if self.require(item, "sound", lambda v: isinstance(v, dict), w, "a sound") is not None:
                    self.sound(item["sound"], w + ".sound")
        elif kind in ("sound", "music"):
            # Lenient on decoding, so a broken sound would silently vanish: require it here.
            if self.require(c, "sound", lambda v: isinstance(v, dict), where, "a sound") is not None:
                self.sound(c["sound"], where + ".sound")
        elif kind == "article":
            if self.require(c, "article", lambda v: isinstance(v, dict), where, "an article") is not None:
                self.article(c["article"], where + ".article")

    def page(self, p, where):
        self.require(p, "id", is_int, where, "an integer")
        self.require(p, "documentId", lambda v: isinstance(v, str) and v, where, "a text")
        self.optional(p, "key", lambda v: isinstance(v, str), where, "a text")
        sections = self.require(p, "sections", lambda v: isinstance(v, list), where, "an array")
        for i, s in enumerate(sections or []):
            w = f"{where}.sections[{i}]"
            self.require(s, "id", is_int, w, "an integer")
            self.optional(s, "title", lambda v: isinstance(v, str), w, "a text")
            self.optional(s, "subtitle", lambda v: isinstance(v, str), w, "a text")
            if self.optional(s, "cards", lambda v: isinstance(v, list), w, "an array") is not None:
                for j, r in enumerate(s["cards"]):
                    self.reference(r, f"{w}.cards[{j}]", self.card_refs)
            if s.get("special") is not None and s["special"] not in SPECIALS:
                fault(w, f"special {s['special']!r} is not a section special")
            if s.get("layout") is not None and s["layout"] not in LAYOUTS:
                fault(w, f"layout {s['layout']!r} is drawn as a plain list; use a known layout")
            if self.optional(s, "linkedPage", lambda v: isinstance(v, dict), w, "a reference") is not None:
                self.reference(s["linkedPage"], w + ".linkedPage", self.page_refs)
            if s.get("special") is None and not s.get("cards") and s.get("linkedPage") is None:
                fault(w, "a section that shows nothing")

    def person(self, p, where):
        self.require(p, "id", is_int, where, "an integer")
        self.require(p, "documentId", lambda v: isinstance(v, str) and v, where, "a text")
        self.require(p, "name", lambda v: isinstance(v, str) and v, where, "a text")
        self.optional(p, "subtitle", lambda v: isinstance(v, str), where, "a text")
        if self.require(p, "avatar", lambda v: isinstance(v, dict), where, "a media object") is not None:
            self.media_object(p["avatar"], where + ".avatar")
        if p.get("gender") is not None and p["gender"] not in ("male", "female"):
            fault(where, f"gender {p['gender']!r}")
        self.optional(p, "description", lambda v: isinstance(v, str), where, "a text")

    def daily(self, d, where):
        self.require(d, "id", is_int, where, "an integer")
        self.require(d, "documentId", lambda v: isinstance(v, str) and v, where, "a text")
        self.optional(d, "itemLongId", lambda v: isinstance(v, str), where, "a text")
        self.require(d, "title", lambda v: isinstance(v, str) and v, where, "a text")
        self.optional(d, "subtitle", lambda v: isinstance(v, str), where, "a text")
        if self.require(d, "cover", lambda v: isinstance(v, dict), where, "a media object") is not None:
            self.media_object(d["cover"], where + ".cover")
        if d.get("date") is not None and parse_date(d["date"]) is None:
            fault(where, f"date {d['date']!r} is in no content date form")
        recs = self.require(d, "recordings", lambda v: isinstance(v, list), where, "an array")
        for j, r in enumerate(recs or []):
            self.recording(r, f"{where}.recordings[{j}]")


def read_list(root, kind, lang):
    path = os.path.join(root, f"{kind}-{lang}.json")
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        fault(path, f"cannot be read ({e})")
        return None
    if raw.startswith(b"\xef\xbb\xbf"):
        fault(path, "starts with a byte-order mark")
    try:
        doc = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        fault(path, f"is not UTF-8 JSON ({e})")
        return None
    if not isinstance(doc, dict) or not isinstance(doc.get("data"), list):
        fault(path, "is not the envelope {\"data\": [...]}")
        return None
    return convert(doc["data"])


TEXT_FIELDS = {"title", "subtitle", "description", "body", "name"}


def skeleton(value):
    """The value with its translated texts blanked, to compare languages."""
    if isinstance(value, dict):
        return {k: ("<text>" if k in TEXT_FIELDS and isinstance(v, str) else skeleton(v)) for k, v in value.items()}
    if isinstance(value, list):
        return [skeleton(v) for v in value]
    return value


def texts(value, path=""):
    if isinstance(value, dict):
        for k, v in value.items():
            if k in TEXT_FIELDS and isinstance(v, str):
                yield path + "." + k, k, v
            else:
                yield from texts(v, path + "." + k)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from texts(v, f"{path}[{i}]")


def probe(path):
    try:
        out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_name,channels:format=duration",
                              "-of", "json", path], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        return None, str(e)
    info = json.loads(out)
    stream = (info.get("streams") or [{}])[0]
    return (stream.get("codec_name"), stream.get("channels"), float(info.get("format", {}).get("duration", 0))), None


def check_files(resources, used_urls, lang_lists):
    catalogue = os.path.join(resources, "catalogue")
    for url in sorted(used_urls):
        rel = url[len(RESOURCE_PREFIX):]
        path = os.path.normpath(os.path.join(resources, rel))
        if not path.startswith(catalogue + os.sep) or not os.path.isfile(path):
            fault(url, "does not name a shipped file")
            continue
        if path.endswith(".svg"):
            try:
                root = ET.parse(path).getroot()
                if not root.tag.endswith("svg"):
                    fault(url, "root element is not svg")
            except ET.ParseError as e:
                fault(url, f"is not well-formed SVG ({e})")
        elif path.endswith(".png"):
            with open(path, "rb") as f:
                if f.read(8) != b"\x89PNG\r\n\x1a\n":
                    fault(url, "is not a PNG")
        elif path.endswith(".mp3"):
            info, error = probe(path)
            if info is None:
                fault(url, f"cannot be probed ({error})")
                continue
            codec, channels, duration = info
            if codec != "mp3":
                fault(url, f"codec {codec}")
            if duration < 5:
                fault(url, f"only {duration:.1f} s long")
        else:
            fault(url, "has an unexpected extension")
    # Every shipped file is used by the catalogue or is a player loop.
    for sub in ("media", "images"):
        folder = os.path.join(catalogue, sub)
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            url = f"{RESOURCE_PREFIX}catalogue/{sub}/{name}"
            stem = name.rsplit(".", 1)[0]
            if url not in used_urls and stem not in MELODIES + ["breathing"]:
                fault(url, "is shipped but nothing refers to it")
    for name in MELODIES + ["breathing"]:
        if not os.path.isfile(os.path.join(catalogue, "media", name + ".mp3")):
            fault(name, "the player loop is missing")
    total = 0
    for dirpath, _, files in os.walk(catalogue):
        total += sum(os.path.getsize(os.path.join(dirpath, f)) for f in files)
    if total > SIZE_LIMIT:
        fault(catalogue, f"{total / 1e6:.2f} MB is over the size budget")
    return total


def check_narration_lengths(resources, narrated_urls):
    for url in sorted(narrated_urls):
        path = os.path.join(resources, url[len(RESOURCE_PREFIX):])
        if os.path.isfile(path):
            info, _ = probe(path)
            if info and not (20 <= info[2] <= 62):
                fault(url, f"narration of {info[2]:.1f} s is outside 20-60 s")
            if info and info[1] != 1:
                fault(url, "narration is not mono")


def check_shared_lists(root, english):
    """The back end starts with these lists: each id must name a daily practice or a card."""
    path = os.path.join(root, "shared-lists.json")
    try:
        with open(path, encoding="utf-8") as f:
            lists = json.load(f)
    except (OSError, ValueError) as error:
        fault(path, f"cannot be read: {error}")
        return
    if not english or any(v is None for v in english.values()):
        return
    known = {
        "dailyPractice": {d.get("itemLongId") for d in english["daily-practices"]},
        "recommendations": {c.get("documentId") for c in english["cards"]},
    }
    for name, ids in known.items():
        listed = lists.get(name)
        if not isinstance(listed, list) or not listed:
            fault(path, f"{name!r} is not a list of ids")
            continue
        for doc in listed:
            if doc not in ids:
                fault(path, f"{name} names {doc!r}, which the catalogue does not hold")
    check_daily_quote(root, path, lists.get("dailyQuote"))


def check_daily_quote(root, path, days):
    """The quote of the day: one picture a day in each of the app's languages, each a shipped
    square SVG, and every shipped quote picture named by a day."""
    if not isinstance(days, list) or not days:
        fault(path, "'dailyQuote' is not a list of days")
        return
    named = set()
    for number, day in enumerate(days, 1):
        if not isinstance(day, dict) or sorted(day) != sorted(QUOTE_LANGUAGES):
            fault(path, f"dailyQuote day {number} does not name a picture in every language")
            continue
        for url in day.values():
            rel = url[len(RESOURCE_PREFIX):] if isinstance(url, str) and url.startswith(RESOURCE_PREFIX) else ""
            file = os.path.normpath(os.path.join(root, os.pardir, rel))
            if not rel.startswith("catalogue/quotes/") or not os.path.isfile(file):
                fault(path, f"dailyQuote names {url!r}, which is not a shipped quote picture")
                continue
            named.add(os.path.basename(file))
            try:
                svg = ET.parse(file).getroot()
            except ET.ParseError as e:
                fault(url, f"is not well-formed SVG ({e})")
                continue
            if not svg.tag.endswith("svg") or svg.get("width") != svg.get("height"):
                fault(url, "is not a square SVG picture")
    folder = os.path.join(root, "quotes")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name not in named:
            fault(f"{RESOURCE_PREFIX}catalogue/quotes/{name}", "is shipped but no day names it")


def main(resources):
    root = os.path.join(resources, "catalogue")
    all_lists = {}
    used_urls = set()
    narrated_urls = set()
    for lang in LANGUAGES:
        checker = Checker(root, lang)
        lists = {kind: read_list(root, kind, lang) for kind in KINDS}
        all_lists[lang] = lists
        if any(v is None for v in lists.values()):
            continue
        for i, c in enumerate(lists["cards"]):
            checker.card(c, f"cards-{lang}[{i}]")
        for i, p in enumerate(lists["pages"]):
            checker.page(p, f"pages-{lang}[{i}]")
        for i, p in enumerate(lists["people"]):
            checker.person(p, f"people-{lang}[{i}]")
        for i, d in enumerate(lists["daily-practices"]):
            checker.daily(d, f"daily-practices-{lang}[{i}]")

        cards = {c.get("documentId"): c for c in lists["cards"]}
        people = {p.get("documentId"): p for p in lists["people"]}
        pages = {p.get("documentId"): p for p in lists["pages"]}
        for kind, items in lists.items():
            ids = [x.get("documentId") for x in items]
            if len(ids) != len(set(ids)):
                fault(f"{kind}-{lang}", "document ids repeat")
        for where, doc in checker.card_refs:
            if doc not in cards:
                fault(where, f"card {doc} is not in the cards list")
        for where, doc in checker.person_refs:
            if doc not in people:
                fault(where, f"person {doc} is not in the people list")
        for where, doc in checker.page_refs:
            target = pages.get(doc)
            if target is None or not target.get("key"):
                fault(where, f"page {doc} is not a keyed page of the pages list")
        section_ids = [s.get("id") for p in lists["pages"] for s in p.get("sections", [])]
        if len(section_ids) != len(set(section_ids)):
            fault(f"pages-{lang}", "section ids repeat")
        keys = [p.get("key") for p in lists["pages"]]
        for key in PAGE_KEYS:
            if key not in keys:
                fault(f"pages-{lang}", f"no page with the key {key!r}")
        if len(keys) != len(set(keys)):
            fault(f"pages-{lang}", "page keys repeat")
        specials = {s.get("special") for p in lists["pages"] for s in p.get("sections", [])}
        layouts = {s.get("layout") for p in lists["pages"] for s in p.get("sections", [])}
        for name in SPECIALS:
            if name not in specials:
                fault(f"pages-{lang}", f"no section with the special {name!r}")
        for name in LAYOUTS:
            if name not in layouts:
                fault(f"pages-{lang}", f"no section with the layout {name!r}")
        types = {c.get("type") for c in lists["cards"]}
        for name in CARD_TYPES:
            if name not in types:
                fault(f"cards-{lang}", f"no card of type {name!r}")
        for doc in SOS_IDS:
            if doc not in cards:
                fault(f"cards-{lang}", f"SOS card {doc} missing")
        for doc in WHITE_NOISE_IDS:
            if cards.get(doc, {}).get("type") != "soundSet":
                fault(f"cards-{lang}", f"white-noise sound set {doc} missing")
        # Listening history, favourites and today's practice name items by long or legacy id, and
        # the first match wins: each id must name one item only.
        long_ids, legacy_ids = [], []
        for c in lists["cards"]:
            entries = [c] + list(c.get("course") or []) + list(c.get("soundSet") or [])
            for e in entries:
                if e.get("itemLongId"):
                    long_ids.append(e["itemLongId"])
                if e.get("itemLegacyId") is not None:
                    legacy_ids.append(e["itemLegacyId"])
        long_ids += [d["itemLongId"] for d in lists["daily-practices"] if d.get("itemLongId")]
        for name, ids in (("long", long_ids), ("legacy", legacy_ids)):
            repeated = sorted({str(i) for i in ids if ids.count(i) > 1})
            if repeated:
                fault(f"cards-{lang}", f"{name} ids name more than one item: {repeated}")
        genders = {p.get("gender") for p in lists["people"]}
        if not {"male", "female"} <= genders:
            fault(f"people-{lang}", "narrators of both genders are needed")
        # Media objects: one id and document id per address, consistently.
        by_url = {}
        for where, m in checker.media:
            used_urls.add(m["url"])
            if not m["url"].startswith(RESOURCE_PREFIX + "catalogue/"):
                fault(where, f"address {m['url']!r} is not a shipped resource")
            if m.get("inline"):
                continue
            seen = by_url.setdefault(m["url"], (m.get("id"), m.get("documentId")))
            if seen != (m.get("id"), m.get("documentId")):
                fault(where, f"{m['url']} carries two identities")
            if where.endswith(".audio") and ".recordings[" in where:
                narrated_urls.add(m["url"])

    english = all_lists.get("en")
    for lang in LANGUAGES[1:]:
        lists = all_lists.get(lang)
        if not english or not lists or any(v is None for v in list(lists.values()) + list(english.values())):
            continue
        for kind in KINDS:
            if skeleton(lists[kind]) != skeleton(english[kind]):
                fault(f"{kind}-{lang}", "structure differs from the English list")
                continue
            base = {p: v for p, _, v in texts(english[kind])}
            same = [p for p, k, v in texts(lists[kind]) if k not in TRANSLATION_EXEMPT and v == base.get(p) and v not in INTERNATIONAL_TEXTS]
            if same:
                fault(f"{kind}-{lang}", f"texts left in English: {same[:5]}")

    check_shared_lists(root, all_lists.get("en"))
    total = check_files(resources, used_urls, all_lists)
    check_narration_lengths(resources, narrated_urls)
    if faults:
        print("\n".join(faults), file=sys.stderr)
        print(f"catalogue: {len(faults)} faults", file=sys.stderr)
        return 1
    cards = len(all_lists["en"]["cards"])
    print(f"catalogue: valid; {len(LANGUAGES)} languages, {cards} cards each, "
          f"{len(used_urls)} media and images, {total / 1e6:.2f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
