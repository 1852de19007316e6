/*
 * Builds the whole web page as one string and returns it as UTF-8. htmlPage takes the table's
 * values and the script's data from the same game and joins them with the fixed style and control
 * blocks. Texts are escaped once, where they enter the markup; the helpers that compose names and
 * headings return them raw. The board's div is left empty and the slider at zero, so the page
 * shows no position until its script fills them from the JSON.
 */
#include "gamefile/HtmlPage.h"

#include "gamefile/HtmlGameData.h"

#include <QJsonDocument>

namespace kel {

namespace {

// Returns raw text such as "Ann (3d)". infoTable escapes it, and escaping it here too would show
// entities in the table.
QString player(const QString& name, const QString& rank)
{
    return rank.isEmpty() ? name : name + QStringLiteral(" (") + rank + u')';
}

// The game's name wins over the players' names, and the fixed words stand in only when both
// players are missing. The result is still unescaped.
QString title(const HtmlGameInfo& info)
{
    if (!info.gameName.isEmpty())
        return info.gameName;
    if (info.white.isEmpty() && info.black.isEmpty())
        return QStringLiteral("Go game");
    return info.white + QStringLiteral(" vs ") + info.black;
}

QString infoTable(const HtmlGameInfo& info)
{
    // Komi and handicap are turned into text that is never empty, so their rows appear even for 0,
    // while the other rows drop out when there is nothing to show.
    const std::pair<const char*, QString> rows[] = {
        {"White", player(info.white, info.whiteRank)},
        {"Black", player(info.black, info.blackRank)},
        {"Komi", QString::number(info.komi)},
        {"Handicap", QString::number(info.handicap)},
        {"Result", info.result},
        {"Date", info.date},
        {"Place", info.place},
        {"Event", info.event},
        {"Copyright", info.rights},
    };
    QString table = QStringLiteral("<table class=\"info\">\n");
    for (const auto& [label, value] : rows) {
        if (value.isEmpty())
            continue;
        // Both values go in through one arg call, so a "%2" inside a value stays as it is; chained
        // calls would replace it.
        table += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n")
                     .arg(QLatin1String(label), value.toHtmlEscaped());
    }
    return table + QStringLiteral("</table>\n");
}

// JSON that may stand inside a script element: "<", ">" and "&" occur only
// inside its strings, where their escapes mean the same.
QString scriptSafeJson(const QJsonObject& data)
{
    QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    json.replace(u'<', QStringLiteral("\\u003c"));
    json.replace(u'>', QStringLiteral("\\u003e"));
    json.replace(u'&', QStringLiteral("\\u0026"));
    return json;
}

// A stone is drawn as ::after over the point's own background. The last-move mark is ::before,
// which would be painted below the stone without its z-index.
const char* const kStyle = R"css(<style>
:root { --cell: 28px; }
body { font-family: sans-serif; background: #f4f1ea; color: #222; margin: 1.5em; }
h1 { font-size: 1.4em; margin: 0 0 0.6em; }
.info th { text-align: left; padding-right: 1em; font-weight: normal; color: #555; }
.game { display: flex; flex-wrap: wrap; gap: 1.5em; align-items: flex-start; margin-top: 1em; }
.board { display: grid; background: #dcb35c; padding: 4px; border-radius: 3px;
         box-shadow: 0 2px 6px rgba(0, 0, 0, 0.35); }
.label { width: var(--cell); height: var(--cell); font-size: 11px; color: #5a4320;
         display: flex; align-items: center; justify-content: center; }
.point { position: relative; width: var(--cell); height: var(--cell);
         background-size: 100% 100%; }
.point[data-stone="black"]::after, .point[data-stone="white"]::after {
         content: ""; position: absolute; inset: 0; background-size: 100% 100%; }
.point[data-stone="black"]::after { background-image: url("g/black.svg"); }
.point[data-stone="white"]::after { background-image: url("g/white.svg"); }
.point[data-last]::before { content: ""; position: absolute; z-index: 1; inset: 30%;
         border: 2px solid #d22; border-radius: 50%; }
.side { min-width: 18em; max-width: 30em; }
.controls { display: flex; gap: 0.3em; align-items: center; margin-bottom: 0.6em; }
.controls input { flex: 1; }
.comment { white-space: pre-wrap; background: #fff; border: 1px solid #ccc; padding: 0.6em;
           max-height: 24em; overflow: auto; }
</style>
)css";

const char* const kControls = R"html(<div class="side">
<div class="controls">
<button id="first" title="First move">|&lt;</button>
<button id="back" title="Back (left arrow)">&lt;</button>
<input id="slider" type="range" min="0" max="0" value="0" aria-label="Move">
<button id="forward" title="Forward (right arrow)">&gt;</button>
<button id="last" title="Last move">&gt;|</button>
</div>
<p id="status"></p>
<p id="prisoners"></p>
<div id="comment" class="comment" hidden></div>
<noscript><p>Stepping through the moves needs the page's script.</p></noscript>
</div>
)html";

} // namespace

QByteArray htmlPage(const FileGame& game)
{
    const HtmlGameInfo info = htmlGameInfo(game);
    const QString heading = title(info).toHtmlEscaped();
    // The script element comes last because it runs as soon as it is parsed: the board, the
    // controls and the JSON must already be in the document by then.
    QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
                       "<meta charset=\"utf-8\">\n<title>") +
        heading + QStringLiteral("</title>\n") + QLatin1String(kStyle) +
        QStringLiteral("</head>\n<body>\n<h1>") + heading + QStringLiteral("</h1>\n") +
        infoTable(info) +
        QStringLiteral("<div class=\"game\">\n<div id=\"board\" class=\"board\"></div>\n") +
        QLatin1String(kControls) + QStringLiteral("</div>\n") +
        QStringLiteral("<script type=\"application/json\" id=\"game-data\">") +
        scriptSafeJson(htmlGameData(game)) +
        QStringLiteral("</script>\n<script src=\"j/kelvara-game.js\"></script>\n"
                       "</body>\n</html>\n");
    return page.toUtf8();
}

} // namespace kel
