// The stored forms of the teachers' statuses and of the user statistics of
// the web spaces: their stored records and declarations.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

class TBaseXi;
struct IGestionnaireArticlesInitiaux;

// Twelve monthly values, January first.
using TypeTableauAnnuel = std::array<int32_t, 12>;

struct TypeNetStatsUtilisateurInternet {
  uint32_t Ident = 0;
  uint8_t Espace = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t RangUtilisateur = 0;
  TypeTableauAnnuel Connexion{};
};
TS_DECRIRE_RECORD(TypeNetStatsUtilisateurInternet,
                  (Ident, Espace, IdentUtilisateur, RangUtilisateur, Connexion))

struct TypeNetStatut {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  uint8_t Statut = 0;
};
TS_DECRIRE_RECORD(TypeNetStatut, (Ident, OrigineCreation, Libelle, Statut))

const TDeclarationTableStockee& DeclarationStatsUtilisateurInternet();
const TDeclarationTableStockee& DeclarationStatut();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsStatuts(TListeDeclarationsTables& AListe);

}  // namespace tessaron
