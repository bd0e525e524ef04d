/* tableau: bounds-checked operations on a caller-owned table of int.
 * Every operation returns 0 when done and 1 when refused; a refused call changes nothing. */
#ifndef TABLEAU_H
#define TABLEAU_H

#ifdef __cplusplus
extern "C" {
#endif

/* An index equal to the count is accepted: the table must have room for index nbelem. */
int lireElemTableau(int ix, const int t[], int nbelem, int* elem);
int ecrireElemTableau(int ix, int val, int t[], int nbelem);

/* Prints entries 0 to n - 1, one "a l indice ... la valeur est : ..." line each. */
int afficherTableau(const int t[], int nbelem, int n);
void afficherToutTableau(const int t[]); /* the table has exactly 10 entries */

/* Stores val at index *nbelem + 1, then adds 1 to *nbelem: the value ends up at the new
 * count. Refused when the count is above 9 (the table needs 11 entries). */
int ajouterElemTableau(int val, int t[], int* nbelem);

int echangerElemTableau(int ind1, int ind2, int t[], int nbelem);

/* Doubles entries 0 to nbrElemADoubler - 1 in place, wrapping around on overflow. */
int doubler(int tab[], int taille, int nbrElemADoubler);

#ifdef __cplusplus
}
#endif

#endif
