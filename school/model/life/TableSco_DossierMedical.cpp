// The pupils' medical files.
#include "school/model/life/TableSco_DossierMedical.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeDossierMedical, u"NomMedecin", u"TelephoneMedecin",
                  u"HospitatlisationAutorise", u"Commentaire", u"CommentaireParent");

TXiDossierMedical_Base::TXiDossierMedical_Base() {
  FIndexConfidentiel = CreerIndex(false, {u"Confidentiel"});
}

// Out of line so that the masks above are linked with the table.
TXiDossierMedical::TXiDossierMedical() = default;

}  // namespace tessaron
