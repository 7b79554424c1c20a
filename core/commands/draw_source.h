#pragma once
// The pseudo-random generator of the test run: integers from 0 to 32767.

#include <cstdint>
#include <random>

namespace kalvo {

class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual int Draw() = 0;
};

// The program's generator, seeded once (from the clock at start-up).
class RandomDraws final : public DrawSource {
 public:
  explicit RandomDraws(std::uint32_t seed) : engine_(seed) {}
  int Draw() override { return static_cast<int>(engine_() >> 17); }

 private:
  std::mt19937 engine_;
};

}  // namespace kalvo
