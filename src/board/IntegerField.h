#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace kel {

// The whole number typed in a dialog's edit when it lies between minimum
// and maximum; otherwise nothing, after `complain` was told what is wrong
// and the edit took the focus with its text selected, so that the dialog
// can stay open.
std::optional<int> integerIn(QLineEdit* edit, int minimum, int maximum,
                             const std::function<void(const QString&)>& complain);

} // namespace kel
