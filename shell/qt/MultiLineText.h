#pragma once

#include <QString>

class QPlainTextEdit;

namespace qm {

// A multi-line edit's text, exactly as the program holds it. The edit's document turns every
// line break into a paragraph and would take a lone CR for one too, and it shows a line
// separator as a line break; so these two are held as stand-ins that show where they are, and
// every other character, a no-break space too, is held as it is. A line break typed with
// Shift+Enter comes back as CR LF, like any other.

// Puts the text into the edit: CR LF and LF are line breaks, a lone CR is kept.
void PutMultiLineText(QPlainTextEdit& edit, const QString& text);
// The edit's text, its line breaks as CR LF.
QString MultiLineText(const QPlainTextEdit& edit);

}  // namespace qm
