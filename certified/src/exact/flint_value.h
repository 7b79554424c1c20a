// One FLINT, Arb or GMP-backed C object owned for a scope: its init function on construction
// (with any extra arguments, such as a modulus), its clear function on destruction.
#pragma once

namespace kalvo::certified::exact {

template <typename T, auto Init, auto Clear>
class FlintValue {
 public:
  template <typename... Arguments>
  explicit FlintValue(Arguments... arguments) {
    Init(&value_, arguments...);
  }
  ~FlintValue() { Clear(&value_); }
  FlintValue(const FlintValue&) = delete;
  FlintValue& operator=(const FlintValue&) = delete;

  T* get() { return &value_; }
  const T* get() const { return &value_; }

 private:
  T value_;
};

}  // namespace kalvo::certified::exact
