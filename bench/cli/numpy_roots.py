#!/usr/bin/env python3
"""The comparison for kalvo-solve: the same lines solved by numpy.roots, one answer a line."""
import sys

import numpy


def main():
    out = sys.stdout
    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t")
        fields += [""] * (10 - len(fields))
        coefs = [complex(float(fields[i] or 0), float(fields[i + 5] or 0)) for i in range(5)]
        roots = numpy.roots(coefs)
        values = numpy.polyval(coefs, roots)
        out.write("\t".join("%.15g\t%.15g" % (z.real, z.imag) for z in roots) + "\t" +
                  "\t".join("%.15g\t%.15g" % (f.real, f.imag) for f in values) + "\n")


main()
