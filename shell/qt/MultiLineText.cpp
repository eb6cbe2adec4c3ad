#include "shell/qt/MultiLineText.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace qm {

namespace {

// What a lone CR is shown as: the symbol for a carriage return.
constexpr QChar kLoneCr(0x240D);
// What a line separator in the text is shown as, the symbol for a new line: the document would
// show it as a line break and give it back as one, as it does for what Shift+Enter types.
constexpr QChar kHeldLineSeparator(0x2424);

// How many characters `text`, a piece of the document, takes in MultiLineText's text: a
// paragraph break and a line break as CR LF, each other character as itself.
qsizetype HeldLength(QStringView text) {
    qsizetype length = text.size();
    for (const QChar c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n')) {
            ++length;
        }
    }
    return length;
}

// The start of `text` that takes at most `room` characters, a surrogate pair never cut.
QString CutToRoom(const QString& text, qsizetype room) {
    qsizetype length = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype width = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const qsizetype needed = HeldLength(QStringView(text).mid(at, width));
        if (length + needed > room) break;
        length += needed;
        at += width;
    }
    return text.left(at);
}

}  // namespace

void PutMultiLineText(QPlainTextEdit& edit, const QString& text) {
    QString shown;
    shown.reserve(text.size());
    // The characters between line ends are taken a run at a time.
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != QLatin1Char('\r') && c != QChar::LineSeparator) continue;
        shown += QStringView(text).sliced(runStart, at - runStart);
        if (c == QChar::LineSeparator) {
            shown += kHeldLineSeparator;
        } else if (at + 1 < text.size() && text[at + 1] == QLatin1Char('\n')) {
            shown += QLatin1Char('\n');
            ++at;
        } else {
            shown += kLoneCr;
        }
        runStart = at + 1;
    }
    shown += QStringView(text).sliced(runStart);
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

LimitedPlainTextEdit::LimitedPlainTextEdit(std::size_t limit, QWidget* parent)
    : QPlainTextEdit(parent), limit_(static_cast<qsizetype>(limit)) {
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { TrimChange(position, added); });
}

void LimitedPlainTextEdit::Hold(const QString& text) {
    holding_ = true;
    PutMultiLineText(*this, text);
    holding_ = false;
}

qsizetype LimitedPlainTextEdit::Room() const {
    const qsizetype kept = MultiLineText(*this).size() - HeldLength(textCursor().selectedText());
    return std::max<qsizetype>(0, limit_ - kept);
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent* event) {
    // Refused before it changes anything, so that nothing is told of a change that is undone.
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\r'));
    if (inserts && !(event->modifiers() & Qt::ControlModifier) &&
        HeldLength(typed == QStringLiteral("\r") ? QStringLiteral("\n") : typed) > Room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedPlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    // Cut before it is laid out: a paste of megabytes would take the edit long to take in.
    const QString text = CutToRoom(source->text(), Room());
    if (text.isEmpty()) return;
    QMimeData fitting;
    fitting.setText(text);
    QPlainTextEdit::insertFromMimeData(&fitting);
}

void LimitedPlainTextEdit::TrimChange(int position, int added) {
    if (holding_ || trimming_ || added <= 0) return;
    const qsizetype excess = MultiLineText(*this).size() - limit_;
    if (excess <= 0) return;
    const int end = std::min(position + added, document()->characterCount() - 1);
    QTextCursor change(document());
    change.setPosition(position);
    change.setPosition(end, QTextCursor::KeepAnchor);
    const QString text = change.selectedText();
    // What is kept of the change: as much as fits, the user's own older text untouched.
    const qsizetype kept =
        CutToRoom(text, std::max<qsizetype>(0, HeldLength(text) - excess)).size();
    change.setPosition(position + static_cast<int>(kept));
    change.setPosition(end, QTextCursor::KeepAnchor);
    trimming_ = true;
    change.removeSelectedText();
    trimming_ = false;
}

}  // namespace qm
