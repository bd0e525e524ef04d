// An inner variable hides the outer one of the same name until its block ends.
#include <cstdio>

int main() {
    int x = 3;
    {
        int x = 17;
        std::printf("%d\n", x);
    }
    std::printf("%d\n", x);
    return 0;
}
