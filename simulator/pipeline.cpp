#include "pipeline.h"

mem_wb_rec* mem_wb_curr = nullptr;
if_id_rec* if_id_next = nullptr;
id_ex_rec* id_ex_curr = nullptr;

pipe_ptr pc_state = nullptr;
pipe_ptr if_id_state = nullptr;
pipe_ptr id_ex_state = nullptr;
pipe_ptr ex_mem_state = nullptr;
pipe_ptr mem_wb_state = nullptr;
