"""The README's Python example and the docstrings' examples run as written."""

import doctest
import os
import pathlib
import re

import pytest

import kalvo

README = pathlib.Path(os.environ.get("KALVO_README", pathlib.Path(__file__).parents[2] / "README.md"))


def test_the_readme_example_runs():
    blocks = re.findall(r"```python\n(.*?)```", README.read_text(), re.DOTALL)
    assert blocks, "the README shows a Python example"
    for block in blocks:
        exec(compile(block, str(README), "exec"), {})


@pytest.mark.parametrize("function", [kalvo.roots, kalvo.certified_roots], ids=lambda f: f.__name__)
def test_the_docstring_examples_hold(function):
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    for test in doctest.DocTestFinder().find(function):
        runner.run(test)
    results = runner.summarize(verbose=False)
    assert results.attempted > 0 and results.failed == 0
