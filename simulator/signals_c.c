/* Compiled as C: the headers must be usable from the simulator's C side, names unmangled. */
#include "default_wb.h"
#include "new_D_icode.h"
#include "new_M_valA.h"

int c_signal_sum(void) {
    return gen_w_dstE() + gen_w_valE() + gen_w_dstM() + gen_w_valM() + gen_new_D_icode() +
           gen_new_M_valA();
}

pipe_ptr* c_state_handles[5] = {&pc_state, &if_id_state, &id_ex_state, &ex_mem_state,
                                &mem_wb_state};
