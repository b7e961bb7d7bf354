/*
 * Bans or weights places for the evaluated course according to four kinds of subject-pair rule,
 * using the pair's weekly presence table and the subjects of the cousin being applied. The two-day
 * and forbidden-succession rules ban places as soon as a cousin is applied. Imposed succession and
 * weekly order only gather facts per week while cousins go by and ban at Finaliser, because their
 * verdict depends on the whole set of cousins. The two-day rule also uses Finaliser, to spread
 * preferences over the days left open. Initialiser has to run before the first Appliquer, as it
 * clears what the previous evaluation gathered.
 */
#include "school/engine/ContraintesMatieresSemaine.h"

#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {

namespace contraintes_matieres_semaine {

// Stands for both half-day bounds in the PlagerViolation calls here, whose ranges are a whole day
// or the whole week and so have no lunch limit to give.
constexpr uint32_t KSansDemiPension = 0xFFFFFFFF;
constexpr auto KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// The weeks at which the cousin of the context's current entry is in the
// way, per start place of its day; none when the context keeps no such
// table or the cousin is nowhere in the way.
const TTableauDomaine* Exclusions(const TContexteContraintesCours& AContexte,
                                  TTableauDomaine& ATable) {
  // A null result means no exclusion and is passed on as such to Interdire. A non-null one points
  // to the caller's own table, so its content lasts until the next call with that table.
  if (!AContexte.GerePlacesOuCousinGenant()) return nullptr;
  const std::span<const TypeDomaine> genants = AContexte.Genants();
  if (genants.empty()) return nullptr;
  const int32_t ppj = int32_t(AContexte.InfoBase.PlacesParJour);
  // The table is rebuilt only when the day length changes, so one rule object reuses it from
  // cousin to cousin.
  if (ATable.NombreIndices() != ppj) ATable = TTableauDomaine(ppj);
  // Each index of the day is rewritten, with an empty domain past the end of the context's list,
  // so no weeks of an earlier cousin stay behind.
  for (int32_t p = 0; p < ppj; ++p)
    ATable.SetDomaine(p, size_t(p) < genants.size() ? genants[size_t(p)] : TypeDomaine());
  return &ATable;
}

// Reads the table's current row, so it gives the cousin only while the cycle stands on it, that
// is, from Appliquer. TContrainteOrdreHebdo stores this number for its Finaliser for that reason.
uint32_t NumeroCousin(const TBaseXiSco& ABase) {
  return ABase.XiCours()->Courant()->NumeroArticleCourant();
}

// An unknown number gives a duration of 0 instead of failing.
uint32_t DureeCours(const TBaseXiSco& ABase, uint32_t ACours) {
  const TypeCours* c = ABase.XiCours()->TrouverArticle(ACours);
  return c ? c->Duree : 0;
}

// Clips to the places of one day: 5 to 12 in a day of 10 places becomes 5 to 9. The bounds may
// still cross after clipping, so callers test Vide() before they convert to unsigned places.
TypePlageRelative Plage(int64_t ADebut, int64_t AFin, uint32_t APlacesParJour) {
  return {std::max<int64_t>(ADebut, 0), std::min<int64_t>(AFin, int64_t(APlacesParJour) - 1)};
}

}  // namespace contraintes_matieres_semaine

namespace cms = contraintes_matieres_semaine;

// --- Place ranges

int64_t BorneOrdreHebdo(uint32_t APlaceBloqueur, uint32_t ANbBloqueurs, uint32_t ADureeCours,
                        uint32_t ADureePremierBloqueur, uint32_t AIndice) {
  // Gives the last start place to ban for a course whose place AIndice carries the second subject.
  // With one blocker at 20 and a course of 2 places, index 0 gives 20 - 2 = 18, the start that
  // ends right before the blocker. With several blockers, the first lasting 2, d is -1 and the
  // bound is 21, that blocker's last place. A negative result means there is nothing to ban.
  const int64_t d = ANbBloqueurs == 1 ? int64_t(ADureeCours) : 1 - int64_t(ADureePremierBloqueur);
  return int64_t(APlaceBloqueur) - d - int64_t(AIndice);
}

// AF and AL are the offsets, within the course, of the first and last place that carry one of the
// pair's subjects. The result is relative to the start of the day, and the caller adds the day's
// first place.
TypePlageRelative PlageMatinSuccessionImposee(uint32_t ADebutDP, uint32_t AFinDP, uint32_t,
                                              uint32_t AF, uint32_t AL, uint32_t APlacesParJour) {
  if (AFinDP != ADebutDP) {
    // Without this test the end of the range would be negative: with ADebutDP 4 and AF 4, it would
    // be -1.
    if (AF >= ADebutDP) return {};
    // Keeps the places where AF still lands before the lunch break: with ADebutDP 4 and AF 1 the
    // range is 0 to 2, since 2 + 1 = 3 is the last morning place.
    return cms::Plage(0, int64_t(ADebutDP) - int64_t(AF) - 1, APlacesParJour);
  }
  // When the break has no width it is AL, not AF, that must land before the limit, so a course
  // that straddles the limit is not taken as a morning one. With a limit of 4 and AL 1 the range
  // is again 0 to 2.
  if (AL >= AFinDP) return {};
  return cms::Plage(0, int64_t(AFinDP) - int64_t(AL) - 1, APlacesParJour);
}

TypePlageRelative PlageSoirSuccessionImposee(uint32_t ADebutDP, uint32_t AFinDP, uint32_t ADuree,
                                             uint32_t AF, uint32_t AL, uint32_t APlacesParJour) {
  const int64_t u = ADuree;
  if (AFinDP != ADebutDP) {
    if (int64_t(AL) >= u + int64_t(AFinDP)) return {};
    // For a course that carries the pair's subjects throughout, AL is ADuree - 1 and the range
    // starts at AFinDP: with AFinDP 5 and a duration of 2, 5 + 2 - 1 - 1 = 5.
    return cms::Plage(int64_t(AFinDP) + u - int64_t(AL) - 1, int64_t(APlacesParJour) - 1,
                      APlacesParJour);
  }
  if (u - int64_t(AF) >= int64_t(ADebutDP)) return {};
  return cms::Plage(int64_t(ADebutDP) + u - int64_t(AF) - 1, int64_t(APlacesParJour) - 1,
                    APlacesParJour);
}

// --- Marks of the imposed succession

TypeDomaine TypeMarquesSuccession::SemainesDeMarque(uint32_t AJour, TypePlageJour APlage,
                                                    uint32_t AMarque) const {
  // Finds the weeks whose three bits equal AMarque exactly, not just those that include it: a set
  // bit keeps its weeks, a clear bit keeps the complement. AMarque 3 gives the weeks in b[0] and
  // b[1] but not in b[2]. Starting from Masque keeps the complements from bringing in bits that
  // are no weeks.
  const auto& b = Bits[AJour][APlage];
  uint64_t r = TypeDomaine::Masque;
  for (size_t k = 0; k < 3; ++k) r &= (AMarque >> k) & 1 ? b[k].Valeur() : ~b[k].Valeur();
  return TypeDomaine::DepuisValeur(r & TypeDomaine::Masque);
}

void CalculerMarquesSuccessionImposee(const TypeDomainesRemplis& ARemplis, bool AParJoursEntiers,
                                      uint32_t ANombreJours,
                                      const std::array<std::array<bool, 7>, 2>& ALibres,
                                      TypeMarquesSuccession& AMarques) {
  AMarques = TypeMarquesSuccession();
  // The tables of days here have seven entries, so a longer week is cut to seven.
  const uint32_t jours = std::min<uint32_t>(ANombreJours, 7);
  auto libre = [&](uint32_t AJour, TypePlageJour APlage) {
    // A whole day is free only when both its morning and its afternoon are.
    if (APlage == cJournee) return ALibres[0][AJour] && ALibres[1][AJour];
    return ALibres[APlage == cMatin ? 0 : 1][AJour];
  };
  TypePlagesConnexes chaine;
  chaine.reserve(3 * 7);
  const TypePlageJour demis[] = {cMatin, cSoir};
  const TypePlageJour entiers[] = {cJournee};
  const std::span<const TypePlageJour> plages = AParJoursEntiers
                                                    ? std::span<const TypePlageJour>(entiers)
                                                    : std::span<const TypePlageJour>(demis);
  for (uint32_t a = 0; a < jours; ++a)
    for (TypePlageJour z : plages) {
      const auto& rempli = ARemplis[a][z];
      if (rempli[0].EstVide() && rempli[1].EstVide()) continue;
      // The two directions write separate bits, so a zone can later be told apart as reached from
      // one side, from the other, or from both, the last giving a mark of 3.
      for (int32_t sens = 0; sens < 2; ++sens) {
        PlagesConnexes(a, z, sens == 0, jours, libre, chaine);
        // A link that crosses into another week takes its weeks from rempli[1], which Appliquer
        // fills only for cousins with an A/B period. A cousin of another period therefore marks
        // nothing across that jump.
        for (const TypePlageConnexe& e : chaine)
          AMarques.Bits[e.JourConnexe][e.PlageConnexe][size_t(sens)].AjouterDomaine(
              rempli[e.SautSemaineConnexe ? 1 : 0]);
      }
      // Bit 2 marks the zone that holds a cousin itself. It is kept apart from the neighbour bits
      // because a tight week does not accept it.
      AMarques.Bits[a][z][2].AjouterDomaine(rempli[0]);
    }
}

// --- TContrainteDeuxJoursMatiere

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TBaseXiSco* ABase,
                                                         const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         TContrainteCoupleMatieres* AMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AMere),
      FCouple(AMere) {}

void TContrainteDeuxJoursMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                  uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin,
                                                  uint32_t ADebutSoir) {
  TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                             ADebutSoir);
  // Ties the violation to the record that gave the two-day rule, on top of what the inherited
  // method fills in.
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere = Couple().NumeroContrainte(DeuxJours);
}

void TContrainteDeuxJoursMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // The pair keeps its children for later evaluations, so without this reset the days banned for
  // the previous course would shape the preferences of the next one.
  FJoursInterdits.Clear();
  FValeursJours.fill(0);
}

void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  // The qualified call goes straight to TContrainte, so an Appliquer of the class in between would
  // not run. The other rules below do the same.
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TContrainteCoupleMatieres& couple = Couple();
  const uint32_t m1 = couple.Matiere1(), m2 = couple.Matiere2();
  const bool porte1 = couple.CousinPorte(m1), porte2 = couple.CousinPorte(m2);
  if (!porte1 && !porte2) return;
  TypeDomaine semaines;
  // A week counts when the cousin and the course carry opposite subjects of the pair. If the
  // cousin has only the first subject, a week where the course too has only the first is left out.
  PourChaqueSemaine(ADomaine * couple.DomaineAvecMatiere(), [&](int32_t s) {
    const TypePresenceMatiere& p = couple.Presence(s);
    if ((porte1 && p.Mat2) || (porte2 && p.Mat1)) semaines.AjouterSemaine(s);
  });
  if (semaines.EstVide()) return;

  TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t cousin = cms::NumeroCousin(*FBaseXiSco);
  // The tests must stay in this order. The cousin is looked up only when the best-place option is
  // on, and several pairs that meet the same cousin then take off one day between them. The last
  // test keeps the count from going below zero.
  if (contexte.AvecOption(oeAvecMeilleurePlace) &&
      couple.Mere().PremierTraitementCoursIncompatible(cousin) &&
      AValeursPlaces.NombreJoursASucrer > 0)
    --AValeursPlaces.NombreJoursASucrer;

  const uint32_t ppj = contexte.InfoBase.PlacesParJour, jours = contexte.InfoBase.JoursParSemaine;
  const uint32_t c = contexte.PlaceVraieCousin(CoursCourant()) / ppj;
  if (c >= jours) return;
  int64_t precedent = -1, suivant = -1;
  // With this setting the neighbours are taken among the working days, as a ring. In a week of 5
  // days, c = 4 has 3 before it and 0 after it.
  if (FBaseXiSco->ParametresCalculateur()->GetIncompatibiliteMatiere2jours()) {
    precedent = c == 0 ? jours - 1 : c - 1;
    suivant = c + 1 == jours ? 0 : c + 1;
  } else {
    // The working days on the calendar days before and after c's.
    const TParametresGrille& g = *FBaseXiSco->ParametresGrille();
    // Without the setting the neighbour has to be the real calendar day. In a week worked from
    // Monday to Friday, the day after Friday is not worked, so suivant stays -1. Adding 6 modulo 7
    // steps back one day without a negative index.
    const int32_t indice = g.IndiceNiemeJourOuvre(int32_t(c));
    bool ouvre = false;
    const int32_t rangAvant = g.RangJourOuvre((indice + 6) % 7, ouvre);
    if (ouvre) precedent = rangAvant;
    const int32_t rangApres = g.RangJourOuvre((indice + 1) % 7, ouvre);
    if (ouvre) suivant = rangApres;
  }
  // In a one-day week the ring leads back to c itself. Dropping it here avoids banning the
  // cousin's own day a second time as a neighbour.
  if (precedent == int64_t(c) || precedent >= int64_t(jours)) precedent = -1;
  if (suivant == int64_t(c) || suivant >= int64_t(jours)) suivant = -1;
  // Finaliser reads these days as a line from first to last. A neighbour reached by going round
  // the end of the week is banned below but not noted here.
  FJoursInterdits.Add(c);
  if (precedent >= 0 && c != 0) FJoursInterdits.Add(c - 1);
  if (suivant >= 0 && c + 1 != jours) FJoursInterdits.Add(c + 1);

  const TypeRelationCoursRessource& relation = RelationCourante();
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.Masque();
  const TGenants genants = TGenants::CreateSolo(cousin);
  const uint32_t p = c * ppj;
  PlagerViolation(p, p + ppj - 1, pvJournee, cms::KSansDemiPension, cms::KSansDemiPension);
  AValeursPlaces.Interdire(contexte.DomaineLienStdRcrMemeJour(relation, semaines), p, p + ppj - 1,
                           duree, masque, cms::Exclusions(contexte, FExclus),
                           DiagMatieresIncompatiblesDeuxJours, cms::KPourRessource, true, genants,
                           m2, m1);
  // The neighbours get no exclusion table, since its entries are tied to the start places of the
  // cousin's own day. Their weeks are worked out again for day j, as the link between course and
  // resource is asked day by day.
  for (const int64_t j : {precedent, suivant}) {
    if (j < 0) continue;
    const uint32_t pj = uint32_t(j) * ppj;
    PlagerViolation(pj, pj + ppj - 1, pvJournee, cms::KSansDemiPension, cms::KSansDemiPension);
    AValeursPlaces.Interdire(contexte.DomaineLienStdRcr(relation, uint32_t(j), semaines), pj,
                             pj + ppj - 1, duree, masque, nullptr,
                             DiagMatieresIncompatiblesDeuxJours, cms::KPourRessource, true, genants,
                             m2, m1);
  }
}

void TContrainteDeuxJoursMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  // The reasons that close a place whatever the subjects are. A day closed by them throughout
  // cannot receive the course, so it must not count as open when the runs are measured.
  static const TypeDiagnostics KIndisponibilites{
      DiagIndisponibiliteSoupleClasse,  DiagIndisponibiliteSoupleProf,
      DiagIndisponibiliteSoupleSalle,   DiagIndisponibiliteSoupleCours,
      DiagIndisponibiliteCours,         DiagChoixSemaineCours,
      DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
      DiagIndisponibiliteEtablissement};
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t ppj = contexte.InfoBase.PlacesParJour;
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  // Days whose every start place is already unavailable.
  for (uint32_t d = 0; d < jours; ++d) {
    const int64_t p = int64_t(d) * ppj;
    // The last start that keeps the course within the day: with 10 places a day and a duration of
    // 2, day 1 runs from 10 to 18. The second bound stops a duration of 0 from reaching into the
    // next day. A course longer than the day gives an empty loop, and the day is noted as closed.
    const int64_t dernier =
        std::min<int64_t>(p + int64_t(ppj) - int64_t(duree), p + int64_t(ppj) - 1);
    bool toutes = true;
    for (int64_t s = p; s <= dernier && toutes; ++s) {
      const TypeDiagnostics ici = AValeursPlaces.DiagnosticsALaPlace(uint32_t(s), ADomaine);
      toutes = !(ici * KIndisponibilites).EstVide();
    }
    if (toutes) FJoursInterdits.Add(d);
  }
  // The first run of allowed days and the last one, above the floor.
  auto interdit = [&](int64_t d) { return FJoursInterdits.Contains(uint32_t(d)); };
  // Looks for the open run nearest each end of the week. With 5 days and a cousin on day 2, days 1
  // to 3 are closed, so the runs are day 0 and day 4, both of length 1.
  int64_t d = 0;
  while (d < jours && interdit(d)) ++d;
  const int64_t debut1 = d;
  while (d < jours && !interdit(d)) ++d;
  const int64_t n1 = d - debut1;
  // If the first run reaches the end of the week, the floor is the last day and the second run is
  // that day alone. Otherwise the search from the end stops at the closed day that ended the first
  // run.
  const int64_t plancher = d < jours ? d : int64_t(jours) - 1;
  int64_t e = int64_t(jours) - 1;
  while (e >= plancher && interdit(e)) --e;
  const int64_t fin2 = e;
  while (e >= plancher && !interdit(e)) --e;
  const int64_t n2 = fin2 - e;
  // The runs' values, symmetric from both ends.
  const int32_t v = n1 < n2 ? 0 : n1 > n2 ? -400 : -200;
  // Values by distance from the nearer end of a run: an end costs nothing, the day next to it the
  // most. This steers the course to the ends of a run and so spreads the lessons.
  static constexpr int32_t T[4] = {0, -10000, -4000, -6000};
  FValeursJours.fill(0);
  auto valoriser = [&](int64_t ADebut, int64_t ANombre, int32_t ADecalage) {
    // A run of 3 gets 0, -10000 and 0 before the shift. The bound of 4 keeps i inside T, and an
    // empty run changes nothing.
    for (int64_t i = 0; ANombre > 0 && i <= ANombre / 2 && i < 4; ++i) {
      FValeursJours[size_t(ADebut + i)] += T[i] + ADecalage;
      // Skipped for the middle day of an odd run, which is its own mirror and would be counted
      // twice.
      if (ANombre - 1 - i != i) FValeursJours[size_t(ADebut + ANombre - 1 - i)] += T[i] + ADecalage;
    }
  };
  // The runs get opposite shifts, so the longer one does not win by its length. With day 0 and day
  // 4 open, the lengths are equal, v is -200, and the days get -200 and 200; the bonus for the
  // ends of the week then makes them 800 and 1200.
  valoriser(debut1, n1, v);
  valoriser(e + 1, n2, -v);
  // The ends of the week.
  if (jours > 0) {
    if (!interdit(0)) FValeursJours[0] += 1000;
    if (!interdit(jours - 1)) FValeursJours[jours - 1] += 1000;
  }
  // Each day's value onto the course's start places that day.
  for (uint32_t j = 0; j < jours; ++j)
    if (FValeursJours[j] != 0)
      AValeursPlaces.Incrementer(ADomaine, j * ppj, j * ppj + ppj - 1, duree, nullptr,
                                 FValeursJours[j], nullptr, DiagAucun, cms::KPourRessource);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteTransitoireGlobale

TContrainteTransitoireGlobale::TContrainteTransitoireGlobale(
    TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainteCoupleMatieres* AMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AMere),
      FCouple(AMere) {}

// Called from Finaliser, when no single cousin's day is at stake, so the violation spans the whole
// week. The test on pps keeps 0 - 1 from wrapping to a huge place.
void TContrainteTransitoireGlobale::PlagerTransitoire(TypeIncompatibiliteMatiereClasse AGenre) {
  const uint32_t pps = ContexteCours()->InfoBase.PlacesParSemaine;
  TContrainteIndirecteCours::PlagerViolation(0, pps == 0 ? 0 : pps - 1, pvTransitoire,
                                             cms::KSansDemiPension, cms::KSansDemiPension);
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere = Couple().NumeroContrainte(AGenre);
}

// --- TContrainteSuccessionImposee

TContrainteSuccessionImposee::TContrainteSuccessionImposee(TBaseXiSco* ABase,
                                                           const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           TContrainteCoupleMatieres* AMere)
    : TContrainteTransitoireGlobale(ABase, ADiagnostics, ADiagnosticPourViolation, AMere) {}

void TContrainteSuccessionImposee::Initialiser(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
  const TypeContrainteMatiereClasse* r = FBaseXiSco->XiContrainteMatiereClasse()->TrouverArticle(
      Couple().NumeroContrainte(SuccessionImposee));
  // A record that cannot be found is treated as a rule by whole days.
  FParJoursEntiers = !r || r->GenreSuccessionImposee != gsiDemiJournee;
  // Appliquer only adds weeks to these domains, so they must start empty.
  FDomaineRempli = {};
  FDomaineAvecCousins = TypeDomaine();
}

void TContrainteSuccessionImposee::Appliquer(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TContrainteCoupleMatieres& couple = Couple();
  if (!couple.CousinPorte(couple.Matiere1()) && !couple.CousinPorte(couple.Matiere2())) return;
  const TypeCours& k = CoursCourant();
  // Keeps the weeks in which the course carries one of the subjects and the cousin itself takes
  // place.
  const TypeDomaine semaines = ADomaine * couple.DomaineAvecMatiere() * k.DomaineCours;
  if (semaines.EstVide()) return;
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t ppj = contexte.InfoBase.PlacesParJour;
  const uint32_t place = contexte.PlaceVraieCousin(k);
  const uint32_t jour = place / ppj;
  // FDomaineRempli is indexed by this day and the marks cover seven days at most.
  if (jour >= 7) return;
  // A duration of 0 is counted as one place, so that dernier does not fall before premier.
  const uint32_t premier = place % ppj, dernier = premier + std::max<uint32_t>(k.Duree, 1) - 1;
  bool matin = false, soir = false, journee = false;
  if (FParJoursEntiers) {
    journee = true;
  } else {
    const TParametresGrille& g = *FBaseXiSco->ParametresGrille();
    // A cousin may fill both halves, for instance when it runs across the lunch break. One that
    // lies inside the break fills neither by these tests and is then counted in both: with a break
    // from 4 to 6, a cousin on places 4 and 5 is such a case.
    matin = premier < g.GetDebutDemiPension();
    soir = dernier >= g.GetFinDemiPension();
    if (!matin && !soir) matin = soir = true;
  }
  const bool ab = k.Periode == TypeGenrePeriode::SemaineAB;
  for (const auto& [z, oui] :
       {std::pair{cMatin, matin}, std::pair{cSoir, soir}, std::pair{cJournee, journee}}) {
    if (!oui) continue;
    FDomaineRempli[jour][z][0].AjouterDomaine(semaines);
    if (ab) FDomaineRempli[jour][z][1].AjouterDomaine(semaines);
  }
  // Finaliser visits only these weeks, so a week without a relevant cousin bans nothing, though
  // all its zones are unmarked.
  FDomaineAvecCousins.AjouterDomaine(semaines);
}

void TContrainteSuccessionImposee::Finaliser(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  PlagerTransitoire(SuccessionImposee);
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TParametresGrille& g = *FBaseXiSco->ParametresGrille();
  const uint32_t ppj = contexte.InfoBase.PlacesParJour;
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  std::array<std::array<bool, 7>, 2> libres{};
  g.GetJoursLibresTableau(libres);
  CalculerMarquesSuccessionImposee(FDomaineRempli, FParJoursEntiers, jours, libres, FMarques);

  const uint32_t debutDP = g.GetDebutDemiPension(), finDP = g.GetFinDemiPension();
  const uint32_t u = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.Masque();
  const TContrainteCoupleMatieres& couple = Couple();
  const uint32_t m1 = couple.Matiere1(), m2 = couple.Matiere2();
  const TypePlageJour demis[] = {cMatin, cSoir};
  const TypePlageJour entiers[] = {cJournee};
  const std::span<const TypePlageJour> plages = FParJoursEntiers
                                                    ? std::span<const TypePlageJour>(entiers)
                                                    : std::span<const TypePlageJour>(demis);
  // A week is tight when some zone is marked after and before a cousin
  // without being one's own.
  TypeDomaine serrees;
  // Mark 3 has bits 0 and 1 set and bit 2 clear. A single such zone makes the whole week tight.
  for (uint32_t d = 0; d < jours; ++d)
    for (TypePlageJour z : plages) serrees.AjouterDomaine(FMarques.SemainesDeMarque(d, z, 3));

  PourChaqueSemaine(FDomaineAvecCousins, [&](int32_t s) {
    const bool serree = serrees.Contient(s);
    auto inacceptable = [&](uint32_t AJour, TypePlageJour APlage) {
      const uint32_t m = FMarques.Marque(AJour, APlage, s);
      // In a tight week only the gap between cousins will do, so even a cousin's own zone, mark 4,
      // is refused. In other weeks any mark is enough, and only a zone with no link to a cousin is
      // refused.
      return serree ? m != 3 : m == 0;
    };
    // Offsets of the first and last place that carry the pair's subjects: the whole course by
    // default. For a heterogeneous father of 4 places with the subjects on places 1 and 2, f is 1
    // and l is 2. The test on u avoids wrapping below zero.
    uint32_t f = 0, l = u == 0 ? 0 : u - 1;
    if (couple.PereHeterogene()) {
      const std::span<const TypePresenceMatiere> places = couple.PresencesPlaces(s);
      bool vu = false;
      for (uint32_t j = 0; j < places.size(); ++j)
        if (places[j].Mat1 || places[j].Mat2) {
          if (!vu) f = j;
          vu = true;
          l = j;
        }
    }
    for (uint32_t d = 0; d < jours; ++d) {
      const uint32_t p = d * ppj, q = p + ppj - 1;
      auto interdire = [&](uint32_t ADebut, uint32_t AFin, TypeDiagnostic ACause) {
        // No cousin is named as being in the way, because the ban comes from the cousins'
        // positions taken together.
        AValeursPlaces.Interdire(s, ADebut, AFin, u, masque, nullptr, ACause, cms::KPourRessource,
                                 true, {}, m2, m1);
      };
      if (FParJoursEntiers) {
        if (inacceptable(d, cJournee)) interdire(p, q, DiagEnchainementImposeJournee);
        continue;
      }
      const bool matin = inacceptable(d, cMatin), soir = inacceptable(d, cSoir);
      // One ban over the whole day also covers starts inside the lunch break, which the separate
      // morning and afternoon ranges can leave open.
      if (matin && soir) {
        interdire(p, q, DiagEnchainementImposeDemiJournee);
        continue;
      }
      if (matin) {
        const TypePlageRelative r = PlageMatinSuccessionImposee(debutDP, finDP, u, f, l, ppj);
        if (!r.Vide())
          interdire(p + uint32_t(r.Debut), p + uint32_t(r.Fin), DiagEnchainementImposeDemiJournee);
      }
      if (soir) {
        const TypePlageRelative r = PlageSoirSuccessionImposee(debutDP, finDP, u, f, l, ppj);
        if (!r.Vide())
          interdire(p + uint32_t(r.Debut), p + uint32_t(r.Fin), DiagEnchainementImposeDemiJournee);
      }
    }
  });
  TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteSuccessionMatieres

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(
    TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainteCoupleMatieres* AMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AMere),
      FCouple(AMere) {}

void TContrainteSuccessionMatieres::PlagerViolation(uint32_t ADebutComplicite,
                                                    uint32_t AFinComplicite,
                                                    TypePlageViolation APlage, uint32_t AFinMatin,
                                                    uint32_t ADebutSoir) {
  TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                             ADebutSoir);
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      FCouple->NumeroContrainte(SuccessionInterdite);
}

// Names the child that really carries the subject, so the violation does not point to its father.
// It takes the first child that matches, and gives ACours back when the option is off, the course
// is unknown or no father, or no child matches.
uint32_t TContrainteSuccessionMatieres::FilsDeMatiere(uint32_t ACours, uint32_t AMatiere) const {
  if (!OptionsNebrix().evaluateur.optimiser_cousins_peres_homogenes) return ACours;
  TXiCours& table = *FBaseXiSco->XiCours();
  const TypeCours* c = table.TrouverArticle(ACours);
  if (!c || c->Parente != TypeParenteCours::CoursPere) return ACours;
  for (uint32_t f : table.ListerCoursFils(ACours)) {
    const TypeCours* x = table.TrouverArticle(f);
    if (x && x->NumeroMatiere == AMatiere) return f;
  }
  return ACours;
}

// The master is the course with the pair's first subject and the slave the one with the second,
// whichever of them is the cousin. Set before the ban, since it fills the violation being
// prepared.
void TContrainteSuccessionMatieres::MaitreEsclave(uint32_t AMaitre, uint32_t AEsclave) {
  Violable().PreViolation.FCoursMaitre = AMaitre;
  Violable().PreViolation.FCoursEsclave = AEsclave;
}

void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = *ContexteCours();
  const TypeCours& k = CoursCourant();
  const uint32_t place = contexte.PlaceVraieCousin(k);
  if (!contexte.JourDeLaPlaceEstAEvaluer(place)) return;
  const TContrainteCoupleMatieres& couple = *FCouple;
  const uint32_t m1 = couple.Matiere1(), m2 = couple.Matiere2();
  const bool porte1 = couple.CousinPorte(m1), porte2 = couple.CousinPorte(m2);
  if (!porte1 && !porte2) return;
  const TypeDomaine domaine = contexte.DomaineLienStdRcrMemeJour(
      RelationCourante(), ADomaine * couple.DomaineAvecMatiere());
  if (domaine.EstVide()) return;

  const uint32_t ppj = contexte.InfoBase.PlacesParJour;
  const uint32_t p = (place / ppj) * ppj, q = p + ppj - 1;
  // Within the day, t is the cousin's first place, e the first place after it and n the reach of
  // the rule. They are signed so that t - n may fall below zero before it is clipped.
  const int64_t t = place % ppj, e = t + k.Duree, n = contexte.InfoBase.PlacesParSequence;
  const uint32_t cousin = cms::NumeroCousin(*FBaseXiSco), cours = contexte.CoursAEvaluer.Numero;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.Masque();
  const TTableauDomaine* exclus = cms::Exclusions(contexte, FExclus);
  const TGenants genants = TGenants::CreateSolo(cousin);
  PlagerViolation(p, q, pvJournee, cms::KSansDemiPension, cms::KSansDemiPension);

  // A course with the same content throughout can have its weeks grouped by direction and banned
  // in one call each. A heterogeneous father cannot, as its content changes with the place and the
  // week.
  if (!couple.PereHeterogene()) {
    TypeDomaine w1, w2;
    PourChaqueSemaine(domaine, [&](int32_t s) {
      const TypePresenceMatiere& x = couple.Presence(s);
      if (porte1 && x.Mat2) w1.AjouterSemaine(s);
      if (porte2 && x.Mat1) w2.AjouterSemaine(s);
    });
    // The cousin has the first subject, so the second may not follow it within n places. A cousin
    // at 2 lasting 2 gives e = 4, and with n = 2 the range is 4 to 5. A cousin that ends with the
    // day has nothing after it.
    if (!w1.EstVide() && e <= int64_t(ppj) - 1) {
      MaitreEsclave(FilsDeMatiere(cousin, m1), FilsDeMatiere(cours, m2));
      const TypePlageRelative r =
          cms::Plage(e, std::min<int64_t>(int64_t(ppj) - 1, e + n - 1), ppj);
      if (!r.Vide())
        AValeursPlaces.Interdire(w1, p + uint32_t(r.Debut), p + uint32_t(r.Fin), duree, masque,
                                 exclus, DiagSuccessionMatiere, cms::KPourRessource, true, genants,
                                 m2, m1);
    }
    // The reverse case: the cousin has the second subject, so the first may not come just before
    // it. With t = 5 and n = 2 the range is 3 to 4; with t = 1 it is cut to place 0.
    if (!w2.EstVide() && t > 0) {
      MaitreEsclave(FilsDeMatiere(cours, m1), FilsDeMatiere(cousin, m2));
      const TypePlageRelative r = cms::Plage(std::max<int64_t>(t - n, 0), t - 1, ppj);
      if (!r.Vide())
        AValeursPlaces.Interdire(w2, p + uint32_t(r.Debut), p + uint32_t(r.Fin), duree, masque,
                                 exclus, DiagSuccessionMatiere, cms::KPourRessource, true, genants,
                                 m2, m1);
    }
    return;
  }
  // A heterogeneous father: place by place of the course, the start that
  // brings that place right after (or right before) the cousin.
  PourChaqueSemaine(domaine, [&](int32_t s) {
    const std::span<const TypePresenceMatiere> places = couple.PresencesPlaces(s);
    for (int64_t j = 0; j < int64_t(places.size()); ++j) {
      const TypePresenceMatiere& x = places[size_t(j)];
      for (int64_t i = 0; i < n; ++i) {
        // ACase is the place in the day where place j of the course must not land, so the start to
        // ban is ACase - j. With ACase 4 and j 1 that is 3. Cases that would start before the day
        // or lie beyond its end are dropped.
        auto interdire = [&](int64_t ACase, uint32_t AMaitre, uint32_t AEsclave) {
          if (ACase < j || ACase >= int64_t(ppj)) return;
          const int64_t debut = ACase - j;
          // InterdirePlace takes no exclusion table, so the weeks in which the cousin is already
          // in the way are tested here.
          if (exclus && exclus->GetDomaine(int32_t(debut)).Contient(s)) return;
          MaitreEsclave(AMaitre, AEsclave);
          AValeursPlaces.InterdirePlace(s, p + uint32_t(debut), DiagSuccessionMatiere,
                                        cms::KPourRessource, true, genants, m2, m1);
        };
        // CoursFinal names the course found at that place, so here no FilsDeMatiere is needed for
        // the evaluated side.
        if (porte1 && x.Mat2) interdire(e + i, cousin, x.CoursFinal);
        if (porte2 && x.Mat1 && i < t) interdire(t - i - 1, x.CoursFinal, cousin);
      }
    }
  });
}

// --- TContrainteOrdreHebdo

TContrainteOrdreHebdo::TContrainteOrdreHebdo(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation,
                                             TContrainteCoupleMatieres* AMere)
    : TContrainteTransitoireGlobale(ABase, ADiagnostics, ADiagnosticPourViolation, AMere) {}

void TContrainteOrdreHebdo::Initialiser(TValeursPlaces& AValeursPlaces,
                                        const TypeDomaine& ADomaine) {
  TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
  // The places are kept as minima, so this value has to compare above real places. Finaliser
  // relies on that too: with no blocker in the week, a cousin of the second subject still counts
  // as the earlier one.
  FPlaceAvecBloqueur.Elements.fill(KAucunePlace);
  FPlaceAvecBloquable.Elements.fill(KAucunePlace);
  FPremierBloqueur.Elements.fill(0);
  FNbBloqueurs.Elements.fill(0);
  FPremierBloquable.Elements.fill(0);
}

void TContrainteOrdreHebdo::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TContrainteCoupleMatieres& couple = Couple();
  const bool porte1 = couple.CousinPorte(couple.Matiere1());
  if (!porte1 && !couple.CousinPorte(couple.Matiere2())) return;
  const uint32_t place = ContexteCours()->PlaceVraieCousin(CoursCourant());
  const uint32_t cousin = cms::NumeroCousin(*FBaseXiSco);
  PourChaqueSemaine(ADomaine * couple.DomaineAvecMatiere(), [&](int32_t s) {
    // A cousin that carries both subjects counts as a blocker only, as the other branch is not
    // reached.
    if (porte1) {
      ++FNbBloqueurs[s];
      // The strict comparison keeps the first cousin met when two share a place. Its number is
      // stored with the place because Finaliser needs its duration and names it as being in the
      // way.
      if (place < FPlaceAvecBloqueur[s]) {
        FPlaceAvecBloqueur[s] = place;
        FPremierBloqueur[s] = cousin;
      }
    } else if (place < FPlaceAvecBloquable[s]) {
      FPlaceAvecBloquable[s] = place;
      FPremierBloquable[s] = cousin;
    }
  });
}

// The bans wait until here because the earliest cousin of each subject, and the number of
// blockers, are known only after the last Appliquer.
void TContrainteOrdreHebdo::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TContrainteCoupleMatieres& couple = Couple();
  const uint32_t m1 = couple.Matiere1(), m2 = couple.Matiere2();
  const int64_t pps = contexte.InfoBase.PlacesParSemaine;
  const uint32_t u = contexte.CoursAEvaluer.Duree;
  PourChaqueSemaine(ADomaine * couple.DomaineAvecMatiere(), [&](int32_t s) {
    const std::span<const TypePresenceMatiere> places = couple.PresencesPlaces(s);
    const uint32_t bloqueur = FPlaceAvecBloqueur[s], bloquable = FPlaceAvecBloquable[s];
    // The second subject before the first cousin of the first.
    if (FNbBloqueurs[s] > 0)
      for (uint32_t i = 0; i < places.size(); ++i) {
        if (!places[i].Mat2) continue;
        const int64_t c = BorneOrdreHebdo(bloqueur, FNbBloqueurs[s], u,
                                          cms::DureeCours(*FBaseXiSco, FPremierBloqueur[s]), i);
        // A later place gives a bound that is lower by one, so once it is negative the remaining
        // places ban nothing either.
        if (c < 0) continue;
        PlagerTransitoire(OrdreHebdo);
        Violable().PreViolation.SetComplicesSontMat1(true);
        const TGenants genants = TGenants::CreateSolo(FPremierBloqueur[s]);
        for (int64_t p = 0; p <= std::min(c, pps - 1); ++p)
          AValeursPlaces.InterdirePlace(s, uint32_t(p), DiagOrdreHebdo, cms::KPourRessource, true,
                                        genants, m2, m1);
        // The first place with the second subject gives the highest bound, so later ones would
        // only repeat part of the same ban.
        break;
      }
    // The first subject after the first cousin of the second.
    if (bloquable != KAucunePlace)
      for (uint32_t i = 0; i < places.size(); ++i) {
        if (!places[i].Mat1) continue;
        // The ban applies when the week has no blocker yet or the second subject comes before the
        // first blocker. Otherwise the week's order already holds and is merely encouraged below.
        if (bloquable < bloqueur) {
          if (bloquable >= i) {
            PlagerTransitoire(OrdreHebdo);
            Violable().PreViolation.SetComplicesSontMat1(false);
            const TGenants genants = TGenants::CreateSolo(FPremierBloquable[s]);
            // The start that puts place i right after the cousin: for a cousin at 12 lasting 2 and
            // i = 1, it is 13, since 13 + 1 = 14. That start and the later ones in the week are
            // banned.
            const int64_t debut = int64_t(bloquable) +
                                  cms::DureeCours(*FBaseXiSco, FPremierBloquable[s]) - int64_t(i);
            for (int64_t p = std::max<int64_t>(debut, 0); p < pps; ++p)
              AValeursPlaces.InterdirePlace(s, uint32_t(p), DiagOrdreHebdo, cms::KPourRessource,
                                            true, genants, m2, m1);
          }
        } else if (bloquable >= u) {
          // A small bonus with no diagnostic, for starts that put the first subject before the
          // second: with bloquable 12 and i = 0, places 0 to 11 gain 20.
          for (int64_t p = 0; p <= int64_t(bloquable) - 1 - int64_t(i) && p < pps; ++p)
            AValeursPlaces.IncrementerPlace(s, uint32_t(p), 20, DiagAucun, cms::KPourRessource);
        }
        // The first place that carries the first subject settles the week, whichever branch was
        // taken.
        break;
      }
  });
  TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace tessaron
