#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace qm {

// Text crossing into a widget: the characters of the program's bytes, read character by
// character (a UTF-8 sequence as UTF-8, any other byte as Windows-1252), so that no typed or
// imported byte is lost. A control keeps the bytes it was given beside this (KeptText).
QString ToWidgetText(std::string_view bytes);
// Text coming back from a widget, as UTF-8 bytes.
std::string FromWidgetText(const QString& text);

}  // namespace qm
