// Echoes the program name, the argument count and the arguments.
#include <cstdio>

int main(int argc, char** argv) {
    std::printf("on a lance %s \n", argv[0]);
    std::printf("avec %d parametres: ", argc - 1);
    for (int i = 1; i < argc; ++i) std::printf("%s ", argv[i]);
    std::printf("\n");
    return 0;
}
