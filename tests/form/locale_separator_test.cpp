// The decimal separator the window reads and writes numbers with.

#include <gtest/gtest.h>

#include <QLocale>

#include "toolkit/locale_separator.h"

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
  EXPECT_EQ(LocaleDecimalSeparator(), GetParam().separator);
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
