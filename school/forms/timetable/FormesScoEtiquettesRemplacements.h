// The stored forms of the replacement requests and course tags: their
// stored records, forms and declarations.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"

namespace tessaron {

struct TDeclarationTableStockee;
struct IServiceEtiquetteCours;

IPtr<IServiceEtiquetteCours> GetServiceEtiquetteCours(const TBaseXi* ABase);

// ============================ Stored records ==============================

struct TypeNetInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t IdentAnnulation = 0;
  uint32_t SemaineRemplacement = 0;
  uint32_t IdentProfesseur = 0;
  bool EstProfesseurExclu = false;
  uint32_t IdentLettreEnvoyee = 0;
};
TS_DECRIRE_RECORD(TypeNetInfosDemandeRemplacement,
                  (Ident, IdentAnnulation, SemaineRemplacement, IdentProfesseur, EstProfesseurExclu,
                   IdentLettreEnvoyee))

struct TypeNetEtiquetteCours {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;  // TypeOrigineCreationEtiquetteCours
  UString Raison;
  UString Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
TS_DECRIRE_RECORD(TypeNetEtiquetteCours, (Ident, OrigineCreation, Raison, Code, Libelles))

TS_FORME_SCO_EG_SIMPLE(TNetInfosDemandeRemplacement, TypeInfosDemandeRemplacement,
                       TypeNetInfosDemandeRemplacement)
TS_FORME_SCO_EG_ECRITURE(TNetEtiquetteCours, TypeEtiquetteCours, TypeNetEtiquetteCours)

// ============================== Declarations ===============================

const TDeclarationTableStockee& DeclarationInfosDemandeRemplacement();
const TDeclarationTableStockee& DeclarationEtiquetteCours();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsEtiquettesRemplacements(TListeDeclarationsTables& AListe);

}  // namespace tessaron
