#pragma once
// kalvo-solve --certified: the roots of an input line's equation with proved error radii,
// written as one TSV line.

#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "cli/answer.h"
#include "kalvo/certified_roots.h"

namespace kalvo {

struct CertifiedAnswer {
  AnswerStatus status = AnswerStatus::kOk;
  // Empty for kOk; "Trivial Problem." for kMessage; the error box text for kError.
  std::string message;
  CertifiedRoots roots{};
};

// The answers of several input lines, whose equations go to the solver together as rows:
// one call for many rows costs a fraction of a call for each.
class CertifiedBatch {
 public:
  // Fields in the window's coefficient order (a4..a0 real, then a4..a0 imaginary); at most
  // ten, missing ones are empty. Texts are read as the window reads them; a line whose texts
  // cannot be read has its error answer at once.
  void Add(const std::vector<std::string>& fields, char decimal_separator);
  // A line answered with an error without being read.
  void AddError(std::string message);

  // Solves the lines added since the last Clear; their answers, in the order they were added.
  const std::vector<CertifiedAnswer>& Solve();

  std::size_t size() const { return answers_.size(); }
  void Clear();

 private:
  std::vector<CertifiedAnswer> answers_;
  std::vector<std::complex<double>> coefficients_;  // five for each line to solve, by power
  std::vector<std::size_t> lines_to_solve_;         // the answer each row of them fills
  std::vector<CertifiedRoots> roots_;
};

// STATUS, MESSAGE, then real part, imaginary part and radius of roots 1 to 4, and with
// `multiplicities` the root's proved multiplicity (empty beyond the degree), TAB-separated,
// without a line end. Numbers are the shortest texts that read back to the same double; a root
// beyond the double range is written with 17 significant digits and its true decimal exponent.
std::string FormatCertifiedTsv(const CertifiedAnswer& answer, char decimal_separator,
                               bool multiplicities = false);

}  // namespace kalvo
