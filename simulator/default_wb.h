/* default_wb: the write-back stage's signals, read from the current memory/write-back register. */
#ifndef DEFAULT_WB_H
#define DEFAULT_WB_H

#include "pipeline.h"

#ifdef __cplusplus
extern "C" {
#endif

int gen_w_dstE(void);
int gen_w_valE(void);
int gen_w_dstM(void);
int gen_w_valM(void);

#ifdef __cplusplus
}
#endif

#endif
