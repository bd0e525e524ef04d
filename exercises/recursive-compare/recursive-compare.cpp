// Compares two fixed words with the recursive comparison.
#include <cstdio>

#include "strcmp_rec.h"

int main() {
    const char premier[7] = "helloa";
    const char second[6] = "hello";
    switch (strcmp_rec(premier, second)) {
        case 1:
            printf("greater\n");
            break;
        case 2:
            printf("smaller\n");
            break;
        case 0:
            printf("equal\n");
            break;
    }
    return 0;
}
