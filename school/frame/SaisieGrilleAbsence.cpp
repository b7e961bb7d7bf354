/*
 * Decides which pupils of a selection may receive an event, such as an absence or a late arrival,
 * over a range of places, and words the refusals. Analyse must run first: it sorts the pupils into
 * accepted and refused through AnalyserEleve, which records errors with AjouterErreur, and the
 * list to process, MessageErreur and the tests for opening an absence read that result. The
 * current place and the end of an open absence are worked out once and kept, so an object should
 * serve one entry and not be held for long.
 */
#include "school/frame/SaisieGrilleAbsence.h"

#include <algorithm>
#include <string>

#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/UtilitaireFormatage.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/life/RequetesSanction.h"
#include "school/queries/life/RequetesStage.h"

namespace tessaron {

namespace saisie_grille_absence {

// The first sentence: one pupil, one of the pupils, several (a format).
struct TPhrasesErreur {
  const char16_t* Un;
  const char16_t* UnDes;
  // Must contain "%d": PremierePhrase replaces it without testing that it was found.
  const char16_t* Plusieurs;
};

// Indexed by TypeErreurSaisieAbsence, so the rows follow the enum's order. A new kind needs its
// row here: a list that is too short still compiles and leaves null pointers at the end.
constexpr TPhrasesErreur KPhrases[KNombreErreursSaisieAbsence] = {
    {u"L'élève est en stage dans cet intervalle.",
     u"Un des élèves est en stage dans cet intervalle.",
     u"%d élèves sont en stage dans cet intervalle."},
    {u"L'élève a une absence ouverte.", u"Un des élèves a une absence ouverte.",
     u"%d élèves ont une absence ouverte."},
    {u"L'élève est absent à cette place.", u"Un des élèves est absent à cette place.",
     u"%d élèves sont absents à cette place."},
    {u"L'élève a déjà un retard dans cet intervalle.",
     u"Un des élèves a déjà un retard dans cet intervalle.",
     u"%d élèves ont déjà un retard dans cet intervalle."},
    {u"L'élève est exclu de l'établissement dans cet intervalle.",
     u"Un des élèves est exclu de l'établissement dans cet intervalle.",
     u"%d élèves sont exclus de l'établissement dans cet intervalle."},
    {u"L'élève est exclu de la classe dans cet intervalle.",
     u"Un des élèves est exclu de la classe dans cet intervalle.",
     u"%d élèves sont exclus de la classe dans cet intervalle."},
};

// The selection size matters only for a count of 1: 1 pupil out of 5 selected gives UnDes, 1 out
// of 1 gives Un, and 3 gives "3 élèves ..." whatever AMulti is.
UString PremierePhrase(TypeErreurSaisieAbsence AErreur, int32_t ANb, bool AMulti) {
  if (ANb <= 0 || AErreur >= KNombreErreursSaisieAbsence) return {};
  const TPhrasesErreur& p = KPhrases[AErreur];
  if (ANb == 1) return AMulti ? p.UnDes : p.Un;
  UString r = p.Plusieurs;
  const size_t i = r.find(u"%d");
  const std::string n = std::to_string(ANb);
  // Digits are ASCII, so widening them one by one to UTF-16 is exact. The 2 is the length of "%d".
  return r.replace(i, 2, UString(n.begin(), n.end()));
}

UString SecondePhrase(TypeRessourceAbsence ASaisie, int32_t ANb) {
  const bool LLeur = ANb >= 2;
  switch (ASaisie) {
    case TR_Absence:
    case TR_AbsenceRepas:
    case TR_AbsenceInternat:
      return LLeur ? u"L'absence ne leur sera pas attribuée."
                   : u"L'absence ne lui sera pas attribuée.";
    case TR_Retard:
      return LLeur ? u"Le retard ne leur sera pas attribué."
                   : u"Le retard ne lui sera pas attribué.";
    case TR_Exclusion:
    case TR_ExclusionInternat:
    case TR_ExclusionDP:
      return LLeur ? u"L'exclusion ne leur sera pas attribuée."
                   : u"L'exclusion ne lui sera pas attribuée.";
    case TR_Infirmerie:
      return LLeur ? u"Le passage à l'infirmerie ne leur sera pas attribué."
                   : u"Le passage à l'infirmerie ne lui sera pas attribuée.";
    // No sentence for this kind. With no default case, a compiler can warn about an enumerator
    // added later.
    case TR_Sanction:
      break;
  }
  return {};
}

}  // namespace saisie_grille_absence

// --- The selection.

TUtilitaireScoSaisieEvenementVSEleve::TUtilitaireScoSaisieEvenementVSEleve(
    TBaseXiSco* ABaseXi, std::span<const uint32_t> AEleves, uint32_t APlaceDebut,
    uint32_t APlaceFin)
    : FBaseXi(ABaseXi), FPlaceDebut(APlaceDebut), FPlaceFin(APlaceFin) {
  TRequetesPlaces* q = FBaseXi->RequetesPlaces();
  // The stage query takes dates while the other checks take places, so both bounds are converted
  // once here.
  FDateDebut = q->DateDePlaceAbsolue(static_cast<int32_t>(APlaceDebut));
  FDateFin = q->DateDePlaceAbsolue(static_cast<int32_t>(APlaceFin));
  FEleves.AddNotSorted(AEleves);
}

TUtilitaireScoSaisieEvenementVSEleve::~TUtilitaireScoSaisieEvenementVSEleve() = default;

void TUtilitaireScoSaisieEvenementVSEleve::Analyse() {
  for (uint32_t e : FEleves.GetItems()) {
    // A pupil already sorted is skipped, so neither a second call nor a pupil listed twice repeats
    // the queries.
    if (FElevesOK.Contains(e) || FElevesEnErreur.Contains(e)) continue;
    AnalyserEleve(e);
    // No error recorded means accepted, so a pupil goes into one of the two lists and not both.
    if (!FElevesEnErreur.Contains(e)) FElevesOK.Add(e);
  }
}

std::vector<uint32_t> TUtilitaireScoSaisieEvenementVSEleve::ElevesATraiter() const {
  return FElevesOK.GetItems();
}

void TUtilitaireScoSaisieEvenementVSEleve::AjouterErreur(uint32_t ANumeroEleve, uint8_t AErreur) {
  FElevesEnErreur.Add(ANumeroEleve);
  auto it = std::find_if(FErreursParEleve.begin(), FErreursParEleve.end(),
                         [&](const auto& x) { return x.NumeroEleve == ANumeroEleve; });
  if (it == FErreursParEleve.end()) {
    FErreursParEleve.push_back({ANumeroEleve, {}});
    // push_back may invalidate iterators, so the new record is taken again from the end.
    it = std::prev(FErreursParEleve.end());
  }
  // One bit per kind in an 8-bit set: kind 3 sets the bit worth 8, and recording it twice changes
  // nothing. The bound keeps the shift inside the set.
  if (AErreur <= 7) it->Erreurs.Bits |= static_cast<uint8_t>(1u << AErreur);
}

int32_t TUtilitaireScoSaisieEvenementVSEleve::NombreElevesAvecErreur(
    TypeErreurSaisieAbsence AErreur) const {
  // Counts pupils, not errors: a pupil with two kinds of error counts once under each.
  return static_cast<int32_t>(
      std::count_if(FErreursParEleve.begin(), FErreursParEleve.end(),
                    [&](const auto& x) { return x.Erreurs.Contient(AErreur); }));
}

UString TUtilitaireScoSaisieEvenementVSEleve::MessageErreur() {
  if (!DesElevesSontEnErreur()) return {};
  // One kind is reported, the lowest in enum order that has a pupil. With 2 pupils under kind 2
  // and 5 under kind 3, the message speaks of the 2.
  for (int k = 0; k < KNombreErreursSaisieAbsence; ++k) {
    const auto e = static_cast<TypeErreurSaisieAbsence>(k);
    const int32_t c = NombreElevesAvecErreur(e);
    if (c > 0) return ConstruireMessageDErreur(e, FEleves.Count() > 1, c);
  }
  return {};
}

UString TUtilitaireScoSaisieEvenementVSEleve::MessageWarning() const {
  // Depends on the selection size alone, whether or not Analyse found errors.
  if (FEleves.Count() <= 1) return {};
  return u"L'opération que vous effectuez concerne plusieurs élèves.\r\n"
         u"Voulez-vous valider l'opération ?";
}

// --- The grid entry.

TUtilitaireScoSaisieGrilleAbsenceEleve::TUtilitaireScoSaisieGrilleAbsenceEleve(
    TBaseXiSco* ABaseXi, std::span<const uint32_t> AEleves, TypeRessourceAbsence ATypeDeSaisie,
    uint32_t APlaceDebut, uint32_t APlaceFin)
    : TUtilitaireScoSaisieEvenementVSEleve(ABaseXi, AEleves, APlaceDebut, APlaceFin),
      FTypeDeSaisie(ATypeDeSaisie) {}

uint32_t TUtilitaireScoSaisieGrilleAbsenceEleve::PlaceCourante() {
  // The clock is read at the first call only, so the tests of one object compare with the same
  // place. A result that is not positive becomes 0 before the move to unsigned.
  if (!FPlaceCourante) {
    const int32_t p = FBaseXi->RequetesPlaces()->PlaceAbsolueDeDateHeure(HeureCouranteModele());
    FPlaceCourante = p > 0 ? static_cast<uint32_t>(p) : 0u;
  }
  return *FPlaceCourante;
}

uint32_t TUtilitaireScoSaisieGrilleAbsenceEleve::PlaceFinEffective(uint32_t ANumeroAbsence) {
  const TypeAbsenceEleve* a = FBaseXi->XiAbsenceEleve()->TrouverArticle(ANumeroAbsence);
  if (!a) return 0;
  if (a->PlaceFin != CPlaceFinAbsenceOuverte) return a->PlaceFin;
  // An open absence stores a marker instead of its end, so the effective end is queried, once per
  // absence number. The kept value does not follow later changes to the absence.
  auto it = FFinsEffectives.find(ANumeroAbsence);
  if (it == FFinsEffectives.end())
    it = FFinsEffectives
             .emplace(ANumeroAbsence, FBaseXi->RequetesAbsenceEleve()->GetPlaceFinEffective(*a))
             .first;
  return it->second;
}

// Adds up the errors that apply instead of stopping at the first, as MessageErreur chooses between
// them later. A kind of entry not tested below, such as TR_AbsenceRepas, leaves the pupil
// accepted.
void TUtilitaireScoSaisieGrilleAbsenceEleve::AnalyserEleve(uint32_t P) {
  TBaseXiSco* B = FBaseXi;
  const auto d = static_cast<int32_t>(FPlaceDebut);
  const auto f = static_cast<int32_t>(FPlaceFin);
  const TypeRessourceAbsence S = FTypeDeSaisie;
  if (S == TR_Absence &&
      B->XiRetard()->NombreDEleveEntrePlaces(P, FPlaceDebut, FPlaceFin, false) > 0)
    AjouterErreur(P, tESA_Retard);
  if (S == TR_Retard && B->XiAbsenceEleve()->NombreDEleveEntrePlaces(P, FPlaceDebut, FPlaceFin) > 0)
    AjouterErreur(P, tESA_Absence);
  if (S == TR_Absence || S == TR_Retard || S == TR_Exclusion || S == TR_Infirmerie) {
    if (B->RequetesSanction()->EstExcluDeLEtablissement(P, d, f))
      AjouterErreur(P, tESA_ExclusionEtab);
    if (S == TR_Exclusion && B->RequetesSanction()->EstExcluDeLaClasse(P, d, f))
      AjouterErreur(P, tESA_ExclusionClasse);
    // When the parameter allows entries during a stage, && skips the query altogether.
    if (!B->ParametresAbsenceEleve()->GetSaisieAbsDElevesEnStageAutorise() &&
        B->RequetesStage()->EleveAStageSurPeriode(P, FDateDebut, FDateFin))
      AjouterErreur(P, tESA_Stage);
  }
  if (S == TR_Absence || S == TR_Retard) {
    const uint32_t o = B->XiAbsenceEleve()->AbsenceOuverteDEleve(P);
    // An error only if the open absence ends before the entry starts: with an effective end of 40,
    // a start at 45 is refused and a start at 40 is not.
    if (o != 0 && PlaceFinEffective(o) < FPlaceDebut) AjouterErreur(P, tESA_AbsOuverte);
  }
}

UString TUtilitaireScoSaisieGrilleAbsenceEleve::ConstruireMessageDErreur(
    TypeErreurSaisieAbsence AErreur, bool AMultiSelection, int32_t ANbElevesConcernes) {
  return TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(
      AErreur, FTypeDeSaisie, ANbElevesConcernes, AMultiSelection);
}

// A and E are the first and last place of the absence to open. They must be equal, and E may not
// lie after the current place. FElevesOK is empty until Analyse has run, so an earlier call
// answers false.
bool TUtilitaireScoSaisieGrilleAbsenceEleve::OuvertureAutorisee(uint32_t P, uint32_t A,
                                                                uint32_t E) {
  TBaseXiSco* B = FBaseXi;
  if (FEleves.Count() != 1 || FTypeDeSaisie != TR_Absence || !FElevesOK.Contains(P) ||
      !B->ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee() || A != E || PlaceCourante() < E)
    return false;
  if (!B->ParametresAnnee()->EstDateDansAnnee(AujourdhuiModele())) return false;
  // A late arrival at E itself already refuses: with E at 120, a last one at 120 blocks and one at
  // 119 passes.
  if (B->XiRetard()->PlaceDernierRetard(P) >= E) return false;
  // Exclusions and stages are searched from A up to now, not at the single place, since the opened
  // absence has no fixed end.
  const uint32_t LMaintenant = PlaceCourante();
  if (B->RequetesSanction()->EstExcluDeLEtablissement(P, static_cast<int32_t>(A),
                                                      static_cast<int32_t>(LMaintenant)))
    return false;
  if (B->ParametresAbsenceEleve()->GetSaisieAbsDElevesEnStageAutorise()) return true;
  TRequetesPlaces* q = B->RequetesPlaces();
  return !B->RequetesStage()->EleveAStageSurPeriode(
      P, q->DateDePlaceAbsolue(static_cast<int32_t>(A)),
      q->DateDePlaceAbsolue(static_cast<int32_t>(LMaintenant)));
}

bool TUtilitaireScoSaisieGrilleAbsenceEleve::OuvrirLAbsenceEstAutorise() {
  if (FEleves.Count() != 1) return false;
  const uint32_t P = FEleves.GetItems()[0];
  // The pupil's last absence has to begin before the chosen place, so the one opened comes after
  // it.
  return FBaseXi->XiAbsenceEleve()->PlaceDebutDerniereAbsence(P) < FPlaceFin &&
         OuvertureAutorisee(P, FPlaceDebut, FPlaceFin);
}

bool TUtilitaireScoSaisieGrilleAbsenceEleve::OuvrirLAbsenceEstAutorise(uint32_t ANumeroAbsence) {
  if (ANumeroAbsence == 0 || FEleves.Count() != 1) return false;
  TXiAbsenceEleve* t = FBaseXi->XiAbsenceEleve();
  const TypeAbsenceEleve* a = t->TrouverArticle(ANumeroAbsence);
  if (!a || a->PlaceFin == CPlaceFinAbsenceOuverte) return false;
  const uint32_t P = FEleves.GetItems()[0];
  // Only the pupil's last absence can be turned back into an open one. Its effective end serves as
  // E, so it must cover a single place.
  return t->DerniereAbsenceDEleve(P) == ANumeroAbsence &&
         OuvertureAutorisee(P, a->PlaceDebut, PlaceFinEffective(ANumeroAbsence));
}

bool TUtilitaireScoSaisieGrilleAbsenceEleve::FermerLAbsenceEstAutorise() {
  if (FEleves.Count() != 1 || FPlaceDebut != FPlaceFin) return false;
  TXiAbsenceEleve* t = FBaseXi->XiAbsenceEleve();
  const uint32_t n = t->DerniereAbsenceDEleve(FEleves.GetItems()[0]);
  const TypeAbsenceEleve* a = n ? t->TrouverArticle(n) : nullptr;
  if (!a || a->PlaceFin != CPlaceFinAbsenceOuverte) return false;
  // Both comparisons are strict: an open absence from 100 with an effective end of 110 can be
  // closed at places 101 to 109.
  return a->PlaceDebut < FPlaceDebut && FPlaceFin < PlaceFinEffective(n);
}

UString TUtilitaireScoSaisieGrilleAbsenceEleve::MessageOuvrirAbsence() const {
  if (FEleves.Count() != 1) return {};
  TRequetesPlaces* q = FBaseXi->RequetesPlaces();
  const TDateTime LDebut = q->DateHeureDePlaceAbsolue(static_cast<int32_t>(FPlaceDebut), false);
  const UString LDate =
      FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true), LDebut.Valeur);
  const uint32_t ppj = FBaseXi->ParametresGrille()->Derivees().PlacesParJour;
  UString LHeure;
  // The remainder is the place within the day: with 20 places a day, place 67 gives 7. The guard
  // avoids a division by zero and leaves the hour empty.
  if (ppj > 0) FBaseXi->XiLibelleHoraire()->GetStrHeure(H_Debut, FPlaceDebut % ppj, LHeure);
  return u"Voulez-vous ouvrir l'absence débutant le " + LDate + u" à " + LHeure + u" ?";
}

UString TUtilitaireScoSaisieGrilleAbsenceEleve::MessageFermerAbsence() const {
  if (FEleves.Count() != 1) return {};
  return u"Confirmez-vous la clôture de l'absence en cours ?";
}

// --- The message table.

UString TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(
    TypeErreurSaisieAbsence AErreur, TypeRessourceAbsence ATypeDeSaisie, int32_t ANbElevesConcernes,
    bool AMultiSelection) {
  using namespace saisie_grille_absence;
  return PremierePhrase(AErreur, ANbElevesConcernes, AMultiSelection) + u" " +
         SecondePhrase(ATypeDeSaisie, ANbElevesConcernes);
}

UString TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourSaisieDefautCarnet(
    TypeErreurSaisieAbsence AErreur, int32_t ANbElevesConcernes, bool AMultiSelection) {
  using namespace saisie_grille_absence;
  // Singular below 2, the same split as SecondePhrase.
  return PremierePhrase(AErreur, ANbElevesConcernes, AMultiSelection) +
         (ANbElevesConcernes < 2 ? u" Le défaut de carnet ne lui sera pas attribué."
                                 : u" Le défaut de carnet ne leur sera pas attribué.");
}

}  // namespace tessaron
