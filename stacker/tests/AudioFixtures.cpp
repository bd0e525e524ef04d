#include "AudioFixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace {
constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

double tone(int frame) {
    return 0.2 * std::sin(2 * Pi * 440.0 * frame / Rate);
}

void putLittleEndian(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void writePage(std::FILE* file, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
}
}  // namespace

namespace {
// The directories not yet removed: a test that ends its process through exit() (a death test)
// skips the destructors, so they go at exit.
std::set<std::string>& liveDirectories() {
    static std::set<std::string>* live = [] {
        std::atexit([] {
            std::error_code ignored;
            for (const std::string& path : liveDirectories()) {
                std::filesystem::remove_all(path, ignored);
            }
        });
        return new std::set<std::string>;
    }();
    return *live;
}
}  // namespace

ScratchDirectory::ScratchDirectory() {
    char pattern[] = "/tmp/stacker-test-XXXXXX";
    if (mkdtemp(pattern) != nullptr) m_path = pattern;
    if (!m_path.empty()) liveDirectories().insert(m_path);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    if (m_path.empty()) return;
    std::filesystem::remove_all(m_path, ignored);
    liveDirectories().erase(m_path);
}

bool writeWavTone(const std::string& path, double seconds) {
    const int frames = static_cast<int>(seconds * Rate);
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 4;
    std::vector<unsigned char> bytes = {'R', 'I', 'F', 'F'};
    putLittleEndian(bytes, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) bytes.push_back(static_cast<unsigned char>(c));
    putLittleEndian(bytes, 16, 4);        // format chunk size
    putLittleEndian(bytes, 1, 2);         // PCM
    putLittleEndian(bytes, 2, 2);         // channels
    putLittleEndian(bytes, Rate, 4);      // frames per second
    putLittleEndian(bytes, Rate * 4, 4);  // bytes per second
    putLittleEndian(bytes, 4, 2);         // bytes per frame
    putLittleEndian(bytes, 16, 2);        // bits per sample
    for (char c : std::string("data")) bytes.push_back(static_cast<unsigned char>(c));
    putLittleEndian(bytes, dataBytes, 4);
    for (int frame = 0; frame < frames; ++frame) {
        uint16_t sample = static_cast<uint16_t>(static_cast<int16_t>(tone(frame) * 32767));
        putLittleEndian(bytes, sample, 2);
        putLittleEndian(bytes, sample, 2);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

bool writeOggTone(const std::string& path, double seconds) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, Rate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(file, page);

    const int frames = static_cast<int>(seconds * Rate);
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int frame = 0; frame < frames; ++frame) {
        buffer[0][frame] = buffer[1][frame] = static_cast<float>(tone(frame));
    }
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);  // end of stream

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) writePage(file, page);
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) writePage(file, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(file) == 0;
}
