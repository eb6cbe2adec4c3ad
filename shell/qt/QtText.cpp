/*
 * Converts text to and from widgets by way of UTF-8.
 */
#include "shell/qt/QtText.h"

#include "shell/TextRules.h"

namespace qm {

QString ToWidgetText(std::string_view bytes) {
    const std::string utf8 = ControlText(bytes);
    // The explicit size keeps a NUL byte from ending the text.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromWidgetText(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace qm
