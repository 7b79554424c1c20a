#pragma once
// kalvo-solve --certified: the roots of an input line's equation with proved error radii,
// written as one TSV line.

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

// Fields in the window's coefficient order (a4..a0 real, then a4..a0 imaginary); at most
// ten, missing ones are empty. Texts are read as the window reads them.
CertifiedAnswer SolveCertifiedEquation(const std::vector<std::string>& fields,
                                       char decimal_separator);

// STATUS, MESSAGE, then real part, imaginary part and radius of roots 1 to 4 (empty beyond
// the degree), TAB-separated, without a line end. Numbers are the shortest texts that read
// back to the same double; a root beyond the double range is written with 17 significant
// digits and its true decimal exponent.
std::string FormatCertifiedTsv(const CertifiedAnswer& answer, char decimal_separator);

}  // namespace kalvo
