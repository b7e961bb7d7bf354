// Service method descriptions, their forms and their automatic construction.
#include "foundation/services/InfoServiceInvocable.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/services/InfoServiceInvocableDifferee.h"
#include "foundation/services/Ressources.h"

namespace tessaron {

namespace {

// A count read from a stream: not negative, and not more items (of at least
// one byte each) than the stream still holds.
int32_t NombreLu(IFormatter* AFormateur) {
  int32_t LNombre = 0;
  // A count that reads as -1 means no items.
  if (AFormateur->LireInteger(LNombre) == -1) return 0;
  // Checked before the caller sizes its vector, so an absurd count raises EReadError instead of
  // causing a huge allocation. A count of 5 with 3 bytes left is refused.
  if (LNombre < 0 || LNombre > AFormateur->GetFlux()->Restant())
    throw EReadError(Charger(RS_ErreurLectureFlux));
  return LNombre;
}

// Types whose values the original's memory manager counts or frees.
bool EstGere(const TInfoType* AType) {
  switch (AType->Genre) {
    case tkLString:
    case tkWString:
    case tkUString:
    case tkVariant:
    case tkInterface:
    case tkDynArray:
      return true;
    case tkRecord:
      // One managed field, at any depth of nested records or arrays, makes the whole record
      // managed; a record without fields is not.
      return std::any_of(AType->Champs.begin(), AType->Champs.end(),
                         [](const TInfoChampType& c) { return EstGere(c.Type); });
    case tkArray:
      // An array whose element type is not described counts as unmanaged.
      return AType->TypeElement && EstGere(AType->TypeElement);
    default:
      return false;
  }
}

// Whether a result of the type comes back in the result register.
bool ResultatDansEax(const TInfoType* AType) {
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkClass:
    case tkWChar:
      return true;
    case tkSet:
      return AType->Taille32 < 5;  // a set of 3 bytes counts as 4
    case tkRecord:
      // A 4-byte record of plain integers qualifies, but one of the same size holding a string
      // does not. Kinds not listed, such as strings and floats, fall to the default and come back
      // through an out parameter.
      return !EstGere(AType) && AType->Taille32 <= 4;
    default:
      return false;
  }
}

// The modes of a parameter from its passing flags.
TypeModesParametre ModesParametre(uint8_t ADrapeaux, const TInfoType* AType,
                                  const TInfoParametreServiceInvocable& AInfo) {
  // A by-value open array (its flag alone) is an in parameter like any
  // by-value argument: without a mode it would never be sent.
  if (ADrapeaux == 0 || ADrapeaux == pfArray) return {mpEntrant};
  // Only when this flag stands alone: the value returns in place without being by reference, the
  // one case here for which RetourSurPlace is true.
  if (ADrapeaux == pfAddress) return {mpEntrant, mpSortant};
  // The order of the tests decides combinations: pfVar is looked at before pfConst, and pfConst
  // before pfOut.
  if (ADrapeaux & pfVar) return {mpEntrant, mpSortant, mpParReference};
  if (ADrapeaux & pfConst) {
    // Asks the serialiser for the size, so AInfo must already have one. An 8-byte const record
    // goes by reference, while an 8-byte const float, or a const open array, remains a plain in
    // parameter.
    if (!(ADrapeaux & pfArray) && AType->Genre != tkFloat && AInfo.TailleMemoireEx() > 4)
      return {mpEntrant, mpParReference};
    return {mpEntrant};
  }
  if (ADrapeaux & pfOut) return {mpSortant, mpParReference};
  return {};
}

// AElement is the type of one element, not of the array, and the array serialiser is bound to that
// element type.
IPtr<ISerialisateurParametre> SerialisateurTableauOuvert(const TInfoType* AElement) {
  auto s = Nouveau<TSerialisateurParametreTableauOuvert>();
  s->SetSerialisateurElement(CreerSerialisateurParametre(AElement));
  s->LierTypeLocal(AElement);
  return s;
}

// The description of one parameter (or of the result) in the frame.
void DecrireParametre(TInfoMethodeServiceInvocable& AMethode, TInfoParametreServiceInvocable& AInfo,
                      const UString& ANom, uint8_t ADrapeaux, const TInfoType* AType) {
  AInfo.FNom = ANom;
  // Set before SetSerialisateur, which uses it to bind a serialiser that has no type yet. For an
  // open array this is the element type.
  AInfo.FType = AType;
  AInfo.SetSerialisateur((ADrapeaux & pfArray) ? SerialisateurTableauOuvert(AType)
                                               : CreerSerialisateurParametre(AType));
  // Must come before ModesParametre, which may ask the serialiser for the size of the value.
  if (!AInfo.FSerialisateur) throw EInvalidOperation(Format(RS_ParametreSansSerialisateur, {ANom}));
  AInfo.FModes = ModesParametre(ADrapeaux, AType, AInfo);
  // Offsets start at 8 and follow the order of the calls: if the first parameter takes 4 bytes,
  // the next lies at 12. Parameters must therefore be described in declaration order.
  AInfo.FOffset = AMethode.FTaillePile + 8;
  // By reference, only an address is counted, whatever the size of the value. By value, the size
  // is rounded up to a multiple of 4, so 5 bytes take 8.
  AMethode.FTaillePile += AInfo.FModes.Contient(mpParReference) ? 4 : AInfo.TailleSurPile();
}

}  // namespace

// ---------------------------------------------------------------------------

void TInfoMethodeServiceInvocable::CreerInfoParametres(int32_t ANombre) {
  // Numbering begins at the first new description, so earlier ones keep their index. A
  // description's index equals its place in the list, which is what a TCadreAppel expects, with
  // the result at 0 when there is one.
  int32_t LPremier = FInfoParametres.CreerInfoParametres(ANombre);
  for (int32_t i = LPremier; i < FInfoParametres.Nombre(); ++i)
    FInfoParametres[i]->FIndiceCadre = i;
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetIEmeInfoParametre(
    int32_t AIndice) const {
  // The list's operator[] does not check its index; this is the checked access.
  if (AIndice < 0 || AIndice >= FInfoParametres.Nombre())
    throw ERangeError(Format(RS_IndiceMethodeHorsLimites, {AIndice}));
  return FInfoParametres[AIndice];
}

TypeListeInfoParametresServiceInvocable TInfoMethodeServiceInvocable::GetListeInfoParametreDeNom(
    const UString& ANom) const {
  // Does not own what it names: the returned list is usable only while this method description
  // keeps its parameters.
  TypeListeInfoParametresServiceInvocable LListe;
  FInfoParametres.GetListeInfoParametreDeNom(ANom, LListe);
  return LListe;
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametre(
    const UString& ANom) const {
  auto LListe = GetListeInfoParametreDeNom(ANom);
  // The deepest description comes first in the list: for "Client.Nom" this is Nom, not Client.
  // Null when the path leads nowhere.
  return LListe.Nombre() ? LListe[0] : nullptr;
}

IPtr<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(
    const UString& ANom) const {
  auto* i = GetInfoParametre(ANom);
  // Null both when the name is not found and when the parameter has no serialiser.
  return i ? i->FSerialisateur : nullptr;
}

// A dotted name reaches a description held by a record's or an array's serialiser, so the change
// affects every description sharing that serialiser. This is why CopierModele does not share
// serialisers with sub-parameters.
void TInfoMethodeServiceInvocable::SetSerialisateurParametre(
    const UString& ANom, const IPtr<ISerialisateurParametre>& ASerialisateur) {
  auto* i = GetInfoParametre(ANom);
  if (!i) throw EListError(Format(RS_ElementIntrouvable, {ANom}));
  i->SetSerialisateur(ASerialisateur);
}

// Reserves the interface's 4 bytes at the current position, so it must be called after the result
// is described and before the parameters. With no result on the stack the interface lies at 8 and
// the first parameter at 12; with one, the result is at 8, the interface at 12 and the first
// parameter at 16.
void TInfoMethodeServiceInvocable::NoterParametreInterface() {
  FOffsetInterface = FTaillePile + 8;
  FTaillePile += 4;
}

void TInfoMethodeServiceInvocable::LierTypesLocaux(const TInfoMethodeType& AMethode) {
  // The result, when there is one, occupies description 0 and shifts the parameters by one:
  // Parametres[0] is then bound to description 1.
  const int32_t LDecalage = AMethode.TypeResultat ? 1 : 0;
  // Compared before any binding, so a method whose parameter count differs is refused with its
  // descriptions unchanged.
  if (FInfoParametres.Nombre() != static_cast<int32_t>(AMethode.Parametres.size()) + LDecalage)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {FNom}));
  if (AMethode.TypeResultat) FInfoParametres[0]->LierTypeLocal(AMethode.TypeResultat);
  for (size_t k = 0; k < AMethode.Parametres.size(); ++k)
    FInfoParametres[static_cast<int32_t>(k) + LDecalage]->LierTypeLocal(
        AMethode.Parametres[k].Type);
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* AFormateur,
                                              TCustomFormatSerialisation* AFormat) const {
  AFormateur->EcrireString(FNom);
  AFormateur->EcrireInteger(FTaillePile);
  AFormateur->EcrireBooleen(FResultatDansEax);
  // Written as a signed integer and cast back in Deserialiser: a value with its top bit set
  // travels as a negative number and returns unchanged. The trace writes it unsigned.
  AFormateur->EcrireInteger(static_cast<int32_t>(FAutorisationsSpeciales));
  AFormateur->EcrireInteger(FOffsetInterface);
  FInfoParametres.Serialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AFormat) {
  AFormateur->LireString(FNom);
  AFormateur->LireInteger(FTaillePile);
  AFormateur->LireBooleen(FResultatDansEax);
  int32_t LAutorisations = 0;
  if (AFormateur->LireInteger(LAutorisations) != -1)
    FAutorisationsSpeciales = static_cast<uint32_t>(LAutorisations);
  AFormateur->LireInteger(FOffsetInterface);
  FInfoParametres.Deserialiser(AFormateur, AFormat);
  // The stream does not carry the index, and the list creates its descriptions with -1. Without
  // this loop GetAdresseValeurSurPile would refuse each of them.
  for (int32_t i = 0; i < FInfoParametres.Nombre(); ++i) FInfoParametres[i]->FIndiceCadre = i;
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                       TCustomFormatSerialisation* AFormat) const {
  EcrireElement(AFormateur, u"Classe",
                [&] { AFormateur->EcrireString(u"TInfoMethodeServiceInvocable"); });
  EcrireElement(AFormateur, u"Nom", [&] { AFormateur->EcrireString(FNom); });
  EcrireElement(AFormateur, u"TaillePile", [&] { AFormateur->EcrireInteger(FTaillePile); });
  EcrireElement(AFormateur, u"ResultatDansEax",
                [&] { AFormateur->EcrireBooleen(FResultatDansEax); });
  EcrireElement(AFormateur, u"AutorisationsSpeciales",
                [&] { AFormateur->EcrireCardinal(FAutorisationsSpeciales); });
  EcrireElement(AFormateur, u"OffsetInterface",
                [&] { AFormateur->EcrireInteger(FOffsetInterface); });
  EcrireElement(AFormateur, u"Parametres",
                [&] { FInfoParametres.SerialiserPourTrace(AFormateur, AFormat); });
}

// ---------------------------------------------------------------------------

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDIndice(int32_t AIndice) {
  if (AIndice < 0 || AIndice >= GetNombreMethodes())
    throw ERangeError(Format(RS_IndiceMethodeHorsLimites, {AIndice}));
  return FMethodes[static_cast<size_t>(AIndice)].get();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(const UString& ANom) {
  // Callers nearly always give the declared spelling: that first.
  for (auto& m : FMethodes)
    if (m->FNom == ANom) return m.get();
  // Reached only when no spelling matches exactly, so two methods differing only in case are each
  // found under their own name. Otherwise the first match in method order wins.
  for (auto& m : FMethodes)
    if (EgalMajusculesLocale(m->FNom, ANom)) return m.get();
  return nullptr;
}

// A parameter that is only out, including a described result, rules out asynchronous calls in both
// modes. One that is in and out, such as a var parameter, is refused only when AStrict is true. A
// single such parameter in one method decides for the whole interface.
bool TInfoServiceInvocable::AppelAsynchronePossible(bool AStrict) {
  for (auto& m : FMethodes)
    for (auto* p : m->FInfoParametres.FInfoParametres)
      if (p->FModes.Contient(mpSortant) && (AStrict || !p->FModes.Contient(mpEntrant)))
        return false;
  return true;
}

void TInfoServiceInvocable::SetNombreMethodes(int32_t ANombre) {
  // A negative number counts as 0. Shrinking destroys the descriptions at the end; growing keeps
  // the existing ones.
  FMethodes.resize(static_cast<size_t>(std::max(ANombre, 0)));
  // resize adds null pointers. Filling them keeps the rule that no entry is null, on which the
  // loops over FMethodes rely.
  for (auto& m : FMethodes)
    if (!m) m = std::make_unique<TInfoMethodeServiceInvocable>();
}

void TInfoServiceInvocable::Serialiser(IFormatter* AFormateur,
                                       TCustomFormatSerialisation* AFormat) {
  AFormateur->EcrireGuid(FGuid);
  AFormateur->EcrireString(FNomService);
  AFormateur->EcrireInteger(GetNombreMethodes());
  for (auto& m : FMethodes) m->Serialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                         TCustomFormatSerialisation* AFormat) {
  AFormateur->LireGuid(FGuid);
  AFormateur->LireString(FNomService);
  // Entries that already exist are kept and read over; only the missing ones are created.
  SetNombreMethodes(NombreLu(AFormateur));
  for (auto& m : FMethodes) m->Deserialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AFormat) {
  EcrireElement(AFormateur, u"GuidService", [&] { AFormateur->EcrireGuid(FGuid); });
  EcrireElement(AFormateur, u"NomService", [&] { AFormateur->EcrireString(FNomService); });
  EcrireElement(AFormateur, u"Methodes", [&] {
    for (auto& m : FMethodes)
      EcrireElement(AFormateur, u"Methode", [&] { m->SerialiserPourTrace(AFormateur, AFormat); });
  });
}

void TInfoServiceInvocable::LierTypesLocaux(const TInfoType* AInterface) {
  if (!AInterface || !AInterface->Invocable)
    throw EInvalidOperation(Format(RS_InterfaceNonDecrite, {FNomService}));
  const auto& LMethodes = AInterface->Invocable->Methodes();
  // The 3 extra entries are QueryInterface, _AddRef and _Release, which come first in FMethodes
  // but are not listed by Methodes(). An interface declaring 2 methods needs 5 descriptions, and
  // its first method is bound to entry 3.
  if (GetNombreMethodes() != static_cast<int32_t>(LMethodes.size()) + 3)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {FNomService}));
  for (size_t k = 0; k < LMethodes.size(); ++k) FMethodes[k + 3]->LierTypesLocaux(LMethodes[k]);
}

// ---------------------------------------------------------------------------

namespace {

// The description of AInterface's methods as this program declares them,
// written into AInfo (which has no methods yet).
void DecrireInterface(TInfoServiceInvocable& AInfo, const TInfoType* AInterface) {
  AInfo.FGuid = AInterface->GuidInterface;
  AInfo.FNomService = AInterface->Nom;
  const auto& LMethodes = AInterface->Invocable->Methodes();
  AInfo.SetNombreMethodes(static_cast<int32_t>(LMethodes.size()) + 3);
  const char16_t* const KIInterface[3] = {u"QueryInterface", u"_AddRef", u"_Release"};
  // These three get only a name and a stack size. They have no parameter descriptions, so loops
  // over parameters pass them by.
  for (int k = 0; k < 3; ++k) {
    AInfo.FMethodes[static_cast<size_t>(k)]->FNom = KIInterface[k];
    AInfo.FMethodes[static_cast<size_t>(k)]->FTaillePile = k == 0 ? 12 : 4;
  }
  for (size_t k = 0; k < LMethodes.size(); ++k) {
    const TInfoMethodeType& t = LMethodes[k];
    TInfoMethodeServiceInvocable& m = *AInfo.FMethodes[k + 3];
    m.FNom = t.Nom;
    const int32_t LDecalage = t.TypeResultat ? 1 : 0;
    // All descriptions are created first so that the frame indexes are settled; the stack offsets
    // are then assigned in the order of the steps below.
    m.CreerInfoParametres(static_cast<int32_t>(t.Parametres.size()) + LDecalage);
    if (t.TypeResultat) {
      m.FResultatDansEax = ResultatDansEax(t.TypeResultat);
      TInfoParametreServiceInvocable& r = *m.FInfoParametres[0];
      // A register result takes no stack: its offset stays 0 and FTaillePile does not move. Any
      // other result is described like an out parameter, by reference, and takes the first 4
      // bytes.
      if (m.FResultatDansEax) {
        r.FNom = u"Result";
        r.FType = t.TypeResultat;
        r.SetSerialisateur(CreerSerialisateurParametre(t.TypeResultat));
        r.FModes = {mpSortant};
        r.FOffset = 0;
      } else {
        DecrireParametre(m, r, u"Result", pfOut, t.TypeResultat);
      }
    }
    // Its place between result and parameters fixes the offset of the interface and of each
    // parameter after it.
    m.NoterParametreInterface();
    for (size_t p = 0; p < t.Parametres.size(); ++p) {
      const TInfoParametreMethode& a = t.Parametres[p];
      DecrireParametre(m, *m.FInfoParametres[static_cast<int32_t>(p) + LDecalage], a.Nom,
                       a.Drapeaux, a.Type);
    }
  }
}

// An interface's description made once for the process, which each new
// description of the interface copies. Its serialisers without
// sub-parameters hold nothing a service changes in place (a service sets
// another serialiser on the parameter): the copies share them. One with
// sub-parameters (records, arrays) is made anew for each copy, since a
// service may set a serialiser on one of its fields or elements.
struct TModeleDescription {
  IPtr<TInfoServiceInvocable> Info;
  // Per method, per parameter: whether its serialiser is made for each copy.
  std::vector<std::vector<bool>> Propres;
};

const TModeleDescription& ModeleDescription(const TInfoType* AInterface) {
  struct TModeles {
    std::mutex Verrou;
    std::unordered_map<const TInfoType*, std::unique_ptr<const TModeleDescription>> ParType;
  };
  // Never freed: its descriptions live as long as the type descriptions.
  static TModeles* const LModeles = new TModeles;
  // Held while the model is built, so threads asking for the same interface wait and then find one
  // finished model. Since a std::mutex cannot be taken twice by one thread, nothing called by
  // DecrireInterface may come back here.
  const std::lock_guard LVerrou(LModeles->Verrou);
  // Creates a null entry when the type is new; null therefore means that the model is still to be
  // made. References to map elements survive a rehash.
  auto& LModele = LModeles->ParType[AInterface];
  if (LModele) return *LModele;
  auto n = std::make_unique<TModeleDescription>();
  n->Info = Nouveau<TInfoServiceInvocable>();
  try {
    DecrireInterface(*n->Info, AInterface);
  } catch (...) {
    // Removes the null entry just created. The next request builds the model again, and raises
    // again if the cause remains.
    LModeles->ParType.erase(AInterface);
    throw;
  }
  for (const auto& m : n->Info->FMethodes) {
    // One row per method, in the order of FMethodes, with one flag per parameter. The first three
    // rows are empty; keeping them lets CopierModele use the same index for both.
    std::vector<bool>& p = n->Propres.emplace_back();
    for (auto* i : m->FInfoParametres.FInfoParametres)
      p.push_back(Supports<ISerialisateurAvecSousParametres>(i->FSerialisateur) != nullptr);
  }
  // Stored only when description and flags are complete. Callers use the returned reference after
  // the lock is released, so a stored model must be neither changed nor removed.
  LModele = std::move(n);
  return *LModele;
}

// The default serialiser of parameter AIndice of a declared method, as
// DecrireInterface makes it.
IPtr<ISerialisateurParametre> SerialisateurNeuf(const TInfoMethodeType& AMethode, int32_t AIndice) {
  const int32_t LDecalage = AMethode.TypeResultat ? 1 : 0;
  // Index 0 is the result when the method has one. Index 2 then means Parametres[1]; without a
  // result it means Parametres[2].
  if (AIndice < LDecalage) return CreerSerialisateurParametre(AMethode.TypeResultat);
  const TInfoParametreMethode& a = AMethode.Parametres[static_cast<size_t>(AIndice - LDecalage)];
  return (a.Drapeaux & pfArray) ? SerialisateurTableauOuvert(a.Type)
                                : CreerSerialisateurParametre(a.Type);
}

}  // namespace

namespace {

void VerifierInterfaceDecrite(const TInfoType* AInterface) {
  // A null type is tested first, and the message then shows "?" in place of a name.
  if (!AInterface || AInterface->Genre != tkInterface || !AInterface->Invocable)
    throw EInvalidOperation(
        Format(RS_InterfaceNonDecrite, {AInterface ? AInterface->Nom : UString(u"?")}));
}

// AInfo (without methods) becomes a copy of AInterface's model.
void CopierModele(TInfoServiceInvocable& AInfo, const TInfoType* AInterface) {
  const TModeleDescription& LModele = ModeleDescription(AInterface);
  const TInfoServiceInvocable& d = *LModele.Info;
  // Needed because remade serialisers are built from the declared types rather than from the
  // model's serialisers.
  const auto& LMethodes = AInterface->Invocable->Methodes();
  AInfo.FGuid = d.FGuid;
  AInfo.FNomService = d.FNomService;
  AInfo.SetNombreMethodes(static_cast<int32_t>(d.FMethodes.size()));
  for (size_t k = 0; k < d.FMethodes.size(); ++k) {
    const TInfoMethodeServiceInvocable& s = *d.FMethodes[k];
    TInfoMethodeServiceInvocable& m = *AInfo.FMethodes[k];
    m.FNom = s.FNom;
    m.FTaillePile = s.FTaillePile;
    m.FResultatDansEax = s.FResultatDansEax;
    m.FAutorisationsSpeciales = s.FAutorisationsSpeciales;
    m.FOffsetInterface = s.FOffsetInterface;
    // Gives each new description its frame index, so FIndiceCadre is not copied below. The method
    // must start without parameters: new ones are appended, while the loop fills from index 0.
    m.CreerInfoParametres(s.GetNombreParametres());
    for (int32_t i = 0; i < s.GetNombreParametres(); ++i) {
      const TInfoParametreServiceInvocable& a = *s.FInfoParametres[i];
      TInfoParametreServiceInvocable& p = *m.FInfoParametres[i];
      p.FNom = a.FNom;
      p.FOffset = a.FOffset;
      p.FModes = a.FModes;
      p.FNePasLibererLaValeur = a.FNePasLibererLaValeur;
      p.FPlusieursParametres = a.FPlusieursParametres;
      p.FOffsetLocal = a.FOffsetLocal;
      // Set before SetSerialisateur, which binds a new serialiser to this type if it is not bound
      // yet.
      p.FType = a.FType;
      // The subtraction k - 3 cannot go below zero, since the first three methods have no
      // parameters and never enter this loop. A shared serialiser is assigned directly instead: it
      // was set up with the model, and binding it again would affect all the copies.
      if (LModele.Propres[k][static_cast<size_t>(i)])
        p.SetSerialisateur(SerialisateurNeuf(LMethodes[k - 3], i));
      else
        p.FSerialisateur = a.FSerialisateur;
    }
  }
}

}  // namespace

// Copies the methods at once, unlike TInfoServiceInvocableDifferee, which waits until they are
// asked for.
TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TInfoType* AInterface) {
  VerifierInterfaceDecrite(AInterface);
  CopierModele(*this, AInterface);
}

// ---------------------------------------------------------------------------

TInfoServiceInvocableDifferee::TInfoServiceInvocableDifferee(
    const TInfoType* AInterface, std::function<void(IInfoServiceInvocable*)> AFinir)
    : FInterface(AInterface), FFinir(std::move(AFinir)) {
  VerifierInterfaceDecrite(AInterface);
  // The model now: a parameter without serialiser raises here, as at once.
  const TInfoServiceInvocable& d = *ModeleDescription(AInterface).Info;
  // Identity, name and method count are taken from the model now; the method descriptions
  // themselves wait for Faire.
  FGuid = d.FGuid;
  FNomService = d.FNomService;
  FNombreMethodes = static_cast<int32_t>(d.FMethodes.size());
}

void TInfoServiceInvocableDifferee::Faire() {
  // The usual path once the work is done, without a lock. The acquire pairs with the release store
  // at the end of this method: a thread that reads true also sees the completed methods.
  if (FFaite.load(std::memory_order_acquire)) return;
  // FEnCours can be seen true only by the thread already inside, when FFinir calls back into this
  // object. That thread takes FVerrou a second time, so the lock must be one that allows this.
  const std::lock_guard LVerrou(FVerrou);
  // Asked by the adjustments themselves: the methods are there.
  if (FFaite.load(std::memory_order_relaxed) || FEnCours) return;
  FEnCours = true;
  try {
    // Copied before FFinir runs, so the adjustments find the methods through the ordinary
    // accessors. Those call Faire again, which returns at once because FEnCours is set.
    CopierModele(*this, FInterface);
    if (FFinir) FFinir(this);
  } catch (...) {
    // Drops methods that may be half copied or half adjusted, since CopierModele must start from
    // none. FFaite stays false and FFinir is kept, so the next request starts over.
    FMethodes.clear();
    FEnCours = false;
    throw;
  }
  // Called at most once with success; clearing it also releases whatever it captured.
  FFinir = nullptr;
  FEnCours = false;
  // Stored last: from this moment other threads skip the lock, so nothing may be left to change.
  FFaite.store(true, std::memory_order_release);
}

TInfoMethodeServiceInvocable* TInfoServiceInvocableDifferee::GetInfoMethodeDIndice(
    int32_t AIndice) {
  // The base class would otherwise index an FMethodes that is not filled yet.
  Faire();
  return TInfoServiceInvocable::GetInfoMethodeDIndice(AIndice);
}

TInfoMethodeServiceInvocable* TInfoServiceInvocableDifferee::GetInfoMethodeDeNom(
    const UString& ANom) {
  Faire();
  return TInfoServiceInvocable::GetInfoMethodeDeNom(ANom);
}

bool TInfoServiceInvocableDifferee::AppelAsynchronePossible(bool AStrict) {
  // With FMethodes still empty the base class would find no out parameter and answer true for any
  // interface.
  Faire();
  return TInfoServiceInvocable::AppelAsynchronePossible(AStrict);
}

void TInfoServiceInvocableDifferee::Serialiser(IFormatter* AFormateur,
                                               TCustomFormatSerialisation* AFormat) {
  // The base class writes the methods by walking FMethodes, so they must be there, adjustments
  // included, before it starts.
  Faire();
  TInfoServiceInvocable::Serialiser(AFormateur, AFormat);
}

void TInfoServiceInvocableDifferee::Deserialiser(IFormatter* AFormateur,
                                                 TCustomFormatSerialisation* AFormat) {
  // Done before reading although the methods are about to be read over: FFaite is then true, and
  // no later request can copy the model on top of what came from the stream.
  Faire();
  TInfoServiceInvocable::Deserialiser(AFormateur, AFormat);
  // The stream may hold another number of methods than the model did, so the count kept apart is
  // brought back in line with FMethodes.
  FNombreMethodes = TInfoServiceInvocable::GetNombreMethodes();
}

void TInfoServiceInvocableDifferee::SerialiserPourTrace(IFormatter* AFormateur,
                                                        TCustomFormatSerialisation* AFormat) {
  // Without this the "Methodes" element would be traced empty for a description not yet used.
  Faire();
  TInfoServiceInvocable::SerialiserPourTrace(AFormateur, AFormat);
}

}  // namespace tessaron
