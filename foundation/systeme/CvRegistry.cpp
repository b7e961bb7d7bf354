/*
 * Keeps a position (root, current path, open and read-only flags) and passes each read or write to
 * TMagasinCles with that position. Keys are opened by first completing the path from the current
 * key, then normalising it, so the stored path has a single form. A key must be open before values
 * are used: without one, ReadString gives an empty text, while ReadInteger and the writes raise.
 * TCvRegistry adds only the positioning on a base key and string shortcuts.
 */
#include "foundation/systeme/CvRegistry.h"

#include "foundation/noyau/Format.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

// The current path has a meaning only under its own root, hence the closing first.
void TRegistry::SetRootKey(HKEY ARootKey) {
  CloseKey();
  FRootKey = ARootKey;
}

UString TRegistry::CheminDe(UStringView AKey) const {
  // An open root has an empty path, and AKey is then already complete.
  if (AKey.starts_with(u"\\") || !FOuverte || FCurrentPath.empty()) return UString(AKey);
  return FCurrentPath + u"\\" + UString(AKey);
}

// Normal form of a key path: names joined by one "\", no leading or trailing "\".
static UString Normaliser(UStringView AChemin) {
  // Empty names are dropped: "\a\\b\" becomes "a\b", and "\" becomes the empty path, the root
  // itself.
  UString r;
  size_t p = 0;
  while (p <= AChemin.size()) {
    size_t q = AChemin.find(u'\\', p);
    if (q == UStringView::npos) q = AChemin.size();
    if (q > p) {
      if (!r.empty()) r += u'\\';
      r += AChemin.substr(p, q - p);
    }
    p = q + 1;
  }
  return r;
}

bool TRegistry::OpenKey(UStringView AKey, bool ACanCreate) {
  // Computed before any field changes: when the key is missing, the previous key stays open with
  // its mode.
  UString LChemin = Normaliser(CheminDe(AKey));
  if (ACanCreate)
    TMagasinCles::CreerCle(FRootKey, LChemin);
  else if (!TMagasinCles::CleExiste(FRootKey, LChemin))
    return false;
  FCurrentPath = LChemin;
  FOuverte = true;
  FLectureSeule = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(UStringView AKey) {
  if (!OpenKey(AKey, false)) return false;
  // Set after OpenKey, which clears the flag on success.
  FLectureSeule = true;
  return true;
}

void TRegistry::CloseKey() {
  FCurrentPath.clear();
  FOuverte = false;
  FLectureSeule = false;
}

bool TRegistry::KeyExists(UStringView AKey) {
  return TMagasinCles::CleExiste(FRootKey, Normaliser(CheminDe(AKey)));
}

bool TRegistry::ValueExists(UStringView AName) {
  TValeurRegistre v;
  return FOuverte && TMagasinCles::LireValeur(FRootKey, FCurrentPath, AName, v);
}

UString TRegistry::ReadString(UStringView AName) {
  TValeurRegistre v;
  if (!FOuverte || !TMagasinCles::LireValeur(FRootKey, FCurrentPath, AName, v)) return UString();
  // Absence and a wrong type differ: the first gives an empty text, the second raises.
  if (v.Type != rdString)
    throw ERegistryException(Format(RS_RegistreTypeInvalide, {UString(AName)}));
  return v.Chaine;
}

void TRegistry::VerifierEcriture(UStringView AName) const {
  if (!FOuverte || FLectureSeule)
    throw ERegistryException(Format(RS_RegistreEcritureImpossible, {UString(AName)}));
}

void TRegistry::WriteString(UStringView AName, const UString& AValue) {
  VerifierEcriture(AName);
  TValeurRegistre v;
  v.Type = rdString;
  v.Chaine = AValue;
  TMagasinCles::EcrireValeur(FRootKey, FCurrentPath, AName, v);
}

int32_t TRegistry::ReadInteger(UStringView AName) {
  TValeurRegistre v;
  // Absence raises here too, since no integer could be told apart from a stored value.
  if (!FOuverte || !TMagasinCles::LireValeur(FRootKey, FCurrentPath, AName, v) ||
      v.Type != rdInteger)
    throw ERegistryException(Format(RS_RegistreTypeInvalide, {UString(AName)}));
  return static_cast<int32_t>(v.Entier);
}

void TRegistry::WriteInteger(UStringView AName, int32_t AValue) {
  VerifierEcriture(AName);
  TValeurRegistre v;
  v.Type = rdInteger;
  // -1 is stored as 4294967295, and the cast in ReadInteger gives -1 back.
  v.Entier = static_cast<uint32_t>(AValue);
  TMagasinCles::EcrireValeur(FRootKey, FCurrentPath, AName, v);
}

void TCvRegistry::SetBase(UStringView ABase, HKEY ARootKey) {
  // Needed even when the root is kept: with a key open, a base without leading "\" would be read
  // below it.
  CloseKey();
  if (ARootKey != 0) SetRootKey(ARootKey);
  UString LBase(ABase);
  // An empty base becomes "\", which opens the root; otherwise Normaliser removes the ending
  // again.
  if (LBase.empty() || LBase.back() != u'\\') LBase += u'\\';
  OpenKey(LBase, true);
}

bool TCvRegistry::SetBaseSiExiste(UStringView ABase, HKEY ARootKey) {
  CloseKey();
  if (ARootKey != 0) SetRootKey(ARootKey);
  UString LBase(ABase);
  if (LBase.empty() || LBase.back() != u'\\') LBase += u'\\';
  // On false no key is open, but a new root remains set.
  return OpenKey(LBase, false);
}

UString TCvRegistry::GetKey(UStringView AKey) {
  return ReadString(AKey);
}

void TCvRegistry::SetKey(UStringView AKey, const UString& AValue) {
  WriteString(AKey, AValue);
}

}  // namespace tessaron
