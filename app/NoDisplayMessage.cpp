#include "app/NoDisplayMessage.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace qm {

namespace {

QtMessageHandler previousHandler = nullptr;

// The toolkit's last word when no platform plugin, the display connection among them, could
// start.
bool IsDisplayFailure(QtMsgType type, const QString& message) {
    return type == QtFatalMsg && message.contains(QStringLiteral("Qt platform plugin"));
}

// Its warning just before, which the message below says better.
bool IsPluginWarning(const QMessageLogContext& context, const QString& message) {
    return qstrcmp(context.category, "qt.qpa.plugin") == 0 &&
           message.startsWith(QStringLiteral("Could not load the Qt platform plugin"));
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsPluginWarning(context, message)) return;
    if (!IsDisplayFailure(type, message)) {
        previousHandler(type, context, message);
        return;
    }
    std::fputs(
        "quillmaker: this program needs a graphical display, and none could be opened.\n"
        "quillmaker-play runs the same wizard from a script without one.\n",
        stderr);
    std::fflush(stderr);
    // The toolkit is half started: leave at once, without running its clean-up.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void ExplainMissingDisplay() { previousHandler = qInstallMessageHandler(HandleMessage); }

}  // namespace qm
