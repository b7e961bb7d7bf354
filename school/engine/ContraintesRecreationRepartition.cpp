/*
 * Shapes where a course may go from four angles: breaks, weekly load, grouping of class parts, and
 * balance between the two weeks of a fortnight. Breaks and fortnight balance forbid, while weekly
 * load and grouping add increments to AValeursPlaces. The first three do their work within one
 * Appliquer; the fortnight rule adds up cousins in Appliquer and decides in Finaliser. For breaks
 * and weekly load, a father course may be replaced by its sons through PourChaqueCoursTraite.
 * Working members such as FDomaine are refilled by Appliquer, so an instance serves one evaluation
 * at a time.
 */
#include "school/engine/ContraintesRecreationRepartition.h"

#include <algorithm>
#include <bit>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

bool EstClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

bool EstPoseOuImpose(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// AFaire(course) for each course a constraint treats for the evaluated
// course: its sons when AAvecFils, else the course itself.
template <class F>
void PourChaqueCoursTraite(TBaseXiSco& ABase, uint32_t ACours, bool AAvecFils, const F& AFaire) {
  // The sons are listed in full before the first call, and a father without sons leads to no call
  // at all.
  if (!AAvecFils) {
    AFaire(ACours);
    return;
  }
  TTamponNumeros LFils;
  CoursFilsEnPlace(*ABase.XiCours(), ACours, *LFils);
  for (uint32_t n : *LFils) AFaire(n);
}

// The set's answer (its father-course optimiser may call a father
// homogeneous); without a course set, whether the course is a father.
bool EstCoursPereHeterogeneDuJeu(const TContrainte& AContrainte, const TBaseXiSco& ABase,
                                 uint32_t ANumeroCours) {
  if (const auto* jeu = dynamic_cast<const IJeuContraintesMatieres*>(AContrainte.Jeu()))
    return jeu->EstCoursPereHeterogene(ANumeroCours);
  return EstCoursPereSansOptimiseur(ABase, ANumeroCours);
}

}  // namespace

bool EstCoursPereSansOptimiseur(const TBaseXiSco& ABase, uint32_t ANumeroCours) {
  // A number absent from the table counts as not being a father.
  const TypeCours* c = ABase.XiCours()->TrouverArticle(ANumeroCours);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

// --- TContrainteRecreation

bool TContrainteRecreation::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeCours* cours = Base()->XiCours()->TrouverArticle(ctx.CoursAEvaluer.Numero);
  if (!cours || !cours->AvecInterClasse || !EstClasseOuPartie(ctx.RessourceAEvaluer.Genre))
    return false;
  TXiRecreation& recreations = *Base()->XiRecreation();
  TParcoursIndex p = recreations.DebutParcours();
  // One active break is enough, so the walk stops there; with none, Appliquer would have nothing
  // to forbid.
  for (const TypeRecreation* r = nullptr; recreations.ParcoursSuivant(p, r);)
    if (r->Active) return true;
  return false;
}

void TContrainteRecreation::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  // The counters are leased for this call and start at 1, so a single break that a start would
  // straddle is enough to bring it to 0.
  TBailValeursIntermediaires bail(AValeursPlaces);
  bail->InitialiserValeurs(1, ADomaine);
  FValeursIntermediaires = bail.get();
  FDomaine = ADomaine;
  // Declared after the lease and therefore destroyed before it: the member is null again before
  // the leased table is given up, whichever way the method ends.
  struct TFin {
    TValeursIntermediaires*& V;
    ~TFin() { V = nullptr; }
  } fin{FValeursIntermediaires};

  FPauses.clear();
  TXiRecreation& recreations = *Base()->XiRecreation();
  TParcoursIndex p = recreations.DebutParcours();
  // Place is an index within the day, and the arithmetic below takes the break to fall just before
  // that place. An index beyond the day is dropped, as it would land in the next one.
  for (const TypeRecreation* r = nullptr; recreations.ParcoursSuivant(p, r);)
    if (r->Active && r->Place < ppj) FPauses.push_back(r->Place);

  TXiCours& tableCours = *Base()->XiCours();
  const uint32_t numero = ctx.CoursAEvaluer.Numero;
  PourChaqueCoursTraite(
      *Base(), numero, EstCoursPereHeterogeneDuJeu(*this, *Base(), numero), [&](uint32_t n) {
        const TypeCours& c = tableCours.Article(n);
        // The Place of a son is used as its distance from the start of its father, so the starts
        // forbidden below are those of the father.
        const uint32_t decalage = c.Parente == TypeParenteCours::CoursFils ? c.Place : 0;
        // A course of one place has no inner boundary that a break could cut.
        if (c.Duree <= 1) return;
        for (uint32_t j = 0; j < ctx.InfoBase.JoursParSemaine; ++j) {
          if (!ctx.JourEstAEvaluer(j)) continue;
          // A course straddles the break when it begins before b and ends at b or later. With 8
          // places a day, day 1, b = 4, a duration of 3 and no offset, the last such start is 8 +
          // 4 - 1 = 11 and there are 3 - 1 = 2 of them, 10 and 11. An offset of 2 moves them to 8
          // and 9. A son whose offset is b or more is past the break from any start of the day;
          // that test also keeps the unsigned subtraction from wrapping.
          for (uint32_t b : FPauses)
            if (decalage < b)
              FValeursIntermediaires->DecrementerValSurPlace(
                  FDomaine, j * ppj + b - decalage - 1, c.Duree - 1, nullptr, 1, DiagRecreation,
                  TypeGenreDiagnostic::DiagnoPourCours);
        }
      });
}

// --- TContrainteRepartitionSemaine

bool TContrainteRepartitionSemaine::Applicable(const TypeDomaine& ADomaine) {
  return TContrainteCours::Applicable(ADomaine) &&
         ContexteCours()->AvecOption(oeAvecMeilleurePlace);
}

// Rates the weeks against each other: the further the load of the classes and parts of the course
// lies below its peak in a week, the larger the increment that week receives.
void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  if (ADomaine.EstVide()) return;
  const TContexteContraintesCours& ctx = *ContexteCours();
  FSommeDeltaDureesPlacees = {};
  FDomaine = ADomaine;

  TXiCours& tableCours = *Base()->XiCours();
  TXiRelationCoursRessource& relations = *Base()->XiRelationCoursRessource();
  TRequetesCacheRessourceOccupation& cache = *Base()->RequetesCacheRessourceOccupation();
  const uint32_t numero = ctx.CoursAEvaluer.Numero;
  const TypeCours* evalue = tableCours.TrouverArticle(numero);
  const bool pere = evalue && evalue->Parente == TypeParenteCours::CoursPere;
  TTableauParSemaine<int32_t> occupation{};
  // A father is measured through its sons, each with its own relations, so a class attached to
  // several sons weighs once for each of them.
  PourChaqueCoursTraite(*Base(), numero, pere, [&](uint32_t n) {
    const TypeCours& c = tableCours.Article(n);
    const bool place = EstPoseOuImpose(tableCours.GetEtat(n));
    TTamponNumeros LRelations;
    RelationsDuCoursSurDomaineEnPlace(relations, n, FDomaine, *LRelations);
    for (uint32_t r : *LRelations) {
      const TypeRelationCoursRessource& rel = relations.Article(r);
      if (!EstClasseOuPartie(rel.GenreRessource)) continue;
      int32_t maximum = 0;
      PourChaqueSemaine(FDomaine, [&](int32_t w) {
        int32_t o = int32_t(cache.DureePlaceeRessource(rel.GenreRessource, rel.NumeroRessource, w));
        // The course's own places are taken out of the load, so that its present position does not
        // weigh on the comparison: a load of 12 that includes this course of 2 counts as 10. The
        // result is held at 0 or above.
        if (place && c.DomaineCours.Contient(w)) o = std::max(o - int32_t(c.Duree), 0);
        occupation[w] = o;
        maximum = std::max(maximum, o);
      });
      // A second pass is needed because the maximum is known only once the weeks have been read.
      // Loads of 10, 6 and 8 add 0, 4 and 2 to the sums.
      PourChaqueSemaine(FDomaine,
                        [&](int32_t w) { FSommeDeltaDureesPlacees[w] += maximum - occupation[w]; });
    }
  });

  // With several relations the peaks may fall in different weeks, so no sum need be 0. Taking the
  // smallest away leaves only the differences between weeks. ADomaine is not empty here, so the
  // initial value is replaced.
  int32_t minimum = KValeurMax;
  PourChaqueSemaine(ADomaine,
                    [&](int32_t w) { minimum = std::min(minimum, FSommeDeltaDureesPlacees[w]); });
  const int32_t ppj = int32_t(ctx.InfoBase.PlacesParJour);
  // Held at 1 or above because it divides below.
  const int32_t pps = std::max<int32_t>(int32_t(ctx.InfoBase.PlacesParSequence), 1);
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    // The gap is capped at one day of places, then counted in half sequences, rounded down. With 8
    // places a day and 2 per sequence, a gap of 4 gives 4 and a gap of 20 gives 8; with 4 per
    // sequence, a gap of 1 gives 0 and the week is left alone.
    const int32_t v = std::min(FSommeDeltaDureesPlacees[w] - minimum, ppj) * 2 / pps;
    if (v == 0) return;
    // The same amount goes on each place of the week, so this rule tells weeks apart but not the
    // places within one.
    for (uint32_t q = 0; q <= ctx.InfoBase.PlacesParSemaineMoins1; ++q)
      AValeursPlaces.IncrementerPlace(w, q, v, DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
  });
}

// --- TContrainteRegroupementCoursDePartie

bool TContrainteRegroupementCoursDePartie::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& ctx = *ContexteCours();
  return !ctx.AvecOption(oeAvecPlaceUnique) &&
         ctx.RessourceAEvaluer.Genre == TypeGenreRessource::PartieDivision &&
         ctx.AvecOption(oeAvecMeilleurePlace);
}

// Adds an increment at the places where other parts of the same class already have a course,
// looking only at parts not linked to the evaluated one.
void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t partie = ctx.RessourceAEvaluer.Numero;
  const TypePartieDeClasse* p = Base()->XiPartieDeClasse()->TrouverArticle(partie);
  if (!p) return;
  // Half of the option's value, by integer division: 5 gives 2, and 1 gives 0, which switches the
  // rule off.
  const int32_t increment =
      Base()->ParametresCalculateur()->GetOptionsCalcul(TypeGenreOption::Regroupement) / 2;
  if (increment == 0) return;
  TXiCours& tableCours = *Base()->XiCours();
  TXiRelationCoursRessource& relations = *Base()->XiRelationCoursRessource();
  TRequetesRessource& ressources = *Base()->RequetesRessource();
  TTamponNumeros LParties, LRelations;
  Base()->XiPartieDeClasse()->ListerPartiesDeClasse(p->NumeroClasse, *LParties);
  for (uint32_t q : *LParties) {
    // The link is tested at the effective date of the context, so the same two parts may count for
    // one evaluation and not for another.
    if (q == partie ||
        ressources.SontRessourcesLiees(ctx.DateEffet(), TypeGenreRessource::PartieDivision, partie,
                                       TypeGenreRessource::PartieDivision, q))
      continue;
    RelationsDeRessourceSurDomaineEnPlace(relations, TypeGenreRessource::PartieDivision, q,
                                          ADomaine, *LRelations);
    for (uint32_t r : *LRelations) {
      const TypeRelationCoursRessource& rel = relations.Article(r);
      const uint32_t n = rel.NumeroCours;
      if (n == ctx.CoursAEvaluer.Numero) continue;
      const TypeEtatCours etat = tableCours.GetEtat(n);
      // Courses in these two states are passed over before their place is read.
      if (etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser) continue;
      if (EstCoursPereHeterogeneDuJeu(*this, *Base(), n)) continue;
      const TypeCours& c = tableCours.Article(n);
      // The weeks shared by the course, by this part's relation to it and by the evaluation: a
      // part attached to the course for some weeks counts for those alone.
      const TypeDomaine d = c.DomaineCours * rel.DomaineRelation * ADomaine;
      if (d.EstVide()) continue;
      const uint32_t debut = tableCours.PlaceReelle(c);
      // Increments add up: a place used by courses of two such parts receives the amount twice.
      // The second bound keeps a course near the end of the week inside the grid.
      for (uint32_t place = debut;
           place < debut + c.Duree && place <= ctx.InfoBase.PlacesParSemaineMoins1; ++place)
        AValeursPlaces.IncrementerPlace(d, place, increment, DiagAucun,
                                        TypeGenreDiagnostic::DiagnoPourRessource);
    }
  }
}

// --- TContrainteRepartitionQuinzaineMemeMatiere

bool TContrainteRepartitionQuinzaineMemeMatiere::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& ctx = *ContexteCours();
  if (!Base()->ParametresCalculateur()->GetOptionsCalculQuinzaines().Contient(
          oqRepartirQuinzaineMemeMatiere) ||
      ctx.AvecOption(oeAvecPermutations) || !EstClasseOuPartie(ctx.RessourceAEvaluer.Genre))
    return false;
  const TypeCours* cours = Base()->XiCours()->TrouverArticle(ctx.CoursAEvaluer.Numero);
  // A course held in both weeks has no side to choose, so there is nothing to balance for it.
  return cours && cours->Periode != TypeGenrePeriode::SemaineAB;
}

void TContrainteRepartitionQuinzaineMemeMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  FNbCoursQMemeSemaine = TFixedArrayOfTypeValeur();
}

// Adds to the weekly totals the duration of a cousin that shares a subject with the evaluated
// course; nothing is forbidden until Finaliser has the totals of both sides.
void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  const TypeCours& k = CoursCourant();
  // A cousin held in both weeks favours neither side and is left out of the comparison.
  if (k.Periode == TypeGenrePeriode::SemaineAB) return;
  const TypeEtatCours etat = Base()->XiCours()->GetEtat(k.Ident);
  if (etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser) return;
  const TContexteContraintesCours& ctx = *ContexteCours();
  FMatieres.clear();
  // The subjects are asked for over the full mask of weeks; the limit to ADomaine comes
  // afterwards, on the weeks that receive the duration.
  Base()->RequetesCoursDeRessource()->MatieresDeCoursPourRessource(
      ctx.DateEffet(), k.Ident, ctx.RessourceAEvaluer.Genre, ctx.RessourceAEvaluer.Numero, true,
      TypeDomaine::DepuisValeur(TypeDomaine::Masque), FMatieres);
  const TypeDomaine semaines = k.DomaineCours * ADomaine;
  // The table adds up durations, not a number of courses: cousins of 2 places and 1 place with a
  // shared subject in the same week give 3.
  for (uint32_t m : FMatieres)
    if (ctx.NumerosMatieresAEvaluer.Contains(m))
      FNbCoursQMemeSemaine.Ajouter(int32_t(k.Duree), semaines);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const auto* annee = Base()->ParametresAnnee();
  const TypeDomaine da = annee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaine;
  const TypeDomaine db = annee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * ADomaine;
  // Each side is represented by its heaviest week, not by the sum of its weeks. The floor of 0
  // lets a side without any total compare as unloaded.
  const int32_t va = std::max(FNbCoursQMemeSemaine.GetValeur(da, MM_ValMax), 0);
  const int32_t vb = std::max(FNbCoursQMemeSemaine.GetValeur(db, MM_ValMax), 0);
  // Equal sides leave the course free to go on either.
  if (va != vb) {
    const bool lourdeB = va < vb;
    const TypeCours& evalue = Base()->XiCours()->Article(ctx.CoursAEvaluer.Numero);
    // A course already on the heavier side is not forbidden anything here. With 4 for week A and 2
    // for week B, A is the heavier: a SemaineB course is kept out of the A weeks, while a SemaineA
    // course is left alone.
    const bool surLaLourde = lourdeB ? evalue.Periode == TypeGenrePeriode::SemaineB
                                     : evalue.Periode == TypeGenrePeriode::SemaineA;
    const TypeDomaine lourde = lourdeB ? db : da;
    if (!surLaLourde && !lourde.EstVide()) {
      // When a single place is evaluated, the ban is limited to that place; otherwise it runs over
      // the grid from place 0 to the last one, in the weeks of the heavier side.
      if (ctx.AvecOption(oeAvecPlaceUnique))
        AValeursPlaces.InterdireSurPlace(lourde, ctx.CoursAEvaluer.PlaceUnique,
                                         ctx.CoursAEvaluer.Duree, nullptr, DiagRepartitionQuinzaine,
                                         TypeGenreDiagnostic::DiagnoPourCours);
      else
        AValeursPlaces.Interdire(lourde, 0, ctx.InfoBase.PlacesParSemaineMoins1, 0, nullptr,
                                 nullptr, DiagRepartitionQuinzaine,
                                 TypeGenreDiagnostic::DiagnoPourCours, true);
    }
  }
  // The totals are cleared whether or not a side was forbidden, so none are carried over to the
  // next evaluation.
  FNbCoursQMemeSemaine = TFixedArrayOfTypeValeur();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace tessaron
