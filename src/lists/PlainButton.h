#pragma once

#include <QPushButton>

namespace kel {

// A named push button that Enter does not press: in the statistics and
// notify windows Enter belongs to the name field.
inline QPushButton* plainButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace kel
