// stacker: the falling-block game. Finds its data directory, then runs the main loop.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DataDirectory.h"
#include "MainLoop.h"

namespace {
const char* const Usage =
    "usage: stacker [--data-dir DIR]\n"
    "  --data-dir DIR    read pictures, font, music and sounds from DIR\n"
    "  --print-data-dir  show the data directory that would be used, and stop\n";

bool isDirectory(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The data installed beside the program: <prefix>/bin/stacker reads <prefix>/share/stacker/data.
std::string installedDataDirectory() {
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return std::string();
    self[length] = '\0';
    std::string directory(self);
    directory.erase(directory.rfind('/') + 1);
    directory += STACKER_INSTALLED_DATA_DIR;
    char* resolved = realpath(directory.c_str(), nullptr);  // without the "bin/.."
    if (resolved == nullptr) return directory;
    directory = resolved;
    std::free(resolved);
    return directory;
}
}  // namespace

int main(int argc, char** argv) {
    std::string chosen;
    bool printOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            chosen = argv[++i];
        } else if (std::strcmp(argv[i], "--print-data-dir") == 0) {
            printOnly = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            std::fputs(Usage, stderr);
            return 1;
        }
    }

    if (!chosen.empty()) {
        if (!isDirectory(chosen)) {
            std::fprintf(stderr, "stacker: data directory %s not found\n", chosen.c_str());
            return 1;
        }
    } else {
        // An installed program uses its installed data; one in the build tree the tree's own.
        std::string installed = installedDataDirectory();
        if (!installed.empty() && isDirectory(installed)) {
            chosen = installed;
        } else if (isDirectory(STACKER_TREE_DATA_DIR)) {
            chosen = STACKER_TREE_DATA_DIR;
        } else {
            std::fprintf(stderr,
                         "stacker: data directory not found (looked in %s and %s); "
                         "give one with --data-dir DIR\n",
                         installed.c_str(), STACKER_TREE_DATA_DIR);
            return 1;
        }
    }
    DataDirectory::set(chosen);
    if (printOnly) {
        std::printf("%s\n", DataDirectory::get().c_str());
        return 0;
    }

    MainLoop loop;
    loop.setUp();
    loop.run();
    return 0;
}
