// The school-life convocations and their events.
#include "school/model/life/TableSco_ConvocationVieScolaire.h"

#include "database/InfosChamps.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

// Builds the indexes of two linked tables, convocations and their events, declares what their
// records refer to, and answers the list queries. Each query fills a blank key record and asks an
// index to compare only its leading fields, so the fields set in the key must match that index's
// first columns and the count passed.
TS_CHAMPS_MASQUES(TypeConvocationVieScolaire, u"Commentaire");

// --- TXiConvocationVieScolaire_Base

TXiConvocationVieScolaire_Base::TXiConvocationVieScolaire_Base(TXiClientServeur_* AEleves,
                                                               TXiClientServeur_* AObjetsDossier)
    : FEleves(AEleves), FObjetsDossier(AObjetsDossier) {
  FIndex[0] = CreerIndex(false, {u"DTConvocation", u"NumeroEleve"});
  // The index above starts with the date, so it can't serve a search by pupil alone;
  // ListerParEleve needs this one.
  FIndex[1] = CreerIndex(false, {u"NumeroEleve"});
  FIndex[2] = CreerIndex(false, {u"NumeroObjetDossier"});
  FIndex[3] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiConvocationVieScolaire_Base::DeclarerReferencements() {
  TXiSco<TypeConvocationVieScolaire>::DeclarerReferencements();
  // A null target skips the declaration. The last argument tells whether the link is optional:
  // false for the pupil, true for the dossier object.
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FObjetsDossier) DeclarerReference({u"NumeroObjetDossier"}, FObjetsDossier, true);
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

// --- TXiConvocationVieScolaire

std::vector<uint32_t> TXiConvocationVieScolaire::ListerParEleve(uint32_t N) {
  TypeConvocationVieScolaire LCle;
  LCle.NumeroEleve = N;
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ListerParObjetDossier(uint32_t N) {
  TypeConvocationVieScolaire LCle;
  LCle.NumeroObjetDossier = N;
  return FIndex[2]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ListerParPersonnel(uint32_t N) {
  TypeConvocationVieScolaire LCle;
  // Numbers are distinct only within a kind: staff member 12 and teacher 12 may both exist. The
  // key's default kind is GIA_Administratif, so it must be set here.
  LCle.GenreIndividu = GIA_Personnel;
  LCle.NumeroIndividu = N;
  return FIndex[3]->ChercherNumeros(&LCle, 2);
}

// --- TXiConvocationVieScolaireEvenement_Base

TXiConvocationVieScolaireEvenement_Base::TXiConvocationVieScolaireEvenement_Base(
    TXiClientServeur_* AConvocations)
    : FConvocations(AConvocations) {
  FIndex[0] = CreerIndex(true, {u"NumeroConvocationVS", u"GenreConvocationVS"});
  FIndex[1] = CreerIndex(false, {u"GenreConvocationVS", u"NumeroGenreVS"});
}

void TXiConvocationVieScolaireEvenement_Base::DeclarerReferencements() {
  TXiSco<TypeConvocationVieScolaireEvenement>::DeclarerReferencements();
  if (FConvocations) DeclarerReference({u"NumeroConvocationVS"}, FConvocations, false);
  // The table that NumeroGenreVS points into depends on the kind stored beside it, so the two
  // fields are declared together.
  DeclarerReferenceParGenre(InfoType<TypeGenreConvocationVieScolaire>(), false, true,
                            u"GenreConvocationVS", {u"NumeroGenreVS"});
}

// --- TXiConvocationVieScolaireEvenement

std::vector<uint32_t> TXiConvocationVieScolaireEvenement::ListerParConvocation(uint32_t N) {
  TypeConvocationVieScolaireEvenement LCle;
  LCle.NumeroConvocationVS = N;
  // Comparing one field of the two-field unique key returns the convocation's events in order of
  // kind, at most one per kind.
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiConvocationVieScolaireEvenement::ListerParEvenement(
    uint32_t ANumero, TypeGenreConvocationVieScolaire AGenre) {
  TypeConvocationVieScolaireEvenement LCle;
  LCle.GenreConvocationVS = AGenre;
  LCle.NumeroGenreVS = ANumero;
  // Both fields are compared, since one number can designate a late arrival and also an event of
  // another kind.
  return FIndex[1]->ChercherNumeros(&LCle, 2);
}

}  // namespace tessaron
