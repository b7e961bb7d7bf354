/*
 * Seeds a course evaluation with what depends on the course rather than on a resource: half-day
 * limits, lunch service states, then forbidden or weighted places. The two initialisation
 * constraints write into the shared course context, clearing their part of it before filling it
 * day by day and week by week. The three course constraints leave the context untouched and write
 * forbidden ranges, bonuses and penalties into the AValeursPlaces they receive. In both groups
 * Appliquer first runs the inherited version and then works on the weeks of ADomaine. Place
 * numbers count from 0 within a week, and the ranges given to Interdire include both ends.
 */
#include "school/engine/ContraintesInitialisationCours.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <type_traits>

#include "database/IndexXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/RemplissageServicesSubstitut.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesDisponibiliteRessource.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {

// One and the same array is handed to either RemplissageServicesSubstitut or EffectifsDemiPension,
// so the three aliases must name one type. If one of them changes shape, the build stops here.
static_assert(std::is_same_v<TypeTableauRemplissageDP, TypeRemplissageServicesDP>);
static_assert(std::is_same_v<TypeTableauRemplissageDP, TypeEffectifsDemiPension>);

// Half of the divisor is added to the absolute product before a truncating division, and the sign
// is put back afterwards. MulDiv(5, 100, 8) computes (500 + 4) / 8 = 63 for an exact 62.5, and
// MulDiv(-5, 100, 8) gives -63. The quotient is narrowed to 32 bits, so it has to fit.
int32_t MulDiv(int32_t A, int32_t B, int32_t C) {
  const int64_t p = int64_t(A) * int64_t(B);
  const int64_t c = int64_t(C);
  const int64_t q = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
  return int32_t((p < 0) != (c < 0) ? -q : q);
}

// --- TContrainteInitialisationInfosDJ

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  // Emptied before the loop because days that are not evaluated are skipped below and would
  // otherwise keep the limits of an earlier evaluation.
  ctx.ViderInfosDJ();
  const auto* g = Base()->ParametresGrille();
  const TypeLimitesDemiJournees limites{g->GetFinDemiPension(), g->GetDebutDemiPension()};
  for (uint32_t d = 0; d < ctx.InfoBase.JoursParSemaine && d < KNombreJoursSemaine; ++d) {
    if (!ctx.JourEstAEvaluer(d)) continue;
    PourChaqueSemaine(ADomaine, [&](int32_t w) { ctx.InfosDJ.SetDJAvant(d, w, limites); });
  }
}

// --- TContrainteInitialisationInfosDP

bool TContrainteInitialisationInfosDP::Applicable(const TypeDomaine& ADomaine) {
  return TContrainteCours::Applicable(ADomaine) &&
         Base()->ParametresGrille()->GetActivationDemiPension();
}

void TContrainteInitialisationInfosDP::LireRemplissage(const TypeDomaine& ADomaine, uint32_t ACours,
                                                       TypeTableauRemplissageDP& ARemplissage) {
  if (ContexteCours()->PourSubstitut)
    RemplissageServicesSubstitut(*Base(), ADomaine, ACours, ARemplissage);
  else
    Base()->RequetesCacheOccupation()->EffectifsDemiPension(ADomaine, ACours, ARemplissage);
}

// Looks for a precalculated count first: an entry keyed 0xFFFFFFFF among the room occurrences
// gives the answer without a query. Otherwise the classes attached to the course over ADomaine are
// counted.
int32_t TContrainteInitialisationInfosDP::NombreClasses(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  for (const auto& [salle, nombre] : ctx.NbOccurrencesSallesNecessairesPrecalculees)
    if (salle == 0xFFFFFFFF) return int32_t(nombre);
  FClasses.clear();
  Base()->RequetesCoursDeRessource()->ClassesDuCours(ctx.CoursAEvaluer.Numero, ADomaine, FClasses);
  int32_t n = int32_t(FClasses.size());
  // A class to be replaced that has number 0 counts as one more class on top of those the query
  // found.
  if (ctx.AvecOption(oeAvecRessourceARemplacer) &&
      ctx.RessourceARemplacer.Genre == TypeGenreRessource::Classe &&
      ctx.RessourceARemplacer.Numero == 0)
    ++n;
  return n;
}

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  ctx.ViderInfosDP();
  const auto* g = Base()->ParametresGrille();
  const bool repartitionGrille = g->GetActivationRepartitionDemiPension();
  // Either setting is enough to read the real fill. With both off, the table stays at zero and n
  // is 0, so each active service gets a rate of 0 and ends up both not full and priority.
  const bool repartir =
      repartitionGrille || Base()->ParametresCalculateur()->GetRepartitionServicesDP();

  // The table is a member kept between calls and exposed by RemplissageDP(), so it is zeroed even
  // when nothing is read into it.
  for (auto& service : FRemplissageDP)
    for (auto& semaine : service) semaine.fill(0);
  if (repartir) LireRemplissage(ADomaine, ctx.CoursAEvaluer.Numero, FRemplissageDP);
  const int32_t n = repartir ? NombreClasses(ADomaine) : 0;

  std::array<bool, 4> actif{};
  std::array<int32_t, 4> effectif{};
  for (int32_t s = 0; s < 4; ++s) {
    actif[size_t(s)] = g->GetServiceDemiPensionActif(s);
    // Raised to at least 1 because this value becomes the divisor of MulDiv, which cannot take 0.
    effectif[size_t(s)] = std::max<int32_t>(int32_t(g->GetEffectifServiceDemiPension(s)), 1);
  }
  for (uint32_t d = 0; d < ctx.InfoBase.JoursParSemaine && d < KNombreJoursSemaine; ++d) {
    if (!ctx.JourEstAEvaluer(d) || !g->GetJoursConcernesDemiPension(int32_t(d))) continue;
    PourChaqueSemaine(ADomaine, [&](int32_t w) {
      TypeInfoDP& e = ctx.InfosDP(d, w);
      e.ServicesNonPleins = 0;
      e.ServicesPrioritaires = 0;
      auto rempli = [&](int32_t s) { return FRemplissageDP[size_t(s)][size_t(w - 1)][d]; };
      int32_t capaciteCommune = 0;
      // Without distribution by the grid, the services share one notional capacity just above the
      // largest fill, so rates merely rank them. With fills 30, 20, 0, 10 and n = 2 the capacity
      // is 33 and the rates are 97, 67, 6 and 36, which makes the third service the priority if it
      // is active. Inactive services still count in the maximum.
      if (!repartitionGrille) {
        int32_t plusGrand = rempli(0);
        for (int32_t s = 1; s < 4; ++s) plusGrand = std::max(plusGrand, rempli(s));
        capaciteCommune = std::max(plusGrand + n + 1, 1);
      }
      // Starting at 100 keeps an overfilled service out of the priorities, while one at exactly
      // 100 ties with the start and enters. With a capacity of 50 and a fill of 49, one added
      // class gives 100 and the service is in both sets; two give 102 and it is in neither.
      int32_t minimum = 100;
      for (int32_t s = 0; s < 4; ++s) {
        if (!actif[size_t(s)]) continue;
        const int32_t capacite = repartitionGrille ? effectif[size_t(s)] : capaciteCommune;
        const int32_t taux = MulDiv(rempli(s) + n, 100, capacite);
        const TypeServicesDP bit = TypeServicesDP(1u << s);
        // A course that brings no class takes no room, so even an overfilled service remains open
        // to it.
        if (taux <= 100 || n == 0) e.ServicesNonPleins |= bit;
        // A strictly lower rate replaces the whole mask and an equal one adds its bit, so the mask
        // holds the services tied at the current minimum.
        if (taux < minimum) {
          minimum = taux;
          e.ServicesPrioritaires = bit;
        } else if (taux == minimum) {
          e.ServicesPrioritaires |= bit;
        }
      }
    });
  }
}

// --- TContraintePeriodesClotureesCours

void TContraintePeriodesClotureesCours::Appliquer(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t derniere = ctx.InfoBase.PlacesParSemaineMoins1;
  const TypeCours& cours = Base()->XiCours()->Article(ctx.CoursAEvaluer.Numero);
  const TypeDomaine clotures =
      ADomaine * Base()->RequetesDomaines()->DomaineCloturesDeCalendrier(cours.NumeroCalendrier);
  if (!clotures.EstVide())
    AValeursPlaces.Interdire(clotures, 0, derniere, 0, nullptr, nullptr, DiagPeriodeCloturee,
                             TypeGenreDiagnostic::DiagnoPourCours, true);
  // The fortnight check concerns fathers; other courses stop after the calendar closures.
  if (cours.Parente != TypeParenteCours::CoursPere) return;
  TypeDomaine incoherent;
  Base()->RequetesCours()->DomaineQuinzaineIncomplete(ctx.CoursAEvaluer.Numero, ADomaine,
                                                      incoherent);
  // The prohibition applies when the whole of ADomaine is incoherent. If a single evaluated week
  // is coherent, nothing is forbidden here. The emptiness test comes first because an empty
  // ADomaine would be included in an empty set.
  if (!incoherent.EstVide() && ADomaine <= incoherent)
    AValeursPlaces.Interdire(incoherent, 0, derniere, 0, nullptr, nullptr, DiagChoixSemaineCours,
                             TypeGenreDiagnostic::DiagnoPourCours, true);
}

// --- TContrainteJoursFeries

void TContrainteJoursFeries::Appliquer(TValeursPlaces& AValeursPlaces,
                                       const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t derniere = ctx.InfoBase.PlacesParSemaineMoins1;
  constexpr TypeGenreDiagnostic genre = TypeGenreDiagnostic::DiagnoPourCours;

  const TypeDomaine chomees = ADomaine * Base()->RequetesDomaines()->DomaineSemainesChomees();
  if (!chomees.EstVide())
    AValeursPlaces.Interdire(chomees, 0, derniere, 0, nullptr, nullptr, DiagJourFerie, genre, true);

  const TRequetesPlaces& places = *Base()->RequetesPlaces();
  auto interdire = [&](int32_t ASemaine, uint32_t ADebut, uint32_t AFin) {
    if (ASemaine < KPremiereSemaineDomaine || ASemaine > KDerniereSemaineDomaine) return;
    AValeursPlaces.Interdire(ASemaine, ADebut, AFin, 0, nullptr, nullptr, DiagJourFerie, genre,
                             true);
  };
  TXiJourFerie& feries = *Base()->XiJourFerie();
  TParcoursIndex p = feries.DebutParcours();
  for (const TypeJourFerie* f = nullptr; feries.ParcoursSuivant(p, f);) {
    const int32_t a = places.PremierePlaceAbsolueDeDate(f->DateDebut);
    const int32_t c = places.PremierePlaceAbsolueDeDate(f->DateFin);
    // A negative place means the date has no position in the grid, so the holiday is skipped.
    if (a < 0 || c < 0) continue;
    uint32_t debut = 0, fin = 0;
    int32_t semaineDebut = 0, semaineFin = 0;
    if (!places.BornesPlacesTravaillees(a, c, debut, fin, semaineDebut, semaineFin)) continue;
    // fin may be any place of the last day: with 20 places per day, 47 becomes 47 - 7 + 19 = 59,
    // the last place of the day that starts at 40.
    fin = fin - fin % ppj + ppj - 1;  // to the end of the last day
    if (semaineDebut == semaineFin) {
      interdire(semaineDebut, debut, fin);
      continue;
    }
    // A holiday over several weeks is cut into the tail of the first, the head of the last and
    // whole weeks in between. From week 8 to week 10, week 8 is closed from debut on, week 9
    // entirely and week 10 up to fin.
    if (ADomaine.Contient(semaineDebut)) interdire(semaineDebut, debut, derniere);
    if (ADomaine.Contient(semaineFin)) interdire(semaineFin, 0, fin);
    for (int32_t w = semaineDebut + 1; w < semaineFin; ++w)
      if (ADomaine.Contient(w)) interdire(w, 0, derniere);
  }
}

// --- TContrainteIndisponibilitesEtVoeuxCours

bool TContrainteIndisponibilitesEtVoeuxCours::Applicable(const TypeDomaine& ADomaine) {
  return TContrainteCours::Applicable(ADomaine) &&
         !ContexteCours()->CoursAEvaluerPlus.FilsDePereNonPlace;
}

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& AValeursPlaces,
                                                        const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  constexpr TypeGenreDiagnostic genre = TypeGenreDiagnostic::DiagnoPourCours;
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  const uint32_t numeroPere = ctx.CoursAEvaluerPlus.NumeroPere;
  TXiCours& tableCours = *Base()->XiCours();
  // Week choice, wishes, unavailabilities and the identity used for grouping are read from the
  // father's number, not from the evaluated course's. The record is copied, so later reads of the
  // table cannot alter it.
  const TypeCours pere = tableCours.Article(numeroPere);

  // The father's week choice.
  const auto* annee = Base()->ParametresAnnee();
  TypeDomaine choix;
  // Each fortnight the father does not carry adds its weeks to choix, the weeks to forbid. A
  // father with S1 alone has its QZ2 weeks forbidden, and the QZ1 weeks go on to the wishes below.
  if (!pere.ChoixSemaine.Contient(TypeSemaineFrequence::S1))
    choix = choix + annee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaine;
  if (!pere.ChoixSemaine.Contient(TypeSemaineFrequence::S2))
    choix = choix + annee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * ADomaine;
  if (!choix.EstVide())
    for (uint32_t q = 0; q <= ctx.InfoBase.PlacesParSemaineMoins1; ++q)
      if (ctx.PlaceEstAEvaluer(q))
        AValeursPlaces.InterdireSurPlace(choix, q, duree, nullptr, DiagChoixSemaineCours, genre);

  // The weeks left.
  const TypeDomaine reste = ADomaine - choix;
  if (reste.EstVide()) return;
  FDomaine = reste;
  FValeursPlaces = &AValeursPlaces;
  // The destructor resets the member on every way out, including the early return below and an
  // exception, so the pointer does not outlive the call.
  struct TFin {
    TValeursPlaces*& V;
    ~TFin() { V = nullptr; }
  } fin{FValeursPlaces};

  // The course's wishes and unavailabilities.
  const TypeDiagnostics& inactifs = ctx.DiagnosticsInactifs();
  const bool placeUnique = ctx.AvecOption(oeAvecPlaceUnique);
  const bool soupleActif = !inactifs.Contient(DiagIndisponibiliteSoupleCours);
  const int32_t voeu =
      Base()->ParametresCalculateur()->GetOptionsCalcul(TypeGenreOption::VoeuCours);
  TXiDisponibilite& dispos = *Base()->XiDisponibilite();
  PourChaqueDisponibilite(
      dispos, TypeGenreArticleDispo::GA_Cours, numeroPere, reste, [&](const TypeDisponibilite& r) {
        const TypeDomaine d = FDomaine * (r.DomaineDisponibilite * ADomaine);
        // A record starting after the week's last place is ignored, and one that merely runs past
        // it is cut there.
        if (d.EstVide() || r.PlaceDebut > ctx.InfoBase.PlacesParSemaineMoins1) return;
        const uint32_t derniere = std::min(r.PlaceFin, ctx.InfoBase.PlacesParSemaineMoins1);
        switch (r.GenreDisponibilite) {
          case GD_Voeu:
            if (placeUnique) break;
            for (uint32_t q = r.PlaceDebut; q <= derniere; ++q)
              AValeursPlaces.IncrementerSurPlace(d, q, duree, nullptr, voeu, DiagVoeuCours, genre);
            break;
          case GD_IndisponibiliteSouple:
            if (placeUnique && !soupleActif) break;
            for (uint32_t q = r.PlaceDebut; q <= derniere; ++q) {
              if (!ctx.JourDeLaPlaceEstAEvaluer(q)) continue;
              // The penalty applies whether or not the diagnostic is active; the prohibition that
              // follows depends on it. Switching the diagnostic off thus turns a soft
              // unavailability into a mere dislike of the place.
              AValeursPlaces.IncrementerSurPlace(d, q, duree, nullptr, -10, DiagAucun, genre);
              if (soupleActif)
                AValeursPlaces.InterdireSurPlace(d, q, duree, nullptr,
                                                 DiagIndisponibiliteSoupleCours, genre);
            }
            break;
          case GD_IndisponibiliteDure:
            for (uint32_t q = r.PlaceDebut; q <= derniere; ++q)
              if (ctx.JourDeLaPlaceEstAEvaluer(q))
                AValeursPlaces.InterdireSurPlace(d, q, duree, nullptr, DiagIndisponibiliteCours,
                                                 genre);
            break;
          default:
            break;
        }
      });

  // The other occurrences of the same course pull it towards their places.
  const int32_t regroupement =
      Base()->ParametresCalculateur()->GetOptionsCalcul(TypeGenreOption::Regroupement) / 2;
  // The setting was halved by integer division, so a value of 1 also gives 0 and ends here.
  if (regroupement == 0) return;
  // The identifier and calendar index read in place: nothing allocated.
  TIndexComparaison_& index = *tableCours.IndexIdentifiantCalendrier();
  TypeCours cle;
  cle.IdentifiantCours = pere.IdentifiantCours;
  cle.NumeroCalendrier = pere.NumeroCalendrier;
  bool trouve = false;
  // Courses sharing identifier and calendar are neighbours in the index, so the walk starts at the
  // found position and moves up. trouve does not change inside the loop: it ends on a zero number
  // or on the first record with another key.
  for (int32_t p = index.ChercherPosition(&cle, 2, trouve); trouve; ++p) {
    const uint32_t n = index.NumeroDeRang(p);
    if (n == 0) break;
    const TypeCours& k = tableCours.Article(n);
    if (k.IdentifiantCours != cle.IdentifiantCours || k.NumeroCalendrier != cle.NumeroCalendrier)
      break;
    if (n == ctx.CoursAEvaluer.Numero) continue;
    const TypeEtatCours etat = tableCours.GetEtat(n);
    // Occurrences that are neither placed nor imposed have no position to pull towards.
    if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose) continue;
    const uint32_t place = tableCours.PlaceReelle(tableCours.Article(n));
    if (place > ctx.InfoBase.PlacesParSemaineMoins1) continue;
    AValeursPlaces.IncrementerSurPlace(reste, place, duree, nullptr, regroupement, DiagAucun,
                                       genre);
  }
}

}  // namespace tessaron
