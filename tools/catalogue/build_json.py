#!/usr/bin/env python3
"""Writes resources/catalogue/<kind>-<language>.json from structure.py and texts/<language>.json.

Each file is the content envelope {"data": [...]} with keys in snake case, sorted, and dates in
the content encoder's form (ISO 8601 in UTC with milliseconds)."""

import json
import os
import sys

import quotes as Q
import structure as S

HERE = os.path.dirname(os.path.abspath(__file__))


def load_texts(lang):
    """texts/<language>.txt: entries that start with a line "@key"; the lines after it, up to the
    next entry, are the text (blank lines at either end dropped, inner line breaks kept)."""
    table, key, lines = {}, None, []

    def close():
        if key is not None:
            if key in table:
                raise SystemExit(f"texts/{lang}.txt: {key!r} appears twice")
            table[key] = "\n".join(lines).strip("\n")

    with open(os.path.join(HERE, "texts", lang + ".txt"), encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n").rstrip()
            if line.startswith("@"):
                close()
                key, lines = line[1:].strip(), []
            elif key is not None:
                lines.append(line)
    close()
    return table


class Texts:
    def __init__(self, lang):
        self.lang = lang
        self.table = load_texts(lang)
        self.used = set()

    def __call__(self, key):
        if key not in self.table:
            raise SystemExit(f"texts/{self.lang}.txt: missing text {key!r}")
        value = self.table[key]
        if not isinstance(value, str) or not value.strip():
            raise SystemExit(f"texts/{self.lang}.txt: empty text {key!r}")
        self.used.add(key)
        return value

    def get(self, key, default):
        """A text that a language may give and otherwise reads as `default`."""
        return self(key) if key in self.table else default


def timestamp(day, time="09:00:00"):
    return f"{day}T{time}.000Z"


def person_ref(slug):
    person = S.PERSON_BY_SLUG[slug]
    return S.ref(S.document_id("person:" + slug), person["id"])


def recording(r):
    out = {"audio": S.audio(r["audio"])}
    if r["narrator"]:
        out["narrator"] = person_ref(r["narrator"])
    if r["duration"] is not None:
        out["duration"] = r["duration"]
    return out


def article(name, t):
    info = S.ARTICLES[name]
    out = {"body": t(f"article.{name}.body"), "duration": info["duration"],
           "references": [{"title": t(f"article.{name}.ref.{i + 1}")} for i in range(info["references"])]}
    if info["author"]:
        out["author"] = person_ref(info["author"])
    return out


def sound(loop, duration):
    return {"audio": S.audio(loop), "duration": duration}


def course_item(item, t):
    out = {"id": item["id"], "item_long_id": S.long_id("item:" + item["slug"]),
           "title": t(f"item.{item['slug']}.title")}
    if item["kind"] == "session":
        out["__component"] = "set.session"
        if item.get("legacy"):
            out["item_legacy_id"] = item["legacy"]
        out["recordings"] = [recording(r) for r in item["recordings"]]
        if item.get("special"):
            out["special"] = item["special"]
    else:
        out["__component"] = "set.article"
        out["article"] = article(item["article"], t)
    return out


def card(c, t):
    out = {"id": c["id"], "document_id": c["doc"], "item_long_id": S.long_id("card:" + c["slug"]),
           "title": t(f"card.{c['slug']}.title"), "cover": S.image(c["cover"]), "type": c["type"],
           "ordered": bool(c.get("ordered", False)), "coming_soon": bool(c.get("coming_soon", False)),
           "description": t(f"card.{c['slug']}.description"), "released_at": timestamp(c["released"])}
    if c.get("legacy"):
        out["item_legacy_id"] = c["legacy"]
    if c.get("subtitle"):
        out["subtitle"] = t(f"card.{c['slug']}.subtitle")
    kind = c["type"]
    if kind == "course":
        out["course"] = [course_item(i, t) for i in c["course"]]
    elif kind in ("session", "bedtimeStory"):
        out["recordings"] = [recording(r) for r in c["recordings"]]
    elif kind in ("soundSet", "musicSet"):
        items = []
        for i in c["sound_set"]:
            entry = {"id": i["id"], "item_long_id": S.long_id("item:" + i["slug"]),
                     "title": t(f"item.{i['slug']}.title"), "sound": sound(i["loop"], i["duration"])}
            if i.get("legacy"):
                entry["item_legacy_id"] = i["legacy"]
            items.append(entry)
        out["sound_set"] = items
    elif kind in ("sound", "music"):
        out["sound"] = sound(c["sound"]["loop"], c["sound"]["duration"])
    elif kind == "article":
        out["article"] = article(c["article"], t)
    return out


def page(p, t):
    sections = []
    for s in p["sections"]:
        out = {"id": p["id"] * 100 + s["n"]}
        if s["title"]:
            out["title"] = t(f"section.{p['slug']}.{s['n']}.title")
        if s["subtitle"]:
            out["subtitle"] = t(f"section.{p['slug']}.{s['n']}.subtitle")
        if s["cards"] is not None:
            out["cards"] = [S.ref(S.CARD_BY_SLUG[slug]["doc"], S.CARD_BY_SLUG[slug]["id"]) for slug in s["cards"]]
        if s["special"]:
            out["special"] = s["special"]
        if s["layout"]:
            out["layout"] = s["layout"]
        if s["linked"]:
            linked = S.PAGE_BY_SLUG[s["linked"]]
            out["linked_page"] = S.ref(linked["doc"], linked["id"])
        sections.append(out)
    return {"id": p["id"], "document_id": p["doc"], "key": p["key"], "sections": sections}


def person(p, t):
    out = {"id": p["id"], "document_id": S.document_id("person:" + p["slug"]),
           "name": t.get(f"person.{p['slug']}.name", p["name"]),
           "subtitle": t(f"person.{p['slug']}.subtitle"), "avatar": S.image(p["avatar"]),
           "description": t(f"person.{p['slug']}.description")}
    if p["gender"]:
        out["gender"] = p["gender"]
    return out


def daily(d, t):
    out = {"id": d["id"], "document_id": d["doc"], "item_long_id": S.long_id("daily:" + d["slug"]),
           "title": t(f"daily.{d['slug']}.title"), "cover": S.image(d["cover"]),
           "recordings": [recording(r) for r in d["recordings"]]}
    if d.get("subtitle"):
        out["subtitle"] = t(f"daily.{d['slug']}.subtitle")
    if d["date"]:
        out["date"] = timestamp(d["date"], "00:00:00")
    return out


def build(lang):
    t = Texts(lang)
    lists = {
        "cards": [card(c, t) for c in S.CARDS],
        "pages": [page(p, t) for p in S.PAGES],
        "people": [person(p, t) for p in S.PEOPLE],
        "daily-practices": [daily(d, t) for d in S.DAILY],
    }
    unused = set(t.table) - t.used
    if unused:
        raise SystemExit(f"texts/{lang}.txt: texts nothing uses: {sorted(unused)}")
    return lists


def encode(items):
    return (json.dumps({"data": items}, ensure_ascii=False, sort_keys=True, indent=1) + "\n").encode("utf-8")


def shared_lists():
    """The back end's shared lists, the same in every language: ids, and the quote of the day's
    pictures (one map from the app's language code to the picture's address a day)."""
    lists = {
        "dailyPractice": [S.long_id("daily:" + d["slug"]) for d in S.DAILY],
        "recommendations": [S.CARD_BY_SLUG[slug]["doc"] for slug in S.RECOMMENDED],
        "dailyQuote": [
            {language: f"{S.RESOURCE_BASE}/quotes/{Q.file_name(index, language)}" for language in Q.APP_LANGUAGES}
            for index in range(len(Q.QUOTES))
        ],
    }
    return (json.dumps(lists, sort_keys=True, indent=1) + "\n").encode("utf-8")


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "shared-lists.json"), "wb") as f:
        f.write(shared_lists())
    for lang in S.LANGUAGES:
        for kind, items in build(lang).items():
            with open(os.path.join(out_dir, f"{kind}-{lang}.json"), "wb") as f:
                f.write(encode(items))


if __name__ == "__main__":
    main(sys.argv[1])
