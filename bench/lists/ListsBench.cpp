// A games reply of 600 games into the games window, and sorting a user list
// of 3,000 players by rank.
#include "lists/GamesDlg.h"
#include "lists/GamesListModel.h"
#include "lists/UserListModel.h"

#include "common/Profile.h"
#include "support/FakeServerLink.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// Keeps the window's widths in memory, away from the user's settings.
class MemoryProfile : public kel::Profile
{
public:
    QString readText(const QString&, const QString& key, const QString& fallback) const override
    {
        return m_texts.value(key, fallback);
    }
    void writeText(const QString&, const QString& key, const QString& value) override
    {
        m_texts.insert(key, value);
    }

private:
    QHash<QString, QString> m_texts;
};

// The 302 real games lines, twice over with new game numbers: 600 games.
QStringList sixHundredGames()
{
    QFile file(QStringLiteral(KELVARA_BENCH_GAMES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList games;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1String("7 [")) && !line.contains(QLatin1String("white")))
            games.append(line.mid(2));
    }
    QStringList lines = {QStringLiteral(
        "[##]  white name [ rk ]      black name [ rk ] (Move size H Komi BY FR) (###)")};
    for (int n = 0; lines.size() <= 600; ++n)
        lines.append(QStringLiteral("[%1]").arg(n + 1, 3) +
                     games[n % games.size()].mid(games[n % games.size()].indexOf(u']') + 1));
    return lines;
}

void gamesReplyIntoTheWindow(benchmark::State& state)
{
    const QStringList lines = sixHundredGames();
    kel::test::FakeServerLink link;
    MemoryProfile profile;
    CGamesDlg dlg(link, profile);
    dlg.resize(640, 400);
    dlg.show();
    QApplication::processEvents();
    for (auto _ : state) {
        for (const QString& line : lines)
            dlg.addLine(line);
        // The reply's rows go in together, then the window paints once.
        QApplication::processEvents();
        dlg.viewport()->repaint();
        benchmark::DoNotOptimize(dlg.model().rowCount());
    }
    state.SetItemsProcessed(state.iterations() * (lines.size() - 1));
    state.SetLabel(QStringLiteral("%1 games").arg(dlg.model().rowCount()).toStdString());
}
BENCHMARK(gamesReplyIntoTheWindow)->Unit(benchmark::kMillisecond);

// User-list lines of 3,000 players in the IGS layout with ranks from 30k to 9p.
QStringList threeThousandPlayers()
{
    static const char* const Ranks[] = {"30k",  "25k", "18k*", "12k*", " 9k", " 5k*", " 3k", " 1k*",
                                        " 1d*", " 2d", " 4d*", " 7d*", " 9p", " NR",  "  ?"};
    QRandomGenerator random(1846);
    QStringList lines;
    for (int n = 0; n < 3000; ++n) {
        const QString rank = QString::fromLatin1(Ranks[random.bounded(15)]);
        lines.append(
            QStringLiteral("%1  <None>          Japan    %2 %3/%4  -   -   %5s    QX default")
                .arg(QStringLiteral("p%1").arg(n), 10)
                .arg(rank, -4)
                .arg(random.bounded(999), 3)
                .arg(random.bounded(999), 4)
                .arg(random.bounded(60), 2));
    }
    return lines;
}

void sortUsersByRank(benchmark::State& state)
{
    const QStringList lines = threeThousandPlayers();
    int rows = 0;
    std::optional<kel::UserListModel> model;
    for (auto _ : state) {
        // Filling the list and taking it down again are not timed.
        state.PauseTiming();
        model.reset();
        model.emplace();
        for (const QString& line : lines)
            model->addIgsLine(line);
        model->flush();
        state.ResumeTiming();
        model->sortByColumn(kel::UserListModel::Rank);
        benchmark::DoNotOptimize(model->row(0).rank);
        rows = model->rowCount();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetLabel(QStringLiteral("%1 players").arg(rows).toStdString());
}
BENCHMARK(sortUsersByRank)->Unit(benchmark::kMillisecond);

} // namespace
