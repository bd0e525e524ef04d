/* new_D_icode: the instruction code that enters the decode stage at the next clock edge. */
#ifndef NEW_D_ICODE_H
#define NEW_D_ICODE_H

#include "pipeline.h"

#ifdef __cplusplus
extern "C" {
#endif

int gen_new_D_icode(void);

#ifdef __cplusplus
}
#endif

#endif
