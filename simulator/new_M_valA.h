/* new_M_valA: the operand A value that enters the memory stage, from the current decode/execute
 * register. */
#ifndef NEW_M_VALA_H
#define NEW_M_VALA_H

#include "pipeline.h"

#ifdef __cplusplus
extern "C" {
#endif

int gen_new_M_valA(void);

#ifdef __cplusplus
}
#endif

#endif
