/*
 * Answers narrower questions with a shared constraint set: which places or sites suit a course,
 * and whether a resource may join it. The services fill the set's evaluation context, prepare the
 * options of a mode, initialise a TValeursPlaces, run passes and read the diagnostics back. Since
 * the context is shared state, a TFinEvaluation guard closes the evaluation before and after this
 * work. CoursMinimalCreable goes through RemplirDiagnosticPlacesCoursNumero with a temporary
 * course, while RessourcePotentielleDuGenreImpossiblePourCoursCourant goes through the search for
 * places with an added resource, for the current course or for its sons.
 */
#include "school/engine/ServicesJeuDeContraintes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ArticlesTemporaires.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/RelationsCousines.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace services_jeu {

// Closes the set's evaluation on leaving, also on an exception: in-the-way
// table, subjects, cousins to ignore, room counts, mask and the place
// values of the resource passes.
class TFinEvaluation {
 public:
  // Closing on entry as well means that the service starts without the state of an earlier
  // evaluation. The guard must therefore be built before the context is filled, or it would clear
  // what was just set.
  explicit TFinEvaluation(TJeuDeContraintesCours& AJeu) : FJeu(AJeu) { FJeu.TerminerEvaluation(); }
  ~TFinEvaluation() {
    // The set holds only a pointer to the place values, which may be a local of the service; it is
    // withdrawn here before that object goes away.
    FJeu.SetValeursPlacesPourParcours(nullptr);
    FJeu.TerminerEvaluation();
  }
  // A copy would close the evaluation a second time, possibly in the middle of another one.
  TFinEvaluation(const TFinEvaluation&) = delete;
  TFinEvaluation& operator=(const TFinEvaluation&) = delete;

 private:
  TJeuDeContraintesCours& FJeu;
};

// The current course saved, restored on leaving.
class TCoursCourantSauve {
 public:
  // Saving and restoring go in pairs on the table's own current-record manager. The guard keeps a
  // pointer to it, so the table must outlive the guard.
  explicit TCoursCourantSauve(TXiCours& ATable) : FGestion(ATable.Courant()) { FGestion->Sauver(); }
  ~TCoursCourantSauve() { FGestion->Restaurer(); }
  TCoursCourantSauve(const TCoursCourantSauve&) = delete;
  TCoursCourantSauve& operator=(const TCoursCourantSauve&) = delete;
  void Acceder(uint32_t ANumero) { FGestion->Acceder(ANumero); }

 private:
  TGestionCourant<TypeCours>* FGestion;
};

bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The course's weeks within ADomaine that the calculator works on; ADomaine
// itself for a base without calculation domains.
TypeDomaine DomaineEvaluation(TBaseXiSco& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  // The calculation domains are optional: without them the weeks come back unchanged, so callers
  // need no test of their own.
  if (const TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(ABase))
    return d->DomainePourEvaluationCours(ACours, ADomaine, TypeModeAuto::cModeAutomatique);
  return ADomaine;
}

// The course's possible weeks within ADomaine, its calendar's closed weeks
// removed, in manual mode.
TypeDomaine DomainePossibleCours(TBaseXiSco& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  ABase.RequetesCours()->DomaineOuvertCoursNumero(ACours, ADomaine, false, true, r);
  return r;
}

TypeDomaine DomaineDeLaFrequence(TBaseXiSco& ABase, TypeGenrePeriode APeriode) {
  return ABase.ParametresAnnee()->GetDomaineFrequence(FrequencePlaceDeGenrePeriode(APeriode));
}

// The resource and, for a group, its components.
void RessourcesAAjouter(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                        TypeGenreRessource AGenre, uint32_t ANumero,
                        TypeListeGenreRessourceEtNumero& AListe) {
  ABase.RequetesRessource()->RessourcesLiees(ADateEffet, AGenre, ANumero,
                                             AGenre == TypeGenreRessource::Groupe, false, false,
                                             false, AListe);
}

// A place the diagnostics can be read at: beyond the grid, the spare one.
uint32_t PlaceLisible(const TContexteContraintesCours& AContexte, uint32_t APlace) {
  // On a grid of 50 places, 12 stays 12 and 60 becomes 50, the index just after the last grid
  // place.
  return std::min(APlace, AContexte.InfoBase.PlacesParSemaine);
}

}  // namespace services_jeu

namespace sj = services_jeu;

const TypeDiagnostics& DiagnosticsDurs() {
  // Built once, at the first call, and then shared by reference. Besides the four site diagnostics
  // it holds the occupied ones and the closed period; a diagnostic outside this set does not by
  // itself rule out a father's place or a son.
  static const TypeDiagnostics KDurs{DiagSitesIncompatiblesHeureTransition,
                                     DiagSitesIncompatiblesDureeTrajet,
                                     DiagSitesIncompatiblesNbTransitionsJour,
                                     DiagOccupe,
                                     DiagOccupeVerrouilleDure,
                                     DiagPeriodeCloturee,
                                     DiagSitesIncompatiblesNbTransitionsHebdo};
  return KDurs;
}

const TypeDiagnostics& DiagnosticsSites() {
  static const TypeDiagnostics KSites{
      DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
      DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo};
  return KSites;
}

// --- The diagnostics of every place.

void RemplirDiagnosticPlacesCoursNumero(
    TJeuDeContraintesCours& AJeu, const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
    const TypeDomaine& ADomaineDiagnostic, TValeursPlaces& AValeursPlaces, uint32_t ADuree,
    const IPtr<TTableauIndices>& ACousinsAIgnorer, const TypeDomaine& ADomaineCousinAIgnorer,
    uint32_t APlaceUnique, const TypeDiagnostics& ADiagnosticInactifs,
    TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
    const TypeNbOccurrencesSalles* ANbOccurrencesSallesNecessairesPrecalculees) {
  TBaseXiSco& b = *AJeu.Base();
  TContexteContraintesCours& c = *AJeu.ContexteCours();
  // Stands before the first write to the context, because its constructor closes the evaluation
  // and would drop the cousins and room counts set below.
  sj::TFinEvaluation fin(AJeu);
  const TypeCours& cours = b.XiCours()->Article(ANumeroCours);
  const uint32_t dureeCours = cours.Duree;
  // Only these weeks are evaluated, although the place values are initialised over the whole of
  // ADomaineDiagnostic.
  const TypeDomaine semaines = cours.DomainePotentiel * ADomaineDiagnostic;

  c.SetDateEffet(ADateEffet);
  c.CoursAEvaluer.Numero = ANumeroCours;
  c.CoursAEvaluer.Duree = ADuree;
  c.CoursAEvaluer.NonUrgence = 0;
  c.CoursAEvaluerPlus.NumeroPere = cours.NumeroCoursPere;
  c.CoursAEvaluerPlus.Frequence = cours.Periode;
  // The course is treated as simple whatever its real parentage; its father's number is still
  // passed on above.
  c.CoursAEvaluerPlus.Parente = TypeParenteCours::CoursSimple;
  // The site of the course over these weeks, not one left by an earlier
  // evaluation.
  bool plusieurs = false;
  c.CoursAEvaluerPlus.Site = b.RequetesCours() ? b.RequetesCours()->SiteDuCours(
                                                     ANumeroCours, ADomaineDiagnostic, plusieurs)
                                               : 0;
  // This is a pass over the course, so no single resource may remain designated from a resource
  // search.
  c.RessourceAEvaluer = {};
  c.SetNumerosCousinsAIgnorer(ACousinsAIgnorer);
  c.DomaineCousinAIgnorer = ADomaineCousinAIgnorer;
  // The counts are copied into the context, so the caller's list is not needed after the call. A
  // null pointer means that none are supplied.
  if (ANbOccurrencesSallesNecessairesPrecalculees)
    c.NbOccurrencesSallesNecessairesPrecalculees.assign(
        ANbOccurrencesSallesNecessairesPrecalculees->begin(),
        ANbOccurrencesSallesNecessairesPrecalculees->end());

  AJeu.PreparerOptionsEvaluation(meEvaluerCoursPlacesPossibles, AAvecDiagnostic, AAvecDiagAssoupli,
                                 ADiagnosticInactifs);
  // The options reset the single place: it is set after them.
  if (APlaceUnique < c.InfoBase.PlacesParSemaine && ADuree != 0 && dureeCours / ADuree < 2) {
    // The integer division decides: a course of 3 evaluated with ADuree 2 gives 1 and keeps the
    // single place, while a course of 4 gives 2 and has the whole grid evaluated. The test for a
    // zero ADuree comes first to protect the division.
    c.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
    c.CoursAEvaluer.PlaceUnique = APlaceUnique;
    // The day is counted from 0: with 10 places a day, place 23 falls on day 2. The test avoids
    // dividing by zero when the grid has no places per day.
    c.CoursAEvaluerPlus.JourUnique =
        c.InfoBase.PlacesParJour ? APlaceUnique / c.InfoBase.PlacesParJour : 0;
    c.CoursAEvaluerPlus.DomaineUnique = ADomaineDiagnostic;
  }
  AValeursPlaces.Initialiser(&c, AAvecDiagnostic, AAvecDiagAssoupli, ADomaineDiagnostic, true);
  AJeu.EvaluerCoursCourant(semaines, AValeursPlaces);
}

// --- A minimal course.

bool CoursMinimalCreable(TJeuDeContraintesCours& AJeu, const TypeDateEffet& ADateEffet,
                         TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                         uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
                         TypeGenrePeriode APeriodeCalendrier, const TypeDomaine& ADomaine,
                         const TypeDiagnostics& ADiagnosticInactifs,
                         TypeDiagnostics& AResultatDiagnostiques) {
  // Emptied before the first return, so a refusal never leaves the caller with diagnostics from an
  // earlier call.
  AResultatDiagnostiques = {};
  TBaseXiSco& b = *AJeu.Base();
  const TContexteContraintesCours& c = *AJeu.ContexteCours();
  // Refused before the transaction opens, so an unusable place or length writes nothing to the
  // base.
  if (APlace >= c.InfoBase.PlacesParSemaine || ADuree == 0) return false;
  TValeursPlaces valeurs(c.InfoBase);
  TDiagnostics diagnostics(&b, ADomaine);

  // The trial course never outlives the trial, whatever raises: its
  // deletion below, and the transaction rolled back after it.
  TPorteeTransaction transaction(b.DebuterTransaction(1));
  // Locals are destroyed in reverse order of declaration, which is what puts the deletion ahead of
  // the rollback. Swapping these two declarations would reverse that.
  TArticlesTemporaires temporaires(&b);
  TypeCours k;
  b.XiCours()->ValeursParDefaut(k);
  k.StatutCours = AJeu.PourSubstitut() ? TypeStatutCours::EnseignementRemplacement
                                       : TypeStatutCours::EnseignementNormal;
  k.NumeroMatiere = ANumeroMatiere;
  k.Place = APlace;
  k.Duree = ADuree;
  k.DomainePotentiel = ADomaine;
  k.Periode = APeriodeCalendrier;
  // The choice of weeks is emptied of its default first, then receives both S1 and S2.
  k.ChoixSemaine = {};
  k.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
  k.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
  const uint32_t cours = temporaires.CreerCours(k);
  if (cours == 0) return false;
  TypeListeGenreRessourceEtNumero ressources;
  sj::RessourcesAAjouter(b, ADateEffet, AGenreRessource, ANumeroRessource, ressources);
  for (const TypeGenreRessourceEtNumero& r : ressources)
    temporaires.AjouterRelation(cours, r.Numero, ADomaine, r.Genre);

  TypeDomaine semaines = ADomaine;
  // Only the evaluated weeks are narrowed; the temporary course and its relations keep all of
  // ADomaine. If the A weeks are 1 and 3, an ADomaine of weeks 1 to 4 is evaluated over 1 and 3
  // for SemaineA.
  if (APeriodeCalendrier == TypeGenrePeriode::SemaineA ||
      APeriodeCalendrier == TypeGenrePeriode::SemaineB)
    semaines = ADomaine * sj::DomaineDeLaFrequence(b, APeriodeCalendrier);
  // The course was created with this same ADuree, so the length ratio is 1 and APlace, already
  // checked against the grid, is the only place evaluated. The evaluation is closed again on
  // return; the answer is read from the local diagnostics object.
  RemplirDiagnosticPlacesCoursNumero(AJeu, ADateEffet, cours, semaines, valeurs, ADuree,
                                     IPtr<TTableauIndices>(), TypeDomaine(), APlace,
                                     ADiagnosticInactifs, &diagnostics, nullptr, nullptr);
  AResultatDiagnostiques = diagnostics.GetDiagnostics(semaines, APlace, 0) - ADiagnosticInactifs;
  // Wishes do not prevent creation: they are still reported in AResultatDiagnostiques, but taken
  // out before the test. A result holding only DiagVoeuCours gives true, and one that also holds
  // DiagOccupe gives false.
  static const TypeDiagnostics KVoeux{DiagAucun, DiagVoeuCours, DiagVoeuRessource};
  return (AResultatDiagnostiques - KVoeux).EstVide();
}

// --- The places with a resource added.

void ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
    TJeuDeContraintesCours& AJeu, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
    TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
    TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli) {
  TBaseXiSco& b = *AJeu.Base();
  TContexteContraintesCours& c = *AJeu.ContexteCours();
  TXiCours& tc = *b.XiCours();
  // The course comes from the table's current record, not from a parameter, so the caller must
  // first position the table, as the loop over the sons does.
  const uint32_t n = tc.Courant()->NumeroArticleCourant();
  const TypeCours& cours = tc.Article(n);
  sj::TFinEvaluation fin(AJeu);

  c.CoursAEvaluer.Numero = n;
  c.CoursAEvaluer.Duree = cours.Duree;
  c.CoursAEvaluer.NonUrgence = 0;
  c.CoursAEvaluerPlus.Parente = cours.Parente;
  c.CoursAEvaluerPlus.Frequence = cours.Periode;
  c.CoursAEvaluerPlus.NumeroPere = cours.NumeroCoursPere;
  // The weeks of the site only; everything below works over ADomaine.
  const TypeDomaine semainesSite =
      sj::DomaineEvaluation(b, n, sj::DomainePossibleCours(b, n, ADomaine)) * ADomaine;
  bool plusieurs = false;
  c.CoursAEvaluerPlus.Site = b.RequetesCours()->SiteDuCours(n, semainesSite, plusieurs);
  // With no resource to replace, a father is tried as a simple course one place long. Each place
  // then gets its own answer, which lets the caller read the father's places one by one. With a
  // replacement, its real length and parentage are kept.
  if (cours.Parente == TypeParenteCours::CoursPere && ANumeroRessourceRemplacee == 0) {
    c.CoursAEvaluer.Duree = 1;
    c.CoursAEvaluerPlus.Parente = TypeParenteCours::CoursSimple;
  }
  c.SetNumerosCousinsAIgnorer(IPtr<TTableauIndices>());

  AJeu.PreparerOptionsEvaluation(meEvaluerCoursRessourcePossible, AAvecDiagnostic,
                                 AAvecDiagAssoupli, {});
  AValeursPlaces.Initialiser(&c, AAvecDiagnostic, AAvecDiagAssoupli, ADomaine,
                             AAvecDiagnostic != nullptr && !c.AvecOption(oeAvecPermutations));
  // The options reset the resource to replace: it is set after them.
  c.RessourceARemplacer = {AGenreRessourceRemplacee, ANumeroRessourceRemplacee};
  AJeu.AppliquerNiveau(ncContrainteDInitialisation, AValeursPlaces, ADomaine);

  c.RessourceAEvaluer = {AGenreRessource, ANumeroRessource};
  // The resource passes write through this pointer. The guard withdraws it on leaving, so the set
  // does not keep the caller's object.
  AJeu.SetValeursPlacesPourParcours(&AValeursPlaces);
  TypeListeGenreRessourceEtNumero ressources;
  sj::RessourcesAAjouter(b, c.DateEffet(), AGenreRessource, ANumeroRessource, ressources);
  // A group is judged through its components too: each linked resource has its own pass, and all
  // of them feed the same place values.
  for (const TypeGenreRessourceEtNumero& r : ressources)
    AJeu.EvaluerRessourceDuCours(r.Genre, r.Numero, ADomaine, ADomaine);
  // Must come after the last resource pass and before the guard closes the evaluation, since it
  // works from the context that the passes used.
  AValeursPlaces.ValiderSurContexte();
}

// --- Impossible sites.

TypeEnsembleCardinal SitesImpossiblesPourCoursNumero(TJeuDeContraintesCours& AJeu,
                                                     uint32_t ANoCours, const TypeCours& ACours,
                                                     const TypeEnsembleCardinal& AListeSites,
                                                     bool AAvecRaisonStructurelle,
                                                     bool APourSelectionSalle,
                                                     const TypeDomaine& ADomaine) {
  TBaseXiSco& b = *AJeu.Base();
  TContexteContraintesCours& c = *AJeu.ContexteCours();
  TypeEnsembleCardinal r;
  const TypeDomaine semaines = ACours.DomainePotentiel * ADomaine;
  if (AAvecRaisonStructurelle) {
    std::vector<uint32_t> possibles;
    b.RequetesCours()->SitesDuCours(ANoCours, semaines, APourSelectionSalle, possibles);
    // An empty list of possible sites rules nothing out. Otherwise, with possible sites 2 and 5, a
    // listed site 3 is impossible. The binary search needs the list in ascending order.
    if (!possibles.empty())
      for (uint32_t s : AListeSites)
        if (!std::binary_search(possibles.begin(), possibles.end(), s)) r.Add(s);
  }
  // The trial below needs a place to stand at, so an unplaced course, like a room selection, gets
  // the structural answer alone.
  if (APourSelectionSalle || !sj::EstPlace(ACours.Etat)) return r;
  // A son's place is relative to its father: the trial runs where it stands.
  const uint32_t place = b.XiCours()->PlaceReelle(ACours);
  if (place >= c.InfoBase.PlacesParSemaine) return r;

  TValeursPlaces valeurs(c.InfoBase);
  // Declared after valeurs and so destroyed before it: the set lets go of the pointer while the
  // object still exists.
  sj::TFinEvaluation fin(AJeu);
  c.CoursAEvaluer.Numero = ANoCours;
  c.CoursAEvaluer.Duree = ACours.Duree;
  c.CoursAEvaluer.NonUrgence = 0;
  c.CoursAEvaluer.PlaceUnique = place;
  c.CoursAEvaluerPlus.NumeroPere = ACours.NumeroCoursPere;
  c.CoursAEvaluerPlus.JourUnique = c.InfoBase.PlacesParJour ? place / c.InfoBase.PlacesParJour : 0;
  c.CoursAEvaluerPlus.DomaineUnique = ACours.DomaineCours;
  c.CoursAEvaluerPlus.Parente = ACours.Parente;
  c.CoursAEvaluerPlus.Frequence = ACours.Periode;
  c.SetNumerosCousinsAIgnorer(IPtr<TTableauIndices>());
  static const TypeDiagnostics KActifs = [] {
    TypeDiagnostics a = DiagnosticsSites();
    for (TypeDiagnostic d : {DiagAucun, DiagRepartitionQuinzaine, DiagIndisponibiliteCours,
                             DiagChoixSemaineCours, DiagIndisponibiliteDureRessource,
                             DiagOccupeCoursPrioritaire, DiagOccupe, DiagOccupeVerrouilleDure,
                             DiagPeriodeCloturee, DiagIndisponibiliteEtablissement, DiagHorsGrille})
      a.Inclure(d);
    return a;
  }();
  // The complement of KActifs over every diagnostic number, built once. It reads KActifs and must
  // stay below it. A diagnostic added to KActifs leaves this set by itself.
  static const TypeDiagnostics KInactifs = [] {
    TypeDiagnostics i;
    for (int32_t d = 0; d < KNombreDiagnostics; ++d)
      if (!KActifs.Contient(TypeDiagnostic(d))) i.Inclure(TypeDiagnostic(d));
    return i;
  }();
  AJeu.PreparerOptionsEvaluation(meEvaluerCoursPlaceUnique, nullptr, nullptr, KInactifs);

  // The trial covers only weeks that the course occupies, that the caller asked for, that the
  // calculator works on and that belong to the course's frequency.
  const TypeDomaine controle = sj::DomaineEvaluation(b, ANoCours, ACours.DomaineCours * semaines) *
                               sj::DomaineDeLaFrequence(b, ACours.Periode);
  std::vector<std::pair<TypeGenreRessourceEtNumero, TypeDomaine>> ressources;
  for (uint32_t s : AListeSites) {
    c.CoursAEvaluerPlus.Site = s;
    // A site already excluded for a structural reason needs no trial.
    if (r.Contains(s)) continue;
    // The place values are initialised again for each site, so that a diagnostic raised by one
    // site does not count against the next.
    valeurs.Initialiser(&c, nullptr, nullptr, controle, false);
    AJeu.SetValeursPlacesPourParcours(&valeurs);
    RessourcesDuCoursTriees(b, ANoCours, controle, ressources);
    for (const auto& [x, d] : ressources)
      AJeu.EvaluerRessourceDuCours(x.Genre, x.Numero, d, controle);
    // Only site diagnostics condemn the site. An occupied resource, for example, may show up in
    // the trial but says nothing about the site itself.
    if (!(valeurs.DiagnosticsALaPlace(place, controle) * DiagnosticsSites()).EstVide()) r.Add(s);
  }
  return r;
}

// --- A resource impossible for the current course.

bool RessourcePotentielleDuGenreImpossiblePourCoursCourant(
    TJeuDeContraintesCours& AJeu, TypeGenreRessource AGenre, uint32_t ANumero,
    TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee, const TypeDomaine& ADomaine,
    TypeDiagnostics& ADiagno) {
  TBaseXiSco& b = *AJeu.Base();
  const TContexteContraintesCours& c = *AJeu.ContexteCours();
  TXiCours& tc = *b.XiCours();
  ADiagno = {};
  const uint32_t n = tc.Courant()->NumeroArticleCourant();
  const TypeCours& enr = tc.Article(n);
  const bool pere = enr.Parente == TypeParenteCours::CoursPere;
  const uint32_t place = sj::PlaceLisible(c, tc.PlaceReelle(enr));
  const uint32_t duree = enr.Duree;
  const TypeDomaine filtre =
      sj::DomaineEvaluation(b, n, sj::DomainePossibleCours(b, n, ADomaine)) * ADomaine;
  // Here the answer is true while ADiagno stays empty, so a caller cannot count on finding a
  // reason with every refusal.
  if (filtre.EstVide()) return true;

  TDiagnostics d(&b, filtre);
  TDiagnostics r(&b, filtre);
  TValeursPlaces valeurs(c.InfoBase);
  const std::vector<uint32_t> fils = pere ? tc.ListerCoursFils(n) : std::vector<uint32_t>();

  uint32_t remplacee = ARemplacee;
  // A replacement counts for a father only if at least one son holds the resource. The search
  // covers the whole year rather than the filtered weeks and stops at the first such son; if none
  // is found, the search continues as if nothing were replaced.
  if (pere && remplacee != 0) {
    const TypeDomaine annee = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
    bool tenue = false;
    for (uint32_t f : fils)
      if ((tenue = b.RequetesCoursDeRessource()->ChercherCoursDeRessource(
               AGenreRemplacee, remplacee, f, annee, false, {})))
        break;
    if (!tenue) remplacee = 0;
  }

  // a. Not a father, or a replaced resource that some son holds.
  if (!pere || remplacee != 0) {
    ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
        AJeu, AGenre, ANumero, valeurs, filtre, AGenreRemplacee, remplacee, &d, &r);
    ADiagno = d.DiagnosticsCumulRessources(filtre, place);
    // This branch refuses only on the two occupied diagnostics; others, such as a site diagnostic,
    // are reported in ADiagno without making the resource impossible.
    return ADiagno.Contient(DiagOccupe) || ADiagno.Contient(DiagOccupeVerrouilleDure);
  }

  // c. A father's teacher: every place of the father over its length.
  if (AGenreRemplacee == TypeGenreRessource::Professeur) {
    ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
        AJeu, AGenre, ANumero, valeurs, filtre, TypeGenreRessource::Professeur, 0, &d, &r);
    bool impossible = false;
    // A father of length 3 at place 8 is read at 8, 9 and 10, stopping earlier at the end of the
    // grid. One place with a hard diagnostic is enough to refuse, and ADiagno gathers the
    // diagnostics of all the places read.
    for (uint32_t p = place; p < place + duree && p < c.InfoBase.PlacesParSemaine; ++p) {
      const TypeDiagnostics x = d.DiagnosticsCumulRessources(filtre, p);
      ADiagno = ADiagno + x;
      impossible |= !(x * DiagnosticsDurs()).EstVide();
    }
    return impossible;
  }

  // b. Each son in turn, over the weeks of its own frequency.
  bool impossible = true;
  {
    // The search works on the current record, so the table is moved to each son in turn. The block
    // ends the guard's life before the room check, and the father is current again even after an
    // exception.
    sj::TCoursCourantSauve courant(tc);
    for (uint32_t f : fils) {
      const TypeCours& enrFils = tc.Article(f);
      const TypeDomaine semaines = sj::DomaineDeLaFrequence(b, enrFils.Periode) * filtre;
      if (semaines.EstVide()) continue;  // the son has no week to check
      const uint32_t placeFils = sj::PlaceLisible(c, tc.PlaceReelle(enrFils));
      courant.Acceder(f);
      ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
          AJeu, AGenre, ANumero, valeurs, semaines, AGenreRemplacee, 0, &d, nullptr);
      // Replaced at each son, not accumulated: at the end ADiagno describes the last son
      // evaluated.
      ADiagno = d.DiagnosticsCumulRessources(semaines, placeFils);
      // The opposite rule to the teacher's case: one son without a hard diagnostic makes the
      // resource possible. A son with no diagnostic at all also ends the loop, as nothing better
      // can be found.
      if ((ADiagno * DiagnosticsDurs()).EstVide()) impossible = false;
      if (ADiagno.EstVide()) break;
    }
  }
  // Only a room that passed the sons' check, with no replacement requested, goes on to the count
  // of its occurrences.
  if (impossible || AGenre != TypeGenreRessource::Salle || ARemplacee != 0) return impossible;
  // The number may not be that of a room record; it is then looked up in the room relations. When
  // that gives 0 there is nothing to count, and the resource remains possible.
  const uint32_t salle = b.XiSalle()->ArticleExiste(ANumero)
                             ? ANumero
                             : b.XiRelationSalles()->ChercherGroupeDeSalle(ANumero);
  if (salle == 0) return false;
  // The busiest week decides: with 2 occurrences of the room, a maximum of 2 courses in a week
  // refuses it, while a maximum of 1 leaves one free.
  return b.RequetesCoursDeRessource()->NombreMaxCoursParSemaine(TypeGenreRessource::Salle, salle, n,
                                                                filtre, true) >=
         b.XiSalle()->GetNombreDOccurences(salle);
}

}  // namespace tessaron
