// The stored forms of the homework and of the workbook visas: their stored
// records and declarations.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

// GenreTAF: the memory record's TypeGenreTravailAFaire, as a Cardinal.
struct TypeNetTravailAFaire {
  uint32_t Ident = 0;
  TDateTime Date;
  UString Libelle;
  uint32_t GenreTAF = 0;
  UString Titre;
};
TS_DECRIRE_RECORD(TypeNetTravailAFaire, (Ident, Date, Libelle, GenreTAF, Titre))

struct TypeNetVisaCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t IdentCahierDeTexte = 0;
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  TDateTime DateVisa;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeNetVisaCahierDeTexte,
                  (Ident, IdentCahierDeTexte, GenreIndividu, IdentIndividu, DateVisa, Commentaire))

const TDeclarationTableStockee& DeclarationTravailAFaire();
const TDeclarationTableStockee& DeclarationVisaCahierDeTexte();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsTravailAFaireVisas(TListeDeclarationsTables& AListe);

}  // namespace tessaron
