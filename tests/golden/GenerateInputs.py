#!/usr/bin/env python3
"""Writes the draws and key scripts of the random golden replays (run once; the
outputs are committed). Deterministic: each scenario has its own seed."""
import random
import sys
from pathlib import Path

OUT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "replays")

def draws(seed, count=4000):
    rng = random.Random(seed)
    return [f"{rng.random():.6f}" for _ in range(count)]

def keys(seed, until, every, codes, weights):
    rng = random.Random(seed)
    t, lines = 0, []
    while True:
        t += rng.randint(every // 2, every * 3 // 2)
        if t >= until:
            return lines
        lines.append(f"{t} {rng.choices(codes, weights)[0]}")

def write(name, lines):
    (OUT / name).write_text("\n".join(lines) + "\n")

# Steering: arrows only, drops often.
write("random-steer.rnd", draws(11))
write("random-steer.keys", keys(12, 120000, 300, [37, 39, 40], [3, 3, 4]))
# A long game with random keys that reaches a faster pace, pauses included.
write("long-random.rnd", draws(21))
write("long-random.keys", keys(22, 900000, 180, [37, 39, 40, 80], [4, 4, 6, 0.05]))
# Drops everything as soon as it can.
write("drop-all.rnd", draws(31))
write("drop-all.keys", [f"{t} 40" for t in range(4100, 300000, 130)])
