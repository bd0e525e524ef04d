/* pipeline: the simulator's pipeline-register records and the pointers the stage logic reads. */
#ifndef PIPELINE_H
#define PIPELINE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Contents of the fetch/decode register. */
typedef struct {
    uint8_t icode; /* instruction code */
    uint8_t ifun;  /* function code */
    uint8_t rA;    /* register identifiers of the instruction */
    uint8_t rB;
    int32_t valC; /* constant word of the instruction */
    int32_t valP; /* address of the next instruction */
} if_id_rec;

/* Contents of the decode/execute register. */
typedef struct {
    int32_t code; /* icode, ifun and stage status, packed by the cycle loop */
    int32_t valC;
    int32_t valA;
    int32_t valB;
    uint8_t dstE;
    uint8_t dstM;
    uint8_t srcA;
    uint8_t srcB;
} id_ex_rec;

/* Contents of the memory/write-back register. */
typedef struct {
    int32_t code; /* icode, ifun and stage status, packed by the cycle loop */
    int32_t valE; /* result of the execute stage */
    int32_t valM; /* word read from memory */
    uint8_t dstE; /* destination of valE */
    uint8_t dstM; /* destination of valM */
} mem_wb_rec;

/* Where the stage logic finds the records; the cycle loop points them anew each cycle. */
extern mem_wb_rec* mem_wb_curr; /* memory/write-back, current contents */
extern if_id_rec* if_id_next;   /* fetch/decode, contents taken at the next clock edge */
extern id_ex_rec* id_ex_curr;   /* decode/execute, current contents */

/* State of one pipeline register (its current and next contents), owned by the cycle loop. */
typedef struct pipe_state* pipe_ptr;

extern pipe_ptr pc_state;
extern pipe_ptr if_id_state;
extern pipe_ptr id_ex_state;
extern pipe_ptr ex_mem_state;
extern pipe_ptr mem_wb_state;

#ifdef __cplusplus
}
#endif

#endif
