#pragma once

#include <QByteArray>
#include <QString>

namespace kel {

// The text of an SGF file. A byte-order mark decides first (UTF-8, UTF-16);
// then the charset the file names with CA; a file without CA, or naming a
// charset the program cannot decode, is read as UTF-8 when its bytes are
// valid UTF-8 and in the legacy code page otherwise. Bytes that are valid
// UTF-8 with letters beyond ASCII are read as UTF-8 even under another CA:
// text in a legacy multi-byte charset practically never forms valid UTF-8,
// while files labelled wrongly are common.
QString decodeSgfBytes(const QByteArray& bytes, const QByteArray& legacyCodePage);

// The value of the file's first CA property, or empty.
QByteArray declaredSgfCharset(const QByteArray& bytes);

} // namespace kel
