// The medical information items of medical files.
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeRelationDossierInfoMedical, u"NumeroInfoMedicale", u"DateRappel");

// --- TXiRelationDossierInfoMedical_Base

TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base(TXiClientServeur_* ADossiers,
                                                                       TXiClientServeur_* AInfos)
    : FDossiers(ADossiers), FInfos(AInfos) {
  // This index alone keeps an item from appearing twice in a file. Confidentiel is not part of it,
  // so file 4 cannot hold item 9 once as confidential and once as not.
  FIndexDossierInfo = CreerIndex(true, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});
  FIndexInfoDossier = CreerIndex(false, {u"NumeroInfoMedicale", u"NumeroDossierMedical"});
  // Unique as a consequence of the first index: putting Confidentiel in front of a pair that is
  // already unique cannot create a duplicate. Its leading field groups the rows by
  // confidentiality, then by file.
  FIndexConfidentielDossierInfo =
      CreerIndex(true, {u"Confidentiel", u"NumeroDossierMedical", u"NumeroInfoMedicale"});
}

void TXiRelationDossierInfoMedical_Base::DeclarerReferencements() {
  TXiSco<TypeRelationDossierInfoMedical>::DeclarerReferencements();
  // Each target is tested separately, so a table built with files but no items still has its file
  // reference checked. The false makes the reference required.
  if (FDossiers) DeclarerReference({u"NumeroDossierMedical"}, FDossiers, false);
  if (FInfos) DeclarerReference({u"NumeroInfoMedicale"}, FInfos, false);
}

// --- TXiRelationDossierInfoMedical

// Out of line so that the masks above are linked with the table.
TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers,
                                                             TXiClientServeur_* AInfos)
    : TXiRelationDossierInfoMedical_Base(ADossiers, AInfos) {}

uint32_t TXiRelationDossierInfoMedical::TrouverParDossierEtInfo(uint32_t ANumeroDossierMedical,
                                                                uint32_t ANumeroInfoMedicale) {
  TypeRelationDossierInfoMedical LCle;
  LCle.NumeroDossierMedical = ANumeroDossierMedical;
  LCle.NumeroInfoMedicale = ANumeroInfoMedicale;
  // Both indexed fields are filled and the pair is unique, so at most one relation can match.
  return IndexDossierInfo()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::ListerParDossier(
    uint32_t ANumeroDossierMedical) {
  TypeRelationDossierInfoMedical LCle;
  LCle.NumeroDossierMedical = ANumeroDossierMedical;
  // NumeroInfoMedicale stays 0 in the key and is not compared, as the count 1 stops after the
  // file.
  return IndexDossierInfo()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::ListerParInfo(uint32_t ANumeroInfoMedicale) {
  TypeRelationDossierInfoMedical LCle;
  LCle.NumeroInfoMedicale = ANumeroInfoMedicale;
  return IndexInfoDossier()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
