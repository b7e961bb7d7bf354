// The observations of pupils.
#include "school/model/life/TableSco_Observation.h"

#include <algorithm>

#include "database/InfosChamps.h"
#include "school/model/life/DatesVieScolaire.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeObservationIndividuEleve, u"Commentaire");

namespace {

// Sorting must come first, because std::unique drops only neighbouring duplicates: {7, 3, 7}
// becomes {3, 7, 7}, then {3, 7}. Callers also rely on the ascending order, as
// PremierDefautDeCarnet does when it takes the front as the smallest number.
std::vector<uint32_t> EnEnsembleObservations(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace

// --- TXiObservation_Base

TXiObservation_Base::TXiObservation_Base() {
  FIndexGenreLibelle = CreerIndex(true, {u"GenreObservation", u"Libelle"});
  // The filter keeps users' observations out, so any number of them can share OCO_Utilisateur
  // while a predefined origin stays unique.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiObservation_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

// --- TXiObservation

void TXiObservation::ValeursParDefaut(TypeObservation& AEnregistrement) {
  TXiObservation_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCO_Utilisateur;
  // The record's own default is OVS_DefautCarnet; without this line a new observation would count
  // as a booklet shortcoming.
  AEnregistrement.GenreObservation = OVS_Autres;
  AEnregistrement.Libelle.clear();
}

TypeModeIndexation TXiObservation::FiltreIndexOrigineCreation(
    const TypeObservation& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCO_Utilisateur ? modeNonIndexe : modeUnique;
}

TypeGenreObservationVS TXiObservation::GetGenreObservation(uint32_t N) const {
  const TypeObservation* r = TrouverArticle(N);
  return r ? r->GenreObservation : OVS_Autres;
}

std::vector<uint32_t> TXiObservation::ListerParGenre(TypeGenreObservationVS AGenre) {
  TypeObservation LCle;
  LCle.GenreObservation = AGenre;
  // Only the kind is compared, the first field of the index, so all labels of that kind match.
  return IndexGenreLibelle()->ChercherNumeros(&LCle, 1);
}

// --- TXiObservationIndividuEleve_Base

TXiObservationIndividuEleve_Base::TXiObservationIndividuEleve_Base(
    const TCiblesObservationIndividuEleve& ACibles)
    : FCibles(ACibles) {
  // Array positions are one less than the index numbers given in the header: FIndex[1] is index 2,
  // on NumeroEleve. ListerPar and the direct uses below take array positions, so a change of order
  // here must be carried over to them.
  FIndex[0] = CreerIndex(false, {u"DTObservation", u"NumeroEleve"});
  FIndex[1] = CreerIndex(false, {u"NumeroEleve"});
  FIndex[2] = CreerIndex(false, {u"NumeroObservation"});
  FIndex[3] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
  FIndex[4] = CreerIndex(false, {u"NumeroPunition"});
}

void TXiObservationIndividuEleve_Base::DeclarerReferencements() {
  TXiSco<TypeObservationIndividuEleve>::DeclarerReferencements();
  if (FCibles.Eleves) DeclarerReference({u"NumeroEleve"}, FCibles.Eleves, false);
  if (FCibles.Observations) DeclarerReference({u"NumeroObservation"}, FCibles.Observations, false);
  // The last argument is true for the punishment alone: an entry may exist without one, whereas
  // its pupil and its observation are required when their tables are given.
  if (FCibles.Punitions) DeclarerReference({u"NumeroPunition"}, FCibles.Punitions, true);
  // The author is a pair: the kind tells which sort of person the number belongs to, so both
  // fields are declared together.
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

// AChamp must be the first field of the index at AIndex. With another pairing the search would
// compare a field that was left at its default and ignore AValeur.
std::vector<uint32_t> TXiObservationIndividuEleve_Base::ListerPar(
    size_t AIndex, uint32_t TypeObservationIndividuEleve::*AChamp, uint32_t AValeur) {
  TypeObservationIndividuEleve LCle;
  LCle.*AChamp = AValeur;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

// --- TXiObservationIndividuEleve

std::vector<uint32_t> TXiObservationIndividuEleve::ListerParIndividu(
    uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
  TypeObservationIndividuEleve LCle;
  LCle.GenreIndividu = AGenre;
  LCle.NumeroIndividu = ANumero;
  // Both fields of the index are compared, since a number without its kind does not identify a
  // person.
  return FIndex[3]->ChercherNumeros(&LCle, 2);
}

// Walks the date index from the first position for ADebut and stops at the first entry at or past
// AFin, which works only because the index is sorted by DTObservation first. With bounds 10 and 20
// and dates 9, 10, 15, 20, it keeps 10 and 15 and stops at 20.
std::vector<uint32_t> TXiObservationIndividuEleve::ListerEntreDates(TDateTime ADebut,
                                                                    TDateTime AFin) {
  std::vector<uint32_t> r;
  TypeObservationIndividuEleve LCle;
  LCle.DTObservation = ADebut;
  bool LTrouve = false;
  TIndexComparaison_* LIndex = FIndex[0];
  const int32_t LNombre = LIndex->NbNumeros();
  // The position is used whether or not an exact date was found, so LTrouve is not read. Ranks run
  // up to and including LNombre, hence the <=.
  for (int32_t p = LIndex->ChercherPosition(&LCle, 1, LTrouve); p <= LNombre; ++p) {
    const uint32_t n = LIndex->NumeroDeRang(p);
    const TypeObservationIndividuEleve* e = TrouverArticle(n);
    if (!e || e->DTObservation >= AFin) break;
    if (e->DTObservation >= ADebut) r.push_back(n);
  }
  // The result is ordered by entry number, no longer by date.
  return EnEnsembleObservations(std::move(r));
}

std::vector<uint32_t> TXiObservationIndividuEleve::ListerAnciennes() {
  // The end bound is excluded: an entry dated exactly at that limit is not listed as old.
  return ListerEntreDates(0, MemeJourAnneePrecedente(AujourdhuiModele()));
}

std::vector<uint32_t> TXiObservationIndividuEleve::ListerDEleveEntreDates(uint32_t AEleve,
                                                                          TDateTime ADebut,
                                                                          TDateTime AFin) {
  // Both bounds and each entry are reduced to day numbers before comparison, so times of day do
  // not matter. Passing the same date twice therefore selects that whole day, which
  // PremierDefautDeCarnet depends on; ListerEntreDates, with its excluded end, would return
  // nothing for equal bounds.
  const int32_t LDebut = JourVieScolaire(ADebut), LFin = JourVieScolaire(AFin);
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParEleve(AEleve)) {
    const TypeObservationIndividuEleve* e = TrouverArticle(n);
    const int32_t j = JourVieScolaire(e->DTObservation);
    if (j >= LDebut && j <= LFin) r.push_back(n);
  }
  return EnEnsembleObservations(std::move(r));
}

std::vector<uint32_t> TXiObservationIndividuEleve::ListerDEleveDeGenreEntreDates(
    uint32_t AEleve, TypeGenreObservationVS AGenre, TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> r = ListerDEleveEntreDates(AEleve, ADebut, AFin);
  // The kind is not stored in the entry but read from its observation through GenreDe. Erasing
  // keeps the ascending order of the set.
  std::erase_if(r, [&](uint32_t n) { return GenreDe(*TrouverArticle(n)) != AGenre; });
  return r;
}

uint32_t TXiObservationIndividuEleve::PremierDefautDeCarnet(uint32_t AEleve, TDateTime ADate) {
  const std::vector<uint32_t> r =
      ListerDEleveDeGenreEntreDates(AEleve, OVS_DefautCarnet, ADate, ADate);
  return r.empty() ? 0 : r.front();
}

// Gives at most one entry per pupil, even if the pupil has several that day. A pupil with none
// yields 0, which is skipped, and a pupil given twice adds the entry once.
std::vector<uint32_t> TXiObservationIndividuEleve::ListerDefautsDeCarnet(
    const std::vector<uint32_t>& AEleves, TDateTime ADate) {
  std::vector<uint32_t> r;
  for (uint32_t e : AEleves)
    if (const uint32_t n = PremierDefautDeCarnet(e, ADate)) r.push_back(n);
  return EnEnsembleObservations(std::move(r));
}

// AEtat is written only when the entry exists; on false it keeps the caller's value.
bool TXiObservationIndividuEleve::EtatPourAuteur(uint32_t N, TypeGenreIndividuAuteur AGenre,
                                                 uint32_t ANumero,
                                                 TypeEtatObservationPourAuteur& AEtat) {
  const TypeObservationIndividuEleve* e = TrouverArticle(N);
  if (!e) return false;
  if (AGenre == GIA_Administratif) {
    // 0 stands for no parents' observation. The test below excludes it, so that an entry whose
    // NumeroObservation is 0 does not match by accident.
    const uint32_t LParents =
        FCibles.Observations ? FCibles.Observations->GetNumeroObservationParents() : 0;
    // For administrative staff the entry is deletable whoever wrote it and even if the family has
    // seen it, with one exception: a teacher's entry on the parents' observation counts as
    // another's.
    AEtat = LParents != 0 && e->NumeroObservation == LParents && e->GenreIndividu == GIA_Professeur
                ? EOA_DUnAutre
                : EOA_Supprimable;
  } else if (e->DTVisuWeb > 0) {
    // Tested before authorship: once DTVisuWeb is set, even the entry's own author gets this
    // state.
    AEtat = EOA_VueParLaFamille;
  } else {
    AEtat =
        e->GenreIndividu == AGenre && e->NumeroIndividu == ANumero ? EOA_Supprimable : EOA_DUnAutre;
  }
  return true;
}

// Without a table of observations every entry counts as OVS_Autres, so a search for booklet
// shortcomings then finds nothing.
TypeGenreObservationVS TXiObservationIndividuEleve::GenreDe(
    const TypeObservationIndividuEleve& AEntree) const {
  return FCibles.Observations ? FCibles.Observations->GetGenreObservation(AEntree.NumeroObservation)
                              : OVS_Autres;
}

// --- TXiRelationObservationIndividu_Base

TXiRelationObservationIndividu_Base::TXiRelationObservationIndividu_Base(
    TXiClientServeur_* AObservations)
    : FObservations(AObservations) {
  // The person's number and kind come first so that ListerParIndividu can search on these two
  // fields alone; the observation as third field completes the unique key.
  FIndex[0] = CreerIndex(true, {u"NumeroIndividu", u"GenreIndividu", u"NumeroObservation"});
  FIndex[1] = CreerIndex(false, {u"NumeroObservation"});
}

void TXiRelationObservationIndividu_Base::DeclarerReferencements() {
  TXiSco<TypeRelationObservationIndividu>::DeclarerReferencements();
  if (FObservations) DeclarerReference({u"NumeroObservation"}, FObservations, false);
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

// --- TXiRelationObservationIndividu

std::vector<uint32_t> TXiRelationObservationIndividu::ListerParObservation(uint32_t N) {
  TypeRelationObservationIndividu LCle;
  LCle.NumeroObservation = N;
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationObservationIndividu::ListerParIndividu(
    uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
  TypeRelationObservationIndividu LCle;
  LCle.NumeroIndividu = ANumero;
  LCle.GenreIndividu = AGenre;
  // Two fields out of three: the observation is left out of the comparison, so the person's whole
  // list is returned.
  return FIndex[0]->ChercherNumeros(&LCle, 2);
}

}  // namespace tessaron
