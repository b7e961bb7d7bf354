// The working records of the substitute services.
#include "school/model/timetable/Type_OutilsSubstituts.h"

namespace tessaron {

// The fields are filled by position, so the indices here, the field order and EnTableau must
// change together.
TypeRecModelesRCRTmp TypeRecModelesRCRTmp::DeTableau(const TypeParGenre& ATableau) {
  return TypeRecModelesRCRTmp{ATableau[0], ATableau[1], ATableau[2], ATableau[3], ATableau[4]};
}

TypeRecModelesRCRTmp::TypeParGenre TypeRecModelesRCRTmp::EnTableau() const {
  return TypeParGenre{ModelesProfesseur, ModelesGroupe, ModelesClasse, ModelesPartieDivision,
                      ModelesSalle};
}

TypeRecModelePrecisionsDroitsTmp TypeRecModelePrecisionsDroitsTmp::DeListe(
    const TypeModelePrecisionsDroitsTmp& AListe) {
  TypeRecModelePrecisionsDroitsTmp r;
  // GenrePour is used directly as the index into this table, so its order must follow the values
  // of the enumeration. The pointers refer to r and are valid only inside this call.
  TypeModelePrecisionsDroitsTmp* const LCibles[] = {
      &r.ModelesGroupeUtilisateur, &r.ModelesUtilisateur, &r.ModelesProfilProfesseur,
      &r.ModelesProfesseur};
  for (const TypeModelePrecisionDroitTmp& e : AListe)
    if (e.GenrePour <= GPDP_Professeur) LCibles[e.GenrePour]->push_back(e);
  return r;
}

// A list that went through DeListe comes back grouped by holder: the order inside a group is kept,
// the interleaving between groups is not.
TypeModelePrecisionsDroitsTmp TypeRecModelePrecisionsDroitsTmp::EnListe() const {
  TypeModelePrecisionsDroitsTmp r;
  for (const TypeModelePrecisionsDroitsTmp* a : {&ModelesGroupeUtilisateur, &ModelesUtilisateur,
                                                 &ModelesProfilProfesseur, &ModelesProfesseur})
    r.insert(r.end(), a->begin(), a->end());
  return r;
}

}  // namespace tessaron
