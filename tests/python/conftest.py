# Reproducible property tests: the same examples on every run, nothing stored between runs.
from hypothesis import settings

settings.register_profile("kalvo", derandomize=True, database=None, deadline=None, max_examples=60)
settings.load_profile("kalvo")
