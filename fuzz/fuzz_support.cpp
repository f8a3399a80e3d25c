/*
 * Writes fuzz input into a scratch-folder file, and builds FuzzLine: a serial library whose every
 * open gets the shared in-memory line, with the far end's bytes scheduled on the virtual clock.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>

std::string inputAsFile(const uint8_t* data, size_t size, const std::string& name)
{
    // The folder is made once per process; each call then overwrites the named file in it.
    static const std::string folder = [] {
        char pattern[] = "/tmp/varo-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}

FuzzLine::FuzzLine()
    : sio([line = line](const std::string&) {
          OpenResult result;
          result.backend = makeMemoryBackend(line);
          return result;
      }),
      core(sio, host)
{
    sio.setDevice(0, "fuzz");
    sio.SioReset(0, 4096, 1024);
}

void FuzzLine::answerOverTime(const uint8_t* data, size_t size, int64_t gapUs)
{
    // Byte i arrives at (i+1)·gapUs: with gapUs 1000, at 1000, 2000, 3000 µs.
    for (size_t i = 0; i < size; ++i)
        host.schedule(static_cast<int64_t>(i + 1) * gapUs, [line = line, byte = data[i]] { line->peerSend(byte); });
}
