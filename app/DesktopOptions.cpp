/*
 * Turns the arguments into the two script paths, or into an exit status once the answer has been
 * printed. Mistakes are checked first, then help, then version, so a faulty line is refused even
 * if it also asks for help.
 */
#include "app/DesktopOptions.h"

#include "shell/Version.h"

#include <QCommandLineParser>
#include <QStringList>

#include <ostream>

namespace qm {

namespace {

constexpr std::string_view kUsage =
    "usage: quillmaker [--record FILE] [--resume FILE]\n"
    "Builds a personal homepage, one page of questions at a time.\n"
    "  --record FILE  write what you do to FILE, as a script that quillmaker --resume and\n"
    "                 quillmaker-play can play again\n"
    "  --resume FILE  play FILE on the dialogs, then let you go on from where it ends\n"
    "  --help         show this and end\n"
    "  --version      show the version and end\n";

constexpr int kUsageError = 2;

}  // namespace

std::variant<DesktopOptions, int> ParseDesktopCommandLine(int argc, const char* const* argv,
                                                          std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    // Naming a value is what makes the parser demand one; help and version below name none and are
    // plain switches.
    const QCommandLineOption record(QStringLiteral("record"), {}, QStringLiteral("FILE"));
    const QCommandLineOption resume(QStringLiteral("resume"), {}, QStringLiteral("FILE"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({record, resume, help, version});
    QStringList arguments;
    // The program's name goes in too, since parse skips the first element.
    for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
    // parse only reports failure, whereas process would end the program itself and bypass `out`
    // and `err`.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // An empty error text means that parsing succeeded, so a positional argument must have
        // brought us here and constFirst has an element.
        const QString problem =
            parser.errorText().isEmpty()
                ? QStringLiteral("unexpected argument ") + parser.positionalArguments().constFirst()
                : parser.errorText();
        err << "quillmaker: " << problem.toLocal8Bit().toStdString() << '\n' << kUsage;
        return kUsageError;
    }
    if (parser.isSet(help)) {
        out << kUsage;
        return 0;
    }
    if (parser.isSet(version)) {
        out << "quillmaker " << kVersion << '\n';
        return 0;
    }
    // An option that was not given yields an empty string, so an empty path means that it was not
    // asked for.
    return DesktopOptions{parser.value(record).toLocal8Bit().toStdString(),
                          parser.value(resume).toLocal8Bit().toStdString()};
}

}  // namespace qm
