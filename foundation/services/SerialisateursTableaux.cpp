// The serialisers of dynamic, open and fixed-size arrays.
#include "foundation/services/SerialisateursTableaux.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/services/ConteneursParametres.h"
#include "foundation/services/SerialisateurParametreOutils.h"

namespace tessaron {

using outils_serialisateurs::Objet;
using outils_serialisateurs::TailleLue;
using outils_serialisateurs::TConteneurParametreTableau;
using outils_serialisateurs::TConteneurParametreTableauOuvert;
using outils_serialisateurs::TConteneurParametreTableauValeur;
using outils_serialisateurs::TStockageValeurs;
using outils_serialisateurs::VerifierCompte;

// ---------------------------------------------------------------------------
// The arrays' base

TSerialisateurParametreTableau::TSerialisateurParametreTableau() {
  // A single description stands for all the elements. It is created first because the lines below,
  // and the other methods, reach it through InfoElement().
  FListeElement.CreerInfoParametres(1);
  InfoElement()->FNom = u"Elements";
  InfoElement()->FPlusieursParametres = true;
}

void TSerialisateurParametreTableau::SetSerialisateurElement(
    const IPtr<ISerialisateurParametre>& ASerialisateur) {
  InfoElement()->SetSerialisateur(ASerialisateur);
}

TConteneurParametre* TSerialisateurParametreTableau::GetConteneurElement(
    TConteneurParametre* AConteneur) {
  // The cast is unchecked: the holder must be one made by CreerConteneur of an array serialiser.
  return static_cast<TConteneurParametreTableau*>(AConteneur)->FConteneurElement;
}

void TSerialisateurParametreTableau::DetruireConteneur(TConteneurParametre* AConteneur,
                                                       bool ALibererValeur) {
  if (!AConteneur) return;
  auto* LConteneur = static_cast<TConteneurParametreTableau*>(AConteneur);
  if (LConteneur->FConteneurElement) {
    // The element holder contains a copy of the last element handled, whose objects are shared
    // with the array. It is therefore destroyed without freeing them, whatever ALibererValeur
    // says; the array's own clearing below decides their fate.
    InfoElement()->DetruireConteneurEx(LConteneur->FConteneurElement, false);
    LConteneur->FConteneurElement = nullptr;
  }
  // The base clears the array through the derived class's ReinitialiserMemoire, then deletes the
  // holder.
  TSerialisateurParametre::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                                                 TConteneurParametre* AConteneur) {
  InfoElement()->LireAutresParametresSurPileEx(ACadre, GetConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(
    TCadreAppel& ACadre, TConteneurParametre* AConteneur) {
  InfoElement()->EcrireAutresParametresSurPileEx(ACadre, GetConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AFormat) {
  // The array's persistent form is its element's description; the fixed-size array adds its count
  // after it.
  InfoElement()->Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation* AFormat) {
  InfoElement()->Deserialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* AFormateur,
                                                         TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"SousParametreElements",
                [&] { InfoElement()->SerialiserPourTrace(AFormateur, AFormat); });
}

void TSerialisateurParametreTableau::GetListeInfoParametreDeNom(
    const UString& ANom, TypeListeInfoParametresServiceInvocable& AListe) {
  FListeElement.GetListeInfoParametreDeNom(ANom, AListe);
}

int64_t TSerialisateurParametreTableau::TailleMinimaleElement() const {
  // Without a known element serialiser the answer is 0, which VerifierCompte raises to one byte
  // per element.
  auto* s = Objet(InfoElement()->FSerialisateur);
  return s ? s->TailleMinimaleSurFlux() : 0;
}

// Creates an array holder with its element holder.
template <class TConteneur, class... A>
TConteneur* CreerConteneurTableau(TSerialisateurParametreTableau& ASerialisateur, A&&... AArgs) {
  auto* LConteneur = new TConteneur(std::forward<A>(AArgs)...);
  // The holder is still a bare pointer when its element holder is created, so a failure there must
  // delete it before the exception goes on.
  try {
    LConteneur->FConteneurElement = ASerialisateur.InfoElement()->CreerConteneurEx();
  } catch (...) {
    delete LConteneur;
    throw;
  }
  return LConteneur;
}

// --- Dynamic arrays

void TSerialisateurParametreTableauDynamique::LierTypeLocal(const TInfoType* AType) {
  // The Taille operation is checked as well as the kind, because every later walk of the array
  // calls it.
  if (!AType || AType->Genre != tkDynArray || !AType->TypeElement ||
      !AType->TableauDynamique.Taille)
    ErreurType(AType);
  // The element is bound before FType is set: if it refuses its type, the exception leaves the
  // array's previous binding in place.
  InfoElement()->LierTypeLocal(AType->TypeElement);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(const UString& ANom) {
  // TypeRequis is evaluated before the call, so an unbound serialiser raises before any holder is
  // allocated.
  return CreerConteneurTableau<TConteneurParametreTableauValeur>(*this, ANom, TypeRequis());
}

void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* APtrSrc, void* APtrDst,
                                                            bool ALibererDst) {
  const TInfoType* LType = TypeRequis();
  // Copying an array onto itself must stop here, or the loop below would clear the very elements
  // to be copied.
  if (APtrSrc == APtrDst) return;
  // The destination's old elements are cleared (their objects freed when
  // asked), then the source's elements copied.
  const auto& LOps = LType->TableauDynamique;
  for (size_t k = 0, n = LOps.Taille(APtrDst); k < n; ++k)
    InfoElement()->ReinitialiserMemoireEx(LOps.Element(APtrDst, k), ALibererDst);
  // The type's own copy replaces the whole array, its length included; the objects named by the
  // elements are shared, not duplicated.
  LType->Operations.Copier(APtrSrc, APtrDst);
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* APtrValeur,
                                                                   bool ALibererValeur) {
  const auto& LOps = TypeRequis()->TableauDynamique;
  // The elements are cleared one by one before the resize, because only this pass carries
  // ALibererValeur down to the objects they name.
  for (size_t k = 0, n = LOps.Taille(APtrValeur); k < n; ++k)
    InfoElement()->ReinitialiserMemoireEx(LOps.Element(APtrValeur, k), ALibererValeur);
  LOps.Redimensionner(APtrValeur, 0);
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) {
  const auto& LOps = TypeRequis()->TableauDynamique;
  void* LTableau = AConteneur->FAdresseValeur;
  size_t LNombre = LOps.Taille(LTableau);
  // The count travels as a signed 32-bit integer, so a longer array is refused before anything is
  // written.
  if (LNombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
  AFormateur->EcrireInteger(static_cast<int32_t>(LNombre));
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (size_t k = 0; k < LNombre; ++k) {
    // Every element passes through the one element holder. The copy does not free what the holder
    // had, since those objects still belong to the previous element of the array.
    InfoElement()->CopierMemoireEx(LOps.Element(LTableau, k), LElement->FAdresseValeur, false);
    InfoElement()->ConteneurVersFormateurEx(LElement, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) {
  const auto& LOps = TypeRequis()->TableauDynamique;
  void* LTableau = AConteneur->FAdresseValeur;
  // The old content is dropped without being freed, and this happens before the count is read, so
  // that the end of the stream gives an empty array.
  ReinitialiserMemoire(LTableau, false);
  int32_t LNombre = 0;
  if (AFormateur->LireInteger(LNombre) == -1) return;
  // The count is checked before the resize, so a corrupt value raises instead of reserving memory
  // for it.
  VerifierCompte(AFormateur, LNombre, InfoElement()->TailleMemoireEx(), TailleMinimaleElement());
  LOps.Redimensionner(LTableau, static_cast<size_t>(LNombre));
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (int32_t k = 0; k < LNombre; ++k) {
    // Each element is read from an empty holder, never over the one before.
    InfoElement()->ReinitialiserMemoireEx(LElement->FAdresseValeur, false);
    InfoElement()->FormateurVersConteneurEx(LElement, AFormateur, ASurPlace);
    // The array now shares the objects just decoded. The holder's next clearing does not free
    // them, so they survive in the array.
    InfoElement()->CopierMemoireEx(LElement->FAdresseValeur,
                                   LOps.Element(LTableau, static_cast<size_t>(k)), false);
  }
}

// --- Open arrays

void TSerialisateurParametreTableauOuvert::LierTypeLocal(const TInfoType* AType) {
  // AType is the type of the elements, not of an array as for the two other array serialisers: it
  // goes to the element description unchanged. Construire is required because reading builds the
  // elements in local storage.
  if (!AType || !AType->Operations.Construire) ErreurType(AType);
  InfoElement()->LierTypeLocal(AType);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const UString& ANom) {
  // Called for its check alone: an unbound serialiser raises before the holder is created.
  TypeRequis();
  return CreerConteneurTableau<TConteneurParametreTableauOuvert>(*this, ANom);
}

// Copies the pointer and the upper bound, not the elements: both views then name the same memory,
// which must outlive them. The destination's former elements are neither cleared nor freed.
void TSerialisateurParametreTableauOuvert::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  *static_cast<TypeTableauOuvert*>(APtrDst) = *static_cast<const TypeTableauOuvert*>(APtrSrc);
}

void TSerialisateurParametreTableauOuvert::ReinitialiserMemoire(void* APtrValeur,
                                                                bool ALibererValeur) {
  auto* LValeur = static_cast<TypeTableauOuvert*>(APtrValeur);
  // The elements are visited only when their objects are to be freed; otherwise just the view is
  // reset and the memory it named stays as it was.
  if (ALibererValeur && LValeur->PtrValeurs) {
    const TInfoType* LType = TypeRequis();
    // The bound is inclusive: 2 covers three elements, and -1 none.
    for (int32_t k = 0; k <= LValeur->TailleMoinsUn; ++k)
      InfoElement()->ReinitialiserMemoireEx(
          static_cast<char*>(LValeur->PtrValeurs) + static_cast<size_t>(k) * LType->TailleCpp,
          true);
  }
  *LValeur = TypeTableauOuvert{};
}

void TSerialisateurParametreTableauOuvert::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormateur,
                                                                  bool ASurPlace) {
  const TInfoType* LType = TypeRequis();
  auto LValeur = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  // A view without elements is written with the bound -1 whatever bound it held, so the reader
  // expects no element after it.
  if (!LValeur.PtrValeurs) LValeur.TailleMoinsUn = -1;
  // The stream holds the upper bound, not the count that a dynamic array writes: three elements
  // give 2 here and 3 there.
  AFormateur->EcrireInteger(LValeur.TailleMoinsUn);
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (int32_t k = 0; k <= LValeur.TailleMoinsUn; ++k) {
    // Elements are spaced by their C++ size: with elements of 8 bytes, the one at k = 2 starts at
    // byte 16.
    InfoElement()->CopierMemoireEx(
        static_cast<char*>(LValeur.PtrValeurs) + static_cast<size_t>(k) * LType->TailleCpp,
        LElement->FAdresseValeur, false);
    InfoElement()->ConteneurVersFormateurEx(LElement, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreTableauOuvert::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormateur,
                                                                  bool ASurPlace) {
  const TInfoType* LType = TypeRequis();
  auto* LConteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
  int32_t LHaut = 0;
  // At the end of the stream the holder keeps its previous value, unlike a dynamic array, which
  // has already been emptied at this point.
  if (AFormateur->LireInteger(LHaut) == -1) return;
  // The addition is done in 64 bits so that the largest bound does not overflow. A bound of -1
  // gives 0 elements and is accepted; -2 gives -1, which VerifierCompte refuses.
  int64_t LNombre = int64_t(LHaut) + 1;
  VerifierCompte(AFormateur, LNombre, InfoElement()->TailleMemoireEx(), TailleMinimaleElement());
  // The elements are decoded into separate storage, so an exception midway leaves FElements and
  // FValeur of the holder unchanged.
  TStockageValeurs LElements(LType, static_cast<size_t>(LNombre), true);
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (int64_t k = 0; k < LNombre; ++k) {
    InfoElement()->ReinitialiserMemoireEx(LElement->FAdresseValeur, false);
    InfoElement()->FormateurVersConteneurEx(LElement, AFormateur, ASurPlace);
    InfoElement()->CopierMemoireEx(LElement->FAdresseValeur,
                                   LElements.Element(static_cast<size_t>(k)), false);
  }
  // The storage moves into the holder before its address is taken, because the view must point to
  // memory that lives as long as the holder.
  LConteneur->FElements = std::move(LElements);
  // For an empty array the view is a nil pointer with the bound -1, the same form as the writer
  // gives to a nil one.
  LConteneur->FValeur =
      TypeTableauOuvert{LNombre ? LConteneur->FElements.Adresse() : nullptr, LHaut};
}

// --- Fixed-size arrays

void TSerialisateurParametreTableauTailleFixe::LierTypeLocal(const TInfoType* AType) {
  // The count is part of the match: a serialiser described with 4 elements refuses a type of 5.
  if (!AType || AType->Genre != tkArray || !AType->TypeElement ||
      AType->NombreElements != static_cast<size_t>(FNombreElements) ||
      !AType->Operations.Construire)
    ErreurType(AType);
  InfoElement()->LierTypeLocal(AType->TypeElement);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(const UString& ANom) {
  return CreerConteneurTableau<TConteneurParametreTableauValeur>(*this, ANom, TypeRequis());
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* APtrSrc, void* APtrDst,
                                                             bool ALibererDst) {
  // The step is the element's size in this program's C++ layout, not its 32-bit size, since both
  // addresses are local memory.
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  // Copying element by element lets ALibererDst reach each destination element, which a block copy
  // would not.
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k)
    InfoElement()->CopierMemoireEx(static_cast<const char*>(APtrSrc) + k * LPas,
                                   static_cast<char*>(APtrDst) + k * LPas, ALibererDst);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* APtrValeur,
                                                                    bool ALibererValeur) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  // The elements are cleared in place; their number never changes, so there is no resize as for a
  // dynamic array.
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k)
    InfoElement()->ReinitialiserMemoireEx(static_cast<char*>(APtrValeur) + k * LPas,
                                          ALibererValeur);
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  // No count is written before the elements: the reader relies on its own FNombreElements, so both
  // sides must agree on it beforehand, as ComparerPartiesRecues checks.
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k) {
    InfoElement()->CopierMemoireEx(static_cast<char*>(AConteneur->FAdresseValeur) + k * LPas,
                                   LElement->FAdresseValeur, false);
    InfoElement()->ConteneurVersFormateurEx(LElement, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  // The elements are read straight into the array. If one raises, those before it are already
  // replaced and those after it keep their old values.
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k) {
    // The holder is emptied first so that nothing of the previous element shows through; its
    // objects are not freed, because the array now shares them.
    InfoElement()->ReinitialiserMemoireEx(LElement->FAdresseValeur, false);
    InfoElement()->FormateurVersConteneurEx(LElement, AFormateur, ASurPlace);
    InfoElement()->CopierMemoireEx(
        LElement->FAdresseValeur, static_cast<char*>(AConteneur->FAdresseValeur) + k * LPas, false);
  }
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  // Computed in 64 bits and capped instead of wrapping: 1,000,000,000 elements of 4 bytes make
  // 4,000,000,000, reported as 2,147,483,647.
  int64_t t = int64_t(InfoElement()->TailleMemoireEx()) * FNombreElements;
  return static_cast<int32_t>(std::min<int64_t>(t, std::numeric_limits<int32_t>::max()));
}

int64_t TSerialisateurParametreTableauTailleFixe::TailleMinimaleSurFlux() const {
  // An array of 3 elements taking at least 4 bytes each needs at least 12. When this array is
  // itself an element, VerifierCompte uses the figure to bound the outer count, after lowering it
  // to 2^30 at most.
  return std::min<int64_t>(TailleMinimaleElement() * FNombreElements, int64_t(1) << 40);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur,
                                                          TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
  // The count follows the element description; Deserialiser reads the two in the same order, so
  // neither can be moved alone.
  AFormateur->EcrireInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur,
                                                            TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
  // A negative count or one above the frame limit raises EReadError, and the end of the stream
  // gives 0. The count is checked against the local type only later, by LierTypeLocal.
  FNombreElements = TailleLue(AFormateur);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(
    IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"NombreElements", [&] { AFormateur->EcrireInteger(FNombreElements); });
}

TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauDynamique);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauOuvert);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauTailleFixe);

}  // namespace tessaron
