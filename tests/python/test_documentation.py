"""The README's Python example and the docstrings' examples run as written; the type stubs
name the functions the docstrings name."""

import ast
import doctest
import os
import pathlib
import re

import pytest

import kalvo

README = pathlib.Path(os.environ.get("KALVO_README", pathlib.Path(__file__).parents[2] / "README.md"))


def test_the_readme_example_runs():
    # Each as a script: what runs only as the main program runs too.
    blocks = re.findall(r"```python\n(.*?)```", README.read_text(), re.DOTALL)
    assert blocks, "the README shows a Python example"
    for block in blocks:
        exec(compile(block, str(README), "exec"), {"__name__": "__main__"})


@pytest.mark.parametrize("function", [kalvo.roots, kalvo.certified_roots], ids=lambda f: f.__name__)
def test_the_docstring_examples_hold(function):
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    for test in doctest.DocTestFinder().find(function):
        runner.run(test)
    results = runner.summarize(verbose=False)
    assert results.attempted > 0 and results.failed == 0


def _parameters(arguments):
    """The names and defaults of a signature, without annotations."""
    return [a.arg for a in arguments.args], [a.arg for a in arguments.kwonlyargs], [ast.dump(d) for d in arguments.kw_defaults]


def test_the_stubs_declare_what_the_module_has():
    stubs = pathlib.Path(kalvo.__file__).with_name("__init__.pyi")
    # An overloaded function by its first overload, the one with the documented defaults.
    declared = {}
    for f in ast.parse(stubs.read_text()).body:
        if isinstance(f, ast.FunctionDef):
            declared.setdefault(f.name, f.args)
    assert sorted(declared) == sorted(kalvo.__all__)
    for name, arguments in declared.items():
        documented = ast.parse(f"def {getattr(kalvo, name).__doc__.splitlines()[0]}: pass").body[0].args
        assert _parameters(arguments) == _parameters(documented), name
