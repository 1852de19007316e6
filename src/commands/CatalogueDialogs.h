#pragma once

#include "common/AlarmSettings.h"

#include <QString>

#include <optional>

namespace kel {

// The match defaults as the defaults dialog edits them.
struct MatchDefaults
{
    QString color;
    int size = 19;
    int time = 90;
    int byoTime = 0;
    int byoStones = 25;
};

// The auto-update command dialog's fields.
struct AutoCommandForm
{
    bool send = false;
    double minutes = 0; // 0 to 600, fractions allowed
    QString command;
};

// The modal dialogs of the menu commands; each returns nothing on Cancel.
// The widgets implement it, tests fake it.
class CatalogueDialogs
{
public:
    virtual ~CatalogueDialogs() = default;

    // The argument dialog: `caption` in its group box, `preset` in its field.
    virtual std::optional<QString> askArgument(const QString& caption, const QString& preset) = 0;
    virtual std::optional<MatchDefaults> askDefaults(const MatchDefaults& current) = 0;
    virtual std::optional<AutoCommandForm> askAutoCommand(const AutoCommandForm& current) = 0;
    // The info and language dialogs: the current value beside an empty new one.
    virtual std::optional<QString> askInfo(const QString& current) = 0;
    virtual std::optional<QString> askLanguage(const QString& current) = 0;
    // The alarm setup dialog.
    virtual std::optional<AlarmSettings> askAutoAlert(const AlarmSettings& current) = 0;
};

} // namespace kel
