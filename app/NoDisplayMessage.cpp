#include "app/NoDisplayMessage.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace qm {

namespace {

QtMessageHandler previousHandler = nullptr;
std::string_view missingDisplayExplanation;
int missingDisplayStatus = EXIT_FAILURE;

// The toolkit's last word when no platform plugin, the display connection among them, could
// start.
bool IsDisplayFailure(QtMsgType type, const QString& message) {
    return type == QtFatalMsg && message.contains(QStringLiteral("Qt platform plugin"));
}

// Its warnings just before, of the display that could not be reached and of the plugin that
// could not start, which the message below says better.
bool IsPluginWarning(const QMessageLogContext& context, const QString& message) {
    const bool unreachableDisplay =
        qstrcmp(context.category, "qt.qpa.xcb") == 0 &&
        message.startsWith(QStringLiteral("could not connect to display"));
    const bool failedPlugin =
        qstrcmp(context.category, "qt.qpa.plugin") == 0 &&
        message.startsWith(QStringLiteral("Could not load the Qt platform plugin"));
    return unreachableDisplay || failedPlugin;
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsPluginWarning(context, message)) return;
    if (!IsDisplayFailure(type, message)) {
        previousHandler(type, context, message);
        return;
    }
    std::fwrite(missingDisplayExplanation.data(), 1, missingDisplayExplanation.size(), stderr);
    std::fflush(stderr);
    // The toolkit is half started: leave at once, without running its clean-up.
    std::_Exit(missingDisplayStatus);
}

}  // namespace

void ExplainMissingDisplay(std::string_view explanation, int status) {
    missingDisplayExplanation = explanation;
    missingDisplayStatus = status;
    previousHandler = qInstallMessageHandler(HandleMessage);
}

}  // namespace qm
