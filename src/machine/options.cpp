// SPDX-License-Identifier: MIT
#include "machine/options.h"

#include <getopt.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "machine/charset.h"

namespace {

// Parses a whole decimal number within [low, high].
bool parseNumber(const std::string& text, long long low, long long high, long long& value) {
    // Eighteen digits are the most that fit a long long whatever they are (its largest value has
    // 19), so std::stoll below cannot throw for overflow. Leading zeros count towards the 18.
    if (text.empty() || text.size() > 18) return false;
    // Digits only: a sign, a blank or a point refuses the text, so "-5", "+5" and " 5" all fail,
    // while "007" reads as 7.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // value is written before the range check, so after a false return it may hold an out-of-range
    // number; callers use it only on true.
    value = std::stoll(text);
    return value >= low && value <= high;
}

// An empty path has no separator, and back() must not be called on it. A backslash counts as well
// as a slash, so such a path gets no slash added in parseOptions.
bool endsInSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

}  // namespace

// The ranges and value names are typed by hand here and again in parseOptions (scale 1-16, volume
// 0-100, ja or en, original or revised); a change to one needs the same change in the other.
std::string usageText() {
    return "Usage: nebo [OPTIONS] [FOLDER]\n"
           "A pachinko hall management game. FOLDER holds NEBO31.INT (default: the current folder).\n"
           "\n"
           "  -h, --help          show this text and exit\n"
           "  -V, --version       show the version, copyright and licence and exit\n"
           "  --headless          run without a window or sound device\n"
           "  --keys=FILE         type the keys of a key script (UTF-8; <Up> <Down> <Left>\n"
           "                      <Right> <Return> <Esc> <Tab> <BS> <Home> <End> <Ins> <Del>\n"
           "                      <PgUp> <PgDn> <Help> <Space>, << for \"<\"; at most 16 MiB);\n"
           "                      exit 3 when used up\n"
           "  --dump-screen=PREFIX  at exit write PREFIX.txt and PREFIX.png of the screen\n"
           "                      and PREFIX-guide.txt of the guide bar\n"
           "  --seed=N            every reseed of the random source from a fixed sequence\n"
           "  --step-ms=N         milliseconds per 10-minute step of a business day\n"
           "                      (default 120 in the window, 0 headless; 0 = as fast as possible)\n"
           "  --days=N            end after N days, at the next date advance\n"
           "  --scale=N           first window size: N times 640 x 400 and the guide bar\n"
           "                      (1-16; default: the size it was left at, else the\n"
           "                      largest that fits the screen)\n"
           "  --integer-scale     whole-number scaling only (default: sharp to any size; F6)\n"
           "  --aspect            show the screen at 4:3 (F4)\n"
           "  --fullscreen        start in fullscreen (Alt+Enter or F11 toggles)\n"
           "  --no-guide          start without the guide bar below the picture (F10)\n"
           "  --mute              no sound (F9)\n"
           "  --volume=N          sound volume 0-100 (F7 softer, F8 louder)\n"
           "  --audio-out=FILE    headless: write everything that sounds to a WAV file\n"
           "  --csv=FILE          append one line of figures per business day\n"
           "  --lang=LANG         the language of the game's texts: ja (Japanese, the\n"
           "                      default headless) or en (English); L on the title\n"
           "                      menu switches it\n"
           "  --rules=SET         the rules of a new store; a saved store keeps its own:\n"
           "                      original  the game's rules as they always were (default)\n"
           "                      revised   every lever has a price: customers come as\n"
           "                                satisfied as they were, a stingy hall loses\n"
           "                                reputation and a generous one gains it, a\n"
           "                                model's popularity can recover, an island\n"
           "                                that pays back little loses customers within\n"
           "                                days, a near-empty hall draws fewer, a new\n"
           "                                customer brings no play time of the last one,\n"
           "                                customers follow the time of day and every\n"
           "                                open hour costs, and a hall of fewer than four\n"
           "                                models draws fewer\n"
           "\n"
           "An option's value may follow as the next argument (--seed 5); -- ends the options.\n"
           "FILE and PREFIX are paths of your own (UTF-8); /dev/stdout and FIFOs work too.\n"
           "The window remembers its size, scaling, 4:3, full screen, sound, guide bar and\n"
           "the day's pace in ${XDG_CONFIG_HOME:-~/.config}/nebo/nebo.ini; the options above\n"
           "win for one run.\n"
           "\n"
           "Exit status: 0 ended normally, 1 error reported (also a file of these options\n"
           "that could not be written), 2 bad command line or key script, 3 key script used up.\n";
}

std::string versionText() {
    // The leading std::string makes each + that follows append to a string; two bare literals
    // cannot be added with +.
    return std::string("nebo ") + NEBO_VERSION + "\n" +
           "Copyright (c) 2026-2027 the NEBO authors\n"
           "License: MIT <https://opensource.org/licenses/MIT>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

namespace {

// The options' codes for getopt_long: the short options' letters, and the
// long-only options above the range of a character.
enum OptionCode : int {
    kHelp = 'h',
    kVersion = 'V',
    // 256 lies above every character code, so a long-only option can never be taken for the letter
    // of a short one. The codes after it count up from here.
    kHeadless = 256,
    kAspect,
    kFullscreen,
    kMute,
    kIntegerScale,
    kNoGuide,
    kKeys,
    kDumpScreen,
    kAudioOut,
    kCsv,
    kRules,
    kLang,
    // Order matters from here on: parseOptions takes a code of kSeed or above to be an option with
    // a whole-number value when it words the "needs a value" message. An option with another kind
    // of value belongs above this one.
    kSeed,
    kStepMs,
    kDays,
    kScale,
    kVolume,
};

// With a null flag pointer, getopt_long returns the last field, the option's code. The all-null
// row at the end stops getopt_long and also the loops below, which run until name is null.
const option kLongOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"headless", no_argument, nullptr, kHeadless},
    {"aspect", no_argument, nullptr, kAspect},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"mute", no_argument, nullptr, kMute},
    {"integer-scale", no_argument, nullptr, kIntegerScale},
    {"no-guide", no_argument, nullptr, kNoGuide},
    {"keys", required_argument, nullptr, kKeys},
    {"dump-screen", required_argument, nullptr, kDumpScreen},
    {"audio-out", required_argument, nullptr, kAudioOut},
    {"csv", required_argument, nullptr, kCsv},
    {"rules", required_argument, nullptr, kRules},
    {"lang", required_argument, nullptr, kLang},
    {"seed", required_argument, nullptr, kSeed},
    {"step-ms", required_argument, nullptr, kStepMs},
    {"days", required_argument, nullptr, kDays},
    {"scale", required_argument, nullptr, kScale},
    {"volume", required_argument, nullptr, kVolume},
    {nullptr, 0, nullptr, 0},
};

// "--name" of a long option's code, or "-c" of a short option.
std::string optionName(int code) {
    // The table is searched first, so a short option with a long name is reported by the long one:
    // code 'h' gives "--help". Only a code that is not in the table becomes "-c".
    for (const option* o = kLongOptions; o->name; ++o)
        if (o->val == code) return std::string("--") + o->name;
    return std::string("-") + static_cast<char>(code);
}

// The message for an argument getopt_long refused: arg is the argument as
// typed, code the option's code when it named one.
std::string refusal(const std::string& arg, int code) {
    // getopt_long leaves optopt at 0 when it cannot tie a long option to one entry; otherwise
    // optopt holds the code or the letter, which the lines after this block sort out.
    if (code == 0) {
        // A long option that is no option's name or the start of several.
        const std::string typed = arg.substr(2, arg.find('=') - 2);
        // An argument such as "--=5" has an empty name. Every option name starts with the empty
        // string, so the count below would call it ambiguous.
        if (typed.empty()) return "unknown option " + arg;
        // getopt_long accepts a shortened name if it fits one option. Counting the names that
        // start with the typed text tells the two failures apart: "--s=1" fits seed, step-ms and
        // scale and is ambiguous, "--foo" fits none and is unknown.
        int matches = 0;
        for (const option* o = kLongOptions; o->name; ++o)
            if (std::string(o->name).compare(0, typed.size(), typed) == 0) ++matches;
        return (matches > 1 ? "ambiguous option " : "unknown option ") + arg.substr(0, arg.find('='));
    }
    // A code that is in the table was recognised, so the refusal can only be about a value given
    // to an option without one, as in "--mute=1".
    for (const option* o = kLongOptions; o->name; ++o)
        if (o->val == code) return "option " + optionName(code) + " takes no value";
    return "unknown option -" + std::string(1, static_cast<char>(code));
}

}  // namespace

// Reads the command line into result and stops at the first error, with the message in error and
// false returned; result is then only partly filled. Options are applied in the order typed, so of
// a repeated one the last wins. --help and --version only set a flag here, and a bad option after
// them is still an error.
bool parseOptions(int argc, const char* const* argv, Options& result, std::string& error) {
    result = Options{};
    // getopt_long reorders the pointers (the options first, then the
    // operands), so it works on a copy of them.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
    // A null pointer ends the list, as it ends argv itself.
    args.push_back(nullptr);
    opterr = 0;  // the messages are ours
    // getopt_long keeps its place in global variables. Without the restart, a second call of
    // parseOptions would go on where the first one stopped.
    optind = 0;  // a full restart of getopt_long's scan
    int code = 0;
    // The colon that starts ":hV" makes getopt_long return ':' for a missing value; without it,
    // that case would come back as '?' like an unknown option.
    while ((code = getopt_long(argc, args.data(), ":hV", kLongOptions, nullptr)) != -1) {
        if (code == '?') {
            // For a refused long option, optind has already moved past it, so the argument as
            // typed is the one before. refusal uses that text only when optopt is 0.
            error = refusal(args[optind - 1], optopt);
            return false;
        }
        if (code == ':') {
            // This is reached only when the option is the last argument. In "--keys --headless"
            // the second word is taken as the value of --keys.
            error = "option " + optionName(optopt) + " needs a value: " + optionName(optopt) +
                    (optopt == kRules ? "=SET" : optopt == kLang ? "=LANG" : optopt >= kSeed ? "=N" : optopt == kDumpScreen ? "=PREFIX" : "=FILE");
            return false;
        }
        // The full name goes into the messages even if a shortened one was typed: "--vol=200" is
        // reported as a bad value for --volume.
        const std::string name = optionName(code);
        // optarg is null for an option without a value, and a std::string must not be made from a
        // null pointer.
        const std::string value = optarg ? optarg : "";
        // The continue statements go on with the next option of the while loop. Only codes that
        // reach the default case leave the switch and have their value read as a number below, so
        // a new option without a number must end in continue.
        switch (code) {
        case kHelp: result.help = true; continue;
        case kVersion: result.version = true; continue;
        case kHeadless: result.headless = true; continue;
        case kAspect: result.aspect = true; continue;
        case kFullscreen: result.fullscreen = true; continue;
        case kMute: result.mute = true; continue;
        case kIntegerScale: result.integerScale = true; continue;
        case kNoGuide: result.noGuide = true; continue;
        case kKeys:
        case kDumpScreen:
        case kAudioOut:
        case kCsv: {
            // "--keys=" does have a value for getopt_long, an empty one, so it does not come back
            // as ':' and is refused here with the same wording.
            if (value.empty()) {
                error = "option " + name + " needs a value: " + name + (code == kDumpScreen ? "=PREFIX" : "=FILE");
                return false;
            }
            // The reference picks the field that belongs to the code, so a single assignment
            // serves all four options; kCsv is the case left over at the end.
            std::string& text = code == kKeys ? result.keysFile
                                : code == kDumpScreen ? result.dumpPrefix
                                : code == kAudioOut ? result.audioOut
                                                    : result.csvFile;
            text = value;
            continue;
        }
        case kRules:
            if (value != "original" && value != "revised") {
                error = "bad value for --rules: \"" + value + "\" (original or revised)";
                return false;
            }
            result.revisedRules = value == "revised";
            continue;
        case kLang:
            if (value != "ja" && value != "en") {
                error = "bad value for --lang: \"" + value + "\" (ja or en)";
                return false;
            }
            result.language = value == "en" ? Options::Language::english : Options::Language::japanese;
            continue;
        default: break;
        }

        // The limits for the numeric options; low stays 0 except for the scale. A new numeric
        // option needs a branch here and one below, or it gets the volume's limit and lands in the
        // scale.
        long long low = 0, high = 0;
        // The largest 32-bit unsigned value, which an unsigned long holds even where it is only 32
        // bits wide.
        if (code == kSeed) high = 4294967295LL;
        else if (code == kStepMs) high = 600000;
        else if (code == kDays) high = 1000000;
        else if (code == kScale) low = 1, high = 16;
        else high = 100;  // kVolume
        long long number = 0;
        if (!parseNumber(value, low, high, number)) {
            error = "bad value for " + name + ": \"" + value + "\" (a whole number " + std::to_string(low) +
                    "-" + std::to_string(high) + ")";
            return false;
        }
        if (code == kSeed) {
            // A seed of 0 is allowed, so the number alone could not show whether the option was
            // given.
            result.seedGiven = true;
            result.seed = static_cast<unsigned long>(number);
        } else if (code == kStepMs) {
            result.stepMs = static_cast<int>(number);
        } else if (code == kDays) {
            result.days = static_cast<int>(number);
        } else if (code == kVolume) {
            result.volume = static_cast<int>(number);
        } else {
            result.scale = static_cast<int>(number);
        }
    }
    // What is left are the operands: at most one FOLDER.
    for (int i = optind; i < argc; ++i) {
        const std::string arg = args[i];
        // getopt_long has moved the operands behind the options, so FOLDER may stand anywhere on
        // the command line. With "a b" the first is taken and the second stops here.
        if (i > optind) {
            error = "more than one FOLDER: " + arg;
            return false;
        }
        std::string folder = arg;
        std::error_code ec;
        // With the error code argument, is_directory returns false instead of throwing. Text that
        // names no existing directory is kept as typed, without a slash.
        if (!endsInSeparator(folder) && std::filesystem::is_directory(std::filesystem::path(folder), ec))
            folder += '/';
        // Converted last, since the directory test above needs the name as it was typed.
        result.folder = utf8ToSjis(folder);
    }
    // Tested after the whole scan, so --headless may come before or after --audio-out.
    if (!result.audioOut.empty() && !result.headless) {
        error = "--audio-out works only with --headless";
        return false;
    }
    return true;
}

int effectiveStepMs(const Options& o) {
    // A negative stepMs means the option was not given. 0 is a real choice, so --step-ms=0 gives 0
    // in the window too and not kWindowStepMs.
    if (o.stepMs >= 0) return o.stepMs;
    return o.headless ? 0 : kWindowStepMs;
}

namespace {

// The names of the business day's speeds in the settings file.
const char* const kPaceNames[] = {"1/4", "1/2", "1", "2", "4", "8", "max"};
constexpr int kPaceNameCount = static_cast<int>(sizeof kPaceNames / sizeof kPaceNames[0]);
// A pace is stored as its index in kPaceNames ("1/4" is 0, "max" is 6), so the list has to be
// exactly as long as the number of paces, or the build fails.
static_assert(kPaceNameCount == kPaceCount);

const char* onOff(bool on) { return on ? "on" : "off"; }

// Accepts exactly "on" and "off" in lowercase; for other text it returns false and leaves on as it
// was.
bool parseOnOff(const std::string& value, bool& on) {
    if (value == "on") on = true;
    else if (value == "off") on = false;
    else return false;
    return true;
}

// Drops blanks and tabs at both ends: in " a b " the first kept character is at 1 and the last at
// 3, so 3 characters from 1 give "a b". Text of blanks alone gives an empty string, and the early
// return keeps npos out of the length.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The settings file's path, or an empty string when XDG_CONFIG_HOME is not absolute and HOME is
// unset or empty; a caller has to expect that. Slashes at the end are dropped before the name is
// added: "/cfg//" gives "/cfg/nebo/nebo.ini".
std::string preferencesPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the convention says.
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] == '\0') return {};
        folder = std::string(home) + "/.config";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/nebo/nebo.ini";
}

// Reads the settings line by line over the defaults of WindowPreferences. It never fails as a
// whole: a line it cannot use adds a message naming path and line number, and reading goes on. A
// setting without a line keeps its default, and of two good lines for one setting the later wins.
WindowPreferences parsePreferences(const std::string& text, const std::string& path, std::vector<std::string>& messages) {
    WindowPreferences p;
    size_t start = 0;
    // A byte-order mark before the first line is no part of it.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    // The number goes up in the loop header, so lines skipped with continue count too and the
    // messages match what an editor shows.
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // When the last line has no newline, end is the size of the text, so start goes one past
        // it and the loop ends.
        start = end + 1;
        // Files with CR LF line ends are accepted. The carriage return has to go first, since
        // trimmed does not drop it and would leave the blanks before it in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = trimmed(line);
        // Only a mark at the start of a line makes a comment. In "mute=on # quiet" the value is
        // "on # quiet", which is refused.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const std::string where = path + " line " + std::to_string(lineNumber) + ": ";
        // The first = divides the line, so any later one belongs to the value.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            messages.push_back(where + "not NAME=VALUE: \"" + line + "\"; ignored");
            continue;
        }
        const std::string name = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        bool ok = true;
        std::string expected;
        if (name == "scale") {
            expected = "sharp or integer";
            ok = value == "sharp" || value == "integer";
            if (ok) p.integerScale = value == "integer";
        } else if (name == "fullscreen" || name == "mute" || name == "guide" || name == "autosave" ||
                   name == "aspect") {
            expected = "on or off";
            // guideBar is the case left over, for "guide". A name added to the condition above
            // needs its own branch here, or it would change the guide bar.
            bool& field = name == "fullscreen" ? p.fullscreen
                          : name == "mute"     ? p.mute
                          : name == "autosave" ? p.autosave
                          : name == "aspect"   ? p.aspect
                                               : p.guideBar;
            bool on = false;
            ok = parseOnOff(value, on);
            // A bad value resets the field even when an earlier line had set it.
            if (ok) field = on;
            else field = name == "guide" ? WindowPreferences{}.guideBar : false;
        } else if (name == "volume") {
            expected = "a whole number 0-100";
            long long number = 0;
            ok = parseNumber(value, 0, 100, number);
            p.volume = ok ? static_cast<int>(number) : WindowPreferences{}.volume;
        } else if (name == "window") {
            expected = "WIDTHxHEIGHT, each 1-" + std::to_string(kLargestWindowSide) + ", or auto";
            const size_t x = value.find('x');
            long long width = 0, height = 0;
            // Both sides must be good. "1280x800" splits at 4 into 1280 and 800; "1280 x 800"
            // fails on the blanks and "800x600x2" on the second x, since parseNumber takes digits
            // only.
            ok = value == "auto" || (x != std::string::npos && parseNumber(value.substr(0, x), 1, kLargestWindowSide, width) &&
                                     parseNumber(value.substr(x + 1), 1, kLargestWindowSide, height));
            // Zero in both fields stands for auto. The word itself leaves width and height at 0,
            // and a bad value is set to 0 here, so one good side never stays without the other.
            p.windowWidth = ok ? static_cast<int>(width) : 0;
            p.windowHeight = ok ? static_cast<int>(height) : 0;
        } else if (name == "lang") {
            expected = "ja or en";
            ok = value == "ja" || value == "en";
            p.english = ok && value == "en";
        } else if (name == "pace") {
            expected = "1/4, 1/2, 1, 2, 4, 8 or max";
            // -1 marks a name not found, because index 0 is a valid pace.
            int index = -1;
            for (int i = 0; i < kPaceNameCount; ++i)
                if (value == kPaceNames[i]) index = i;
            ok = index >= 0;
            p.pace = ok ? index : WindowPreferences{}.pace;
        } else {
            messages.push_back(where + "unknown setting \"" + name + "\"; ignored");
            // An unknown name has its message already, so it skips the bad-value message below.
            continue;
        }
        if (!ok) messages.push_back(where + "bad value \"" + value + "\" for " + name + " (" + expected + "); the default is used");
    }
    return p;
}

// Writes the settings in the form parsePreferences reads, so names and values here must match the
// ones there. The text is built from p alone: comments or unknown lines that a player added to the
// file are not carried over.
std::string preferencesText(const WindowPreferences& p) {
    // The pace is used as an index into kPaceNames below, so one out of range is replaced by the
    // default first.
    const int pace = p.pace >= 0 && p.pace < kPaceNameCount ? p.pace : WindowPreferences{}.pace;
    // The same limits as in parsePreferences. If either side is outside them, "auto" is written,
    // which reads back as 0 and 0.
    const bool sized = p.windowWidth >= 1 && p.windowWidth <= kLargestWindowSide && p.windowHeight >= 1 &&
                       p.windowHeight <= kLargestWindowSide;
    const std::string window =
        sized ? std::to_string(p.windowWidth) + "x" + std::to_string(p.windowHeight) : std::string("auto");
    return std::string("# NEBO: what the player chose in the window. The game rewrites this file.\n") +
           "scale=" + (p.integerScale ? "integer" : "sharp") + "\n" +
           "fullscreen=" + onOff(p.fullscreen) + "\n" +
           "mute=" + onOff(p.mute) + "\n" +
           "volume=" + std::to_string(p.volume) + "\n" +
           "guide=" + onOff(p.guideBar) + "\n" +
           "pace=" + kPaceNames[pace] + "\n" +
           "autosave=" + onOff(p.autosave) + "\n" +
           "lang=" + (p.english ? "en" : "ja") + "\n" +
           "aspect=" + onOff(p.aspect) + "\n" +
           "window=" + window + "\n";
}

// Lays the command line over the saved settings and returns a copy; saved itself is not changed.
// An option without a value works in one direction only: --mute turns the sound off, but leaving
// it out does not undo a saved mute.
WindowPreferences preferencesForRun(const WindowPreferences& saved, const Options& o) {
    WindowPreferences p = saved;
    if (o.integerScale) p.integerScale = true;
    if (o.fullscreen) p.fullscreen = true;
    if (o.mute) p.mute = true;
    // 0 is a volume the player may ask for, so only a negative number means the option was not
    // given.
    if (o.volume >= 0) p.volume = o.volume;
    if (o.noGuide) p.guideBar = false;
    if (o.aspect) p.aspect = true;
    // Clearing the saved size to auto keeps it from winning over the size asked for with --scale.
    if (o.scale > 0) p.windowWidth = p.windowHeight = 0;
    // --step-ms sets the pace exactly.
    if (o.stepMs >= 0) p.pace = WindowPreferences{}.pace;
    // Without --lang the language is unset and the saved one stays.
    if (o.language != Options::Language::unset) p.english = o.language == Options::Language::english;
    return p;
}
