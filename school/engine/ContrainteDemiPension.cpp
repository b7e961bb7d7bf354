/*
 * Works out, for one resource at a time, at which starts a course leaves that resource a lunch
 * service, and what half-day limits result. Applicable sets the resource's lunch days, Initialiser
 * then loads two tables of service bits per start and week, Appliquer takes off the services a
 * placed cousin occupies, and Finaliser turns what is left into half-day limits and a bonus. The
 * set of free services per day and week passes between these steps through InfosDP in the shared
 * context. The results go to InfosDJ, tagged with the resource, where DJEmpietees reads them back.
 */
#include "school/engine/ContrainteDemiPension.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/GroupesSemaines.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/people/RequetesContraintes.h"

namespace tessaron {

namespace contrainte_demi_pension {

constexpr TypeGenreDiagnostic KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// The longest run of consecutive places of the set.
uint32_t PlusLongueSuite(const TypeEnsemblePlaces& APlaces) {
  // The running count falls back to 0 at a place outside the set, while the best one is kept:
  // places 0, 1, 4, 5 and 6 give 3.
  uint32_t meilleure = 0, courante = 0;
  for (int32_t p = 0; p < 256; ++p) {
    courante = APlaces.Contient(p) ? courante + 1 : 0;
    meilleure = std::max(meilleure, courante);
  }
  return meilleure;
}

// An inactive service leaves its bit at 0 without shifting the others: with services 0 and 2
// active the result is 5. Bit n therefore means service n in InfosDP and in both tables of values.
TypeServicesDP ServicesActifs(const TypeInfosDemiPension& ADP) {
  TypeServicesDP r = 0;
  for (size_t s = 0; s < ADP.Services.size(); ++s)
    if (ADP.Services[s].Actif) r |= TypeServicesDP(1u << s);
  return r;
}

}  // namespace contrainte_demi_pension

namespace cdp = contrainte_demi_pension;

TContrainteDeDemiPension::TContrainteDeDemiPension(TBaseXiSco* ABase,
                                                   const TypeDiagnostics& ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// The constraint set answers when it implements the interface. Otherwise any father course counts
// as heterogeneous, and a course not found in the base does not.
bool TContrainteDeDemiPension::EstCoursPereHeterogene() const {
  const uint32_t n = ContexteCours()->CoursAEvaluer.Numero;
  if (const auto* jeu = dynamic_cast<const IJeuContraintesMatieres*>(Jeu()))
    return jeu->EstCoursPereHeterogene(n);
  const TypeCours* c = Base()->XiCours()->TrouverArticle(n);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

// Besides answering, this stores FJoursConcernesRessource, which Initialiser and
// DiagnosticSiConcerne read, so it has to run for a resource before they do. The refusals above
// that assignment leave the previous resource's days in place.
bool TContrainteDeDemiPension::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  if (!Base()->ParametresGrille()->GetActivationDemiPension()) return false;
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeRessourceContexte& r = ctx.RessourceAEvaluer;
  if (r.Genre == TypeGenreRessource::Salle) return false;
  // A teacher record standing for several occurrences is refused: a lunch lost by one of them
  // would say nothing of the others.
  if (r.Genre == TypeGenreRessource::Professeur) {
    const TypeProfesseur* p = Base()->XiProfesseur()->TrouverArticle(r.Numero);
    if (!p || p->NombreDOccurences != 1) return false;
  }
  // A group has no lunch day of its own: with an empty mask its bits are still counted, but
  // DiagnosticSiConcerne answers DiagAucun for each day.
  FJoursConcernesRessource =
      r.Genre == TypeGenreRessource::Groupe
          ? TypeJoursSemaine(0)
          : Base()->RequetesContraintes()->GetJoursConcernesDemiPension(r.Genre, r.Numero);
  return !CoursCouvreTousLesServices(ADomaine);
}

// When the course meets all the services wherever it starts, no start is better than another and
// Applicable drops the constraint.
bool TContrainteDeDemiPension::CoursCouvreTousLesServices(const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  uint32_t dernierDebut = 0, premiereFin = 0;
  Base()->RequetesPlaces()->PlageCommuneServicesDemiPension(dernierDebut, premiereFin);
  // Signed: a course longer than the day has its last start before 0.
  auto test = [&](int64_t a, int64_t c, int64_t d) {
    // Checks the two extreme starts, which bound those in between. With ppj 10, dernierDebut 5 and
    // premiereFin 5, a course of 7 passes (5 < 0 + 7 and 10 < 7 + 5): its starts 0 to 3 all cross
    // both places. A course of 4 fails on 5 < 4.
    return int64_t(dernierDebut) < a + d && c < d + int64_t(premiereFin);
  };
  const int64_t ppj = ctx.InfoBase.PlacesParJour, duree = ctx.CoursAEvaluer.Duree;
  if (!EstCoursPereHeterogene()) return test(0, ppj, duree);
  const TypeCours* cours = Base()->XiCours()->TrouverArticle(ctx.CoursAEvaluer.Numero);
  // Volatile sons have no fixed places to reason on, so the constraint stays applicable.
  if (cours && cours->CoursFilsVolatiles) return false;
  const TMasqueCours* masque = ctx.Masque();
  if (!masque) return test(0, ppj, duree);
  bool r = false;
  TypeEnsemblePlaces bits;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    if (r) return;
    bits = TypeEnsemblePlaces();
    masque->MasqueHebdomadaire(w, 0, bits);
    const int64_t m = cdp::PlusLongueSuite(bits);
    // The longest run of the week stands in for the duration, taken from the first place at the
    // earliest start and up to the last place at the latest. With ppj 10, duration 6 and places 1
    // to 4, the test asks dernierDebut < 1 + 4 and 9 < 4 + premiereFin: at the last start, 4, the
    // run begins at 5, which must come before premiereFin.
    r = test(masque->PlacesDebut().GetValeurHebdomadaire(w),
             ppj + masque->PlacesFin().GetValeurHebdomadaire(w) - duree + 1, m);
  });
  return r;
}

// Gives DiagAucun when the diagnostic is switched off or the day is not one of the resource's
// lunch days. The callers still make their counts then; just the cause they pass changes. The test
// on AJour keeps the shift within the day mask.
TypeDiagnostic TContrainteDeDemiPension::DiagnosticSiConcerne(TypeDiagnostic ADiagnostic,
                                                              uint32_t AJour) const {
  if (ContexteCours()->DiagnosticsInactifs().Contient(ADiagnostic)) return DiagAucun;
  return AJour < 8 && ((FJoursConcernesRessource >> AJour) & 1) ? ADiagnostic : DiagAucun;
}

void TContrainteDeDemiPension::Initialiser(TValeursPlaces& AValeursPlaces,
                                           const TypeDomaine& ADomaine) {
  // Table 0 follows all the active services and table 1 those still free for the resource.
  // Appliquer and Finaliser address them by these same numbers.
  FixerNbValeursIntermediaires(2);
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  const auto* g = Base()->ParametresGrille();
  g->GetParametresDemiPension(FParametresDP);
  FenetreServicesDemiPension(*Base(), FDebutServicesDP, FFinServicesDP);
  TValeursIntermediaires& actifs = *ValeursIntermediairesNumero(0);
  TValeursIntermediaires& libres = *ValeursIntermediairesNumero(1);
  const bool prof = ctx.RessourceAEvaluer.Genre == TypeGenreRessource::Professeur;
  const TypeServicesDP a = cdp::ServicesActifs(FParametresDP);
  if (ctx.AvecOption(oeAvecDiagnostic)) AValeursPlaces.ViderPlacesJusteNotifiees();
  actifs.InitialiserValeurs(0, ADomaine);
  libres.InitialiserValeurs(0, ADomaine);

  const uint32_t ppj = ctx.InfoBase.PlacesParJour, duree = ctx.CoursAEvaluer.Duree;
  const uint32_t nbJours = std::min<uint32_t>(ctx.InfoBase.JoursParSemaine, KNombreJoursSemaine);
  // The window and the services are kept within the day.
  const uint32_t finFenetre = std::min(FFinServicesDP, ppj);
  const bool diagMaxima = !ctx.DiagnosticsInactifs().Contient(DiagDemiPensionMaximaDepasses);
  // Without diagnostics or traces, the weeks' bit decrements are walked
  // together: the domain form gives each week what the week form gives it.
  const bool parDomaine = actifs.DecrementCumulEnDomaine() && libres.DecrementCumulEnDomaine() &&
                          AValeursPlaces.InterdictionSemainesGroupable();
  for (uint32_t d = 0; d < nbJours; ++d) {
    if (!g->GetJoursConcernesDemiPension(int32_t(d)) || !ctx.JourEstAEvaluer(d)) continue;
    const uint32_t debutJour = d * ppj;
    PlagerViolation(debutJour, debutJour + ppj - 1, pvJournee, 0xFFFFFFFF, 0xFFFFFFFF);
    // The earliest start whose course reaches the window: with the window at 4 and a duration of 3
    // it is 2, covering 2, 3 and 4. A longer course is held at the start of the day, which also
    // keeps the unsigned subtraction from wrapping.
    const uint32_t premierDebut =
        FDebutServicesDP < duree ? debutJour : debutJour + FDebutServicesDP - duree + 1;
    const bool concerne = (FJoursConcernesRessource >> d) & 1;
    const TypeDiagnostic causeActifs = DiagnosticSiConcerne(DiagDemiPensionPasDeService, d);
    const TypeDiagnostic causeLibres = DiagnosticSiConcerne(DiagDemiPensionMaximaDepasses, d);
    // The week form, or the domain form for weeks that load the same
    // services (a week's loading touches that week's values only).
    auto charger = [&](TValeursIntermediaires& AVI, const auto& ASemaines, TypeServicesDP AServices,
                       TypeDiagnostic ACause) {
      // Raises the service bits at the starts that can touch the window; the loop below then takes
      // them off service by service. The test on finFenetre avoids 0 - 1 in unsigned arithmetic.
      if (finFenetre > 0 && premierDebut <= debutJour + finFenetre - 1)
        AVI.IncrementerBits(ASemaines, premierDebut, debutJour + finFenetre - 1, AServices);
      for (size_t s = 0; s < FParametresDP.Services.size(); ++s) {
        const TypeServiceDemiPension& service = FParametresDP.Services[s];
        if (!service.Actif || service.Fin <= service.Debut || service.Debut >= ppj) continue;
        // Service ends are exclusive, hence the - 1. On day 1 of a grid of 10 places, service 1
        // running from 4 to 6 is passed as places 14 to 15 with bit value 2. The mask goes along
        // because a course with holes may spare a service that its full duration would cover.
        AVI.DecrementerBits(ASemaines, debutJour + service.Debut,
                            debutJour + std::min(service.Fin, ppj) - 1, duree, ctx.Masque(),
                            TypeBitSetValeur(1u << s), nullptr, ACause, cdp::KPourRessource, false);
      }
    };
    TGroupesSemaines groupesLibres;
    PourChaqueSemaine(ADomaine, [&](int32_t w) {
      TypeInfoDP& e = ctx.InfosDP(d, w);
      // A teacher starts with all the active services. Other resources start from
      // ServicesNonPleins, which must already be filled for this day and week. Appliquer then
      // reduces ServicesLibres cousin by cousin.
      e.ServicesLibres = prof ? a : e.ServicesNonPleins;
      if (e.ServicesLibres == 0) {
        uint32_t l = FParametresDP.FinDemiPension, h = FParametresDP.DebutDemiPension;
        // With the usual DebutDemiPension below FinDemiPension, say 4 and 8, l is 8 and h is 4, so
        // the window of the services replaces them. Equal values are kept, and l < h then forbids
        // nothing.
        if (h < l) {
          l = FDebutServicesDP;
          h = FFinServicesDP;
        }
        h = std::min(h, ppj);
        if (diagMaxima && l < h && concerne)
          AValeursPlaces.Interdire(w, debutJour + l, debutJour + h - 1, duree, nullptr, nullptr,
                                   DiagDemiPensionMaximaDepasses, cdp::KPourRessource, false);
      }
      if (parDomaine) {
        // Weeks with the same free services are gathered so that one call loads them together. A
        // week with none loads nothing into table 1.
        if (e.ServicesLibres != 0) groupesLibres.Ajouter(e.ServicesLibres, w);
        return;
      }
      charger(actifs, w, a, causeActifs);
      if (e.ServicesLibres != 0) charger(libres, w, e.ServicesLibres, causeLibres);
    });
    if (!parDomaine) continue;
    // The active services do not vary with the week, so one call covers the whole domain. The free
    // ones need one call per distinct set.
    charger(actifs, ADomaine, a, causeActifs);
    for (const TypeGroupeSemaines& groupe : groupesLibres.Groupes())
      charger(libres, groupe.Domaine(), TypeServicesDP(groupe.Cle), causeLibres);
  }
}

void TContrainteDeDemiPension::Appliquer(TValeursPlaces& AValeursPlaces,
                                         const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  const TypeCours& k = CoursCourant();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t p = ctx.PlaceVraieCousin(k);
  const uint32_t d = p / ppj;
  // A place beyond the grid has no lunch to take, and its day would be out of range for InfosDP.
  if (d >= KNombreJoursSemaine || d >= ctx.InfoBase.JoursParSemaine) return;
  // The same two day filters as in Initialiser: a day that was not loaded there must not be
  // decremented here.
  if (!Base()->ParametresGrille()->GetJoursConcernesDemiPension(int32_t(d)) ||
      !ctx.JourEstAEvaluer(d))
    return;
  const uint32_t debutJour = d * ppj, pos = p % ppj, fin = pos + k.Duree;
  PlagerViolation(debutJour, debutJour + ppj - 1, pvJournee, 0xFFFFFFFF, 0xFFFFFFFF);
  TypeServicesDP s = 0;
  for (size_t i = 0; i < FParametresDP.Services.size(); ++i) {
    const TypeServiceDemiPension& service = FParametresDP.Services[i];
    // Both runs exclude their end. A cousin on 3 and 4 meets the service from 4 to 6 (3 < 6 and 4
    // < 5) but not the one from 6 to 8, since 6 < 5 is false.
    if (service.Actif && pos < service.Fin && service.Debut < fin) s |= TypeServicesDP(1u << i);
  }
  if (s == 0) return;
  // Only the weeks in which the cousin's resource is linked to the evaluated one count, for
  // instance two parts that share pupils.
  const TypeDomaine semaines = ctx.DomaineLienStdRcrMemeJour(RelationCourante(), ADomaine);
  if (semaines.EstVide()) return;
  // Recorded before the window is checked, because CalculerLimites reads ServicesLibres in
  // Finaliser whatever the state of the two tables.
  PourChaqueSemaine(semaines,
                    [&](int32_t w) { ctx.InfosDP(d, w).ServicesLibres &= TypeServicesDP(~s); });
  const uint32_t finFenetre = std::min(FFinServicesDP, ppj);
  if (FDebutServicesDP >= finFenetre) return;
  // The starts of the evaluated course that meet the cousin are its own
  // business (non-simultaneity): their weeks are left out.
  const TTableauDomaine* exclus = nullptr;
  if (ctx.GerePlacesOuCousinGenant()) {
    const std::span<const TypeDomaine> genants = ctx.Genants();
    if (!genants.empty()) {
      if (FExclus.NombreIndices() != int32_t(ppj)) FExclus = TTableauDomaine(int32_t(ppj));
      // FExclus is reused from one cousin to the next, so all ppj entries are rewritten. Entries
      // beyond the record are emptied, or an earlier cousin's weeks would linger.
      for (uint32_t i = 0; i < ppj; ++i)
        FExclus.SetDomaine(int32_t(i), i < genants.size() ? genants[i] : TypeDomaine());
      exclus = &FExclus;
    }
  }
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  // The cousin takes the services of s wherever the evaluated course lies. The bits therefore go
  // over the whole window rather than over each service's places, and no mask is given. Both
  // tables lose the same bits under different causes.
  ValeursIntermediairesNumero(0)->DecrementerBits(
      semaines, debutJour + FDebutServicesDP, debutJour + finFenetre - 1, duree, nullptr, s, exclus,
      DiagnosticSiConcerne(DiagDemiPensionPasDeService, d), cdp::KPourRessource, false);
  ValeursIntermediairesNumero(1)->DecrementerBits(
      semaines, debutJour + FDebutServicesDP, debutJour + finFenetre - 1, duree, nullptr, s, exclus,
      DiagnosticSiConcerne(DiagDemiPensionMaximaDepasses, d), cdp::KPourRessource, false);
}

// Fills FAvant, FAvecApres, FApres and FEmpietees for one day and week and returns how many starts
// they describe. On 0, FAvant and FAvecApres are still set but the two arrays are not to be read.
uint32_t TContrainteDeDemiPension::CalculerLimites(uint32_t AJour, int32_t ASemaine,
                                                   bool AHeterogene) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour, duree = ctx.CoursAEvaluer.Duree;
  TypeFenetreServices f;
  const TypeServicesDP libres = ctx.InfosDP(AJour, ASemaine).ServicesLibres;
  FenetreServicesHorsCours(FParametresDP, libres, 0, 0, f);
  FAvant = {f.Minimum, f.Maximum};
  FAvecApres = false;
  // The course's first and last relative places and its places this week.
  const TMasqueCours* masque = ctx.Masque();
  uint32_t a = 0, b = duree ? duree - 1 : 0;
  TypeEnsemblePlaces occupees;
  if (masque) {
    const int32_t pa = masque->PlacesDebut().GetValeurHebdomadaire(ASemaine);
    const int32_t pb = masque->PlacesFin().GetValeurHebdomadaire(ASemaine);
    // The mask has no usable place in this week, so there is no start to describe.
    if (pb < pa || pa < 0) return 0;
    a = uint32_t(pa);
    b = uint32_t(pb);
    masque->MasqueHebdomadaire(ASemaine, 0, occupees);
  } else {
    if (duree == 0) return 0;
    for (uint32_t i = 0; i < duree && i < 256; ++i) occupees.Inclure(int32_t(i));
  }
  // Must come before the next line: a duration above ppj would wrap the unsigned count. With 10
  // places and a duration of 3 there are 8 starts, 0 to 7.
  if (duree == 0 || duree > ppj) return 0;
  const uint32_t n = ppj - duree + 1;
  // The buffers grow to a whole day and are kept between calls. Items from n onwards may be left
  // over from an earlier call.
  if (FApres.size() < n) FApres.resize(ppj);
  if (FEmpietees.size() < n) FEmpietees.resize(ppj);
  if (FAvant.FinMatin < FAvant.DebutSoir) {
    FAvecApres = true;
    for (uint32_t i = 0; i < n; ++i) {
      FApres[i] = FAvant;
      // Starts that miss the free window keep the limits of FAvant. With the window from 4 to 8
      // and a course of 2, starts 3 to 7 are recomputed while start 2, on places 2 and 3, is not.
      if (i + b >= FAvant.FinMatin && i + a < FAvant.DebutSoir) {
        FenetreServicesHorsCours(FParametresDP, libres, i + a, b - a + 1, f);
        FApres[i] = {f.Minimum, f.Maximum};
      }
    }
  }
  const bool unBloc = !AHeterogene;
  // A heterogeneous father is split at its holes; any other course is counted as one block from
  // its first to its last place.
  for (uint32_t i = 0; i < n; ++i)
    CalculerDJEmpietees(FParametresDP, i, a, FEmpietees[i], unBloc, FAvecApres ? FApres[i] : FAvant,
                        occupees, b);
  return n;
}

// The arrays are written only when they mean something. An empty DJApres tells a reader that the
// limits of DJAvant hold at each start.
void TContrainteDeDemiPension::EcrireLimites(uint32_t AJour, int32_t ASemaine, uint32_t ANombre,
                                             bool AAvecApres) {
  TInfosDJ& infos = ContexteCours()->InfosDJ;
  infos.SetDJAvant(AJour, ASemaine, FAvant);
  if (ANombre == 0) return;
  if (AAvecApres)
    std::ranges::copy(std::span(FApres).first(ANombre),
                      infos.SetLongueurDJApres(AJour, ASemaine, ANombre).begin());
  std::ranges::copy(std::span(FEmpietees).first(ANombre),
                    infos.SetLongueurDJEmpietees(AJour, ASemaine, ANombre).begin());
}

// Redoes one day and week on its own, from the current ServicesLibres and the lunch parameters
// read by Initialiser, which must have run before.
void TContrainteDeDemiPension::CalculerLimitesApres(uint32_t AJour, int32_t ASemaine) {
  const uint32_t n = CalculerLimites(AJour, ASemaine, EstCoursPereHeterogene());
  EcrireLimites(AJour, ASemaine, n, FAvecApres);
}

void TContrainteDeDemiPension::Finaliser(TValeursPlaces& AValeursPlaces,
                                         const TypeDomaine& ADomaine) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const auto* g = Base()->ParametresGrille();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour, duree = ctx.CoursAEvaluer.Duree;
  const uint32_t nbJours = std::min<uint32_t>(ctx.InfoBase.JoursParSemaine, KNombreJoursSemaine);
  // The tag is set after the clearing, since Vider also forgets the resource.
  ctx.ViderInfosDJ();
  ctx.InfosDJ.SetRessource(ctx.RessourceAEvaluer);
  const bool diagnostic = ctx.AvecOption(oeAvecDiagnostic);
  const bool heterogene = EstCoursPereHeterogene();
  const TMasqueCours* masque = ctx.Masque();

  // The half-day limits. Weeks that share their free services and the
  // course's first and last places share their limits; a heterogeneous
  // father's places may differ in between, so its weeks go one by one.
  for (uint32_t d = 0; d < nbJours; ++d) {
    if (!ctx.JourEstAEvaluer(d)) continue;
    const uint32_t debutJour = d * ppj;
    if (diagnostic && FDebutServicesDP < FFinServicesDP && FFinServicesDP <= ppj)
      AValeursPlaces.NotifierPlageBleue(
          ADomaine, debutJour + FDebutServicesDP, debutJour + FFinServicesDP - 1, duree,
          DiagnosticSiConcerne(DiagDemiPensionPasDeService, d), cdp::KPourRessource);
    if (!g->GetJoursConcernesDemiPension(int32_t(d))) {
      // The bounds are deliberately crossed: a window from 4 to 8 gives (8,4). FinMatin above
      // DebutSoir marks a day without a free lunch window, and no per-start array is written.
      const TypeLimitesDemiJournees avant{FFinServicesDP, FDebutServicesDP};
      PourChaqueSemaine(ADomaine, [&](int32_t w) { ctx.InfosDJ.SetDJAvant(d, w, avant); });
      continue;
    }
    TGroupesSemaines groupes;
    PourChaqueSemaine(ADomaine, [&](int32_t w) {
      uint64_t cle = ctx.InfosDP(d, w).ServicesLibres;
      if (heterogene) {
        // The week number alone makes each key distinct, so each group holds a single week.
        cle = uint64_t(w) << 48;
      } else if (masque) {
        // The key packs the services in bits 0 to 7, the first place in bits 8 to 23 and the last
        // in bits 24 to 39. Going through 16 unsigned bits turns a place of -1 into 65535 instead
        // of spreading its sign over the other fields.
        cle |= uint64_t(uint16_t(masque->PlacesDebut().GetValeurHebdomadaire(w))) << 8;
        cle |= uint64_t(uint16_t(masque->PlacesFin().GetValeurHebdomadaire(w))) << 24;
      }
      groupes.Ajouter(cle, w);
    });
    for (const TypeGroupeSemaines& groupe : groupes.Groupes()) {
      // The lowest week of the group stands for the others. Its results stay in the members while
      // they are copied to each week, so no other CalculerLimites may come in between.
      const int32_t premiere = int32_t(std::countr_zero(groupe.Semaines));
      const uint32_t n = CalculerLimites(d, premiere, heterogene);
      PourChaqueSemaine(groupe.Domaine(), [&](int32_t w) { EcrireLimites(d, w, n, FAvecApres); });
    }
  }

  // A class or part gains at the starts that leave its priority
  // services free.
  const TypeGenreRessource genre = ctx.RessourceAEvaluer.Genre;
  if (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::PartieDivision) {
    uint32_t lo = FFinServicesDP, hi = FDebutServicesDP;
    bool aucun = true;
    for (const TypeServiceDemiPension& s : FParametresDP.Services) {
      if (!s.Actif) continue;
      lo = aucun ? s.Debut : std::min(lo, s.Debut);
      hi = aucun ? s.Fin : std::max(hi, s.Fin);
      aucun = false;
    }
    // From here lo is a start, not a place. With services from 4 to 6 and from 6 to 8 and a
    // duration of 3, lo becomes 2 and hi, made inclusive below, becomes 7.
    lo = lo < duree ? 0 : lo - duree + 1;
    const TValeursIntermediaires& libres = *ValeursIntermediairesNumero(1);
    if (hi != 0 && ppj != 0) {
      hi = std::min(hi - 1, ppj - 1);
      for (uint32_t d = 0; d < nbJours; ++d) {
        if (!ctx.JourEstAEvaluer(d)) continue;
        for (uint32_t i = lo; i <= hi; ++i) {
          const uint32_t p = d * ppj + i;
          const int32_t* valeurs = libres.ValeursPlace(p);
          uint64_t semaines = 0;
          PourChaqueSemaine(ADomaine, [&](int32_t w) {
            const TypeServicesDP prioritaires = ctx.InfosDP(d, w).ServicesPrioritaires;
            // All the priority services must still be free at this start: a value of 6 satisfies
            // priority 2 but not 3. A week without priority services passes at each start of the
            // range.
            if ((TypeBitSetValeur(valeurs[w]) & prioritaires) == prioritaires)
              semaines |= uint64_t(1) << w;
          });
          if (semaines)
            AValeursPlaces.IncrementerPlace(TypeDomaine::DepuisValeur(semaines), p, 10, DiagAucun,
                                            cdp::KPourRessource);
        }
      }
    }
  }

  if (TraceCalculActive(tcDemiJourneesContraintes, true)) TracerLimites(ADomaine);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// Shows just the first week of the domain, and no day at all when that week is below 1.
void TContrainteDeDemiPension::TracerLimites(const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const int32_t semaine = int32_t(ADomaine.PremiereSemaine());
  EcrireTraceCalculFormat(u"~~~ 1/2 journées cours %u semaine %d",
                          {ctx.CoursAEvaluer.Numero, semaine});
  const uint32_t nbJours = std::min<uint32_t>(ctx.InfoBase.JoursParSemaine, KNombreJoursSemaine);
  for (uint32_t d = 0; d < nbJours && semaine >= 1; ++d) {
    if (!ctx.JourEstAEvaluer(d)) continue;
    const TypeLimitesDemiJournees& avant = ctx.InfosDJ.DJAvant(d, semaine);
    UString ligne = Format(u"    Jour %u : (%u,%u)", {d, avant.FinMatin, avant.DebutSoir});
    const auto apres = ctx.InfosDJ.DJApres(d, semaine);
    const auto empietees = ctx.InfosDJ.DJEmpietees(d, semaine);
    for (size_t i = 0; i < apres.size(); ++i) {
      if (i % 5 == 0) ligne += Format(u"\n           %2u", {uint32_t(i)});
      // The two arrays can differ in length, so a missing count is shown as zeros.
      const TypeDJEmpietees e = i < empietees.size() ? empietees[i] : TypeDJEmpietees{};
      ligne += Format(u" (%2u,%2u)[%u,%u,%u] ", {apres[i].FinMatin, apres[i].DebutSoir,
                                                 e.NbPlacesMatin, e.NbPlacesJoker, e.NbPlacesSoir});
    }
    EcrireTraceCalcul(ligne);
  }
  EcrireTraceCalcul(u"~~~ Fin 1/2 journées");
}

std::span<const TypeDJEmpietees> TContrainteDeDemiPension::DJEmpietees(
    const TypeRessourceContexte& ARessource, uint32_t AJour, int32_t ASemaine) const {
  // InfosDJ holds the limits of one resource at a time, which the assertion checks in debug
  // builds. The span returned looks into it and does not outlast the clearing done by the next
  // Finaliser.
  const TInfosDJ& infos = ContexteCours()->InfosDJ;
  assert(infos.DecritRessource(ARessource) &&
         "the half-day limits describe the last resource evaluated");
  (void)ARessource;
  return infos.DJEmpietees(AJour, ASemaine);
}

}  // namespace tessaron
