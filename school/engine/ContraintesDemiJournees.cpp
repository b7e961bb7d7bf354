/*
 * Finds the start places at which the evaluated course would break a weekly limit on the days or
 * half-days of its resource. The three rules share one path: Applicable reads the limits,
 * Initialiser clears the occupancy, Appliquer records the weeks in which a cousin occupies a part
 * of a day, and Finaliser turns that record into forbidden places. Finaliser packs each week's
 * occupancy into a bit key and treats weeks with equal keys as one group. When the place values
 * are relaxed, it also reports the excess that exists before the course is placed. The order of
 * calls matters, because the occupancy of FOccupation is complete only once the cousins have been
 * applied.
 */
#include "school/engine/ContraintesDemiJournees.h"

#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/GroupesSemaines.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/queries/people/RequetesContraintes.h"

namespace tessaron {

namespace contraintes_demi_journees {

constexpr TypeGenreDiagnostic KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

bool EstProfClasseOuPartie(TypeGenreRessource AGenre) {
  using G = TypeGenreRessource;
  return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::PartieDivision;
}

// Caps the grid's day count, because the day indexes built from it address fixed arrays of one
// entry per weekday.
uint32_t NombreJours(const TContexteContraintesCours& ACtx) {
  return std::min<uint32_t>(ACtx.InfoBase.JoursParSemaine, KNombreJoursSemaine);
}

// The last start of a course of ADuree in a day of APlacesParJour places;
// none (false) when the course is longer than the day.
bool DerniereDebut(uint32_t APlacesParJour, uint32_t ADuree, uint32_t& ADernier) {
  // ADernier is left untouched on false, so callers test the result before they use it. With 10
  // places a day, a course of 3 places can start at 0 to 7; the subtraction cannot wrap because
  // longer courses have already been refused.
  if (ADuree == 0 || ADuree > APlacesParJour) return false;
  ADernier = APlacesParJour - ADuree;
  return true;
}

void LireContraintesRessource(TBaseXiSco& ABase, const TContexteContraintesCours& ACtx,
                              TypeContraintesRessource& AContraintes) {
  ABase.RequetesContraintes()->ContraintesDeRessource(ACtx.RessourceAEvaluer.Genre,
                                                      ACtx.RessourceAEvaluer.Numero, AContraintes);
}

// Whether a week's starts are passed over where a cousin is in the way.
bool SautGenants(const TContexteContraintesCours& ACtx) {
  // Without diagnostics the starts blocked by a cousin are passed over. With diagnostics they are
  // kept and receive the forbid too, unless permutations are also requested.
  return !ACtx.AvecOption(oeAvecDiagnostic) || ACtx.AvecOption(oeAvecPermutations);
}

// Removes from ASemaines the weeks that the day's table holds for this start. APlace is relative
// to the day, not to the week. With skipping off, or with no table for the day, the weeks come
// back unchanged.
TypeDomaine NonSautees(const TContrainteIndirecteCours& AContrainte, bool ASauter, uint32_t AJour,
                       uint32_t APlace, const TypeDomaine& ASemaines) {
  if (!ASauter || AJour >= AContrainte.PlacesOuCousinGenantParJour.size()) return ASemaines;
  const TTableauDomaine* t = AContrainte.PlacesOuCousinGenantParJour[AJour].get();
  return t ? ASemaines - t->GetDomaine(int32_t(APlace)) : ASemaines;
}

// Null means that the day has no table; the callers pass the result on as it is.
const TTableauDomaine* TableJour(const TContrainteIndirecteCours& AContrainte, uint32_t AJour) {
  return AJour < AContrainte.PlacesOuCousinGenantParJour.size()
             ? AContrainte.PlacesOuCousinGenantParJour[AJour].get()
             : nullptr;
}

// The four amounts have no fixed meaning: each rule uses its own order. Guaranteed free time gives
// days then half-days, worked half-days give mornings, afternoons, total and days worked on both
// sides, and shortened days give early then late. Callers set them just before the forbid or the
// violation they describe.
void FixerDelta(TViolable& AViolable, int32_t A0, int32_t A1, int32_t A2 = 0, int32_t A3 = 0) {
  AViolable.DeltaSeuilViolation.FVariante = {A0, A1, A2, A3};
}

// Whether the place values relax forbids: relaxed values holding a violable
// constraint.
bool EstAssouplie(const TValeursPlaces& AValeursPlaces) {
  return !AValeursPlaces.InterdictionOrdinaire();
}

}  // namespace contraintes_demi_journees

namespace cdj = contraintes_demi_journees;

// Does nothing for ordinary place values; only the relaxed kind can hold a violation that is not
// tied to one start place. Callers may therefore use it without knowing which kind they hold.
void ViolationDelocalisee(TValeursPlaces& AValeursPlaces, int32_t ASemaine, uint32_t ADebut,
                          uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                          const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno) {
  if (auto* assouplies = dynamic_cast<TValeursPlacesAssouplies*>(&AValeursPlaces))
    assouplies->ViolationDelocalisee(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno,
                                     AGenreDiagno);
}

// --- TContrainteRepartitionDemiJournees

void TContrainteRepartitionDemiJournees::Initialiser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // FOccupation only ever grows during Appliquer, so without this reset the cousins of an earlier
  // pass would still count as occupying their days.
  for (auto& jour : FOccupation) jour.fill(TypeDomaine());
  ViderPlacesGenantesParJour();
  FDomaineOuCousins = TypeDomaine();
}

void TContrainteRepartitionDemiJournees::Appliquer(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeCours& k = CoursCourant();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t p = ctx.PlaceVraieCousin(k);
  const uint32_t d = p / ppj;
  // A cousin beyond the handled days is ignored before FOccupation is indexed with its day.
  if (d >= cdj::NombreJours(ctx)) return;
  const uint32_t pos = p % ppj;
  const uint32_t fin = pos + k.Duree;  // exclusive
  const auto* g = Base()->ParametresGrille();
  const uint32_t debutDP = g->GetDebutDemiPension(), finDP = g->GetFinDemiPension();
  // Only the weeks that are both evaluated and used by the cousin count; in the others its place
  // stays free.
  const TypeDomaine semaines = ADomaine * k.DomaineCours;
  std::array<TypeDomaine, KNombreZonesDemiJournee>& z = FOccupation[d];
  z[zdJournee].AjouterDomaine(semaines);
  // The lunch break is the half-open range from debutDP to finDP, and a cousin can enter several
  // zones. With a break from 4 to 6, a cousin at 3 lasting 2 places ends at 5: it occupies the
  // day, the morning and the lunch break, but not the afternoon, since 5 is not beyond 6.
  if (pos < debutDP) z[zdMatin].AjouterDomaine(semaines);
  if (fin > finDP) z[zdSoir].AjouterDomaine(semaines);
  if (debutDP < fin && pos < finDP) z[zdDemiPension].AjouterDomaine(semaines);
  AjouterPlacesGenantesDuCousin();
  FDomaineOuCousins.AjouterDomaine(semaines);
}

void TContrainteRepartitionDemiJournees::LireContraintes(
    TypeContraintesRessource& AContraintes) const {
  cdj::LireContraintesRessource(*Base(), *ContexteCours(), AContraintes);
}

// --- TContraintePlagesHorairesGaranties

bool TContraintePlagesHorairesGaranties::Applicable(const TypeDomaine& ADomaine) {
  // Besides testing, this stores the two guarantees that Finaliser reads, so it has to run first
  // for the same resource.
  if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
  if (ContexteCours()->RessourceAEvaluer.Genre != TypeGenreRessource::Professeur) return false;
  TypeContraintesRessource c;
  LireContraintes(c);
  FJoursLibresGarantis = c.JoursLibresGarantis;
  FDemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
  // The sum is made in 64 bits so that two large 32-bit guarantees cannot wrap round to 0 and
  // switch the rule off.
  return uint64_t(c.JoursLibresGarantis) + c.DemiJoursLibresGarantis != 0;
}

void TContraintePlagesHorairesGaranties::Initialiser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
  Violable().PlagerViolationSemaine();
  Violable().DeltaSeuilViolation.FRespecte = false;
}

void TContraintePlagesHorairesGaranties::Finaliser(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const auto* g = Base()->ParametresGrille();
  TViolable& v = Violable();
  v.PlagerViolationSemaine();
  v.DeltaSeuilViolation.FRespecte = false;
  const uint32_t ppj = ctx.InfoBase.PlacesParJour, nbJours = cdj::NombreJours(ctx),
                 duree = ctx.CoursAEvaluer.Duree;
  const uint32_t debutDP = g->GetDebutDemiPension(), finDP = g->GetFinDemiPension();
  const TypeJoursSemaine ignores = Base()->ParametresCalculateur()->GetJourneesAIgnorer();
  const bool diagnostic = ctx.AvecOption(oeAvecDiagnostic), sauter = cdj::SautGenants(ctx);
  const bool assouplie = cdj::EstAssouplie(AValeursPlaces);
  // The guarantees become signed because the needs computed from them below may fall under zero;
  // the cap keeps a huge unsigned value from turning negative in the conversion.
  const int32_t jours = int32_t(std::min<uint32_t>(FJoursLibresGarantis, 0x7FFFFFFF));
  const int32_t demiJours = int32_t(std::min<uint32_t>(FDemiJoursLibresGarantis, 0x7FFFFFFF));
  std::array<bool, 7> matinScolaire{}, soirScolaire{}, ignore{};
  std::array<int32_t, 7> h{};
  for (uint32_t d = 0; d < nbJours; ++d) {
    matinScolaire[d] = !g->GetJoursLibres(0, int32_t(d));
    soirScolaire[d] = !g->GetJoursLibres(1, int32_t(d));
    // The number of school half-days of the day, from 0 to 2. It decides the order in which days
    // are spent on the free-day guarantee.
    h[d] = int32_t(matinScolaire[d]) + int32_t(soirScolaire[d]);
    ignore[d] = (ignores >> d) & 1;
  }
  uint32_t dernier = 0;
  const bool avecDebuts = cdj::DerniereDebut(ppj, duree, dernier);

  // A week's rule reads only the morning, afternoon and day zones of each day.
  TGroupesSemaines groupes;
  // Three bits per day, at 3 * d + zone, so the afternoon and morning of two different days never
  // share a bit. Weeks that differ in any of these zones fall into different groups, and the rule
  // runs once per group.
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    uint64_t cle = 0;
    for (uint32_t d = 0; d < nbJours; ++d)
      for (int32_t z = zdMatin; z <= zdJournee; ++z)
        if (FOccupation[d][size_t(z)].Contient(w)) cle |= uint64_t(1) << (3 * d + uint32_t(z));
    groupes.Ajouter(cle, w);
  });
  for (const TypeGroupeSemaines& groupe : groupes.Groupes()) {
    const TypeDomaine semaines = groupe.Domaine();
    auto occupe = [&](uint32_t AJour, int32_t AZone) {
      return ((groupe.Cle >> (3 * AJour + uint32_t(AZone))) & 1) != 0;
    };
    for (uint32_t i = 0; i < nbJours; ++i) {
      if (!ctx.JourEstAEvaluer(i)) continue;
      // What day i must still provide once the other days have given theirs.
      int32_t besoinJ = jours, besoinH = demiJours;
      std::array<bool, 7> marque{};
      // The guaranteed free days are taken first from the other days with the fewest school
      // half-days, which leaves the richer days for the half-day guarantee. Suppose one day and
      // one half-day are due, Wednesday has only a school morning, Thursday has both halves, and
      // both are empty. Wednesday gives the day, Thursday then gives two half-days, and Monday has
      // nothing left to provide.
      for (int32_t k = 0; k <= 2 && besoinJ > 0; ++k)
        for (uint32_t i2 = 0; i2 < nbJours && besoinJ > 0; ++i2) {
          // A day to be ignored cannot serve as a free day, yet its empty school half-days still
          // count in the loop below.
          if (i2 == i || h[i2] != k || ignore[i2] || occupe(i2, zdJournee)) continue;
          --besoinJ;
          marque[i2] = true;
        }
      for (uint32_t i2 = 0; i2 < nbJours; ++i2) {
        // A day already given as a free day must not be counted a second time through its
        // half-days.
        if (i2 == i || marque[i2]) continue;
        if (matinScolaire[i2] && !occupe(i2, zdMatin)) --besoinH;
        if (soirScolaire[i2] && !occupe(i2, zdSoir)) --besoinH;
      }
      // The other days meet both guarantees by themselves, so the course may go anywhere in day i
      // as far as this rule is concerned.
      if (besoinJ <= 0 && besoinH <= 0) continue;
      // What day i can still offer: a school morning, a school afternoon or a whole day that no
      // cousin occupies.
      const bool m = matinScolaire[i] && !occupe(i, zdMatin);
      const bool s = soirScolaire[i] && !occupe(i, zdSoir);
      const bool j = !occupe(i, zdJournee) && !ignore[i];
      const uint32_t debutJour = i * ppj;
      if ((m || s || j) && avecDebuts) {
        if (diagnostic) AValeursPlaces.ViderPlacesJusteNotifiees();
        for (uint32_t t = 0; t <= dernier; ++t) {
          const bool touchM = t < debutDP, touchS = finDP < t + duree;
          // Any start in day i spoils it as a free day, so the whole need for days remains.
          const int32_t horsJours = besoinJ;
          // A half-day the course does not touch still serves the guarantee. With both halves
          // free, a lunch break from 4 to 6 and a course of 2 places at 0, a need of 1 leaves 1 -
          // 0 - 1 = 0 and the start is allowed; a need of 2 leaves 1 and it is forbidden.
          const int32_t horsDemiJours = besoinH - int32_t(m && !touchM) - int32_t(s && !touchS);
          // A shortage alone does not forbid the start: the course must also take a free day or
          // half-day that was still available. Otherwise the place chosen changes nothing.
          if (!((horsJours > 0 && j) || (horsDemiJours > 0 && ((m && touchM) || (s && touchS)))))
            continue;
          const TypeDomaine d = cdj::NonSautees(*this, sauter, i, t, semaines);
          if (d.EstVide()) continue;
          cdj::FixerDelta(v, horsJours, horsDemiJours);
          AValeursPlaces.InterdirePlace(d, debutJour + t, DiagPlageHoraireGarantie,
                                        cdj::KPourRessource, false);
        }
        if (diagnostic)
          AValeursPlaces.NotifierPlageBleue(semaines, debutJour, debutJour + ppj - 1, duree,
                                            DiagPlageHoraireGarantie, cdj::KPourRessource);
      }
      if (!assouplie) continue;
      // What is lacking even if the course stays out of day i. A need of 2 days with day i still
      // free leaves 1, a shortage that no choice of place in that day can repair, hence a
      // violation over the whole day rather than at one start.
      const int32_t resteJ = besoinJ - int32_t(j), resteH = besoinH - int32_t(m) - int32_t(s);
      if (resteJ <= 0 && resteH <= 0) continue;
      cdj::FixerDelta(v, resteJ, resteH);
      PourChaqueSemaine(semaines, [&](int32_t w) {
        ViolationDelocalisee(AValeursPlaces, w, debutJour, debutJour + ppj - 1, duree, nullptr,
                             cdj::TableJour(*this, i), DiagPlageHoraireGarantie,
                             cdj::KPourRessource);
      });
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteMaxDemiJourneesTravaillees

bool TContrainteMaxDemiJourneesTravaillees::Applicable(const TypeDomaine& ADomaine) {
  // Stores the option and both maxima for Finaliser, like the guaranteed free time above.
  if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
  if (!cdj::EstProfClasseOuPartie(ContexteCours()->RessourceAEvaluer.Genre)) return false;
  TypeContraintesRessource c;
  LireContraintes(c);
  // The maxima are byte counts.
  FTravailEnDemiJournee = c.TravailEnDemiJournee;
  FMaxMatins = uint8_t(c.MaxMatinsTravailles);
  FMaxSoirs = uint8_t(c.MaxApresMidisTravailles);
  // A count of one morning or one afternoon per day of the week cannot reach 8, so with both
  // maxima at 8 and the option off there is nothing to enforce.
  return FTravailEnDemiJournee || FMaxMatins != 8 || FMaxSoirs != 8;
}

void TContrainteMaxDemiJourneesTravaillees::Initialiser(TValeursPlaces& AValeursPlaces,
                                                        const TypeDomaine& ADomaine) {
  TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
  Violable().PlagerViolationSemaine();
  Violable().DeltaSeuilViolation.FRespecte = false;
}

void TContrainteMaxDemiJourneesTravaillees::Finaliser(TValeursPlaces& AValeursPlaces,
                                                      const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const auto* g = Base()->ParametresGrille();
  TViolable& v = Violable();
  v.PlagerViolationSemaine();
  v.DeltaSeuilViolation.FRespecte = false;
  const uint32_t ppj = ctx.InfoBase.PlacesParJour, nbJours = cdj::NombreJours(ctx),
                 duree = ctx.CoursAEvaluer.Duree;
  const uint32_t debutDP = g->GetDebutDemiPension(), finDP = g->GetFinDemiPension();
  const bool diagnostic = ctx.AvecOption(oeAvecDiagnostic), sauter = cdj::SautGenants(ctx);
  const bool assouplie = cdj::EstAssouplie(AValeursPlaces);
  const int32_t maxM = FMaxMatins, maxS = FMaxSoirs;
  uint32_t dernier = 0;
  const bool avecDebuts = cdj::DerniereDebut(ppj, duree, dernier);

  // A week's rule reads only the morning, afternoon and lunch zones.
  constexpr int32_t KZones[3] = {zdMatin, zdSoir, zdDemiPension};
  // The key bits follow the order of KZones here, not the zone values: occupe takes 0 for the
  // morning, 1 for the afternoon and 2 for lunch. Passing it a zone constant could read the wrong
  // bit.
  TGroupesSemaines groupes;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    uint64_t cle = 0;
    for (uint32_t d = 0; d < nbJours; ++d)
      for (uint32_t z = 0; z < 3; ++z)
        if (FOccupation[d][size_t(KZones[z])].Contient(w)) cle |= uint64_t(1) << (3 * d + z);
    groupes.Ajouter(cle, w);
  });
  for (const TypeGroupeSemaines& groupe : groupes.Groupes()) {
    const TypeDomaine semaines = groupe.Domaine();
    auto occupe = [&](uint32_t AJour, uint32_t AZone) {
      return ((groupe.Cle >> (3 * AJour + AZone)) & 1) != 0;
    };
    // j counts the occupied mornings, k the occupied afternoons and l the days occupied over lunch
    // alone, while deux tells whether some day is worked on both sides. A day enters l only when
    // it is in neither j nor k, so the total never counts its lunch on top of a half-day.
    int32_t j = 0, k = 0, l = 0;
    bool deux = false;
    for (uint32_t d = 0; d < nbJours; ++d) {
      const bool o0 = occupe(d, 0), o1 = occupe(d, 1);
      j += o0;
      k += o1;
      l += !o0 && !o1 && occupe(d, 2);
      deux = deux || (o0 && o1);
    }
    // Full means that the maximum is reached, not passed: one more half-day of that kind would
    // break it.
    const bool fM = j >= maxM, fS = k >= maxS, fT = j + k + l >= maxM + maxS;
    if (FTravailEnDemiJournee || fM || fS || fT) {
      for (uint32_t d = 0; d < nbJours && avecDebuts; ++d) {
        if (!ctx.JourEstAEvaluer(d)) continue;
        const bool occM = occupe(d, 0), occS = occupe(d, 1), occL = occupe(d, 2);
        // Both halves are already worked, so no start in this day can add a half-day.
        if (occM && occS) continue;
        const uint32_t debutJour = d * ppj;
        if (diagnostic) AValeursPlaces.ViderPlacesJusteNotifiees();
        for (uint32_t t = 0; t <= dernier; ++t) {
          // Only half-days that the course newly opens matter. nL is left for an otherwise empty
          // day when the course starts no earlier than debutDP and ends no later than finDP, that
          // is, wholly inside the lunch break.
          const bool nM = !occM && t < debutDP;
          const bool nS = !occS && finDP < t + duree;
          const bool nL = !occM && !occS && !occL && !nM && !nS;
          if (!(nM || nS || nL)) continue;
          int32_t dM = 0, dS = 0, dDJ = 0, dJP = 0;
          // The excess once the course is placed: with a maximum of 4 mornings, 4 already worked
          // give 1 and 5 give 2.
          if (nM && fM) dM = j - maxM + 1;
          if (nS && fS) dS = k - maxS + 1;
          // Under this option a day may be worked on one side only. A course opening the side
          // opposite a cousin is in excess even when the maxima are not reached: with the
          // afternoon occupied, a new morning raises dM from 0 to 1 and dJP to 1. A course that
          // spans both halves of an empty day raises dJP alone.
          if (FTravailEnDemiJournee) {
            if (occS && nM) dM = std::max(dM + 1, 1);
            if (occM && nS) dS = std::max(dS + 1, 1);
            if ((occS && nM) || (occM && nS) || (nM && nS)) ++dJP;
          }
          // A day worked only over lunch is charged to the sum of both maxima. With maxima of 4
          // and 4, and 4 mornings, 3 afternoons and 1 lunch day, the excess is 8 - 8 + 1 = 1.
          if (nL && fT) dDJ = j + k + l - (maxM + maxS) + 1;
          if (dM <= 0 && dS <= 0 && dDJ <= 0 && dJP <= 0) continue;
          const TypeDomaine dom = cdj::NonSautees(*this, sauter, d, t, semaines);
          if (dom.EstVide()) continue;
          cdj::FixerDelta(v, dM, dS, dDJ, dJP);
          AValeursPlaces.InterdirePlace(dom, debutJour + t, DiagDemiJourneeTravaillee,
                                        cdj::KPourRessource, false);
        }
        if (diagnostic)
          AValeursPlaces.NotifierPlageBleue(semaines, debutJour, debutJour + ppj - 1, duree,
                                            DiagDemiJourneeTravaillee, cdj::KPourRessource);
      }
    }
    // The comparison is strict here, unlike the one for full counts: a maximum that is merely
    // reached is no violation until the course adds to it.
    if (!assouplie || !(j > maxM || k > maxS || (deux && FTravailEnDemiJournee))) continue;
    // The violation already there carries the week's excess.
    cdj::FixerDelta(v, std::max(j - maxM, 0), std::max(k - maxS, 0), 0,
                    int32_t(deux && FTravailEnDemiJournee));
    // The excess belongs to the week and not to one day, so it is reported over each evaluated
    // day.
    for (uint32_t d = 0; d < nbJours; ++d) {
      if (!ctx.JourEstAEvaluer(d)) continue;
      PourChaqueSemaine(semaines, [&](int32_t w) {
        ViolationDelocalisee(AValeursPlaces, w, d * ppj, d * ppj + ppj - 1, duree, nullptr,
                             cdj::TableJour(*this, d), DiagDemiJourneeTravaillee,
                             cdj::KPourRessource);
      });
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteJoursEcourtesGarantis

bool TContrainteJoursEcourtesGarantis::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& ctx = *ContexteCours();
  if (!cdj::EstProfClasseOuPartie(ctx.RessourceAEvaluer.Genre)) return false;
  TypeContraintesRessource c;
  cdj::LireContraintesRessource(*Base(), ctx, c);
  // Each side needs both a number of days and a number of hours; with either at 0 that side
  // guarantees nothing.
  return (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0) ||
         (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0);
}

void TContrainteJoursEcourtesGarantis::Initialiser(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const int32_t jours = int32_t(ctx.InfoBase.JoursParSemaine);
  // Both counters start at the guaranteed days minus the days of the week, and each day that
  // reaches outside the limit adds 1. With 5 days and 2 guaranteed the start is -3: three such
  // days bring it to 0, the most allowed, and a fourth makes it positive.
  FInitNbreDeJoursHorsLimiteAuPlusTot = FInitNbreDeJoursHorsLimiteAuPlusTard = -jours;
  // These defaults switch a side off: no place lies before 0, and no course that fits in the day
  // ends after ppj.
  FPlaceDansJourLimiteAuPlusTot = 0;
  FPlaceDansJourLimiteAuPlusTard = ppj;
  if (cdj::EstProfClasseOuPartie(ctx.RessourceAEvaluer.Genre)) {
    TypeContraintesRessource c;
    cdj::LireContraintesRessource(*Base(), ctx, c);
    // Counts of days are small; places are kept within the day.
    if (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0) {
      FInitNbreDeJoursHorsLimiteAuPlusTot +=
          int32_t(std::min<uint32_t>(c.JoursEcourtesAuPlusTotGarantis, 127));
      // The hours are used as a number of places. Capping them at ppj keeps the early limit within
      // the day and, for the late one, keeps the subtraction from wrapping: 10 places with 2 hours
      // give a late limit of 8.
      FPlaceDansJourLimiteAuPlusTot = std::min(c.NombreHeuresEcourteesAuPlusTot, ppj);
    }
    if (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0) {
      FInitNbreDeJoursHorsLimiteAuPlusTard +=
          int32_t(std::min<uint32_t>(c.JoursEcourtesAuPlusTardGarantis, 127));
      FPlaceDansJourLimiteAuPlusTard = ppj - std::min(c.NombreHeuresEcourteesAuPlusTard, ppj);
    }
  }
  Violable().PlagerViolationSemaine();
  Violable().DeltaSeuilViolation.FRespecte = false;
  // Here the two entries used per day are the early part, 0, and the late part, 1, not the
  // half-day zones of the other rules.
  for (auto& jour : FOccupation) jour.fill(TypeDomaine());
  ViderPlacesGenantesParJour();
  FDomaineOuCousins = TypeDomaine();
}

void TContrainteJoursEcourtesGarantis::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeCours& k = CoursCourant();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t p = ctx.PlaceVraieCousin(k);
  const uint32_t d = p / ppj;
  if (d >= cdj::NombreJours(ctx)) return;
  const uint32_t pos = p % ppj, fin = pos + k.Duree;
  // The early part is touched by starting before its limit, the late part by ending after its own.
  // One long cousin can do both.
  const bool tot = pos < FPlaceDansJourLimiteAuPlusTot, tard = FPlaceDansJourLimiteAuPlusTard < fin;
  // A cousin within both limits leaves the day short at either end, so it is not recorded at all.
  if (!tot && !tard) return;
  const TypeDomaine semaines =
      ctx.DomaineLienStdRcrMemeJour(RelationCourante(), ADomaine * k.DomaineCours);
  AjouterPlacesGenantesDuCousin();
  FDomaineOuCousins.AjouterDomaine(semaines);
  if (tot) FOccupation[d][0].AjouterDomaine(semaines);
  if (tard) FOccupation[d][1].AjouterDomaine(semaines);
}

void TContrainteJoursEcourtesGarantis::Finaliser(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  TViolable& v = Violable();
  v.PlagerViolationSemaine();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour, nbJours = cdj::NombreJours(ctx),
                 duree = ctx.CoursAEvaluer.Duree;
  const uint32_t limTot = FPlaceDansJourLimiteAuPlusTot, limTard = FPlaceDansJourLimiteAuPlusTard;
  const bool diagnostic = ctx.AvecOption(oeAvecDiagnostic), sauter = cdj::SautGenants(ctx);
  const bool assouplie = cdj::EstAssouplie(AValeursPlaces);
  uint32_t dernier = 0;
  const bool avecDebuts = cdj::DerniereDebut(ppj, duree, dernier);

  // A week's rule reads only the early and late parts of each day.
  TGroupesSemaines groupes;
  // Two bits per day, at 2 * d + part: the late part of day 3 is bit 7.
  PourChaqueSemaine(ADomaine * FDomaineOuCousins, [&](int32_t w) {
    uint64_t cle = 0;
    for (uint32_t d = 0; d < nbJours; ++d)
      for (uint32_t z = 0; z < 2; ++z)
        if (FOccupation[d][z].Contient(w)) cle |= uint64_t(1) << (2 * d + z);
    groupes.Ajouter(cle, w);
  });
  for (const TypeGroupeSemaines& groupe : groupes.Groupes()) {
    const TypeDomaine semaines = groupe.Domaine();
    auto occupe = [&](uint32_t AJour, uint32_t APartie) {
      return ((groupe.Cle >> (2 * AJour + APartie)) & 1) != 0;
    };
    // Below 0 there is still room for another day outside the limit, 0 means the last allowed day
    // is used, and above 0 the guarantee is already broken.
    int32_t i = FInitNbreDeJoursHorsLimiteAuPlusTot, j = FInitNbreDeJoursHorsLimiteAuPlusTard;
    for (uint32_t d = 0; d < nbJours; ++d) {
      i += occupe(d, 0);
      j += occupe(d, 1);
    }
    // With room left on both sides, the one day the course may add breaks neither guarantee.
    if (i < 0 && j < 0) continue;
    for (uint32_t d = 0; d < nbJours; ++d) {
      if (!ctx.JourEstAEvaluer(d)) continue;
      const bool o0 = occupe(d, 0), o1 = occupe(d, 1);
      // These two flags only serve to skip the day and to choose the ranges notified for the
      // diagnostic; the starts below make their own tests.
      const bool tot = i > 0 || (i == 0 && !o0), tard = j > 0 || (j == 0 && !o1);
      if (!(tot || tard) || (o0 && o1)) continue;
      const uint32_t debutJour = d * ppj;
      if (diagnostic) AValeursPlaces.ViderPlacesJusteNotifiees();
      for (uint32_t t = 0; avecDebuts && t <= dernier; ++t) {
        // The excess already in the week is the base, and the course adds 1 for a part it is the
        // first to reach. At i = 0 a new early day gives 1; at i = 1 it gives 2. A start that
        // opens no new part is not forbidden, even when the base is positive.
        int32_t horsTot = std::max(i, 0), horsTard = std::max(j, 0);
        bool interdire = false;
        if (i >= 0 && !o0 && t < limTot) {
          ++horsTot;
          interdire = true;
        }
        if (j >= 0 && !o1 && limTard < t + duree) {
          ++horsTard;
          interdire = true;
        }
        if (!interdire) continue;
        const TypeDomaine dom = cdj::NonSautees(*this, sauter, d, t, semaines);
        if (dom.EstVide()) continue;
        cdj::FixerDelta(v, horsTot, horsTard);
        AValeursPlaces.InterdirePlace(dom, debutJour + t, DiagJoursEcourtesGarantis,
                                      cdj::KPourRessource, false);
      }
      if (diagnostic) {
        if (tot && limTot != 0)
          AValeursPlaces.NotifierPlageBleue(semaines, debutJour, debutJour + limTot - 1, duree,
                                            DiagJoursEcourtesGarantis, cdj::KPourRessource);
        if (tard && limTard < ppj) {
          // The first start whose course ends beyond the late limit: with a limit of 8 and a
          // course of 2 places it is 7, since 7 + 2 = 9. The first test protects the unsigned
          // subtraction, falling back to the start of the day when the course is longer than the
          // limit or has no duration.
          const uint32_t debut =
              duree == 0 || duree - 1 >= limTard ? debutJour : debutJour + limTard - duree + 1;
          AValeursPlaces.NotifierPlageBleue(semaines, debut, debutJour + ppj - 1, duree,
                                            DiagJoursEcourtesGarantis, cdj::KPourRessource);
        }
      }
    }
    // Only an excess that exists without the course is reported here; a counter at exactly 0 is
    // still within the guarantee.
    if (!assouplie || (i <= 0 && j <= 0)) continue;
    cdj::FixerDelta(v, std::max(i, 0), std::max(j, 0));
    for (uint32_t d = 0; d < nbJours; ++d) {
      if (!ctx.JourEstAEvaluer(d)) continue;
      const uint32_t debutJour = d * ppj;
      PourChaqueSemaine(semaines, [&](int32_t w) {
        // A side with no limit would give an empty range, and limTot - 1 would wrap at 0. The late
        // range starts at the limit itself, not moved back by the duration as in the diagnostic
        // above.
        if (limTot != 0)
          ViolationDelocalisee(AValeursPlaces, w, debutJour, debutJour + limTot - 1, duree, nullptr,
                               cdj::TableJour(*this, d), DiagJoursEcourtesGarantis,
                               cdj::KPourRessource);
        if (limTard < ppj)
          ViolationDelocalisee(AValeursPlaces, w, debutJour + limTard, debutJour + ppj - 1, duree,
                               nullptr, cdj::TableJour(*this, d), DiagJoursEcourtesGarantis,
                               cdj::KPourRessource);
      });
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace tessaron
