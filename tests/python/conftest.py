# Reproducible property tests: the same examples on every run, nothing stored between runs.
# `pytest --hypothesis-profile=thorough` tries many more.
from hypothesis import settings

settings.register_profile("kalvo", derandomize=True, database=None, deadline=None, max_examples=60)
settings.register_profile("thorough", settings.get_profile("kalvo"), max_examples=3000)
settings.load_profile("kalvo")
