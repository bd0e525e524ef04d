#include "new_M_valA.h"

int gen_new_M_valA(void) {
    return id_ex_curr->valA;
}
