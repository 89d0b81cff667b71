/*
 * Reads the program's arguments in two ways. consoleChoiceIn picks out only --lang, --utf8 and
 * --cp857 without allocating, skipping anything faulty. parseCommandLine reads every argument left
 * to right into a CommandLine, or returns the first usage error. Both look names up in
 * kLongOptions through matchOption, which also accepts a unique abbreviation. parseCommandLine
 * gathers operands, the examining option, the converter and the run options as written, and after
 * the loop chooses the mode from which of these were seen and how many operands there are.
 */
#include "driver/options.h"
#include "report/messages.h"

#include <array>
#include <string_view>
#include <utility>

namespace kamkes {
namespace {

// One value per entry of kLongOptions; the switch in parseCommandLine must handle each of them.
enum class Option {
    Utf8, Cp857, Plots, Csv, Html, Pdf, Xlsx, Ags, Lang, Check, Fields, ToWorkbook, ToDat, Template, Help,
    Version
};

struct LongOption {
    std::string_view name;
    Option option;
    // An option with an argument takes it after '=' in the same word, or else as the whole next
    // word; an option without one refuses '='.
    bool takesArgument = false;
    bool ofARun = false; // belongs to a run on DATAFILE and OUTFILE: refused with --check and --fields
};

// A name given on the command line is compared as a prefix against all 16 entries, so "h" is
// ambiguous (html, help) while "he" means help; a new entry can make an abbreviation that worked
// ambiguous.
constexpr std::array<LongOption, 16> kLongOptions{{
    {"utf8", Option::Utf8},
    {"cp857", Option::Cp857},
    {"plots", Option::Plots, true, true},
    {"csv", Option::Csv, true, true},
    {"html", Option::Html, true, true},
    {"pdf", Option::Pdf, true, true},
    {"xlsx", Option::Xlsx, true, true},
    {"ags", Option::Ags, true, true},
    {"lang", Option::Lang, true},
    {"check", Option::Check, true},
    {"fields", Option::Fields, true},
    {"to-workbook", Option::ToWorkbook},
    {"to-dat", Option::ToDat},
    {"template", Option::Template, true},
    {"help", Option::Help},
    {"version", Option::Version},
}};

// The option a long name (without its "--") stands for: the option of that name, or the one
// option it is the start of. nullptr with `matches` 0 (none) or more than 1 (ambiguous).
const LongOption* matchOption(std::string_view name, int& matches) {
    const LongOption* found = nullptr;
    matches = 0;
    for (const LongOption& o : kLongOptions) {
        // An exact name wins at once, even when it is also the start of a longer entry.
        if (o.name == name) {
            matches = 1;
            return &o;
        }
        // A name longer than the entry never matches here. An empty name is the start of every
        // entry, so "--=x" counts 16 matches and is ambiguous.
        if (o.name.substr(0, name.size()) == name) {
            found = &o;
            ++matches;
        }
    }
    // found is the last prefix match seen, and it is returned only when it was the only one.
    return matches == 1 ? found : nullptr;
}

// A fresh CommandLine: nothing read before the fault is kept, only the message.
CommandLine usageError(std::string problem) {
    CommandLine c;
    c.mode = CommandLine::Mode::UsageError;
    c.problem = std::move(problem);
    return c;
}

} // namespace

namespace {

// The console options of the arguments, each given by arg(k) for k below count; nothing is
// allocated, so that even a message that memory ran out speaks the language.
template <class Arg>
ConsoleChoice consoleChoiceIn(std::size_t count, Arg arg) {
    ConsoleChoice choice;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view a = arg(k);
        // As in parseCommandLine, everything after "--" is an operand, even if it looks like an
        // option.
        if (a == "--") break;
        // Operands, short options and a bare "--" with nothing after it are passed over;
        // parseCommandLine judges them.
        if (a.size() < 3 || a[0] != '-' || a[1] != '-') continue;
        const std::string_view body = a.substr(2);
        const std::string_view name = body.substr(0, body.find('='));
        int matches = 0;
        const LongOption* found = matchOption(name, matches);
        // Unknown and ambiguous names are skipped here; parseCommandLine reports them.
        if (found == nullptr) continue;
        if (!found->takesArgument) {
            if (name.size() != body.size()) continue; // a fault, not an option
            if (found->option == Option::Utf8) choice.utf8 = true;
            if (found->option == Option::Cp857) choice.cp857 = true;
            continue;
        }
        std::string_view argument;
        // The argument is consumed for every option that takes one, not only --lang, so that a
        // file named "--lang" after --html is not read as an option.
        if (name.size() != body.size()) {
            argument = body.substr(name.size() + 1);
        } else if (k + 1 < count) {
            argument = arg(++k);
        }
        if (found->option != Option::Lang) continue;
        // An invalid value is ignored here and refused by parseCommandLine.
        if (const auto l = parseLang(argument)) choice.lang = *l;
    }
    return choice;
}

} // namespace

ConsoleChoice consoleChoiceOf(const std::vector<std::string>& args) {
    return consoleChoiceIn(args.size(), [&](std::size_t k) { return std::string_view(args[k]); });
}

Lang languageOf(int argc, const char* const* argv) {
    // argv[0] is the program's name, so the arguments are argv[1] to argv[argc-1]; an argc of 0 or
    // 1 leaves none and the default language.
    const std::size_t count = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
    return consoleChoiceIn(count, [&](std::size_t k) { return std::string_view(argv[k + 1]); })
        .lang;
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    std::vector<std::string> operands;
    std::string examined;            // --check or --fields as written, when given
    std::vector<std::string> others; // options of a run (not of the console), as written
    std::string converter;           // --to-workbook, --to-dat or --template as written
    bool optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // After "--", a lone "-" or any word not beginning with '-', the argument is an operand.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A word with a single '-' is refused, named by its first letter: "-v" reports "v".
        if (arg[1] != '-') {
            return usageError(msg::invalidShortOption(arg.substr(1, 1)));
        }
        const std::string_view body = std::string_view(arg).substr(2);
        const std::string_view name = body.substr(0, body.find('='));
        int matches = 0;
        const LongOption* found = matchOption(name, matches);
        if (matches == 0) return usageError(msg::unrecognizedOption(arg));
        if (matches > 1) return usageError(msg::ambiguousOption(arg));
        std::string argument;
        if (found->takesArgument) {
            if (name.size() != body.size()) {
                argument = std::string(body.substr(name.size() + 1));
            } else if (k + 1 < args.size()) {
                argument = args[++k];
            } else {
                return usageError(msg::optionNeedsArgument(found->name));
            }
            // "--html=" or an empty next word gives an empty argument. It is refused for every
            // option but --lang, whose empty value is left to parseLang.
            if (argument.empty() && found->option != Option::Lang) {
                // Of the options taking an argument, only --plots and --csv (and --lang, excluded
                // above) are not files; those two name folders.
                const bool file = found->option == Option::Html || found->option == Option::Pdf ||
                                  found->option == Option::Xlsx ||
                                  found->option == Option::Ags ||
                                  found->option == Option::Check || found->option == Option::Fields ||
                                  found->option == Option::Template;
                return usageError(file ? msg::optionNeedsFile(found->name)
                                       : msg::optionNeedsFolder(found->name));
            }
        } else if (name.size() != body.size()) {
            return usageError(msg::optionTakesNoArgument(found->name));
        }
        // Run options are recorded by their full name, so an abbreviation is reported spelled out.
        // Only the first one is named in a refusal.
        if (found->ofARun) others.push_back("--" + std::string(found->name));
        switch (found->option) {
        case Option::Utf8:
            c.utf8 = true;
            break;
        case Option::Cp857:
            c.cp857 = true;
            break;
        case Option::Plots:
            c.plotsDir = argument;
            break;
        case Option::Csv:
            c.csvDir = argument;
            break;
        case Option::Html:
            c.htmlFile = argument;
            break;
        case Option::Pdf:
            c.pdfFile = argument;
            break;
        case Option::Xlsx:
            c.xlsxFile = argument;
            break;
        case Option::Ags:
            c.agsFile = argument;
            break;
        case Option::Lang:
            if (const auto lang = parseLang(argument)) {
                c.lang = *lang;
                break;
            }
            return usageError(msg::invalidLang(argument));
        case Option::Check:
        case Option::Fields:
            // The same examining option twice gives takesOneDataFile, while --check and --fields
            // together give the combination message.
            if (examined == "--" + std::string(found->name)) {
                return usageError(msg::takesOneDataFile(examined));
            }
            if (!examined.empty()) {
                return usageError(msg::combinesOnlyWithConsoleOptions(examined, "--" + std::string(found->name)));
            }
            examined = "--" + std::string(found->name);
            c.mode = found->option == Option::Check ? CommandLine::Mode::Check
                                                     : CommandLine::Mode::Fields;
            c.dataFile = argument;
            break;
        case Option::ToWorkbook:
        case Option::ToDat:
        case Option::Template:
            // Converters never combine, not even a converter with itself.
            if (!converter.empty()) {
                return usageError(msg::combinesOnlyWithConsoleOptions(converter, "--" + std::string(found->name)));
            }
            converter = "--" + std::string(found->name);
            c.mode = found->option == Option::ToWorkbook ? CommandLine::Mode::ToWorkbook
                     : found->option == Option::ToDat    ? CommandLine::Mode::ToDat
                                                         : CommandLine::Mode::Template;
            // Only --template takes an argument; for --to-workbook and --to-dat this is empty
            // here, and both file names come from the operands after the loop.
            c.outputFile = argument;
            break;
        case Option::Help:
            // Returns at once, so later arguments are not checked: "--help --bogus" is help, but
            // "--bogus --help" is a usage error.
            c.mode = CommandLine::Mode::Help;
            return c;
        case Option::Version:
            c.mode = CommandLine::Mode::Version;
            return c;
        }
    }
    if (!converter.empty()) {
        if (!examined.empty()) return usageError(msg::combinesOnlyWithConsoleOptions(converter, examined));
        if (!others.empty()) return usageError(msg::combinesOnlyWithConsoleOptions(converter, others.front()));
        // The book of --template was its argument, so it takes no operand. The others take two
        // operands: --to-workbook in.dat out.xlsx gives dataFile "in.dat" and outputFile
        // "out.xlsx". With three operands, the third is named as extra.
        const std::size_t needed = c.mode == CommandLine::Mode::Template ? 0 : 2;
        if (operands.size() > needed) return usageError(msg::extraOperand(operands[needed]));
        if (operands.size() < needed) return usageError(msg::converterNeedsTwoFiles(converter));
        if (needed == 2) {
            c.dataFile = operands[0];
            c.outputFile = operands[1];
        }
        return c;
    }
    // An examining option carries its file as its argument, so any operand is extra.
    if (!examined.empty()) {
        if (!others.empty()) return usageError(msg::combinesOnlyWithConsoleOptions(examined, others.front()));
        if (!operands.empty()) return usageError(msg::extraOperandAfter(examined, operands.front()));
        return c;
    }
    // With no option choosing a mode, a single operand lacks its output file.
    if (operands.size() == 1) {
        return usageError(msg::missingOutputOperand(operands[0]));
    }
    if (operands.size() > 2) return usageError(msg::extraOperand(operands[2]));
    if (operands.size() == 2) {
        c.mode = CommandLine::Mode::Files;
        c.dataFile = operands[0];
        c.outputFile = operands[1];
    } else if (!c.plotsDir.empty() || !c.csvDir.empty() || !c.htmlFile.empty() ||
               !c.pdfFile.empty() || !c.xlsxFile.empty() || !c.agsFile.empty()) {
        return usageError(msg::exportsNeedFileNames());
    }
    return c;
}

} // namespace kamkes
