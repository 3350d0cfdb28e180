/*
 * Turns the command line into an Options record and holds the help text. parseOptions goes through
 * the arguments once, from left to right, trying each as the folder, a bare flag, a text option,
 * the rules and last a number; the first bad one ends it with a message. What depends on two
 * options together is decided after the loop, so their order does not matter. The step time stays
 * -1 when not given, and effectiveStepMs settles it later from the mode.
 */
#include "ui/options.h"

#include <filesystem>
#include <system_error>

#include "ui/charset.h"

namespace {

// Parses a whole decimal number within [low, high].
bool parseNumber(const std::string& text, long long low, long long high, long long& value) {
    // Eighteen digits stay below the limit of long long, so std::stoll cannot throw for overflow.
    // Leading zeros count towards the eighteen.
    if (text.empty() || text.size() > 18) return false;
    // Signs and blanks are refused here as well, so "-5" or "+5" is a bad value for every numeric
    // option.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // The value is stored before the range is tested, so it means something to the caller only
    // when the result is true.
    value = std::stoll(text);
    return value >= low && value <= high;
}

bool endsInSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

}  // namespace

std::string usageText() {
    return "Usage: nebo [OPTIONS] [FOLDER]\n"
           "A pachinko hall management game. FOLDER holds NEBO31.INT (default: the current folder).\n"
           "\n"
           "  --help              show this text and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window or sound device\n"
           "  --keys=FILE         type the keys of a key script (UTF-8; <Up> <Down> <Left>\n"
           "                      <Right> <Return> <Esc> <Tab> <BS> <Home> <End> <Ins> <Del>\n"
           "                      <PgUp> <PgDn> <Help> <Space>, << for \"<\"); exit 3 when used up\n"
           "  --dump-screen=PREFIX  at exit write PREFIX.txt and PREFIX.png of the screen\n"
           "  --seed=N            every reseed of the random source from a fixed sequence\n"
           "  --step-ms=N         milliseconds per 10-minute step of a business day\n"
           "                      (default 120 in the window, 0 headless; 0 = as fast as possible)\n"
           "  --days=N            end after N days, at the next date advance\n"
           "  --scale=N           window scale factor 1-16 (default: largest that fits)\n"
           "  --aspect            show the screen at 4:3\n"
           "  --fullscreen        start in fullscreen (Alt+Enter or F11 toggles)\n"
           "  --mute              no sound\n"
           "  --audio-out=FILE    headless: write everything that sounds to a WAV file\n"
           "  --csv=FILE          append one line of figures per business day\n"
           "  --rules=SET         the rules of a new store; a saved store keeps its own:\n"
           "                      original  the game's rules as they always were (default)\n"
           "                      revised   every lever has a price: customers come as\n"
           "                                satisfied as they were, a stingy hall loses\n"
           "                                reputation and a generous one gains it, a\n"
           "                                model's popularity can recover, and a new\n"
           "                                customer brings no play time of the last one\n"
           "\n"
           "FILE and PREFIX are paths of your own (UTF-8); /dev/stdout and FIFOs work too.\n"
           "\n"
           "Exit status: 0 ended normally, 1 error reported (also a file of these options\n"
           "that could not be written), 2 bad command line or key script, 3 key script used up.\n";
}

bool parseOptions(int argc, const char* const* argv, Options& result, std::string& error) {
    // A record used before starts again from the defaults. After a failure it holds what was
    // parsed up to the bad argument.
    result = Options{};
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An empty argument counts as the folder, while a lone "-" goes on to the options and ends
        // as an unknown one.
        if (arg.empty() || arg[0] != '-') {
            if (folderGiven) {
                error = "more than one FOLDER: " + arg;
                return false;
            }
            folderGiven = true;
            std::string folder = arg;
            // With the error code, a path that cannot be examined counts as no directory instead
            // of throwing.
            std::error_code ec;
            // The last byte is tested while the text is still UTF-8: in Shift-JIS the second byte
            // of a character can be 0x5C, the same as a backslash.
            if (!endsInSeparator(folder) && std::filesystem::is_directory(std::filesystem::u8path(folder), ec))
                folder += '/';
            result.folder = utf8ToSjis(folder);
            continue;
        }
        // Only the first "=" splits, so a value may contain more of them: --keys=a=b gives "a=b".
        // Without one, eq is npos and the name is the whole argument.
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        bool hasValue = eq != std::string::npos;
        std::string value = hasValue ? arg.substr(eq + 1) : std::string();

        bool flag = true;
        if (name == "--help") result.help = true;
        else if (name == "--version") result.version = true;
        else if (name == "--headless") result.headless = true;
        else if (name == "--aspect") result.aspect = true;
        else if (name == "--fullscreen") result.fullscreen = true;
        else if (name == "--mute") result.mute = true;
        else flag = false;
        if (flag) {
            // The sign itself counts, not the text after it: "--mute=" is refused too.
            if (hasValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            continue;
        }

        // The pointer picks the member to fill, so the four text options share one check. An
        // option given twice keeps its last value.
        std::string* text = nullptr;
        if (name == "--keys") text = &result.keysFile;
        else if (name == "--dump-screen") text = &result.dumpPrefix;
        else if (name == "--audio-out") text = &result.audioOut;
        else if (name == "--csv") text = &result.csvFile;
        if (text) {
            // Catches both "--keys" and "--keys=", since value is empty in either case.
            if (value.empty()) {
                error = "option " + name + " needs a value: " + name + "=FILE";
                return false;
            }
            *text = value;
            continue;
        }
        if (name == "--rules") {
            if (value != "original" && value != "revised") {
                error = "bad value for --rules: \"" + value + "\" (original or revised)";
                return false;
            }
            result.revisedRules = value == "revised";
            continue;
        }

        // The chain only picks the limits; low stays 0 except for --scale, where 0 is kept for the
        // default and cannot be asked for.
        long long low = 0, high = 0;
        if (name == "--seed") high = 4294967295LL;
        else if (name == "--step-ms") high = 600000;
        else if (name == "--days") high = 1000000;
        else if (name == "--scale") low = 1, high = 16;
        else {
            error = "unknown option " + arg;
            return false;
        }
        long long number = 0;
        if (!parseNumber(value, low, high, number)) {
            error = "bad value for " + name + ": \"" + value + "\" (a whole number " + std::to_string(low) +
                    "-" + std::to_string(high) + ")";
            return false;
        }
        // The names must match the chain of limits above. The last branch takes whatever is left,
        // so a new numeric option without a branch of its own would land in the scale.
        if (name == "--seed") {
            // Tells --seed=0 from no seed at all, as seed is 0 in both.
            result.seedGiven = true;
            result.seed = static_cast<unsigned long>(number);
        } else if (name == "--step-ms") {
            result.stepMs = static_cast<int>(number);
        } else if (name == "--days") {
            result.days = static_cast<int>(number);
        } else {
            result.scale = static_cast<int>(number);
        }
    }
    // Waits for the end of the loop so that --headless may come after --audio-out.
    if (!result.audioOut.empty() && !result.headless) {
        error = "--audio-out works only with --headless";
        return false;
    }
    return true;
}

int effectiveStepMs(const Options& o) {
    // 0 is a real setting, as fast as possible, so only a negative value means not given:
    // --step-ms=0 gives 0 even with a window.
    if (o.stepMs >= 0) return o.stepMs;
    return o.headless ? 0 : kWindowStepMs;
}
