// The stored forms of the import reports and automatic import sources and of
// the copies of the users base (groups and users): their stored records and
// declarations.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"

namespace tessaron {

// --- Copies of the users base.

struct TypeNetCopieUtilisateur {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentOriginal = 0;
  uint32_t IdentCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeNetCopieUtilisateur, (Ident, Nom, Prenom, IdentOriginal, IdentCopieGroupe))

struct TypeNetCopieUtilisateurAvant22_0_0 {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentOriginal = 0;
  uint32_t IdentCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeNetCopieUtilisateurAvant22_0_0, (Ident, Nom, IdentOriginal, IdentCopieGroupe))

struct TypeNetCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentOriginal = 0;
};
TS_DECRIRE_RECORD(TypeNetCopieGroupeUtilisateur, (Ident, Nom, IdentOriginal))

// --- Declarations.

const TDeclarationTableStockee& DeclarationRapportDImport();
const TDeclarationTableStockee& DeclarationSourceImportAuto();
const TDeclarationTableStockee& DeclarationCopieGroupeUtilisateur();
const TDeclarationTableStockee& DeclarationCopieUtilisateur();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsImportsCopies(TListeDeclarationsTables& AListe);

}  // namespace tessaron
