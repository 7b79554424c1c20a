#pragma once
// The solvers' guard against arrays too short for their degree: a programming error that
// must not turn into reads or writes past the end.

#include <cstddef>
#include <span>
#include <stdexcept>

#include "numeric/complex.h"

namespace kalvo {

inline void RequireLength(std::span<const Complex> array, std::size_t length) {
  if (array.size() < length) throw std::length_error("array too short for the degree");
}

}  // namespace kalvo
