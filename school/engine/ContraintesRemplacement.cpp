/*
 * Turns a teacher's priority places, the gaps between the courses of the day and the half-days of
 * presence into bans on places for a replacement course, or into a lower score when the gap
 * diagnostic is off. The priority class does its work in one pass over the teacher's
 * availabilities. The other two gather facts cousin by cousin and decide in Finaliser, so a cousin
 * applied after that has no effect on the result. Bans are recorded against the resource, each
 * under its own diagnostic.
 */
#include "school/engine/ContraintesRemplacement.h"

#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesDisponibiliteRessource.h"
#include "school/engine/ValeursPlaces.h"

namespace tessaron {

namespace contraintes_remplacement {

constexpr TypeGenreDiagnostic KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

bool EstProfesseur(const TContexteContraintesCours& ACtx) {
  return ACtx.RessourceAEvaluer.Genre == TypeGenreRessource::Professeur;
}

bool Actif(const TContexteContraintesCours& ACtx, TypeDiagnostic ADiagnostic) {
  return !ACtx.DiagnosticsInactifs().Contient(ADiagnostic);
}

// The cap keeps day indexes, including those into FOccupation, below KNombreJoursSemaine even when
// the grid declares more days.
uint32_t NombreJours(const TContexteContraintesCours& ACtx) {
  return std::min<uint32_t>(ACtx.InfoBase.JoursParSemaine, KNombreJoursSemaine);
}

}  // namespace contraintes_remplacement

namespace crp = contraintes_remplacement;

// --- TContraintePrioriteRemplacementProf

void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  if (!crp::EstProfesseur(ctx)) return;
  const uint32_t pps = ctx.InfoBase.PlacesParSemaine, duree = ctx.CoursAEvaluer.Duree;
  struct Regle {
    TypeDiagnostic Diagnostic;
    TypeGenreDisponibilite Genre;
  };
  constexpr Regle KRegles[] = {{DiagRemplacementHorsPriorite1, GD_Priorite1},
                               {DiagRemplacementHorsPriorite2, GD_Priorite2}};
  for (const Regle& r : KRegles) {
    if (!crp::Actif(ctx, r.Diagnostic)) continue;
    // Each place starts with every evaluated week and loses the weeks that a matching availability
    // covers, so what remains is where the place lacks this priority. A teacher with no
    // availability of this kind keeps every week everywhere, and each evaluated place is then
    // forbidden. The refill also wipes what the previous rule left.
    FSemaines.assign(pps, ADomaine);
    PourChaqueDisponibilite(*Base()->XiDisponibilite(), TypeGenreArticleDispo::GA_Professeur,
                            ctx.RessourceAEvaluer.Numero, ADomaine,
                            [&](const TypeDisponibilite& d) {
                              if (d.GenreDisponibilite != r.Genre) return;
                              // PlaceFin is inclusive. The test on pps keeps 0 - 1 from wrapping
                              // to a huge end on an empty grid.
                              const uint32_t fin = std::min(d.PlaceFin, pps ? pps - 1 : 0);
                              for (uint32_t q = d.PlaceDebut; q <= fin && q < pps; ++q)
                                FSemaines[q].EnleverDomaine(d.DomaineDisponibilite);
                            });
    // The ban carries the course's duration, so it also reaches earlier starts: with a duration of
    // 2, a place 7 outside the priority rules out a start at 6 as well.
    for (uint32_t q = 0; q < pps; ++q)
      if (!FSemaines[q].EstVide() && ctx.PlaceEstAEvaluer(q))
        AValeursPlaces.InterdireSurPlace(FSemaines[q], q, duree, ctx.Masque(), r.Diagnostic,
                                         crp::KPourRessource);
  }
}

// --- TContrainteRemplacementDansTrou

bool TContrainteRemplacementDansTrou::Applicable(const TypeDomaine& ADomaine) {
  return TContrainteIndirecteCours::Applicable(ADomaine) && crp::EstProfesseur(*ContexteCours());
}

void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const size_t n = size_t(ContexteCours()->InfoBase.PlacesParSemaine) * KSemaines;
  // Zero can mean none because a cousin that follows a course of at least one place starts at
  // in-day place 1 or later, and a previous cousin's end is at least 1. Refilling also drops the
  // gap lengths that the last Finaliser wrote over the starts.
  FPremierePlaceCousinSuivant.assign(n, 0);
  FPlaceApresCousinPrecedent.assign(n, 0);
}

void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces& AValeursPlaces,
                                                const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeCours& k = CoursCourant();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t p = Base()->XiCours()->PlaceReelle(k);
  const uint32_t d = p / ppj;
  if (d >= crp::NombreJours(ctx) || !ctx.JourEstAEvaluer(d)) return;
  const uint32_t debutJour = d * ppj, dernierJour = debutJour + ppj - 1;
  // With 10 places a day, a cousin at p = 14 lasting 2 and n = 1 give pos = 4 and apres = 6.
  // Starts 10 to 13 get a next cousin at 4, starts 16 to 19 a previous end at 6, and starts 14 and
  // 15, which overlap the cousin, get nothing from it. The test p >= n comes first because p - n
  // is unsigned.
  const uint32_t pos = p % ppj, apres = pos + k.Duree, n = ctx.CoursAEvaluer.Duree;
  // Starts before the cousin whose course would end by its start.
  if (p >= n && p - n >= debutJour)
    for (uint32_t q = debutJour; q <= p - n; ++q)
      PourChaqueSemaine(ADomaine, [&](int32_t w) {
        uint32_t& v = FPremierePlaceCousinSuivant[Case(q, w)];
        // The nearest cousin wins whatever order the cousins come in: the smallest start here, the
        // largest end in the loop below.
        v = v == 0 ? pos : std::min(v, pos);
      });
  // Starts after its end.
  for (uint32_t q = p + k.Duree; q <= dernierJour; ++q)
    PourChaqueSemaine(ADomaine, [&](int32_t w) {
      uint32_t& v = FPlaceApresCousinPrecedent[Case(q, w)];
      v = v == 0 ? apres : std::max(v, apres);
    });
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces& AValeursPlaces,
                                                const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const TypeCours* cours = Base()->XiCours()->TrouverArticle(ctx.CoursAEvaluer.Numero);
  // With a duration of 1 and a sequence of 2 places the limit is 3: a gap from 3 to 6 is accepted,
  // one from 3 to 7 is not.
  const uint32_t limite =
      (cours ? cours->Duree : ctx.CoursAEvaluer.Duree) + ctx.InfoBase.PlacesParSequence;
  const bool interdire = crp::Actif(ctx, DiagRemplacementHorsTrou);
  const uint64_t domaine = ADomaine.Valeur();
  for (uint32_t d = 0; d < crp::NombreJours(ctx); ++d) {
    if (!ctx.JourEstAEvaluer(d)) continue;
    for (uint32_t q = d * ppj; q < (d + 1) * ppj; ++q) {
      uint32_t* suivant = &FPremierePlaceCousinSuivant[Case(q, 0)];
      const uint32_t* precedent = &FPlaceApresCousinPrecedent[Case(q, 0)];
      // Every week in one branch-free pass: alone (no cousin before or
      // after), or in a gap too wide; the gap's length replaces the next
      // start.
      uint64_t mauvaises = 0;
      for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
        const uint32_t avant = precedent[w], apres = suivant[w];
        const bool seul = avant == 0 || apres == 0;
        const uint32_t longueur = apres > avant ? apres - avant : 0;
        // From here the cell holds a gap length, so PremierePlaceCousinSuivant no longer returns a
        // place for it. Weeks without a neighbour on both sides keep their old value.
        if (!seul) suivant[w] = longueur;
        // Bit w stands for week w. Cells still at 0 count as alone, so the mask with the domain
        // below is what keeps weeks outside the evaluation from being forbidden.
        mauvaises |= uint64_t(seul || longueur > limite) << w;
      }
      const TypeDomaine semaines = TypeDomaine::DepuisValeur(mauvaises & domaine);
      if (semaines.EstVide()) continue;
      if (interdire)
        AValeursPlaces.InterdireSurPlace(semaines, q, 0, nullptr, DiagRemplacementHorsTrou,
                                         crp::KPourRessource);
      else
        AValeursPlaces.IncrementerSurPlace(semaines, q, 0, nullptr, -1, DiagAucun,
                                           crp::KPourRessource);
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteRemplacementOuDejaPresent

bool TContrainteRemplacementOuDejaPresent::Applicable(const TypeDomaine& ADomaine) {
  return TContrainteRepartitionDemiJournees::Applicable(ADomaine) &&
         crp::EstProfesseur(*ContexteCours());
}

void TContrainteRemplacementOuDejaPresent::Finaliser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const auto* g = Base()->ParametresGrille();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour, duree = ctx.CoursAEvaluer.Duree;
  const uint32_t debutDP = g->GetDebutDemiPension(), finDP = g->GetFinDemiPension();
  const bool journee = crp::Actif(ctx, DiagRemplacementHorsJourneePresence);
  const bool demiJournee = crp::Actif(ctx, DiagRemplacementHorsDemiJourneePresence);
  const TMasqueCours* masque = ctx.Masque();
  for (uint32_t d = 0; d < crp::NombreJours(ctx); ++d) {
    if (!ctx.JourEstAEvaluer(d)) continue;
    const uint32_t debutJour = d * ppj, dernier = debutJour + ppj - 1;
    // The teacher counts as present in a zone only in weeks found both in FDomaineOuCousins and in
    // that zone's occupation; the rest of ADomaine comes back as absent.
    auto absentes = [&](TypeZoneDemiJournee AZone) {
      return ADomaine - (FDomaineOuCousins * FOccupation[d][AZone]);
    };
    const TypeDomaine horsJour = absentes(zdJournee);
    if (!horsJour.EstVide() && journee)
      AValeursPlaces.Interdire(horsJour, debutJour, dernier, 0, nullptr, nullptr,
                               DiagRemplacementHorsJourneePresence, crp::KPourRessource, true);
    if (!demiJournee) continue;
    // The morning runs to the end of the lunch break, the afternoon from its
    // start; both are kept within the day.
    const TypeDomaine horsMatin = absentes(zdMatin);
    // With 10 places a day, debutDP = 4 and finDP = 6, day 1 gives 10 to 15 for the morning and 14
    // to 19 for the afternoon, so absence from either half forbids the lunch places 14 and 15. A
    // finDP of 0 is skipped because the range would end before the day starts.
    if (!horsMatin.EstVide() && finDP != 0)
      AValeursPlaces.Interdire(horsMatin, debutJour, debutJour + std::min(finDP, ppj) - 1, duree,
                               masque, nullptr, DiagRemplacementHorsDemiJourneePresence,
                               crp::KPourRessource, true);
    const TypeDomaine horsSoir = absentes(zdSoir);
    if (!horsSoir.EstVide() && debutDP < ppj)
      AValeursPlaces.Interdire(horsSoir, debutJour + debutDP, dernier, duree, masque, nullptr,
                               DiagRemplacementHorsDemiJourneePresence, crp::KPourRessource, true);
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace tessaron
