// Serialisable arrays: settings, sorting, duplicates, serialised, trace and
// XML forms, and the meta-information links to element types.
#include "foundation/serialisation/CustomArray.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// One value as one token of text: what is written is kept, and the token set
// is what the next read parses, with the text formatter's rules.
class TFormateurJetonArrayXml : public TCustomFormateurTexte {
 public:
  TS_CLASSE(TFormateurJetonArrayXml, TCustomFormateurTexte)
  TFormateurJetonArrayXml() : TCustomFormateurTexte(ENC_UTF8, {}, false, nullptr) {}
  // Appends, so that a value written in several pieces stays one token until Prendre empties it.
  int32_t EcrireJeton(const UString& AJeton) override {
    FJeton += AJeton;
    return static_cast<int32_t>(AJeton.size());
  }
  // Gives the whole text and leaves it in place: a second read before the next Donner gets the
  // same text again.
  int32_t LireJeton(UString& AJeton) override {
    AJeton = FJeton;
    return static_cast<int32_t>(AJeton.size());
  }
  // The token written since the last call, which empties it.
  UString Prendre() { return std::exchange(FJeton, {}); }
  void Donner(UString AJeton) { FJeton = std::move(AJeton); }

 private:
  UString FJeton;
};

// Children of an array's XML element, by name.
pugi::xml_node EnfantArrayXml(pugi::xml_node ANoeud, const char* ANom) {
  // pugixml returns an empty node for an absent child; stopping here keeps a missing setting from
  // being read as an empty text.
  pugi::xml_node r = ANoeud.child(ANom);
  if (!r) throw EReadError(Format(RS_TableauXmlElementAbsent, {DepuisUtf8(ANom)}));
  return r;
}

// The text of ANoeud read by ALire through the token formatter; a text that
// is not a value of the kind raises EReadError.
template <class F>
void LireValeurArrayXml(TFormateurJetonArrayXml& AFormateur, pugi::xml_node ANoeud, F ALire) {
  // This copy outlives the read, because the error message below quotes it.
  UString LTexte = DepuisUtf8(ANoeud.text().get());
  AFormateur.Donner(LTexte);
  try {
    ALire();
  } catch (const EConvertError& e) {
    // Conversion failures become read errors that quote the text; other exceptions pass through
    // unchanged.
    throw EReadError(Format(RS_TableauXmlValeur, {LTexte, e.Message()}));
  }
}

// Arrays being read from XML on this thread, one inside another's parameter.
thread_local int GProfondeurArrayXml = 0;

// Scope guard counting one nesting level. With a limit of 16, sixteen nested reads are accepted
// and the seventeenth raises.
struct TNiveauArrayXml {
  TNiveauArrayXml() {
    // The test precedes the increment: a constructor that throws gets no destructor call, so a
    // refused level must not have been counted.
    if (GProfondeurArrayXml >= KProfondeurMaxArrayXml)
      throw EReadError(Format(RS_TableauXmlProfondeur, {KProfondeurMaxArrayXml}));
    ++GProfondeurArrayXml;
  }
  ~TNiveauArrayXml() { --GProfondeurArrayXml; }
  // A copy would decrement the counter twice for one increment.
  TNiveauArrayXml(const TNiveauArrayXml&) = delete;
  TNiveauArrayXml& operator=(const TNiveauArrayXml&) = delete;
};

}  // namespace

// The class description is kept as a plain pointer because it owns this extension; a counted
// reference back to it would form a cycle and neither would be freed.
TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(IMetaInfoClasse* AMetaInfoClasse,
                                                     IPtr<IMetaInfo> AMetaInfoTypeElements)
    : TObjetInterfacable(true),
      FMetaInfoClasse(AMetaInfoClasse),
      FMetaInfoTypeElements(std::move(AMetaInfoTypeElements)) {}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  // The element type may have been tied to another array class since, as
  // DeclarerMetaInfoClasseArray redirects an existing link. Only a link still naming this class is
  // cleared, which avoids both a dangling pointer and the loss of the newer link.
  if (auto LLien = Supports<IAvecClasseArray>(FMetaInfoTypeElements))
    if (LLien->GetMetaInfoClasseArray() == FMetaInfoClasse) LLien->SetMetaInfoClasseArray(nullptr);
}

// ---------------------------------------------------------------------------

TCustomArray::TCustomArray(int32_t, int32_t AIncrement)
    : TObjetSerialisable(false), FIncrementTaille(AIncrement) {}

void TCustomArray::Vider() {
  const int32_t n = GetNombreElements();
  // Elements are emptied while the count still covers them, since positions outside it are
  // ignored. The settings are left alone.
  for (int32_t i = 0; i < n; ++i) LibererElement(i);
  SetNombreElements(0);
}

// Copies the settings only; overrides add the elements. Both refusals come before Vider, so that
// assigning an array to itself does not erase it and a null source leaves it intact.
void TCustomArray::Assigner(TCustomArray* ASource) {
  if (ASource == this) return;
  if (!ASource) throw EInvalidCast(Charger(RS_TranstypageClasseInvalide));
  Vider();
  FIncrementTaille = ASource->FIncrementTaille;
  FLibererElements = ASource->FLibererElements;
  // The sorted flag is taken on trust, so the elements must then be copied in the source's order.
  FTrie = ASource->FTrie;
  FModeComparaison = ASource->FModeComparaison;
  // The parameter object is shared with the source, not duplicated.
  FParamComparaison = ASource->FParamComparaison;
  FToujoursTrie = ASource->FToujoursTrie;
  FDoublonsAutorises = ASource->FDoublonsAutorises;
}

TCustomArray* TCustomArray::Cloner() {
  TCustomArray* r = NouvelleInstance(0, 100);
  try {
    // The virtual call reaches the class's own Assigner, which brings the elements as well as the
    // settings.
    r->Assigner(this);
  } catch (...) {
    // The new array is not reference counted yet, so nothing else would free it when the copy
    // fails.
    r->Detruire();
    throw;
  }
  return r;
}

void TCustomArray::Trier(int32_t AMode, IInterface* AParam) {
  if (EstTrieSelon(AMode, AParam)) return;
  // Stored before sorting because TriRapide compares with these fields. An empty array gives the
  // range 0 to -1, on which it does nothing.
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TriRapide(0, GetNombreElements() - 1);
  FTrie = true;
}

// In-place quicksort of positions ABas to AHaut, both included. With an ascending order, 2 3 1
// takes 3 as pivot and becomes 3 2 1; both others sort before it, so e ends at 2 and the last
// exchange gives 1 2 3. The loop then goes on with positions 0 and 1.
void TCustomArray::TriRapide(int32_t ABas, int32_t AHaut) {
  while (ABas < AHaut) {
    // The middle element as the pivot, at the first place.
    Echanger(static_cast<int32_t>((int64_t(ABas) + AHaut) / 2), ABas);
    // During the scan, positions ABas + 1 to e sort before the pivot, and those from e + 1 to d -
    // 1 do not.
    int32_t e = ABas;
    for (int32_t d = ABas + 1; d <= AHaut; ++d) {
      const int c = ComparerElements(d, ABas, FParamComparaison.get(), FModeComparaison);
      if (c == -1) {
        ++e;
        Echanger(d, e);
      } else if (c == 0) {
        // An equal pair turns the flag back on, so that it agrees with the contents. The equal
        // element stays on the right-hand side.
        FDoublonsAutorises = true;
      } else if (c != 1) {
        return;  // not comparable: this level stops
      }
    }
    // Position e holds the last element sorting before the pivot, or the pivot itself if there is
    // none, so this exchange puts the pivot at its final place.
    Echanger(ABas, e);
    // The smaller side by recursion, the larger one by this loop, so that the
    // depth stays logarithmic even when every element is equal.
    if (e - ABas < AHaut - e) {
      TriRapide(ABas, e - 1);
      ABas = e + 1;
    } else {
      TriRapide(e + 1, AHaut);
      AHaut = e - 1;
    }
  }
}

bool TCustomArray::ContientDoublons(int32_t AMode, IInterface* AParam) {
  const bool LTrie = EstTrieSelon(AMode, AParam);
  // An array that refuses duplicates and is sorted under this very order cannot hold two equal
  // elements; under another mode or parameter they must still be looked for.
  if (!FDoublonsAutorises && LTrie) return false;
  const int32_t n = GetNombreElements();
  for (int32_t i = 0; i + 1 < n; ++i) {
    // Equal elements are neighbours once sorted, so one comparison per element is enough. For 4
    // elements that is at most 3 comparisons, against 6 when each pair has to be tried. Pairs that
    // cannot be compared do not count as equal.
    const int32_t LFin = LTrie ? i + 1 : n - 1;
    for (int32_t j = i + 1; j <= LFin; ++j)
      if (ComparerElements(i, j, AParam, AMode) == 0) return true;
  }
  return false;
}

// Trier receives the array's own mode and parameter, so it sorts only if FTrie is off. Turning the
// setting off keeps the current order and FTrie.
void TCustomArray::SetToujoursTrie(bool AValeur) {
  if (AValeur == FToujoursTrie) return;
  FToujoursTrie = AValeur;
  if (AValeur)
    Trier(FModeComparaison, FParamComparaison.get());
  else
    FDoublonsAutorises = true;
}

void TCustomArray::SetAvecDoublons(bool AValeur) {
  if (AValeur == FDoublonsAutorises) return;
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  // The flag is still true at this point, so ContientDoublons does not take its shortcut and
  // really scans. With 1 2 2 it finds a pair and duplicates stay allowed; with 1 2 3 they become
  // refused.
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison.get());
}

// The stream carries no field names: the order and kinds written here must match the reads in
// Deserialiser exactly, so change both together.
void TCustomArray::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(GetTaille());
  AFormatter->EcrireInteger(FIncrementTaille);
  AFormatter->EcrireBooleen(FLibererElements);
  AFormatter->EcrireBooleen(FTrie);
  AFormatter->EcrireInteger(FModeComparaison);
  AFormatter->EcrireObjet(FParamComparaison.get(), AFormat);
  AFormatter->EcrireBooleen(FToujoursTrie);
  AFormatter->EcrireBooleen(FDoublonsAutorises);
  const int32_t n = GetNombreElements();
  AFormatter->EcrireInteger(n);
  for (int32_t i = 0; i < n; ++i) SerialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  // Emptied before FLibererElements is read, so the old elements are released under the setting
  // they lived with.
  Vider();
  int32_t LTaille = 0;
  AFormatter->LireInteger(LTaille);
  SetTaille(LTaille);
  AFormatter->LireInteger(FIncrementTaille);
  AFormatter->LireBooleen(FLibererElements);
  AFormatter->LireBooleen(FTrie);
  AFormatter->LireInteger(FModeComparaison);
  FParamComparaison = AFormatter->LireInterface(AFormat);
  AFormatter->LireBooleen(FToujoursTrie);
  AFormatter->LireBooleen(FDoublonsAutorises);
  int32_t LNombre = 0;
  // A lenient formatter reports a missing count by -1; the array then stays empty with the
  // settings read so far.
  if (AFormatter->LireInteger(LNombre) == -1) return;
  if (LNombre < 0) {
    if (AFormatter->GetStrict()) throw EReadError(Charger(RS_ErreurLectureFlux));
    return;
  }
  // The count grows with the elements really read (doubling, from 1024).
  int32_t i = 0;
  try {
    while (i < LNombre) {
      // For a count of 5000 the array grows to 1024, 2048, 4096, then 5000, so a false count
      // cannot reserve far more places than the elements read justify.
      const int32_t LFin = i + std::min(LNombre - i, std::max<int32_t>(i, 1024));
      SetNombreElements(LFin);
      for (; i < LFin; ++i)
        if (DeserialiserElement(i, AFormatter, AFormat) == -1) {
          // Element i was not read: the count falls back to the i complete ones, dropping the
          // empty places prepared after them.
          SetNombreElements(i);
          return;
        }
    }
  } catch (...) {
    // Same cut before the exception goes on, so the caller finds just the elements that were fully
    // read.
    SetNombreElements(i);
    throw;
  }
}

void TCustomArray::SerialiserPourTrace(IFormatter* AFormatter,
                                       TCustomFormatSerialisation* AFormat) {
  // Pairs each opening with its closing. The calls nest: the one for "Elements" makes one call per
  // element inside its own.
  auto LElement = [AFormatter](const UString& ANom, auto AEcrire) {
    AFormatter->DebutElementEcriture(ANom);
    AEcrire();
    AFormatter->FinElementEcriture();
  };
  const int32_t n = GetNombreElements();
  LElement(u"Classe", [&] { AFormatter->EcrireString(ClassName()); });
  LElement(u"NombreElements", [&] { AFormatter->EcrireInteger(n); });
  LElement(u"Taille", [&] { AFormatter->EcrireInteger(GetTaille()); });
  LElement(u"IncrementTaille", [&] { AFormatter->EcrireInteger(FIncrementTaille); });
  LElement(u"LibererElements", [&] { AFormatter->EcrireBooleen(FLibererElements); });
  LElement(u"Trie", [&] { AFormatter->EcrireBooleen(FTrie); });
  LElement(u"ModeComparaison", [&] { AFormatter->EcrireInteger(FModeComparaison); });
  LElement(u"ToujoursTrie", [&] { AFormatter->EcrireBooleen(FToujoursTrie); });
  LElement(u"DoublonsAutorises", [&] { AFormatter->EcrireBooleen(FDoublonsAutorises); });
  LElement(u"ParamComparaison", [&] { AFormatter->EcrireObjet(FParamComparaison.get(), AFormat); });
  LElement(u"Elements", [&] {
    for (int32_t i = 0; i < n; ++i)
      LElement(u"Element " + U(std::to_string(i)),
               [&] { SerialiserElement(i, AFormatter, AFormat); });
  });
}

void TCustomArray::SerialiserDansXml(pugi::xml_node ANoeud) {
  // Tested before the first child is appended, so that a refusal leaves ANoeud untouched.
  if (FParamComparaison && !Supports<IFSSerialisableXml>(FParamComparaison))
    ErreurInterfaceNonSupportee(IFSSerialisableXml::NomInterface);
  auto LFormateur = Nouveau<TFormateurJetonArrayXml>();
  auto LEcrire = [&](pugi::xml_node APere, const char* ANom, auto AEcrire) {
    // The value is written to the formatter first, so a failing write leaves no empty child
    // behind. Prendre then empties the token; otherwise each child would also carry the text of
    // the previous ones.
    AEcrire();
    pugi::xml_node n = APere.append_child(ANom);
    n.text().set(VersUtf8(LFormateur->Prendre()).c_str());
    return n;
  };
  const int32_t n = GetNombreElements();
  LEcrire(ANoeud, "Classe", [&] { LFormateur->EcrireString(ClassName()); });
  LEcrire(ANoeud, "NombreElements", [&] { LFormateur->EcrireInteger(n); });
  LEcrire(ANoeud, "Taille", [&] { LFormateur->EcrireInteger(GetTaille()); });
  LEcrire(ANoeud, "IncrementTaille", [&] { LFormateur->EcrireInteger(FIncrementTaille); });
  LEcrire(ANoeud, "LibererElements", [&] { LFormateur->EcrireBooleen(FLibererElements); });
  LEcrire(ANoeud, "Trie", [&] { LFormateur->EcrireBooleen(FTrie); });
  LEcrire(ANoeud, "ModeComparaison", [&] { LFormateur->EcrireInteger(FModeComparaison); });
  LEcrire(ANoeud, "ToujoursTrie", [&] { LFormateur->EcrireBooleen(FToujoursTrie); });
  LEcrire(ANoeud, "DoublonsAutorises", [&] { LFormateur->EcrireBooleen(FDoublonsAutorises); });
  TFSSerialisationXml::SerialiserDansXml(ANoeud.append_child("ParamComparaison"),
                                         FParamComparaison.get());
  pugi::xml_node LElements = ANoeud.append_child("Elements");
  // The position goes into an attribute so that the reader can detect elements moved or removed by
  // hand.
  for (int32_t i = 0; i < n; ++i)
    LEcrire(LElements, "Element",
            [&] { SerialiserElement(i, LFormateur.get(), TFSTout::Instance()); })
        .append_attribute("Indice")
        .set_value(i);
}

void TCustomArray::DeserialiserDepuisXml(pugi::xml_node ANoeud) {
  // Comes before the checks, the depth limit included, so that each failure leaves an empty array.
  Vider();
  // Lives until the function returns, so it still counts while ParamComparaison is read below,
  // where a nested array would enter this function again.
  TNiveauArrayXml LNiveau;
  auto LFormateur = Nouveau<TFormateurJetonArrayXml>();
  TFormateurJetonArrayXml& f = *LFormateur;
  // The settings, kept aside until every element has been read.
  int32_t LNombre = 0, LTaille = 0, LIncrement = 0, LMode = 0;
  bool LLiberer = false, LTrie = false, LToujoursTrie = false, LDoublons = false;
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "NombreElements"), [&] { f.LireInteger(LNombre); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "Taille"), [&] { f.LireInteger(LTaille); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "IncrementTaille"),
                     [&] { f.LireInteger(LIncrement); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "LibererElements"),
                     [&] { f.LireBooleen(LLiberer); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "Trie"), [&] { f.LireBooleen(LTrie); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "ModeComparaison"), [&] { f.LireInteger(LMode); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "ToujoursTrie"),
                     [&] { f.LireBooleen(LToujoursTrie); });
  LireValeurArrayXml(f, EnfantArrayXml(ANoeud, "DoublonsAutorises"),
                     [&] { f.LireBooleen(LDoublons); });
  if (LTaille < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  IPtr<IInterface> LParam =
      TFSSerialisationXml::DeserialiserDepuisXml(EnfantArrayXml(ANoeud, "ParamComparaison"));
  pugi::xml_node LElements = EnfantArrayXml(ANoeud, "Elements");
  // The count is only a check: the elements present are what is read.
  int32_t LPresents = 0;
  // Counting first means that SetNombreElements below reserves no more than the document really
  // contains.
  for (pugi::xml_node e = LElements.child("Element"); e; e = e.next_sibling("Element")) ++LPresents;
  if (LPresents != LNombre)
    throw EReadError(Format(RS_TableauXmlNombreElements, {LNombre, LPresents}));
  try {
    SetNombreElements(LNombre);
    int32_t i = 0;
    for (pugi::xml_node e = LElements.child("Element"); e; e = e.next_sibling("Element"), ++i) {
      const char* LIndice = e.attribute("Indice").value();
      // Compared as text, so "01" is refused for position 1. A missing attribute yields an empty
      // text in pugixml and is refused too.
      if (std::to_string(i) != LIndice)
        throw EReadError(Format(RS_TableauXmlIndice, {i, DepuisUtf8(LIndice)}));
      LireValeurArrayXml(f, e, [&] { DeserialiserElement(i, &f, TFSTout::Instance()); });
    }
  } catch (...) {
    // Drops the elements already read, still under the old settings since the new ones are not
    // applied yet.
    Vider();
    throw;
  }
  // Set after the elements because a capacity not above the count is not taken.
  SetTaille(LTaille);
  FIncrementTaille = LIncrement;
  FLibererElements = LLiberer;
  FTrie = LTrie;
  FModeComparaison = LMode;
  FParamComparaison = std::move(LParam);
  FToujoursTrie = LToujoursTrie;
  FDoublonsAutorises = LDoublons;
}

void TCustomArray::DeclarerInstanciateursArray(const TClasse& AClasse, IInterface* AMetaInfo,
                                               TFabriqueArray AFabrique) {
  auto LMetaInfo = As<IMetaInfo>(AMetaInfo);
  // Registered under both interfaces, so a reader can ask for a plain object or for an array with
  // a chosen capacity.
  LMetaInfo->AjouterInterface(IInstanciateur::IID,
                              Nouveau<TInstanciateurArray>(&AClasse, AFabrique));
  LMetaInfo->AjouterInterface(IInstanciateurArray::IID,
                              Nouveau<TInstanciateurArray>(&AClasse, AFabrique));
}

IPtr<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasseArray(
    const TClasse& AClasse, IPtr<IMetaInfo> (*ADeclarerMetaInfoElements)()) {
  // Held to the end, so that the test for an existing link and the additions that follow form one
  // step.
  TVerrouMetaInfo LVerrou;
  auto LClasse = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
  // Already tied by an earlier call: returning here makes repeated declarations harmless and
  // avoids asking for the element description again.
  if (Supports<IAvecMetaInfoTypeElements>(LClasse)) return LClasse;
  auto LElements = ADeclarerMetaInfoElements();
  LClasse->AjouterInterface(IAvecMetaInfoTypeElements::IID,
                            Nouveau<TAvecMetaInfoTypeElements>(LClasse.get(), LElements));
  if (auto LLien = Supports<IAvecClasseArray>(LElements))
    LLien->SetMetaInfoClasseArray(LClasse.get());
  else
    LElements->AjouterInterface(IAvecClasseArray::IID, Nouveau<TAvecClasseArray>(LClasse.get()));
  return LClasse;
}

// ---------------------------------------------------------------------------

IInterface* TInstanciateurArray::Instancier() {
  // The array comes back uncounted, so the caller has to free it, unlike with InstancierInterface.
  return static_cast<IInterface*>(static_cast<TObjetInterfacable*>(FFabrique(0, 100)));
}

IPtr<IInterface> TInstanciateurArray::InstancierInterface() {
  TCustomArray* LTableau = FFabrique(0, 100);
  IPtr<IInterface> r(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(LTableau)));
  // r must hold its reference before Liberer hands the array over to counting; from then on that
  // reference keeps it alive.
  LTableau->Liberer();
  return r;
}

TCustomArray* TInstanciateurArray::InstancierArray(int32_t ATaille, int32_t AIncrement) {
  return FFabrique(ATaille, AIncrement);
}

namespace {
bool DeclarerInterfacesArrays() {
  TSingletonMetaInfo::GetMetaInfo(IInstanciateurArray::IID, u"IInstanciateurArray");
  TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeElements::IID, u"IAvecMetaInfoTypeElements");
  TSingletonMetaInfo::GetMetaInfo(IAvecClasseArray::IID, u"IAvecClasseArray");
  return true;
}
// Its initialisation runs the declarations at program start; the value itself carries no
// information.
[[maybe_unused]] const bool GInterfacesArraysDeclarees = DeclarerInterfacesArrays();
}  // namespace

}  // namespace tessaron
