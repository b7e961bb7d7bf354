// The whole state of a users base as one text, to compare a base with itself
// before and after an operation that must leave it as it was: each table's
// counters (articles, last Ident, free numbers), every article with every
// field (masked ones included: the encrypted logins and passwords), the
// order of each index, and the protected and initial articles.
#pragma once

#include <string>

#include "database/BaseXiUTI.h"
#include "database/IndexXi.h"

namespace tessaron::essai {

inline std::string EtatBaseUTI(TBaseXiUTI* ABase) {
  std::string r;
  auto Nombre = [&r](uint64_t n) { r += std::to_string(n) + ' '; };
  for (TXiClientServeur_* t : ABase->Tables()) {
    r += VersUtf8(t->ClassName()) + ": ";
    Nombre(static_cast<uint64_t>(t->NbArticles()));
    Nombre(t->DernierIdent());
    r += "libres ";
    for (uint32_t n : t->NumerosLibres()) Nombre(n);
    r += '\n';
    for (uint32_t n : t->GetNumerosArticles()) {
      Nombre(n);
      const void* e = t->Enregistrement(n);
      // Field by field, unmasked: a masked field's text hides its value.
      for (const TInfoChamp* c : t->GetInfosChamps().GetListeChamps())
        r += VersUtf8(c->NomChamp()) + "=" + VersUtf8(TexteValeur(c->TypeInfo(), c->Adresse(e))) +
             ';';
      r += '\n';
    }
    for (const auto& h : t->Hooks())
      if (auto* i = dynamic_cast<TIndexXi*>(h.get())) {
        r += "index " + VersUtf8(i->ToString()) + ": ";
        for (uint32_t n : i->ListeNumeros()) Nombre(n);
        r += '\n';
      }
  }
  TXiUtilisateur* u = ABase->Utilisateurs();
  TXiGroupeUtilisateurs* g = ABase->Groupes();
  r += "protégés ";
  for (uint32_t n : u->GetNumerosArticles())
    if (u->EstProtege(n)) Nombre(n);
  r += "/ ";
  for (uint32_t n : g->GetNumerosArticles())
    if (g->EstProtege(n)) Nombre(n);
  r += "initiaux ";
  Nombre(u->NumeroSuperviseur());
  Nombre(u->NumeroInvite());
  Nombre(g->NumeroGroupeAdministration());
  Nombre(ABase->ServeursDonnees()->GetServeurDonneesUnique());
  return r;
}

}  // namespace tessaron::essai
