/*
 * Declares the widget-backed form of the catalogue's dialog interface, which holds just the parent
 * window for the boxes it opens.
 */
#pragma once

#include "commands/CatalogueDialogs.h"

#include <QPointer>
#include <QWidget>

namespace kel {

// The menu commands' dialogs as modal windows over the main window.
class CatalogueDialogBoxes : public CatalogueDialogs
{
public:
    explicit CatalogueDialogBoxes(QWidget* parent = nullptr) : m_pParent(parent) {}

    std::optional<QString> askArgument(const QString& caption, const QString& preset) override;
    std::optional<MatchDefaults> askDefaults(const MatchDefaults& current) override;
    std::optional<AutoCommandForm> askAutoCommand(const AutoCommandForm& current) override;
    std::optional<QString> askInfo(const QString& current) override;
    std::optional<QString> askLanguage(const QString& current) override;
    std::optional<AlarmSettings> askAutoAlert(const AlarmSettings& current) override;

private:
    // QPointer turns null when the window is destroyed, so a later dialog opens without a parent
    // instead of with a dangling one.
    QPointer<QWidget> m_pParent;
};

} // namespace kel
