// Runs every integer table operation once on a table of five random values.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "tableau.h"

int main() {
    const int indicex = 5;
    const int valajouter = 12;
    int nbElement = 0;
    const int indech1 = 2;
    const int indech2 = 4;
    int tab[10] = {};  // the entries past the random ones show as 0
    int valeur = 0;

    srand(static_cast<unsigned int>(time(nullptr)));
    for (int i = 0; i < 5; ++i) {
        tab[i] = rand() % 100;
        ++nbElement;
    }

    printf(" ***********Avant la fonction ecrire ************* \n");
    if (lireElemTableau(indicex, tab, nbElement, &valeur) == 0)
        printf("La valeur du tableau a l indice %d est : %d\n", indicex, valeur);
    else
        printf("l indice preciser n est en dehor de la limite du tableau \n");

    printf(" ********Fonction ecrire ****************\n");
    if (ecrireElemTableau(indicex, valajouter, tab, nbElement) == 0) {
        lireElemTableau(indicex, tab, nbElement, &valeur);
        printf("Apres la fonction ecrire, la valeur du tableau a l indice %d est : %d\n", indicex,
               valeur);
    } else {
        printf("l indice preciser n est en dehor de la limite du tableau \n");
    }

    printf("******** FONCTION AFFICHERTABLEAU******** \n");
    if (afficherTableau(tab, nbElement, 2) != 0) printf("une erreur s est produite");

    printf("************ FONCTION AFFICHERTOUTTABLEAU **********************\n");
    afficherToutTableau(tab);

    printf("************* FONCTION AJOUTERELEMTABLEAU *******************\n");
    if (ajouterElemTableau(valajouter, tab, &nbElement) == 0)
        printf("indice %d valeur %d \n", nbElement, tab[nbElement]);
    else
        printf("une erreur s est produite\n");

    printf("************FONCTION ECHANGER ELEMENT TABLEAU************\n");
    if (echangerElemTableau(indech1, indech2, tab, nbElement) == 0)
        afficherTableau(tab, nbElement, nbElement);
    else
        printf("une erreur s'est produite\n");
    return 0;
}
