#!/usr/bin/env python3
"""Writes the inputs of a full-size language, all derived from installed Debian packages.

Usage: prepare.py English|Russian FOLDER

  LANGUAGE.tsv               the table of word forms, for make-language and verify-language
  LANGUAGE.tokens.txt        running text, a token on each line
  LANGUAGE.misspellings.tsv  a misspelling and its correction on each line, in random order

The fortunes are shuffled and split in two halves. The counts of the table come from the first half only; the
timed tokens, and the misspellings that are made from words of the text, come from the second, so the
frequencies that rank our suggestions never saw the text that is timed and scored.
"""

import collections
import functools
import pathlib
import random
import re
import subprocess
import sys

APERTIUM = pathlib.Path("/usr/share/apertium")
FORTUNES = pathlib.Path("/usr/share/games/fortunes")
CODESPELL = pathlib.Path("/usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt")

TOKEN_COUNT = 100_000
SHORTEST_MISSPELT_WORD = 4
SEED = 1

PARTS_OF_SPEECH = {
    "n": "Noun", "np": "ProperNoun", "adj": "Adjective", "adv": "Adverb", "preadv": "Preadverb",
    "vblex": "Verb", "vbser": "VerbBe", "vbhaver": "VerbHave", "vbdo": "VerbDo", "vbmod": "ModalVerb",
    "vaux": "AuxiliaryVerb", "pred": "Predicative", "prn": "Pronoun", "rel": "Relativiser",
    "det": "Determiner", "predet": "Predeterminer", "num": "Numeral", "pr": "Preposition",
    "cnjcoo": "Conjunction", "cnjsub": "Subordinator", "cnjadv": "AdverbialConjunction",
    "part": "Particle", "ij": "Interjection", "abbr": "Abbreviation",
}

# Tags that share a row need different categories. The rows of a lexeme are sorted by the order of this
# table, a missing category first, which makes the infinitive and the nominative singular the lemma forms.
CATEGORIES = {
    "Variant": {"fac": "Optional"},
    "Reflexivity": {"pass": "Reflexive"},
    "Tense": {"pres": "Present", "past": "Past", "fut": "Future"},
    "Mood": {"imp": "Imperative", "prs": "Subjunctive"},
    "VerbForm": {"inf": "Infinitive", "pprs": "PresentParticiple", "pp": "PastParticiple", "ger": "Gerund",
                 "subs": "VerbalNoun"},
    "Use": {"short": "Short", "adv": "Adverbial", "pred": "Predicate", "pprep": "AfterPreposition"},
    "Joining": {"cmp": "Compounding"},
    "Voice": {"actv": "Active", "pasv": "Passive"},
    "Degree": {"comp": "Comparative", "sup": "Superlative"},
    "Number": {"sg": "Singular", "pl": "Plural", "sp": "AnyNumber"},
    "Gender": {"m": "Masculine", "f": "Feminine", "nt": "Neuter", "mf": "Common", "mfn": "AnyGender"},
    "Case": {"nom": "Nominative", "gen": "Genitive", "dat": "Dative", "acc": "Accusative",
             "ins": "Instrumental", "prp": "Prepositional", "loc": "Locative", "subj": "Subjective",
             "obj": "Objective"},
    "Person": {"p1": "First", "p2": "Second", "p3": "Third"},
    "Animacy": {"aa": "Animate", "nn": "Inanimate", "an": "AnyAnimacy"},
    "Aspect": {"impf": "Imperfective", "perf": "Perfective"},
    "Transitivity": {"tv": "Transitive", "iv": "Intransitive"},
    "Comparison": {"sint": "Synthetic"},
    "NameKind": {"ant": "GivenName", "cog": "Surname", "top": "Place", "hyd": "Water", "org": "Organisation",
                 "al": "OtherName", "acr": "Acronym"},
    "Kind": {"pers": "Personal", "dem": "Demonstrative", "def": "Definite", "ind": "Indefinite",
             "itg": "Interrogative", "rel": "Relative", "qnt": "Quantifying", "ord": "Ordinal",
             "coll": "Collective", "tn": "Tonic"},
    "Reference": {"ref": "Self"},
    "Possession": {"pos": "Possessive"},
    "Polarity": {"neg": "Negative"},
}

# One word with one analysis. A leading tilde marks a form that may contract with its neighbour.
ROW = re.compile(r"([^< ]+)<([^>]+)>((?:<[^>]+>)*):~?([^ +#<]+)\n")


def report(message):
    print(message, file=sys.stderr, flush=True)


@functools.cache
def translate_tags(text):
    """The place of a row among those of its lexeme, and its grammemes as the table spells them."""
    tags = set(re.findall(r"<([^>]+)>", text))
    place, grammemes = [], ""
    for category, names in CATEGORIES.items():
        tag = next((tag for tag in names if tag in tags), None)
        place.append(list(names).index(tag) if tag else -1)
        if tag:
            grammemes += f"|{category}={names[tag]}"
            tags.remove(tag)
    if tags:
        sys.exit(f"prepare.py: {text} has a tag that is unknown or shares its category: {sorted(tags)}")
    return bytes(number + 1 for number in place), grammemes


def read_lexemes(generator):
    """The distinct rows of each lemma and part of speech whose lemma is among its forms."""
    lexemes = collections.defaultdict(set)
    with subprocess.Popen(["lt-paradigm", generator], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          encoding="utf-8") as process:
        process.stdin.write("*<*>\n")
        process.stdin.close()
        for line in process.stdout:
            if row := ROW.fullmatch(line):
                lemma, part_of_speech, tags, form = row.groups()
                lexemes[lemma, part_of_speech].add((translate_tags(tags), sys.intern(form)))
    if process.returncode != 0 or not lexemes:
        sys.exit(f"prepare.py: lt-paradigm cannot list {generator}")
    return {key: rows for key, rows in lexemes.items() if any(form == key[0] for _, form in rows)}


def write_table(path, lexemes, tokens):
    """The rows that spell a word alike share its count."""
    counts = collections.Counter(tokens)
    counts.update(token.lower() for token in tokens if not token.islower())
    sharers = collections.Counter(form for rows in lexemes.values() for _, form in rows if form in counts)
    with path.open("w", encoding="utf-8") as table:
        for (lemma, part_of_speech), rows in sorted(lexemes.items()):
            value = "PartOfSpeech=" + PARTS_OF_SPEECH[part_of_speech]
            for (_, grammemes), form in sorted(rows):
                count = round(counts[form] / sharers[form]) if form in counts else 0
                table.write(f"{lemma}\t{form}\t{value}{grammemes}\t{count}\n")


def read_text(folder, letters, chance):
    """The tokens of two halves of the fortunes in the folder, which are shuffled so that each half, and any
    part of it, is a fair sample. A fortune that the files hold twice is kept once, so that no text is both
    counted and measured."""
    fortunes = {}
    for index in sorted(folder.glob("*.dat")):
        for fortune in index.with_suffix("").read_text(encoding="utf-8", errors="replace").split("\n%\n"):
            fortunes.setdefault(fortune.strip(), None)
    fortunes = list(fortunes)
    chance.shuffle(fortunes)
    half = len(fortunes) // 2
    return [re.findall(f"[{letters}]+(?:['-][{letters}]+)*", "\n".join(part))
            for part in (fortunes[:half], fortunes[half:])]


def list_attested_misspellings(_tokens, _chance):
    return re.findall(r"^([a-z]+)->([a-z]+)$", CODESPELL.read_text(encoding="utf-8"), re.MULTILINE)


def invent_misspellings(tokens, chance):
    """Each word of the text with one letter inserted, dropped, replaced or swapped with the next."""
    words = sorted({token for token in tokens if token.isalpha() and token.islower()})
    letters = sorted(set("".join(words)))
    pairs = []
    for word in words:
        if len(word) >= SHORTEST_MISSPELT_WORD:
            place = chance.randrange(len(word) - 1)
            first, second, letter = word[place], word[place + 1], chance.choice(letters)
            edits = [first + letter + second, first, second, letter + second, first + letter, second + first]
            edit = chance.choices(edits, weights=[2, 1, 1, 1, 1, 2])[0]
            pairs.append((word[:place] + edit + word[place + 2:], word))
    return pairs


Source = collections.namedtuple("Source", "generator fortunes letters list_misspellings")

SOURCES = {
    "English": Source(APERTIUM / "apertium-eng-cat/cat-eng.autogen.bin", FORTUNES, "A-Za-z",
                      list_attested_misspellings),
    "Russian": Source(APERTIUM / "apertium-bel-rus/bel-rus.autogen.bin", FORTUNES / "ru", "А-Яа-яЁё",
                      invent_misspellings),
}


def prepare(language, folder):
    source, chance = SOURCES[language], random.Random(SEED)
    folder.mkdir(parents=True, exist_ok=True)

    counted, tokens = read_text(source.fortunes, source.letters, chance)
    if len(tokens) < TOKEN_COUNT:
        sys.exit(f"prepare.py: half of {source.fortunes} has only {len(tokens)} tokens")
    (folder / f"{language}.tokens.txt").write_text("\n".join(tokens[:TOKEN_COUNT]) + "\n", encoding="utf-8")
    pairs = source.list_misspellings(tokens, chance)
    chance.shuffle(pairs)
    (folder / f"{language}.misspellings.tsv").write_text(
        "".join(f"{wrong}\t{right}\n" for wrong, right in pairs), encoding="utf-8")
    report(f"{language}: {len(counted):,} tokens counted, {len(tokens):,} for the measures, "
           f"{len(pairs):,} misspellings; listing the forms")

    lexemes = read_lexemes(source.generator)
    report(f"{language}: {len(lexemes):,} lexemes, {sum(map(len, lexemes.values())):,} rows; writing the table")
    write_table(folder / f"{language}.tsv", lexemes, counted)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in SOURCES:
        sys.exit(__doc__)
    prepare(sys.argv[1], pathlib.Path(sys.argv[2]))
