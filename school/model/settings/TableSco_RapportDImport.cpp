// The import reports.
#include "school/model/settings/TableSco_RapportDImport.h"

namespace tessaron {

// Indexes import reports by label and date and by external file, ties each report to its file when
// a table of files was given, and builds the file name from the label.
TXiRapportDImport_Base::TXiRapportDImport_Base(TXiClientServeur_* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  FIndexLibelleDate = CreerIndex(false, {u"Libelle", u"Date"});
  FIndexFichierExterne = CreerIndex(false, {u"NumeroFichierExterne"});
}

void TXiRapportDImport_Base::DeclarerReferencements() {
  TXiSco<TypeRapportDImport>::DeclarerReferencements();
  // The final true lets a report hold 0, meaning no file.
  if (FFichiersExternes) DeclarerReference({u"NumeroFichierExterne"}, FFichiersExternes, true);
}

UString TXiRapportDImport_Base::NomFichierRapport(UStringView ANom) {
  return NomFichierDeLibelle(ANom) + u".xml";
}

}  // namespace tessaron
