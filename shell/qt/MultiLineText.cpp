#include "shell/qt/MultiLineText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace qm {

namespace {

// What a lone CR is shown as: the symbol for a carriage return.
constexpr QChar kLoneCr(0x240D);
// What a line separator in the text is shown as, the symbol for a new line: the document would
// show it as a line break and give it back as one, as it does for what Shift+Enter types.
constexpr QChar kHeldLineSeparator(0x2424);

}  // namespace

void PutMultiLineText(QPlainTextEdit& edit, const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == QChar::LineSeparator) {
            shown += kHeldLineSeparator;
        } else if (text[at] != QLatin1Char('\r')) {
            shown += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == QLatin1Char('\n')) {
            shown += QLatin1Char('\n');
            ++at;
        } else {
            shown += kLoneCr;
        }
    }
    edit.setPlainText(shown);
}

QString MultiLineText(const QPlainTextEdit& edit) {
    QString text;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        if (block != edit.document()->begin()) text += QStringLiteral("\r\n");
        // The block's own text: unlike toPlainText, it keeps no-break spaces.
        text += block.text();
    }
    return text.replace(QChar::LineSeparator, QStringLiteral("\r\n"))
        .replace(kLoneCr, QLatin1Char('\r'))
        .replace(kHeldLineSeparator, QChar::LineSeparator);
}

}  // namespace qm
