#include "paire.h"

#include "memoire.h"

struct paire_s {
    void* car;
    void* cdr;
};

extern "C" {

paire paire_creer(void* car, void* cdr) {
    paire p = static_cast<paire>(memoire_allouer(sizeof(struct paire_s)));
    p->car = car;
    p->cdr = cdr;
    return p;
}

void paire_liberer(paire p) {
    memoire_liberer(p);
}

void* paire_car(paire p) {
    return p->car;
}
void* paire_cdr(paire p) {
    return p->cdr;
}
void paire_modifier_car(paire p, void* car) {
    p->car = car;
}
void paire_modifier_cdr(paire p, void* cdr) {
    p->cdr = cdr;
}

void paire_iterer(paire p, void (*f)(void*)) {
    for (; p != nullptr; p = static_cast<paire>(p->cdr)) f(p->car);
}

}  // extern "C"
