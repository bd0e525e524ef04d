/* strcmp_rec: compares two strings character by character, recursively. */
#ifndef STRCMP_REC_H
#define STRCMP_REC_H

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when equal; 1 when s is greater, 2 when it is smaller, characters taken as signed. */
int strcmp_rec(const char* s, const char* t);

#ifdef __cplusplus
}
#endif

#endif
