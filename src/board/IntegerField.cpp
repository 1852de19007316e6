/*
 * Reads a bounded whole number from a line edit and sends the user back to the edit when the text
 * will not do.
 */
#include "board/IntegerField.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace kel {

std::optional<int> integerIn(QLineEdit* edit, int minimum, int maximum,
                             const std::function<void(const QString&)>& complain)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    // Empty text and a number too large for int both fail the conversion and get the plain
    // message; only a converted value outside the limits gets the one that names them.
    if (!ok || value < minimum || value > maximum) {
        complain(ok ? QCoreApplication::translate("kel::IntegerField",
                                                  "Please enter an integer between %1 and %2.")
                          .arg(minimum)
                          .arg(maximum)
                    : QCoreApplication::translate("kel::IntegerField", "Please enter an integer."));
        edit->setFocus();
        edit->selectAll();
        return std::nullopt;
    }
    return value;
}

} // namespace kel
