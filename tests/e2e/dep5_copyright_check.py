#!/usr/bin/python3
"""Checks that a DEP-5 copyright file parses strictly and that its paragraph for all files
states the license of LICENSE: Expat (Debian's name for the MIT license), the holder named in
LICENSE's copyright line, and LICENSE's permission text word for word."""
import re
import sys

from debian.copyright import Copyright


def words(text):
    return " ".join(text.split())


def main(copyright_path, license_path):
    with open(copyright_path, encoding="utf-8") as f:
        copyright = Copyright(f, strict=True)
    license_text = open(license_path, encoding="utf-8").read()
    holder, permission = re.search(r"Copyright \(c\) (.+?)\n(.*)", license_text, re.S).groups()
    everything = copyright.find_files_paragraph("any/file")
    problems = []
    if everything is None or everything.files != ("*",):
        problems.append("no paragraph for all files")
    else:
        if everything.license.synopsis != "Expat":
            problems.append(f"license {everything.license.synopsis!r}, not Expat")
        if words(everything.copyright) != words(holder):
            problems.append(f"copyright {everything.copyright!r}, LICENSE says {holder!r}")
        if words(everything.license.text) != words(permission):
            problems.append("license text differs from LICENSE")
    for problem in problems:
        print(f"{copyright_path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
