// The decimal separator the window reads and writes numbers with, from Qt's locale.

#include <gtest/gtest.h>

#include <QLocale>

#include "core/text/decimal_separator.h"
#include "toolkit/locale_decimal_point.h"

namespace kalvo {
namespace {

struct LocaleCase {
  QLocale::Language language;
  QLocale::Territory territory;
  char separator;
};

class LocaleSeparator : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(LocaleSeparator, IsTheLocalesOneByteDecimalPoint) {
  QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
  EXPECT_EQ(DecimalSeparatorFor(LocaleDecimalPoint()), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleSeparator,
    ::testing::Values(LocaleCase{QLocale::English, QLocale::UnitedStates, '.'},
                      LocaleCase{QLocale::German, QLocale::Germany, ','},
                      LocaleCase{QLocale::Japanese, QLocale::Japan, '.'},
                      // "٫" is no single byte: the reading and writing fall back to "."
                      LocaleCase{QLocale::Arabic, QLocale::Egypt, '.'}));

}  // namespace
}  // namespace kalvo
