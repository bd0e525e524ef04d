// DataDirectory: where the game reads its pictures, font, music and sounds; "data/" unless set.
#ifndef STACKER_DATADIRECTORY_H
#define STACKER_DATADIRECTORY_H

#include <string>

class DataDirectory {
public:
    static void set(const std::string& directory);         // an empty directory means the default
    static const std::string& get();                       // always ends with '/'
    static std::string path(const std::string& fileName);  // "data/" + fileName by default
};

#endif
