#include "DataDirectory.h"

namespace {
std::string& directory() {
    static std::string current = "data/";
    return current;
}
}  // namespace

void DataDirectory::set(const std::string& newDirectory) {
    directory() = newDirectory.empty() ? "data/" : newDirectory;
    if (directory().back() != '/') directory() += '/';
}

const std::string& DataDirectory::get() {
    return directory();
}

std::string DataDirectory::path(const std::string& fileName) {
    return directory() + fileName;
}
