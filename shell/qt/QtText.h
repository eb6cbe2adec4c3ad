#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace qm {

// Text crossing into a widget: the program's bytes as a control holds them (valid UTF-8 as
// UTF-8, anything else as Windows-1252), so no typed or imported byte is lost.
QString ToWidgetText(std::string_view bytes);
// Text coming back from a widget, as UTF-8 bytes.
std::string FromWidgetText(const QString& text);

}  // namespace qm
