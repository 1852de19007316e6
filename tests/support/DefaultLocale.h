#pragma once

#include <QLocale>

namespace kel::test {

// The program's default locale for the life of a test, the one before it
// back on the way out, however the test ends.
struct DefaultLocale
{
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;
    QLocale before;
};

} // namespace kel::test
