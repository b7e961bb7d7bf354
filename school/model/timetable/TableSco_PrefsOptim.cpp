// The optimisation preferences.
#include "school/model/timetable/TableSco_PrefsOptim.h"

namespace tessaron {

// Keeps at most one optimisation preference per resource, found through a unique index on the
// resource's kind and number.
TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AProfesseurs)
    : TXiSco<TypePrefsOptim>(0), FClasses(AClasses), FProfesseurs(AProfesseurs) {
  FIndexRessource = CreerIndex(true, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrefsOptim_Base::DeclarerReferencements() {
  TXiSco<TypePrefsOptim>::DeclarerReferencements();
  // The kind chooses the table that must hold the number, so class 5 and teacher 5 are distinct
  // resources.
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

std::vector<uint32_t> TXiPrefsOptim_Base::ListerParRessource(uint32_t ANumero,
                                                             TypeGenreRessource AGenre) {
  TypePrefsOptim LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ANumero;
  // Both fields of the unique index are compared, so the list holds one number or is empty.
  return FIndexRessource->ChercherNumeros(&LCle, 2);
}

void TXiPrefsOptim::ValeursParDefaut(TypePrefsOptim& AEnregistrement) {
  // The base goes first so that the values below prevail; a row prepared here accepts 2 gaps,
  // while a bare record starts at 0.
  TXiPrefsOptim_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Preference = paoAucune;
  AEnregistrement.NbTrous = KNbTrousPrefsOptimDefaut;
}

}  // namespace tessaron
