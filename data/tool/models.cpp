// SPDX-License-Identifier: MIT
#include "models.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "source_text.h"
#include "storage/item_writer.h"
#include "machine/charset.h"

namespace {

// CR types need a CR unit besides the machine, so the affordability check in readModels and the
// cost column of modelReport add crUnitCost for them.
bool isCrType(int type) { return type == 4 || type == 5; }
// For types 1 and 6 the count must be 0, the 確変 odds are filled from the normal ones, and
// ballRatio stays in mode 0.
bool hasKakuhen(int type) { return type != 1 && type != 6; }
// Types whose start chucker opens wider in 確変 (電チュー開放 有り).
bool opensInKakuhen(int type) { return type == 2 || type == 3 || type == 4 || type == 5 || type == 8; }

// A raw value with the line it came from, kept so that a check made long after reading can still
// point at the right source line.
struct Field {
    std::string value;
    int line = 0;
};

// Every field name a model may use. A new field has to be added here as well as read in
// buildModel, or the check near the end of buildModel refuses it as unknown.
const char* const kFieldNames[] = {
    "name",          "feature",      "price",         "machineType",        "spinsAfterJackpot",
    "popularityBase", "initialPopularity", "jackpotPayout", "kakuhenCount",  "jackpotSeconds",
    "luckyPercent",  "exchangePercent", "spinSeconds0", "spinsPer1000Normal", "spinSeconds1",
    "spinsPer1000Kakuhen", "normalOdds", "kakuhenOdds", "english", "englishFeature"};

// Turns the collected lines of one model into a record and throws SourceError at the first rule
// broken. The order of reading matters: machineType, luckyPercent, spinSeconds0 and
// spinsPer1000Normal set the allowed ranges of fields read after them.
SourceModel buildModel(const SourceFile& file, const std::string& key, int startLine,
                       std::map<std::string, Field>& fields, long crUnitCost) {
    SourceModel model;
    model.key = key;
    model.line = startLine;
    ModelRecord& r = model.record;
    // A missing field has no line of its own, so the error points at the "model:" line instead.
    auto need = [&](const char* name) -> Field& {
        auto it = fields.find(name);
        if (it == fields.end())
            throw SourceError(file.path, startLine, std::string("model ") + key + " has no \"" + name + ":\" line");
        return it->second;
    };
    auto whole = [&](const char* name, long low, long high) {
        Field& f = need(name);
        return parseWhole(file, f.line, f.value, low, high, name);
    };
    auto fraction = [&](const char* name, double low, double high) {
        Field& f = need(name);
        return parseFraction(file, f.line, f.value, low, high, name);
    };
    // The width counts Shift-JIS bytes after conversion, not characters: a full-width character
    // takes two, so 10 kanji need 20 bytes.
    auto text = [&](const char* name, size_t width) {
        Field& f = need(name);
        std::string sjis = sourceToSjis(file, f.line, f.value);
        if (sjis.empty()) throw SourceError(file.path, f.line, std::string(name) + " is empty");
        if (sjis.size() > width)
            throw SourceError(file.path, f.line,
                              std::string(name) + " is " + std::to_string(sjis.size()) + " bytes in Shift-JIS, at most " +
                                  std::to_string(width) + " fit");
        if (sjis.find_first_of(",\"") != std::string::npos)
            throw SourceError(file.path, f.line, std::string(name) + " must not hold a comma or a double quote");
        return sjis;
    };

    r.name = text("name", kModelNameBytes);
    // Shown instead of the name and the feature in English: printable
    // half-width text.
    auto english = [&](const char* name, size_t width, std::string& into) {
        // Both English fields are optional. When absent, the string stays empty and modelFileText
        // writes no line for it.
        if (!fields.count(name)) return;
        into = text(name, width);
        // The two comparisons also refuse bytes above 0x7F whether char is signed (negative, below
        // the blank) or unsigned (above the tilde), so no kanji or half-width kana gets through.
        for (char c : into)
            if (c < ' ' || c > '~')
                throw SourceError(file.path, fields[name].line,
                                  std::string(name) + " is half-width text (printable ASCII)");
    };
    english("english", kModelNameBytes, model.englishName);
    english("englishFeature", kModelFeatureBytes, model.englishFeature);
    r.feature = text("feature", kModelFeatureBytes);
    r.machineType = static_cast<int16_t>(whole("machineType", 1, 8));
    const int type = r.machineType;
    r.price = static_cast<int32_t>(whole("price", 1000000, 6000000));
    if (r.price % 10000 != 0)
        throw SourceError(file.path, need("price").line, "price should be a whole number of 10,000 yen");
    r.spinsAfterJackpot = static_cast<int16_t>(whole("spinsAfterJackpot", 0, 30));
    r.popularityBase = static_cast<float>(fraction("popularityBase", 1, 30));
    r.initialPopularity = static_cast<float>(fraction("initialPopularity", 0.2, 1.2));
    r.jackpotPayout = static_cast<int16_t>(whole("jackpotPayout", 1500, 2400));
    r.jackpotSeconds = static_cast<int16_t>(whole("jackpotSeconds", 240, 600));
    r.spinSeconds0 = static_cast<int16_t>(whole("spinSeconds0", 20, 90));
    r.spinsPer1000Normal = static_cast<int16_t>(whole("spinsPer1000Normal", 20, 35));

    if (hasKakuhen(type)) {
        r.kakuhenCount = static_cast<int16_t>(whole("kakuhenCount", 1, 2));
    } else {
        // The line must be there even without 確変, and 0 is the one value accepted.
        r.kakuhenCount = static_cast<int16_t>(whole("kakuhenCount", 0, 0));
    }
    if (type >= 2 && type <= 5) {
        r.luckyPercent = static_cast<int16_t>(whole("luckyPercent", 33, 50));
    } else {
        r.luckyPercent = static_cast<int16_t>(whole("luckyPercent", 0, 60));
    }
    // The limit is what luckyPercent leaves over, so the two shares never exceed 100 together:
    // with 40 lucky, at most 60 here. luckyPercent must already be set.
    r.exchangePercent = static_cast<int16_t>(whole("exchangePercent", 0, 100 - r.luckyPercent));

    // In 確変 a spin may not take longer, nor 1000 yen buy fewer spins, than in normal play. With 30
    // seconds and 28 spins normally, the ranges are 10 to 30 seconds and 28 to 90 spins.
    if (opensInKakuhen(type)) {
        r.spinSeconds1 = static_cast<int16_t>(whole("spinSeconds1", 10, r.spinSeconds0));
        r.spinsPer1000Kakuhen = static_cast<int16_t>(whole("spinsPer1000Kakuhen", r.spinsPer1000Normal, 90));
    } else {
        // Without a wider chucker the machine spins in 確変 as it does normally.
        r.spinSeconds1 = static_cast<int16_t>(whole("spinSeconds1", r.spinSeconds0, r.spinSeconds0));
        r.spinsPer1000Kakuhen =
            static_cast<int16_t>(whole("spinsPer1000Kakuhen", r.spinsPer1000Normal, r.spinsPer1000Normal));
    }

    // Odds: one value for every setting, or three (settings 1-3) on type 4.
    auto odds = [&](const char* name, long low, long high, int16_t* into) {
        // The value is split into words first, since a type 4 machine may give three denominators
        // on one line.
        Field& f = need(name);
        std::vector<std::string> words = splitWords(f.value);
        if (words.size() != 1 && !(type == 4 && words.size() == 3))
            throw SourceError(file.path, f.line,
                              std::string(name) + (type == 4 ? " needs 1 or 3 denominators (settings 1-3)"
                                                             : " needs 1 denominator (only type 4 has settings)"));
        // A single word fills all three settings, so 250 becomes 250, 250, 250; of three words,
        // each goes to its own setting. The target array needs room for three values.
        for (int s = 0; s < 3; ++s)
            into[s] = static_cast<int16_t>(
                parseWhole(file, f.line, words[words.size() == 3 ? s : 0], low, high, name));
        // The denominators must rise strictly: 220 250 280 passes, 250 250 280 does not. One
        // shared value skips this test, as its three copies are equal.
        if (words.size() == 3 && !(into[0] < into[1] && into[1] < into[2]))
            throw SourceError(file.path, f.line, std::string(name) + ": settings 1-3 should get gradually harder");
    };
    int16_t normal[3], kakuhen[3];
    odds("normalOdds", 200, 400, normal);
    if (hasKakuhen(type)) {
        odds("kakuhenOdds", 20, 200, kakuhen);
        // Compared setting by setting, also when one of the two lines gave a single value. A
        // normal 1/300 allows 確変 odds from 1/30 to 1/100.
        for (int s = 0; s < 3; ++s)
            if (normal[s] < 3 * kakuhen[s] || normal[s] > 10 * kakuhen[s])
                throw SourceError(file.path, need("kakuhenOdds").line,
                                  "kakuhenOdds should be 3 to 10 times better than normalOdds");
    } else {
        if (fields.count("kakuhenOdds"))
            throw SourceError(file.path, fields["kakuhenOdds"].line, "a type without 確変 has no kakuhenOdds");
        // Copying the normal odds leaves no entry of the record's odds table unset for types
        // without 確変.
        for (int s = 0; s < 3; ++s) kakuhen[s] = normal[s];
    }
    // The table holds three settings for each of three modes, at index 3 * mode + setting: 0-2
    // normal, 3-5 and 6-8 the two 確変 modes, which share the same odds. ballRatio and the labels in
    // modelFileText rely on this layout.
    for (int s = 0; s < 3; ++s) {
        r.jackpotOdds[s] = normal[s];
        r.jackpotOdds[3 + s] = kakuhen[s];
        r.jackpotOdds[6 + s] = kakuhen[s];
    }

    // This runs after the required fields were fetched, so a misspelled required name is reported
    // as missing before it can be reported as unknown.
    for (auto& [name, field] : fields) {
        bool known = false;
        for (const char* k : kFieldNames) known = known || name == k;
        if (!known) throw SourceError(file.path, field.line, "unknown field \"" + name + "\"");
    }
    // Needs the finished record: type, counts, spins, payout and odds all enter the ratio.
    double ratio = ballRatio(r);
    if (ratio < 0.8 || ratio > 1.5) {
        char message[120];
        std::snprintf(message, sizeof message, "model %s pays %.0f%% of the balls shot; keep it within 80%%..150%%",
                      key.c_str(), ratio * 100);
        throw SourceError(file.path, startLine, message);
    }
    (void)crUnitCost;
    return model;
}

// Label of a value line: the text padded with blanks to exactly 28 bytes.
std::string label(const char* sjis) { return padToBytes(sjis, kModelLabelBytes); }

}  // namespace

// Collects the fields of a model until the next "model:" line or the end of the file, then builds
// it, so the result keeps the order of the source. The rules that concern the whole set are
// checked last.
std::vector<SourceModel> readModels(const std::string& path, long crUnitCost) {
    SourceFile file = readSourceFile(path);
    std::vector<SourceModel> models;
    std::map<std::string, Field> fields;
    std::string key;
    int start = 0;
    std::set<std::string> keys, names, englishNames;
    // Closes the model being collected. Before the first "model:" line the key is empty and
    // nothing happens. Clearing the fields keeps one model's lines from counting as the next
    // one's.
    auto finish = [&]() {
        if (key.empty()) return;
        models.push_back(buildModel(file, key, start, fields, crUnitCost));
        if (!names.insert(models.back().record.name).second)
            throw SourceError(file.path, start, "two models have the same name");
        // Models without an English name are left out of the comparison, or two of them would
        // clash on the empty string.
        if (!models.back().englishName.empty() && !englishNames.insert(models.back().englishName).second)
            throw SourceError(file.path, start, "two models have the same English name");
        fields.clear();
    };
    for (const SourceLine& line : file.lines) {
        if (isCommentOrBlank(line.text)) continue;
        std::string k, v;
        if (!splitKeyValue(line.text, k, v)) throw SourceError(file.path, line.number, "expected \"field: value\"");
        if (k == "model") {
            // Must come before key and start change, because finish reads both to build the
            // previous model.
            finish();
            if (v.empty() || v.find_first_of(" \t") != std::string::npos)
                throw SourceError(file.path, line.number, "a model key is one word");
            if (!keys.insert(v).second) throw SourceError(file.path, line.number, "model " + v + " comes twice");
            key = v;
            start = line.number;
            continue;
        }
        if (key.empty()) throw SourceError(file.path, line.number, "a \"model: KEY\" line must come first");
        if (fields.count(k)) throw SourceError(file.path, line.number, "field \"" + k + "\" comes twice");
        fields[k] = {v, line.number};
    }
    // No further "model:" line follows the last model, so it is closed here.
    finish();

    // What the game needs of the whole set.
    std::set<int> types;
    int crModels = 0;
    bool crAffordable = false;
    for (const SourceModel& m : models) {
        types.insert(m.record.machineType);
        if (isCrType(m.record.machineType)) {
            ++crModels;
            // The CR-introduction scenario starts with 5,000,000 yen.
            crAffordable = crAffordable || m.record.price + crUnitCost < 5000000;
        }
    }
    if (models.size() < 40 || models.size() > 999)
        throw SourceError(file.path, 0, "holds " + std::to_string(models.size()) + " models; ship 40 to 999");
    for (int t = 1; t <= 8; ++t)
        if (!types.count(t)) throw SourceError(file.path, 0, "no model of type " + std::to_string(t));
    if (crModels < 8) throw SourceError(file.path, 0, "fewer than 8 CR models (types 4 and 5)");
    if (!crAffordable)
        throw SourceError(file.path, 0, "no CR model with its CR unit costs less than the 5,000,000 yen of the CR scenario");
    return models;
}

// Writes the models one after another in a fixed order of items, each model opened by a "%" item.
// Values follow labels padded to one width, so they begin at the same byte column.
std::string modelFileText(const std::vector<SourceModel>& models) {
    std::string out;
    writeTextItem(out, "NEBO 新台データ");
    for (const SourceModel& m : models) {
        const ModelRecord& r = m.record;
        writeTextItem(out, "%");
        writeTextItem(out, label("機種名") + r.name);
        writeTextItem(out, label("特徴") + r.feature);
        out += label("台購入費用（円）");
        writeLongItem(out, r.price);
        out += label("機種タイプ");
        writeIntegerItem(out, r.machineType);
        out += label("大当り後の回転数");
        writeIntegerItem(out, r.spinsAfterJackpot);
        out += label("人気基準値");
        writeSingleItem(out, r.popularityBase);
        out += label("初期人気度");
        writeSingleItem(out, r.initialPopularity);
        out += label("大当り出玉（個）");
        writeIntegerItem(out, r.jackpotPayout);
        out += label("確変回数");
        writeIntegerItem(out, r.kakuhenCount);
        out += label("大当り時間（秒）");
        writeIntegerItem(out, r.jackpotSeconds);
        out += label("ラッキー絵柄（％）");
        writeIntegerItem(out, r.luckyPercent);
        out += label("交換絵柄（％）");
        writeIntegerItem(out, r.exchangePercent);
        out += label("通常時１回転の秒数");
        writeIntegerItem(out, r.spinSeconds0);
        out += label("通常時の千円あたり回転数");
        writeIntegerItem(out, r.spinsPer1000Normal);
        out += label("確変時１回転の秒数");
        writeIntegerItem(out, r.spinSeconds1);
        out += label("確変時の千円あたり回転数");
        writeIntegerItem(out, r.spinsPer1000Kakuhen);
        // The labels must stay in the index order of jackpotOdds: the settings run fastest, then
        // the modes.
        static const char* const oddsLabels[9] = {
            "大当り確率（通常・設定１）", "大当り確率（通常・設定２）", "大当り確率（通常・設定３）",
            "大当り確率（確変１・設定１）", "大当り確率（確変１・設定２）", "大当り確率（確変１・設定３）",
            "大当り確率（確変２・設定１）", "大当り確率（確変２・設定２）", "大当り確率（確変２・設定３）"};
        for (int v = 0; v < 9; ++v) {
            out += label(oddsLabels[v]);
            writeIntegerItem(out, r.jackpotOdds[v]);
        }
        if (!m.englishName.empty()) writeTextItem(out, label(kEnglishNameLabel) + m.englishName);
        if (!m.englishFeature.empty()) writeTextItem(out, label(kEnglishFeatureLabel) + m.englishFeature);
    }
    return out;
}

// Balls paid out divided by balls shot over a long run, at setting 1. For a type 1 machine with
// odds 1/250, 30 spins and a payout of 2300, a jackpot costs 250 * 8 = 2000 balls, giving 1.15.
double ballRatio(const ModelRecord& r) {
    // A chain over the mode m (0 .. K) before each jackpot; the symbol draw
    // decides the next mode by the type's rules.
    const int type = r.machineType;
    const int K = hasKakuhen(type) ? r.kakuhenCount : 0;
    const double lucky = r.luckyPercent / 100.0;
    // Mode 0 is normal play, K the first jackpot wait after 確変 begins. With K = 2, a lucky jackpot
    // takes type 2 from 0 to 2, then it counts down 1, 0 whatever is drawn; types 3 to 5 return to
    // 2 on another lucky one. Types 7 and 8 enter 確変 on any jackpot from mode 0.
    auto next = [&](int m, bool isLucky) {
        if (type == 1 || type == 6) return 0;
        if (m == 0) {
            if (type == 7 || type == 8) return K;
            return isLucky ? K : 0;
        }
        if ((type == 3 || type == 4 || type == 5) && isLucky) return K;
        return m - 1;
    };
    // The share of jackpots drawn in each mode: the mean over many jackpots
    // (the chains of types 7 and 8 are periodic and never settle).
    std::vector<double> p(K + 1, 0.0), share(K + 1, 0.0);
    // The chain begins in normal play with certainty.
    p[0] = 1;
    // Types 7 and 8 repeat every K + 1 jackpots, that is 2 or 3. Both divide 3000, so whole cycles
    // are averaged and each mode gets an equal share.
    const int rounds = 3000;
    for (int step = 0; step < rounds; ++step) {
        std::vector<double> q(K + 1, 0.0);
        for (int m = 0; m <= K; ++m) {
            share[m] += p[m] / rounds;
            // Added rather than assigned, since both outcomes, or several modes, can lead to the
            // same next mode; the probabilities still sum to 1.
            q[next(m, true)] += p[m] * lucky;
            q[next(m, false)] += p[m] * (1 - lucky);
        }
        p = q;
    }
    p = share;
    // Balls shot per jackpot in mode m: odds x balls per spin (setting 1).
    double shot = 0, paid = 0;
    for (int m = 0; m <= K; ++m) {
        int spins = m == 0 ? r.spinsPer1000Normal : r.spinsPer1000Kakuhen;
        // Rounded down to whole balls: 30 spins give 250 / 30 = 8.33, counted as 8. buildModel
        // admits 20 to 90 spins, so this neither divides by zero nor falls below 2.
        double ballsPerSpin = std::floor(250.0 / spins);
        shot += p[m] * r.jackpotOdds[m * 3] * ballsPerSpin;
        paid += p[m] * r.jackpotPayout;
    }
    return paid / shot;
}

// One row per model, with the odds of setting 1. The last figure is 10 * spins / odds: 30 spins
// per 1000 yen at 1/250 show as 1.20 jackpots.
std::string modelReport(const std::vector<SourceModel>& models, long crUnitCost) {
    std::string out = "key                  type  price+CR   odds      payout  ratio  jackpots/10000yen\n";
    for (const SourceModel& m : models) {
        const ModelRecord& r = m.record;
        long cost = r.price + (isCrType(r.machineType) ? crUnitCost : 0);
        double ratio = ballRatio(r);
        // Jackpots a customer sees per 10,000 yen lent in normal play.
        double perTenThousand = 10.0 * r.spinsPer1000Normal / r.jackpotOdds[0];
        char line[200];
        std::snprintf(line, sizeof line, "%-20s %4d %10ld  1/%d->1/%d  %6d  %4.0f%%  %.2f   %s\n", m.key.c_str(),
                      r.machineType, cost, r.jackpotOdds[0], r.jackpotOdds[3], r.jackpotPayout, ratio * 100,
                      perTenThousand, sjisToUtf8(r.name).c_str());
        out += line;
    }
    return out;
}
