#include "new_D_icode.h"

int gen_new_D_icode(void) {
    return if_id_next->icode;
}
