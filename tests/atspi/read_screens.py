# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program through the AT-SPI bus, as a screen reader does, and checks what its
question, results and evaluation screens say. The program is driven by its own keys, typed into its
window with xdotool. Run by atspi_check.sh, which starts the buses, the X server and the program.

    python3 read_screens.py <texts.json> <pictures.json>
"""

import json
import re
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def until(find, what, seconds=20):
    """Polls find() until it gives something, as a listener waits for speech."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.05)
    sys.exit("read_screens.py: gave up waiting for " + what + "; " + "; ".join(failures))


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "cortexia":
            return app
    return None


def window(title):
    """The program's window while it shows the screen with that title."""
    app = program()
    if app is None:
        return None
    for frame in app:
        if frame is not None and frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
            return frame
    return None


def spoken(node):
    """(role, name) of everything on view below node, in the order a reader walks it."""
    out = []
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out.append((child.getRoleName(), child.name))
        out += spoken(child)
    return out


def says_nothing(name):
    """Only marks, a bare number or a single letter: read aloud, it means nothing."""
    words = "".join(c for c in name if c.isalnum())
    return words == "" or words.isdigit() or (len(words) == 1 and words.isalpha())


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), check=True)


def shown(text):
    """A caption as the program shows it and names it: && is one &, blanks run together."""
    return " ".join(text.replace("&&", "&").split())


def check_names(screen, names):
    for role, name in names:
        if role in ("scroll bar", "filler", "panel") and not name:
            continue
        check(name.strip() != "", f"{screen}: a {role} without a name")
        check(name.strip() == "" or not says_nothing(name), f"{screen}: the {role} named {name!r} says nothing")


def percent(names, pattern):
    matches = [int(m.group(1)) for _, n in names for m in [re.fullmatch(pattern, n)] if m]
    check(len(matches) == 1, f"one name like {pattern!r}, found {matches}")
    return matches[0] if matches else -1


def main():
    texts = json.load(open(sys.argv[1], encoding="utf-8"))
    book = json.load(open(sys.argv[2], encoding="utf-8"))["pictures"]
    stems = [shown(" ".join(q["stem"])) for q in texts["questions"]]

    welcome = until(lambda: window("Welcome"), "the Welcome screen on the AT-SPI bus")
    names = [n for _, n in spoken(welcome)]
    check(shown(texts["labelTexts"][1]) in names, "Welcome: the name box is named by its prompt")

    # Keys go where a person types: into the program's focused window.
    window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Welcome$"], check=True,
                               capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "Ann"], check=True)
    press("Return")
    until(lambda: window("Introduction"), "the Introduction screen")
    press("Return")
    questions = until(lambda: window("Questions"), "the Question screen")

    # The question screen: its number, the stem of one of the sixty questions with its pictures,
    # and that question's three responses, each with the pictures that stand for it.
    names = until(lambda: [x for x in spoken(questions) if x[1] == "Question 1 of 20"] and spoken(questions),
                  "the first question")
    check_names("Questions", names)
    drawn = [q for q, stem in enumerate(stems) if any(n.startswith(stem) for _, n in names)]
    check(len(drawn) == 1, f"Questions: the stem of one question is read, found {drawn}")
    if drawn:
        question = texts["questions"][drawn[0]]
        # What each picture of the question is described as where it is drawn from, by number.
        pictures = {str(p): book[f"{(p - 1) * 60 + drawn[0]:03d}"]["description"] for p in range(1, 9)
                    if f"{(p - 1) * 60 + drawn[0]:03d}" in book}
        stem_name = next(n for _, n in names if n.startswith(stems[drawn[0]]))
        for p in ("1", "2"):
            if p in pictures:
                check(pictures[p] in stem_name, f"Questions: the stem is read with its picture {pictures[p]!r}")
        for r, response in enumerate(question["responses"]):
            expected = " ".join([shown(response)] + [pictures[str(p)] for p in (2 * r + 3, 2 * r + 4)
                                                     if str(p) in pictures])
            check(any(n == expected for _, n in names), f"Questions: response {r + 1} is read as {expected!r}")
    for hidden in ("Begin Questions", shown(texts["labelTexts"][1]), "Review Answers"):
        check(all(n != hidden for _, n in names), f"Questions: {hidden!r} of a hidden screen is not read")

    for _ in range(20):
        press("a")
    results = until(lambda: window("Results"), "the Results screen")

    # The results screen: every percentage says what it measures, and the picture where the dot is.
    names = spoken(results)
    check_names("Results", names)
    auditory = percent(names, r"Your answers: (\d+) per cent auditory")
    visual = percent(names, r"Your answers: (\d+) per cent visual")
    left = percent(names, r"Your answers: (\d+) per cent left")
    right = percent(names, r"Your answers: (\d+) per cent right")
    check(auditory + visual == 100 and left + right == 100, "Results: each pair adds up to 100")
    profile = f"{left} per cent left, {visual} per cent visual"
    check(any(r == "image" and n.startswith("Drawing of the brain") and n.endswith(profile) for r, n in names),
          f"Results: the brain picture tells the profile, {profile}")
    check(any(r == "image" and n.startswith("Dot where your answers fall") and n.endswith(profile) for r, n in names),
          "Results: the red dot tells the profile")
    check(any(n.startswith("From your 20 answers: ") for _, n in names),
          "Results: how many answers the profile rests on")
    check(any(r == "push button" and n == "Personal Evaluation" for r, n in names),
          "Results: the Personal Evaluation button")

    # Review Answers has the focus; Personal Evaluation is two tabs on.
    press("Tab", "Tab", "Return")
    evaluation = until(lambda: window("Personal Evaluation"), "the Personal Evaluation screen")
    names = spoken(evaluation)
    check_names("Personal Evaluation", names)
    check(any(n == f"Left to right scale: your answers {right} per cent right" for _, n in names),
          "Personal Evaluation: the left to right scale says where the profile stands")
    check(any(n == f"Visual to auditory scale: your answers {auditory} per cent auditory" for _, n in names),
          "Personal Evaluation: the visual to auditory scale says where the profile stands")
    check(all("[---" not in n for _, n in names), "Personal Evaluation: no scale is read as dashes")

    if failures:
        sys.exit(f"read_screens.py: {len(failures)} checks failed")
    print("read_screens.py: the question, results and evaluation screens read as they should")


main()
