/*
 * Adds, removes, compares and prints the quantities attached to timetable violations. The
 * diagnostic decides everything: QuantiteUtilisee maps it to the layout in use, and both the
 * combining and the printing code switch on that answer, so a new layout has to be handled in
 * each. Thresholds follow a separate choice of fields, made in DeltaDansSeuil. The end of the code
 * keeps the best arrangements of a father's sons, by column and by week row.
 */
#include "school/engine/QuantitesViolation.h"

#include <cassert>

#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

// Both bounds are included. The ranges rely on the declaration order of the diagnostics, so
// inserting or moving an enumerator can change a family silently.
bool EntreDiagQ(TypeDiagnostic ADiagnostic, TypeDiagnostic APremier, TypeDiagnostic ADernier) {
  return ADiagnostic >= APremier && ADiagnostic <= ADernier;
}

// The families compared on the places over a limit: 4..11, 15..19, 21..28, 33..36.
bool ComparePlacesSuppQ(TypeDiagnostic d) {
  return EntreDiagQ(d, DiagMaximumHoraireRessourceJourneeAB,
                    DiagMaximumHoraireRessourceMatinOuSoirQ) ||
         EntreDiagQ(d, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) ||
         EntreDiagQ(d, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         EntreDiagQ(d, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir);
}

template <class F>
void ParEntierQ(size_t ANombre, TypeQuantiteViolation& AQuantite,
                const TypeQuantiteViolation& AContribution, F AOp) {
  // Integers are addressed by byte offset, 4 bytes apart: 21 of them occupy offsets 0 to 80.
  for (size_t k = 0; k < ANombre; ++k)
    AQuantite.EcrireEntier(4 * k,
                           AOp(AQuantite.LireEntier(4 * k), AContribution.LireEntier(4 * k)));
}

void CombinerQ(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
               const TypeQuantiteViolation& AContribution, bool AAjouter) {
  // Wrapping sums as the stored integers do.
  auto LOp = [AAjouter](int32_t a, int32_t b) {
    // The detour through unsigned avoids signed overflow, which is undefined: 2147483647 + 1
    // becomes -2147483648.
    return static_cast<int32_t>(AAjouter ? static_cast<uint32_t>(a) + static_cast<uint32_t>(b)
                                         : static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  };
  switch (QuantiteUtilisee(ADiagnostic)) {
    case TypeQuantiteUtilisee::DemiJours:
      // 7 days of 3 half-day values (morning, midday, evening).
      ParEntierQ(21, AQuantite, AContribution, LOp);
      break;
    case TypeQuantiteUtilisee::LimitesAuPlus:
      // 7 days of 2 limits (earliest, latest).
      ParEntierQ(14, AQuantite, AContribution, LOp);
      break;
    case TypeQuantiteUtilisee::Places:
      ParEntierQ(1, AQuantite, AContribution, LOp);
      break;
    case TypeQuantiteUtilisee::ServicesOqp:
      // Services are bits, not counts, so they are merged and cleared instead of summed. Adding 2
      // to 6 leaves 6, and removing 2 then leaves 4, even though that bit was set before the
      // addition.
      AQuantite.SetServicesOqp(AAjouter ? AQuantite.ServicesOqp() | AContribution.ServicesOqp()
                                        : AQuantite.ServicesOqp() & ~AContribution.ServicesOqp());
      break;
    case TypeQuantiteUtilisee::Aucune:
      break;
  }
}

}  // namespace

TypeQuantiteUtilisee QuantiteUtilisee(TypeDiagnostic d) {
  if (d == DiagPlageHoraireGarantie || d == DiagDemiJourneeTravaillee)
    return TypeQuantiteUtilisee::DemiJours;
  if (d == DiagJoursEcourtesGarantis) return TypeQuantiteUtilisee::LimitesAuPlus;
  if (d == DiagDemiPensionPasDeService) return TypeQuantiteUtilisee::ServicesOqp;
  // These ranges are wider than those of ComparePlacesSuppQ: a diagnostic can accumulate places
  // without being compared on places over a limit.
  if (EntreDiagQ(d, DiagMaximumHoraireRessourceJourneeAB,
                 DiagMaximumHoraireRessourceMatinOuSoirQ) ||
      EntreDiagQ(d, DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours) ||
      EntreDiagQ(d, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) ||
      EntreDiagQ(d, DiagPoidsPedagogiquesJournee, DiagSitesIncompatiblesDureeTrajet) ||
      d == DiagPicOccupation || d == DiagOrdreHebdo || d == DiagEnchainementImposeJournee ||
      d == DiagEnchainementImposeDemiJournee)
    return TypeQuantiteUtilisee::Places;
  return TypeQuantiteUtilisee::Aucune;
}

// Ranges exclude their end, so one starting at 4 with length 2 does not overlap one starting at 6:
// 6 < 4 + 2 is false. An empty range overlaps nothing.
bool PlagesSeChevauchent(uint32_t ADebut1, uint32_t ALongueur1, uint32_t ADebut2,
                         uint32_t ALongueur2) {
  // 64-bit ends: a range near the top of the Cardinals does not wrap.
  return ALongueur1 != 0 && ALongueur2 != 0 && uint64_t(ADebut2) < uint64_t(ADebut1) + ALongueur1 &&
         uint64_t(ADebut1) < uint64_t(ADebut2) + ALongueur2;
}

void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution) {
  CombinerQ(ADiagnostic, AQuantite, AContribution, true);
}

void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution) {
  CombinerQ(ADiagnostic, AQuantite, AContribution, false);
}

// Compares the leading values of the variant, as many as the diagnostic uses. One value above its
// threshold is enough to fail, and equality passes. A diagnostic outside these families compares
// nothing and is therefore within any threshold.
bool DeltaDansSeuil(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta,
                    const TypeDeltaSeuilViolation& ASeuil) {
  int LNombre = 0;
  if (ComparePlacesSuppQ(ADiagnostic))
    LNombre = 1;
  else if (ADiagnostic == DiagPlageHoraireGarantie || ADiagnostic == DiagJoursEcourtesGarantis)
    LNombre = 2;
  else if (ADiagnostic == DiagDemiJourneeTravaillee)
    LNombre = 4;
  for (int k = 0; k < LNombre; ++k)
    if (ADelta.FVariante[k] > ASeuil.FVariante[k]) return false;
  return true;
}

bool IdentitesViolationEgales(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
  return ComparerIdentitesViolations(A, B) == 0;
}

UString TexteQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AQuantite) {
  UString r;
  switch (QuantiteUtilisee(ADiagnostic)) {
    case TypeQuantiteUtilisee::Places:
      return Format(u"%d", {AQuantite.Places()});
    case TypeQuantiteUtilisee::DemiJours:
      for (int j = 0; j < 7; ++j)
        r += Format(u"%d.%d.%d/", {AQuantite.DemiJour(j, tdjMatin), AQuantite.DemiJour(j, tdjMidi),
                                   AQuantite.DemiJour(j, tdjSoir)});
      return r;
    case TypeQuantiteUtilisee::LimitesAuPlus:
      for (int j = 0; j < 7; ++j)
        r += Format(u"%d.%d/", {AQuantite.LimiteAuPlus(j, tlpAuPlusTot),
                                AQuantite.LimiteAuPlus(j, tlpAuPlusTard)});
      return r;
    // The numbers of the set bits are written one after another: a value of 10 has bits 1 and 3
    // and gives "[13]".
    case TypeQuantiteUtilisee::ServicesOqp:
      r = u"[";
      for (uint32_t i = 0; i < 32; ++i)
        if (AQuantite.ServicesOqp() & (1u << i)) r += Format(u"%u", {i});
      return r + u"]";
    case TypeQuantiteUtilisee::Aucune:
      break;
  }
  return r;
}

UString TexteDeltaSeuilViolation(TypeDiagnostic ADiagnostic,
                                 const TypeDeltaSeuilViolation& ADelta) {
  UString r = ADelta.FRespecte ? u"respecté" : u"violé";
  // The number follows the word directly, as in "violé3" for 3 places.
  if (ComparePlacesSuppQ(ADiagnostic)) r += Format(u"%d", {ADelta.FPlacesSupp()});
  return r;
}

UString LibellePlageViolation(TypePlageViolation APlage) {
  switch (APlage) {
    case pvMatin:
      return u"matin";
    case pvSoir:
      return u"soir";
    case pvMatinOuSoir:
      return u"joker";
    case pvJournee:
      return u"journée";
    case pvSemaine:
      return u"semaine";
    case pvTransitoire:
      return u"<transitoire>";
    // An unexpected value yields a visible marker in the text instead of an error.
    default:
      return u"BUG!";
  }
}

// Gives both week rows the same number of columns, each holding a copy of AAgencement. A count
// below 1 stops a debug build; with assertions disabled it is raised to 1, so column 0 exists.
void TypeMeilleureDispositionsFilsVolatiles::Initialiser(
    TypeMeilleureDispositionsFilsVolatiles& ADispositions, uint32_t ANumeroPere,
    const TypeAgencementPere& AAgencement, int32_t ANombre) {
  assert(ANombre >= 1);
  ADispositions.NumeroPere = ANumeroPere;
  ADispositions.DispositionsParPlaceEtSemaine[0].assign(
      static_cast<size_t>(ANombre < 1 ? 1 : ANombre), AAgencement);
  ADispositions.DispositionsParPlaceEtSemaine[1] = ADispositions.DispositionsParPlaceEtSemaine[0];
}

// Leaves both rows without columns, so Initialiser must run again before an arrangement is read or
// set.
void TypeMeilleureDispositionsFilsVolatiles::Vider() {
  DispositionsParPlaceEtSemaine[0].clear();
  DispositionsParPlaceEtSemaine[1].clear();
  NumeroPere = 0;
}

const TypeAgencementPere& TypeMeilleureDispositionsFilsVolatiles::GetAgencement(
    int32_t AColonne, int32_t ALigne) const {
  const auto& LLigne = DispositionsParPlaceEtSemaine[ALigne == 1 ? 1 : 0];
  assert(AColonne >= 0 && static_cast<size_t>(AColonne) < LLigne.size());
  return LLigne[static_cast<size_t>(AColonne)];
}

// Changes one cell of one row; the other week keeps its own arrangement.
void TypeMeilleureDispositionsFilsVolatiles::SetAgencement(int32_t AColonne, int32_t ALigne,
                                                           const TypeAgencementPere& AAgencement) {
  auto& LLigne = DispositionsParPlaceEtSemaine[ALigne == 1 ? 1 : 0];
  assert(AColonne >= 0 && static_cast<size_t>(AColonne) < LLigne.size());
  LLigne[static_cast<size_t>(AColonne)] = AAgencement;
}

UString TypeMeilleureDispositionsFilsVolatiles::TexteAgencement(
    const TypeAgencementPere& AAgencement) {
  UString r;
  for (const TypeDispositionFils& f : AAgencement) {
    UString LPeriode;
    GenrePeriodeEnChaine(f.Periode, LPeriode);
    // The text so far is put in front of each son, so a non-empty result begins with "; " and an
    // empty arrangement gives an empty text.
    r = Format(u"%s; %u p %u %s", {r, f.Numero, f.PlaceRelative, LPeriode});
  }
  return r;
}

}  // namespace tessaron
