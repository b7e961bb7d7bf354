// The pupils' medical files: the family doctor and the doctor's telephone,
// whether the family authorises hospitalisation, the school's and the
// parents' comments, and whether the file is confidential (index 1, not
// unique). A pupil designates its file (NumeroDossierMedical). Everything
// but the confidentiality is personal: the dumps of the rows mask it.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDossierMedical {
  uint32_t Ident = 0;
  UString NomMedecin;
  UString TelephoneMedecin;
  bool HospitatlisationAutorise = false;  // spelled so in the stored files
  UString Commentaire;
  UString CommentaireParent;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypeDossierMedical,
                  (Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
                   CommentaireParent, Confidentiel))

class TXiDossierMedical_Base : public TXiSco<TypeDossierMedical> {
 public:
  TS_CLASSE(TXiDossierMedical_Base, TXiSco<TypeDossierMedical>)
  TXiDossierMedical_Base();

  TIndexComparaison_* IndexConfidentiel() const { return FIndexConfidentiel; }

 protected:
  ~TXiDossierMedical_Base() override = default;

 private:
  TIndexComparaison_* FIndexConfidentiel;
};

class TXiDossierMedical : public TXiDossierMedical_Base {
 public:
  TS_CLASSE(TXiDossierMedical, TXiDossierMedical_Base)
  TXiDossierMedical();

 protected:
  ~TXiDossierMedical() override = default;
};

}  // namespace tessaron
