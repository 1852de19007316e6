/*
 * Puts a real board view into a main window whose surroundings are fakes held in memory.
 * ViewFixture owns the fakes, a registry built over the fake document and the window; make() then
 * creates the view on top of them and shows it. A test sets the dialogs' answers first, feeds
 * server lines through game(), acts on the view and reads back what the fakes collected. Settings
 * live in one map under "section/key", so a test can read a value whichever way it was written.
 */
#pragma once

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BoardViewDialogs.h"
#include "board/BordView.h"
#include "common/Profile.h"

#include "FakeBoardHost.h"
#include "RecordFakes.h"
#include "WindowFakes.h"

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <optional>

namespace kel::test {

// A profile in memory.
struct MemoryProfile : Profile
{
    QMap<QString, QVariant> values;

    // A missing entry and a text that is no number both fail the conversion and give the default,
    // while a stored 0 comes back as 0.
    int readInt(const QString& s, const QString& k, int d) const override
    {
        bool ok = false;
        const int v = values.value(s + u'/' + k).toInt(&ok);
        return ok ? v : d;
    }
    // The default stands in for an absent key alone; a stored empty text is returned as it is.
    QString readText(const QString& s, const QString& k, const QString& d) const override
    {
        const QVariant v = values.value(s + u'/' + k);
        return v.isValid() ? v.toString() : d;
    }
    void writeInt(const QString& s, const QString& k, int v) override { values[s + u'/' + k] = v; }
    void writeText(const QString& s, const QString& k, const QString& v) override { values[s + u'/' + k] = v; }
    void remove(const QString& s, const QString& k) override { values.remove(s + u'/' + k); }

    // Takes no default, so an invalid QVariant tells a test that the setting was never written or
    // has been removed.
    template <typename Key>
    QVariant value(const settings::Setting<Key>& setting) const
    {
        return values.value(QLatin1String(setting.section) + u'/' + QLatin1String(setting.key.name));
    }
};

// The view's dialogs, answering as told and remembering what they showed.
struct FakeViewDialogs : BoardViewDialogs
{
    // Answers are not used up: the same one is given until the test changes it, and an unset one
    // yields no value.
    std::optional<QColor> colour;
    std::optional<BoardLayoutForm> layout;
    std::optional<IntervalForm> interval;
    QList<QColor> shownColours;
    QList<BoardLayoutForm> shownLayouts;
    QList<QPair<IntervalSetupDlg::Kind, IntervalForm>> shownIntervals;

    std::optional<QColor> chooseBoardColour(const QColor& current, QWidget*) override
    {
        shownColours.append(current);
        return colour;
    }
    std::optional<BoardLayoutForm> editBoardLayout(const BoardLayoutForm& current, QWidget*) override
    {
        shownLayouts.append(current);
        return layout;
    }
    std::optional<IntervalForm> editInterval(IntervalSetupDlg::Kind kind, const IntervalForm& current,
                                             QWidget*) override
    {
        shownIntervals.append({kind, current});
        return interval;
    }
    // The last preview's pages, to be drawn on a printer of the test's own.
    std::function<void(QPrinter&)> previewedPages;
    // Nothing is drawn here; whatever the callback refers to must still exist when the test calls
    // previewedPages.
    void previewPrint(const std::function<void(QPrinter&)>& print, QWidget*) override { previewedPages = print; }
};

// A board-tab view in a main window over a registry, everything around it faked.
struct ViewFixture
{
    // Order matters: the registry is built from document, and frame, declared after the fakes, is
    // destroyed before them together with the view that refers to them.
    FakeBoardHost document;
    MemoryProfile profile;
    FakePrompter prompter;
    FakeArgumentPrompter argument;
    RecordingSound sound;
    FakeViewDialogs dialogs;
    BoardRegistry registry{document.serverLink, document};
    QMainWindow frame;
    // Null until make() has run; the frame owns the view as its central widget.
    CBordView* view = nullptr;

    explicit ViewFixture(const char* user = "carol")
    {
        document.record().m_strUserId = QLatin1String(user);
        document.record().m_bConnected = true;
        frame.resize(760, 640);
    }

    CBordView& make()
    {
        view = new CBordView(BoardViewServices{registry, profile, prompter, argument, sound}, &frame);
        view->setDialogs(dialogs);
        frame.setCentralWidget(view);
        frame.show();
        return *view;
    }

    void game(int number, std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            registry.ToBoardGame(number, QString::fromLatin1(line));
    }

    BoardModel& board(int index) { return registry.board(index); }
    // Board indexes and game numbers differ, so look the index up here before calling board(); -1
    // means that no board has the game.
    int indexOfGame(int number) const
    {
        for (int i = 0; i < registry.count(); ++i)
            if (registry.board(i).gameNumber() == number)
                return i;
        return -1;
    }
};

// Saves a picture for a person to look at when KELVARA_SCREENSHOTS names a folder.
inline void saveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace kel::test
