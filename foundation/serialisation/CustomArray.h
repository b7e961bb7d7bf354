// Serialisable arrays: arrays that are objects rather than value records.
// They serialise themselves with their settings, can keep themselves sorted
// under a comparison mode (mode 1: descending), accept or refuse equal
// elements, and are created by the reader through the meta-information
// registry. The element operations are virtual: each instance says how one
// element is stored, compared, emptied and written, using the value methods
// of its element type (MethodesValeurs.h).
//
// An array is created with free-on-last-release off: its creator frees it
// (Detruire), or hands it to reference counting (Liberer). Each array class
// is tied, in the registry, to the description of its element type and back,
// so that one can be found from the other. An array is used by one thread at
// a time.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/InterfacesParametres.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/SerialisationXml.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TableauXmlElementAbsent, u"Tableau XML invalide : élément « %s » absent");
TS_RESOURCESTRING(RS_TableauXmlNombreElements,
                  u"Tableau XML invalide : %d éléments annoncés, %d présents");
TS_RESOURCESTRING(RS_TableauXmlIndice,
                  u"Tableau XML invalide : l'élément %d porte l'indice « %s »");
TS_RESOURCESTRING(RS_TableauXmlValeur, u"Tableau XML invalide : « %s » (%s)");
TS_RESOURCESTRING(
    RS_TableauXmlProfondeur,
    u"Tableau XML invalide : plus de %d tableaux imbriqués en paramètre de comparaison");

// How deep arrays read from XML may nest as comparison parameters.
inline constexpr int KProfondeurMaxArrayXml = 16;

class TCustomArray;

struct IInstanciateurArray : public virtual IInterface {
  TS_INTERFACE(IInstanciateurArray, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");
  // A new array of the class; its caller frees it.
  virtual TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrement) = 0;
};

// On an array class's description: the description of its element type.
struct IAvecMetaInfoTypeElements : public virtual IInterface {
  TS_INTERFACE(IAvecMetaInfoTypeElements, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(const IPtr<IMetaInfo>& AMetaInfo) = 0;
};

// On an element type's description: the description of its array class,
// held uncounted.
struct IAvecClasseArray : public virtual IInterface {
  TS_INTERFACE(IAvecClasseArray, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
  virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
  // The object that implements the link.
  virtual TObjetInterfacable* GetObjetLien() = 0;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable,
                                  public virtual IAvecMetaInfoTypeElements {
 public:
  TS_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
  TS_INTERFACES(IAvecMetaInfoTypeElements)
  // AMetaInfoClasse: the class description that will hold this extension.
  TAvecMetaInfoTypeElements(IMetaInfoClasse* AMetaInfoClasse,
                            IPtr<IMetaInfo> AMetaInfoTypeElements);
  IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoTypeElements; }
  void SetMetaInfoTypeElements(const IPtr<IMetaInfo>& AMetaInfo) override {
    FMetaInfoTypeElements = AMetaInfo;
  }

 protected:
  // Clears the element type's link when it still points at this class description.
  ~TAvecMetaInfoTypeElements() override;

 private:
  IMetaInfoClasse* FMetaInfoClasse;  // uncounted: the container
  IPtr<IMetaInfo> FMetaInfoTypeElements;
};

class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
 public:
  TS_CLASSE(TAvecClasseArray, TObjetInterfacable)
  TS_INTERFACES(IAvecClasseArray)
  explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfoClasse)
      : TObjetInterfacable(true), FMetaInfoClasse(AMetaInfoClasse) {}
  IMetaInfoClasse* GetMetaInfoClasseArray() override { return FMetaInfoClasse; }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasse = AMetaInfo; }
  TObjetInterfacable* GetObjetLien() override { return this; }

 private:
  IMetaInfoClasse* FMetaInfoClasse;  // uncounted
};

class TCustomArray : public TObjetSerialisable,
                     public virtual IFSPourTrace,
                     public virtual IFSSerialisableXml {
 public:
  TS_CLASSE(TCustomArray, TObjetSerialisable)
  TS_INTERFACES(IFSPourTrace, IFSSerialisableXml)
  using TFabriqueArray = TCustomArray* (*)(int32_t ATaille, int32_t AIncrement);

  // Capacity ATaille, growing by AIncrement (at least 1) when full; sorted,
  // duplicates allowed, mode 0, no comparison parameter.
  TCustomArray(int32_t ATaille, int32_t AIncrement);

  // Element operations of the instance. Positions outside the elements are
  // ignored by writes, insertions and removals.
  virtual int32_t GetNombreElements() const = 0;
  // Sets the count; new elements are empty.
  virtual void SetNombreElements(int32_t ANombre) = 0;
  virtual int32_t GetTaille() const = 0;
  // Takes ATaille as the capacity when it is above the count.
  virtual void SetTaille(int32_t ATaille) = 0;
  // Empties element I (with LibererElements).
  virtual void LibererElement(int32_t I) = 0;
  // -1, 0 or 1; any other answer means that the two cannot be compared.
  virtual int ComparerElements(int32_t I, int32_t J, IInterface* AParam, int32_t AMode) = 0;
  // The formatter's count, -1 after a failure when it is not strict.
  virtual int32_t SerialiserElement(int32_t I, IFormatter* AFormatter,
                                    TCustomFormatSerialisation* AFormat) = 0;
  virtual int32_t DeserialiserElement(int32_t I, IFormatter* AFormatter,
                                      TCustomFormatSerialisation* AFormat) = 0;
  virtual void Supprimer(int32_t I) = 0;
  // True outside the elements.
  virtual bool EstElementNul(int32_t I) = 0;
  // Nothing when ASource is this array; else Vider, the seven settings, then
  // the count and the elements. EInvalidCast for a source of another class
  // (this array is then left as it was).
  virtual void Assigner(TCustomArray* ASource);
  // A new array of the same class (capacity 0, increment 100) assigned from
  // this one; its caller frees it.
  virtual TCustomArray* Cloner();
  virtual void AjouterTableau(TCustomArray* ASource) = 0;
  virtual void EnleverTableau(TCustomArray* ASource) = 0;
  virtual void Echanger(int32_t I, int32_t J) = 0;
  // Moves element I to position J. EInvalidOperation while ToujoursTrie is
  // set, EListError for a position outside the elements: nothing is lost.
  virtual void Deplacer(int32_t I, int32_t J) = 0;
  // Element I (the empty value outside) into a parameter of the element type.
  virtual void LireElementParametre(int32_t I, ICustomParametre* AParametre) = 0;
  virtual void EcrireElementParametre(int32_t I, ICustomParametre* AParametre) = 0;
  virtual void InsererParametre(ICustomParametre* AParametre, int32_t I) = 0;
  virtual int32_t AjouterParametre(ICustomParametre* AParametre) = 0;
  virtual int32_t EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) = 0;
  virtual bool ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool AVersLaFin,
                                 int32_t ADebut, int32_t& APos, IInterface* AParam) = 0;

  // LibererElement of every element, then a count of 0.
  void Vider();
  // Sorts under the mode and parameter (nothing when already sorted under them).
  void Trier(int32_t AMode, IInterface* AParam);
  // Whether two elements compare equal under the mode and parameter.
  bool ContientDoublons(int32_t AMode, IInterface* AParam);
  // On: sorts now, additions go to their sorted place, positional writes are
  // refused. Off: duplicates are allowed again.
  void SetToujoursTrie(bool AValeur);
  // Off: keeps the array sorted, and refuses duplicates unless it already holds some.
  void SetAvecDoublons(bool AValeur);

  int32_t IncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int32_t AValeur) { FIncrementTaille = AValeur; }
  bool LibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool Trie() const { return FTrie; }
  int32_t ModeComparaison() const { return FModeComparaison; }
  const IPtr<IInterface>& ParamComparaison() const { return FParamComparaison; }
  bool ToujoursTrie() const { return FToujoursTrie; }
  bool DoublonsAutorises() const { return FDoublonsAutorises; }

  // The capacity, the settings, the count, then each element.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // The same, after Vider. A count that the stream cannot satisfy fails on
  // its first missing element, having allocated for what was read.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Elements "Classe", "NombreElements", "Taille", ..., "Elements".
  void SerialiserPourTrace(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // The XML form: children of ANoeud named as in the trace form, each holding
  // its value as the text formatter writes it ("true", "42"), and under
  // "Elements" one "Element" a value, its position in attribute "Indice" (an
  // XML name holds no blank). "ParamComparaison" holds its object as
  // TFSSerialisationXml stores it: EInvalidCast, before anything is written,
  // for an object without an XML form.
  void SerialiserDansXml(pugi::xml_node ANoeud) override;
  // Vider, then the form above read back. "Classe" is not read (the caller
  // chose the class). A setting or "Elements" missing, a text that is not a
  // value of its kind, a negative capacity, a count other than that of the
  // "Element" children, or an index other than the position raise EReadError
  // naming the fault; the array is then left empty with its settings
  // unchanged, as it is when "ParamComparaison" names an object that cannot
  // be made (TFSSerialisationXml's errors) or nests arrays deeper than
  // KProfondeurMaxArrayXml. Nothing is allocated beyond the elements present.
  // A text made of blanks only reads back as such when the document was
  // parsed keeping white space.
  void DeserialiserDepuisXml(pugi::xml_node ANoeud) override;

  // Class level: an instanciator of the class under IInstanciateur and
  // another under IInstanciateurArray.
  static void DeclarerInstanciateursArray(const TClasse& AClasse, IInterface* AMetaInfo,
                                          TFabriqueArray AFabrique);
  // Class level: the class's description, tied the first time to its
  // element type's description and back.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseArray(
      const TClasse& AClasse, IPtr<IMetaInfo> (*ADeclarerMetaInfoElements)());

 protected:
  // A new array of this one's class.
  virtual TCustomArray* NouvelleInstance(int32_t ATaille, int32_t AIncrement) const = 0;

  static bool EstComparable(int c) { return c >= -1 && c <= 1; }
  // Whether the elements are known sorted under this mode and parameter.
  bool EstTrieSelon(int32_t AMode, IInterface* AParam) const {
    return FTrie && AMode == FModeComparaison && AParam == FParamComparaison.get();
  }
  // The search of Chercher over the elements, AComparer (i) comparing element
  // i with the value searched: bisection when ATrie, else linear.
  template <class F>
  bool ChercherSelon(F AComparer, bool ATrie, bool AVersLaFin, int32_t ADebut, int32_t& APos) const;

  int32_t FIncrementTaille;
  bool FLibererElements = false;
  bool FTrie = true;
  int32_t FModeComparaison = 0;
  IPtr<IInterface> FParamComparaison;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;

 private:
  void TriRapide(int32_t ABas, int32_t AHaut);
};

namespace detail {
template <class T>
TCustomArray* FabriquerArray(int32_t ATaille, int32_t AIncrement) {
  return CreerNonCompte<T>(ATaille, AIncrement);
}
}  // namespace detail

// Inside an array class's body, in a public section and in place of
// TS_CLASSE: its class reference, its instanciators, its meta-information tied
// to its element type (the class's static DeclarerMetaInfoElements) and its
// virtual constructor. It changes no access.
#define TS_CLASSE_ARRAY(TNom, TParent)                                                             \
  TS_CLASSE(TNom, TParent)                                                                         \
  static void DeclarerInstanciateursClasse(const ::tessaron::TClasse& AClasse,                     \
                                           ::tessaron::IInterface* AMetaInfo) {                    \
    ::tessaron::TCustomArray::DeclarerInstanciateursArray(                                         \
        AClasse, AMetaInfo, &::tessaron::detail::FabriquerArray<TNom>);                            \
  }                                                                                                \
  ::tessaron::IPtr<::tessaron::IMetaInfoClasse> GetMetaInfoClasse() override {                     \
    return DeclarerMetaInfoClasseArray(ClasseStatique(), &TNom::DeclarerMetaInfoElements);         \
  }                                                                                                \
  ::tessaron::TCustomArray* NouvelleInstance(int32_t ATaille, int32_t AIncrement) const override { \
    return ::tessaron::CreerNonCompte<TNom>(ATaille, AIncrement);                                  \
  }

// Declares an array class at program start, tied to its element type.
#define TS_DECLARER_CLASSE_ARRAY(TNom)                                                         \
  [[maybe_unused]] static const bool TS_DeclarationArray_##TNom =                              \
      (::tessaron::TCustomArray::DeclarerMetaInfoClasseArray(TNom::ClasseStatique(),           \
                                                             &TNom::DeclarerMetaInfoElements), \
       true)

// Creates arrays of one class with capacity 0 and increment 100.
class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
 public:
  TS_CLASSE(TInstanciateurArray, TCustomInstanciateur)
  TS_INTERFACES(IInstanciateurArray)
  TInstanciateurArray(const TClasse* AClasse, TCustomArray::TFabriqueArray AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}
  IInterface* Instancier() override;
  // Held by the interface only: its last release frees it.
  IPtr<IInterface> InstancierInterface() override;
  TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrement) override;

 private:
  TCustomArray::TFabriqueArray FFabrique;
};

// ---------------------------------------------------------------------------

template <class F>
bool TCustomArray::ChercherSelon(F AComparer, bool ATrie, bool AVersLaFin, int32_t ADebut,
                                 int32_t& APos) const {
  const int32_t n = GetNombreElements();
  APos = ADebut;
  if (ADebut < 0 || ADebut >= n) return false;
  if (!ATrie) {
    const int32_t LPas = AVersLaFin ? 1 : -1;
    for (int32_t i = ADebut; i >= 0 && i < n; i += LPas) {
      const int c = AComparer(i);
      if (c == 0 || !EstComparable(c)) {
        APos = i;
        return c == 0;
      }
    }
    APos = AVersLaFin ? n : -1;
    return false;
  }
  bool LTrouve = false;
  if (AVersLaFin) {
    // The first element at or after ADebut that does not sort before the value.
    int32_t LBas = ADebut, LHaut = n;
    while (LBas < LHaut) {
      const int32_t m = LBas + (LHaut - LBas) / 2;
      const int c = AComparer(m);
      if (!EstComparable(c)) break;
      if (c < 0) {
        LBas = m + 1;
      } else {
        LTrouve = LTrouve || c == 0;
        LHaut = m;
      }
    }
    APos = LBas;
    return LTrouve;
  }
  // The last element at or before ADebut that does not sort after the value.
  int32_t LBas = 0, LHaut = ADebut + 1;
  while (LBas < LHaut) {
    const int32_t m = LBas + (LHaut - LBas) / 2;
    const int c = AComparer(m);
    if (!EstComparable(c)) break;
    if (c > 0) {
      LHaut = m;
    } else {
      LTrouve = LTrouve || c == 0;
      LBas = m + 1;
    }
  }
  APos = LBas - 1;
  return LTrouve;
}

}  // namespace tessaron
