// The stored forms of the travel times between sites, towns, zones,
// departments and countries: their stored records and declarations, with
// the initial zones.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiSco.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_Pays.h"
#include "valeurs/Duree.h"

namespace tessaron {

// --- Stored records.

struct TypeNetTrajetSite {
  uint32_t Ident = 0;
  uint32_t IdentSiteA = 0;
  uint32_t IdentSiteB = 0;
  TypeDuree DureeTrajet;
};
TS_DECRIRE_RECORD(TypeNetTrajetSite, (Ident, IdentSiteA, IdentSiteB, DureeTrajet))

struct TypeNetVille {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentDepartement = 0;
  UString CodeCommuneInsee;
};
TS_DECRIRE_RECORD(TypeNetVille, (Ident, Libelle, IdentDepartement, CodeCommuneInsee))

// The memory record's Ordre is not stored.
struct TypeNetZone {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetZone, (Ident, OrigineCreation, Libelle))

// --- PAYS: every field copied.

class TNetPays : public TNetXiScoType<TypePays, TypePays> {
 public:
  TS_CLASSE(TNetPays, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- The declarations.

const TDeclarationTableStockee& DeclarationDepartement();
const TDeclarationTableStockee& DeclarationPays();
const TDeclarationTableStockee& DeclarationTrajetSite();
const TDeclarationTableStockee& DeclarationVille();
const TDeclarationTableStockee& DeclarationZone();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsVillesZones(TListeDeclarationsTables& AListe);

}  // namespace tessaron
