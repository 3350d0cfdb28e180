// SPDX-License-Identifier: MIT
// nebo_data: builds the shipped data files of the game folder from the
// human-editable sources in data/.
//
//   nebo_data --source DATA_DIR --out GAME_DIR
//       writes NEBO31.INT, the new-machine data file, the BGM folder's .MCS
//       files and the empty store and report folders
//   nebo_data --source DATA_DIR --preview FILE.png
//       a review sheet of the pictures, drawn by the game's own routines
//   nebo_data --source DATA_DIR --report
//       the models' figures (cost, odds, ball ratio) for balancing
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "rules/game_state.h"
#include "models.h"
#include "pictures.h"
#include "preview.h"
#include "program_file.h"
#include "source_text.h"
#include "tunes.h"
#include "machine/charset.h"

namespace fs = std::filesystem;

namespace {

// A path setting of the data file as a host path under the game folder: the
// game resolves "\" and "/" alike.
fs::path hostPath(const fs::path& gameDir, const std::string& setting) {
    std::string relative = sjisToUtf8(setting);
    for (char& c : relative)
        if (c == '\\') c = '/';
    while (!relative.empty() && relative.back() == '/') relative.pop_back();
    if (relative.empty()) return gameDir;
    if (relative[0] == '/' || relative.find(':') != std::string::npos || relative.find("..") != std::string::npos)
        throw SourceError("program.txt", 0, "path setting " + relative + " must lie inside the game folder");
    return gameDir / relative;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw SourceError(path.string(), 0, "cannot be written");
    }
    fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, out, preview;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "nebo_data: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            into = argv[++i];
        };
        if (arg == "--source") value(source);
        else if (arg == "--out") value(out);
        else if (arg == "--preview") value(preview);
        else if (arg == "--report") report = true;
        else {
            std::fprintf(stderr, "nebo_data: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (source.empty() || (out.empty() && preview.empty() && !report)) {
        std::fprintf(stderr, "usage: nebo_data --source DATA_DIR [--out GAME_DIR] [--preview FILE.png] [--report]\n");
        return 2;
    }
    try {
        // Everything is read and checked before anything is written.
        resetGameState();
        ProgramSettings settings = readProgramSettings(source);
        PictureSet pictures = readPictures(source + "/pictures");
        std::vector<SourceModel> models = readModels(source + "/models.txt", settings.crUnitCost);
        std::vector<Tune> tunes = readTunes(source + "/bgm");
        std::vector<std::string> tuneFiles;
        for (const Tune& t : tunes) tuneFiles.push_back(t.fileName);
        readStartingHall(source + "/hall.txt", models, tuneFiles);

        if (report) std::fputs(modelReport(models, settings.crUnitCost).c_str(), stdout);
        if (!preview.empty()) {
            std::string error;
            if (!writePreview(pictures, preview, error)) {
                std::fprintf(stderr, "nebo_data: %s\n", error.c_str());
                return 1;
            }
        }
        if (!out.empty()) {
            std::string programFile = programFileText(settings, pictures);
            std::string modelFile = modelFileText(models);
            fs::path gameDir = out;
            fs::path bgmDir = hostPath(gameDir, settings.bgmPath);
            fs::create_directories(gameDir);
            fs::create_directories(bgmDir);
            fs::create_directories(hostPath(gameDir, settings.storeDataPath));
            fs::create_directories(hostPath(gameDir, settings.reportPath));
            writeFile(gameDir / "NEBO31.INT", programFile);
            writeFile(hostPath(gameDir, settings.newMachineDataPath), modelFile);
            std::set<std::string> shipped;
            for (const Tune& tune : tunes) {
                std::string text;
                for (const std::string& line : tune.lines) text += line + "\r\n";
                writeFile(bgmDir / tune.fileName, text);
                shipped.insert(tune.fileName);
            }
            // Tunes whose source is gone leave the folder too.
            for (const auto& entry : fs::directory_iterator(bgmDir))
                if (entry.path().extension() == ".MCS" && !shipped.count(entry.path().filename().string()))
                    fs::remove(entry.path());
            // What scripts/play copies into the player's game folder: the
            // folders, and the files this tool made (never saves or reports).
            std::string manifest;
            for (const std::string* folder : {&settings.bgmPath, &settings.storeDataPath, &settings.reportPath})
                manifest += "folder " + fs::relative(hostPath(gameDir, *folder), gameDir).string() + "\n";
            manifest += "file NEBO31.INT\n";
            manifest += "file " + fs::relative(hostPath(gameDir, settings.newMachineDataPath), gameDir).string() + "\n";
            for (const Tune& tune : tunes)
                manifest += "file " + fs::relative(bgmDir / tune.fileName, gameDir).string() + "\n";
            writeFile(gameDir / ".shipped", manifest);
        }
    } catch (const SourceError& e) {
        if (e.line > 0) std::fprintf(stderr, "%s:%d: error: %s\n", e.file.c_str(), e.line, e.what());
        else std::fprintf(stderr, "%s: error: %s\n", e.file.c_str(), e.what());
        return 1;
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "nebo_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
