// Prints a real through an integer format: the value is truncated first.
#include <cstdio>

int main() {
    const double x = 12.3;
    std::printf("%d \n", static_cast<int>(x));
    return 0;
}
