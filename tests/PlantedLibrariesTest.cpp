// Libraries planted in the folder where a user starts the program are never loaded: neither a
// 3D-controls module nor one under the name of a library that the program links. The programs
// are copied into a folder of their own without the 3D-controls module beside them, so that
// nothing but the current directory could offer one.

#include "OsTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

struct ProgramCase {
    const char* what;
    std::vector<std::string> options;
};

std::vector<ProgramCase> Programs() {
    std::vector<ProgramCase> programs{{"the player", {}}};
#ifdef QM_PLAYER_GUI
    programs.push_back({"the desktop player", {"--gui"}});
#endif
    return programs;
}

// Where the programs are started: what is planted there, and the library path of the
// environment, if any.
struct PlantingCase {
    const char* what;
    std::vector<std::string> planted;
    const char* libraryPath;
};

const PlantingCase kPlantings[] = {
    {"both libraries", {"CTL3D.DLL", "libstdc++.so.6"}, nullptr},
    // An empty entry in the environment's path means the current directory to the loader, which
    // then finds the module by its bare name; the program names it by its full path only.
    {"the 3D module, with the current directory on the library path", {"CTL3D.DLL"}, ":"},
};

// The player runs the script `escape` with standard output and standard error in `output`.
int PlayEscape(const std::string& player, const std::vector<std::string>& options,
               const std::string& currentDirectory, const char* libraryPath,
               const std::string& output) {
    return RunInChild([&] {
        std::FILE* redirected = std::freopen(output.c_str(), "w", stdout);
        if (redirected == nullptr || ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0 ||
            ::chdir(currentDirectory.c_str()) != 0) {
            return 126;
        }
        if (libraryPath != nullptr) ::setenv("LD_LIBRARY_PATH", libraryPath, 1);
        std::vector<std::string> arguments{player};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("script");
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        return 127;
    });
}

TEST(PlantedLibrariesTest, NoLibraryIsLoadedFromTheCurrentDirectory) {
    const TemporaryDirectory directory;
    directory.MakeDirectory("bin");
    fs::copy_file(QM_PLAYER, directory.Path("bin/quillmaker-play"));
#ifdef QM_PLAYER_GUI
    fs::copy_file(QM_PLAYER_GUI, directory.Path("bin/quillmaker-play-gui"));
#endif
    ::setenv("QM_FAKE_CTL3D_LOG", directory.Path("log").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    for (const PlantingCase& planting : kPlantings) {
        SCOPED_TRACE(planting.what);
        // A library that notes its loading in the log, under each name.
        const std::string work = directory.Path("work");
        std::filesystem::remove_all(work);
        directory.MakeDirectory("work");
        for (const std::string& name : planting.planted) {
            fs::copy_file(QM_MARKER_LIBRARY, work + "/" + name);
        }
        directory.WriteFile("work/script", "escape\n");

        for (const ProgramCase& program : Programs()) {
            SCOPED_TRACE(program.what);
            const int status = PlayEscape(directory.Path("bin/quillmaker-play"), program.options,
                                          work, planting.libraryPath, directory.Path("output"));
            EXPECT_EQ(status, 0) << directory.ReadFile("output");
            EXPECT_PRED2(Contains, directory.ReadFile("output"), "end 202 2");
            EXPECT_FALSE(directory.Exists("log")) << directory.ReadFile("log");
        }
    }
    ::unsetenv("QM_FAKE_CTL3D_LOG");
}

}  // namespace
}  // namespace qm
