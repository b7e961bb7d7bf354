// The serialisable arrays of 32-bit unsigned numbers.
#include "foundation/serialisation/ArrayOfCardinal.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/ArrayOfNumero.h"
#include "foundation/serialisation/MethodesValeurs.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Implements an array of 32-bit unsigned numbers held in the vector FElements, with FTaille as a
// separate announced size that is kept at or above the count. Additions go through Inserer,
// searches through Trouver, and the methods that take a parameter unwrap its number first and then
// call their typed counterpart. When FToujoursTrie is set, Ajouter places each number by
// comparison, and operations that choose a position are ignored or, for Deplacer, refused with an
// exception. FTrie tells whether the present order can be relied on, so changes that may break it
// clear it.
IPtr<IParametreCardinal> ParametreCardinalDe(ICustomParametre* AParametre) {
  auto r = Supports<IParametreCardinal>(AParametre);
  if (!r) ErreurInterfaceNonSupportee(IParametreCardinal::NomInterface);
  return r;
}

const TArrayOfCardinal_& TableauDeCardinaux(TCustomArray* ASource) {
  // The cast gives null for a null source as well as for an array of another type, so both raise
  // the exception.
  auto* r = dynamic_cast<TArrayOfCardinal_*>(ASource);
  if (!r) throw EInvalidCast(Charger(RS_TranstypageClasseInvalide));
  return *r;
}

// Raised the state back when the reading ends, however it ends.
struct TDrapeauLecture {
  bool& FDrapeau;
  explicit TDrapeauLecture(bool& ADrapeau) : FDrapeau(ADrapeau) { FDrapeau = true; }
  ~TDrapeauLecture() { FDrapeau = false; }
};

}  // namespace

bool TIterateurArrayOfCardinal_::MoveNext() {
  // The index advances even when the answer is false; Current then reads one past the last element
  // and gets 0 from GetElement.
  return ++FIndiceCourant < FTableau->GetNombreElements();
}

uint32_t TIterateurArrayOfCardinal_::Current() const {
  return FTableau->GetElement(FIndiceCourant);
}

// ---------------------------------------------------------------------------

TArrayOfCardinal_::TArrayOfCardinal_(int32_t ATaille, int32_t AIncrement)
    : TCustomArray(ATaille, AIncrement), FTaille(std::max(ATaille, 0)) {}

TArrayOfCardinal_::~TArrayOfCardinal_() {
  // Emptied here, while FElements still exists: it is gone by the time the base destructor runs.
  Vider();
}

IPtr<IMetaInfo> TArrayOfCardinal_::DeclarerMetaInfoElements() {
  return TMethodesCardinal::DeclarerMetaInfo();
}

void TArrayOfCardinal_::SetNombreElements(int32_t ANombre) {
  // A negative count is taken as 0, and added elements have the value 0. The announced size grows
  // when needed but does not shrink: with FTaille 8, a count of 10 raises it to 10, and a later
  // count of 2 leaves it there.
  ANombre = std::max(ANombre, 0);
  FElements.resize(static_cast<size_t>(ANombre));
  FTaille = std::max(FTaille, ANombre);
}

void TArrayOfCardinal_::SetTaille(int32_t ATaille) {
  // A negative size met while reading means a damaged stream. Outside a reading it is just ignored
  // by the test below, as the count is at least 0.
  if (ATaille < 0 && FEnLecture) throw EReadError(Charger(RS_ErreurLectureFlux));
  if (ATaille > GetNombreElements()) FTaille = ATaille;
}

void TArrayOfCardinal_::LibererElement(int32_t I) {
  if (I >= 0 && I < GetNombreElements())
    TMethodesCardinal::Vider(FElements[static_cast<size_t>(I)], FLibererElements);
}

int TArrayOfCardinal_::ComparerElements(int32_t I, int32_t J, IInterface* AParam, int32_t AMode) {
  const int32_t n = GetNombreElements();
  // An answer of 2 marks an index out of range, so callers must not take any positive result for
  // "greater".
  if (I < 0 || I >= n || J < 0 || J >= n) return 2;  // not comparable
  return TMethodesCardinal::Comparer(FElements[static_cast<size_t>(I)],
                                     FElements[static_cast<size_t>(J)], AMode, AParam);
}

int32_t TArrayOfCardinal_::SerialiserElement(int32_t I, IFormatter* AFormatter,
                                             TCustomFormatSerialisation*) {
  return AFormatter->EcrireCardinal(GetElement(I));
}

int32_t TArrayOfCardinal_::DeserialiserElement(int32_t I, IFormatter* AFormatter,
                                               TCustomFormatSerialisation*) {
  // The number is read straight into its slot, so the array must have been given its count before
  // its elements are read.
  if (I < 0 || I >= GetNombreElements()) return 0;
  return AFormatter->LireCardinal(FElements[static_cast<size_t>(I)]);
}

void TArrayOfCardinal_::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  // Declared outside the try block, so the flag stays raised while the catch clause empties the
  // array and falls after it.
  TDrapeauLecture LLecture(FEnLecture);
  try {
    TCustomArray::Deserialiser(AFormatter, AFormat);
  } catch (...) {
    // Nothing half-read is kept.
    SetNombreElements(0);
    // Needed after the line above, which empties the array but keeps the announced size.
    FTaille = 0;
    throw;
  }
}

void TArrayOfCardinal_::Supprimer(int32_t I) {
  if (I < 0 || I >= GetNombreElements()) return;
  // Released while the index still designates it; after the erase, the following elements move
  // down by one.
  LibererElement(I);
  FElements.erase(FElements.begin() + I);
}

bool TArrayOfCardinal_::EstElementNul(int32_t I) {
  // Any stored number counts as a value, 0 included: only a position outside the array is null.
  return I < 0 || I >= GetNombreElements();
}

void TArrayOfCardinal_::Assigner(TCustomArray* ASource) {
  if (ASource == this) return;
  // Checked before anything is emptied.
  const TArrayOfCardinal_& LSource = TableauDeCardinaux(ASource);
  TCustomArray::Assigner(ASource);
  FElements = LSource.FElements;
  // The source may hold more elements than this array had announced, so the size is raised to
  // cover them.
  FTaille = std::max(FTaille, GetNombreElements());
}

void TArrayOfCardinal_::AjouterTableau(TCustomArray* ASource) {
  // A copy: the source may be this array.
  const std::vector<uint32_t> LNombres = TableauDeCardinaux(ASource).FElements;
  for (uint32_t v : LNombres) Ajouter(v);
}

void TArrayOfCardinal_::EnleverTableau(TCustomArray* ASource) {
  // A copy here too: removing from the source while walking through it would invalidate the loop
  // when both are the same array.
  const std::vector<uint32_t> LNombres = TableauDeCardinaux(ASource).FElements;
  for (uint32_t v : LNombres) EnleverTout(v);
}

void TArrayOfCardinal_::Echanger(int32_t I, int32_t J) {
  const int32_t n = GetNombreElements();
  if (I == J || I < 0 || I >= n || J < 0 || J >= n) return;
  std::swap(FElements[static_cast<size_t>(I)], FElements[static_cast<size_t>(J)]);
}

void TArrayOfCardinal_::Deplacer(int32_t I, int32_t J) {
  if (I == J) return;
  // Its removal would happen while its insertion is refused.
  if (FToujoursTrie) throw EInvalidOperation(Charger(RS_DeplacementTableauToujoursTrie));
  const int32_t n = GetNombreElements();
  // Both positions are checked before the erase, so a refused move leaves the array as it was.
  for (int32_t LPosition : {I, J})
    if (LPosition < 0 || LPosition >= n)
      throw EListError(Format(RS_DeplacementHorsLimites, {LPosition, n}));
  const uint32_t LNombre = FElements[static_cast<size_t>(I)];
  FElements.erase(FElements.begin() + I);
  // J is the final position, counted after the removal: moving 0 to 2 in {10, 20, 30} leaves {20,
  // 30}, then gives {20, 30, 10}.
  FElements.insert(FElements.begin() + J, LNombre);
  FTrie = false;
}

void TArrayOfCardinal_::LireElementParametre(int32_t I, ICustomParametre* AParametre) {
  ParametreCardinalDe(AParametre)->SetValeur(GetElement(I));
}

void TArrayOfCardinal_::EcrireElementParametre(int32_t I, ICustomParametre* AParametre) {
  // An unsuitable parameter raises an exception, but an index out of range or an array kept sorted
  // makes SetElement ignore the value without a word.
  SetElement(I, ParametreCardinalDe(AParametre)->GetValeur());
}

void TArrayOfCardinal_::InsererParametre(ICustomParametre* AParametre, int32_t I) {
  InsererA(ParametreCardinalDe(AParametre)->GetValeur(), I);
}

int32_t TArrayOfCardinal_::AjouterParametre(ICustomParametre* AParametre) {
  return Ajouter(ParametreCardinalDe(AParametre)->GetValeur());
}

int32_t TArrayOfCardinal_::EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) {
  return Enlever(ParametreCardinalDe(AParametre)->GetValeur(), ANombre);
}

bool TArrayOfCardinal_::ChercherParametre(ICustomParametre* AParametre, int32_t AMode,
                                          bool AVersLaFin, int32_t ADebut, int32_t& APos,
                                          IInterface* AParam) {
  return Trouver(ParametreCardinalDe(AParametre)->GetValeur(), AMode, AVersLaFin, ADebut, APos,
                 AParam);
}

uint32_t TArrayOfCardinal_::GetElement(int32_t AIndice) const {
  // The 0 given for a bad index looks like a stored 0; callers who need the difference must check
  // the index.
  if (AIndice < 0 || AIndice >= GetNombreElements()) return 0;
  return FElements[static_cast<size_t>(AIndice)];
}

void TArrayOfCardinal_::SetElement(int32_t AIndice, uint32_t AValeur) {
  // A write at a chosen position could break the order of an array kept sorted, so it is ignored
  // there.
  if (FToujoursTrie || AIndice < 0 || AIndice >= GetNombreElements()) return;
  LibererElement(AIndice);
  FElements[static_cast<size_t>(AIndice)] = AValeur;
  FTrie = false;
}

// Does not check APos: callers must pass a position from 0 to the count, and must see to the order
// and to FTrie themselves.
void TArrayOfCardinal_::Inserer(uint32_t AValeur, int32_t APos) {
  const int32_t n = GetNombreElements();
  // With 10 elements, a size of 10 and an increment of 4, the size becomes 14; an increment of 0
  // or less counts as 1. The sum is made in 64 bits and capped, so it cannot overflow near
  // INT32_MAX.
  if (n >= FTaille)
    FTaille = static_cast<int32_t>(
        std::min<int64_t>(INT32_MAX, int64_t(n) + std::max(FIncrementTaille, 1)));
  FElements.insert(FElements.begin() + APos, AValeur);
}

int32_t TArrayOfCardinal_::Ajouter(uint32_t AValeur) {
  if (!FToujoursTrie) {
    const int32_t LPos = GetNombreElements();
    Inserer(AValeur, LPos);
    FTrie = false;
    return LPos;
  }
  int32_t LPos = 0;
  // The search sets LPos to the match or, failing one, to the place that keeps the order. In {3,
  // 8} sorted upwards, 5 goes to position 1; adding 8 again without duplicates returns 1 and
  // changes nothing.
  if (TrouverSelonTri(AValeur, LPos, true, 0) && !FDoublonsAutorises) return LPos;
  Inserer(AValeur, LPos);
  return LPos;
}

void TArrayOfCardinal_::InsererA(uint32_t AValeur, int32_t APos) {
  // A position equal to the count is accepted and appends.
  if (FToujoursTrie || APos < 0 || APos > GetNombreElements()) return;
  Inserer(AValeur, APos);
  FTrie = false;
}

int32_t TArrayOfCardinal_::Enlever(uint32_t AValeur, int32_t ANombre) {
  int32_t LEnleves = 0;
  int32_t LPos = 0;
  // A negative ANombre removes every match and 0 removes none. The search restarts at 0 because
  // each removal shifts the indices: in {5, 7, 5}, removing 5 with -1 returns 2 and leaves {7}.
  while ((ANombre < 0 || LEnleves < ANombre) && TrouverSelonTri(AValeur, LPos, true, 0)) {
    Supprimer(LPos);
    ++LEnleves;
  }
  return LEnleves;
}

bool TArrayOfCardinal_::Trouver(uint32_t AValeur, int32_t AMode, bool AVersLaFin, int32_t ADebut,
                                int32_t& APos, IInterface* AParam) {
  // The comparison receives the stored number first and the value sought second. EstTrieSelon
  // tells the search whether the array is ordered by this very mode and parameter; an order made
  // by another one would not help.
  return ChercherSelon(
      [&](int32_t i) {
        return TMethodesCardinal::Comparer(FElements[static_cast<size_t>(i)], AValeur, AMode,
                                           AParam);
      },
      EstTrieSelon(AMode, AParam), AVersLaFin, ADebut, APos);
}

bool TArrayOfCardinal_::TrouverSelonTri(uint32_t AValeur, int32_t& APos, bool AVersLaFin,
                                        int32_t ADebut) {
  // Uses the array's own mode and parameter, so that Ajouter and Enlever agree on which numbers
  // are equal.
  return Trouver(AValeur, FModeComparaison, AVersLaFin, ADebut, APos, FParamComparaison.get());
}

// ---------------------------------------------------------------------------

TArrayOfNumero::TArrayOfNumero(int32_t ATaille, int32_t AIncrement)
    : TArrayOfCardinal(ATaille, AIncrement) {
  // Together the two settings make Ajouter behave as on a sorted set: a number already present
  // gives back its index and is not inserted again.
  SetAvecDoublons(false);
  SetToujoursTrie(true);
}

// The element type names TArrayOfCardinal: declared last.
TS_DECLARER_CLASSE_ARRAY(TArrayOfNumero);
TS_DECLARER_CLASSE_ARRAY(TArrayOfCardinal);

}  // namespace tessaron
