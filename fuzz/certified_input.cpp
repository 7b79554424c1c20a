/*
 * Decodes bytes into the arguments of one solver call, so that even an empty input yields at least
 * one row. Two leading bytes fix the setting and layout, and Reader then supplies the coefficients
 * in order. The rows are built well-formed first; a malformed call is made afterwards by adding a
 * coefficient or changing row_length alone.
 */
#include "certified_input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kalvo::fuzzing {
namespace {

constexpr int kMostRows = 64;
constexpr int kExtraCoefficient = 11;  // the codes below it are well-formed calls
constexpr int kBadRowLengths[] = {-1, 0, 1, 6};

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, bool compact) : bytes_(bytes), compact_(compact) {}

  std::size_t PartSize() const { return compact_ ? 2 : sizeof(double); }

  // Zero once the bytes run out.
  double Part() {
    // A leftover shorter than one part is dropped, not padded.
    if (bytes_.size() < PartSize()) {
      bytes_ = {};
      return 0;
    }
    double x;
    if (compact_) {
      // m = 3, e = -1 gives 3·2^-8. Even -128·2^1016 = -2^1023 fits, so compact numbers are always
      // finite.
      x = std::ldexp(static_cast<std::int8_t>(bytes_[0]), 8 * static_cast<std::int8_t>(bytes_[1]));
    } else {
      std::memcpy(&x, bytes_.data(), sizeof x);
    }
    bytes_ = bytes_.subspan(PartSize());
    return x;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool compact_;
};

}  // namespace

CertifiedInput ReadCertifiedInput(std::span<const std::uint8_t> bytes) {
  const std::uint8_t environment = bytes.empty() ? 0 : bytes[0];
  const std::uint8_t shape = bytes.size() < 2 ? 0 : bytes[1];
  bytes = bytes.subspan(std::min<std::size_t>(bytes.size(), 2));

  CertifiedInput input{};
  input.setting = SettingFromByte(environment);
  const int length = 2 + (shape & 3);
  const bool real = (shape & 4) != 0;
  Reader reader(bytes, (shape & 8) != 0);
  const std::size_t row_bytes = length * reader.PartSize() * (real ? 1 : 2);
  // Rounds up to whole rows: 100 bytes at 48 per row give 3, and no bytes give 1.
  input.rows = static_cast<int>(
      std::clamp<std::size_t>((bytes.size() + row_bytes - 1) / row_bytes, 1, kMostRows));
  for (int k = 0; k < input.rows * length; ++k) {
    // Read in its own statement because the order of evaluating function arguments is unspecified,
    // and the parts could swap.
    const double re = reader.Part();
    input.coefficients.emplace_back(re, real ? 0 : reader.Part());
  }

  const int call = shape >> 4;
  // Code 12 takes index 0, a length of -1; code 15 takes index 3, a length of 6.
  input.row_length =
      call <= kExtraCoefficient ? length : kBadRowLengths[call - kExtraCoefficient - 1];
  if (call == kExtraCoefficient) input.coefficients.emplace_back(0);
  return input;
}

}  // namespace kalvo::fuzzing
