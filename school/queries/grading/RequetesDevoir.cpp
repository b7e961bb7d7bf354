// The assessment and grade queries.
#include "school/queries/grading/RequetesDevoir.h"

#include <algorithm>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

// The placeholders must keep the order and types of the arguments given in LibelleDevoir: a
// number, then two texts.
TS_RESOURCESTRING(RS_LibelleDevoir, u"Ident = %d > Service = %s > Créé le = %s");
TS_RESOURCESTRING(RS_DevoirInexistant, u"Le devoir numéro %d n'existe plus");

// --- TRequetesDevoir

bool TRequetesDevoir::CompteSelonProfesseurs(uint32_t AService,
                                             const std::vector<uint32_t>* AProfesseurs) {
  // A null list means no filter. An empty list is different: the loop finds no teacher and every
  // service is refused.
  if (!AProfesseurs) return true;
  TypeEnsembleCardinal LProfesseurs;
  FServices->EnsembleProfesseursDuService(AService, LProfesseurs);
  for (uint32_t p : *AProfesseurs)
    if (LProfesseurs.Contains(p)) return true;
  return false;
}

// One closed period is enough, be it the principal or the secondary one. Without the table of
// periods and classes no relation counts as closed.
bool TRequetesDevoir::EstRelationCloturee(uint32_t ARelation, uint32_t AClasse) {
  if (!FPeriodesClasses) return false;
  const TypeRelationDevoirService& r = FRelations->Article(ARelation);
  return FPeriodesClasses->EstNoteCloturee(r.NumeroPeriodeNotationPrincipale, AClasse) ||
         FPeriodesClasses->EstNoteCloturee(r.NumeroPeriodeNotationSecondaire, AClasse);
}

// Walks the service tree and adds to AResultat, with AVus shared by the whole recursion. A service
// is entered in AVus before it is examined, which ends the recursion even if services refer to
// each other in a circle.
void TRequetesDevoir::Collecter(uint32_t AService, uint8_t AOptions, TypeCollecteDevoirs AMode,
                                const std::vector<uint32_t>* AProfesseurs,
                                TypeEnsembleCardinal& AVus, TypeEnsembleCardinal& AResultat) {
  // A service met again (a damaged attachment chain) is not read twice.
  if (!AVus.Add(AService)) return;
  const TypeService* s = FServices->TrouverArticle(AService);
  if (!s) return;
  // A service without a class is not read itself: its sons are walked instead, with the same
  // options, and its related and attached services are not looked at.
  if (s->NumeroClasse == 0) {
    for (uint32_t f : FServices->ListerServicesFils(AService))
      Collecter(f, AOptions, AMode, AProfesseurs, AVus, AResultat);
    return;
  }
  // The teacher filter concerns this service's own relations. When it refuses them the walk still
  // goes on below, where other teachers may match.
  if (CompteSelonProfesseurs(AService, AProfesseurs))
    for (uint32_t n : FRelations->RelationsDuService(AService)) {
      if ((AOptions & KCollecteSansClotures) && EstRelationCloturee(n, s->NumeroClasse)) continue;
      // The result is a set, so an assessment tied to two services counts once in Devoirs mode,
      // while in the other mode its two relations are both kept.
      AResultat.Add(AMode == TypeCollecteDevoirs::Devoirs ? FRelations->Article(n).NumeroDevoir
                                                          : n);
    }
  // Only a service of kind GS_Matiere leads further; for the others the walk ends with their own
  // relations.
  if (s->GenreService != GS_Matiere) return;
  if (AOptions & KCollecteSousServices) {
    TypeEnsembleCardinal LSous;
    FServices->EnsembleServicesApparentes(AService, LSous);
    for (uint32_t f : LSous) Collecter(f, AOptions, AMode, AProfesseurs, AVus, AResultat);
  }
  if (AOptions & KCollecteRattaches)
    for (uint32_t r : FServices->ListerServicesRattaches(AService))
      Collecter(r, AOptions, AMode, AProfesseurs, AVus, AResultat);
}

// Starts each collection with a fresh set of visited services, so calls do not affect one another.
// The result is empty when the services or the relations are not available.
TypeEnsembleCardinal TRequetesDevoir::CollecterDevoirs(uint32_t AService, uint8_t AOptions,
                                                       TypeCollecteDevoirs AMode,
                                                       const std::vector<uint32_t>* AProfesseurs) {
  TypeEnsembleCardinal r, LVus;
  if (FServices && FRelations) Collecter(AService, AOptions, AMode, AProfesseurs, LVus, r);
  return r;
}

// Merges the assessments of the group's services into one set, so one that is reached through two
// services is counted once.
TypeEnsembleCardinal TRequetesDevoir::DevoirsDuGroupe(uint32_t AGroupe) {
  TypeEnsembleCardinal r;
  if (!FServices) return r;
  for (uint32_t s : FServices->ListerServicesDeGroupe(AGroupe, true))
    r.Add(DevoirsDuServiceEtApparentes(s, 0));
  return r;
}

// Related and attached services are included only if the service has related ones; otherwise the
// options are 0. Without the service table the answer is true.
bool TRequetesDevoir::ServiceSansDevoir(uint32_t AService) {
  if (!FServices) return true;
  TypeEnsembleCardinal LSous;
  FServices->EnsembleServicesApparentes(AService, LSous);
  const uint8_t LOptions = LSous.Count() > 0 ? KCollecteSousServices | KCollecteRattaches : 0;
  return DevoirsDuServiceEtApparentes(AService, LOptions).Count() == 0;
}

// Reads the date index from its first rank, which is 1, and stops at the first assessment dated
// ADate or later, so the table is not scanned in full. The result is in increasing date order and
// excludes ADate itself.
std::vector<uint32_t> TRequetesDevoir::DevoirsAvantLaDate(TDateTime ADate) {
  std::vector<uint32_t> r;
  if (!FDevoirs) return r;
  TIndexComparaison_* LIndex = FDevoirs->IndexDate();
  for (int32_t k = 1; k <= LIndex->NbNumeros(); ++k) {
    const TypeDevoir* d = FDevoirs->TrouverArticle(LIndex->NumeroDeRang(k));
    // Stopping here is right only because the index is sorted by date: all later ranks have a date
    // at least as great. A rank whose record is not found ends the walk too.
    if (!d || d->DateDevoir >= ADate) break;
    r.push_back(LIndex->NumeroDeRang(k));
  }
  return r;
}

// The mirror walk, from the last rank down, so the most recent assessment comes first. An
// assessment dated exactly ADate is in neither this list nor that of DevoirsAvantLaDate.
std::vector<uint32_t> TRequetesDevoir::DevoirsApresLaDate(TDateTime ADate) {
  std::vector<uint32_t> r;
  if (!FDevoirs) return r;
  TIndexComparaison_* LIndex = FDevoirs->IndexDate();
  for (int32_t k = LIndex->NbNumeros(); k >= 1; --k) {
    const TypeDevoir* d = FDevoirs->TrouverArticle(LIndex->NumeroDeRang(k));
    if (!d || d->DateDevoir <= ADate) break;
    r.push_back(LIndex->NumeroDeRang(k));
  }
  return r;
}

// --- TRequetesVisuDevoir

UString TRequetesVisuDevoir::TexteDate(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  // Pads each part to two digits and keeps the last two of the year: 5 March 2024 gives 05/03/24.
  return Format(u"%.2d/%.2d/%.2d", {j, m, a % 100});
}

UString TRequetesVisuDevoir::TexteDateDevoir(uint32_t ADevoir) {
  const TypeDevoir* d = FDevoirs ? FDevoirs->TrouverArticle(ADevoir) : nullptr;
  // A date whose whole day is 0 or less means undated; an empty text is returned instead of a
  // meaningless calendar day.
  if (!d || JourEntier(d->DateDevoir) <= 0) return {};
  return TexteDate(d->DateDevoir);
}

// An unknown assessment gives the message with the number asked for, not an empty text. A missing
// service table leaves just the service part blank.
UString TRequetesVisuDevoir::LibelleDevoir(uint32_t ADevoir) {
  const TypeDevoir* d = FDevoirs ? FDevoirs->TrouverArticle(ADevoir) : nullptr;
  if (!d) return Format(RS_DevoirInexistant, {ADevoir});
  const UString LService = FServices ? FServices->GetLibelleService(d->NumeroService) : UString();
  return Format(RS_LibelleDevoir, {d->Ident, LService, TexteDateDevoir(ADevoir)});
}

// --- TRequetesNotation

TypeEnsembleCardinal TRequetesNotation::NotesSelonRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, bool AParServiceDeLEleve, TDateTime AFin,
    TDateTime ADebut, std::span<const uint32_t> ARessources, bool ADans) {
  // Shared by the "Dans" and "Hors" queries, which differ only in ADans. The resources are first
  // brought to a set of groups or classes, then each grade of the pupil is tested on its date and
  // on the resource of its service.
  TypeEnsembleCardinal r;
  if (!FNotes || !FDevoirs || !FServices || !FServiceNotation) return r;
  TypeEnsembleCardinal LRessources;
  if (AGenre == TypeGenreRessource::PartieDivision) {
    if (!FComposantes) return r;
    // A grade's service is compared by group or class, not by division part, so each part is
    // replaced by the groups it belongs to.
    for (uint32_t p : ARessources)
      for (uint32_t n :
           FComposantes->ListerRelationsDeComposante(p, TypeGenreRessource::PartieDivision))
        LRessources.Add(FComposantes->Article(n).NumeroGroupe);
    // AGenre must follow the replaced numbers, or the loop below would look up parts and compare
    // them with groups.
    AGenre = TypeGenreRessource::Groupe;
  } else if (AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe) {
    LRessources.AddNotSorted(ARessources);
  } else {
    // Other kinds give an empty result in both directions, so "Hors" does not return all the
    // grades for them.
    return r;
  }
  for (uint32_t n : FNotes->NotesDeLEleve(AEleve)) {
    const uint32_t LDevoir = FNotes->Article(n).NumeroDevoir;
    const TypeDevoir* d = FDevoirs->TrouverArticle(LDevoir);
    // Both ends are inclusive: a grade is kept when its assessment is dated exactly ADebut or
    // AFin.
    if (!d || d->DateDevoir < ADebut || d->DateDevoir > AFin) continue;
    // For a class, the service written on the assessment is used unless the caller asks for the
    // pupil's own. For a group the pupil's own service is used whatever the flag says.
    const uint32_t LService = AGenre == TypeGenreRessource::Classe && !AParServiceDeLEleve
                                  ? d->NumeroService
                                  : FServiceNotation->GetServiceDuDevoirPourLEleve(AEleve, LDevoir);
    // Comparing with ADans lets one line serve both queries: membership must be true for "Dans"
    // and false for "Hors". With an empty set of resources "Dans" keeps nothing and "Hors" keeps
    // every grade within the dates.
    if (LRessources.Contains(FServices->GetNumeroRessource(LService, AGenre)) == ADans) r.Add(n);
  }
  return r;
}

// The end date comes before the start date in these parameters. Both have the same type, so
// swapping them compiles and then yields no grade for two distinct dates.
TypeEnsembleCardinal TRequetesNotation::NotesDeLEleveDansRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, bool AParServiceDeLEleve, TDateTime AFin,
    TDateTime ADebut, std::span<const uint32_t> ARessources) {
  return NotesSelonRessources(AEleve, AGenre, AParServiceDeLEleve, AFin, ADebut, ARessources, true);
}

TypeEnsembleCardinal TRequetesNotation::NotesDeLEleveHorsRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, bool AParServiceDeLEleve, TDateTime AFin,
    TDateTime ADebut, std::span<const uint32_t> ARessources) {
  return NotesSelonRessources(AEleve, AGenre, AParServiceDeLEleve, AFin, ADebut, ARessources,
                              false);
}

// Takes the first and last dates of the school year as limits; without the year's settings the
// result is empty.
TypeEnsembleCardinal TRequetesNotation::NotesDeLEleveHorsRessourcesSurAnnee(
    uint32_t AEleve, TypeGenreRessource AGenre, bool AParServiceDeLEleve,
    std::span<const uint32_t> ARessources) {
  if (!FAnnee) return {};
  return NotesDeLEleveHorsRessources(AEleve, AGenre, AParServiceDeLEleve, FAnnee->GetDerniereDate(),
                                     FAnnee->GetPremiereDate(), ARessources);
}

// Turns grades into assessment numbers, so several grades on one assessment count once. FNotes
// needs no test here: without it the inner query returns an empty set and the loop does not run.
TypeEnsembleCardinal TRequetesNotation::DevoirsNotesDeLEleve(uint32_t AEleve,
                                                             std::span<const uint32_t> AGroupes,
                                                             bool AAvecAbsences, TDateTime AFin,
                                                             TDateTime ADebut) {
  TypeEnsembleCardinal r;
  for (uint32_t n : NotesDeLEleveDansRessources(AEleve, TypeGenreRessource::Groupe, true, AFin,
                                                ADebut, AGroupes))
    if (AAvecAbsences || !FNotes->EstNoteDAbsence(n)) r.Add(FNotes->Article(n).NumeroDevoir);
  return r;
}

// Keeps the latest date over all services of all groups. The running maximum starts at 0, which is
// therefore the answer when no grade matches.
TDateTime TRequetesNotation::DateDerniereNoteDansGroupes(uint32_t AEleve,
                                                         std::span<const uint32_t> AGroupes,
                                                         TDateTime AFin, TDateTime ADebut) {
  double r = 0;
  if (!FNotes || !FServices) return r;
  for (uint32_t g : AGroupes)
    for (uint32_t s : FServices->ListerServicesDeGroupe(g, false)) {
      TypeEnsembleCardinal LNotes;
      FNotes->NotesDeLEleveDansLeService(s, AEleve, LNotes);
      const std::vector<uint32_t> LListe = LNotes.GetItems();
      r = std::max(
          r, double(FNotes->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(LListe, AFin, ADebut)));
    }
  return r;
}

// The grades are gathered over the whole year, and AFin and ADebut are applied only in the last
// call. Without the year's settings that call gets an empty list.
TDateTime TRequetesNotation::DateDerniereNoteHorsRessources(uint32_t AEleve,
                                                            std::span<const uint32_t> ARessources,
                                                            TDateTime AFin, TDateTime ADebut,
                                                            TypeGenreRessource AGenre) {
  if (!FNotes) return 0;
  const std::vector<uint32_t> LNotes =
      NotesDeLEleveHorsRessourcesSurAnnee(AEleve, AGenre, true, ARessources).GetItems();
  return FNotes->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(LNotes, AFin, ADebut);
}

// The dates arrive unsorted, hence the scan for the largest. When a table is missing the list is
// empty and the result is 0.
TDateTime TRequetesNotation::DateDernierDevoirNoteDansGroupes(uint32_t AEleve,
                                                              std::span<const uint32_t> AGroupes,
                                                              TDateTime AFin, TDateTime ADebut) {
  std::vector<TDateTime> LDates;
  DatesDevoirsNotesDansGroupes(AEleve, AGroupes, LDates, AFin, ADebut);
  double r = 0;
  for (TDateTime d : LDates) r = std::max(r, double(d));
  return r;
}

// Gives each date once, in the order in which the pupil's grades are met, so a caller that needs
// them sorted must do it. The list is emptied before the tests, so a caller does not see old dates
// on an early return.
void TRequetesNotation::DatesDevoirsNotesDansGroupes(uint32_t AEleve,
                                                     std::span<const uint32_t> AGroupes,
                                                     std::vector<TDateTime>& ADates, TDateTime AFin,
                                                     TDateTime ADebut) {
  ADates.clear();
  if (!FNotes || !FDevoirs || !FServices || !FServiceNotation) return;
  for (uint32_t n : FNotes->NotesDeLEleveEntreLesDates(AEleve, AFin, ADebut)) {
    const uint32_t LDevoir = FNotes->Article(n).NumeroDevoir;
    const TDateTime LDate = FDevoirs->DateDuDevoir(LDevoir);
    // Dates of 0 or less mark an assessment that has no usable date, and it is left out.
    if (LDate <= 0) continue;
    const TypeService* s =
        FServices->TrouverArticle(FServiceNotation->GetServiceDuDevoirPourLEleve(AEleve, LDevoir));
    // The group is that of the service the assessment has for this pupil, which may differ from
    // the service written on the assessment.
    if (!s || std::find(AGroupes.begin(), AGroupes.end(), s->NumeroGroupe) == AGroupes.end())
      continue;
    // Exact values are compared, so two assessments on the same day with different times would
    // both be listed.
    if (std::find_if(ADates.begin(), ADates.end(),
                     [&](TDateTime d) { return d.Valeur == LDate.Valeur; }) == ADates.end())
      ADates.push_back(LDate);
  }
}

// Searches week by week because ASemaines may have gaps: one interval from its first to its last
// week would let in assessments from weeks that were not asked for.
TDateTime TRequetesNotation::DateDernierDevoirNoteParSemaine(uint32_t AEleve, uint32_t AGroupe,
                                                             const TypeDomaine& ASemaines) {
  if (!FAnnee || !FNotes || !FDevoirs || !FServices || !FServiceNotation || ASemaines.EstVide())
    return 0;
  // The dates of the pupil's graded assessments whose service for him is of
  // the group, sorted: each week is then one search.
  std::vector<double> LDates;
  for (uint32_t n : FNotes->NotesDeLEleve(AEleve)) {
    const uint32_t LDevoir = FNotes->Article(n).NumeroDevoir;
    const TDateTime LDate = FDevoirs->DateDuDevoir(LDevoir);
    if (LDate <= 0) continue;
    const TypeService* s =
        FServices->TrouverArticle(FServiceNotation->GetServiceDuDevoirPourLEleve(AEleve, LDevoir));
    if (s && s->NumeroGroupe == AGroupe) LDates.push_back(LDate);
  }
  std::sort(LDates.begin(), LDates.end());
  double r = 0;
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
    if (!ASemaines.Contient(w)) continue;
    const double LDebut = FAnnee->DateDebutSemaine(w), LFin = FAnnee->DateFinSemaine(w);
    // As the grades between two dates: none when the end is not after 0.
    if (LFin <= 0) continue;
    // Finds the first date after the week's end; the one before it is the latest date not beyond
    // the end, and it counts if it is not before the week's start. With dates 100, 105 and 112 and
    // a week from 104 to 110, the search stops at 112, the previous date is 105, and 105 >= 104
    // keeps it. The test against begin() must come first, as there may be no previous date.
    const auto i = std::upper_bound(LDates.begin(), LDates.end(), LFin);
    if (i != LDates.begin() && *(i - 1) >= LDebut) r = std::max(r, *(i - 1));
  }
  return r;
}

// Gives one entry per relation and does not remove repeats; the callers take a maximum or a
// membership test, which repeats do not change.
std::vector<uint32_t> TRequetesNotation::GroupesDeLaPartie(uint32_t APartie) {
  std::vector<uint32_t> r;
  if (!FComposantes) return r;
  for (uint32_t n :
       FComposantes->ListerRelationsDeComposante(APartie, TypeGenreRessource::PartieDivision))
    r.push_back(FComposantes->Article(n).NumeroGroupe);
  return r;
}

// The pupil may join and leave the part during the period. Assessments are looked for within each
// stay, so one given to the part's groups between two stays does not count.
TDateTime TRequetesNotation::DateDernierDevoirNoteDansPartie(uint32_t AEleve, uint32_t APartie,
                                                             TDateTime AFin, TDateTime ADebut) {
  if (!FEleves) return 0;
  const std::vector<uint32_t> LGroupes = GroupesDeLaPartie(APartie);
  if (LGroupes.empty()) return 0;
  TIntervalDatetimeDynArray LIntervalles;
  // This call takes the start before the end, while DateDernierDevoirNoteDansGroupes below takes
  // the end first; keep each order when changing either.
  FEleves->IntervallesAppartenancePartieDeClasse(AEleve, APartie, ADebut, AFin, true, LIntervalles);
  double r = 0;
  for (const TypeIntervalDateTime& i : LIntervalles)
    r = std::max(
        r, double(DateDernierDevoirNoteDansGroupes(AEleve, LGroupes, i.DateFin, i.DateDebut)));
  return r;
}

// The latest date over the parts; a part without an assessment contributes 0, and an empty list of
// parts gives 0.
TDateTime TRequetesNotation::DateDernierDevoirNoteDansParties(uint32_t AEleve,
                                                              std::span<const uint32_t> AParties,
                                                              TDateTime AFin, TDateTime ADebut) {
  double r = 0;
  for (uint32_t p : AParties)
    r = std::max(r, double(DateDernierDevoirNoteDansPartie(AEleve, p, AFin, ADebut)));
  return r;
}

// The weekly form of DateDernierDevoirNoteDansPartie: membership is worked out as a set of weeks,
// and each group of the part is then searched on those weeks.
TDateTime TRequetesNotation::DateDernierDevoirNoteDansPartieSurDomaine(
    uint32_t AEleve, uint32_t APartie, const TypeDomaine& ASemaines) {
  if (!FEleves || !FAnnee || ASemaines.EstVide()) return 0;
  TDateTime LPremiere, LDerniere;
  FAnnee->GetBornesDatesDomaine(ASemaines, LPremiere, LDerniere);
  TypeDomaine LMembre;
  FEleves->DomaineAppartenancePartieDeClasse(AEleve, APartie, LPremiere, LDerniere, true,
                                             TypeModeGAEV::mgTous, LMembre);
  // The two bounds span everything between the first and last week, so membership may include
  // weeks outside ASemaines. Asked for weeks 10 and 14, a pupil present throughout could get 10 to
  // 14; the intersection brings this back to 10 and 14.
  LMembre = LMembre * ASemaines;
  if (LMembre.EstVide()) return 0;
  double r = 0;
  for (uint32_t g : GroupesDeLaPartie(APartie))
    r = std::max(r, double(DateDernierDevoirNoteParSemaine(AEleve, g, LMembre)));
  return r;
}

}  // namespace tessaron
