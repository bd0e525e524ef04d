/* rationnel: rationals kept in lowest terms with a positive denominator (0 is 0/1). */
#ifndef RATIONNEL_H
#define RATIONNEL_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct rationnel {
    int num;
    int den;
} rationnel;

/* Greatest common divisor of two non-negative values (pgcd(a, 0) is a). */
int pgcd(int a, int b);

void normalisationRationnel(rationnel* r);

/* Sets r to a/b in lowest terms and returns 0; returns 1 and leaves r untouched when b is 0,
   or when a or b is the most negative int, whose opposite does not fit. */
int creerRationnel(int a, int b, rationnel* r);

int calculerOposerRationnel(const rationnel* r);  /* (-num) / den, truncated toward zero */
int claculerInverseRationnel(const rationnel* r); /* den / num, truncated; 0 for the rational 0 */

/* Sets somme to r1 + r2 and returns 0; returns 1 and leaves somme untouched when the sum's
   terms do not fit in an int. */
int calculerAdditionRationnel(const rationnel* r1, const rationnel* r2, rationnel* somme);

#ifdef __cplusplus
}
#endif

#endif
