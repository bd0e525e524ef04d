// Increments a variable through its address.
#include <cstdio>

namespace {

int incr(int* p) {
    *p += 1;
    return *p;
}

}  // namespace

int main() {
    int x = 0;
    std::printf("%d \n", incr(&x));
    return 0;
}
