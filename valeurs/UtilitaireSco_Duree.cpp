// The duration tool: display modes, conversions between durations and units,
// rounding to multiples, sums and sorts.
#include "valeurs/UtilitaireSco_Duree.h"

#include <algorithm>
#include <cmath>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Mathematique.h"

namespace tessaron {

namespace {

// The nearest integer to AQuotient, halves to even, within 32 bits. A
// quotient within 1E-12 (relative) of a half counts as that half: the
// quotient of two durations carries the rounding of both.
int32_t ArrondiPairOutilDuree(double AQuotient) {
  // This test must come first: each comparison with a NaN is false, so it would pass both range
  // checks below and reach the integer cast, which is undefined for it.
  if (std::isnan(AQuotient)) return TMethodesMathematique::PartieEntiere(AQuotient);  // EInvalidOp
  // Saturating here also catches an infinite quotient, before std::floor and the cast see a value
  // that no 32-bit integer can hold.
  if (AQuotient >= 2147483647.0) return TMethodesMathematique::PlusInfini;
  if (AQuotient <= -2147483647.0) return TMethodesMathematique::MoinsInfini;
  const double LBas = std::floor(AQuotient);
  // Signed distance of the fractional part from one half: 2.5 gives 0, 2.75 gives 0.25, 2.25 gives
  // -0.25. As LBas is a floor, this holds for negatives too: -2.5 has LBas -3 and a distance of 0,
  // and as -3 is odd the result is -2.
  const double LEcart = AQuotient - LBas - 0.5;
  // The relative tolerance shrinks with the quotient, so 1E-12 serves as its floor: for 0.5 the
  // relative part alone would be 5E-13.
  const double LTolerance = std::max(std::fabs(AQuotient) * 1E-12, 1E-12);
  double r;
  if (std::fabs(LEcart) <= LTolerance)
    r = std::fmod(LBas, 2.0) == 0 ? LBas : LBas + 1;
  else
    r = LEcart < 0 ? LBas : LBas + 1;
  return static_cast<int32_t>(std::clamp(r, -2147483647.0, 2147483647.0));
}

}  // namespace

TOutilDuree::TOutilDuree(bool ALibererSurDerniereReference)
    : TObjetInterfacable(ALibererSurDerniereReference) {}

TOutilDuree::~TOutilDuree() = default;

const TCustomFormateurDuree& TOutilDuree::HeuresEtMinutes() {
  // The texts and separator are read from ParametresTextesDurees on the first call only. Later
  // calls return the same formatter, so parameters changed afterwards do not rebuild it. The test
  // and the creation take no lock.
  if (!FHeuresEtMinutes) {
    const auto& p = ParametresTextesDurees();
    FHeuresEtMinutes = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(
        p.UniteHeures, UString(), UString(1, p.Nombres.SeparateurMilliers));
  }
  return *FHeuresEtMinutes;
}

const TCustomFormateurDuree& TOutilDuree::HeuresEtCentiemes() {
  if (!FHeuresEtCentiemes)
    FHeuresEtCentiemes = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>();
  return *FHeuresEtCentiemes;
}

const TCustomFormateurDuree& TOutilDuree::PourDebogage() {
  if (!FPourDebogage) FPourDebogage = std::make_unique<TFormateurDureePourDebogage>();
  return *FPourDebogage;
}

const TCustomFormateurDuree& TOutilDuree::CentiemesMinimise() {
  if (!FCentiemesMinimise)
    FCentiemesMinimise = std::make_unique<TFormateurDureeEnHeuresEtCentiemesMinimise>();
  return *FCentiemesMinimise;
}

const TCustomFormateurDuree& TOutilDuree::HeuresMinutesEtSecondes() {
  if (!FHeuresMinutesEtSecondes) {
    const auto& p = ParametresTextesDurees();
    FHeuresMinutesEtSecondes = std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
        p.UniteHeures, p.UniteMinutes, p.UniteSecondes, UString(1, p.Nombres.SeparateurMilliers));
  }
  return *FHeuresMinutesEtSecondes;
}

// Unlike the other accessors this one returns a modifiable formatter, because SetDureeSequence
// changes its state.
TFormateurDureeEnSequences& TOutilDuree::Sequences() {
  if (!FSequences) FSequences = std::make_unique<TFormateurDureeEnSequences>();
  return *FSequences;
}

void TOutilDuree::SetDureeSequence(uint32_t AValeur) {
  // The length is stored in the formatter, not in the tool. The call creates the formatter if
  // needed, so a length set while another mode is current still applies once sequences are used.
  Sequences().SetDureeSequence(AValeur);
}

void TOutilDuree::DureeEnChaine(TypeDuree ADuree, UString& AChaine) {
  // SetModeAffichage stores any byte unchecked, so the default branch can be reached. Clearing
  // there keeps the caller's previous text from passing for a result.
  switch (FModeAffichage) {
    case MAD_HeuresEtMinutes:
      AChaine = HeuresEtMinutes().DureeEnChaine(ADuree);
      return;
    case MAD_HeuresEtCentiemes:
      AChaine = HeuresEtCentiemes().DureeEnChaine(ADuree);
      return;
    case MAD_Sequences:
      AChaine = Sequences().DureeEnChaine(ADuree);
      return;
    default:
      AChaine.clear();
  }
}

IPtr<IErreur> TOutilDuree::ChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) {
  // Must select the same formatter as DureeEnChaine for each mode, or text written by one could
  // not be read back by the other.
  switch (FModeAffichage) {
    case MAD_HeuresEtMinutes:
      return HeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
    case MAD_HeuresEtCentiemes:
      return HeuresEtCentiemes().TryChaineEnDuree(AChaine, ADuree);
    case MAD_Sequences:
      return Sequences().TryChaineEnDuree(AChaine, ADuree);
    default:
      ADuree = DureeNulle;
      return nullptr;
  }
}

void TOutilDuree::DureeEnChaineEnHeuresEtMinutes(TypeDuree ADuree, UString& AChaine) {
  AChaine = HeuresEtMinutes().DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::ChaineEnDureeEnHeuresEtMinutes(UStringView AChaine, TypeDuree& ADuree) {
  return HeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
}

void TOutilDuree::DureeEnChaineEnHeuresMinutesEtSecondes(TypeDuree ADuree, UString& AChaine) {
  AChaine = HeuresMinutesEtSecondes().DureeEnChaine(ADuree);
}

void TOutilDuree::DureeEnChaineEnHeuresEtCentiemes(TypeDuree ADuree, UString& AChaine) {
  AChaine = HeuresEtCentiemes().DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::ChaineEnDureeEnHeuresEtCentiemes(UStringView AChaine,
                                                            TypeDuree& ADuree) {
  return HeuresEtCentiemes().TryChaineEnDuree(AChaine, ADuree);
}

void TOutilDuree::DureeEnChaineEnCentiemesMinimise(TypeDuree ADuree, UString& AChaine) {
  AChaine = CentiemesMinimise().DureeEnChaine(ADuree);
}

void TOutilDuree::DureeMultiplieeEnChaine(TypeDuree ADuree, UString& AChaine, double AFacteur) {
  DureeEnChaine(ADuree * AFacteur, AChaine);
}

void TOutilDuree::UnitesEnChaine(int32_t AUnitesParHeure, UString& AChaine, double ANombre) {
  TypeDuree d;
  DureeDepuisUnites(AUnitesParHeure, d, ANombre);
  DureeEnChaine(d, AChaine);
}

void TOutilDuree::MinutesEnChaine(int32_t AMinutes, UString& AChaine) {
  DureeEnChaine(TypeDuree::DepuisUnitesEntieres(KMinutesParJour, AMinutes), AChaine);
}

int32_t TOutilDuree::ChaineEnMinutes(UStringView AChaine) {
  TypeDuree d;
  // A non-nil error means the reading failed, and the short circuit then leaves d unexamined. A
  // value that is not finite is refused before the conversion to an integer. The 0 returned in
  // both cases cannot be told from a text that really reads as zero.
  if (ChaineEnDuree(AChaine, d) || !std::isfinite(d.FValeur)) return 0;
  return TypeDuree::EnUnitesArrondies(d, KMinutesParJour);
}

void TOutilDuree::MinutesEnChaineEnHeuresEtMinutes(int32_t AMinutes, UString& AChaine) {
  DureeEnChaineEnHeuresEtMinutes(TypeDuree::DepuisUnitesEntieres(KMinutesParJour, AMinutes),
                                 AChaine);
}

void TOutilDuree::DureeEnChainePourDebogage(TypeDuree ADuree, UString& AChaine) {
  AChaine = PourDebogage().DureeEnChaine(ADuree);
}

void TOutilDuree::DureeEnChaineEnSequences(TypeDuree ADuree, UString& AChaine) {
  AChaine = Sequences().DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::ChaineEnDureeEnSequences(UStringView AChaine, TypeDuree& ADuree) {
  return Sequences().TryChaineEnDuree(AChaine, ADuree);
}

void TOutilDuree::DureeEnChaineHorsSequences(TypeDuree ADuree, UString& AChaine) {
  if (FModeAffichage == MAD_Sequences)
    DureeEnChaineEnHeuresEtMinutes(ADuree, AChaine);
  else
    DureeEnChaine(ADuree, AChaine);
}

IPtr<IErreur> TOutilDuree::ChaineEnDureeHorsSequences(UStringView AChaine, TypeDuree& ADuree) {
  if (FModeAffichage == MAD_Sequences) return ChaineEnDureeEnHeuresEtMinutes(AChaine, ADuree);
  return ChaineEnDuree(AChaine, ADuree);
}

int32_t TOutilDuree::NombreDeFois(TypeDuree ADuree, TypeDuree AUnite, uint32_t) {
  // The options parameter is unnamed because it has no effect here; ArrondirAuMultiple and
  // NombreDeFoisMultiple merely pass theirs on. With a unit of one hour, 1 h 30 gives 1.5 and so
  // 2, and 2 h 30 gives 2.5 and also 2.
  return ArrondiPairOutilDuree(ADuree / AUnite);
}

void TOutilDuree::ArrondirAuMultiple(TypeDuree ADuree, TypeDuree AUnite, TypeDuree& AResultat,
                                     uint32_t AOptions) {
  // Ties follow the even count, not the larger duration: with a unit of 30 minutes, 45 minutes
  // (1.5) and 75 minutes (2.5) both become 60 minutes.
  AResultat = AUnite * double(NombreDeFois(ADuree, AUnite, AOptions));
}

int32_t TOutilDuree::NombreDeFoisMultiple(double ANombre, TypeDuree ADuree, uint32_t AOptions,
                                          TypeDuree AUnite) {
  // The product is taken before the single rounding: three times 20 minutes in units of one hour
  // gives 1, whereas rounding each 20 minutes first would give 0.
  return NombreDeFois(ADuree * ANombre, AUnite, AOptions);
}

void TOutilDuree::Multiplier(TypeDuree ADuree, TypeDuree& AResultat, double AFacteur) {
  AResultat = ADuree * AFacteur;
}

int32_t TOutilDuree::DiviserEntier(TypeDuree ADuree, TypeDuree AUnite) {
  return TypeDuree::Div(ADuree, AUnite);
}

void TOutilDuree::DureeDepuisUnites(int32_t AUnitesParHeure, TypeDuree& AResultat, double ANombre) {
  // Durations are fractions of a day: 3 units at 2 per hour give 3 / 48 = 0.0625 day, or 1 h 30.
  // The 24.0 keeps the product in floating point, out of reach of integer overflow.
  AResultat = TypeDuree(ANombre / (24.0 * AUnitesParHeure));
}

int32_t TOutilDuree::DureeEnUnites(TypeDuree ADuree, int32_t AUnitesParHeure) {
  // The reverse of DureeDepuisUnites: 0.0625 day at 2 units per hour gives 3, plus 0.5, hence 3.
  // Ties differ from NombreDeFois: 2.5 units give 3 here and 2 there.
  return TMethodesMathematique::PartieEntiere(ADuree.FValeur * 24.0 * AUnitesParHeure + 0.5);
}

int32_t TOutilDuree::NombreDeDemiUnitesDansHeures(TypeDuree AUnite, double AHeures) {
  const int32_t n = NombreDeFois(TypeDuree(AHeures / 24), AUnite, 0);
  // The count is already a whole number of units when doubled: 1.5 hours in units of one hour
  // gives 2, then 4. It may also sit at the 32-bit limit, where a plain n * 2 would overflow.
  return TMethodesMathematique::ProduitSansDebordement(n, 2);
}

void TOutilDuree::Somme(const std::vector<TypeDuree>& ADurees, TypeDuree& ATotal) {
  ATotal = DureeNulle;
  for (TypeDuree d : ADurees) ATotal.Inc(d);
}

void TOutilDuree::Trier(const std::vector<TypeDuree>& ADurees, std::vector<TypeDuree>& ATriees,
                        bool ADecroissant) {
  ATriees = ADurees;
  // Exact values: the order of TComparerDuree::ComparerDurees but for
  // durations within its tolerance, whose order a sort that is not stable
  // leaves open anyway; a strict weak order keeps std::sort within bounds.
  // Durations that are not a number go last.
  std::sort(ATriees.begin(), ATriees.end(), [ADecroissant](TypeDuree a, TypeDuree b) {
    const bool an = a.EstNAN(), bn = b.EstNAN();
    // Two NaN compare as equivalent, and a number precedes a NaN whichever direction is asked.
    // Without this, a NaN would seem equivalent to every number, which breaks the ordering
    // std::sort requires.
    if (an || bn) return !an && bn;
    return ADecroissant ? a.FValeur > b.FValeur : a.FValeur < b.FValeur;
  });
}

IPtr<IOutilDuree> GetOutilDuree() {
  // Callers share the registered tool, so a display mode or sequence length set by one affects the
  // others.
  return GetExtensionTypee<IOutilDuree>();
}

void EnregistrerOutilDuree() {
  TSingletonDictionnaireExtensions::AjouterExtension(IOutilDuree::IID, Nouveau<TOutilDuree>());
}

}  // namespace tessaron
