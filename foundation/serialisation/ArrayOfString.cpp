// The serialisable array of texts.
#include "foundation/serialisation/ArrayOfString.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/MethodesValeurs.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Never hands back null: the parameter methods below use the result at once, so a parameter of
// another kind has to raise here.
IPtr<IParametreString> ParametreTexte(ICustomParametre* AParametre) {
  auto r = Supports<IParametreString>(AParametre);
  if (!r) ErreurInterfaceNonSupportee(IParametreString::NomInterface);
  return r;
}

// A null source fails the cast like one of another class, so callers hold a valid reference and
// can read its FElements directly.
TArrayOfString& TableauDeTextes(TCustomArray* ASource) {
  auto* r = dynamic_cast<TArrayOfString*>(ASource);
  if (!r) throw EInvalidCast(Charger(RS_TranstypageClasseInvalide));
  return *r;
}

}  // namespace

// The index starts at -1, so the first call moves to 0 and must come before Current. The count is
// read again at each call, so texts appended during the walk are reached too.
bool TIterateurArrayOfString::MoveNext() {
  return ++FIndiceCourant < FTableau->GetNombreElements();
}

UString TIterateurArrayOfString::Current() const {
  return FTableau->GetElement(FIndiceCourant);
}

// ---------------------------------------------------------------------------

TArrayOfString::TArrayOfString(int32_t ATaille, int32_t AIncrement)
    : TCustomArray(ATaille, AIncrement), FTaille(std::max(ATaille, 0)) {}

TArrayOfString::~TArrayOfString() {
  // Emptied here, while FElements and this class's overrides still exist; virtual calls made from
  // the base destructor would no longer reach them.
  Vider();
}

IPtr<IMetaInfo> TArrayOfString::DeclarerMetaInfoElements() {
  return TMethodesString::DeclarerMetaInfo();
}

void TArrayOfString::SetNombreElements(int32_t ANombre) {
  ANombre = std::max(ANombre, 0);
  FElements.resize(static_cast<size_t>(ANombre));
  // The capacity follows the count up but not down: from 10, a count of 25 makes it 25, and a
  // later count of 3 leaves it at 25.
  FTaille = std::max(FTaille, ANombre);
}

void TArrayOfString::SetTaille(int32_t ATaille) {
  if (ATaille > GetNombreElements()) FTaille = ATaille;
}

void TArrayOfString::LibererElement(int32_t I) {
  if (I >= 0 && I < GetNombreElements())
    TMethodesString::Vider(FElements[static_cast<size_t>(I)], FLibererElements);
}

int TArrayOfString::ComparerElements(int32_t I, int32_t J, IInterface* AParam, int32_t AMode) {
  const int32_t n = GetNombreElements();
  if (I < 0 || I >= n || J < 0 || J >= n) return 2;  // not comparable
  return TMethodesString::Comparer(FElements[static_cast<size_t>(I)],
                                   FElements[static_cast<size_t>(J)], AMode, AParam);
}

int32_t TArrayOfString::SerialiserElement(int32_t I, IFormatter* AFormatter,
                                          TCustomFormatSerialisation*) {
  return AFormatter->EcrireString(GetElement(I));
}

int32_t TArrayOfString::DeserialiserElement(int32_t I, IFormatter* AFormatter,
                                            TCustomFormatSerialisation*) {
  // The slot must exist beforehand, so the count is set before the elements are read. Outside it,
  // nothing is taken from the stream.
  if (I < 0 || I >= GetNombreElements()) return 0;
  return AFormatter->LireString(FElements[static_cast<size_t>(I)]);
}

void TArrayOfString::Supprimer(int32_t I) {
  if (I < 0 || I >= GetNombreElements()) return;
  LibererElement(I);
  FElements.erase(FElements.begin() + I);
}

bool TArrayOfString::EstElementNul(int32_t I) {
  if (I < 0 || I >= GetNombreElements()) return true;
  return TMethodesString::EstValeurNulle(FElements[static_cast<size_t>(I)]);
}

void TArrayOfString::Assigner(TCustomArray* ASource) {
  if (ASource == this) return;
  // Checked before anything is emptied.
  TArrayOfString& LSource = TableauDeTextes(ASource);
  TCustomArray::Assigner(ASource);
  FElements = LSource.FElements;
  FTaille = std::max(FTaille, GetNombreElements());
}

void TArrayOfString::AjouterTableau(TCustomArray* ASource) {
  // A copy: the source may be this array.
  const std::vector<UString> LTextes = TableauDeTextes(ASource).FElements;
  for (const auto& t : LTextes) Ajouter(t);
}

void TArrayOfString::EnleverTableau(TCustomArray* ASource) {
  // Copied for the same reason as in AjouterTableau: given itself as source, the array would
  // otherwise lose the texts being walked. Each one removes all its equals, whatever their case.
  const std::vector<UString> LTextes = TableauDeTextes(ASource).FElements;
  for (const auto& t : LTextes) EnleverTout(t);
}

void TArrayOfString::Echanger(int32_t I, int32_t J) {
  const int32_t n = GetNombreElements();
  if (I == J || I < 0 || I >= n || J < 0 || J >= n) return;
  std::swap(FElements[static_cast<size_t>(I)], FElements[static_cast<size_t>(J)]);
}

void TArrayOfString::Deplacer(int32_t I, int32_t J) {
  if (I == J) return;
  // Its removal would happen while its insertion is refused.
  if (FToujoursTrie) throw EInvalidOperation(Charger(RS_DeplacementTableauToujoursTrie));
  const int32_t n = GetNombreElements();
  // Both positions are checked before the text is taken out, so a refused move leaves the array
  // intact.
  for (int32_t LPosition : {I, J})
    if (LPosition < 0 || LPosition >= n)
      throw EListError(Format(RS_DeplacementHorsLimites, {LPosition, n}));
  UString LTexte = std::move(FElements[static_cast<size_t>(I)]);
  FElements.erase(FElements.begin() + I);
  // J is the final position, counted after the removal: moving 0 to 2 in a, b, c, d gives b, c, a,
  // d. J = 3 is then the end of the three remaining texts, still a valid place.
  FElements.insert(FElements.begin() + J, std::move(LTexte));
  FTrie = false;
}

void TArrayOfString::LireElementParametre(int32_t I, ICustomParametre* AParametre) {
  ParametreTexte(AParametre)->SetValeur(GetElement(I));
}

void TArrayOfString::EcrireElementParametre(int32_t I, ICustomParametre* AParametre) {
  // The parameter is checked first, so a wrong kind raises even where SetElement would do nothing.
  SetElement(I, ParametreTexte(AParametre)->GetValeur());
}

void TArrayOfString::InsererParametre(ICustomParametre* AParametre, int32_t I) {
  Inserer(ParametreTexte(AParametre)->GetValeur(), I);
}

int32_t TArrayOfString::AjouterParametre(ICustomParametre* AParametre) {
  return Ajouter(ParametreTexte(AParametre)->GetValeur());
}

int32_t TArrayOfString::EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) {
  return Enlever(ParametreTexte(AParametre)->GetValeur(), ANombre);
}

bool TArrayOfString::ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool AVersLaFin,
                                       int32_t ADebut, int32_t& APos, IInterface* AParam) {
  return Chercher(ParametreTexte(AParametre)->GetValeur(), AMode, AVersLaFin, ADebut, APos, AParam);
}

UString TArrayOfString::GetElement(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= GetNombreElements()) return {};
  return FElements[static_cast<size_t>(AIndice)];
}

void TArrayOfString::SetElement(int32_t AIndice, const UString& AValeur) {
  if (FToujoursTrie || AIndice < 0 || AIndice >= GetNombreElements()) return;
  UString& LElement = FElements[static_cast<size_t>(AIndice)];
  // The old text passes through Vider as in LibererElement; assigning over it directly would skip
  // that step.
  if (FLibererElements) TMethodesString::Vider(LElement, true);
  LElement = AValeur;
  FTrie = false;
}

// Checks neither the position nor ToujoursTrie and leaves FTrie alone: the callers guarantee
// 0..count and decide whether the order still holds.
void TArrayOfString::InsererA(const UString& AValeur, int32_t APos) {
  const int32_t n = GetNombreElements();
  // A full array of 10 with an increment of 5 goes to 15; an increment of zero or less counts as
  // 1, giving 11. The sum is made in 64 bits and capped, so it cannot overflow near INT32_MAX.
  if (n >= FTaille)
    FTaille = static_cast<int32_t>(
        std::min<int64_t>(INT32_MAX, int64_t(n) + std::max(FIncrementTaille, 1)));
  FElements.insert(FElements.begin() + APos, AValeur);
}

int32_t TArrayOfString::Ajouter(const UString& AValeur) {
  if (!FToujoursTrie) {
    const int32_t LPos = GetNombreElements();
    InsererA(AValeur, LPos);
    FTrie = false;
    return LPos;
  }
  int32_t LPos = 0;
  // Trouver runs first because LPos is needed either way: adding b to a, c finds nothing and
  // yields 1, the place to insert. With duplicates refused, adding C yields the position of c,
  // whose stored case is kept.
  if (Trouver(AValeur, LPos, true, 0) && !FDoublonsAutorises) return LPos;
  InsererA(AValeur, LPos);
  return LPos;
}

void TArrayOfString::Inserer(const UString& AValeur, int32_t APos) {
  if (FToujoursTrie || APos < 0 || APos > GetNombreElements()) return;
  InsererA(AValeur, APos);
  FTrie = false;
}

int32_t TArrayOfString::Enlever(const UString& AValeur, int32_t ANombre) {
  int32_t LEnleves = 0;
  int32_t LPos = 0;
  // Searched afresh from 0 each time, as a removal shifts the positions after it. An ANombre of 0
  // removes nothing; a negative one goes on until no equal text is left.
  while ((ANombre < 0 || LEnleves < ANombre) && Trouver(AValeur, LPos, true, 0)) {
    Supprimer(LPos);
    ++LEnleves;
  }
  return LEnleves;
}

bool TArrayOfString::Chercher(const UString& AValeur, int32_t AMode, bool AVersLaFin,
                              int32_t ADebut, int32_t& APos, IInterface* AParam) {
  return ChercherSelon(
      [&](int32_t i) {
        // The element comes first and the sought text second; the sign steers the bisection, so
        // swapping them would send it the wrong way.
        return TMethodesString::Comparer(FElements[static_cast<size_t>(i)], AValeur, AMode, AParam);
      },
      EstTrieSelon(AMode, AParam), AVersLaFin, ADebut, APos);
}

bool TArrayOfString::Trouver(const UString& AValeur, int32_t& APos, bool AVersLaFin,
                             int32_t ADebut) {
  return Chercher(AValeur, FModeComparaison, AVersLaFin, ADebut, APos, FParamComparaison.get());
}

TS_DECLARER_CLASSE_ARRAY(TArrayOfString);

}  // namespace tessaron
