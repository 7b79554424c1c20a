#!/usr/bin/env python3
"""Writes N equations in the test run's style as kalvo-solve input lines (TAB-separated)."""
import random
import sys


def part(rng):
    v = rng.randrange(100)
    if rng.randrange(2):
        v = v / rng.randrange(1, 101)
    if rng.randrange(2):
        v = -v
    if rng.randrange(2):
        v = 0
    return "%.15g" % v


def main():
    count = int(sys.argv[1])
    rng = random.Random(12345)
    out = sys.stdout
    for i in range(count):
        fields = ["1"] + [part(rng) for _ in range(4)]
        if i % 2:  # every other equation complex
            fields += ["0"] + [part(rng) for _ in range(4)]
        out.write("\t".join(fields) + "\n")


main()
