// The stored form of the competence sub-items: its stored record and
// declaration.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

// NumeroProfesseur and NumeroPersonnel are stored as the memory holds them.
struct TypeNetSousItem {
  uint32_t Ident = 0;
  uint32_t IdentCompetence = 0;
  UString Libelle;
  UString Code;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  UString IdSousItem;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeNetSousItem,
                  (Ident, IdentCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                   EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML))

const TDeclarationTableStockee& DeclarationSousItem();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsSousItems(TListeDeclarationsTables& AListe);

}  // namespace tessaron
