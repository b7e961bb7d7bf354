// The hooks of the declared services whose records name an author
// (GenreIndividu, NumeroIndividu): the author a call writes is the one
// AuteurDeLAppel gives, never what a teacher's or staff member's client
// sent.
#pragma once

#include <cstdint>

#include "database/XiCS.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"

namespace tessaron {

// The author of the record a creation is about to write (Avant).
template <class T>
void ImposerAuteurDuModele(TAppelDeclare& AAppel) {
  T& r = *static_cast<T*>(AAppel.Enregistrement);
  const TypeAuteurRequete a = AuteurDeLAppel(AAppel.Base, r.GenreIndividu, r.NumeroIndividu);
  r.GenreIndividu = a.Genre;
  r.NumeroIndividu = a.Numero;
}

// R's author from the call's parameters AGenreIndividu and ANumeroIndividu.
template <class T>
void AuteurDesParametres(const TAppelDeclare& AAppel, T& r) {
  const TypeAuteurRequete a =
      AuteurDeLAppel(AAppel.Base, Parametre<TypeGenreIndividuAuteur>(AAppel, u"AGenreIndividu"),
                     Parametre<uint32_t>(AAppel, u"ANumeroIndividu"));
  r.GenreIndividu = a.Genre;
  r.NumeroIndividu = a.Numero;
}

// A setter of the author (Remplacer): both fields written together.
template <class T>
void ModifierAuteur(TAppelDeclare& AAppel) {
  T r;
  AAppel.Table->LireArticle(AAppel.Numero, &r);
  AuteurDesParametres(AAppel, r);
  AAppel.Table->Modifier(AAppel.Numero, &r);
}

}  // namespace tessaron
