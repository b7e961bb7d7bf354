/*
 * Keeps, for one course under evaluation, a score per place and week of the timetable grid, with
 * the weeks in which each place is impossible or suspect, the causes and the blocking courses. The
 * Interdire and Incrementer methods walk a range of places and end in InterdireElementaire or
 * IncrementerElementaire, which update the week sets, scores, causes and optional diagnostics
 * together. A forbid that handles the blue range empties the "juste" sets first, fills them during
 * its walk, then lets NotifierPlageBleue read them. Initialiser must run before an evaluation, and
 * ValiderSurContexte after it records which course the results belong to. Bitmaps of written and
 * touched places let clearing and copying skip untouched ones.
 */
#include "school/engine/ValeursPlaces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <typeinfo>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Mathematique.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/MarcheDebuts.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/VoiesSemaines.h"

namespace tessaron {

// The two numbers are, in this order, the refused place and the size of the grid, as
// ControlerPlace passes them.
TS_RESOURCESTRING(RS_PlaceHorsGrille, u"La place %u est hors de la grille (%u places)");

namespace {

// Calls AFaire(place) for each place of a bitmap.
template <class F>
void PourChaqueBit(const std::vector<uint64_t>& ABits, const F& AFaire) {
  // Bit b of word i stands for place i * 64 + b, and m &= m - 1 drops the lowest set bit. A second
  // word of binary 101 thus gives places 64 and 66, in rising order.
  for (size_t i = 0; i < ABits.size(); ++i)
    for (uint64_t m = ABits[i]; m; m &= m - 1)
      AFaire(uint32_t(i * 64 + size_t(std::countr_zero(m))));
}

// Rounds up to whole 64-bit words: 64 places need 1 word, 65 need 2. A negative count gives 0
// words instead of a huge size after the cast.
size_t MotsBitmap(int32_t ANbPlaces) {
  return (size_t(ANbPlaces > 0 ? ANbPlaces : 0) + 63) / 64;
}

UString TexteSemaine(int32_t ASemaine) {
  return Format(u"%u", {uint32_t(ASemaine)});
}

// The causes that mark the blue range's cells for every week given.
const TypeDiagnostics& CausesSurCellule() {
  // Built once, on the first call. NotifierPlageBleue looks causes up here to decide whether it
  // may skip the intersection over the neighbouring places.
  static const TypeDiagnostics LCauses = {
      DiagIndisponibiliteSoupleClasse,  DiagIndisponibiliteSoupleProf,
      DiagIndisponibiliteSoupleSalle,   DiagIndisponibiliteSoupleCours,
      DiagIndisponibiliteCours,         DiagChoixSemaineCours,
      DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
      DiagIndisponibiliteEtablissement};
  return LCauses;
}

// Gives the AEstDirect flag stored with the blockers, so both occupation causes count as direct
// and the others do not.
bool EstOccupation(TypeDiagnostic ACause) {
  return ACause == DiagOccupe || ACause == DiagOccupeVerrouilleDure;
}

// Pushes the place and cause under test on a channel while the calculator
// traces are on, and pops them when done.
class TEnTest {
 public:
  // FActif is settled once, here. Were the options read again in the destructor, a change in
  // between could pop something that was never pushed, or leave a pushed entry behind.
  TEnTest(TypeTraceCalculateur ACanal, uint32_t APlace, TypeDiagnostic ACause)
      : FCanal(ACanal),
        FActif(TracesCalculateur().TracesActives.Contient(ACanal) &&
               OptionsLibrairies().trace.actif) {
    if (!FActif) return;
    TracesCalculateur().PushPlaceEnTest({FCanal}, APlace);
    TracesCalculateur().PushDiagnosticEnTest({FCanal}, uint32_t(ACause));
  }
  ~TEnTest() {
    // Pops in the reverse order of the pushes: the cause first, then the place.
    if (!FActif) return;
    TracesCalculateur().PopDiagnosticEnTest({FCanal});
    TracesCalculateur().PopPlaceEnTest({FCanal});
  }
  // A copy would pop the same two entries a second time.
  TEnTest(const TEnTest&) = delete;
  TEnTest& operator=(const TEnTest&) = delete;
  bool Tracable() const { return FActif && TracesCalculateur().Tracable(FCanal, true); }

 private:
  TypeTraceCalculateur FCanal;
  bool FActif;
};

#if defined(__x86_64__)
// AVal in the weeks of ASemaines (not empty) of a place's 56 slots, the
// other slots unchanged.
__attribute__((target("avx2"))) void PoserSurLigneAvx2(int32_t* ALigne, uint64_t ASemaines,
                                                       int32_t AVal) {
  const __m256i valeur = _mm256_set1_epi32(AVal);
  // The row is handled in groups of eight weeks, from the group of the lowest set bit to that of
  // the highest: weeks 3 and 17 give groups 0 to 2. An empty mask would make 63 - 64 negative, and
  // the cast would turn it into a huge last group. A bit above 55 would reach into the slots of
  // the next place.
  const unsigned fin = unsigned(63 - std::countl_zero(ASemaines)) / 8;
  for (unsigned i = unsigned(std::countr_zero(ASemaines)) / 8; i <= fin; ++i) {
    // Byte i of the mask picks a table row of eight 32-bit lanes that tells the blend which weeks
    // of the group are chosen.
    const __m256i choisies = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(
        KVoiesOctets.Voies[unsigned(ASemaines >> (8 * i)) & 0xFF]));
    __m256i* ligne = reinterpret_cast<__m256i*>(ALigne + 8 * i);
    // All eight slots are written back, those not chosen with the value just read from them.
    _mm256_storeu_si256(ligne, _mm256_blendv_epi8(_mm256_loadu_si256(ligne), valeur, choisies));
  }
}

// The largest of the weeks of ASemaines (not empty) of a place's 56 slots.
__attribute__((target("avx2"))) int32_t MaxSurLigneAvx2(const int32_t* ALigne, uint64_t ASemaines) {
  // INT32_MIN is neutral for a maximum, so slots that are not chosen are replaced by it and cannot
  // win, whatever they hold.
  const __m256i plancher = _mm256_set1_epi32(INT32_MIN);
  __m256i r = plancher;
  const unsigned fin = unsigned(63 - std::countl_zero(ASemaines)) / 8;
  for (unsigned i = unsigned(std::countr_zero(ASemaines)) / 8; i <= fin; ++i) {
    const __m256i choisies = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(
        KVoiesOctets.Voies[unsigned(ASemaines >> (8 * i)) & 0xFF]));
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ALigne + 8 * i));
    r = _mm256_max_epi32(r, _mm256_blendv_epi8(plancher, v, choisies));
  }
  // Folds eight lanes into one: the upper four onto the lower four, then the two halves of those,
  // then the two neighbours. Lane 0 ends up with the maximum of all eight.
  __m128i h = _mm_max_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
  h = _mm_max_epi32(h, _mm_shuffle_epi32(h, _MM_SHUFFLE(1, 0, 3, 2)));
  h = _mm_max_epi32(h, _mm_shuffle_epi32(h, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(h);
}
#endif

}  // namespace

// --- TValeursHebdoParPlace

TValeursHebdoParPlace::TValeursHebdoParPlace(int32_t ANbPlaces) {
  Redimensionner(ANbPlaces);
}

// Drops all former values, even when the size does not change. A negative count is taken as an
// empty grid.
void TValeursHebdoParPlace::Redimensionner(int32_t ANbPlaces) {
  FNombrePlaces = ANbPlaces > 0 ? ANbPlaces : 0;
  // Rows of zeros go with clear bits in FEcrites. This pairing has to hold from here on: a clear
  // bit promises a row of zeros, and Vider and CopierValeurs skip rows on the strength of it. Code
  // that writes through Ligne must therefore call MarquerEcrite as well.
  FValeurs.assign(size_t(FNombrePlaces) * KPas, 0);
  FEcrites.assign(MotsBitmap(FNombrePlaces), 0);
}

void TValeursHebdoParPlace::CopierValeurs(const TValeursHebdoParPlace& ASource) {
  // The loops below index ASource with this object's sizes, so grids of different sizes must not
  // get here. Copier tests this and copies row by row otherwise.
  assert(ASource.FNombrePlaces == FNombrePlaces && "values of one grid");
  // Only the places written in either object can differ.
  for (size_t i = 0; i < FEcrites.size(); ++i) {
    // The union matters: a place written here but not in ASource must receive the zeros of
    // ASource, or its old values would survive the copy.
    for (uint64_t m = FEcrites[i] | ASource.FEcrites[i]; m; m &= m - 1) {
      const size_t p = i * 64 + size_t(std::countr_zero(m));
      std::memcpy(&FValeurs[p * KPas], &ASource.FValeurs[p * KPas], KPas * sizeof(int32_t));
    }
    // The bits of ASource alone are enough, since a row that ASource never wrote has just become
    // zeros here too.
    FEcrites[i] = ASource.FEcrites[i];
  }
}

void TValeursHebdoParPlace::SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                int32_t AVal) {
  int32_t* l = Ligne(APlace);
#if defined(__x86_64__)
  // PoserSurLigneAvx2 cannot take an empty mask, hence the test before the call. The plain loop
  // needs none, as it simply has no week to visit.
  if (KAvx2) {
    if (!ADomaine.EstVide()) PoserSurLigneAvx2(l, ADomaine.Valeur(), AVal);
  } else
#endif
    PourChaqueSemaine(ADomaine, [&](int32_t w) { l[w] = AVal; });
  // The row is marked even for an empty domain or a value of 0. This breaks no rule, as a set bit
  // may stand over a row of zeros.
  MarquerEcrite(APlace);
}

void TValeursHebdoParPlace::SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal) {
  FValeurs[Case(ASemaine, APlace)] = AVal;
  MarquerEcrite(APlace);
}

void TValeursHebdoParPlace::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  if (FNombrePlaces == 0) return;
  // Weeks outside ADomaine are reset to 0 on each place, not kept: the whole row is overwritten by
  // this model.
  int32_t modele[KPas] = {};
  PourChaqueSemaine(ADomaine, [&](int32_t w) { modele[w] = AValeur; });
  for (uint32_t p = 0; p < uint32_t(FNombrePlaces); ++p)
    std::memcpy(Ligne(p), modele, sizeof modele);
  std::fill(FEcrites.begin(), FEcrites.end(), ~uint64_t(0));
}

void TValeursHebdoParPlace::IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace,
                                              int32_t AValeur) {
  // Leaves before MarquerEcrite, so an increment that changes nothing does not add the row to the
  // work of the next Vider.
  if (AValeur == 0 || ADomaine.EstVide()) return;
  int32_t* l = Ligne(APlace);
  PourChaqueSemaine(ADomaine, [&](int32_t w) { l[w] = IncrementSature(l[w], AValeur); });
  MarquerEcrite(APlace);
}

int32_t TValeursHebdoParPlace::GetValeurMoyenneSurDomaine(const TypeDomaine& ADomaine,
                                                          uint32_t APlace) const {
  const int32_t* l = Ligne(APlace);
  int32_t somme = 0, nombre = 0;
  for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) {
    TMethodesMathematique::IncrementerSansDebordement(somme, l[std::countr_zero(m)]);
    ++nombre;
    if (somme == KValeurImpossible || somme == KValeurMax) break;
  }
  // Integer division drops the fraction: weeks worth 10, 20 and 25 give 55 / 3 = 18. An empty
  // domain leaves nombre at 0 and returns 0 instead of dividing by it.
  return nombre ? somme / nombre : somme;
}

int32_t TValeursHebdoParPlace::GetValeurMinSurDomaine(const TypeDomaine& ADomaine,
                                                      uint32_t APlace) const {
  const int32_t* l = Ligne(APlace);
  // KValeurMax is the start value and so also the answer for an empty domain, which a caller
  // cannot tell from weeks that all hold that value.
  int32_t r = KValeurMax;
  for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) {
    const int32_t v = l[std::countr_zero(m)];
    // The first value below KValeurPlancher ends the scan. With several such weeks the result is
    // that of the lowest week number, not necessarily the smallest value.
    if (v < KValeurPlancher) return v;
    r = std::min(r, v);
  }
  return r;
}

int32_t TValeursHebdoParPlace::GetValeurMaxSurDomaine(const TypeDomaine& ADomaine,
                                                      uint32_t APlace) const {
  const int32_t* l = Ligne(APlace);
#if defined(__x86_64__)
  // The plain maximum: MaxInt is the largest value anyway.
  if (KAvx2) return ADomaine.EstVide() ? INT32_MIN : MaxSurLigneAvx2(l, ADomaine.Valeur());
#endif
  // Same results as the AVX2 path, INT32_MIN for an empty domain included. The early return on
  // KValeurMax merely saves reading the remaining weeks.
  int32_t r = INT32_MIN;
  for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) {
    const int32_t v = l[std::countr_zero(m)];
    if (v == KValeurMax) return v;
    r = std::max(r, v);
  }
  return r;
}

// Clears the marked rows and leaves the others, which are zeros already. The bits must be reset
// after the walk, since the walk reads them.
void TValeursHebdoParPlace::Vider() {
  PourChaqueBit(FEcrites, [&](uint32_t p) { std::memset(Ligne(p), 0, KPas * sizeof(int32_t)); });
  std::fill(FEcrites.begin(), FEcrites.end(), 0);
}

// --- TValeursPlaces

TValeursPlaces::TValeursPlaces(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlacePlus(AInfosBase),
      FImpossibles(size_t(FNombrePlaces)),
      FSuspectes(size_t(FNombrePlaces)),
      FCauses(size_t(FNombrePlaces)),
      FSemainesCauses(size_t(FNombrePlaces) * KCauses, 0),
      FTouchees(MotsBitmap(FNombrePlaces), 0),
      FGenantsParPlace(FNombrePlaces),
      FGenantsCollectifsParPlace(FNombrePlaces),
      FJusteImpossibles(size_t(FNombrePlaces)),
      FJusteSuspectes(size_t(FNombrePlaces)) {
  // Room for one entry per place, so the list does not reallocate during the walks as long as no
  // place is listed twice.
  FPlacesJustes.reserve(size_t(FNombrePlaces));
}

TValeursPlaces::~TValeursPlaces() = default;

// Valid places run from 0 to FNombrePlaces - 1. A negative number converted to uint32_t becomes
// huge and is refused by the same test.
void TValeursPlaces::ControlerPlace(uint32_t APlace) const {
  if (APlace >= uint32_t(FNombrePlaces))
    throw ERangeError(Format(RS_PlaceHorsGrille, {APlace, uint32_t(FNombrePlaces)}));
}

// Without a text of its own the object is named by its address, which still tells two objects
// apart in a trace.
UString TValeursPlaces::TexteObjetTrace() const {
  return FTexteObjetTrace.empty() ? Format(u"%p", {static_cast<const void*>(this)})
                                  : FTexteObjetTrace;
}

// Empties the weeks gathered for the current blue range, visiting just the places listed in
// FPlacesJustes. A place that gained weeks without being listed would carry them over into the
// next range.
void TValeursPlaces::ViderPlacesJusteNotifiees() {
  for (uint32_t p : FPlacesJustes) {
    FJusteImpossibles[p].Vider();
    FJusteSuspectes[p].Vider();
  }
  FPlacesJustes.clear();
}

// The mask tells which of the place's KCauses columns are in use: Bas covers causes 0 to 63, Haut
// those from 64 on, so cause 70 is bit 6 of Haut and column 70. The columns must be zeroed before
// the mask is reset, since nothing else remembers which ones were filled.
void TValeursPlaces::ViderCauses(uint32_t APlace) {
  TypeMasqueCauses& m = FCauses[APlace];
  uint64_t* colonnes = &FSemainesCauses[size_t(APlace) * KCauses];
  for (uint64_t b = m.Bas; b; b &= b - 1) colonnes[std::countr_zero(b)] = 0;
  for (uint64_t b = m.Haut; b; b &= b - 1) colonnes[64 + std::countr_zero(b)] = 0;
  m = {};
}

// A cause is kept when its weeks share at least one with ADomaine. If a cause has weeks 3 and 4
// and the domain has 4 and 5, it is reported. An empty domain reports nothing.
TypeDiagnostics TValeursPlaces::DiagnosticsALaPlace(uint32_t APlace,
                                                    const TypeDomaine& ADomaine) const {
  const TypeMasqueCauses& m = FCauses[CasePlace(APlace)];
  const uint64_t* colonnes = &FSemainesCauses[size_t(APlace) * KCauses];
  const uint64_t d = ADomaine.Valeur();
  TypeDiagnostics r;
  for (uint64_t b = m.Bas; b; b &= b - 1) {
    const int c = std::countr_zero(b);
    if (colonnes[c] & d) r.Inclure(TypeDiagnostic(c));
  }
  for (uint64_t b = m.Haut; b; b &= b - 1) {
    const int c = 64 + std::countr_zero(b);
    if (colonnes[c] & d) r.Inclure(TypeDiagnostic(c));
  }
  // When both half-board causes are present, the missing service hides the exceeded maximum.
  if (r.Contient(DiagDemiPensionPasDeService)) r.Exclure(DiagDemiPensionMaximaDepasses);
  return r;
}

// Reads the columns for a single week and returns the causes as they were recorded, without the
// half-board exclusion that DiagnosticsALaPlace applies.
TypeDiagnostics TValeursPlaces::DiagnosticsSemaine(uint32_t APlace, int32_t ASemaine) const {
  assert(ASemaine >= 1 && ASemaine <= 52 && "week 1..52");
  const TypeMasqueCauses& m = FCauses[CasePlace(APlace)];
  const uint64_t* colonnes = &FSemainesCauses[size_t(APlace) * KCauses];
  // Week n is bit n, so week 3 is the value 8 and bit 0 stands for no week in the range 1 to 52.
  const uint64_t bit = uint64_t(1) << ASemaine;
  TypeDiagnostics r;
  for (uint64_t b = m.Bas; b; b &= b - 1)
    if (colonnes[std::countr_zero(b)] & bit) r.Inclure(TypeDiagnostic(std::countr_zero(b)));
  for (uint64_t b = m.Haut; b; b &= b - 1)
    if (colonnes[64 + std::countr_zero(b)] & bit)
      r.Inclure(TypeDiagnostic(64 + std::countr_zero(b)));
  return r;
}

int32_t TValeursPlaces::NombrePlacesPossibles(const TypeDomaine& ADomaine) const {
  // With no week to hold the course in, no place counts as possible, whatever Possible would
  // answer for an empty domain.
  if (ADomaine.EstVide()) return 0;
  int32_t n = 0;
  // Places 0 .. PlacesParSemaineMoins1.
  for (uint32_t p = 0; p < uint32_t(FNombrePlaces); ++p) n += Possible(ADomaine, p) ? 1 : 0;
  return n;
}

// --- Weeks of an evaluation

TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseXiSco& ABaseXiSco, uint32_t APlace,
                                                  const TypeDomaine& ADomaineEvaluation,
                                                  bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                                  bool AFractionnable) const {
  const TypeDomaine& D = ADomaineEvaluation;
  const TypeDomaine I = Impossibles(APlace) * D;
  // The two cheap answers come first: with no impossible week the whole domain is usable, with
  // nothing but impossible weeks none is. The annual frequencies are read just for the mixed case.
  if (I.EstVide()) return D;
  if ((D - I).EstVide()) return {};
  const TParametresAnnee* annee = ABaseXiSco.ParametresAnnee();
  const std::array<TypeDomaine, 3> f = {annee->GetDomaineFrequence(TypeFrequencePlace::H),
                                        annee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                                        annee->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
  // A fortnightly course can use one half of the weeks if the impossible ones all fall outside it.
  // With weeks 1 to 4, QZ1 = {1, 3}, QZ2 = {2, 4} and week 2 impossible, the result is {1, 3}. QZ1
  // is tried first and so wins when both would do.
  if (AEstQuinzaine) {
    if (I.EstDisjoint(f[1])) return D * f[1];
    if (I.EstDisjoint(f[2])) return D * f[2];
  }
  // A course that may not be split accepts the whole domain or a whole half, never a remainder.
  if (!AFractionnable) return {};
  // Candidates of the possible weeks; a period not wholly possible in a
  // candidate's frequency leaves it whole.
  const TypeDomaine possible = D - I;
  // Index k means the same in c and f: 0 for weekly, 1 for QZ1, 2 for QZ2. For a course that is
  // not fortnightly the last two stay empty and do not take part in the choice.
  std::array<TypeDomaine, 3> c = {possible, AEstQuinzaine ? possible * f[1] : TypeDomaine(),
                                  AEstQuinzaine ? possible * f[2] : TypeDomaine()};
  TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
      ABaseXiSco.XiRelationAlternancePeriodeCalendrierCalendrier();
  // Cuts the candidates down to whole calendar periods. With possible weeks {1, 2, 4, 5, 6} and
  // periods {1, 2, 3} and {4, 5, 6}, week 3 is missing, so 1 and 2 go too and {4, 5, 6} remains. A
  // period reaching outside the evaluated domain is also incomplete. Weeks that belong to no
  // period of the calendar are left alone.
  for (uint32_t r : relations->ListerRelationsDeCalendrier(ANumeroCalendrier)) {
    const uint32_t n = relations->Article(r).NumeroPeriodeCalendrier;
    // A relation whose period number is 0 names no period and is skipped.
    if (!n) continue;
    const TypeDomaine periode = ABaseXiSco.XiPeriodeCalendrier()->Article(n).DomainePeriode;
    for (size_t k = 0; k < 3; ++k)
      if (!(periode * f[k] <= c[k])) c[k] = c[k] - periode;
  }
  TypeDomaine meilleur = c[0];
  if (!AEstQuinzaine) return meilleur;
  // The weekly candidate is scored by its better half, to compare like with like: 3 weeks in QZ1
  // and 2 in QZ2 score 3, not 5. A half candidate can beat it because a period spoilt by a QZ2
  // week is lost to c[0] but may stay whole in c[1]. The strict comparison keeps the earlier
  // candidate on a tie.
  int32_t nombre = std::max((c[0] * f[1]).NombreSemaines(), (c[0] * f[2]).NombreSemaines());
  for (size_t k = 1; k < 3; ++k)
    if (c[k].NombreSemaines() > nombre) {
      meilleur = c[k];
      nombre = c[k].NombreSemaines();
    }
  return meilleur;
}

TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseXiSco& ABaseXiSco,
                                                  const TypeDomaine& ADomaineEvaluation,
                                                  bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                                  bool AFractionnable) const {
  // Looks for the best weeks that any place of the grid can offer, by asking the per-place
  // overload for each place in turn.
  const TParametresAnnee* annee = ABaseXiSco.ParametresAnnee();
  const TypeDomaine f0 = ADomaineEvaluation * annee->GetDomaineFrequence(TypeFrequencePlace::H);
  const TypeDomaine f1 = ADomaineEvaluation * annee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine f2 = ADomaineEvaluation * annee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  TypeDomaine meilleur;
  bool quinzaineVue = false;
  for (uint32_t p = 0; p < uint32_t(FNombrePlaces); ++p) {
    const TypeDomaine r =
        DomainePourEvaluation(ABaseXiSco, p, f0, AEstQuinzaine, ANumeroCalendrier, AFractionnable);
    if (r.EstVide() || r == meilleur) continue;
    // No result can exceed f0, since the per-place overload returns a part of the domain it is
    // given, so the search may stop here.
    if (r == f0) return r;
    if (AEstQuinzaine && (r == f1 || r == f2)) {
      // The first whole half found replaces the best so far, even a longer split result. After
      // that the number of weeks decides, for halves and split results alike, and ties keep the
      // earlier place.
      if (!quinzaineVue || r.NombreSemaines() > meilleur.NombreSemaines()) meilleur = r;
      quinzaineVue = true;
    } else if (AFractionnable && r.NombreSemaines() > meilleur.NombreSemaines()) {
      meilleur = r;
    }
  }
  return meilleur;
}

// --- Traces

void TValeursPlaces::TracerInterdiction(uint32_t APlace, const UString& ASemaines,
                                        TypeDiagnostic ACause, const TypeArgsEtendus& AArgs) const {
  // enTest lives until the method returns, so the place and cause stay pushed while the line is
  // tested and written. Its destructor also pops them on the early return below.
  TEnTest enTest(tcEvaluationInterdiction, APlace, ACause);
  if (!enTest.Tracable()) return;
  EcrireTraceCalcul(Format(u"         !interdiction %s place %u %s diag %s  mats %u/%u",
                           {TexteObjetTrace(), APlace, ASemaines, LibelleTraceDiagnostic(ACause),
                            AArgs.Mat1, AArgs.Mat2}));
}

void TValeursPlaces::TracerIncrement(uint32_t APlace, const UString& ASemaines, int32_t AValeur,
                                     int32_t AResultat, TypeDiagnostic ACause) const {
  TEnTest enTest(tcEvaluationIncrementVP, APlace, ACause);
  if (!enTest.Tracable()) return;
  // The label before the result depends on how ASemaines starts, so the "sem " prefix built by
  // IncrementerElementaire is part of the contract and not mere decoration.
  EcrireTraceCalcul(Format(u"          incrément %s place %u %s val %d %s %d diag %s",
                           {TexteObjetTrace(), APlace, ASemaines, AValeur,
                            UString(ASemaines.starts_with(u"sem") ? u"résultat" : u"résultatMin"),
                            AResultat, LibelleTraceDiagnostic(ACause)}));
}

// --- Elementary operations

bool TValeursPlaces::InterdireElementaire(int32_t ASemaine, uint32_t APlace,
                                          const TypeArgsEtendus& AArgs,
                                          TypeGenreDiagnostic AGenreDiagno,
                                          TypeDiagnostic ACauseDiagno) {
  assert(ASemaine >= 1 && ASemaine <= 52 && "week 1..52");
  // The channel is tested before the call so that the week text is not built when tracing is off.
  // This runs for each place and week forbidden.
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationInterdiction))
    TracerInterdiction(APlace, u"sem " + TexteSemaine(ASemaine), ACauseDiagno, AArgs);
  const TypeDomaine d = TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine);
  // A forbidden week enters the impossible and the suspect set alike, and both "juste" sets, which
  // NotifierPlageBleue later intersects.
  AjouterImpossibles(APlace, d);
  AjouterSuspectes(APlace, d);
  AjouterJustes(APlace, d, d);
  AjouterCause(APlace, ACauseDiagno, d.Valeur());
  if (AArgs.Genants.NonVide())
    AjouterGenants(ASemaine, APlace, EstOccupation(ACauseDiagno), AArgs.Genants);
  if (FDiagnostics)
    FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2,
                          AArgs.PartieLieeGenante);
  // Returns true because the week is now forbidden, where IncrementerElementaire returns false.
  // The walks receive this answer through their callback.
  return true;
}

TypeDomaine TValeursPlaces::InterdireElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 const TypeArgsEtendus& AArgs,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 TypeDiagnostic ACauseDiagno) {
  // Walks may hand over a place with no weeks left. Leaving here keeps empty entries out of the
  // traces, blockers and diagnostics.
  if (ADomaine.EstVide()) return ADomaine;
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationInterdiction))
    TracerInterdiction(APlace, u"dom " + ADomaine.ToString(), ACauseDiagno, AArgs);
  AjouterImpossibles(APlace, ADomaine);
  AjouterSuspectes(APlace, ADomaine);
  AjouterJustes(APlace, ADomaine, ADomaine);
  AjouterCause(APlace, ACauseDiagno, ADomaine.Valeur());
  if (AArgs.Genants.NonVide())
    AjouterGenants(ADomaine, APlace, EstOccupation(ACauseDiagno), AArgs.Genants);
  if (FDiagnostics)
    FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2,
                          AArgs.PartieLieeGenante);
  return ADomaine;
}

bool TValeursPlaces::IncrementerElementaire(int32_t ASemaine, uint32_t APlace,
                                            const TypeArgsEtendus& AArgs,
                                            TypeGenreDiagnostic AGenreDiagno,
                                            TypeDiagnostic ACauseDiagno) {
  // Comes before the trace, which reads the stored value back to show the result.
  IncrementerValeur(ASemaine, APlace, AArgs.Integer);
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationIncrementVP))
    TracerIncrement(APlace, u"sem " + TexteSemaine(ASemaine), AArgs.Integer,
                    GetValeur(ASemaine, APlace), ACauseDiagno);
  // An increment may have no cause: DiagAucun still changes the score, but no cause column is
  // filled for it.
  if (ACauseDiagno != DiagAucun) AjouterCause(APlace, ACauseDiagno, uint64_t(1) << ASemaine);
  if (FDiagnostics) FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, 0, 0, 0);
  return false;
}

TypeDomaine TValeursPlaces::IncrementerElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                                   const TypeArgsEtendus& AArgs,
                                                   TypeGenreDiagnostic AGenreDiagno,
                                                   TypeDiagnostic ACauseDiagno) {
  IncrementerValeur(ADomaine, APlace, AArgs.Integer);
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationIncrementVP))
    TracerIncrement(APlace, u"dom " + ADomaine.ToString(), AArgs.Integer,
                    GetValeurMoyenneSurDomaine(ADomaine, APlace), ACauseDiagno);
  if (ACauseDiagno != DiagAucun) AjouterCause(APlace, ACauseDiagno, ADomaine.Valeur());
  if (FDiagnostics) FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, 0, 0, 0);
  // The empty domain says that no week was forbidden, as false does in the single-week overload.
  return {};
}

void TValeursPlaces::AjouterGenants(int32_t ASemaine, uint32_t APlace, bool AEstDirect,
                                    const TGenants& AGenants) {
  // A single blocker goes to FGenantsParPlace and a group to FGenantsCollectifsParPlace. FSolo is
  // the quick case; otherwise GetUnique is asked, where 0 means that there is no single blocker.
  // It works on a local copy, so the caller's AGenants stays as it was.
  if (AGenants.FSolo) {
    FGenantsParPlace.AjouterGenant(AGenants.FSolo, int32_t(APlace), ASemaine, AEstDirect);
    return;
  }
  TGenants vue = AGenants;
  if (const uint32_t c = vue.GetUnique()) {
    FGenantsParPlace.AjouterGenant(c, int32_t(APlace), ASemaine, AEstDirect);
    return;
  }
  FGenantsCollectifsParPlace.AjouterVue(
      vue, int32_t(APlace), TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), AEstDirect);
}

void TValeursPlaces::AjouterGenants(const TypeDomaine& ADomaine, uint32_t APlace, bool AEstDirect,
                                    const TGenants& AGenants) {
  // Same choice as for one week, but made once for the whole domain: the group is recorded as a
  // group for all the weeks of ADomaine.
  if (AGenants.FSolo) {
    FGenantsParPlace.AjouterGenant(AGenants.FSolo, int32_t(APlace), ADomaine, AEstDirect);
    return;
  }
  TGenants vue = AGenants;
  if (const uint32_t c = vue.GetUnique()) {
    FGenantsParPlace.AjouterGenant(c, int32_t(APlace), ADomaine, AEstDirect);
    return;
  }
  FGenantsCollectifsParPlace.AjouterVue(vue, int32_t(APlace), ADomaine, AEstDirect);
}

// --- Forbid family

bool TValeursPlaces::InterdictionSemainesGroupable() const {
  // InterdirePlaceSemaineParSemaine writes no diagnostics or trace and does not go through
  // InterdireElementaire. It can therefore replace the week-by-week calls just when none of the
  // three would be missed.
  return !FDiagnostics && InterdictionOrdinaire() &&
         !TracesCalculateur().TracesActives.Contient(tcEvaluationInterdiction);
}

// Does in one pass what a call of InterdireElementaire for each week would do, with the blockers
// of each week read from the domains of the chain's nodes. The assert states the precondition; the
// caller has to ask InterdictionSemainesGroupable first.
void TValeursPlaces::InterdirePlaceSemaineParSemaine(uint64_t ASemaines, uint32_t APlace,
                                                     TypeDiagnostic ACauseDiagno,
                                                     const TGenant* AChaine) {
  assert(InterdictionSemainesGroupable() && "the ordinary forbid, untraced, no diagnostics");
  if (ACauseDiagno == DiagAucun || !ASemaines) return;
  const TypeDomaine d = TypeDomaine::DepuisValeur(ASemaines);
  AjouterImpossibles(APlace, d);
  AjouterSuspectes(APlace, d);
  AjouterJustes(APlace, d, d);
  AjouterCause(APlace, ACauseDiagno, ASemaines);
  if (!AChaine) return;
  // The weeks that one node meets, and those that several meet.
  uint64_t une = 0, plusieurs = 0;
  for (const TGenant* g = AChaine; g; g = g->FGenantSuivant) {
    const uint64_t w = g->Domaine.Valeur() & ASemaines;
    // Must come before w joins une, otherwise each week would count as met twice. With node A on
    // weeks {1, 2}, node B on {2, 3} and all three weeks forbidden, une ends as {1, 2, 3} and
    // plusieurs as {2}.
    plusieurs |= une & w;
    une |= w;
  }
  const bool direct = EstOccupation(ACauseDiagno);
  // Weeks met by one node have a single blocker. In the example above A is recorded for week 1 and
  // B for week 3, while week 2 goes to the collective blockers below.
  if (const uint64_t seules = une & ~plusieurs)
    for (const TGenant* g = AChaine; g; g = g->FGenantSuivant)
      if (const uint64_t w = g->Domaine.Valeur() & seules)
        FGenantsParPlace.AjouterGenant(g->NumeroGenant, int32_t(APlace),
                                       TypeDomaine::DepuisValeur(w), direct);
  if (plusieurs)
    FGenantsCollectifsParPlace.AjouterChaineParSemaines(AChaine, int32_t(APlace), plusieurs,
                                                        direct);
}

bool TValeursPlaces::InterdirePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                    const TGenants& AGenants, uint32_t APourMat1,
                                    uint32_t APourMat2, uint32_t APartieLieeGenante) {
  // DiagAucun means that there is nothing to forbid, so the call leaves all state alone, the
  // "juste" sets included.
  if (ACauseDiagno == DiagAucun) return false;
  // Has to precede the forbid: NotifierPlageBleue must see the weeks forbidden by this call and
  // none from an earlier range.
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const bool r = InterdireElementaire(ASemaine, APlace, args, AGenreDiagno, ACauseDiagno);
  // The range is this one place. The duration 0 makes NotifierPlageBleue take that of the course
  // in Contexte.
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), APlace, APlace, 0,
                       ACauseDiagno, AGenreDiagno);
  return r;
}

TypeDomaine TValeursPlaces::InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                           TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                           const TGenants& AGenants, uint32_t APourMat1,
                                           uint32_t APourMat2, uint32_t APartieLieeGenante) {
  if (ACauseDiagno == DiagAucun) return {};
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const TypeDomaine r = InterdireElementaire(ADomaine, APlace, args, AGenreDiagno, ACauseDiagno);
  // Passes the full ADomaine, which NotifierPlageBleue then narrows to the weeks really forbidden,
  // unless the cause marks cells directly.
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(ADomaine, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursPlaces::Interdire(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                               const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                               TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                               bool AGererPlageBleue, const TGenants& AGenants, uint32_t APourMat1,
                               uint32_t APourMat2, uint32_t APartieLieeGenante) {
  // A range that ends before it starts is empty and forbids nothing. ADebut and AFin are both
  // included.
  if (ACauseDiagno == DiagAucun || AFin < ADebut) return false;
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  // The walk chooses the places from the range, duration, mask and excluded table, and the
  // callback forbids the week on each. AMasque and AExclus may be null.
  const bool r = marche::MarcherSemaine(FInfoBase.PlacesParJour, ASemaine, ADebut, AFin, ADuree,
                                        AMasque, AExclus, FAvecSurdiagnostic, [&](uint32_t s) {
                                          return InterdireElementaire(ASemaine, s, args,
                                                                      AGenreDiagno, ACauseDiagno);
                                        });
  // Comes after the whole walk, since a cell of the range can depend on the "juste" weeks of
  // several places.
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), ADebut, AFin, ADuree,
                       ACauseDiagno, AGenreDiagno);
  return r;
}

TypeDomaine TValeursPlaces::Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                      uint32_t ADuree, const TMasqueCours* AMasque,
                                      const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                      const TGenants& AGenants, uint32_t APourMat1,
                                      uint32_t APourMat2, uint32_t APartieLieeGenante) {
  if (ACauseDiagno == DiagAucun || AFin < ADebut) return {};
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const uint64_t d = ADomaine.Valeur();
  // The first callback dereferences AMasque, so it may be called just when the flag AMasque !=
  // nullptr passed before it is true. It works out the weeks for place s, and the second callback
  // forbids them.
  const TypeDomaine r = marche::MarcherDomaine(
      FInfoBase.PlacesParJour, ADomaine, ADebut, AFin, ADuree, AMasque != nullptr, AExclus,
      FAvecSurdiagnostic,
      [&](uint32_t s) { return marche::SemainesTable(*AMasque, d, ADebut, AFin, ADuree, s); },
      [&](uint32_t s, const TypeDomaine& w) {
        return InterdireElementaire(w, s, args, AGenreDiagno, ACauseDiagno);
      });
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursPlaces::InterdireSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                       const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, const TGenants& AGenants) {
  // A range of one place, with nothing excluded and the blue range always handled.
  return Interdire(ASemaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno,
                   true, AGenants);
}

TypeDomaine TValeursPlaces::InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                              uint32_t ADuree, const TMasqueCours* AMasque,
                                              TypeDiagnostic ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno,
                                              const TGenants& AGenants) {
  return Interdire(ADomaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno,
                   true, AGenants);
}

TypeDomaine TValeursPlaces::InterdireBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                          TypeDiagnostic ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno,
                                          const TypeArgsEtendus& AMatieres) {
  // Bypasses the checks and framing of InterdirePlace: the cause is not compared with DiagAucun,
  // the "juste" sets are not emptied and no blue range is notified. The weeks still join those
  // sets, so the caller can build one range from several calls.
  return InterdireElementaire(ADomaine, APlace, AMatieres, AGenreDiagno, ACauseDiagno);
}

void TValeursPlaces::InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut,
                                                      uint32_t AFin, uint32_t ADuree,
                                                      const TMasqueCours& AMasque,
                                                      TypeDiagnostic ACauseDiagno,
                                                      TypeGenreDiagnostic AGenreDiagno) {
  if (ADomaine.EstVide() || ACauseDiagno == DiagAucun || AFin < ADebut) return;
  const marche::TBornes b = marche::Bornes(FInfoBase.PlacesParJour, ADebut, AFin, ADuree);
  const uint64_t d = ADomaine.Valeur();
  for (uint32_t s = b.Premier; !b.Vide() && s <= b.Dernier; ++s) {
    // The start of the range itself is not forbidden; the other places within the bounds are.
    if (s == ADebut) continue;
    const TypeDomaine w =
        TypeDomaine::DepuisValeur(marche::SemainesTable(AMasque, d, ADebut, AFin, ADuree, s));
    // The blue range is switched off for each place because the whole range is reported once after
    // the loop. An empty w is harmless, as InterdireElementaire returns at once on it.
    InterdirePlace(w, s, ACauseDiagno, AGenreDiagno, false);
  }
  if (FDiagnostics)
    FDiagnostics->AjouterPourPlage(ADomaine, ADebut, AFin, ACauseDiagno, AGenreDiagno);
}

// --- Increment family

void TValeursPlaces::IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                      TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno) {
  TypeArgsEtendus args;
  // IncrementerElementaire reads nothing but Integer from the arguments, so the other fields keep
  // their defaults.
  args.Integer = AValeur;
  IncrementerElementaire(ASemaine, APlace, args, AGenreDiagno, ACauseDiagno);
}

void TValeursPlaces::IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                      TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno) {
  TypeArgsEtendus args;
  args.Integer = AValeur;
  IncrementerElementaire(ADomaine, APlace, args, AGenreDiagno, ACauseDiagno);
}

void TValeursPlaces::Incrementer(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                 const TMasqueCours* AMasque, int32_t AValeur,
                                 const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                 TypeGenreDiagnostic AGenreDiagno) {
  TypeArgsEtendus args;
  args.Integer = AValeur;
  // Same walk as Interdire, but DiagAucun is accepted, no blue range is notified and the result of
  // the walk is dropped, since an increment forbids nothing.
  marche::MarcherSemaine(FInfoBase.PlacesParJour, ASemaine, ADebut, AFin, ADuree, AMasque, AExclus,
                         FAvecSurdiagnostic, [&](uint32_t s) {
                           return IncrementerElementaire(ASemaine, s, args, AGenreDiagno,
                                                         ACauseDiagno);
                         });
}

void TValeursPlaces::Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                 uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                                 const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                 TypeGenreDiagnostic AGenreDiagno) {
  TypeArgsEtendus args;
  args.Integer = AValeur;
  const uint64_t d = ADomaine.Valeur();
  // As in the domain form of Interdire, the mask callback relies on the flag AMasque != nullptr.
  marche::MarcherDomaine(
      FInfoBase.PlacesParJour, ADomaine, ADebut, AFin, ADuree, AMasque != nullptr, AExclus,
      FAvecSurdiagnostic,
      [&](uint32_t s) { return marche::SemainesTable(*AMasque, d, ADebut, AFin, ADuree, s); },
      [&](uint32_t s, const TypeDomaine& w) {
        return IncrementerElementaire(w, s, args, AGenreDiagno, ACauseDiagno);
      });
}

// --- Blue range

void TValeursPlaces::NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno) {
  // Works out, for each cell of the range, the weeks to show as forbidden, from what the walk just
  // before left in the "juste" sets.
  if (ADomaine.EstVide() || !FDiagnostics) return;
  if (ADuree == 0 && Contexte) ADuree = Contexte->CoursAEvaluer.Duree;
  // For these causes the cell takes the weeks of ADomaine as they are, without looking at the
  // places around it.
  const bool surCellule = CausesSurCellule().Contient(ACauseDiagno);
  for (uint32_t q = ADebut; q <= AFin; ++q) {
    uint64_t imp = ADomaine.Valeur(), sus = imp;
    if (!surCellule) {
      // The cell keeps a week if each place within the bounds was just forbidden in it. From {1,
      // 2, 3}, with one place forbidden in {1, 2} and the next in {2, 3}, week 2 is left. With
      // empty bounds nothing is removed.
      const marche::TBornes b = marche::Bornes(FInfoBase.PlacesParJour, q, q, ADuree);
      for (uint32_t s = b.Premier; !b.Vide() && s <= b.Dernier; ++s) {
        imp &= FJusteImpossibles[CasePlace(s)].Valeur();
        sus &= FJusteSuspectes[s].Valeur();
      }
    }
    const TypeDomaine dImp = TypeDomaine::DepuisValeur(imp);
    FDiagnostics->AjouterPourPlage(dImp, q, q, ACauseDiagno, AGenreDiagno);
    // The relaxed diagnostics get the weeks that are suspect throughout but not impossible
    // throughout, so no week is reported in both.
    if (FDiagsAssouplis)
      FDiagsAssouplis->AjouterPourPlage(TypeDomaine::DepuisValeur(sus) - dImp, q, q, ACauseDiagno,
                                        AGenreDiagno);
    // If AFin is UINT32_MAX, ++q would wrap to 0 and the loop would never end.
    if (q == UINT32_MAX) break;
  }
}

// --- Lifecycle

void TValeursPlaces::Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                 TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                                 bool AAvecSurDiagnostic) {
  Vider();
  // Resets the week sets and causes of the touched places alone. Code that fills them must mark
  // the place in FTouchees, or its data would leak into the next evaluation. The bitmap is cleared
  // after the walk that reads it.
  PourChaqueBit(FTouchees, [&](uint32_t p) {
    FImpossibles[p].Vider();
    FSuspectes[p].Vider();
    ViderCauses(p);
  });
  std::fill(FTouchees.begin(), FTouchees.end(), 0);
  FGenantsParPlace.Vider();
  FGenantsCollectifsParPlace.Vider();
  ViderPlacesJusteNotifiees();
  Contexte = AContexte;
  // The pointers must be in place before the forbids at the end of this method, which write to
  // FDiagnostics when it is set.
  FDiagnostics = ADiagnostics;
  FDiagsAssouplis = ADiagsAssouplis;
  FAvecSurdiagnostic = false;
  FAvecSurdiagnosticSiActif = AAvecSurDiagnostic;
  if (ADiagnostics) ADiagnostics->Initialiser(AContexte);
  // The results have no owner until ValiderSurContexte, so EstValidePourCoursSurPlaceUnique
  // refuses them for any course number other than 0.
  CoursEvalue.Numero = 0;
  CoursEvalue.Domaine = ADomaine;
  CoursEvalue.DiagnosticsNonAppliques = {};

  // A course starting in the last Duree - 1 places of a day would run past
  // its end; a course longer than a day starts nowhere (never before place 0).
  const uint32_t duree = AContexte ? AContexte->CoursAEvaluer.Duree : 0;
  const uint32_t ppj = FInfoBase.PlacesParJour;
  // A course of one place fits anywhere in the day. Zero places per day would leave e at 0 and the
  // loop below without end.
  if (duree < 2 || ppj == 0) return;
  for (uint32_t e = ppj; e <= uint32_t(FNombrePlaces); e += ppj) {
    // e is the first place after the day. With 10 places per day and a duration of 3, places 8 and
    // 9 are forbidden, then 18 and 19. The comparison avoids an unsigned wrap: a duration of 12 at
    // e = 10 starts from 0, and at e = 20 from 9, so no place is left.
    const uint32_t premier = duree - 1 >= e ? 0 : e - duree + 1;
    for (uint32_t p = premier; p < e; ++p)
      InterdirePlace(ADomaine, p, DiagHorsGrille, TypeGenreDiagnostic::DiagnoPourCours, false);
  }
}

void TValeursPlaces::ValiderSurContexte() {
  // Keeps what identifies the evaluation, then lets go of the context without deleting it. A
  // second call finds no context and leaves the record alone.
  if (Contexte) {
    CoursEvalue.Numero = Contexte->CoursAEvaluer.Numero;
    CoursEvalue.PlaceUnique = Contexte->CoursAEvaluer.PlaceUnique;
    CoursEvalue.DiagnosticsNonAppliques = Contexte->DiagnosticsInactifs();
  }
  Contexte = nullptr;
}

bool TValeursPlaces::EstValidePourCoursSurPlaceUnique(
    uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
    const TypeDomaine& ADomaineCalculateur, const TypeDiagnostics& ADiagnosticsNonAppliques,
    uint32_t APlaceUnique) const {
  // Stored results can be reused when they cover the question. If weeks 1 to 10 were evaluated,
  // asking for 5 to 12 with a calculator limited to 1 to 10 is covered, as 5 to 10 remain. A
  // stored PlaceUnique equal to PlacesParSemaine suits whatever place is asked for. A context
  // still attached must be for the same course.
  return ANumeroCoursAEvaluer == CoursEvalue.Numero &&
         (ADomaine * ADomaineCalculateur) <= CoursEvalue.Domaine &&
         CoursEvalue.DiagnosticsNonAppliques == ADiagnosticsNonAppliques &&
         (CoursEvalue.PlaceUnique == FInfoBase.PlacesParSemaine ||
          CoursEvalue.PlaceUnique == APlaceUnique) &&
         (!Contexte || Contexte->CoursAEvaluer.Numero == ANumeroCoursAEvaluer);
}

void TValeursPlaces::CopierPlace(const TValeursPlaces& ASource, uint32_t APlace) {
  // Clears first because the loops below copy just the columns named in the source's mask; a cause
  // known here alone would otherwise keep its weeks.
  ViderCauses(APlace);
  const TypeMasqueCauses& m = ASource.FCauses[APlace];
  FCauses[APlace] = m;
  const uint64_t* src = &ASource.FSemainesCauses[size_t(APlace) * KCauses];
  uint64_t* dst = &FSemainesCauses[size_t(APlace) * KCauses];
  for (uint64_t b = m.Bas; b; b &= b - 1) dst[std::countr_zero(b)] = src[std::countr_zero(b)];
  for (uint64_t b = m.Haut; b; b &= b - 1)
    dst[64 + std::countr_zero(b)] = src[64 + std::countr_zero(b)];
  // Lets the next Initialiser find and reset the place.
  MarquerTouchee(APlace);
}

void TValeursPlaces::Copier(const TValeursPlaces& ASource) {
  // Copying onto itself would lose data, since CopierPlace clears the causes here before it reads
  // them from the source.
  if (&ASource == this) return;
  // With grids of different sizes, the places common to both are copied.
  const uint32_t n = uint32_t(std::min(FNombrePlaces, ASource.FNombrePlaces));
  for (uint32_t p = 0; p < n; ++p) {
    FImpossibles[p] = ASource.FImpossibles[p];
    FSuspectes[p] = ASource.FSuspectes[p];
  }
  // The causes of every place touched in either object.
  for (size_t i = 0; i < FTouchees.size(); ++i) {
    // The source's bitmap may be shorter than this one, and its missing words count as untouched.
    const uint64_t autres = i < ASource.FTouchees.size() ? ASource.FTouchees[i] : 0;
    for (uint64_t m = FTouchees[i] | autres; m; m &= m - 1) {
      const uint32_t p = uint32_t(i * 64 + size_t(std::countr_zero(m)));
      if (p < n) CopierPlace(ASource, p);
    }
  }
  FGenantsParPlace.Copier(ASource.FGenantsParPlace);
  FGenantsCollectifsParPlace.Copier(ASource.FGenantsCollectifsParPlace);
  if (ASource.FNombrePlaces == FNombrePlaces) {
    CopierValeurs(ASource);
  } else {
    // Without equal sizes the FEcrites words cannot be taken over as they are, so each common row
    // is copied and marked.
    for (uint32_t p = 0; p < n; ++p) {
      std::memcpy(Ligne(p), ASource.Ligne(p), KPas * sizeof(int32_t));
      MarquerEcrite(p);
    }
  }
  // The identity of the evaluation goes with its results, so both objects answer a validity
  // question from the same record. The context and diagnostics pointers are not copied.
  CoursEvalue = ASource.CoursEvalue;
  NombreJoursASucrer = ASource.NombreJoursASucrer;
  PourNbRessources = ASource.PourNbRessources;
  // The "juste" weeks belong to a range being walked here and would no longer match the copied
  // state.
  ViderPlacesJusteNotifiees();
}

void TValeursPlaces::CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine,
                                     uint32_t APlace) {
  // Each week of ADomaine receives the same mean, not its own value: source weeks worth 10 and 20
  // both become 15 here.
  SetValeurSurDomaine(ADomaine, APlace, ASource.GetValeurMoyenneSurDomaine(ADomaine, APlace));
  const size_t p = CasePlace(APlace);
  // Replaces the weeks of ADomaine and keeps the rest. With {1, 5} here, {4, 9} in the source and
  // a domain of {4, 5, 6}, the result is {1, 4}.
  FImpossibles[p] = (FImpossibles[p] - ADomaine) + (ASource.Impossibles(APlace) * ADomaine);
  FSuspectes[p] = (FSuspectes[p] - ADomaine) + (ASource.Suspectes(APlace) * ADomaine);
  CopierPlace(ASource, APlace);
  FGenantsParPlace.CopierALaPlace(ASource.FGenantsParPlace, int32_t(APlace));
  FGenantsCollectifsParPlace.CopierALaPlace(ASource.FGenantsCollectifsParPlace, int32_t(APlace));
  NombreJoursASucrer = ASource.NombreJoursASucrer;
  PourNbRessources = ASource.PourNbRessources;
}

void TValeursPlaces::SetContrainteViolable(TViolable*) {
  // The argument is ignored: this class holds no violable constraint.
  FContrainteViolable = nullptr;
}

bool TValeursPlaces::InterdictionOrdinaire() const {
  // Compares the exact dynamic type, so the answer is false for a derived class even if it changes
  // nothing. InterdictionSemainesGroupable relies on this to keep the grouped path away from
  // classes that may forbid in their own way.
  return typeid(*this) == typeid(TValeursPlaces);
}

}  // namespace tessaron
