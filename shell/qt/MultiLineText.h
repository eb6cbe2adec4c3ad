#pragma once

#include <QString>

class QPlainTextEdit;

namespace qm {

// A multi-line edit's text, exactly as the program holds it. The edit's document turns every
// line break into a paragraph and would take a lone CR for one too; so a lone CR is held as a
// stand-in that shows where it is, and every other character, a no-break space too, is held
// as it is.

// Puts the text into the edit: CR LF and LF are line breaks, a lone CR is kept.
void PutMultiLineText(QPlainTextEdit& edit, const QString& text);
// The edit's text, its line breaks as CR LF.
QString MultiLineText(const QPlainTextEdit& edit);

}  // namespace qm
