// Test fixtures made on the spot: a scratch data directory, WAV samples and OGG tracks.
#ifndef STACKER_TESTS_AUDIOFIXTURES_H
#define STACKER_TESTS_AUDIOFIXTURES_H

#include <string>

// A fresh directory under /tmp, removed with everything in it when the object goes.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A 16-bit stereo 44100 Hz tone of the given length.
bool writeWavTone(const std::string& path, double seconds);
bool writeOggTone(const std::string& path, double seconds);

#endif
