/*
 * Starts the window program as a child process that plays the pages from the dump files. startFace
 * first fills any empty dump path with a file in a new temporary folder, writing it back through
 * the reference so that the caller's dumps go to the same files. It runs the program found beside
 * this executable, or leaves the name to the PATH search. The child asks for SIGTERM when its
 * parent dies.
 */
#include "face_launcher.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const kFace = "dispsim-face";

// The folder of this program.
std::string ownFolder()
{
    char path[PATH_MAX];
    // readlink does not add a terminator, so only length bytes are used.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

// The face program to run: beside this one (installed, or in the build's bin folder), or by name on the PATH.
std::string facePath()
{
    const std::string candidate = ownFolder() + "/" + kFace;
    return access(candidate.c_str(), X_OK) == 0 ? candidate : kFace;
}

}  // namespace

bool startFace(const std::string& configFolder, std::string& textDump, std::string& graphicDump)
{
    if (textDump.empty() || graphicDump.empty()) {
        char folder[] = "/tmp/dispsim-face-XXXXXX";
        if (!mkdtemp(folder)) {
            std::fprintf(stderr, "dispsim: --window: no temporary folder for the pages: %s\n", std::strerror(errno));
            return false;
        }
        if (textDump.empty()) textDump = std::string(folder) + "/text-pages";
        if (graphicDump.empty()) graphicDump = std::string(folder) + "/graphic-pages";
    }
    const std::string program = facePath();
    std::vector<std::string> arguments = {program,    "--config", configFolder, "--text",
                                          textDump, "--graphic", graphicDump};
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "dispsim: --window: %s cannot be started: %s\n", kFace, std::strerror(errno));
        return false;
    }
    if (child > 0) return true;
    // The face: it ends with dispsim.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would ever arrive, so the child
    // leaves at once.
    if (getppid() != parent) _exit(0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::fprintf(stderr, "dispsim: --window: %s cannot be started: %s\n", kFace, std::strerror(errno));
    _exit(127);
}
