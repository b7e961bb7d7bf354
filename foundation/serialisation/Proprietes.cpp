// Property trees: path resolution, the sorted levels, the typed accessors,
// the walk, the copy and the update; the set texts.
#include "foundation/serialisation/Proprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

// Stores typed values in a tree whose levels are lists sorted by name. A dotted path is cut at its
// first point: the head is found by binary search in the current level and the tail is handed to
// the nested tree, until no tail is left. The typed readers go through ChercherValeur and the
// writers through SetValeur, which keeps each level sorted. Enumerer flattens a tree into leaf
// paths, and Update uses that list to carry values from one tree to another. The end of the code
// turns 256-bit sets into text and back.
TS_RESOURCESTRING(RS_ProprieteSeparateurMalPlace, u"Séparateur \"%s\" mal placé dans \"%s\"");
TS_RESOURCESTRING(RS_ProprietePathEcriture,
                  u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
TS_RESOURCESTRING(RS_ProprietePathLecture,
                  u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)");
TS_RESOURCESTRING(RS_ProprieteTypeMismatch, u"Type mismatch : %d attendu %d trouvé");
TS_RESOURCESTRING(RS_ProprieteNonTrouvee, u"Propriété non trouvée : %s");
TS_RESOURCESTRING(RS_ProprieteIndexHorsLimites, u"Index propriété hors limites (%d)");
TS_RESOURCESTRING(RS_ProprieteDoublon, u"La liste de chaînes n'autorise pas les doublons");

namespace {

// Both views point into the caller's path text, which must outlive them. An empty Queue marks the
// last part of the path.
struct TypeCheminProp {
  UStringView Tete;
  UStringView Queue;
};

// Cuts at the first point only: "a.b.c" gives "a" and "b.c", and the next level cuts "b.c" in
// turn. An empty head is therefore caught at whichever level it appears, as in ".a" or "a..b".
TypeCheminProp CouperCheminProp(UStringView APath) {
  const size_t p = APath.find(u'.');
  if (p == 0)
    throw EExceptionProprietePathInvalide(
        Format(RS_ProprieteSeparateurMalPlace, {u".", UString(APath)}));
  if (p == UStringView::npos) return {APath, {}};
  return {APath.substr(0, p), APath.substr(p + 1)};
}

// Raised when a path goes on below an entry that is not a tree. Below an integer, the message
// shows type 0 and the expected 6.
[[noreturn]] void ErreurSousProprieteProp(const TProprietes::TypeValeurProp& AValeur,
                                          bool AEcriture) {
  throw EExceptionProprietePathInvalide(
      Format(AEcriture ? RS_ProprietePathEcriture : RS_ProprietePathLecture,
             {int32_t(AValeur.TypeProp()), int32_t(TProprietes::tvProprietes)}));
}

// "_12" -> 12; entries of other names sort last.
int64_t NumeroElementProp(const UString& ANom) {
  if (ANom.size() < 2 || ANom[0] != u'_') return std::numeric_limits<int64_t>::max();
  int64_t n = 0;
  // The bound on k limits n to 11 digits, which cannot overflow an int64_t.
  for (size_t k = 1; k < ANom.size() && k < 12; ++k) {
    if (ANom[k] < u'0' || ANom[k] > u'9') return std::numeric_limits<int64_t>::max();
    n = n * 10 + (ANom[k] - u'0');
  }
  return n;
}

// Reads a tree of numbered entries back into a vector. The tree sorts its names as text, which
// puts "_10" before "_2", so the entries are sorted again by number. An entry of another kind than
// T raises the type mismatch error.
template <class T>
std::vector<T> ElementsProp(const TProprietes& AProps) {
  std::vector<std::pair<int64_t, T>> v;
  for (int32_t k = 0; k < AProps.NbProprietes(); ++k) {
    UString LNom;
    TProprietes::TypeValeurProp LValeur;
    AProps.GetPropNumero(k, LNom, LValeur);
    if constexpr (std::is_same_v<T, int32_t>)
      v.emplace_back(NumeroElementProp(LNom), LValeur.VInteger());
    else
      v.emplace_back(NumeroElementProp(LNom), LValeur.VString());
  }
  // The sort is stable so that entries with equal keys, such as those whose names hold no number,
  // keep the tree's order.
  std::stable_sort(v.begin(), v.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> r;
  r.reserve(v.size());
  for (auto& e : v) r.push_back(std::move(e.second));
  return r;
}

// The inverse of ElementsProp: element k becomes entry "_k" of a new tree. An empty vector gives
// an empty tree, which is stored as a value, so reading it back gives an empty vector and not the
// default.
template <class T>
std::shared_ptr<TProprietes> TableauProp(const std::vector<T>& AValeurs) {
  auto t = std::make_shared<TProprietes>();
  for (size_t k = 0; k < AValeurs.size(); ++k)
    t->Ajouter(u"_" + DepuisUtf8(std::to_string(k)), AValeurs[k]);
  return t;
}

// The set starts zeroed and the copy is capped at its 32 bytes, so a shorter source leaves the
// high members absent and a longer one is cut.
TProprietes::TypeByteSet SetProp(const void* ASet, size_t ATaille) {
  TProprietes::TypeByteSet s{};
  std::memcpy(s.data(), ASet, std::min(ATaille, s.size()));
  return s;
}

// Nested trees and blobs of a value taken from another tree are copied.
TProprietes::TypeValeurProp CopieProfondeProp(const TProprietes::TypeValeurProp& AValeur) {
  // Only a nested tree is held by pointer; the other kinds hold their data in the variant, so
  // returning the value already copies it. For a tree, CreerCopie calls back here for its entries,
  // and so copies level by level.
  if (AValeur.TypeProp() != TProprietes::tvProprietes) return AValeur;
  return std::shared_ptr<TProprietes>(AValeur.VProprietes()->CreerCopie());
}

}  // namespace

// ---- TypeValeurProp -----------------------------------------------------------

void TProprietes::TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const {
  // Checked before std::get, so that a wrong kind raises the tree's own exception with both
  // ordinals: VInteger on a text reports 0 expected, 4 found.
  if (TypeProp() != AAttendu)
    throw EExceptionProprieteTypeMismatch(
        Format(RS_ProprieteTypeMismatch, {int32_t(AAttendu), int32_t(TypeProp())}));
}

std::vector<int32_t> TProprietes::TypeValeurProp::VIntegers() const {
  return ElementsProp<int32_t>(*VProprietes());
}

std::vector<UString> TProprietes::TypeValeurProp::VStrings() const {
  return ElementsProp<UString>(*VProprietes());
}

bool operator==(const TProprietes::TypeValeurProp& A, const TProprietes::TypeValeurProp& B) {
  if (A.TypeProp() != B.TypeProp()) return false;
  if (A.TypeProp() == TProprietes::tvExtended) {
    // Taken by index because double appears twice in the variant, for tvExtended and tvTDateTime;
    // std::get by type would not compile.
    const double a = std::get<TProprietes::tvExtended>(A.FValeur),
                 b = std::get<TProprietes::tvExtended>(B.FValeur);
    // The tolerance is relative, with a floor of 1e-15 for small values: near 1000000 two values
    // may differ by about 1e-9. A tvTDateTime does not come here and is compared exactly below.
    const double LTolerance = std::max(std::fabs(a), std::fabs(b)) * 1e-15;
    return std::fabs(a - b) <= std::max(LTolerance, 1e-15);
  }
  return A.FValeur == B.FValeur;
}

// ---- TProprietes ---------------------------------------------------------------

size_t TProprietes::Chercher(UStringView ANom, bool& AExiste) const {
  // Binary search over the range from bas up to but not including haut. It is right only while
  // FProps is sorted by this same comparison, so insertions must use the position returned here.
  // Names that differ only in case compare equal and count as one entry.
  size_t bas = 0, haut = FProps.size();
  while (bas < haut) {
    const size_t m = (bas + haut) / 2;
    const int c = ComparerSelonLocale(FProps[m].Nom, ANom, NORM_IGNORECASE);
    if (c == 0) {
      AExiste = true;
      return m;
    }
    if (c < 0)
      bas = m + 1;
    else
      haut = m;
  }
  AExiste = false;
  return bas;
}

// AValeur is written only when the whole path is found. A part missing at any level gives false,
// but a path that goes on below a plain value raises an error, so a caller's default never hides a
// badly shaped path.
bool TProprietes::ChercherValeur(UStringView APath, TypeValeurProp& AValeur) const {
  const auto [LTete, LQueue] = CouperCheminProp(APath);
  bool LExiste;
  const size_t i = Chercher(LTete, LExiste);
  if (!LExiste) return false;
  const TypeValeurProp& v = FProps[i].Valeur;
  if (LQueue.empty()) {
    AValeur = v;
    return true;
  }
  if (v.TypeProp() != tvProprietes) ErreurSousProprieteProp(v, false);
  return v.VProprietes()->ChercherValeur(LQueue, AValeur);
}

// The single way in for Ajouter and Affecter. AModifiable matters only at the last part of the
// path; the levels before it are reused or created in both cases.
void TProprietes::SetValeur(UStringView APath, TypeValeurProp AValeur, bool AModifiable) {
  const auto [LTete, LQueue] = CouperCheminProp(APath);
  bool LExiste;
  size_t i = Chercher(LTete, LExiste);
  if (!LQueue.empty()) {
    if (LExiste && FProps[i].Valeur.TypeProp() != tvProprietes)
      ErreurSousProprieteProp(FProps[i].Valeur, true);
    // The missing level is inserted at the position the search gave, which keeps the order. Index
    // i then designates the new entry, so the descent below works for both cases.
    if (!LExiste)
      FProps.insert(FProps.begin() + i, TEntree{UString(LTete), std::make_shared<TProprietes>()});
    FProps[i].Valeur.VProprietes()->SetValeur(LQueue, std::move(AValeur), AModifiable);
    return;
  }
  if (LExiste) {
    if (!AModifiable) throw EListError(Charger(RS_ProprieteDoublon));
    // Only the value is replaced: the entry keeps the case of its first name, and the new value
    // may be of another kind.
    FProps[i].Valeur = std::move(AValeur);
    return;
  }
  FProps.insert(FProps.begin() + i, TEntree{UString(LTete), std::move(AValeur)});
}

void TProprietes::AjouterIntegers(UStringView APath, const std::vector<int32_t>& AValeurs) {
  Ajouter(APath, TableauProp(AValeurs));
}
void TProprietes::AffecterIntegers(UStringView APath, const std::vector<int32_t>& AValeurs) {
  Affecter(APath, TableauProp(AValeurs));
}
void TProprietes::AjouterStrings(UStringView APath, const std::vector<UString>& AValeurs) {
  Ajouter(APath, TableauProp(AValeurs));
}
void TProprietes::AffecterStrings(UStringView APath, const std::vector<UString>& AValeurs) {
  Affecter(APath, TableauProp(AValeurs));
}
void TProprietes::AjouterSet(UStringView APath, const void* ASet, size_t ATaille) {
  Ajouter(APath, SetProp(ASet, ATaille));
}
void TProprietes::AffecterSet(UStringView APath, const void* ASet, size_t ATaille) {
  Affecter(APath, SetProp(ASet, ATaille));
}
void TProprietes::AjouterBlob(UStringView APath, const void* ABuffer, size_t ATaille) {
  const auto* p = static_cast<const uint8_t*>(ABuffer);
  // A null buffer gives an empty blob whatever ATaille says.
  Ajouter(APath, TypeBlob(p, p + (p ? ATaille : 0)));
}
void TProprietes::AffecterBlob(UStringView APath, const void* ABuffer, size_t ATaille) {
  const auto* p = static_cast<const uint8_t*>(ABuffer);
  Affecter(APath, TypeBlob(p, p + (p ? ATaille : 0)));
}
void TProprietes::AffecterBlob(UStringView APath, TStream& AFlux) {
  // A negative remainder counts as zero. The bytes are read before Affecter is called, so an
  // exception during the read leaves the tree as it was.
  TypeBlob b(static_cast<size_t>(std::max<int64_t>(0, AFlux.Restant())));
  if (!b.empty()) AFlux.ReadBuffer(b.data(), static_cast<int64_t>(b.size()));
  Affecter(APath, std::move(b));
}

int32_t TProprietes::Get(UStringView APath, int32_t ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VInteger() : ADefault;
}
uint32_t TProprietes::Get(UStringView APath, uint32_t ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VCardinal() : ADefault;
}
int64_t TProprietes::Get(UStringView APath, int64_t ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VInt64() : ADefault;
}
// This overload reads tvExtended while the double one reads tvTDateTime, so the type of the
// default decides which kind is expected; mixing the two raises the mismatch error.
long double TProprietes::Get(UStringView APath, long double ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VExtended() : ADefault;
}
double TProprietes::Get(UStringView APath, double ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VTDateTime() : ADefault;
}
UString TProprietes::Get(UStringView APath, const UString& ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VString() : ADefault;
}
bool TProprietes::Get(UStringView APath, bool ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VBoolean() : ADefault;
}
std::vector<int32_t> TProprietes::GetIntegers(UStringView APath,
                                              const std::vector<int32_t>& ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VIntegers() : ADefault;
}
std::vector<UString> TProprietes::GetStrings(UStringView APath,
                                             const std::vector<UString>& ADefault) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VStrings() : ADefault;
}
bool TProprietes::GetSet(UStringView APath, void* ASet, size_t ATaille) const {
  TypeValeurProp v;
  if (!ChercherValeur(APath, v)) return false;
  const TypeByteSet& s = v.VSet();
  // At most 32 bytes are written; in a larger ASet the bytes beyond them are left untouched.
  std::memcpy(ASet, s.data(), std::min(ATaille, s.size()));
  return true;
}
TProprietes::TypeBlob TProprietes::GetBlob(UStringView APath) const {
  TypeValeurProp v;
  return ChercherValeur(APath, v) ? v.VBlob() : TypeBlob{};
}
// If the value is a nested tree, the result shares it with this one: a change made through it
// shows here too.
TProprietes::TypeValeurProp TProprietes::GetAvecException(UStringView APath) const {
  TypeValeurProp v;
  if (!ChercherValeur(APath, v))
    throw EExceptionProprieteInexistante(Format(RS_ProprieteNonTrouvee, {UString(APath)}));
  return v;
}

namespace {
// The type of the variable selects the Ajouter conversion and the Get overload, so both directions
// use the same kind. When reading, the variable's current value serves as the default, so an
// absent path leaves it unchanged.
template <class T>
void LierProp(TProprietes& AProps, UStringView APath, T& AVariable,
              TProprietes::TypeSensLiaison ASens) {
  if (ASens == TProprietes::sEcrire) {
    AProps.Ajouter(APath, AVariable);
    return;
  }
  AVariable = AProps.Get(APath, AVariable);
}
}  // namespace

void TProprietes::Lier(UStringView APath, int32_t& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(UStringView APath, uint32_t& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(UStringView APath, int64_t& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(UStringView APath, long double& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(UStringView APath, double& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(UStringView APath, UString& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(UStringView APath, bool& AVariable, TypeSensLiaison ASens) {
  LierProp(*this, APath, AVariable, ASens);
}

void TProprietes::LierEnum(UStringView APath, uint8_t& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire) {
    Ajouter(APath, int32_t(AVariable));
    return;
  }
  TypeValeurProp v;
  // Get has no 8-bit overload, so the value is looked up directly. VByte keeps the low 8 bits: a
  // stored 258 reads as 2.
  if (ChercherValeur(APath, v)) AVariable = v.VByte();
}

void TProprietes::LierSet(UStringView APath, void* ASet, size_t ATaille, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    AjouterSet(APath, ASet, ATaille);
  else
    GetSet(APath, ASet, ATaille);
}

bool TProprietes::ProprieteExiste(UStringView APath) const {
  const auto [LTete, LQueue] = CouperCheminProp(APath);
  bool LExiste;
  const size_t i = Chercher(LTete, LExiste);
  if (!LExiste) return false;
  if (LQueue.empty()) return true;
  const TypeValeurProp& v = FProps[i].Valeur;
  // The kind is tested first because VProprietes would raise an error on a plain value.
  return v.TypeProp() == tvProprietes && v.VProprietes()->ProprieteExiste(LQueue);
}

bool TProprietes::Supprimer(UStringView APath, bool ASupprimerPropsVide) {
  const auto [LTete, LQueue] = CouperCheminProp(APath);
  bool LExiste;
  const size_t i = Chercher(LTete, LExiste);
  if (!LExiste) return false;
  if (LQueue.empty()) {
    FProps.erase(FProps.begin() + i);
    return true;
  }
  const TypeValeurProp& v = FProps[i].Valeur;
  if (v.TypeProp() != tvProprietes) return false;
  // The pointer is copied, so the nested tree can still be examined after the deletion. The
  // recursion changes only that tree's list, so index i still points to its entry here.
  const auto LFils = v.VProprietes();
  if (!LFils->Supprimer(LQueue, ASupprimerPropsVide)) return false;
  // Reached only after a deletion below, and run again at each level on the way back: removing
  // "a.b.c" can remove "b" and then "a" if each becomes empty.
  if (ASupprimerPropsVide && LFils->NbProprietes() == 0) FProps.erase(FProps.begin() + i);
  return true;
}

std::shared_ptr<TProprietes> TProprietes::DetacherSousPropriete(UStringView APath) {
  const auto [LTete, LQueue] = CouperCheminProp(APath);
  bool LExiste;
  const size_t i = Chercher(LTete, LExiste);
  if (!LExiste) return nullptr;
  // The value is copied, not referenced: the copy holds the nested tree alive once the entry is
  // erased below. Levels left empty above it stay in place.
  const TypeValeurProp v = FProps[i].Valeur;
  if (!LQueue.empty()) {
    if (v.TypeProp() != tvProprietes) ErreurSousProprieteProp(v, false);
    return v.VProprietes()->DetacherSousPropriete(LQueue);
  }
  FProps.erase(FProps.begin() + i);
  return v.TypeProp() == tvProprietes ? v.VProprietes() : nullptr;
}

void TProprietes::GetPropNumero(int32_t APosition, UString& ANom, TypeValeurProp& AValeur) const {
  if (APosition < 0 || APosition >= NbProprietes())
    throw EExceptionProprieteInexistante(Format(RS_ProprieteIndexHorsLimites, {APosition}));
  ANom = FProps[APosition].Nom;
  AValeur = FProps[APosition].Valeur;
}

// Appends copies of the leaves with their full paths: a tree "a" holding "b" and "c" gives "a.b"
// and "a.c". An empty nested tree adds nothing.
void TProprietes::Enumerer(const UString& APrefixe, std::vector<TypeCoupleEnumere>& AItems) const {
  for (const auto& e : FProps) {
    const UString LPath = APrefixe.empty() ? e.Nom : APrefixe + u"." + e.Nom;
    if (e.Valeur.TypeProp() == tvProprietes)
      e.Valeur.VProprietes()->Enumerer(LPath, AItems);
    else
      AItems.push_back({LPath, e.Valeur});
  }
}

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes& AProps) {
  AProps.Enumerer({}, FItems);
}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  // FIndice starts at SIZE_MAX, so the first call wraps it to 0. GetCurrent is valid only after a
  // call that returned true.
  ++FIndice;
  return FIndice < FItems.size();
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  auto r = std::make_unique<TProprietes>();
  r->FProps.reserve(FProps.size());
  // The source level is already sorted and without duplicates, so entries are appended in order
  // with no search.
  for (const auto& e : FProps) r->FProps.push_back({e.Nom, CopieProfondeProp(e.Valeur)});
  return r;
}

void TProprietes::Update(TProprietes& ASource, bool APurgerSource) {
  // The enumerator works on its own list of paths, so Affecter may change the tree during the walk
  // and LPath stays valid. With "a.b" here and "a.b" and "a.c" in ASource, only "a.b" is taken,
  // and a purge leaves "a.c" there.
  for (auto LEnum = GetEnumerator(); LEnum.MoveNext();) {
    const UString& LPath = LEnum.GetCurrent().PathProp;
    TypeValeurProp v;
    if (!ASource.ChercherValeur(LPath, v)) continue;
    // The copy matters when ASource holds a tree where this one holds a leaf: without it, both
    // trees would share that level.
    Affecter(LPath, CopieProfondeProp(v));
    if (APurgerSource) ASource.Supprimer(LPath, true);
  }
}

// ---- TSauvegardeur -------------------------------------------------------------

int32_t TSauvegardeur::MettreAJour(TProprietes& AReference, TProprietes* AInconnues) {
  TProprietes LTemporaire;
  TProprietes& LSource = AInconnues ? *AInconnues : LTemporaire;
  LSource.Vider();
  const int32_t r = Lire(LSource);
  // Purging is only useful when the caller gave a tree to keep. If Lire raises an exception,
  // AReference has not been touched yet.
  AReference.Update(LSource, AInconnues != nullptr);
  return r;
}

// ---- TEncodageSetOf --------------------------------------------------------------

bool TEncodageSetOf::EncoderSetOfEnCHaine(UString& ATexte, const TProprietes::TypeByteSet& ASet) {
  // Member 10, for example, is bit 2 of byte 1.
  const auto LMembre = [&](int n) { return (ASet[n / 8] >> (n % 8)) & 1; };
  std::string r = "[";
  bool LPremier = true;
  for (int n = 0; n < 256; ++n) {
    if (!LMembre(n)) continue;
    // Extends the run as far as neighbouring members go, stopping at 255 so as not to read past
    // the set. Two neighbours already form a range: members 0, 1 and 7 give "[0..1,7]".
    int LFin = n;
    while (LFin + 1 < 256 && LMembre(LFin + 1)) ++LFin;
    if (!LPremier) r += ',';
    LPremier = false;
    r += std::to_string(n);
    if (LFin > n) r += ".." + std::to_string(LFin);
    // The loop then resumes after the run, so its members are not written twice.
    n = LFin;
  }
  r += ']';
  ATexte = DepuisUtf8(r);
  return true;
}

namespace {
// Drops spaces and control characters at both ends, or only at the start with ADebutSeul.
UStringView RognerSetOf(UStringView t, bool ADebutSeul = false) {
  while (!t.empty() && t.front() <= u' ') t.remove_prefix(1);
  while (!ADebutSeul && !t.empty() && t.back() <= u' ') t.remove_suffix(1);
  return t;
}

// Reads an optional sign and 1 to 10 digits, a length that cannot overflow an int64_t. A space
// between the sign and the digits is refused. AValeur is set only on success.
bool EntierSetOf(UStringView t, int64_t& AValeur) {
  t = RognerSetOf(t);
  if (t.empty()) return false;
  bool LNegatif = false;
  if (t.front() == u'-' || t.front() == u'+') {
    LNegatif = t.front() == u'-';
    t.remove_prefix(1);
  }
  if (t.empty() || t.size() > 10) return false;
  int64_t n = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c - u'0');
  }
  AValeur = LNegatif ? -n : n;
  return true;
}
}  // namespace

bool TEncodageSetOf::DecoderChaineEnSetOf(UStringView ATexte, TProprietes::TypeByteSet& ASet) {
  ASet.fill(0);
  const UStringView t = RognerSetOf(ATexte);
  if (t.size() < 2 || t.front() != u'[' || t.back() != u']') return false;
  const UStringView LInterieur = RognerSetOf(t.substr(1, t.size() - 2));
  if (LInterieur.empty()) return true;
  // Clamping before the loop keeps the index within the set and the loop short: 250..300 adds 250
  // to 255, and a reversed range such as 5..3 adds nothing.
  const auto LAjouter = [&](int64_t a, int64_t b) {
    // Members outside 0..255 are not in a 256-member set.
    for (int64_t n = std::max<int64_t>(a, 0); n <= std::min<int64_t>(b, 255); ++n)
      ASet[n / 8] |= uint8_t(1u << (n % 8));
  };
  size_t LDebut = 0;
  // The bound includes the size itself, so a comma at the end leaves one last empty piece, which
  // EntierSetOf refuses: "[1,]" gives false.
  while (LDebut <= LInterieur.size()) {
    size_t LFin = LInterieur.find(u',', LDebut);
    if (LFin == UStringView::npos) LFin = LInterieur.size();
    const UStringView LMorceau = RognerSetOf(LInterieur.substr(LDebut, LFin - LDebut), true);
    const size_t p = LMorceau.find(u"..");
    int64_t a, b;
    if (p == UStringView::npos) {
      if (!EntierSetOf(LMorceau, a)) return false;
      LAjouter(a, a);
    } else {
      // A second ".." is refused, so "1..2..3" is not a range. Spaces around the bounds are
      // accepted, since EntierSetOf trims each half.
      if (LMorceau.find(u"..", p + 2) != UStringView::npos) return false;
      if (!EntierSetOf(LMorceau.substr(0, p), a) || !EntierSetOf(LMorceau.substr(p + 2), b))
        return false;
      LAjouter(a, b);
    }
    LDebut = LFin + 1;
  }
  return true;
}

}  // namespace tessaron
