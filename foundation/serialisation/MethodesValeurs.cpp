// Value methods of the simple types.
#include "foundation/serialisation/MethodesValeurs.h"

#include <algorithm>
#include <cmath>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

template <class T>
int Ordre(const T& A, const T& B) {
  if (A < B) return -1;
  if (B < A) return 1;
  return 0;
}

// Items pairwise from the first; a prefix sorts before the longer array.
template <class T>
int OrdreTableaux(const std::vector<T>& A, const std::vector<T>& B) {
  const size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i)
    if (int c = Ordre(A[i], B[i])) return c;
  return Ordre(A.size(), B.size());
}

// Arrays read item by item grow with what the stream really holds, so that a
// count that the stream cannot satisfy fails on its first missing item
// instead of allocating the whole count.
constexpr int32_t KReserveMax = 4096;

template <class T, class FLire>
std::vector<T> LireTableau(IFormatter* AFormateur, FLire ALireItem) {
  std::vector<T> r;
  int32_t LNombre = 0;
  if (AFormateur->LireInteger(LNombre) == -1) return r;
  if (LNombre < 0) {
    if (AFormateur->GetStrict()) throw EReadError(Charger(RS_ErreurLectureFlux));
    return r;
  }
  r.reserve(static_cast<size_t>(std::min(LNombre, KReserveMax)));
  for (int32_t i = 0; i < LNombre; ++i) {
    T v{};
    if (ALireItem(v) == -1) break;
    r.push_back(v);
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------

void TMethodesBooleen::Vider(bool& AValeur, bool) { AValeur = false; }
bool TMethodesBooleen::EstValeurNulle(const bool&) { return false; }
int TMethodesBooleen::Comparer(const bool& A, const bool& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(Ordre(A, B), AMode);
}
void TMethodesBooleen::Serialiser(const bool& AValeur, IFormatter* f, TCustomFormatSerialisation*) {
  f->EcrireBooleen(AValeur);
}
bool TMethodesBooleen::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  bool v = false;
  f->LireBooleen(v);
  return v;
}
IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D5381AE6-CC50-4DE4-A078-91796D74706F}"),
                                         u"BOOLEAN");
}

// ---------------------------------------------------------------------------

void TMethodesByteArray::Vider(TByteDynArray& AValeur, bool) { AValeur.clear(); }
bool TMethodesByteArray::EstValeurNulle(const TByteDynArray& AValeur) { return AValeur.empty(); }
int TMethodesByteArray::Comparer(const TByteDynArray& A, const TByteDynArray& B, int32_t AMode,
                                 IInterface*) {
  return AppliquerModeComparaison(OrdreTableaux(A, B), AMode);
}
void TMethodesByteArray::Serialiser(const TByteDynArray& AValeur, IFormatter* f,
                                    TCustomFormatSerialisation*) {
  f->EcrireInteger(static_cast<int32_t>(AValeur.size()));
  for (uint8_t b : AValeur) f->EcrireByte(b);
}
TByteDynArray TMethodesByteArray::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  return LireTableau<uint8_t>(f, [f](uint8_t& v) { return f->LireByte(v); });
}
IPtr<IMetaInfo> TMethodesByteArray::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}"),
                                         u"TBYTEDYNARRAY", {u"TBYTES"});
}

// ---------------------------------------------------------------------------

void TMethodesCardinal::Vider(uint32_t& AValeur, bool) { AValeur = 0; }
bool TMethodesCardinal::EstValeurNulle(const uint32_t&) { return false; }
int TMethodesCardinal::Comparer(const uint32_t& A, const uint32_t& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(Ordre(A, B), AMode);
}
void TMethodesCardinal::Serialiser(const uint32_t& AValeur, IFormatter* f,
                                   TCustomFormatSerialisation*) {
  f->EcrireCardinal(AValeur);
}
uint32_t TMethodesCardinal::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  uint32_t v = 0;
  f->LireCardinal(v);
  return v;
}
IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D4B4E294-DF27-413D-9616-D75D69765B60}"),
                                         u"CARDINAL", {u"LONGWORD", u"LONGCARD", u"UINT32"});
}

// ---------------------------------------------------------------------------

void TMethodesDateTime::Vider(TDateTime& AValeur, bool) { AValeur = TDateTime(0.0); }
bool TMethodesDateTime::EstValeurNulle(const TDateTime& AValeur) { return std::isnan(AValeur.Valeur); }
int TMethodesDateTime::Comparer(const TDateTime& A, const TDateTime& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(Ordre(A.Valeur, B.Valeur), AMode);
}
void TMethodesDateTime::Serialiser(const TDateTime& AValeur, IFormatter* f,
                                   TCustomFormatSerialisation*) {
  f->EcrireDateHeure(AValeur);
}
TDateTime TMethodesDateTime::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  TDateTime v;
  f->LireDateHeure(v);
  return v;
}
IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"),
                                         u"TDateTime");
}

// ---------------------------------------------------------------------------

void TMethodesInt64::Vider(int64_t& AValeur, bool) { AValeur = 0; }
bool TMethodesInt64::EstValeurNulle(const int64_t&) { return false; }
int TMethodesInt64::Comparer(const int64_t& A, const int64_t& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(Ordre(A, B), AMode);
}
void TMethodesInt64::Serialiser(const int64_t& AValeur, IFormatter* f, TCustomFormatSerialisation*) {
  f->EcrireInt64(AValeur);
}
int64_t TMethodesInt64::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  int64_t v = 0;
  f->LireInt64(v);
  return v;
}
IPtr<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"),
                                         u"INT64");
}

// ---------------------------------------------------------------------------

void TMethodesInteger::Vider(int32_t& AValeur, bool) { AValeur = 0; }
bool TMethodesInteger::EstValeurNulle(const int32_t&) { return false; }
int TMethodesInteger::Comparer(const int32_t& A, const int32_t& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(Ordre(A, B), AMode);
}
void TMethodesInteger::Serialiser(const int32_t& AValeur, IFormatter* f,
                                  TCustomFormatSerialisation*) {
  f->EcrireInteger(AValeur);
}
int32_t TMethodesInteger::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  int32_t v = 0;
  f->LireInteger(v);
  return v;
}
IPtr<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"),
                                         u"INTEGER", {u"LONGINT"});
}

// ---------------------------------------------------------------------------

void TMethodesIntegerArray::Vider(TIntegerDynArray& AValeur, bool) { AValeur.clear(); }
bool TMethodesIntegerArray::EstValeurNulle(const TIntegerDynArray& AValeur) { return AValeur.empty(); }
int TMethodesIntegerArray::Comparer(const TIntegerDynArray& A, const TIntegerDynArray& B,
                                    int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(OrdreTableaux(A, B), AMode);
}
void TMethodesIntegerArray::Serialiser(const TIntegerDynArray& AValeur, IFormatter* f,
                                       TCustomFormatSerialisation*) {
  f->EcrireInteger(static_cast<int32_t>(AValeur.size()));
  for (int32_t v : AValeur) f->EcrireInteger(v);
}
TIntegerDynArray TMethodesIntegerArray::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  return LireTableau<int32_t>(f, [f](int32_t& v) { return f->LireInteger(v); });
}
IPtr<IMetaInfo> TMethodesIntegerArray::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}"),
                                         u"TINTEGERDYNARRAY");
}

// ---------------------------------------------------------------------------

void TMethodesReal::Vider(double& AValeur, bool) { AValeur = 0.0; }
bool TMethodesReal::EstValeurNulle(const double& AValeur) { return std::isnan(AValeur); }
int TMethodesReal::Comparer(const double& A, const double& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(Ordre(A, B), AMode);
}
void TMethodesReal::Serialiser(const double& AValeur, IFormatter* f, TCustomFormatSerialisation*) {
  f->EcrireDouble(AValeur);
}
double TMethodesReal::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  double v = 0;
  f->LireDouble(v);
  return v;
}
IPtr<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D7216D02-09B3-4B38-9C83-F7435A77B025}"),
                                         u"REAL", {u"DOUBLE"});
}

// ---------------------------------------------------------------------------

void TMethodesString::Vider(UString& AValeur, bool) { AValeur.clear(); }
bool TMethodesString::EstValeurNulle(const UString& AValeur) { return AValeur.empty(); }
int TMethodesString::Comparer(const UString& A, const UString& B, int32_t AMode, IInterface*) {
  return AppliquerModeComparaison(ComparerSelonLocale(A, B, NORM_IGNORECASE), AMode);
}
void TMethodesString::Serialiser(const UString& AValeur, IFormatter* f, TCustomFormatSerialisation*) {
  f->EcrireString(AValeur);
}
UString TMethodesString::Deserialiser(IFormatter* f, TCustomFormatSerialisation*) {
  UString v;
  f->LireString(v);
  return v;
}
IPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"),
                                         u"STRING");
}

}  // namespace tessaron
