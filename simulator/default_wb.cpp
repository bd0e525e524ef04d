#include "default_wb.h"

int gen_w_dstE(void) {
    return mem_wb_curr->dstE;
}

int gen_w_valE(void) {
    return mem_wb_curr->valE;
}

int gen_w_dstM(void) {
    return mem_wb_curr->dstM;
}

int gen_w_valM(void) {
    return mem_wb_curr->valM;
}
