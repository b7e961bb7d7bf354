// The school-life events attached to dossiers. Indexes, none unique: 1
// NumeroDossier, 2 (GenreElement, NumeroElement), 3 (GenreElement,
// NumeroDossier). The dossier is required; the event is a row of the table
// that the base gives its kind (any number for a kind without table).
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/Type_GenreElementDossier.h"

namespace tessaron {

struct TypeElementDossier {
  uint32_t Ident = 0;
  uint32_t NumeroDossier = 0;
  TypeGenreElementDossier GenreElement = GE_Absence;
  uint32_t NumeroElement = 0;  // in the table of GenreElement
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeElementDossier,
                  (Ident, NumeroDossier, GenreElement, NumeroElement, PublicationWeb))

class TXiElementDossier_Base : public TXiSco<TypeElementDossier> {
 public:
  TS_CLASSE(TXiElementDossier_Base, TXiSco<TypeElementDossier>)
  TXiElementDossier_Base(TXiDossier* ADossiers, TXiPunition* APunitions, TXiSanction* ASanctions);
  void DeclarerReferencements() override;

 protected:
  ~TXiElementDossier_Base() override = default;
  TIndexComparaison_* FIndex[3];
  TXiDossier* FDossiers;
  TXiPunition* FPunitions;
  TXiSanction* FSanctions;
};

class TXiElementDossier : public TXiElementDossier_Base {
 public:
  TS_CLASSE(TXiElementDossier, TXiElementDossier_Base)
  // The base's order: dossiers, punishments, sanctions (those read by
  // EstSeulElementDuDossier).
  explicit TXiElementDossier(TXiDossier* ADossiers = nullptr, TXiPunition* APunitions = nullptr,
                             TXiSanction* ASanctions = nullptr)
      : TXiElementDossier_Base(ADossiers, APunitions, ASanctions) {}

  std::vector<uint32_t> ListerParDossier(uint32_t ADossier);
  std::vector<uint32_t> ListerParElement(uint32_t ANumeroElement, TypeGenreElementDossier AGenre);
  std::vector<uint32_t> ListerParDossierEtGenre(uint32_t ADossier, TypeGenreElementDossier AGenre);
  // The dossiers that hold the event, ascending.
  std::vector<uint32_t> DossiersDElement(uint32_t ANumeroElement, TypeGenreElementDossier AGenre);
  // Those whose object is AObjet, in the order of the elements.
  std::vector<uint32_t> DossiersDElementAvecObjet(uint32_t ANumeroElement,
                                                  TypeGenreElementDossier AGenre, uint32_t AObjet);
  bool GetPublicationWeb(uint32_t ANumero) const;
  // The element justifies its dossier (an absence, or a punishment or
  // sanction of the dossier's object) and is its only one (its only absence
  // for an absenteeism dossier).
  bool EstSeulElementDuDossier(uint32_t ANumero);

 protected:
  ~TXiElementDossier() override = default;
};

}  // namespace tessaron
