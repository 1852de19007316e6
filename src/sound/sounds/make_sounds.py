#!/usr/bin/env python3
"""Writes the program's built-in sounds: tiny 16-bit mono wave files.

Run from this folder; the output is committed beside this script.
"""
import math
import random
import struct
import wave

RATE = 11025


def write(name, samples):
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def click(pitch, seconds=0.07, seed=1):
    """A stone set on wood: a noise tick over a quickly damped knock."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        knock = math.sin(2 * math.pi * pitch * t) * math.exp(-t * 70)
        tick = rng.uniform(-1, 1) * math.exp(-t * 400)
        out.append(0.55 * knock + 0.35 * tick)
    return out


def beep(pitch, seconds, gap=0.0, count=1, volume=0.45):
    """Sine beeps with soft edges, `count` of them `gap` seconds apart."""
    out = []
    n = int(RATE * seconds)
    edge = int(RATE * 0.005)
    for k in range(count):
        for i in range(n):
            envelope = min(1.0, i / edge, (n - 1 - i) / edge)
            out.append(volume * envelope * math.sin(2 * math.pi * pitch * i / RATE))
        if k + 1 < count:
            out.extend([0.0] * int(RATE * gap))
    return out


write("stone1.wav", click(700, seed=1))
write("stone2.wav", click(1000, seed=2))
write("warning1.wav", beep(880, 0.06))
write("warning2.wav", beep(440, 0.09, 0.04, 2))
write("warning3.wav", beep(330, 0.12))
write("warning4.wav", beep(1320, 0.05, 0.05, 3))
