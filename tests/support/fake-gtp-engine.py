#!/usr/bin/env python3
"""A scripted Go engine that speaks GTP on its standard input and output,
for the tests and benchmarks of Kelvara's GTP client and local play.

It answers every command with its id. genmove plays the --moves list in
order ("D4,pass,resign"), then the first free point from A1 on. Flags make
it misbehave at one command: --refuse answers "?", --hang never answers,
--die exits with code 3, --garbage writes a line that is no answer,
--wrong-id answers with another command's id.
--stubborn ignores "quit" and SIGTERM (only SIGKILL ends it).
--slow-start waits that many seconds before it reads anything, as an engine
that loads a network does.
"""
import argparse
import os
import signal
import sys
import time

LETTERS = "ABCDEFGHJKLMNOPQRST"

parser = argparse.ArgumentParser()
parser.add_argument("--name", default="Fake Engine")
parser.add_argument("--moves", default="")
parser.add_argument("--fixed", default="", help="the fixed_handicap answer")
parser.add_argument("--dead", default="", help="final_status_list dead; '/' breaks lines")
parser.add_argument("--seki", help="final_status_list seki; without it the engine knows no seki")
parser.add_argument("--score", default="0")
parser.add_argument("--refuse", action="append", default=[])
parser.add_argument("--hang", action="append", default=[])
parser.add_argument("--die", action="append", default=[])
parser.add_argument("--garbage", action="append", default=[])
parser.add_argument("--wrong-id", action="append", default=[])
parser.add_argument("--stubborn", action="store_true")
parser.add_argument("--slow-start", type=float, default=0)
parser.add_argument("--log", help="every command line received, appended")
parser.add_argument("--pid-file")
args = parser.parse_args()

if args.stubborn:
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
if args.pid_file:
    with open(args.pid_file, "w") as f:
        f.write(str(os.getpid()))
time.sleep(args.slow_start)

size = 19
stones = set()
moves = [m for m in args.moves.split(",") if m]
known = ["protocol_version", "name", "version", "known_command", "list_commands", "quit",
         "boardsize", "clear_board", "komi", "level", "fixed_handicap", "set_free_handicap",
         "play", "genmove", "final_status_list", "final_score"]


def first_free():
    for row in range(1, size + 1):
        for letter in LETTERS[:size]:
            vertex = "%s%d" % (letter, row)
            if vertex not in stones:
                return vertex
    return "pass"


def answer(command, words):
    global size
    if command == "quit":
        return ""
    if command == "protocol_version":
        return "2"
    if command == "name":
        return args.name
    if command == "version":
        return "1.0"
    if command == "known_command":
        return "true" if words and words[0] in known else "false"
    if command == "list_commands":
        return "\n".join(known)
    if command == "boardsize":
        size = int(words[0])
        stones.clear()
        return ""
    if command == "clear_board":
        stones.clear()
        return ""
    if command in ("komi", "level"):
        return ""
    if command == "fixed_handicap":
        if not args.fixed:
            raise ValueError("no fixed handicap")
        stones.update(args.fixed.split())
        return args.fixed
    if command == "set_free_handicap":
        stones.update(w.upper() for w in words)
        return ""
    if command == "play":
        if words[1].lower() != "pass":
            stones.add(words[1].upper())
        return ""
    if command == "genmove":
        move = moves.pop(0) if moves else first_free()
        if move.lower() not in ("pass", "resign"):
            stones.add(move.upper())
        return move
    if command == "final_status_list" and words[0] == "seki":
        if args.seki is None:
            raise ValueError("unknown status")
        return args.seki.replace("/", "\n")
    if command == "final_status_list":
        return args.dead.replace("/", "\n")
    if command == "final_score":
        return args.score
    raise ValueError("unknown command")


for raw in sys.stdin:
    if args.log:
        with open(args.log, "a") as log:
            log.write(raw)
    parts = raw.split()
    if not parts:
        continue
    ident = parts.pop(0) if parts[0].isdigit() else ""
    command, words = parts[0], parts[1:]
    if command in args.hang:
        continue
    if command in args.die:
        sys.exit(3)
    if command in args.garbage:
        sys.stdout.write("the engine is confused\n")
        sys.stdout.flush()
        continue
    if command in args.wrong_id:
        ident = str(int(ident or "0") + 5)
    if command in args.refuse:
        sys.stdout.write("?%s refused\n\n" % ident)
    else:
        try:
            sys.stdout.write("=%s %s\n\n" % (ident, answer(command, words)))
        except (ValueError, IndexError) as error:
            sys.stdout.write("?%s %s\n\n" % (ident, error))
    sys.stdout.flush()
    if command == "quit" and not args.stubborn:
        break
