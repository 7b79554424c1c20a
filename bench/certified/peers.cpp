#include "peers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef KALVO_BENCH_GSL
#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>
#endif
#ifdef KALVO_BENCH_EIGEN
#include <unsupported/Eigen/Polynomials>
#endif
#ifdef KALVO_BENCH_MPSOLVE
#include <mps/mps.h>
#endif

#ifdef KALVO_BENCH_ODM
// The Orellana–De Michele quartic solvers (C, built from the folder given at configure time):
// roots of coeff[4] z^4 + ... + coeff[0]; C's double complex has std::complex<double>'s layout.
extern "C" {
void oqs_quartic_solver(double coeff[5], std::complex<double> roots[4]);
void oqs_quartic_solver_cmplx(std::complex<double> coeff[5], std::complex<double> roots[4]);
}
#endif

namespace kalvo::bench {
namespace {

#ifdef KALVO_BENCH_GSL
void SolveGsl(std::span<const std::complex<double>> c, Roots& roots) {
  // One workspace per size, made once: GSL's own use when solving many equations.
  static const bool quiet = (gsl_set_error_handler_off(), true);
  static gsl_poly_complex_workspace* const workspaces[] = {nullptr,
                                                           nullptr,
                                                           gsl_poly_complex_workspace_alloc(2),
                                                           gsl_poly_complex_workspace_alloc(3),
                                                           gsl_poly_complex_workspace_alloc(4),
                                                           gsl_poly_complex_workspace_alloc(5)};
  (void)quiet;
  std::array<double, 5> a{};
  std::array<double, 8> z{};
  for (std::size_t k = 0; k < c.size(); ++k) a[k] = c[k].real();
  // Its companion matrix holds a_k / a_n: where that overflows, GSL's iteration never ends.
  for (std::size_t k = 0; k + 1 < c.size(); ++k) {
    if (!std::isfinite(a[k] / a[c.size() - 1])) {
      roots.fill({NAN, NAN});
      return;
    }
  }
  gsl_poly_complex_solve(a.data(), c.size(), workspaces[c.size()], z.data());
  for (std::size_t k = 0; k + 1 < c.size(); ++k) roots[k] = {z[2 * k], z[2 * k + 1]};
}
#endif

#ifdef KALVO_BENCH_GSL
// GSL's closed forms, for real quadratics and cubics.
void SolveGslClosedForm(std::span<const std::complex<double>> c, Roots& roots) {
  gsl_complex z[3];
  if (c.size() == 3) {
    gsl_poly_complex_solve_quadratic(c[2].real(), c[1].real(), c[0].real(), &z[0], &z[1]);
  } else {
    // It takes the monic cubic z^3 + a z^2 + b z + c.
    const double lead = c[3].real();
    gsl_poly_complex_solve_cubic(c[2].real() / lead, c[1].real() / lead, c[0].real() / lead,
                                 &z[0], &z[1], &z[2]);
  }
  for (std::size_t k = 0; k + 1 < c.size(); ++k) roots[k] = {GSL_REAL(z[k]), GSL_IMAG(z[k])};
}
#endif

#ifdef KALVO_BENCH_ODM
void SolveOdm(std::span<const std::complex<double>> c, Roots& roots) {
  double a[5];
  for (int k = 0; k < 5; ++k) a[k] = c[k].real();
  oqs_quartic_solver(a, roots.data());
}

void SolveOdmComplex(std::span<const std::complex<double>> c, Roots& roots) {
  std::complex<double> a[5];
  std::copy_n(c.begin(), 5, a);
  oqs_quartic_solver_cmplx(a, roots.data());
}
#endif

#ifdef KALVO_BENCH_EIGEN
template <typename Scalar>
void SolveEigenAs(std::span<const std::complex<double>> c, Roots& roots) {
  Eigen::Matrix<Scalar, Eigen::Dynamic, 1> a(c.size());
  for (std::size_t k = 0; k < c.size(); ++k) {
    if constexpr (std::is_same_v<Scalar, double>) {
      a[static_cast<Eigen::Index>(k)] = c[k].real();
    } else {
      a[static_cast<Eigen::Index>(k)] = c[k];
    }
  }
  Eigen::PolynomialSolver<Scalar, Eigen::Dynamic> solver(a);
  // Where the eigenvalue iteration fails, Eigen returns no roots at all.
  const auto& found = solver.roots();
  for (std::size_t k = 0; k + 1 < c.size(); ++k) {
    const auto i = static_cast<Eigen::Index>(k);
    roots[k] = i < found.size() ? std::complex<double>(found[i]) : std::complex<double>(NAN, NAN);
  }
}
#endif

#ifdef KALVO_BENCH_MPSOLVE
// It did not finish 100 equations of the scattered-scales families in 100 s, and it crashes
// (segmentation fault) on one of the cubic clusters' equations.
constexpr std::string_view kMpsolveSkipList[] = {"scattered scales real",
                                                 "scattered scales complex", "cubic clusters"};
constexpr std::span<const std::string_view> kMpsolveSkips(kMpsolveSkipList);

// Double-precision output with MPSolve's own inclusion radii computed on the way.
void SolveMpsolve(std::span<const std::complex<double>> c, Roots& roots) {
  const long degree = static_cast<long>(c.size()) - 1;
  mps_context* context = mps_context_new();
  mps_monomial_poly* poly = mps_monomial_poly_new(context, degree);
  for (long k = 0; k <= degree; ++k) {
    mps_monomial_poly_set_coefficient_d(context, poly, k, c[k].real(), c[k].imag());
  }
  mps_context_set_input_poly(context, MPS_POLYNOMIAL(poly));
  mps_context_set_output_prec(context, 53);
  mps_context_set_output_goal(context, MPS_OUTPUT_GOAL_APPROXIMATE);
  mps_mpsolve(context);
  cplx_t* results = cplx_valloc(degree);
  mps_context_get_roots_d(context, &results, nullptr);
  for (long k = 0; k < degree; ++k) roots[k] = {cplx_Re(results[k]), cplx_Im(results[k])};
  cplx_vfree(results);
  mps_monomial_poly_free(context, MPS_POLYNOMIAL(poly));
  mps_context_free(context);
}
#endif

const std::vector<Peer> kPeers{
#ifdef KALVO_BENCH_ODM
    {"ODM", true, {}, SolveOdm, 1u << 4},
    {"ODM complex", false, {}, SolveOdmComplex, 1u << 4},
#endif
#ifdef KALVO_BENCH_GSL
    {"GSL", true, {}, SolveGsl},
    {"GSL closed form", true, {}, SolveGslClosedForm, 1u << 2 | 1u << 3},
#endif
#ifdef KALVO_BENCH_EIGEN
    {"Eigen", true, {}, SolveEigenAs<double>},
    {"Eigen complex", false, {}, SolveEigenAs<std::complex<double>>},
#endif
#ifdef KALVO_BENCH_MPSOLVE
    {"MPSolve", false, kMpsolveSkips, SolveMpsolve},
#endif
};

}  // namespace

std::span<const Peer> Peers() { return kPeers; }

bool Runs(const Peer& peer, std::string_view family, bool real, int degree) {
  return (real || !peer.real_only) && (peer.degrees >> degree & 1) != 0 &&
         std::find(peer.skipped_families.begin(), peer.skipped_families.end(), family) ==
             peer.skipped_families.end();
}

}  // namespace kalvo::bench
