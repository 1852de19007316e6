#pragma once

#include <QStringList>

namespace kel::test {

// A 9 x 9 position with a seki at the top, rows from the top, X Black and O
// White: White's A9-B8 and Black's D9-F8 share C9 and each have one eye, A9
// and E9, so that neither can fill C9. GNU Go finds no dead stone and lists
// the two groups in seki (kSekiStones). Its counts by territory: Black 17
// points (A1-A6, G1-G5, J1-J6), White 6 (D1-D6), and nobody the two eyes, C9
// and the four points H8-J9, which touch both colours.
inline const QStringList kSekiRows{".O.X.XO..", "OOXXXXO..", "XXOOOOOXX", ".XO.OXXX.", ".XO.OX.X.",
                                   ".XO.OX.X.", ".XO.OX.X.", ".XO.OX.X.", ".XO.OX.X."};
inline const char* const kSekiStones = "B9 A8 B8 D9 F9 C8 D8 E8 F8";

} // namespace kel::test
