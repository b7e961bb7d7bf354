/*
 * Keeps a value per place and week that decrements wear down, with a threshold beside it; when a
 * value falls below its threshold, the week is forbidden at that place in the bound
 * TValeursPlaces. The range methods walk the possible starts and give each to an elementary
 * decrement or, when the class, the forbid and the trace allow it, work on the rows directly. A
 * call that manages the blue range empties the just-forbidden weeks, decrements, then notifies.
 * Amounts may come from a TCumulParPlace, which also remembers the courses behind them. Both
 * tables are recycled per thread. TViolable prepares the violation handed to the values.
 */
#include "school/engine/ValeursIntermediaires.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <typeinfo>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/MarcheDebuts.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/VoiesSemaines.h"

namespace tessaron {

namespace {

// The opposite of an amount, kept within 32 bits.
int32_t Oppose(int32_t AValeur) {
  // The opposite of INT32_MIN does not fit in 32 bits, hence INT32_MAX for it. A decrement of 5
  // becomes an add of -5, so one saturating add serves both directions.
  return AValeur == INT32_MIN ? INT32_MAX : -AValeur;
}

UString TexteSemaineVI(int32_t ASemaine) {
  return Format(u"%d", {ASemaine});
}

// Also the stride between rows: the weeks of the place k rows further on begin at ALigne + k * 56.
// As 56 divides by four and by eight, a load of either width stays within its row.
constexpr uint32_t KSlots = 56;  // per place, as in TValeursHebdoParPlace

// IncrementSature(v, ADelta) on the weeks of ASemaines of a place's 56
// slots, the other slots unchanged; the weeks whose new value is below
// their threshold in ASeuils. ADelta != 0, AHausse when it is positive.
#if defined(__SSE2__)
// Four slots at a time, without a branch: each nibble of the weeks as four
// lanes of all ones or all zeros: the first four of its value's entry in
// KVoiesOctets.
template <bool AHausse>
uint64_t AjouterSurLigne(int32_t* ALigne, const int32_t* ASeuils, uint64_t ASemaines,
                         int32_t ADelta) {
  const __m128i delta = _mm_set1_epi32(ADelta);
  // The value is compared with a limit before the add, so an overflowing sum is never kept. For a
  // rise of 5, a value at or above KValeurMax - 5 takes KValeurMax; for a fall of 5, a value at or
  // below KValeurImpossible + 5 takes KValeurPlancher instead of reaching the impossible mark.
  const __m128i limite = _mm_set1_epi32(AHausse ? KValeurMax - ADelta : KValeurImpossible - ADelta);
  const __m128i borne = _mm_set1_epi32(AHausse ? KValeurMax : KValeurPlancher);
  const __m128i impossible = _mm_set1_epi32(KValeurImpossible);
  uint64_t r = 0;
  // Needed before the bounds: with no bit set, both counts give 64, and the walk would begin at
  // nibble 16 although the row has 14.
  if (!ASemaines) return r;
  // The nibbles from the first week's to the last's (weeks 1..52 of the 56 slots).
  const unsigned fin = unsigned(63 - std::countl_zero(ASemaines)) / 4;
  for (unsigned i = unsigned(std::countr_zero(ASemaines)) / 4; i <= fin; ++i) {
    // Weeks 0x30, slots 4 and 5, give the single turn i = 1 with the nibble 3, which selects the
    // first two lanes of that group.
    const unsigned quartet = unsigned(ASemaines >> (4 * i)) & 0xF;
    const __m128i choisies =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(KVoiesOctets.Voies[quartet]));
    __m128i* ligne = reinterpret_cast<__m128i*>(ALigne + 4 * i);
    const __m128i v = _mm_loadu_si128(ligne);
    const __m128i libre = AHausse ? _mm_cmplt_epi32(v, limite) : _mm_cmpgt_epi32(v, limite);
    const __m128i n =
        _mm_or_si128(_mm_and_si128(libre, _mm_add_epi32(v, delta)), _mm_andnot_si128(libre, borne));
    // An impossible week keeps its mark whatever the delta. The threshold test below uses the
    // chosen weeks and not the changed ones, so such a week can still be reported.
    const __m128i change = _mm_andnot_si128(_mm_cmpeq_epi32(v, impossible), choisies);
    const __m128i resultat = _mm_or_si128(_mm_and_si128(change, n), _mm_andnot_si128(change, v));
    _mm_storeu_si128(ligne, resultat);
    const __m128i seuils = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ASeuils + 4 * i));
    const __m128i sous = _mm_and_si128(choisies, _mm_cmplt_epi32(resultat, seuils));
    // movemask makes one bit of each lane's sign, and the shift puts it back at its week: lanes 0
    // and 1 of the group i = 1 give 0x30.
    r |= uint64_t(unsigned(_mm_movemask_ps(_mm_castsi128_ps(sous)))) << (4 * i);
  }
  return r;
}

#if defined(__x86_64__)
// ANombre consecutive places from ALigne and ASeuils, their weeks below
// their thresholds in AFranchies.
template <bool AHausse>
__attribute__((target("avx2"))) void AjouterSurLignesAvx2(int32_t* ALigne, const int32_t* ASeuils,
                                                          uint32_t ANombre, uint64_t ASemaines,
                                                          int32_t ADelta, uint64_t* AFranchies) {
  const __m256i delta = _mm256_set1_epi32(ADelta);
  const __m256i limite =
      _mm256_set1_epi32(AHausse ? KValeurMax - ADelta : KValeurImpossible - ADelta);
  const __m256i borne = _mm256_set1_epi32(AHausse ? KValeurMax : KValeurPlancher);
  const __m256i impossible = _mm256_set1_epi32(KValeurImpossible);
  // The results are written even when there is no week: the caller reads one per place, and its
  // buffer may still hold those of an earlier call.
  if (!ASemaines) {
    std::fill(AFranchies, AFranchies + ANombre, 0);
    return;
  }
  // Counted in bytes, once for all the rows since they share the same weeks: weeks 10 to 20 need
  // bytes 1 and 2, so slots 8 to 23 are loaded and the others are not touched.
  const unsigned debut = unsigned(std::countr_zero(ASemaines)) / 8;
  const unsigned fin = unsigned(63 - std::countl_zero(ASemaines)) / 8;
  for (uint32_t k = 0; k < ANombre; ++k, ALigne += KSlots, ASeuils += KSlots) {
    uint64_t r = 0;
    for (unsigned i = debut; i <= fin; ++i) {
      const __m256i choisies = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(
          KVoiesOctets.Voies[unsigned(ASemaines >> (8 * i)) & 0xFF]));
      __m256i* ligne = reinterpret_cast<__m256i*>(ALigne + 8 * i);
      const __m256i v = _mm256_loadu_si256(ligne);
      // AVX2 offers the greater-than comparison for these lanes, so "v below the limit" is written
      // with its operands exchanged; the threshold test further down does the same.
      const __m256i libre = AHausse ? _mm256_cmpgt_epi32(limite, v) : _mm256_cmpgt_epi32(v, limite);
      const __m256i n = _mm256_blendv_epi8(borne, _mm256_add_epi32(v, delta), libre);
      const __m256i change = _mm256_andnot_si256(_mm256_cmpeq_epi32(v, impossible), choisies);
      const __m256i resultat = _mm256_blendv_epi8(v, n, change);
      _mm256_storeu_si256(ligne, resultat);
      const __m256i seuils = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ASeuils + 8 * i));
      const __m256i sous = _mm256_and_si256(choisies, _mm256_cmpgt_epi32(seuils, resultat));
      r |= uint64_t(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(sous)))) << (8 * i);
    }
    AFranchies[k] = r;
  }
}

// A place's 56 slots plus the day's sums ASommes (none below 0), each
// slot saturated at KValeurMax, an impossible slot kept.
__attribute__((target("avx2"))) void AjouterSommesAvx2(int32_t* ALigne, const int32_t* ASommes) {
  const __m256i max = _mm256_set1_epi32(KValeurMax);
  const __m256i impossible = _mm256_set1_epi32(KValeurImpossible);
  for (uint32_t w = 0; w < KSlots; w += 8) {
    __m256i* ligne = reinterpret_cast<__m256i*>(ALigne + w);
    const __m256i v = _mm256_loadu_si256(ligne);
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ASommes + w));
    // As the sums are not negative, max - a cannot overflow, whereas v + a can. The add wraps in
    // the lanes marked here, and the blend replaces those lanes with the maximum.
    const __m256i sature = _mm256_cmpgt_epi32(v, _mm256_sub_epi32(max, a));
    const __m256i r = _mm256_blendv_epi8(_mm256_add_epi32(v, a), max, sature);
    // The impossible weeks are put back last, because the add above has changed them like the
    // others.
    _mm256_storeu_si256(ligne, _mm256_blendv_epi8(r, v, _mm256_cmpeq_epi32(v, impossible)));
  }
}
#endif

// The widest form the processor has.
template <bool AHausse>
void AjouterSurLignesChoisie(int32_t* ALigne, const int32_t* ASeuils, uint32_t ANombre,
                             uint64_t ASemaines, int32_t ADelta, uint64_t* AFranchies) {
#if defined(__x86_64__)
  // A function compiled for AVX2 may run only where the processor has it, so the choice is made at
  // run time; the SSE2 form is the fallback.
  if (KAvx2)
    return AjouterSurLignesAvx2<AHausse>(ALigne, ASeuils, ANombre, ASemaines, ADelta, AFranchies);
#endif
  for (uint32_t k = 0; k < ANombre; ++k)
    AFranchies[k] =
        AjouterSurLigne<AHausse>(ALigne + k * KSlots, ASeuils + k * KSlots, ASemaines, ADelta);
}
#else
// The plain form for processors without SSE2. IncrementSature takes either sign, so AHausse merely
// keeps the signature the same for the callers.
template <bool AHausse>
uint64_t AjouterSurLigne(int32_t* ALigne, const int32_t* ASeuils, uint64_t ASemaines,
                         int32_t ADelta) {
  uint64_t r = 0;
  // m &= m - 1 clears the lowest set bit, so the loop runs once per chosen week: 0b1010 visits
  // week 1, then week 3.
  for (uint64_t m = ASemaines; m; m &= m - 1) {
    const int w = std::countr_zero(m);
    ALigne[w] = IncrementSature(ALigne[w], ADelta);
    if (ALigne[w] < ASeuils[w]) r |= uint64_t(1) << w;
  }
  return r;
}
template <bool AHausse>
void AjouterSurLignesChoisie(int32_t* ALigne, const int32_t* ASeuils, uint32_t ANombre,
                             uint64_t ASemaines, int32_t ADelta, uint64_t* AFranchies) {
  for (uint32_t k = 0; k < ANombre; ++k)
    AFranchies[k] =
        AjouterSurLigne<AHausse>(ALigne + k * KSlots, ASeuils + k * KSlots, ASemaines, ADelta);
}
#endif

}  // namespace

// --- TValeursIntermediaires

TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces* AValPlaces)
    : TValeursHebdoParPlacePlus(AValPlaces->InfoBase()),
      FValeursPlaces(AValPlaces),
      FSeuils(int32_t(AValPlaces->InfoBase().PlacesParSemaine)),
      FFranchies(size_t(FNombrePlaces)) {}

// Null unbinds the instance, which is how the pool recognises a free one. Neither the values nor
// the thresholds are reset here, so a rebound instance still holds the numbers of its previous
// user until they are set again.
void TValeursIntermediaires::Lier(TValeursPlaces* AValPlaces) {
  assert((!AValPlaces || AValPlaces->NombrePlaces() == NombrePlaces()) &&
         "bound to values of its size");
  FValeursPlaces = AValPlaces;
}

void TValeursIntermediaires::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  TValeursHebdoParPlacePlus::InitialiserValeurs(AValeur, ADomaine);
  // With a threshold of 1, a place is lost when its value reaches 0. From 3, a decrement of 2
  // leaves 1 and the place stays allowed; a further decrement of 1 gives 0 and forbids it.
  FSeuils.InitialiserValeurs(1, ADomaine);
}

void TValeursIntermediaires::SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal) {
  TValeursHebdoParPlacePlus::SetValeur(ASemaine, APlace, AVal);
  // Lowers the threshold along with a value set below it, so that the setting itself does not
  // count as a crossing. After a value of -2 the threshold is -2, and it takes a decrement to -3
  // to forbid the place. A higher value leaves the threshold alone.
  if (AVal < FSeuils.GetValeur(ASemaine, APlace)) FSeuils.SetValeur(ASemaine, APlace, AVal);
}

void TValeursIntermediaires::SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 int32_t AVal) {
  TValeursHebdoParPlacePlus::SetValeurSurDomaine(ADomaine, APlace, AVal);
  // The highest threshold of the domain decides for all its weeks: with thresholds 1 and -5, a
  // value of -2 sets both to -2. After the call, no week of the domain stands below its threshold.
  // The empty domain is tested first since it has no maximum.
  if (!ADomaine.EstVide() && AVal < FSeuils.GetValeurMaxSurDomaine(ADomaine, APlace))
    FSeuils.SetValeurSurDomaine(ADomaine, APlace, AVal);
}

// Gives back what a decrement took, without looking at the thresholds and without lifting any
// forbid in the bound values. AFin is included, and the range is cut at the last place of the
// grid, which also ends the loop for the largest AFin.
void TValeursIntermediaires::IncrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut,
                                            uint32_t AFin, int32_t AValeur) {
  if (ADomaine.EstVide() || AValeur == 0) return;
  for (uint32_t p = ADebut; p <= AFin && p < uint32_t(FNombrePlaces); ++p)
    IncrementerValeur(ADomaine, p, AValeur);
}

// Here the stored number is a set of bits and not an amount: bits are added with an or, so adding
// the same one twice changes nothing. No saturation applies, and values of the two kinds must not
// be mixed in one instance.
void TValeursIntermediaires::IncrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                             TypeBitSetValeur AValeur) {
  if (AValeur == 0) return;
  for (uint32_t p = ADebut; p <= AFin && p < uint32_t(FNombrePlaces); ++p) {
    int32_t& v = FValeurs[Case(ASemaine, p)];
    v = int32_t(TypeBitSetValeur(v) | AValeur);
    MarquerEcrite(p);
  }
}

void TValeursIntermediaires::IncrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut,
                                             uint32_t AFin, TypeBitSetValeur AValeur) {
  if (AValeur == 0 || ADomaine.EstVide()) return;
  for (uint32_t p = ADebut; p <= AFin && p < uint32_t(FNombrePlaces); ++p) {
    int32_t* l = Ligne(p);
    // Walks the weeks of the domain from the lowest to the highest, and marks the row once after
    // them.
    for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) {
      const int w = std::countr_zero(m);
      l[w] = int32_t(TypeBitSetValeur(l[w]) | AValeur);
    }
    MarquerEcrite(p);
  }
}

// How far a value lies below 1, the threshold after initialisation: 0 gives 1 and -3 gives 4. An
// impossible value gives KValeurMax.
int32_t TValeursIntermediaires::ValeurDepassement(int32_t ASemaine, uint32_t APlace) const {
  const int32_t v = GetValeur(ASemaine, APlace);
  const int32_t x = v <= KValeurImpossible ? KValeurMax : 1 - v;
  // Divides by four, rounding up, so that an excess never becomes 0: 1 to 4 give 1, and 5 gives 2.
  return DiviserLesDepassements ? (x - 1) / 4 + 1 : x;
}

// Compares the exact type, because a derived class may have its own elementary decrement. The
// shortcuts that write the rows directly would bypass it, so they ask this first.
bool TValeursIntermediaires::DecrementOrdinaire() const {
  return typeid(*this) == typeid(TValeursIntermediaires);
}

// --- Elementary decrements

bool TValeursIntermediaires::Decrementer(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  // A reference into the table: the new value is what the test below reads.
  int32_t& v = FValeurs[Case(ASemaine, APlace)];
  v = IncrementSature(v, Oppose(AValeur));
  MarquerEcrite(APlace);
  // Tells whether the value is now below the threshold, not whether it has just gone below. With
  // threshold 1, going from 2 to 0 answers true, and a further decrement to -1 answers true again,
  // unless the week is among the place's just-forbidden weeks.
  return v < FSeuils.GetValeur(ASemaine, APlace) &&
         !FValeursPlaces->PlacesJusteImpossibles(APlace).Contient(ASemaine);
}

void TValeursIntermediaires::TracerDecrement(uint32_t APlace, const UString& ASemaines,
                                             int32_t AValeur, int32_t AResultat,
                                             TypeDiagnostic ACause) const {
  TTracesCalculateur& t = TracesCalculateur();
  // Leaves before the pushes, so that each push below is matched by its pop.
  if (!OptionsLibrairies().trace.actif) return;
  // The place and the diagnostic are pushed before Tracable is asked, and popped in the reverse
  // order whether or not a line was written.
  t.PushPlaceEnTest({tcEvaluationDecrementVI}, APlace);
  t.PushDiagnosticEnTest({tcEvaluationDecrementVI}, uint32_t(ACause));
  if (t.Tracable(tcEvaluationDecrementVI, true)) {
    const UString objet = FTexteObjetTrace.empty() ? Format(u"%p", {static_cast<const void*>(this)})
                                                   : FTexteObjetTrace;
    EcrireTraceCalcul(Format(u"          décrément VI %s place %u %s val %d %s %d diag %s",
                             {objet, APlace, ASemaines, AValeur,
                              UString(ASemaines.starts_with(u"sem") ? u"résultat" : u"résultatMin"),
                              AResultat, LibelleTraceDiagnostic(ACause)}));
  }
  t.PopDiagnosticEnTest({tcEvaluationDecrementVI});
  t.PopPlaceEnTest({tcEvaluationDecrementVI});
}

bool TValeursIntermediaires::DecrementerElementaire(int32_t ASemaine, uint32_t APlace,
                                                    const TypeArgsEtendus& AArgs,
                                                    TypeGenreDiagnostic AGenreDiagno,
                                                    TypeDiagnostic ACauseDiagno) {
  // The decrement comes first, so the trace shows the value it left, and the forbid follows with
  // the blocking courses and subjects carried by AArgs.
  const bool franchit = Decrementer(ASemaine, APlace, AArgs.Integer);
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationDecrementVI))
    TracerDecrement(APlace, u"sem " + TexteSemaineVI(ASemaine), AArgs.Integer,
                    GetValeur(ASemaine, APlace), ACauseDiagno);
  if (franchit)
    FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false,
                                   AArgs.Genants, AArgs.Mat1, AArgs.Mat2, AArgs.PartieLieeGenante);
  return franchit;
}

TypeDomaine TValeursIntermediaires::DecrementerElementaire(const TypeDomaine& ADomaine,
                                                           uint32_t APlace,
                                                           const TypeArgsEtendus& AArgs,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           TypeDiagnostic ACauseDiagno) {
  // An empty domain returns before the row is fetched or marked as written.
  if (ADomaine.EstVide()) return {};
  int32_t* l = Ligne(APlace);
  const int32_t* seuils = FSeuils.ValeursPlace(APlace);
  // The sign is reversed here: an amount of 2 becomes -2 and takes the falling form, while a
  // negative amount raises the values and takes the rising one.
  const int32_t d = Oppose(AArgs.Integer);
  uint64_t franchies = 0;
  if (d < 0) {
    AjouterSurLignesChoisie<false>(l, seuils, 1, ADomaine.Valeur(), d, &franchies);
  } else if (d > 0) {
    AjouterSurLignesChoisie<true>(l, seuils, 1, ADomaine.Valeur(), d, &franchies);
  } else {
    // The row adds require a delta other than 0. A decrement of 0 changes no value, but weeks
    // already below their threshold must still be found, as the single-week form does.
    for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1)
      if (l[std::countr_zero(m)] < seuils[std::countr_zero(m)])
        franchies |= uint64_t(1) << std::countr_zero(m);
  }
  MarquerEcrite(APlace);
  // Removes the weeks forbidden at this place since the just-forbidden weeks were last emptied, so
  // that they are neither forbidden twice nor returned.
  franchies &= ~FValeursPlaces->PlacesJusteImpossibles(APlace).Valeur();
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationDecrementVI))
    TracerDecrement(APlace, u"dom " + ADomaine.ToString(), AArgs.Integer,
                    GetValeurMoyenneSurDomaine(ADomaine, APlace), ACauseDiagno);
  const TypeDomaine r = TypeDomaine::DepuisValeur(franchies);
  if (!r.EstVide())
    FValeursPlaces->InterdirePlace(r, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants,
                                   AArgs.Mat1, AArgs.Mat2, AArgs.PartieLieeGenante);
  return r;
}

// Clears bits instead of subtracting. The place is lost when its last bit goes: 0b0110 without
// 0b0010 leaves 0b0100, and clearing 0b0100 then leaves nothing and forbids. The thresholds play
// no part.
bool TValeursIntermediaires::DecrementerBitsElementaire(int32_t ASemaine, uint32_t APlace,
                                                        const TypeArgsEtendus& AArgs,
                                                        TypeGenreDiagnostic AGenreDiagno,
                                                        TypeDiagnostic ACauseDiagno) {
  int32_t& v = FValeurs[Case(ASemaine, APlace)];
  const TypeBitSetValeur avant = TypeBitSetValeur(v),
                         apres = avant & ~TypeBitSetValeur(AArgs.Integer);
  v = int32_t(apres);
  MarquerEcrite(APlace);
  if (TracesCalculateur().TracesActives.Contient(tcEvaluationDecrementVI) &&
      OptionsLibrairies().trace.actif) {
    TTracesCalculateur& t = TracesCalculateur();
    t.PushPlaceEnTest({tcEvaluationDecrementVI}, APlace);
    t.PushDiagnosticEnTest({tcEvaluationDecrementVI}, uint32_t(ACauseDiagno));
    if (t.Tracable(tcEvaluationDecrementVI, true)) {
      const UString objet = FTexteObjetTrace.empty()
                                ? Format(u"%p", {static_cast<const void*>(this)})
                                : FTexteObjetTrace;
      EcrireTraceCalcul(
          Format(u"          décrément bits VI %s place %u sem %u valbits $%x avant $%x résultat "
                 u"$%x diag %s",
                 {objet, APlace, uint32_t(ASemaine), uint32_t(AArgs.Integer), avant, apres,
                  LibelleTraceDiagnostic(ACauseDiagno)}));
    }
    t.PopDiagnosticEnTest({tcEvaluationDecrementVI});
    t.PopPlaceEnTest({tcEvaluationDecrementVI});
  }
  // A set that was already empty does not cross again, so repeating the same call forbids nothing
  // more, with no need to read the just-forbidden weeks.
  const bool franchit = avant != 0 && apres == 0;
  if (franchit) FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false);
  return franchit;
}

// The same rule for several weeks: the bits are cleared week by week, the row is marked once, and
// the weeks that became empty are forbidden in a single call. Unlike the single-week form, it
// writes no trace.
TypeDomaine TValeursIntermediaires::DecrementerBitsElementaire(const TypeDomaine& ADomaine,
                                                               uint32_t APlace,
                                                               const TypeArgsEtendus& AArgs,
                                                               TypeGenreDiagnostic AGenreDiagno,
                                                               TypeDiagnostic ACauseDiagno) {
  if (ADomaine.EstVide()) return {};
  int32_t* l = Ligne(APlace);
  const TypeBitSetValeur bits = TypeBitSetValeur(AArgs.Integer);
  uint64_t franchies = 0;
  for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) {
    const int w = std::countr_zero(m);
    const TypeBitSetValeur avant = TypeBitSetValeur(l[w]), apres = avant & ~bits;
    l[w] = int32_t(apres);
    if (avant != 0 && apres == 0) franchies |= uint64_t(1) << w;
  }
  MarquerEcrite(APlace);
  const TypeDomaine r = TypeDomaine::DepuisValeur(franchies);
  if (!r.EstVide()) FValeursPlaces->InterdirePlace(r, APlace, ACauseDiagno, AGenreDiagno, false);
  return r;
}

// --- Decrements of a place and of a range

bool TValeursIntermediaires::DecrementerValPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                                 TypeDiagnostic ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 bool AGererPlageBleue, const TGenants& AGenants,
                                                 uint32_t APourMat1, uint32_t APourMat2,
                                                 uint32_t APartieLieeGenante) {
  // Must come before the decrement: a week left over from an earlier call would be taken for one
  // just forbidden, and its crossing would be missed. A caller that passes false keeps the set
  // across several calls and has to empty it itself.
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const bool r = DecrementerElementaire(ASemaine, APlace, args, AGenreDiagno, ACauseDiagno);
  // Notified after the forbid, and just when something crossed and the values hold diagnostics.
  // The week is passed as a domain of one bit: week 3 is 0b1000.
  if (r && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), APlace,
                                       APlace, 0, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursIntermediaires::DecrementerValPlaceCumul(int32_t ASemaine, uint32_t APlace,
                                                      int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                                      TypeGenreDiagnostic AGenreDiagno,
                                                      const TCumulParPlace* AGenants,
                                                      uint32_t APourMat1, uint32_t APourMat2) {
  assert(DecrementCumulEnDomaine() && "the ordinary decrement, untraced");
  // Goes straight to Decrementer, without trace or blue range. The blocking courses are looked up
  // after a crossing, so the frequent case of no crossing does not pay for them; a null AGenants
  // gives an empty list.
  if (!Decrementer(ASemaine, APlace, AValeur)) return false;
  FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false,
                                 AGenants ? AGenants->GetGenants(APlace, ASemaine) : TGenants(),
                                 APourMat1, APourMat2, 0);
  return true;
}

// Takes a different amount off each week of one place. AValeurs is indexed by week and not by
// rank: with weeks 2 and 5, entries 2 and 5 are read. The just-forbidden weeks are not emptied
// here, so that is up to the caller.
void TValeursIntermediaires::DecrementerPlaceSurSemaines(uint32_t APlace, uint64_t ASemaines,
                                                         const int32_t* AValeurs,
                                                         TypeDiagnostic ACauseDiagno,
                                                         const TGenant* AChaine) {
  assert(DecrementCumulEnDomaine() && FValeursPlaces->InterdictionSemainesGroupable() &&
         "the ordinary decrement and forbid, untraced");
  if (!ASemaines) return;
  int32_t* l = Ligne(APlace);
  const int32_t* seuils = FSeuils.ValeursPlace(APlace);
  // A week's forbid touches that week's bit only: read once.
  const uint64_t justes = FValeursPlaces->PlacesJusteImpossibles(APlace).Valeur();
  MarquerEcrite(APlace);
  uint64_t franchies = 0;
  for (uint64_t w = ASemaines; w; w &= w - 1) {
    const int32_t semaine = std::countr_zero(w);
    l[semaine] = IncrementSature(l[semaine], Oppose(AValeurs[semaine]));
    if (l[semaine] < seuils[semaine] && !((justes >> semaine) & 1))
      franchies |= uint64_t(1) << semaine;
  }
  FValeursPlaces->InterdirePlaceSemaineParSemaine(franchies, APlace, ACauseDiagno, AChaine);
}

TypeDomaine TValeursIntermediaires::DecrementerValPlace(const TypeDomaine& ADomaine,
                                                        uint32_t APlace, int32_t AValeur,
                                                        TypeDiagnostic ACauseDiagno,
                                                        TypeGenreDiagnostic AGenreDiagno,
                                                        bool AGererPlageBleue) {
  // The order is the same as in the single-week form: empty, decrement, notify. The notification
  // carries r, the weeks that crossed, and not the whole of ADomaine.
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  TypeArgsEtendus args;
  args.Integer = AValeur;
  const TypeDomaine r = DecrementerElementaire(ADomaine, APlace, args, AGenreDiagno, ACauseDiagno);
  if (!r.EstVide() && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(r, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursIntermediaires::DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                            uint32_t ADuree, const TMasqueCours* AMasque,
                                            int32_t AValeur, const TTableauDomaine* AExclus,
                                            TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                            const TGenants& AGenants, uint32_t APourMat1,
                                            uint32_t APourMat2, uint32_t APartieLieeGenante) {
  // Read again on each call, because the instance can be bound to other values between two calls.
  // The walk below receives it together with the exclusions.
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  // One set of arguments serves every start of the walk, since the amount and the blocking courses
  // do not depend on the place.
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const bool r = marche::MarcherSemaine(FInfoBase.PlacesParJour, ASemaine, ADebut, AFin, ADuree,
                                        AMasque, AExclus, FAvecSurdiagnostic, [&](uint32_t s) {
                                          return DecrementerElementaire(ASemaine, s, args,
                                                                        AGenreDiagno, ACauseDiagno);
                                        });
  if (r && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), ADebut,
                                       AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

TypeDomaine TValeursIntermediaires::DecrementerVal(
    const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
    const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
    const TGenants& AGenants, uint32_t APourMat1, uint32_t APourMat2, uint32_t APartieLieeGenante) {
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const uint64_t d = ADomaine.Valeur();
  // The usual case in one pass over the rows of the starts, which lie side
  // by side: every start with the same weeks (no mask, no exclusions),
  // the elementary decrement and forbid behaving as these classes' own, no
  // trace.
  // The forbid at a start touches that start's tables only, so forbidding
  // after all the decrements gives what the walk gives.
  if (d && AValeur != 0 && AFin >= ADebut && !AMasque &&
      (!AExclus || FAvecSurdiagnostic || AExclus->NombreIndices() == 0) && DecrementOrdinaire() &&
      FValeursPlaces->InterdictionOrdinaire() &&
      !TracesCalculateur().TracesActives.Contient(tcEvaluationDecrementVI)) {
    // The first and last start from which a course of ADuree meets the range, both included. The
    // empty case must leave here: the count on the next lines would otherwise be taken from
    // meaningless bounds.
    const marche::TBornes b = marche::Bornes(FInfoBase.PlacesParJour, ADebut, AFin, ADuree);
    if (b.Vide()) return {};
    const uint32_t n = b.Dernier - b.Premier + 1;
    assert(b.Dernier < uint32_t(FNombrePlaces) && "starts within the grid");
    // Not 0, since AValeur was tested above, which the row adds require.
    const int32_t delta = Oppose(AValeur);
    if (delta < 0)
      AjouterSurLignesChoisie<false>(Ligne(b.Premier), FSeuils.ValeursPlace(b.Premier), n, d, delta,
                                     FFranchies.data());
    else
      AjouterSurLignesChoisie<true>(Ligne(b.Premier), FSeuils.ValeursPlace(b.Premier), n, d, delta,
                                    FFranchies.data());
    uint64_t r = 0;
    // The second pass reads the just-forbidden weeks of each start after the values have been
    // written, marks its row, and forbids what is left. FFranchies has one entry per place, so the
    // n entries fit.
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t s = b.Premier + i;
      MarquerEcrite(s);
      const uint64_t f = FFranchies[i] & ~FValeursPlaces->PlacesJusteImpossibles(s).Valeur();
      if (!f) continue;
      FValeursPlaces->InterdirePlace(TypeDomaine::DepuisValeur(f), s, ACauseDiagno, AGenreDiagno,
                                     false, AGenants, APourMat1, APourMat2, APartieLieeGenante);
      r |= f;
    }
    // The notification gives the range and the weeks as requested, once for the whole call, and
    // not start by start. The general path below does the same.
    if (r && AGererPlageBleue && FValeursPlaces->Diagnostics())
      FValeursPlaces->NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno,
                                         AGenreDiagno);
    return TypeDomaine::DepuisValeur(r);
  }
  // The general path: the walk works out the weeks of each start from the mask and the exclusions,
  // and each start goes through the elementary decrement, which a derived class may have replaced
  // and which writes the trace.
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const TypeDomaine r = marche::MarcherDomaine(
      FInfoBase.PlacesParJour, ADomaine, ADebut, AFin, ADuree, AMasque != nullptr, AExclus,
      FAvecSurdiagnostic,
      [&](uint32_t s) { return marche::SemainesUnion(*AMasque, d, ADebut, AFin, ADuree, s); },
      [&](uint32_t s, const TypeDomaine& w) {
        return DecrementerElementaire(w, s, args, AGenreDiagno, ACauseDiagno);
      });
  if (!r.EstVide() && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursIntermediaires::DecrementerVal(
    int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
    const TCumulParPlace& AValeurs, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, uint32_t APourMat1, uint32_t APourMat2,
    uint32_t APartieLieeGenante) {
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const bool r = marche::MarcherSemaine(
      FInfoBase.PlacesParJour, ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, FAvecSurdiagnostic,
      [&](uint32_t s) {
        // The amount and the blocking courses are read from the totals at each start, so the
        // arguments are rebuilt inside the walk and not once before it.
        const TypeArgsEtendus args{AValeurs.GetValeur(ASemaine, s), APourMat1, APourMat2,
                                   AValeurs.GetGenants(s, ASemaine), APartieLieeGenante};
        return DecrementerElementaire(ASemaine, s, args, AGenreDiagno, ACauseDiagno);
      });
  if (r && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), ADebut,
                                       AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursIntermediaires::DecrementCumulEnDomaine() const {
  // The null test comes first, so an unbound instance answers false instead of being followed. The
  // forms that take totals assert this answer, because they skip the elementary decrement, its
  // trace and the notification of the blue range.
  return FValeursPlaces && !FValeursPlaces->Diagnostics() && DecrementOrdinaire() &&
         FValeursPlaces->InterdictionOrdinaire() &&
         !TracesCalculateur().TracesActives.Contient(tcEvaluationDecrementVI);
}

// Gives in one pass over the starts what one call per week would give. For each start it finds the
// weeks that apply, takes off each week's own total, then forbids the weeks that crossed.
void TValeursIntermediaires::DecrementerValSurDomaine(
    const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
    const TMasqueCours* AMasque, const TCumulParPlace& AValeurs, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1, uint32_t APourMat2) {
  assert(DecrementCumulEnDomaine() && "ordinary decrements without diagnostics");
  if (ADomaine.EstVide() || AFin < ADebut) return;
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  // Each week's call empties the just-forbidden tables first, and a week
  // reaches a start once: emptied once, they hold only this walk's forbids
  // of other weeks, which no check of this week reads.
  FValeursPlaces->ViderPlacesJusteNotifiees();
  const marche::TBornes b = marche::Bornes(FInfoBase.PlacesParJour, ADebut, AFin, ADuree);
  const uint64_t d = ADomaine.Valeur();
  const bool groupable = FValeursPlaces->InterdictionSemainesGroupable();
  // Vide is tested with the bounds, since Premier and Dernier mean nothing when no start exists.
  for (uint32_t s = b.Premier; !b.Vide() && s <= b.Dernier; ++s) {
    uint64_t w = d;
    if (AMasque) {
      // A week reaches the start when the mask holds it at one of the
      // relative places the week form looks at.
      const marche::TRelatives r = marche::RelativesPlage(ADebut, AFin, ADuree, s);
      uint64_t u = 0;
      for (int64_t k = r.Min; k <= r.Max; ++k) u |= marche::SemainesMasque(*AMasque, k);
      w &= u;
    }
    // A start that the mask reaches in no week is left untouched, without even being marked as
    // written.
    if (!w) continue;
    int32_t* l = Ligne(s);
    const int32_t* seuils = FSeuils.ValeursPlace(s);
    const int32_t* cumul = AValeurs.ValeursPlace(s);
    const uint64_t justes = FValeursPlaces->PlacesJusteImpossibles(s).Valeur();
    MarquerEcrite(s);
    uint64_t franchies = 0;
    for (; w; w &= w - 1) {
      const int32_t semaine = std::countr_zero(w);
      // The total of this very week: 3 in week 2 and 1 in week 5 take 3 and 1 off, where the other
      // domain form takes one amount off every week.
      l[semaine] = IncrementSature(l[semaine], Oppose(cumul[semaine]));
      if (l[semaine] >= seuils[semaine] || (justes >> semaine) & 1) continue;
      franchies |= uint64_t(1) << semaine;
    }
    if (!franchies) continue;
    // A forbid touches its start's tables only: the weeks crossed at a
    // start are forbidden together, each with its own courses in the way.
    if (groupable) {
      FValeursPlaces->InterdirePlaceSemaineParSemaine(franchies, s, ACauseDiagno,
                                                      AValeurs.Genants().Tete(int32_t(s)));
      continue;
    }
    // When the forbids cannot be grouped, they are made week by week, because the blocking courses
    // differ from one week to another.
    for (; franchies; franchies &= franchies - 1) {
      const int32_t semaine = std::countr_zero(franchies);
      FValeursPlaces->InterdirePlace(semaine, s, ACauseDiagno, AGenreDiagno, false,
                                     AValeurs.GetGenants(s, semaine), APourMat1, APourMat2, 0);
    }
  }
}

bool TValeursIntermediaires::DecrementerBits(
    int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
    TypeBitSetValeur AValeur, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  TypeArgsEtendus args;
  // The bits travel in the signed Integer field and are cast back by the elementary decrement, so
  // the top bit is kept as well.
  args.Integer = int32_t(AValeur);
  const bool r = marche::MarcherSemaine(FInfoBase.PlacesParJour, ASemaine, ADebut, AFin, ADuree,
                                        AMasque, AExclus, FAvecSurdiagnostic, [&](uint32_t s) {
                                          return DecrementerBitsElementaire(
                                              ASemaine, s, args, AGenreDiagno, ACauseDiagno);
                                        });
  if (r && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine), ADebut,
                                       AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

// The walk for sets of bits has no shortcut over the rows: every start goes through the elementary
// form for domains, where an already empty set is passed over.
TypeDomaine TValeursIntermediaires::DecrementerBits(
    const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
    const TMasqueCours* AMasque, TypeBitSetValeur AValeur, const TTableauDomaine* AExclus,
    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  TypeArgsEtendus args;
  args.Integer = int32_t(AValeur);
  const uint64_t d = ADomaine.Valeur();
  const TypeDomaine r = marche::MarcherDomaine(
      FInfoBase.PlacesParJour, ADomaine, ADebut, AFin, ADuree, AMasque != nullptr, AExclus,
      FAvecSurdiagnostic,
      [&](uint32_t s) { return marche::SemainesUnion(*AMasque, d, ADebut, AFin, ADuree, s); },
      [&](uint32_t s, const TypeDomaine& w) {
        return DecrementerBitsElementaire(w, s, args, AGenreDiagno, ACauseDiagno);
      });
  if (!r.EstVide() && AGererPlageBleue && FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

// Decrements the value at APlace alone, while the forbid takes the duration and the mask into
// account. Without AAvecInterdiction it changes the value and reports the crossing, leaving both
// the forbid and the just-forbidden weeks to the caller.
bool TValeursIntermediaires::DecrementerValSurPlaceLimitee(
    int32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
    int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
    const TGenants& AGenants, bool AAvecInterdiction) {
  if (AAvecInterdiction) FValeursPlaces->ViderPlacesJusteNotifiees();
  const bool franchit = Decrementer(ASemaine, APlace, AValeur);
  if (!franchit || !AAvecInterdiction) return franchit;
  FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, ACauseDiagno, AGenreDiagno,
                                    AGenants);
  // An occupied place is recorded under a second cause as well, DiagPicOccupation, with the same
  // place, duration, mask and blocking courses.
  if (ACauseDiagno == DiagOccupe || ACauseDiagno == DiagOccupeVerrouilleDure)
    FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, DiagPicOccupation,
                                      AGenreDiagno, AGenants);
  return franchit;
}

// --- Pools

TReserveVI::~TReserveVI() {
  // A destructor does not let an exception out: one that escaped would call std::terminate.
  try {
    if (TraceCalculActive(tcProfilage, true))
      EcrireTraceCalcul(Format(u"TReserveVI.Count à la destruction = %d", {Count()}));
  } catch (...) {
    // A trace written while the thread ends must not end the process.
  }
}

// Finds a free instance of exactly the right size and binds it at once, which is what marks it as
// taken. Returns null when there is none, and the caller then creates one.
TValeursIntermediaires* TReserveVI::ChercherInstance(TValeursPlaces* AValPlaces) {
  const int32_t n = AValPlaces->NombrePlaces();
  for (const std::unique_ptr<TValeursIntermediaires>& i : FInstances) {
    // The instances are sorted by size, so the search can stop early: with sizes 40, 40 and 56, a
    // search for 40 ends at the 56.
    if (i->NombrePlaces() > n) break;
    if (i->NombrePlaces() == n && !i->ValeursPlaces()) {
      i->Lier(AValPlaces);
      return i.get();
    }
  }
  return nullptr;
}

TValeursIntermediaires* TReserveVI::AjouterInstance(
    std::unique_ptr<TValeursIntermediaires> AInstance) {
  // Read before the move below, which leaves AInstance empty.
  const int32_t n = AInstance->NombrePlaces();
  auto position = std::find_if(
      FInstances.begin(), FInstances.end(),
      [n](const std::unique_ptr<TValeursIntermediaires>& i) { return i->NombrePlaces() > n; });
  // Inserted before the first larger one, so after those of equal size, which keeps the order
  // ChercherInstance relies on. The returned pointer stays good when the container grows, as it is
  // the unique_ptr that moves and not the instance.
  return FInstances.insert(position, std::move(AInstance))->get();
}

void TReserveVI::Vider() {
  if (TraceCalculActive(tcProfilage, true))
    EcrireTraceCalcul(Format(u"%s.Count avant clear = %d", {UString(FNomTrace), Count()}));
  // Bound instances are kept, because their users hold plain pointers to them. The free ones are
  // destroyed, and so is any pointer's target that outlived its release.
  std::erase_if(FInstances, [](const std::unique_ptr<TValeursIntermediaires>& i) {
    return !i->ValeursPlaces();
  });
}

TReserveVI& ReserveVI() {
  // One pool per thread, hence no lock. An instance stays in the pool of the thread that created
  // it and is destroyed when that thread ends, so its pointer must not outlive the thread.
  thread_local TReserveVI LReserve;
  return LReserve;
}

// The pool keeps ownership and the caller must not delete the result, but give it back through
// LibererValeursIntermediaires. A reused instance still has its old values and thresholds.
TValeursIntermediaires* TValeursPlaces::InstancierValeursIntermediaires() {
  if (TValeursIntermediaires* vi = ReserveVI().ChercherInstance(this)) return vi;
  return ReserveVI().AjouterInstance(std::make_unique<TValeursIntermediaires>(this));
}

// Unbinding is the whole release: the instance stays in the pool, ready for the next search. The
// caller's pointer is set to null, so a second release does nothing.
void TValeursPlaces::LibererValeursIntermediaires(TValeursIntermediaires*& AVI) {
  if (AVI) AVI->Lier(nullptr);
  AVI = nullptr;
}

void TValeursPlaces::ViderValeursIntermediaires() {
  ReserveVI().Vider();
}

// --- TCumulParPlace

namespace {

std::vector<std::unique_ptr<TCumulParPlace>>& CumulsInactifs() {
  // Used as a stack, one per thread: the table released last is the first one taken again.
  thread_local std::vector<std::unique_ptr<TCumulParPlace>> LPile;
  return LPile;
}

}  // namespace

TCumulParPlace::TCumulParPlace(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlace(int32_t(AInfosBase.PlacesParSemaine)),
      FInfoBase(AInfosBase),
      FGenants(std::make_unique<TGenantsParPlace>(int32_t(AInfosBase.PlacesParSemaine))) {}

// Takes a released table when there is one, otherwise creates it. A reused table needs no
// clearing, since Liberer empties it before putting it on the stack.
std::unique_ptr<TCumulParPlace> TCumulParPlace::Instancier(const TypeInfoGrilleCalcul& AInfosBase) {
  std::vector<std::unique_ptr<TCumulParPlace>>& pile = CumulsInactifs();
  if (pile.empty()) return std::make_unique<TCumulParPlace>(AInfosBase);
  std::unique_ptr<TCumulParPlace> r = std::move(pile.back());
  pile.pop_back();
  // Values and blocking courses must cover the same number of places, so they are resized
  // together.
  if (r->FInfoBase.PlacesParSemaine != AInfosBase.PlacesParSemaine) {
    r->FGenants = std::make_unique<TGenantsParPlace>(int32_t(AInfosBase.PlacesParSemaine));
    r->Redimensionner(int32_t(AInfosBase.PlacesParSemaine));
  }
  // Copied even when the size is the same: 5 days of 8 places and 4 days of 10 both make 40, but
  // the place of a day's start is computed from PlacesParJour.
  r->FInfoBase = AInfosBase;
  return r;
}

void TCumulParPlace::Liberer(std::unique_ptr<TCumulParPlace>& AInstance) {
  if (!AInstance) return;
  // Emptied before going on the stack, as Instancier hands the table out without clearing it. A
  // null pointer was already turned away above.
  AInstance->FGenants->Vider();
  AInstance->Vider();
  CumulsInactifs().push_back(std::move(AInstance));
  AInstance.reset();
}

size_t TCumulParPlace::NombreInactifs() {
  return CumulsInactifs().size();
}

void TCumulParPlace::IncrementerValeursSurJourSaufGenants(int32_t ASemaine, uint32_t AJour,
                                                          const TTableauDomaine* AGenants,
                                                          int32_t AValeur, uint32_t ANumeroCours) {
  const uint32_t ppj = FInfoBase.PlacesParJour;
  for (uint32_t i = 0; i < ppj; ++i) {
    // AGenants is indexed by the place within the day, the totals by the place within the week.
    // With 10 places a day, day 2 and i = 3 test entry 3 and add at place 23. A null table
    // excludes nothing.
    if (AGenants && AGenants->Present(int32_t(i), ASemaine)) continue;
    const uint32_t q = AJour * ppj + i;
    IncrementerValeur(ASemaine, q, AValeur);
    // The course is recorded wherever its amount was added, so a later forbid can name the courses
    // behind the total.
    FGenants->AjouterGenant(ANumeroCours, int32_t(q), ASemaine, false);
  }
}

// The day's contribution per week, entries (and their twins, with
// AAvecJumelles) summed once. With no negative entry, one saturating add of
// the sum to a value not below 0 equals the entries' adds one by one; any
// other case adds them so.
[[gnu::always_inline]] inline void TCumulParPlace::TypeSommesJour::Preparer(
    std::span<const TypeApport> AApports, bool AAvecJumelles) {
  // A view and not a copy: the entries must stay alive while the sums are in use, because
  // AjouterALaPlace may go through them again.
  Apports = AApports;
  AvecJumelles = AAvecJumelles;
  Semaines = 0;
  Positifs = true;
  // Clears just the weeks about to be summed. A Jumelle of 0 stands for no twin, here and in the
  // adds.
  for (const TypeApport& a : AApports) {
    Somme[size_t(a.Semaine)] = 0;
    if (AAvecJumelles && a.Jumelle != 0) Somme[size_t(a.Jumelle)] = 0;
  }
  for (const TypeApport& a : AApports) {
    Positifs = Positifs && a.Valeur >= 0;
    // Entries of 2 and 1 in week 3, and of 2 in week 4 with twin 5, give sums of 3, 2 and 2 and
    // the weeks 0x38.
    Somme[size_t(a.Semaine)] += a.Valeur;
    Semaines |= uint64_t(1) << a.Semaine;
    if (AAvecJumelles && a.Jumelle != 0) {
      Somme[size_t(a.Jumelle)] += a.Valeur;
      Semaines |= uint64_t(1) << a.Jumelle;
    }
  }
  // Positive adds one by one come to min(value + sum, MaxInt) from any
  // value but the impossible one: a place with none of its weeks excluded
  // takes the sums of every week at once (0 for the weeks not added).
  Sommes.fill(0);
  Entieres = Positifs;
  for (uint64_t m = Semaines; m && Entieres; m &= m - 1) {
    const int64_t v = Somme[size_t(std::countr_zero(m))];
    // A sum above KValeurMax would not survive the cast to 32 bits. One such sum ends the loop and
    // rules out the add over the whole row.
    Entieres = v <= KValeurMax;
    Sommes[size_t(std::countr_zero(m))] = int32_t(v);
  }
}

[[gnu::always_inline]] inline void TCumulParPlace::AjouterALaPlace(uint32_t AQ,
                                                                   const TypeSommesJour& ASommes,
                                                                   const TypeDomaine& ACibles,
                                                                   const TypeDomaine& AExclues,
                                                                   uint32_t ANumeroCours) {
  // The weeks in which the course is recorded. When all the targets are excluded the place is left
  // as it is, values included.
  const TypeDomaine ajoutees = ACibles - AExclues;
  if (ajoutees.EstVide()) return;
  int32_t* ligne = Ligne(AQ);
  // The whole row can be added at once if no excluded week has a sum. With sums in weeks 3, 4 and
  // 5, an exclusion of week 10 does not matter, while one of week 4 leads to the other branch,
  // which adds weeks 3 and 5.
  if (ASommes.Entieres && (ASommes.Semaines & AExclues.Valeur()) == 0) {
    static_assert(KPas == KSlots, "a place's slots");
#if defined(__SSE2__) && defined(__x86_64__)
    if (KAvx2) {
      AjouterSommesAvx2(ligne, ASommes.Sommes.data());
    } else
#endif
    {
      // Apart: the sums are never the values, so the add is vectorised.
      int32_t* __restrict valeurs = ligne;
      const int32_t* __restrict sommes = ASommes.Sommes.data();
      for (size_t w = 0; w < KPas; ++w) {
        const int32_t v = valeurs[w], a = sommes[w];
        // The sums lie between 0 and KValeurMax, so KValeurMax - a cannot overflow, and the
        // comparison decides before the add.
        const int32_t r = v > KValeurMax - a ? KValeurMax : int32_t(uint32_t(v) + uint32_t(a));
        valeurs[w] = v == KValeurImpossible ? v : r;
      }
    }
  } else {
    // With mixed signs the entries must be added one by one in their order, since saturation
    // depends on it: from KValeurMax - 1, adding 3 and then -2 ends at KValeurMax - 2, whereas
    // their sum of 1 would give KValeurMax.
    auto uneParUne = [&](int32_t ASemaine) {
      for (const TypeApport& a : ASommes.Apports) {
        if (a.Semaine == ASemaine) ligne[ASemaine] = IncrementSature(ligne[ASemaine], a.Valeur);
        if (ASommes.AvecJumelles && a.Jumelle != 0 && a.Jumelle == ASemaine)
          ligne[ASemaine] = IncrementSature(ligne[ASemaine], a.Valeur);
      }
    };
    for (uint64_t m = ASommes.Semaines & ~AExclues.Valeur(); m; m &= m - 1) {
      const int32_t w = std::countr_zero(m);
      // The single add holds from a value of 0 or more with no negative entry. A value below 0,
      // the impossible mark included, goes through IncrementSature entry by entry.
      if (ASommes.Positifs && ligne[w] >= 0)
        ligne[w] =
            int32_t(std::min<int64_t>(int64_t(ligne[w]) + ASommes.Somme[size_t(w)], KValeurMax));
      else
        uneParUne(w);
    }
  }
  MarquerEcrite(AQ);
  FGenants->AjouterGenant(ANumeroCours, int32_t(AQ), ajoutees, false);
}

void TCumulParPlace::AjouterSurJourSaufGenants(uint32_t AJour, std::span<const TypeApport> AApports,
                                               const TypeDomaine& ACibles,
                                               std::span<const TypeDomaine> AGenants,
                                               uint32_t ANumeroCours) {
  // Without entries there is nothing to add, and the course must not be recorded as blocking
  // either.
  if (AApports.empty()) return;
  const uint32_t ppj = FInfoBase.PlacesParJour;
  TypeSommesJour sommes;
  // Prepared once for the day, as the sums are the same at each of its places and just the
  // exclusions change. The twins go into this same table.
  sommes.Preparer(AApports, true);
  for (uint32_t i = 0; i < ppj; ++i) {
    // Read as one number: a set copied byte-wise is then loaded back whole.
    const TypeDomaine exclues =
        TypeDomaine::DepuisValeur(i < AGenants.size() ? AGenants[i].ValeurBrute() : 0);
    AjouterALaPlace(AJour * ppj + i, sommes, ACibles, exclues, ANumeroCours);
  }
}

void TCumulParPlace::AjouterSurJourSaufGenants(uint32_t AJour, std::span<const TypeApport> AApports,
                                               const TypeDomaine& ACibles,
                                               std::span<const TypeDomaine> AGenants,
                                               uint32_t ANumeroCours, TCumulParPlace& AJumelles,
                                               const TypeDomaine& ACiblesJumelles) {
  if (AApports.empty()) return;
  const uint32_t ppj = FInfoBase.PlacesParJour;
  // Two sets of sums from the same entries: this table receives the entries alone, AJumelles the
  // entries and their twins, each with its own target weeks. The exclusions are shared, and both
  // tables are written at the same place q, so they must have the same grid.
  TypeSommesJour sommes, sommesJumelles;
  sommes.Preparer(AApports, false);
  sommesJumelles.Preparer(AApports, true);
  for (uint32_t i = 0; i < ppj; ++i) {
    // Read as one number: a set copied byte-wise is then loaded back whole.
    const TypeDomaine exclues =
        TypeDomaine::DepuisValeur(i < AGenants.size() ? AGenants[i].ValeurBrute() : 0);
    const uint32_t q = AJour * ppj + i;
    AjouterALaPlace(q, sommes, ACibles, exclues, ANumeroCours);
    AJumelles.AjouterALaPlace(q, sommesJumelles, ACiblesJumelles, exclues, ANumeroCours);
  }
}

// --- TViolable

TViolable::TViolable(TBaseXiSco* ABase, TypeDiagnostic ADiagnostic,
                     std::vector<TValeursIntermediaires*> AVIs)
    : ToutesValeursIntermediaires(std::move(AVIs)),
      FBase(ABase),
      FDiagnosticPourViolation(ADiagnostic) {}

void TViolable::PreparerViolation(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Starts from an empty violation, so nothing remains of the previous one. The days 0 to 6 and
  // the plage pvInvalide are provisional: the Plager methods replace them.
  PreViolation = {};
  TypeIdentiteViolation& id = PreViolation.FIdentite;
  id.FDiagnostic = FDiagnosticPourViolation;
  id.FPremierJour = 0;
  id.FDernierJour = 6;
  id.FPlage = pvInvalide;
  // Reset first because the values may have no context. The resource then stays unset, and
  // LireGrille reads the grid on every call.
  FContexteCours = nullptr;
  if (TContexteContraintes* c = AValeursPlaces.Contexte) {
    id.FGenreRessource = c->RessourceAEvaluer.Genre;
    id.FNumeroRessource = c->RessourceAEvaluer.Numero;
    FContexteCours = c->CommeContexteCours();
  }
  PreViolation.FDomaine = ADomaine;
  PreViolation.FDebutDP = 0;
  PreViolation.FDureeDP = FBase->ParametresGrille()->GetPlacesParSemaine();
  DeltaSeuilViolation = {};
  DeltaSeuilViolation.FRespecte = true;
  // Registered last, once the violation and its delta are ready to be asked for.
  AValeursPlaces.SetContrainteViolable(this);
}

void TViolable::LireGrille() {
  // An evaluation number of 0 means that none is running, and then nothing is reused. Otherwise
  // the grid is read once per evaluation and context, and both must match for the copy to serve.
  const uint64_t evaluation = FContexteCours ? FContexteCours->EvaluationEnCours() : 0;
  if (evaluation != 0 && evaluation == FGrille.Evaluation && FContexteCours == FGrille.Contexte)
    return;
  const IParametresGrille& g = *FBase->ParametresGrille();
  FGrille.Evaluation = evaluation;
  FGrille.Contexte = FContexteCours;
  FGrille.PlacesParJour = g.GetPlacesParJour();
  FGrille.PlacesParSemaine = g.GetPlacesParSemaine();
  // The half-board answers belong to the evaluation too, so they are forgotten along with the grid
  // sizes.
  FGrille.JoursLus = FGrille.JoursDP = 0;
}

void TViolable::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                TypePlageViolation APlage, uint32_t AFinMatin,
                                uint32_t ADebutSoir) {
  LireGrille();
  const IParametresGrille& g = *FBase->ParametresGrille();
  const uint32_t ppj = FGrille.PlacesParJour, pps = FGrille.PlacesParSemaine;
  PreViolation.FDebutComplicite = ADebutComplicite;
  // AFinComplicite is included: with 10 places a day, places 23 to 25 give a duration of 3, and
  // both first and last day are 23 / 10 = 2.
  PreViolation.FDureeComplicite = AFinComplicite - ADebutComplicite + 1;
  PreViolation.FIdentite.FPremierJour = TypeJourSemaine(ADebutComplicite / ppj);
  PreViolation.FIdentite.FDernierJour = TypeJourSemaine(AFinComplicite / ppj);
  PreViolation.FIdentite.FPlage = APlage;
  PreViolation.FDureeDP = 0;
  // No morning end, or an evening that starts right where the morning ends, means no break: it is
  // put at pps, just past the last place of the week, with a duration of 0.
  if (AFinMatin == 0xFFFFFFFF || AFinMatin == ADebutSoir) {
    PreViolation.FDebutDP = pps;
  } else if (AFinMatin < ADebutSoir) {
    // The bounds are places within the day and are moved to the day of the first place. With 10
    // places a day, a start at 23, a morning end of 4 and an evening start of 6, the break begins
    // at 24 and lasts 2.
    PreViolation.FDebutDP = ppj * (ADebutComplicite / ppj) + AFinMatin;
    PreViolation.FDureeDP = ADebutSoir - AFinMatin;
  } else {
    const int32_t jour = int32_t(PreViolation.FIdentite.FPremierJour);
    bool dp = g.GetActivationDemiPension();
    // A shift by a negative count or by 64 and more is undefined, so such a day is asked of the
    // grid directly; so is any day outside an evaluation, when the answers may not be kept.
    if (dp && (jour < 0 || jour >= 64 || FGrille.Evaluation == 0)) {
      dp = g.GetJoursConcernesDemiPension(jour);
    } else if (dp) {
      const uint64_t bit = uint64_t(1) << jour;
      // Two bits per day: JoursLus tells that the answer is known, JoursDP what it is. One mask
      // alone could not tell a day without half-board from a day not asked yet. Day 2 uses the bit
      // 0b100.
      if (!(FGrille.JoursLus & bit)) {
        FGrille.JoursLus |= bit;
        if (g.GetJoursConcernesDemiPension(jour)) FGrille.JoursDP |= bit;
      }
      dp = (FGrille.JoursDP & bit) != 0;
    }
    PreViolation.FDebutDP = dp ? g.GetFinDemiPension() : pps;
  }
}

// For a violation of the week as a whole: all its places from the first day to the last, and no
// break, written as in PlagerViolation by a start past the end and a duration of 0.
void TViolable::PlagerViolationSemaine() {
  const IParametresGrille& g = *FBase->ParametresGrille();
  PreViolation.FDebutComplicite = 0;
  PreViolation.FDureeComplicite = g.GetPlacesParSemaine();
  PreViolation.FIdentite.FPremierJour = 0;
  PreViolation.FIdentite.FDernierJour = TypeJourSemaine(g.GetJoursParSemaineMoins1());
  PreViolation.FIdentite.FPlage = pvSemaine;
  PreViolation.FDebutDP = g.GetPlacesParSemaine();
  PreViolation.FDureeDP = 0;
}

// Hands out copies of what PreparerViolation and the Plager methods have filled, so the caller can
// change them without touching this object. The increment is 0 here.
void TViolable::SurRequeteViolation(TypePreViolation& APreViolation,
                                    TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                                    int32_t& AIncrement) const {
  APreViolation = PreViolation;
  ADeltaSeuilViolation = DeltaSeuilViolation;
  AIncrement = 0;
}

}  // namespace tessaron
