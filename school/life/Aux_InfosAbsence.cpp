// The pieces of the courses under one resource absence, week by week, and
// the walks over them.
#include "school/life/Aux_InfosAbsence.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace infos_absence {

// Every status but ConseilDeClasse.
constexpr TypeStatutsCours KStatutsPieces{
    TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
    TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
    TypeStatutCours::EnseignementHistorique};

TypeDomaine Semaine(uint32_t w) {
  TypeDomaine d;
  d.AjouterSemaine(int32_t(w));
  return d;
}

// The dereference relies on VerifierArticleExiste throwing when the number has no article.
const TypeAbsenceRessource& LireAbsence(TBaseXiSco* B, uint32_t n) {
  const TypeAbsenceRessource* a = B->XiAbsenceRessource()->TrouverArticle(n);
  if (!a) TCustomXi::VerifierArticleExiste(B->XiAbsenceRessource(), n, false);
  return *a;
}

// The teachers of the substitutes covering week place p of week w that the
// course does not have.
TypeEnsembleCardinal RemplacantsDuCours(TBaseXiSco* B, uint32_t ACours, uint32_t p, uint32_t w,
                                        std::vector<uint32_t>& ACouvrants) {
  TypeEnsembleCardinal r;
  ACouvrants.clear();
  std::vector<uint32_t> LSubstituts;
  B->RequetesSubstituts()->SubstitutsDuCours(ACours, Semaine(w), LSubstituts, 0);
  TypeEnsembleCardinal LProfsCours;
  B->XiRelationCoursRessource()->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::Professeur,
                                                           Semaine(w), LProfsCours);
  for (uint32_t s : LSubstituts) {
    const TypeCours* c = B->XiCours()->TrouverArticle(s);
    if (!c) continue;
    const uint32_t LPlace = B->XiCours()->PlaceReelle(*c);
    // The substitute holds places LPlace to LPlace + Duree - 1. One starting at 10 with 2 places
    // covers 10 and 11, and is passed over for p = 12 because 10 + 2 <= 12.
    if (LPlace > p || LPlace + c->Duree <= p) continue;
    // Noted before its teachers are compared, so a substitute that brings no new teacher still
    // counts as covering. GetRemplacantCoursPourPlaceEtSemaine needs this to tell a study period
    // or a moved course from no replacement at all.
    ACouvrants.push_back(s);
    TypeEnsembleCardinal LProfs;
    B->XiRelationCoursRessource()->EnsembleRessourcesDuCours(s, TypeGenreRessource::Professeur,
                                                             Semaine(w), LProfs);
    for (uint32_t t : LProfs)
      if (!LProfsCours.Contains(t)) r.Add(t);
  }
  return r;
}

}  // namespace infos_absence

using namespace infos_absence;

TInfosAbsences::TInfosAbsences(TBaseXiSco* ABaseXiSco, uint32_t ANumeroAbsence,
                               bool APrendreEnComptePrioriteAbsences,
                               TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence)
    : FBaseXiSco(ABaseXiSco),
      FNumeroAbsence(ANumeroAbsence),
      FPrendreEnComptePrioriteAbsences(APrendreEnComptePrioriteAbsences),
      FOptionsCoursSurAbsence(AOptionsCoursSurAbsence) {}

// --- The pieces

void TInfosAbsences::ConstruireInfosCours() {
  // FConstruit is set only at the end, so if reading the absence or its courses throws, the next
  // walk starts again from an empty map rather than from half the pieces.
  FInfosCoursNumeroSurAbsence.clear();
  const TypeAbsenceRessource a = LireAbsence(FBaseXiSco, FNumeroAbsence);
  using enum TypeOptionParcoursAbsenceRessource;
  // Components are asked for only when the absent resource is not itself a class part.
  const bool LComposantes = FOptionsCoursSurAbsence.Contient(opaAvecComposantes) &&
                            a.GenreRessource != TypeGenreRessource::PartieDivision;
  TypeListeGenreRessourceEtNumero LRessources;
  FBaseXiSco->RequetesRessource()->RessourcesLiees(
      TypeDateEffet{}, a.GenreRessource, a.NumeroRessource, LComposantes,
      FOptionsCoursSurAbsence.Contient(opaAvecClasseMere), false, false, LRessources);
  // The linked resources are walked over the same range, so one course may be reached several
  // times; AjouterPiece brings equal pieces together.
  for (const TypeGenreRessourceEtNumero& r : LRessources)
    ParcourirCoursDeRessource(r, a.PlaceDebut, a.PlaceFin);
  FConstruit = true;
}

// Cuts the absolute range into one slice per week, since a course is looked up and placed week by
// week. With 10 places a day a week spans 70, so an absence from 65 to 150 gives 65-69 in week 1,
// 70-139 in week 2 and 140-150 in week 3.
void TInfosAbsences::ParcourirCoursDeRessource(const TypeGenreRessourceEtNumero& ARessource,
                                               uint32_t APlaceDebut, uint32_t APlaceFin) {
  const uint32_t LSemaine7 = 7 * FBaseXiSco->ParametresGrille()->GetPlacesParJour();
  uint32_t w = APlaceDebut / LSemaine7 + 1;
  uint32_t a = APlaceDebut;
  uint32_t b = std::min(w * LSemaine7 - 1, APlaceFin);
  // Weeks count from 1 and the walk stops after week 64, even if the absence runs further.
  while (a <= APlaceFin && w <= 64) {
    TypeEnsembleCardinal LCours;
    FBaseXiSco->XiRelationCoursRessource()->EnsembleCoursDeRessource(
        ARessource.Genre, ARessource.Numero, false, {}, Semaine(w), KStatutsPieces, LCours);
    for (uint32_t c : LCours)
      if (CoursSousAbsenceDansSemaine(c, w, a, b)) NoterCoursSousAbsence(c, a, b, ARessource, w);
    ++w;
    a = std::max((w - 1) * LSemaine7, APlaceDebut);
    b = std::min(w * LSemaine7 - 1, APlaceFin);
  }
}

bool TInfosAbsences::CoursSousAbsenceDansSemaine(uint32_t ACours, uint32_t ASemaine, uint32_t a,
                                                 uint32_t b) const {
  const TypeCours* c = FBaseXiSco->XiCours()->TrouverArticle(ACours);
  // A zero length must be refused here: the last place computed below would otherwise fall before
  // the first, and wrap around for a course at absolute place 0.
  if (!c || c->Duree == 0 || !c->DomaineCours.Contient(int32_t(ASemaine))) return false;
  TRequetesPlaces* rp = FBaseXiSco->RequetesPlaces();
  const int32_t e =
      rp->PlaceAbsolueDeSemaine(FBaseXiSco->XiCours()->PlaceReelle(*c), int32_t(ASemaine));
  if (e < 0) return false;
  const uint32_t LFin = uint32_t(e) + c->Duree - 1;
  // Both intervals include their ends. Against a slice 70-139, a course of 2 places starting at
  // 138 ends at 139 and is kept, while one starting at 140 is not.
  if (LFin < a || uint32_t(e) > b) return false;
  // The holiday test uses the date of the course's first place and drops the whole course for that
  // week.
  return !FBaseXiSco->XiJourFerie()->EstFerie(rp->DateDePlaceAbsolue(e));
}

void TInfosAbsences::NoterCoursSousAbsence(uint32_t ACours, uint32_t a, uint32_t b,
                                           const TypeGenreRessourceEtNumero& ARessource,
                                           uint32_t ASemaine) {
  // No null test is needed because CoursSousAbsenceDansSemaine has just found the same course;
  // keep that call first.
  const TypeCours& c = *FBaseXiSco->XiCours()->TrouverArticle(ACours);
  TRequetesPlaces* rp = FBaseXiSco->RequetesPlaces();
  const int32_t p0 = int32_t(FBaseXiSco->XiCours()->PlaceReelle(c));
  const int32_t LDerniere = p0 + int32_t(c.Duree) - 1;
  int32_t LSemaine = 0;
  bool LValide = false;
  const int32_t pa = int32_t(rp->DecomposerPlaceAbsolue(int32_t(a), LSemaine, LValide));
  // Clips the course to the slice in week places. A course on 20-23 with a slice from 22 to 60
  // starts at 22 and lasts min(23, 60) - 22 + 1 = 2 places. When a bound cannot be decomposed, the
  // course's own edge serves instead; LValide is rewritten by the second call, so each bound is
  // judged separately.
  const int32_t LDebut = LValide ? std::max(p0, pa) : p0;
  const int32_t pb = int32_t(rp->DecomposerPlaceAbsolue(int32_t(b), LSemaine, LValide));
  const int32_t LDuree = LValide ? std::min(LDerniere, pb) - LDebut + 1 : LDerniere + 1 - LDebut;
  if (LDuree <= 0) return;
  // Only a teacher's absence gives way to the classes' absences; for other resources, or without
  // the option, the clipped course stays in one piece and may merge with an equal one.
  if (!FPrendreEnComptePrioriteAbsences || ARessource.Genre != TypeGenreRessource::Professeur) {
    AjouterPiece(ACours, LDebut, LDuree, ASemaine, ARessource, true);
    return;
  }
  // Each run of places the classes do not cover is a piece.
  int32_t LRun = -1;
  // The loop goes one place past the end so that a run still open there is closed; that extra
  // place is never tested for coverage. With places 20-23 and 21 covered, the pieces are 20 for 1
  // place and 22 for 2 places.
  for (int32_t j = LDebut; j <= LDebut + LDuree; ++j) {
    const bool LLibre =
        j < LDebut + LDuree && !PlaceCouverteParClasses(ACours, uint32_t(j), ASemaine);
    if (LLibre && LRun < 0) LRun = j;
    if (!LLibre && LRun >= 0) {
      AjouterPiece(ACours, LRun, j - LRun, ASemaine, ARessource, false);
      LRun = -1;
    }
  }
}

// The course's class parts are all absent at the place, or, without class
// parts, its classes; false when it has neither.
bool TInfosAbsences::PlaceCouverteParClasses(uint32_t ACours, uint32_t APlace,
                                             uint32_t ASemaine) const {
  TypeEnsemblesRessources LRessources;
  FBaseXiSco->XiRelationCoursRessource()->EnsemblesRessourcesDuCours(ACours, Semaine(ASemaine),
                                                                     LRessources, false, false);
  const int32_t LAbs =
      FBaseXiSco->RequetesPlaces()->PlaceAbsolueDeSemaine(APlace, int32_t(ASemaine));
  TRequetesAbsenceRessource* q = FBaseXiSco->RequetesAbsenceRessource();
  // Answers true for an empty set, which is why the counts are checked before each use; otherwise
  // a course with no class would seem covered everywhere.
  const auto Tous = [&](TypeGenreRessource g, bool AAvecClasse) {
    for (uint32_t n : LRessources[g])
      if (!q->AbsenceCouvrePlaces(g, n, uint32_t(LAbs), uint32_t(LAbs), AAvecClasse)) return false;
    return true;
  };
  // Class parts take precedence: once the course has one, its whole classes are not consulted.
  if (LRessources[TypeGenreRessource::PartieDivision].Count() > 0)
    return Tous(TypeGenreRessource::PartieDivision, true);
  if (LRessources[TypeGenreRessource::Classe].Count() > 0)
    return Tous(TypeGenreRessource::Classe, false);
  return false;
}

void TInfosAbsences::AjouterPiece(uint32_t ACours, int32_t APlace, int32_t ADuree,
                                  uint32_t ASemaine, const TypeGenreRessourceEtNumero& ARessource,
                                  bool AFusionner) {
  std::vector<TInfosCoursSurAbsence>& LPieces = FInfosCoursNumeroSurAbsence[ACours];
  // Two resources that reach the same places in the same week leave one piece naming both, so a
  // visitor is not called twice for it. Start, length and week must all be equal; pieces that
  // merely overlap stay apart.
  if (AFusionner) {
    for (TInfosCoursSurAbsence& i : LPieces) {
      if (i.FPlace == APlace && i.FDuree == ADuree && i.FSemaine == ASemaine) {
        i.AjouterRessource(ARessource);
        return;
      }
    }
  }
  // The constructor takes the week before the length, unlike this method's own parameters.
  LPieces.emplace_back(APlace, ASemaine, ADuree);
  LPieces.back().AjouterRessource(ARessource);
}

// --- The walks

bool TInfosAbsences::ParcourirCours(const TypeProcedureParcoursCoursAbsence& AFaireCeQuIlFaut,
                                    TypeStatutsCours AStatutsDuCours, bool AIgnorerCoursHistorises,
                                    uint32_t APlaceMin, uint32_t APLaceMax) {
  if (!FConstruit) ConstruireInfosCours();
  TRequetesPlaces* rp = FBaseXiSco->RequetesPlaces();
  bool r = false;
  for (const auto& [LCours, LPieces] : FInfosCoursNumeroSurAbsence) {
    for (const TInfosCoursSurAbsence& i : LPieces) {
      // Looked up again for each piece, since the pieces are kept from the first walk and a
      // visitor may itself have removed the course.
      const TypeCours* c = FBaseXiSco->XiCours()->TrouverArticle(LCours);
      if (!c || !AStatutsDuCours.Contient(c->StatutCours)) continue;
      // The lower bound is compared with the piece's last place and the upper one with its first,
      // so touching the range is enough. A piece at absolute place 100 with 3 places ends at 102:
      // it is kept for APlaceMin = 102 and skipped for 103.
      if (APlaceMin && rp->PlaceAbsolueDeSemaine(uint32_t(i.FPlace + i.FDuree - 1),
                                                 int32_t(i.FSemaine)) < int32_t(APlaceMin))
        continue;
      if (APLaceMax &&
          rp->PlaceAbsolueDeSemaine(uint32_t(i.FPlace), int32_t(i.FSemaine)) > int32_t(APLaceMax))
        continue;
      if (AIgnorerCoursHistorises &&
          FBaseXiSco->RequetesSubstituts()->AAnnulationSurDomaine(
              LCours, Semaine(i.FSemaine), TypeCausesAnnulationCours{cacHistorique}))
        continue;
      const TInfosCoursSurAbsence LCopie = i;
      r = AFaireCeQuIlFaut(LCours, LCopie, FNumeroAbsence);
      // Since true leaves at once, reaching the end of the loops means the answer is false.
      if (r) return r;
    }
  }
  return r;
}

std::vector<TypeInfoCoursSousAbsence> TInfosAbsences::InfosCoursSousAbsence(
    TypeStatutsCours AStatutsDuCours, bool AIgnorerCoursHistorises, uint32_t APlaceMin,
    uint32_t APLaceMax) {
  std::vector<TypeInfoCoursSousAbsence> r;
  ParcourirCours(
      [&](uint32_t c, const TInfosCoursSurAbsence& i, uint32_t) {
        // The resources are copied, so the list stays usable after this object is gone. Answering
        // false keeps the walk going through the remaining pieces.
        r.push_back(
            {c, uint32_t(i.FPlace), uint32_t(i.FDuree), int32_t(i.FSemaine), i.FRessources});
        return false;
      },
      AStatutsDuCours, AIgnorerCoursHistorises, APlaceMin, APLaceMax);
  return r;
}

uint32_t TInfosAbsences::GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine,
                                                               TypeStatutsCours AStatutsDuCours) {
  // Bits above the low seven of ASemaine are ignored here: 130 is read as week 2.
  const int32_t a =
      FBaseXiSco->RequetesPlaces()->PlaceAbsolueDeSemaine(APlace, int32_t(ASemaine & 0x7F));
  if (a < 0) return 0;
  uint32_t r = 0;
  ParcourirCours(
      [&](uint32_t c, const TInfosCoursSurAbsence&, uint32_t) {
        // Overwritten at each call, so a father course is only a provisional answer. With father
        // 12 then ordinary course 15 the result is 15; with fathers 12 and 14 alone it is 14.
        // Passing the same place as both bounds limits the walk to pieces that contain it.
        r = c;
        return FBaseXiSco->XiCours()->Article(c).Parente != TypeParenteCours::CoursPere;
      },
      AStatutsDuCours, true, uint32_t(a), uint32_t(a));
  return r;
}

void TInfosAbsences::RemplirRemplacantsAbsencePourPlaceEtSemaine(TypeEnsembleCardinal& ARemplacants,
                                                                 uint32_t APlace,
                                                                 uint32_t ASemaine) {
  const uint32_t c = GetCoursSousAbsencePourPlaceEtSemaine(
      APlace, ASemaine,
      {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementHistorique});
  if (!c) return;
  std::vector<uint32_t> LCouvrants;
  // Replaces whatever the set held, and may leave it empty when the course has no replacing
  // teacher.
  ARemplacants = RemplacantsDuCours(FBaseXiSco, c, APlace, ASemaine, LCouvrants);
}

int32_t TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine) {
  const uint32_t c = GetCoursSousAbsencePourPlaceEtSemaine(
      APlace, ASemaine,
      {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementHistorique});
  return GetRemplacantCoursPourPlaceEtSemaine(FBaseXiSco, c, APlace, ASemaine);
}

int32_t TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiSco* ABaseXiSco,
                                                               uint32_t ANumeroAbsence,
                                                               uint32_t APlace, uint32_t ASemaine) {
  // The object lives for this call alone, so the pieces are computed anew each time. To question
  // several places of one absence, keep an instance and use the member function.
  TInfosAbsences i(ABaseXiSco, ANumeroAbsence, false,
                   {TypeOptionParcoursAbsenceRessource::opaAvecComposantes});
  return i.GetRemplacantAbsencePourPlaceEtSemaine(APlace, ASemaine);
}

int32_t TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(TBaseXiSco* ABaseXiSco,
                                                             uint32_t ANumeroCours, uint32_t APlace,
                                                             uint32_t ASemaine) {
  std::vector<uint32_t> LCouvrants;
  const TypeEnsembleCardinal LProfs =
      RemplacantsDuCours(ABaseXiSco, ANumeroCours, APlace, ASemaine, LCouvrants);
  // all_of is true on an empty list, so without this test a course with no substitute would be
  // reported as a study period.
  if (!LCouvrants.empty()) {
    const auto Tous = [&](auto APredicat) {
      return std::all_of(LCouvrants.begin(), LCouvrants.end(), APredicat);
    };
    // Tested before the moved case, so -1 wins when both hold. A mixture, such as one study period
    // and one ordinary substitute, meets neither test unless all are moved, and falls through to
    // the count of teachers.
    if (Tous([&](uint32_t s) {
          return ABaseXiSco->XiCours()->Article(s).StatutCours ==
                 TypeStatutCours::EnseignementPermanence;
        }))
      return -1;
    constexpr TypeComparaisonSubstitut KDeplace = CSub_MemesProfesseurs | CSub_MemesClasses;
    if (Tous([&](uint32_t s) {
          // Both bits must be set: a substitute that keeps the teachers but not the classes does
          // not count as moved.
          return (ABaseXiSco->RequetesSubstituts()->ComparerSubstitutAuNominal(s,
                                                                               Semaine(ASemaine)) &
                  KDeplace) == KDeplace;
        }))
      return -4;
  }
  if (LProfs.Count() == 0) return 0;
  if (LProfs.Count() == 1) return int32_t(LProfs[0]);
  return 2147483647;
}

// --- The half-day walk

void TInfosAbsences::FinDemiJournee(uint32_t APlace, uint32_t& AFin,
                                    TypeDemiJournee& ADemiJournee) const {
  TParametresGrille* g = FBaseXiSco->ParametresGrille();
  const uint32_t LPPJ = g->GetPlacesParJour();
  const uint32_t LJour = APlace - APlace % LPPJ;
  // The half-day is chosen by the start of the half-board break, while a morning runs up to the
  // place before its end. With 10 places a day and a break from 4 to 5, place 23 gives a morning
  // ending at 24, and place 25 an afternoon ending at 29.
  if (APlace % LPPJ < g->GetDebutDemiPension()) {
    ADemiJournee = TypeDemiJournee::Matin;
    // The minimum of 1 keeps the end on the same day when the break's end is 0.
    AFin = LJour + std::max<uint32_t>(g->GetFinDemiPension(), 1) - 1;
  } else {
    ADemiJournee = TypeDemiJournee::ApresMidi;
    AFin = LJour + LPPJ - 1;
  }
  // The absence is read afresh here, so the half-day walk follows its current end, unlike the
  // pieces kept from the first course walk.
  AFin = std::min(AFin, LireAbsence(FBaseXiSco, FNumeroAbsence).PlaceFin);
}

uint32_t TInfosAbsences::PlaceSuivante(uint32_t APlace) const {
  TRequetesPlaces* rp = FBaseXiSco->RequetesPlaces();
  int32_t w = 0;
  bool LValide = false;
  const uint32_t p = rp->DecomposerPlaceAbsolue(int32_t(APlace), w, LValide);
  if (!LValide) return APlace + 1;
  // Steps in week places rather than absolute ones, so days outside the grid's week are jumped:
  // after the last place of week 1 comes place 0 of week 2.
  const uint32_t q = (p + 1) % FBaseXiSco->ParametresGrille()->GetPlacesParSemaine();
  if (q == 0) ++w;
  // A negative answer becomes a very large number through the cast, which ends the walk in
  // DemiJourneeSuivante.
  return uint32_t(rp->PlaceAbsolueDeSemaine(q, w));
}

bool TInfosAbsences::DemiJourneeDe(uint32_t ADebut, uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                   TypeDemiJournee& ADemiJournee) {
  APlaceDebut = ADebut;
  FinDemiJournee(APlaceDebut, APlaceFin, ADemiJournee);
  // The cursor is set from the clipped end, so the next half-day starts just after this one. The
  // result is true in every case; the end of the walk is detected in DemiJourneeSuivante.
  FPlaceCouranteSurParcourirDemiJournee = PlaceSuivante(APlaceFin);
  return true;
}

bool TInfosAbsences::PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                         TypeDemiJournee& ADemiJournee) {
  // Sets the cursor, so it must be called before DemiJourneeSuivante, and calling it again
  // restarts the walk.
  return DemiJourneeDe(LireAbsence(FBaseXiSco, FNumeroAbsence).PlaceDebut, APlaceDebut, APlaceFin,
                       ADemiJournee);
}

bool TInfosAbsences::DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                         TypeDemiJournee& ADemiJournee) {
  // With the grid above and an absence from 23 to 36 on consecutive grid days, the walk gives
  // 23-24, 25-29, 30-34 and 35-36, then stops because the cursor is 37.
  if (FPlaceCouranteSurParcourirDemiJournee > LireAbsence(FBaseXiSco, FNumeroAbsence).PlaceFin)
    return false;
  return DemiJourneeDe(FPlaceCouranteSurParcourirDemiJournee, APlaceDebut, APlaceFin, ADemiJournee);
}

}  // namespace tessaron
