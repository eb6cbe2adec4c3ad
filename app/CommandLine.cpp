#include "app/CommandLine.h"

#include "shell/HostSystem.h"

#include <cerrno>
#include <ostream>

namespace qm {

namespace {

// Appended rather than added to a literal, which GCC 12 misreads in a Release build
// (-Wrestrict).
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

// The option as --help names it.
std::string Written(const OptionName& option) {
    return (option.singleDash ? "-" : "--") + std::string(option.longName);
}

std::string UnrecognizedOption(std::string_view word) {
    return "unrecognized option " + Quoted(word);
}

std::string InvalidOption(char letter) {
    return "invalid option -- " + Quoted(std::string_view(&letter, 1));
}

std::string AmbiguousOption(std::string_view word, const std::vector<const OptionName*>& names) {
    std::string message = "option " + Quoted(word) + " is ambiguous; possibilities:";
    for (const OptionName* name : names) message += " " + Quoted(Written(*name));
    return message;
}

CommandLineError OptionFault(const OptionName& option, std::string_view fault) {
    return CommandLineError{"option " + Quoted(Written(option)) + " " + std::string(fault)};
}

// One pass over the words, which keeps its place among them.
class Reader {
public:
    Reader(std::span<const std::string> words, std::span<const OptionName> options,
           const TakeOption& take)
        : words_(words), options_(options), take_(take) {}

    std::vector<std::string> Read() {
        std::vector<std::string> operands;
        for (; next_ < words_.size(); ++next_) {
            const std::string& word = words_[next_];
            if (word == "--") {
                operands.insert(operands.end(), words_.subspan(next_ + 1).begin(), words_.end());
                break;
            }
            if (word.size() < 2 || word[0] != '-') {
                operands.push_back(word);
                continue;
            }
            const bool goOn = word[1] == '-' ? ReadLongOption(word) : ReadSingleDashWord(word);
            if (!goOn) break;
        }
        return operands;
    }

private:
    // "--name", "--name=value", or an abbreviation of the name.
    bool ReadLongOption(const std::string& word) {
        const std::size_t equals = word.find('=');
        const std::string_view name = std::string_view(word).substr(2, equals - 2);
        std::vector<const OptionName*> matches;
        for (const OptionName& option : options_) {
            if (option.singleDash || name.empty()) continue;
            if (option.longName == name) return Take(option, word, equals);
            if (option.longName.starts_with(name)) matches.push_back(&option);
        }
        if (matches.empty()) throw CommandLineError{UnrecognizedOption(word)};
        if (matches.size() > 1) throw CommandLineError{AmbiguousOption(word, matches)};
        return Take(*matches.front(), word, equals);
    }

    // "-platform NAME" where the table has such options; otherwise letters, each an option.
    bool ReadSingleDashWord(const std::string& word) {
        const std::size_t equals = word.find('=');
        const std::string_view name = std::string_view(word).substr(1, equals - 1);
        bool singleDashWords = false;
        for (const OptionName& option : options_) {
            if (!option.singleDash) continue;
            if (option.longName == name) return Take(option, word, equals);
            singleDashWords = true;
        }
        if (singleDashWords && word.size() > 2) throw CommandLineError{UnrecognizedOption(word)};
        for (const char letter : std::string_view(word).substr(1)) {
            const OptionName* option = FindShort(letter);
            if (option == nullptr) throw CommandLineError{InvalidOption(letter)};
            if (!take_(*option, {})) return false;
        }
        return true;
    }

    const OptionName* FindShort(char letter) const {
        for (const OptionName& option : options_) {
            if (option.shortName == letter) return &option;
        }
        return nullptr;
    }

    // The option named in `word`, with its value after the equals sign at `equals` or as the
    // next word.
    bool Take(const OptionName& option, const std::string& word, std::size_t equals) {
        const bool valueAttached = equals != std::string::npos;
        if (!option.takesValue) {
            if (valueAttached) throw OptionFault(option, "doesn't allow an argument");
            return take_(option, {});
        }
        std::string value;
        if (valueAttached) {
            value = word.substr(equals + 1);
        } else if (next_ + 1 < words_.size()) {
            value = words_[++next_];
        } else {
            throw OptionFault(option, "requires an argument");
        }
        if (value.empty()) throw OptionFault(option, "requires a non-empty argument");
        return take_(option, value);
    }

    std::span<const std::string> words_;
    std::span<const OptionName> options_;
    const TakeOption& take_;
    std::size_t next_ = 0;
};

}  // namespace

std::string OptionUsage(char shortName, std::string_view longName, std::string_view valueName) {
    std::string usage = shortName != '\0' ? std::string("-") + shortName + ", " : "    ";
    usage.append("--").append(longName);
    if (!valueName.empty()) usage.append("=").append(valueName);
    return usage;
}

void TellCommandLineError(std::ostream& err, std::string_view program,
                          const CommandLineError& error) {
    err << program << ": " << error.message << '\n';
    if (error.hint == HelpHint::Show) {
        err << "Try '" << program << " --help' for more information.\n";
    }
}

std::vector<std::string> ReadOptions(std::span<const std::string> words,
                                     std::span<const OptionName> options, const TakeOption& take) {
    return Reader(words, options, take).Read();
}

std::string ExtraOperand(std::string_view operand) { return "extra operand " + Quoted(operand); }

std::string MissingOperand(std::string_view what) {
    return "missing " + std::string(what) + " operand";
}

std::string InvalidValue(std::string_view value, std::string_view option) {
    return "invalid argument " + Quoted(value) + " for " + Quoted(option);
}

CommandLineError CannotRead(std::string_view path, std::string_view reason) {
    return CommandLineError{"cannot read " + Quoted(path) + ": " + std::string(reason),
                            HelpHint::Omit};
}

bool WriteOutput(std::ostream& out, std::string_view text, std::string_view program,
                 std::ostream& err) {
    errno = 0;
    out << text << std::flush;
    if (out) return true;
    // A stream that is no file, or a failure the system did not name.
    TellWriteError(err, program, errno != 0 ? errno : EIO);
    return false;
}

void TellWriteError(std::ostream& err, std::string_view program, int error) {
    err << program << ": write error: " << CLibraryErrorReason(error) << '\n';
}

}  // namespace qm
