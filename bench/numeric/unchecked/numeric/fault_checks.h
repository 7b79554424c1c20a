#pragma once
// Stands in for the solvers' fault checks in the benchmark's unchecked build: found ahead
// of the real header on the include path, it checks nothing.

namespace kalvo {

inline void CheckDivisor(long double, long double) {}
inline void CheckStored(double) {}
inline void CheckStoredPair(double, double) {}

}  // namespace kalvo
