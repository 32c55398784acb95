# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca should say, step by step, while orca_check.py plays a "lire" round
# and a "Représenter" round by keys: the behaviour a blind child needs, with
# Orca in its default settings.
#
# One row per step of the play (the step names are those of orca_check.py's
# report). In a row:
#   say    patterns that must each be found in what Orca said during the step;
#   never  patterns that must not be found there;
#   state  names of checks on the window itself, read through AT-SPI
#          (see STATE_CHECKS in orca_check.py).
# A pattern is a Python regular expression, matched without regard to case
# against all that Orca said during the step, one utterance a line (so ^ and $
# bound one utterance). {n} is the number of the exercise under way when the
# step began, {next} the one shown after it, {digits} the digits typed,
# {balls} the number of balls against the stop after the step ({balls_said}: as
# the program says it, "aucune boule" for none), {points} the
# points of the round so far, {level} and {next_level} the level played and
# the one after a passed round.
#
# A step missing here is only reported. NEVER_ANYWHERE applies to every step.

# What Orca's key echo says for the symbols of the French top row, typed
# without Shift where a child types a digit.
SYMBOL_ECHO = (r"accent (grave|aigu)|cédille|parenthèse|guillemet|apostrophe|souligné|esperluette"
               r"|^\s*et\s*$|^\s*moins\s*$")

NEVER_ANYWHERE = [
    r"\bnotification\b",              # a role word before each announcement
    r"^\s*\d+\s*pour\s*cent\.?\s*$",  # the time left as a bare percentage
    r">>>>|<<<<",                     # the menu bar's decoration read out
    r"keyEventError",
]

# The keys the child uses to explore the abacus in "lire", from the answer
# field: one step each, then the rig brings the focus back to the field.
KEYS = {
    "explore": [("explore-first-ball", ["Tab"]), ("explore-next-ball", ["Right"]), ("explore-back", ["Left"])],
}

EXPECTED = {
    # The player-choice screen.
    "start": dict(say=[r"qui joue"], state=["name-replaced"]),
    "register": dict(say=[r"zoé", r"inscrit"]),
    "learning-mode": dict(say=[r"apprentissage"]),
    "leave-learning-mode": dict(say=[r"qui joue|choix du joueur"], never=[r"nombre à représenter"]),
    "type-name": dict(never=[r"nombre à représenter"], state=["player-chosen"]),
    "tab-to-play": dict(say=[r"jouer"], state=["focus-on-play"]),
    "play": dict(say=[r"niveau {level}", r"\blire\b", r"commencer"],
                 never=[r"nombre à représenter"]),

    # A "lire" round: the question at each new number, the digit typed heard
    # as a digit, the verdict and the points.
    "start-round": dict(say=[r"combien|indique le nombre", r"ta réponse|zone de saisie|saisie"],
                        never=[r"nombre à représenter"]),
    "explore-first-ball": dict(say=[r"boule 1\b"], never=[r"\b{n} boules?\b"]),
    "explore-next-ball": dict(say=[r"boule 2\b"]),
    "explore-back": dict(say=[r"boule 1\b"]),
    "wrong-digit": dict(say=[r"\b{digits}\b"], never=[r"c[’']est juste", SYMBOL_ECHO]),
    "erase": dict(never=[r"c[’']est juste"]),
    "right-digit": dict(say=[r"\b{digits}\b"], never=[SYMBOL_ECHO]),
    "validate": dict(say=[r"juste", r"\b1 point\b", r"combien|indique le nombre"]),
    "keypad-digit": dict(say=[r"\b{digits}\b"],
                         never=[r"revue|révision|lire tout|sous le curseur"],
                         state=["field-holds-digits"]),
    "keypad-validate": dict(say=[r"juste", r"\b2 points\b"]),
    "answer": dict(say=[r"c[’']est juste", r"\b{points} points?\b"], never=[SYMBOL_ECHO]),
    "wait-for-end": dict(say=[r"temps restant.*\d+ secondes"]),
    # The round's end: its message box first, then, once it is closed, the
    # verdict with the points, which no key cuts and after which no round
    # starts by accident.
    "end-of-round": dict(say=[r"c[’']est fini"]),
    "key-after-end": dict(never=[r"nombre à représenter", r"commencer"]),
    "enter-enter-after-end": dict(say=[r"bravo.*\b{points} points\b.*niveau {next_level}"],
                                  never=[r"nombre à représenter"], state=["no-round-running"]),
    "continue": dict(say=[r"niveau {level}", r"représenter", r"commencer"]),

    # A "Représenter" round: the number to build, each ball count, the
    # verdict with the points and the next number.
    "start-round-2": dict(say=[r"représenter.*\b{n}\b"]),
    "plus": dict(say=[r"\b1 boule\b"]),
    "plus-to-number": dict(say=[r"\b{balls_said}\b"]),
    "minus": dict(say=[r"\b{balls_said}\b"]),
    "keypad-plus": dict(say=[r"\b{balls_said}\b"],
                        never=[r"lire tout|lecture"], state=["abacus-shows-number"]),
    "keypad-minus": dict(say=[r"\b{balls_said}\b"],
                         never=[r"revue|révision|à plat"], state=["abacus-shows-number-less-one"]),
    "check": dict(say=[r"juste", r"\b1 point\b", r"représenter.*\b{next}\b"]),
    "tab-from-abacus": dict(),
    # While "Vérifier" is in the tab order of "Représenter", pressing it says
    # the verdict (with "Vérifier" out of it, Space acts on the next control
    # and this row is to be changed).
    "space-on-that": dict(say=[r"juste|boules?|point"]),
    # The menus opened by keys (Alt+F, F10, Alt+I) are reported, not judged:
    # in about one run in three under Orca, the menu opened by Alt+F closes
    # again at once (Orca has said its first entry, the focus is back on the
    # game), and what F10 says next depends on it. Cause not found yet.
    "right-from-information": dict(never=[r">"]),
    "next-level": dict(say=[r"niveau {level}", r"commencer"], never=[r"nombre à représenter : 0"]),
    # Qt's keyEventError (a key held 100 ms for the screen reader's answer,
    # then handled anyway) is counted and put to its step in the report,
    # not judged: how many come depends on how busy the machine is, and
    # Orca, not the program, answers late.
}
