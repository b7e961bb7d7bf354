// The infirmary tables.
#include "school/model/life/TablesScoInfirmerie.h"

#include "database/InfosChamps.h"
#include "school/model/life/DatesVieScolaire.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// The fields are named by text, so renaming one in the record means changing its name here too.
// NumeroEleve and both hours are not in the list.
TS_CHAMPS_MASQUES(TypePassageInfirmerie, u"Commentaire", u"NumeroIssueIntervention");
// In the two relations only the medical side is masked; NumeroPassageInfirmerie is not in the
// list.
TS_CHAMPS_MASQUES(TypeRelationActeMedicalPassageInfirmerie, u"NumeroActeMedical");
TS_CHAMPS_MASQUES(TypeRelationSymptomeMedicalPassageInfirmerie, u"NumeroSymptomeMedical");

// --- TXiPassageInfirmerie_Base

TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base(const TCiblesPassageInfirmerie& ACibles)
    : FCibles(ACibles) {
  // Positions count from 0 here, while the header numbers the indexes from 1: FIndex[4] is its
  // index 5. The list methods pass these positions as literals, so reordering the lines would make
  // them search the wrong columns. Being unique, this index refuses a pupil a second visit with
  // the same departure.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"HeureDepart"});
  FIndex[1] = CreerIndex(false, {u"HeureDepart"});
  FIndex[2] = CreerIndex(false, {u"Confidentiel", u"NumeroEleve", u"HeureDepart"});
  FIndex[3] = CreerIndex(false, {u"Confidentiel", u"HeureDepart"});
  FIndex[4] = CreerIndex(false, {u"NumeroAccompagnateur"});
  FIndex[5] = CreerIndex(false, {u"NumeroIssueIntervention"});
  FIndex[6] = CreerIndex(false, {u"NumeroTypeIntervention"});
}

void TXiPassageInfirmerie_Base::DeclarerReferencements() {
  // The references of the parent class are declared first, and the visit's own are added to them.
  TXiSco<TypePassageInfirmerie>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    // Only the pupil is required. A visit may have 0 as accompanying pupil, outcome or kind. The
    // companion is looked up in the same table as the pupil.
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, false},
                     {u"NumeroAccompagnateur", FCibles.Eleves, true},
                     {u"NumeroIssueIntervention", FCibles.Issues, true},
                     {u"NumeroTypeIntervention", FCibles.Types, true}};
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

std::vector<uint32_t> TXiPassageInfirmerie_Base::ListerPar(size_t AIndex,
                                                           uint32_t TypePassageInfirmerie::*AChamp,
                                                           uint32_t AValeur) {
  // Only the first column of the index is compared, so AChamp must be the column that
  // FIndex[AIndex] starts with. With another field, the search would compare the 0 that the blank
  // key holds in that first column. The columns that follow only order the result, which is how
  // index 0 yields a pupil's visits by departure.
  TypePassageInfirmerie LCle;
  LCle.*AChamp = AValeur;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

// --- TXiPassageInfirmerie

uint32_t TXiPassageInfirmerie::TrouverParEleveEtHeureDepart(uint32_t AEleve,
                                                            TDateTime AHeureDepart) {
  // Both columns of the unique index are given, so at most one visit can match.
  TypePassageInfirmerie LCle;
  LCle.NumeroEleve = AEleve;
  LCle.HeureDepart = AHeureDepart;
  return FIndex[0]->Chercher(&LCle, 2);
}

std::vector<uint32_t> TXiPassageInfirmerie::ListerDEleveEntreDates(uint32_t AEleve,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) {
  // Both bounds are turned into whole milliseconds once, so the tests below compare integers and
  // not fractional dates.
  const int64_t LDebut = MillisecondesVieScolaire(ADebut), LFin = MillisecondesVieScolaire(AFin);
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParEleve(AEleve)) {
    const TypePassageInfirmerie* p = TrouverArticle(n);
    // The two intervals must overlap, and touching is not enough. A visit from 10:00 to 10:30 is
    // left out of a search from 10:30 to 11:00, but is found by one from 10:29 to 11:00.
    if (MillisecondesVieScolaire(p->HeureDepart) < LFin &&
        MillisecondesVieScolaire(p->HeureRetour) > LDebut)
      r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiPassageInfirmerie::ListerDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  // Days are compared, so the time in ADate does not matter: a departure at 08:15 matches a date
  // given at 17:00. The return plays no part.
  const int32_t LJour = JourVieScolaire(ADate);
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParEleve(AEleve))
    if (JourVieScolaire(TrouverArticle(n)->HeureDepart) == LJour) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiPassageInfirmerie::ListerAvantDate(bool AInclusive, TDateTime ADate) {
  const int32_t LJour = JourVieScolaire(ADate);
  std::vector<uint32_t> r;
  // By departure: the first visit not taken ends the list.
  for (uint32_t n : FIndex[1]->ListeNumeros()) {
    const int32_t j = JourVieScolaire(TrouverArticle(n)->HeureDepart);
    // Stopping early is right only because FIndex[1] is sorted by departure. With departures on
    // days 98, 100 and 101 and a limit of day 100, the exclusive list holds the first visit and
    // the inclusive one the first two.
    if (AInclusive ? j > LJour : j >= LJour) break;
    r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiPassageInfirmerie::ListerAvantUnAn() {
  // The limit day itself is excluded: on 15 March 2024, a visit that departed on 15 March 2023 is
  // not listed yet.
  return ListerAvantDate(false, MemeJourAnneePrecedente(AujourdhuiModele()));
}

// --- TXiRelationActeMedicalPassageInfirmerie

TXiRelationActeMedicalPassageInfirmerie::TXiRelationActeMedicalPassageInfirmerie(
    TXiClientServeur_* AActes, TXiClientServeur_* APassages)
    : FActes(AActes), FPassages(APassages) {
  // An act can be recorded once per visit. This index also serves the search by visit alone, since
  // the visit is its first column; the search by act needs the index below.
  FIndex[0] = CreerIndex(true, {u"NumeroPassageInfirmerie", u"NumeroActeMedical"});
  FIndex[1] = CreerIndex(false, {u"NumeroActeMedical"});
}

void TXiRelationActeMedicalPassageInfirmerie::DeclarerReferencements() {
  TXiSco<TypeRelationActeMedicalPassageInfirmerie>::DeclarerReferencements();
  if (FPassages) DeclarerReference({u"NumeroPassageInfirmerie"}, FPassages, false);
  if (FActes) DeclarerReference({u"NumeroActeMedical"}, FActes, false);
}

uint32_t TXiRelationActeMedicalPassageInfirmerie::TrouverParPassageEtActe(uint32_t APassage,
                                                                          uint32_t AActe) {
  TypeRelationActeMedicalPassageInfirmerie LCle;
  LCle.NumeroPassageInfirmerie = APassage;
  LCle.NumeroActeMedical = AActe;
  return FIndex[0]->Chercher(&LCle, 2);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::ListerParPassage(uint32_t APassage) {
  TypeRelationActeMedicalPassageInfirmerie LCle;
  // The act stays 0 in the key but is not compared, as only one column is searched.
  LCle.NumeroPassageInfirmerie = APassage;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::ListerParActe(uint32_t AActe) {
  TypeRelationActeMedicalPassageInfirmerie LCle;
  LCle.NumeroActeMedical = AActe;
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

// --- TXiRelationSymptomeMedicalPassageInfirmerie

TXiRelationSymptomeMedicalPassageInfirmerie::TXiRelationSymptomeMedicalPassageInfirmerie(
    TXiClientServeur_* APassages, TXiClientServeur_* ASymptomes)
    : FPassages(APassages), FSymptomes(ASymptomes) {
  // The constructor takes the visits first, whereas the one for acts takes them second. Both
  // arguments have the same pointer type, so the compiler would not report a swap.
  FIndex[0] = CreerIndex(true, {u"NumeroPassageInfirmerie", u"NumeroSymptomeMedical"});
  FIndex[1] = CreerIndex(false, {u"NumeroSymptomeMedical"});
}

void TXiRelationSymptomeMedicalPassageInfirmerie::DeclarerReferencements() {
  TXiSco<TypeRelationSymptomeMedicalPassageInfirmerie>::DeclarerReferencements();
  if (FPassages) DeclarerReference({u"NumeroPassageInfirmerie"}, FPassages, false);
  if (FSymptomes) DeclarerReference({u"NumeroSymptomeMedical"}, FSymptomes, false);
}

uint32_t TXiRelationSymptomeMedicalPassageInfirmerie::TrouverParPassageEtSymptome(
    uint32_t APassage, uint32_t ASymptome) {
  TypeRelationSymptomeMedicalPassageInfirmerie LCle;
  LCle.NumeroPassageInfirmerie = APassage;
  LCle.NumeroSymptomeMedical = ASymptome;
  return FIndex[0]->Chercher(&LCle, 2);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::ListerParPassage(
    uint32_t APassage) {
  TypeRelationSymptomeMedicalPassageInfirmerie LCle;
  // One column of the unique pair is searched, which gives the visit's symptoms in the order of
  // their numbers.
  LCle.NumeroPassageInfirmerie = APassage;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::ListerParSymptome(
    uint32_t ASymptome) {
  TypeRelationSymptomeMedicalPassageInfirmerie LCle;
  LCle.NumeroSymptomeMedical = ASymptome;
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
