// torq-fuzz-seeds TABLE DIR: writes the standard input and the files of every case of a golden
// table into DIR, one file each, as the fuzzer's starting corpus.
#include <fstream>
#include <iostream>
#include <string>

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        switch (c) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'e':
                out += '\x1b';
                break;
            case '0':
                out += '\0';
                break;
            case 'x':
                if (i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                    hexValue(text[i + 2]) >= 0) {
                    out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
                    i += 2;
                }
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: torq-fuzz-seeds TABLE DIR\n";
        return 1;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "torq-fuzz-seeds: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string line, block, name = "none";
    bool in_input = false, in_block = false;
    int count = 0;
    auto flush = [&] {
        if (in_input && !block.empty()) {
            std::ofstream(std::string(argv[2]) + "/" + name + "-" + std::to_string(count++),
                          std::ios::binary)
                << block;
        }
        block.clear();
        in_input = false;
    };
    while (std::getline(table, line)) {
        bool block_line = line.rfind("| ", 0) == 0 || line == "|" || line.rfind("~ ", 0) == 0 ||
                          line == "\\ no newline";
        if (in_block && block_line) {
            if (line == "\\ no newline") {
                if (!block.empty()) block.pop_back();
            } else if (line[0] == '|') {
                block += line.size() > 2 ? line.substr(2) : "";
                block += '\n';
            } else {
                block += unescape(line.substr(2)) + '\n';
            }
            continue;
        }
        flush();
        in_block = line == "stdin" || line.rfind("file ", 0) == 0 || line == "stdout" ||
                   line == "stderr" || line.rfind("expect-file ", 0) == 0;
        in_input = line == "stdin" || line.rfind("file ", 0) == 0;
        if (line.rfind("case ", 0) == 0) name = line.substr(5);
    }
    flush();
    return 0;
}
