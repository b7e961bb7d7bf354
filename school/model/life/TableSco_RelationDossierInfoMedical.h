// The medical information items of medical files, each with a reminder
// date (of a vaccination, say) and its own confidentiality. Index 1
// (NumeroDossierMedical, NumeroInfoMedicale) is unique: an item is at most
// once in a file; index 2 (NumeroInfoMedicale, NumeroDossierMedical) is not;
// index 3 (Confidentiel, NumeroDossierMedical, NumeroInfoMedicale) is.
// Both references are required: a file or an item that a relation uses
// cannot be deleted. Which item a file holds is personal: the dumps of the
// rows mask it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroInfoMedicale = 0;
  TDateTime DateRappel;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypeRelationDossierInfoMedical,
                  (Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel, Confidentiel))

class TXiRelationDossierInfoMedical_Base : public TXiSco<TypeRelationDossierInfoMedical> {
 public:
  TS_CLASSE(TXiRelationDossierInfoMedical_Base, TXiSco<TypeRelationDossierInfoMedical>)
  // The medical files and the items (none: not checked).
  explicit TXiRelationDossierInfoMedical_Base(TXiClientServeur_* ADossiers = nullptr,
                                              TXiClientServeur_* AInfos = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexDossierInfo() const { return FIndexDossierInfo; }
  TIndexComparaison_* IndexInfoDossier() const { return FIndexInfoDossier; }
  TIndexComparaison_* IndexConfidentielDossierInfo() const { return FIndexConfidentielDossierInfo; }

 protected:
  ~TXiRelationDossierInfoMedical_Base() override = default;

 private:
  TXiClientServeur_* FDossiers;
  TXiClientServeur_* FInfos;
  TIndexComparaison_* FIndexDossierInfo;
  TIndexComparaison_* FIndexInfoDossier;
  TIndexComparaison_* FIndexConfidentielDossierInfo;
};

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
 public:
  TS_CLASSE(TXiRelationDossierInfoMedical, TXiRelationDossierInfoMedical_Base)
  explicit TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers = nullptr,
                                         TXiClientServeur_* AInfos = nullptr);

  // The relation of that file and item; 0 when none.
  uint32_t TrouverParDossierEtInfo(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale);
  // The relations of a file, by item.
  std::vector<uint32_t> ListerParDossier(uint32_t ANumeroDossierMedical);
  // The relations of an item, by file.
  std::vector<uint32_t> ListerParInfo(uint32_t ANumeroInfoMedicale);

 protected:
  ~TXiRelationDossierInfoMedical() override = default;
};

}  // namespace tessaron
