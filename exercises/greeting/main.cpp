// Says hello in one word.
#include <cstdio>

int main() {
    std::printf("coucou");
    return 0;
}
