#include "app/QuillmakerCommandLine.h"

#include "app/VersionText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iostream>
#include <vector>

namespace qm {

namespace {

constexpr const char* kProgram = "quillmaker";
constexpr int kWrongCommandLine = 2;

const QString kRecord = QStringLiteral("record");
const QString kResume = QStringLiteral("resume");

// The wizard's own options, in the order --help lists them.
std::vector<QCommandLineOption> WizardOptions() {
    return {
        QCommandLineOption(kRecord, QStringLiteral("write what you do to FILE as a script"),
                           QStringLiteral("FILE")),
        QCommandLineOption(kResume, QStringLiteral("play FILE, then go on by hand"),
                           QStringLiteral("FILE")),
    };
}

QuillmakerOptions TakeWizardOptions(const QCommandLineParser& parser) {
    return QuillmakerOptions{parser.value(kRecord).toLocal8Bit().toStdString(),
                             parser.value(kResume).toLocal8Bit().toStdString()};
}

// The parser with every option declared. Single-dash words are long options, as the toolkit's
// own are ("-style fusion"), so that no toolkit option reads as a cluster of short ones.
class Parser {
public:
    Parser() : options_(WizardOptions()) {
        options_.insert(options_.begin(), {help_, version_});
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption& option : options_) parser_.addOption(option);
    }

    bool Parse(const QStringList& arguments) { return parser_.parse(arguments); }
    bool AsksForHelp() const { return parser_.isSet(help_); }
    bool AsksForVersion() const { return parser_.isSet(version_); }
    const QCommandLineParser& parser() const { return parser_; }

    std::string Help() const {
        std::string help = std::string("Usage: ") + kProgram +
                           " [OPTION]...\n"
                           "Builds a personal homepage: ten pages of questions, then one HTML "
                           "file\nand copies of its pictures beside it.\n\n";
        for (const QCommandLineOption& option : options_) help += OptionHelp(option);
        help +=
            "\nThe toolkit's own options work too, such as -platform NAME, -display DISPLAY,\n"
            "-style STYLE and -reverse. To play the wizard from a script, without a display,\n"
            "see quillmaker-play --help.\n";
        return help;
    }

private:
    static std::string OptionHelp(const QCommandLineOption& option) {
        QString names;
        for (const QString& name : option.names()) {
            if (!names.isEmpty()) names += QStringLiteral(", ");
            names += (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        }
        if (option.names().constFirst().size() > 1) names.prepend(QStringLiteral("    "));
        if (!option.valueName().isEmpty()) names += QLatin1Char('=') + option.valueName();
        return "  " + names.leftJustified(22).toStdString() + option.description().toStdString() +
               '\n';
    }

    QCommandLineParser parser_;
    QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")},
                             QStringLiteral("show this help and exit")};
    QCommandLineOption version_{{QStringLiteral("V"), QStringLiteral("version")},
                                QStringLiteral("show the version and exit")};
    std::vector<QCommandLineOption> options_;
};

// The word of the command line that named an unknown option, as the user wrote it.
QString WrittenOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        QString written = argument.section(QLatin1Char('='), 0, 0);
        QString bare = written;
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (bare == name) return written;
    }
    return QStringLiteral("--") + name;
}

// What is wrong with a command line, as a GNU program says it.
std::string Complaint(const Parser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.parser().unknownOptionNames();
    if (!unknown.isEmpty()) {
        return "unknown option '" + WrittenOption(arguments, unknown.constFirst()).toStdString() +
               "'";
    }
    if (!parser.parser().positionalArguments().isEmpty()) {
        return "unexpected argument '" +
               parser.parser().positionalArguments().constFirst().toStdString() + "'";
    }
    // The parser's own words, such as "Missing value after '--record'.", as a clause.
    QString text = parser.parser().errorText();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text.toStdString();
}

QStringList ArgumentList(int argc, const char* const* argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

}  // namespace

std::optional<int> AnswerInformationRequests(int argc, const char* const* argv) {
    // The toolkit's options are still in the command line here, so the parser's complaints about
    // them wait until they are gone.
    Parser parser;
    parser.Parse(ArgumentList(argc, argv));
    if (parser.AsksForHelp()) {
        std::cout << parser.Help();
        return 0;
    }
    if (parser.AsksForVersion()) {
        std::cout << VersionText(kProgram);
        return 0;
    }
    return std::nullopt;
}

std::variant<int, QuillmakerOptions> ReadQuillmakerCommandLine(const QStringList& arguments) {
    Parser parser;
    if (!parser.Parse(arguments) || !parser.parser().positionalArguments().isEmpty()) {
        std::cerr << kProgram << ": " << Complaint(parser, arguments) << "\nTry '" << kProgram
                  << " --help'.\n";
        return kWrongCommandLine;
    }
    return TakeWizardOptions(parser.parser());
}

}  // namespace qm
