#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>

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

// A multi-line edit that the user can type or paste no more into than `limit` UTF-16 characters,
// counted in the text as MultiLineText gives it (a line break is two), as QLineEdit's
// maxLength does for one line: typing beyond it is refused, a paste is cut to fit. What the
// program puts in with Hold is kept whole, however long.
class LimitedPlainTextEdit final : public QPlainTextEdit {
public:
    LimitedPlainTextEdit(std::size_t limit, QWidget* parent);

    // Puts the program's text in, as PutMultiLineText does.
    void Hold(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters the user may still put in place of the selection.
    qsizetype Room() const;
    // Takes back what a change added beyond the limit, however the user made it.
    void TrimChange(int position, int added);

    qsizetype limit_;
    bool holding_ = false;  // the program, not the user, is changing the text
    bool trimming_ = false;
};

}  // namespace qm
