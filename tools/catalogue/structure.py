"""The shape of the shipped catalogue: every card, page, person and daily practice, with the
media each one uses. Texts live in texts/<language>.json under the keys named here; narration
scripts live in narration/<name>.txt. Everything else (ids, addresses) is derived here so that a
rebuild gives identical bytes."""

import hashlib
import uuid

LANGUAGES = ["en", "nl", "de", "it", "ru", "es", "fr", "ja", "pt"]

RESOURCE_BASE = "zova-resource:///catalogue"

# Document ids that other parts of the app look for by value.
SOS_IDS = [
    "m9044oik1d0bg2g0q6xovlit",
    "jp95l7wl0o1h9euk2ljadovt",
    "yxs3xyeu7ndt2tsxvcfz8971",
    "vy3netzg3uqfmj932zba9d5a",
    "wefdebjepyux5v7jg85ie7kc",
    "txwknf8dyajxjxnrex772hrf",
    "fxvfo7apnydo972pewus1tno",
]
WHITE_NOISE_IDS = ["q2wbb0i5map24fl4exa7z2gm", "heiaq2jf04pg5l0sy9zcznmp"]

_ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz"


def document_id(slug):
    """A 24-character lower-case id, stable for a slug, in the content service's style."""
    digest = int.from_bytes(hashlib.sha256(("zova-catalogue:" + slug).encode()).digest(), "big")
    chars = []
    for _ in range(24):
        digest, rest = divmod(digest, 36)
        chars.append(_ALPHABET[rest])
    return "".join(chars)


_LONG_ID_NAMESPACE = uuid.UUID("6f1c2f4e-3b7a-5d2e-9c41-0a7e5b3c9d12")


def long_id(slug):
    return str(uuid.uuid5(_LONG_ID_NAMESPACE, slug))


# --- people -------------------------------------------------------------------------------
# voice: the espeak-ng voice that narrates for this person (None: writes, does not narrate).
PEOPLE = [
    dict(slug="maren", id=11, name="Maren Solvik", gender="female", voice="en-gb+f3", pitch=48, speed=150,
         avatar="avatar-maren.svg"),
    dict(slug="ilse", id=12, name="Ilse Varro", gender="female", voice="en-us+f4", pitch=40, speed=146,
         avatar="avatar-ilse.svg"),
    dict(slug="tomas", id=13, name="Tomas Kettering", gender="male", voice="en-gb+m3", pitch=34, speed=148,
         avatar="avatar-tomas.svg"),
    dict(slug="arlo", id=14, name="Arlo Brennick", gender="male", voice="en-us+m7", pitch=30, speed=144,
         avatar="avatar-arlo.svg"),
    dict(slug="noor", id=15, name="Noor Calloway", gender=None, voice=None, avatar="avatar-noor.svg"),
]
PERSON_BY_SLUG = {p["slug"]: p for p in PEOPLE}

# --- narrated recordings ----------------------------------------------------------------------
# name -> (narrator slug, bed).  The script is narration/<name>.txt; the file media/<name>.mp3.
NARRATIONS = {
    "morning-clarity-short-maren": ("maren", "drone-warm"),
    "morning-clarity-long-maren": ("maren", "drone-warm"),
    "morning-clarity-short-tomas": ("tomas", "drone-warm"),
    "morning-clarity-long-tomas": ("tomas", "drone-warm"),
    "sos-panic": ("maren", "drone-soft"),
    "sos-anger": ("arlo", "drone-soft"),
    "sos-grounding": ("ilse", "drone-soft"),
    "sos-switch-off": ("tomas", "drone-night"),
    "sos-conversation": ("maren", "drone-soft"),
    "sos-overwhelm": ("arlo", "drone-soft"),
    "foundations-intro": ("maren", "drone-warm"),
    "foundations-counting-ilse": ("ilse", "drone-warm"),
    "foundations-counting-arlo": ("arlo", "drone-warm"),
    "foundations-noting-short": ("tomas", "drone-warm"),
    "foundations-noting-long": ("tomas", "drone-warm"),
    "foundations-soundscape": ("ilse", "loop:ocean"),
    "story-lighthouse-ilse": ("ilse", "drone-night"),
    "story-lighthouse-arlo": ("arlo", "drone-night"),
    "story-night-train": ("tomas", "drone-night"),
    "alcohol-day-one": ("maren", "drone-soft"),
    "alcohol-evening-wave": ("tomas", "drone-soft"),
    "smoking-first-breath": ("ilse", "drone-soft"),
    "smoking-urge-surfing": ("arlo", "drone-soft"),
    "gambling-urge": ("maren", "drone-soft"),
}

# Loops made from noise and tones. The thirteen background melodies keep the player's names.
MELODIES = ["fields", "rain", "forest", "ocean", "water", "bonfire", "planetarium", "ambient",
            "tibetan", "birds", "space", "river", "drops"]
EXTRA_LOOPS = ["white-noise", "pink-noise", "brown-noise", "fan", "cabin", "evening-chords"]

# --- media objects --------------------------------------------------------------------------
_media_ids = {}


def media(folder, file_name):
    """The media object for a shipped file; the same file always gets the same id."""
    key = folder + "/" + file_name
    if key not in _media_ids:
        _media_ids[key] = 5000 + len(_media_ids) + 1
    return {"id": _media_ids[key], "document_id": document_id("media:" + key),
            "url": f"{RESOURCE_BASE}/{folder}/{file_name}"}


def audio(name):
    return media("media", name + ".mp3")


def image(name):
    return media("images", name)


def ref(doc_id, num_id):
    return {"id": num_id, "document_id": doc_id}


# --- cards ----------------------------------------------------------------------------------
# Recording: (narration or loop name, narrator slug or None, duration in minutes or None).
# Durations are the length labels by which the player picks a version.


def rec(name, narrator, duration):
    return dict(audio=name, narrator=narrator, duration=duration)


CARDS = [
    # Courses
    dict(slug="foundations", id=101, type="course", legacy=101, ordered=True, released="2024-03-12",
         cover="cover-foundations.svg", subtitle=True,
         course=[
             dict(kind="session", slug="foundations-intro", id=1011, legacy=1011, special="tutorial",
                  recordings=[rec("foundations-intro", "maren", 3)]),
             dict(kind="article", slug="foundations-wandering", id=1012, article="wandering"),
             dict(kind="session", slug="foundations-counting", id=1013, legacy=1013,
                  recordings=[rec("foundations-counting-ilse", "ilse", 10),
                              rec("foundations-counting-arlo", "arlo", 10)]),
             dict(kind="session", slug="foundations-noting", id=1014, legacy=1014,
                  recordings=[rec("foundations-noting-short", "tomas", 5),
                              rec("foundations-noting-long", "tomas", 10)]),
             dict(kind="session", slug="foundations-soundscape", id=1015, special="soundscapeMeditation",
                  recordings=[rec("foundations-soundscape", "ilse", 5)]),
             dict(kind="session", slug="foundations-silent", id=1016, special="timed10", recordings=[]),
         ]),
    dict(slug="clear-mornings", id=102, type="course", ordered=True, released="2026-06-02",
         cover="cover-clear-mornings.svg", subtitle=True,
         course=[
             dict(kind="session", slug="clear-mornings-day-one", id=1021,
                  recordings=[rec("alcohol-day-one", "maren", 5)]),
             dict(kind="article", slug="clear-mornings-cravings", id=1022, article="cravings"),
             dict(kind="session", slug="clear-mornings-evening", id=1023,
                  recordings=[rec("alcohol-evening-wave", "tomas", 5)]),
         ]),
    dict(slug="breathe-free", id=103, type="course", ordered=False, released="2026-12-18",
         cover="cover-breathe-free.svg", subtitle=True,
         course=[
             dict(kind="session", slug="breathe-free-first", id=1031,
                  recordings=[rec("smoking-first-breath", "ilse", 5)]),
             dict(kind="session", slug="breathe-free-surfing", id=1032,
                  recordings=[rec("smoking-urge-surfing", "arlo", 5)]),
         ]),
    dict(slug="kindness", id=104, type="course", ordered=True, coming_soon=True, released="2027-01-20",
         cover="cover-kindness.svg", subtitle=True, course=[]),
    # Single sessions
    dict(slug="morning-clarity", id=111, type="session", released="2026-12-22", cover="cover-morning-clarity.svg",
         subtitle=True,
         recordings=[rec("morning-clarity-short-maren", "maren", 5), rec("morning-clarity-long-maren", "maren", 10),
                     rec("morning-clarity-short-tomas", "tomas", 5), rec("morning-clarity-long-tomas", "tomas", 10)]),
    dict(slug="sos-panic", doc=SOS_IDS[0], id=112, type="session", legacy=1120, released="2025-02-10",
         cover="cover-sos-panic.svg", recordings=[rec("sos-panic", "maren", 2)]),
    dict(slug="sos-anger", doc=SOS_IDS[1], id=113, type="session", legacy=1130, released="2025-02-10",
         cover="cover-sos-anger.svg", recordings=[rec("sos-anger", "arlo", 2)]),
    dict(slug="sos-box-breathing", doc=SOS_IDS[2], id=114, type="breathing", released="2025-03-04",
         cover="cover-box-breathing.svg"),
    dict(slug="sos-grounding", doc=SOS_IDS[3], id=115, type="session", released="2025-05-19",
         cover="cover-sos-grounding.svg", recordings=[rec("sos-grounding", "ilse", 3)]),
    dict(slug="sos-switch-off", doc=SOS_IDS[4], id=116, type="session", released="2025-09-08",
         cover="cover-sos-switch-off.svg", recordings=[rec("sos-switch-off", "tomas", 3)]),
    dict(slug="sos-conversation", doc=SOS_IDS[5], id=117, type="session", released="2026-04-14",
         cover="cover-sos-conversation.svg", recordings=[rec("sos-conversation", "maren", 2)]),
    dict(slug="sos-overwhelm", doc=SOS_IDS[6], id=118, type="session", released="2026-12-27",
         cover="cover-sos-overwhelm.svg", recordings=[rec("sos-overwhelm", "arlo", 2)]),
    dict(slug="urge-to-bet", id=119, type="session", released="2026-10-05", cover="cover-urge-to-bet.svg",
         subtitle=True, recordings=[rec("gambling-urge", "maren", 5)]),
    # Bedtime stories
    dict(slug="lighthouse", id=121, type="bedtimeStory", released="2026-12-29", cover="cover-lighthouse.svg",
         subtitle=True,
         recordings=[rec("story-lighthouse-ilse", "ilse", 15), rec("story-lighthouse-arlo", "arlo", 15)]),
    dict(slug="night-train", id=122, type="bedtimeStory", legacy=1220, released="2024-11-21",
         cover="cover-night-train.svg", subtitle=True, recordings=[rec("story-night-train", "tomas", 20)]),
    # Sound sets
    dict(slug="nature-walk", id=131, type="soundSet", legacy=1310, released="2024-06-30", cover="cover-nature-walk.svg",
         subtitle=True,
         sound_set=[dict(slug="nature-forest", id=1311, legacy=1311, loop="forest", duration=30),
                    dict(slug="nature-river", id=1312, legacy=1312, loop="river", duration=30),
                    dict(slug="nature-birds", id=1313, legacy=1313, loop="birds", duration=30),
                    dict(slug="nature-fields", id=1314, legacy=1314, loop="fields", duration=30)]),
    dict(slug="white-noise", doc=WHITE_NOISE_IDS[0], id=132, type="soundSet", released="2025-01-15",
         cover="cover-white-noise.svg", subtitle=True,
         sound_set=[dict(slug="noise-white", id=1321, loop="white-noise", duration=60),
                    dict(slug="noise-pink", id=1322, loop="pink-noise", duration=60),
                    dict(slug="noise-brown", id=1323, loop="brown-noise", duration=60)]),
    dict(slug="steady-hum", doc=WHITE_NOISE_IDS[1], id=133, type="soundSet", released="2025-08-21",
         cover="cover-steady-hum.svg", subtitle=True,
         sound_set=[dict(slug="hum-fan", id=1331, loop="fan", duration=60),
                    dict(slug="hum-cabin", id=1332, loop="cabin", duration=60),
                    dict(slug="hum-rain", id=1333, loop="rain", duration=60)]),
    # Single sounds
    dict(slug="rain-roof", id=141, type="sound", legacy=1410, released="2024-02-02", cover="cover-rain-roof.svg",
         sound=dict(loop="rain", duration=45)),
    dict(slug="ocean-dusk", id=142, type="sound", released="2025-07-07", cover="cover-ocean-dusk.svg",
         sound=dict(loop="ocean", duration=45)),
    dict(slug="campfire", id=143, type="sound", released="2026-12-12", cover="cover-campfire.svg",
         sound=dict(loop="bonfire", duration=30)),
    dict(slug="water-drops", id=144, type="sound", released="2025-11-03", cover="cover-water-drops.svg",
         sound=dict(loop="drops", duration=30)),
    # Music
    dict(slug="ambient-drift", id=151, type="musicSet", released="2025-10-10", cover="cover-ambient-drift.svg",
         subtitle=True,
         sound_set=[dict(slug="drift-ambient", id=1511, loop="ambient", duration=20),
                    dict(slug="drift-planetarium", id=1512, loop="planetarium", duration=20),
                    dict(slug="drift-space", id=1513, loop="space", duration=20),
                    dict(slug="drift-water", id=1514, loop="water", duration=20)]),
    dict(slug="singing-bowls", id=152, type="music", legacy=1520, released="2024-08-14", cover="cover-singing-bowls.svg",
         sound=dict(loop="tibetan", duration=15)),
    dict(slug="evening-chords", id=153, type="music", released="2026-12-05", cover="cover-evening-chords.svg",
         sound=dict(loop="evening-chords", duration=20)),
    # Articles
    dict(slug="worry-list", id=161, type="article", released="2025-04-01", cover="cover-worry-list.svg",
         subtitle=True, article="worry-list"),
    dict(slug="slow-breathing", id=162, type="article", released="2024-09-09", cover="cover-slow-breathing.svg",
         subtitle=True, article="slow-breathing"),
    dict(slug="when-bet-calls", id=163, type="article", released="2026-11-02", cover="cover-when-bet-calls.svg",
         subtitle=True, article="when-bet-calls"),
    dict(slug="first-week", id=164, type="article", released="2026-07-15", cover="cover-first-week.svg",
         subtitle=True, article="first-week"),
    # Breathing
    dict(slug="breath-478", id=171, type="breathing", released="2025-06-06", cover="cover-breath-478.svg",
         subtitle=True),
    dict(slug="coherent-breathing", id=172, type="breathing", released="2026-03-03",
         cover="cover-coherent-breathing.svg", subtitle=True),
]

for _card in CARDS:
    _card.setdefault("doc", document_id("card:" + _card["slug"]))
CARD_BY_SLUG = {c["slug"]: c for c in CARDS}

# Articles: author, reading minutes and the number of references (texts under article.<slug>.*).
ARTICLES = {
    "wandering": dict(author="noor", duration=3, references=1),
    "cravings": dict(author="noor", duration=4, references=2),
    "worry-list": dict(author="noor", duration=4, references=2),
    "slow-breathing": dict(author="ilse", duration=5, references=2),
    "when-bet-calls": dict(author="noor", duration=4, references=1),
    "first-week": dict(author=None, duration=3, references=0),
}

# --- pages ----------------------------------------------------------------------------------
# A section: texts under section.<page>.<n>.title/subtitle when marked; cards by slug.


def section(n, cards=None, special=None, layout=None, linked=None, title=True, subtitle=False):
    return dict(n=n, cards=cards, special=special, layout=layout, linked=linked, title=title, subtitle=subtitle)


PAGES = [
    dict(slug="home", key="home", id=1, sections=[
        section(1, special="recents", layout="carousel", cards=[]),
        section(2, special="recommendations", layout="carousel", cards=[]),
        section(3, special="dailyPractice", layout="landscapeList", subtitle=True, cards=["morning-clarity"]),
        section(4, special="sos", layout="carouselSmall", subtitle=True, cards=[]),
        section(5, special="newlyAdded", layout="carousel", cards=[]),
        section(6, special="favorites", layout="carouselSmall", cards=[]),
    ]),
    dict(slug="library", key="library", id=2, sections=[
        section(1, special="dailyPractice", layout="landscapeList", subtitle=True, cards=["morning-clarity"]),
        section(2, layout="portraitGrid", subtitle=True,
                cards=["foundations", "clear-mornings", "breathe-free", "kindness"]),
        section(3, layout="carousel", linked="all-courses", subtitle=True),
        section(4, special="sos", layout="carouselSmall", subtitle=True),
        section(5, layout="landscapeList", cards=["morning-clarity", "sos-grounding", "sos-switch-off", "urge-to-bet"]),
        section(6, layout="carouselSmall", subtitle=True,
                cards=["breath-478", "coherent-breathing", "sos-box-breathing"]),
        section(7, layout="squareGrid", cards=["worry-list", "slow-breathing", "first-week"]),
        section(8, special="recommendations", layout="carousel"),
        section(9, special="favorites", layout="carouselSmall"),
        section(10, special="recents", layout="carousel"),
    ]),
    dict(slug="sleep", key="sleep", id=3, sections=[
        section(1, layout="carousel", subtitle=True, cards=["lighthouse", "night-train"]),
        section(2, layout="squareGrid", cards=["rain-roof", "ocean-dusk", "white-noise", "steady-hum"]),
        section(3, layout="landscapeList", subtitle=True, cards=["breath-478", "sos-switch-off", "worry-list"]),
        section(4, layout="carousel", linked="all-sleep-stories"),
    ]),
    dict(slug="sounds", key="sounds", id=4, sections=[
        section(1, layout="carousel", subtitle=True, cards=["nature-walk", "white-noise", "steady-hum"]),
        section(2, layout="squareGrid", cards=["rain-roof", "ocean-dusk", "campfire", "water-drops"]),
        section(3, layout="portraitGrid", subtitle=True,
                cards=["ambient-drift", "singing-bowls", "evening-chords"]),
        section(4, special="newlyAdded", layout="carousel"),
    ]),
    dict(slug="alcohol", key="alcohol", id=5, sections=[
        section(1, layout="landscapeList", subtitle=True, cards=["clear-mornings"]),
        section(2, layout="carouselSmall", cards=["sos-panic", "sos-overwhelm", "coherent-breathing"]),
        section(3, layout="squareGrid", cards=["first-week", "worry-list"]),
        section(4, special="sos", layout="carouselSmall"),
    ]),
    dict(slug="smoking", key="smoking", id=6, sections=[
        section(1, layout="landscapeList", subtitle=True, cards=["breathe-free"]),
        section(2, layout="carouselSmall", cards=["sos-box-breathing", "breath-478", "sos-grounding"]),
        section(3, layout="squareGrid", cards=["slow-breathing", "first-week"]),
        section(4, layout="carousel", linked="all-courses"),
    ]),
    dict(slug="gambling", key="gambling", id=7, sections=[
        section(1, layout="landscapeList", subtitle=True, cards=["urge-to-bet"]),
        section(2, layout="squareGrid", cards=["when-bet-calls", "first-week"]),
        section(3, layout="carouselSmall", cards=["sos-anger", "sos-overwhelm", "sos-conversation"]),
        section(4, special="recommendations", layout="carousel"),
    ]),
    dict(slug="all-courses", key="allCourses", id=8, sections=[
        section(1, layout="portraitGrid", cards=["foundations", "clear-mornings", "breathe-free", "kindness"]),
    ]),
    dict(slug="all-sleep-stories", key="allSleepStories", id=9, sections=[
        section(1, layout="portraitGrid", cards=["lighthouse", "night-train"]),
        section(2, layout="landscapeList", cards=["breath-478", "rain-roof"]),
    ]),
]
for _page in PAGES:
    _page["doc"] = document_id("page:" + _page["slug"])
PAGE_BY_SLUG = {p["slug"]: p for p in PAGES}

# --- daily practices --------------------------------------------------------------------------
DAILY = [
    dict(slug="daily-gentle-start", id=201, date="2026-12-30", cover="cover-daily-gentle-start.svg", subtitle=True,
         recordings=[rec("morning-clarity-short-maren", "maren", 5), rec("morning-clarity-short-tomas", "tomas", 5)]),
    dict(slug="daily-midday-reset", id=202, date="2026-12-31", cover="cover-daily-midday-reset.svg", subtitle=True,
         recordings=[rec("sos-grounding", "ilse", 3)]),
    dict(slug="daily-evening-unwind", id=203, date="2027-01-01", cover="cover-daily-evening-unwind.svg",
         subtitle=True,
         recordings=[rec("foundations-noting-short", "tomas", 5), rec("foundations-noting-long", "tomas", 10)]),
    dict(slug="daily-open-awareness", id=204, date=None, cover="cover-daily-open-awareness.svg", subtitle=False,
         recordings=[rec("foundations-counting-ilse", "ilse", 10), rec("foundations-counting-arlo", "arlo", 10)]),
]
for _daily in DAILY:
    _daily["doc"] = document_id("daily:" + _daily["slug"])

# --- shared lists ------------------------------------------------------------------------------
# What the back end recommends to everyone ("Recommended for you", cards by slug) until it is told
# otherwise. A new back end starts with this list and with the daily practices above, in turn.
RECOMMENDED = ["foundations", "lighthouse", "breath-478", "rain-roof", "kindness", "nature-walk"]
