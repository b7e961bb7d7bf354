/*
 * Looks up the originals of user and group copies in the users base. Each lookup accepts a null
 * base and answers none or 0, so the result of BaseUtilisateursVerifiee can be passed on untested.
 */
#include "school/verification/CopiesUtilisateurs.h"

#include "database/BaseXiUTI.h"
#include "service/administration/ServiceASUtilisateurs.h"

namespace tessaron {

TBaseXiUTI* BaseUtilisateursVerifiee() {
  return GetBaseUtilisateurs();
}

std::optional<TUtilisateurOriginal> UtilisateurOriginal(TBaseXiUTI* ABase, uint32_t ANumero) {
  TypeUtilisateur u;
  // The order matters: the base is tested before it is used, and number 0 never reaches the table.
  if (!ABase || ANumero == 0 || !ABase->Utilisateurs()->Lire(ANumero, u)) return std::nullopt;
  return TUtilisateurOriginal{u.Nom, u.Prenom};
}

std::optional<UString> NomUtilisateurOriginal(TBaseXiUTI* ABase, uint32_t ANumero) {
  const auto u = UtilisateurOriginal(ABase, ANumero);
  return u ? std::optional<UString>(u->Nom) : std::nullopt;
}

std::optional<UString> NomGroupeOriginal(TBaseXiUTI* ABase, uint32_t ANumero) {
  TypeGroupeUtilisateurs g;
  if (!ABase || ANumero == 0 || !ABase->Groupes()->Lire(ANumero, g)) return std::nullopt;
  return g.Nom;
}

uint32_t GroupeOriginalDeLUtilisateur(TBaseXiUTI* ABase, uint32_t AUtilisateur) {
  if (!ABase) return 0;
  const uint32_t LServeur = ServeurDonneesCourantUTI(ABase);
  // Affectations are kept per server, so without a current server no group can be looked up.
  return LServeur == 0 ? 0 : ABase->Affectations()->GetGroupeUtilisateur(AUtilisateur, LServeur);
}

}  // namespace tessaron
