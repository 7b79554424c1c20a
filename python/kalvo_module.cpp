// The Python module: numpy arrays in and out, the solving done by batch_solve without the GIL.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch_solve.h"
#include "docstrings.h"
#include "nearest_rounding.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace kalvo::python {
namespace {

// As numpy.linalg: integers, booleans and narrower floats widen to float64, complex64 to
// complex128; extended precision is refused rather than silently rounded. Widening rounds to
// nearest and keeps subnormal floats, whatever another library of the process has set.
py::array AsDoubleArray(py::handle c) {
  const certified::NearestRounding environment;
  const py::module_ numpy = py::module_::import("numpy");
  const auto array = numpy.attr("asarray")(c).cast<py::array>();
  const py::dtype dtype = array.dtype();
  const char kind = dtype.kind();
  const bool fits_double = dtype.itemsize() <= (kind == 'c' ? 16 : 8);
  if (kind == 'c' && fits_double) return numpy.attr("asarray")(array, "dtype"_a = "complex128");
  if (kind == 'b' || kind == 'i' || kind == 'u' || (kind == 'f' && fits_double))
    return numpy.attr("asarray")(array, "dtype"_a = "float64");
  throw py::type_error("coefficients of dtype " + dtype.attr("name").cast<std::string>() +
                       " are not supported; use real or complex numbers of at most double "
                       "precision");
}

// Copies no coefficients: the batch borrows the array's buffer, so the array must outlive it.
CoefficientBatch DescribeBatch(const py::array& array) {
  if (array.ndim() == 0)
    throw py::value_error("coefficients must have shape (..., m), got a scalar");
  const auto last = array.ndim() - 1;
  const auto row_length = array.shape(last);
  if (row_length < 2 || row_length > 5)
    throw py::value_error("the last axis must hold 2 to 5 coefficients (degree 1 to 4), got " +
                          std::to_string(row_length));
  // A one-dimensional input leaves shape and strides empty, and RowCount's empty product then
  // makes it one row.
  return {static_cast<const std::byte*>(array.data()),
          array.dtype().kind() == 'c',
          {array.shape(), array.shape() + last},
          {array.strides(), array.strides() + last},
          static_cast<int>(row_length),
          array.strides(last)};
}

int ThreadCount(py::handle threads) {
  if (threads.is_none()) return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  // operator.index takes Python and numpy integers alike and raises TypeError for a float such as
  // 2.0, where an int conversion would accept it.
  const auto count = py::module_::import("operator").attr("index")(threads).cast<py::int_>();
  int overflow = 0;
  const long long value = PyLong_AsLongLongAndOverflow(count.ptr(), &overflow);
  // On overflow the returned value is -1 whatever the sign, so it is compared with 1 only when
  // overflow is 0; otherwise a huge positive count would be refused as negative.
  if (overflow < 0 || (overflow == 0 && value < 1))
    throw py::value_error("threads must be at least 1");
  return overflow > 0 || value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Undoes the C-order numbering by peeling off the last axis first. For shape (2, 3), row 5 gives 5
// % 3 = 2, then 5 / 3 = 1 for the first axis, hence "row (1, 2)". A bad row exists only in a batch
// with rows, so no extent is zero here.
std::string RowName(const CoefficientBatch& batch, std::int64_t row) {
  if (batch.shape.empty()) return "the row";
  std::string index;
  for (std::size_t axis = batch.shape.size(); axis-- > 0;) {
    const std::string part = std::to_string(row % batch.shape[axis]);
    index = axis == batch.shape.size() - 1 ? part : part + ", " + index;
    row /= batch.shape[axis];
  }
  return batch.shape.size() == 1 ? "row " + index : "row (" + index + ")";
}

struct Solved {
  py::array_t<std::complex<double>> roots;
  std::optional<py::array_t<double>> radii;
  std::optional<py::array_t<std::int8_t>> multiplicities;
};

// What a call returns beside the roots.
struct Wanted {
  bool radii = false;
  bool multiplicities = false;
};

// Ctrl-C during a long call: Python's signal handler only notes the signal, and the
// KeyboardInterrupt it raises needs the GIL, so the calling thread takes it now and then to
// run the handlers. Asked after every chunk, it looks at the clock alone until a check is due.
class SignalCheck {
 public:
  // SolveBatch asks this from worker 0 alone, which is the calling thread, so next_check_ needs no
  // lock. The GIL is taken only once a check is due.
  bool operator()() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_check_) return false;
    next_check_ = now + kInterval;
    py::gil_scoped_acquire locked;
    // Nonzero means a handler raised; the exception stays pending on this thread until Solve
    // throws it.
    return PyErr_CheckSignals() != 0;
  }

 private:
  static constexpr std::chrono::milliseconds kInterval{20};
  std::chrono::steady_clock::time_point next_check_ = std::chrono::steady_clock::now() + kInterval;
};

Solved Solve(py::handle c, py::handle threads, Wanted wanted) {
  const py::array coefficients = AsDoubleArray(c);
  const CoefficientBatch batch = DescribeBatch(coefficients);
  const int thread_count = ThreadCount(threads);
  std::vector<py::ssize_t> shape(batch.shape.begin(), batch.shape.end());
  shape.push_back(batch.row_length - 1);
  Solved solved{py::array_t<std::complex<double>>(shape), std::nullopt, std::nullopt};
  if (wanted.radii) solved.radii.emplace(shape);
  if (wanted.multiplicities) solved.multiplicities.emplace(shape);
  const RootsOutput output{solved.roots.mutable_data(),
                           wanted.radii ? solved.radii->mutable_data() : nullptr,
                           wanted.multiplicities ? solved.multiplicities->mutable_data() : nullptr};
  BatchOutcome outcome;
  {
    py::gil_scoped_release unlocked;
    outcome = SolveBatch(batch, output, thread_count, SignalCheck());
  }
  if (outcome.stopped) throw py::error_already_set();  // the handler's exception
  if (outcome.bad_row)
    throw py::value_error("coefficients must be finite, but " + RowName(batch, *outcome.bad_row) +
                          " holds inf or nan");
  return solved;
}

}  // namespace
}  // namespace kalvo::python

PYBIND11_MODULE(_kalvo, module) {
  using namespace kalvo::python;
  py::options options;
  options.disable_function_signatures();  // the docstrings state them in numpy's style
  module.doc() = kModuleDoc;
  module.attr("__version__") = KALVO_VERSION;
  module.def(
      "roots", [](py::handle c, py::handle threads) { return Solve(c, threads, {}).roots; },
      "c"_a, py::kw_only(), "threads"_a = py::none(), kRootsDoc);
  module.def(
      "certified_roots",
      [](py::handle c, py::handle threads, bool multiplicities) {
        Solved solved = Solve(c, threads, {true, multiplicities});
        if (multiplicities) return py::make_tuple(solved.roots, *solved.radii, *solved.multiplicities);
        return py::make_tuple(solved.roots, *solved.radii);
      },
      "c"_a, py::kw_only(), "threads"_a = py::none(), "multiplicities"_a = false,
      kCertifiedRootsDoc);
}
