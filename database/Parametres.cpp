// Typed parameters, their meta-information links, the parameter dictionary
// and the element-only serialisation strategy.
#include "database/Parametres.h"

#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/Ressources.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// The value type's description comes in as a counted reference, moved into the member, so the
// destructor can still reach the link attached to it. The class description comes in as a plain
// pointer.
TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(IMetaInfoClasse* AMetaInfoClasse,
                                                 IPtr<IMetaInfo> AMetaInfoTypeDonnee)
    : TObjetInterfacable(true),
      FMetaInfoClasse(AMetaInfoClasse),
      FMetaInfoTypeDonnee(std::move(AMetaInfoTypeDonnee)) {}

// The link is cleared only while it still names this class. If the value type has meanwhile been
// tied to another parameter class, that newer link must survive the end of this one.
TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  // The class description is going: its value type must not point at it any more.
  if (auto LLien = Supports<IAvecClasseParametre>(FMetaInfoTypeDonnee))
    if (LLien->GetMetaInfoClasseParametre() == FMetaInfoClasse)
      LLien->SetMetaInfoClasseParametre(nullptr);
}

// ---------------------------------------------------------------------------

void TCustomParametre::Assigner(ICustomParametre* ASource) {
  // A null source gets the same error as an object of the wrong interface, raised before any
  // member is written.
  if (!ASource) ErreurInterfaceNonSupportee(ICustomParametre::NomInterface);
  // Only the name and the ownership flag are copied at this level; the value is left alone, since
  // its type is unknown here. TParametreObject replaces this method entirely because it must not
  // inherit the source's flag.
  FNom = ASource->GetNom();
  FLibererValeur = ASource->GetLibererValeur();
}

// Name, flag and value are written one after the other with no element names around them, so
// position alone identifies them. Any change of order or type here must be mirrored in
// Deserialiser.
void TCustomParametre::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireString(FNom);
  AFormatter->EcrireBooleen(FLibererValeur);
  SerialiserValeur(AFormatter, AFormat);
}

// The flag is read before the value so that DeserialiserValeur has the last word on it:
// TParametreObject sets it to true after reading an object, whatever the stream said.
void TCustomParametre::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  AFormatter->LireString(FNom);
  AFormatter->LireBooleen(FLibererValeur);
  DeserialiserValeur(AFormatter, AFormat);
}

// Writes the value alone, without name or flag. TFSElements ends up here for objects that support
// IFSElements.
void TCustomParametre::SerialiserElements(IFormatter* AFormatter,
                                          TCustomFormatSerialisation* AFormat) {
  SerialiserValeur(AFormatter, AFormat);
}

// Counterpart of SerialiserElements: the name is not in the stream, so the parameter keeps the one
// it already had. The flag changes only if DeserialiserValeur changes it.
void TCustomParametre::DeserialiserElements(IFormatter* AFormatter,
                                            TCustomFormatSerialisation* AFormat) {
  DeserialiserValeur(AFormatter, AFormat);
}

// Unlike Serialiser, wraps each part in a named element, so the result is not in the layout
// Deserialiser expects. Each DebutElementEcriture needs its FinElementEcriture before the next
// element starts.
void TCustomParametre::SerialiserPourTrace(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  AFormatter->DebutElementEcriture(u"Nom");
  AFormatter->EcrireString(FNom);
  AFormatter->FinElementEcriture();
  AFormatter->DebutElementEcriture(u"LibererValeur");
  AFormatter->EcrireBooleen(FLibererValeur);
  AFormatter->FinElementEcriture();
  AFormatter->DebutElementEcriture(u"Valeur");
  SerialiserValeur(AFormatter, AFormat);
  AFormatter->FinElementEcriture();
}

// Ties a parameter class and its value type in both directions: the class description receives the
// value type, and the value type receives a link back to the class. Returns the class description,
// whether or not it was already tied.
IPtr<IMetaInfoClasse> TCustomParametre::LierMetaInfoClasse(
    const TClasse& AClasse, IPtr<IMetaInfo> (*ADeclarerMetaInfoValeur)()) {
  // Held from the test to the last link, so that two threads cannot both find the class untied and
  // attach the interface twice. DeclarerParametres calls this method with its own TVerrouMetaInfo
  // alive, so the lock must allow nesting in one thread.
  TVerrouMetaInfo LVerrou;
  auto LClasse = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
  // Makes repeated calls harmless: a class already tied is returned before the value type's
  // function is even called.
  if (Supports<IAvecMetaInfoTypeDonnee>(LClasse)) return LClasse;
  auto LValeur = ADeclarerMetaInfoValeur();
  LClasse->AjouterInterface(IAvecMetaInfoTypeDonnee::IID,
                            Nouveau<TAvecMetaInfoTypeDonnee>(LClasse.get(), LValeur));
  // A value type can already carry a link, either from another parameter class or from one since
  // destroyed, whose destructor sets the link to null but leaves it attached. Such a link is
  // notified; a second one is never added.
  if (auto LLien = Supports<IAvecClasseParametre>(LValeur))
    LLien->NotifierClasseParametre(LClasse.get());
  else
    LValeur->AjouterInterface(IAvecClasseParametre::IID,
                              Nouveau<TAvecClasseParametre>(LClasse.get()));
  return LClasse;
}

// ---------------------------------------------------------------------------

namespace {
// Callers name T and I, while V is deduced from the value.
template <class T, class I, class V>
IPtr<I> CreerParametre(const V& AValeur, const UString& ANom) {
  // The counted pointer holds the parameter from the start, so an exception in SetValeur or SetNom
  // releases it.
  IPtr<I> LParametre = Nouveau<T>(true);
  LParametre->SetValeur(AValeur);
  LParametre->SetNom(ANom);
  return LParametre;
}
}  // namespace

IPtr<IParametreBooleen> CreerParametreBooleen(bool AValeur, const UString& ANom) {
  return CreerParametre<TParametreBooleen, IParametreBooleen>(AValeur, ANom);
}
IPtr<IParametreByteArray> CreerParametreByteArray(const TByteDynArray& AValeur,
                                                  const UString& ANom) {
  return CreerParametre<TParametreByteArray, IParametreByteArray>(AValeur, ANom);
}
IPtr<IParametreCardinal> CreerParametreCardinal(uint32_t AValeur, const UString& ANom) {
  return CreerParametre<TParametreCardinal, IParametreCardinal>(AValeur, ANom);
}
IPtr<IParametreDateTime> CreerParametreDateTime(TDateTime AValeur, const UString& ANom) {
  return CreerParametre<TParametreDateTime, IParametreDateTime>(AValeur, ANom);
}
IPtr<IParametreInt64> CreerParametreInt64(int64_t AValeur, const UString& ANom) {
  return CreerParametre<TParametreInt64, IParametreInt64>(AValeur, ANom);
}
IPtr<IParametreInteger> CreerParametreInteger(int32_t AValeur, const UString& ANom) {
  return CreerParametre<TParametreInteger, IParametreInteger>(AValeur, ANom);
}
IPtr<IParametreReal> CreerParametreReal(double AValeur, const UString& ANom) {
  return CreerParametre<TParametreReal, IParametreReal>(AValeur, ANom);
}
IPtr<IParametreString> CreerParametreString(const UString& AValeur, const UString& ANom) {
  return CreerParametre<TParametreString, IParametreString>(AValeur, ANom);
}

// ---------------------------------------------------------------------------

void TDictionnaireParametres::Ajouter(const UString& ANom,
                                      const IPtr<ICustomParametre>& AParametre) {
  // On a duplicate name, emplace leaves the first parameter in place and the call raises. The key
  // is ANom, which is not compared with the parameter's own GetNom.
  if (!FParametres.emplace(ANom, AParametre).second)
    throw EListError(Charger(RS_DoublonsNonAutorises));
}

// An unknown name gives null, not an exception, so callers must test the result.
IPtr<ICustomParametre> TDictionnaireParametres::GetParametre(const UString& ANomParametre) const {
  auto it = FParametres.find(ANomParametre);
  return it == FParametres.end() ? nullptr : it->second;
}

// Has three outcomes: an unknown name returns false and leaves AValeur untouched, a parameter of
// another type raises, and a match fills AValeur. For example, TryGetInteger on a name that holds
// a string parameter raises; it does not return false.
template <class I, class T>
bool TDictionnaireParametres::TryGet(const UString& ANomParametre, T& AValeur) const {
  auto it = FParametres.find(ANomParametre);
  if (it == FParametres.end()) return false;
  auto LParametre = Supports<I>(it->second);
  // Must not return, because the next line dereferences the pointer.
  if (!LParametre) ErreurInterfaceNonSupportee(I::NomInterface);
  AValeur = LParametre->GetValeur();
  return true;
}

// The return type follows I::GetValeur, which therefore has to return by value: LValeur is
// declared with that exact type and then assigned by TryGet.
template <class I>
auto TDictionnaireParametres::Get(const UString& ANomParametre) const
    -> decltype(std::declval<I&>().GetValeur()) {
  decltype(std::declval<I&>().GetValeur()) LValeur{};
  // Only the missing name is handled here; the error for a wrong type comes straight out of
  // TryGet.
  if (!TryGet<I>(ANomParametre, LValeur))
    throw EExceptionLectureFichier(Nouveau<TErreur>(Charger(RS_NomParametreInconnu)));
  return LValeur;
}

// This and the following TryGet methods only choose the interface. No conversion takes place, so
// the method called must match the type of the stored parameter.
bool TDictionnaireParametres::TryGetBooleen(const UString& n, bool& v) const {
  return TryGet<IParametreBooleen>(n, v);
}
bool TDictionnaireParametres::TryGetInteger(const UString& n, int32_t& v) const {
  return TryGet<IParametreInteger>(n, v);
}
bool TDictionnaireParametres::TryGetCardinal(const UString& n, uint32_t& v) const {
  return TryGet<IParametreCardinal>(n, v);
}
bool TDictionnaireParametres::TryGetString(const UString& n, UString& v) const {
  return TryGet<IParametreString>(n, v);
}
bool TDictionnaireParametres::TryGetReal(const UString& n, double& v) const {
  return TryGet<IParametreReal>(n, v);
}
bool TDictionnaireParametres::TryGetDateTime(const UString& n, TDateTime& v) const {
  return TryGet<IParametreDateTime>(n, v);
}
bool TDictionnaireParametres::TryGetInt64(const UString& n, int64_t& v) const {
  return TryGet<IParametreInt64>(n, v);
}
bool TDictionnaireParametres::TryGetIntegerArray(const UString& n, TIntegerDynArray& v) const {
  return TryGet<IParametreIntegerArray>(n, v);
}
bool TDictionnaireParametres::TryGetByteArray(const UString& n, TByteDynArray& v) const {
  return TryGet<IParametreByteArray>(n, v);
}

// The Get family is for mandatory parameters: an absent name raises EExceptionLectureFichier,
// where the TryGet methods return false.
bool TDictionnaireParametres::GetBooleen(const UString& n) const {
  return Get<IParametreBooleen>(n);
}
int32_t TDictionnaireParametres::GetInteger(const UString& n) const {
  return Get<IParametreInteger>(n);
}
uint32_t TDictionnaireParametres::GetCardinal(const UString& n) const {
  return Get<IParametreCardinal>(n);
}
UString TDictionnaireParametres::GetString(const UString& n) const {
  return Get<IParametreString>(n);
}
double TDictionnaireParametres::GetReal(const UString& n) const {
  return Get<IParametreReal>(n);
}
TDateTime TDictionnaireParametres::GetDateTime(const UString& n) const {
  return Get<IParametreDateTime>(n);
}
int64_t TDictionnaireParametres::GetInt64(const UString& n) const {
  return Get<IParametreInt64>(n);
}
TIntegerDynArray TDictionnaireParametres::GetIntegerArray(const UString& n) const {
  return Get<IParametreIntegerArray>(n);
}
TByteDynArray TDictionnaireParametres::GetByteArray(const UString& n) const {
  return Get<IParametreByteArray>(n);
}

// ---------------------------------------------------------------------------

void TFSElements::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  // Passes itself on as the format, so the value inside is written under the same strategy.
  // Objects without IFSElements fall back to TFSTout.
  if (auto o = Supports<IFSElements>(AObjet)) {
    o->SerialiserElements(AFormatter, this);
    return;
  }
  TFSTout::Serialiser(AObjet, AFormatter);
}

// Nothing in the stream tells which branch wrote it. The object given must support IFSElements
// exactly when the written one did, or the reading goes out of step.
void TFSElements::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSElements>(AObjet)) {
    o->DeserialiserElements(AFormatter, this);
    return;
  }
  TFSTout::Deserialiser(AObjet, AFormatter);
}

// Created on the first call, which the language makes thread-safe for a local static. The pointer
// is not deleted here, so it also stays usable while other statics are being destroyed.
TFSElements* TFSElements::Instance() {
  static TFSElements* LInstance = CreerNonCompte<TFSElements>(false);
  return LInstance;
}

// ---------------------------------------------------------------------------
// Start-up: the interfaces' meta-information, and every parameter class
// declared and tied to its value type before the first parameter is read.

namespace {

// Passes the address of the value type's function, not its result, so LierMetaInfoClasse calls it
// only for a class not yet tied.
template <class T>
void DeclarerParametre() {
  TCustomParametre::LierMetaInfoClasse(T::ClasseStatique(), &T::TypeMethodes::DeclarerMetaInfo);
}

// A new parameter type needs two entries here: its interface's name and its class. The object
// parameter makes its own in its own unit.
bool DeclarerParametres() {
  TVerrouMetaInfo LVerrou;
  TSingletonMetaInfo::GetMetaInfo(IFSElements::IID, u"IFSElements");
  TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeDonnee::IID, u"IAvecMetaInfoTypeDonnee");
  TSingletonMetaInfo::GetMetaInfo(IAvecClasseParametre::IID, u"IAvecClasseParametre");
  TSingletonMetaInfo::GetMetaInfo(IParametreBooleen::IID, u"IParametreBooleen");
  TSingletonMetaInfo::GetMetaInfo(IParametreByteArray::IID, u"IParametreByteArray");
  TSingletonMetaInfo::GetMetaInfo(IParametreCardinal::IID, u"IParametreCardinal");
  TSingletonMetaInfo::GetMetaInfo(IParametreDateTime::IID, u"IParametreDateTime");
  TSingletonMetaInfo::GetMetaInfo(IParametreInt64::IID, u"IParametreInt64");
  TSingletonMetaInfo::GetMetaInfo(IParametreInteger::IID, u"IParametreInteger");
  TSingletonMetaInfo::GetMetaInfo(IParametreIntegerArray::IID, u"IParametreIntegerArray");
  TSingletonMetaInfo::GetMetaInfo(IParametreReal::IID, u"IParametreReal");
  TSingletonMetaInfo::GetMetaInfo(IParametreString::IID, u"IParametreString");
  DeclarerParametre<TParametreBooleen>();
  DeclarerParametre<TParametreByteArray>();
  DeclarerParametre<TParametreCardinal>();
  DeclarerParametre<TParametreDateTime>();
  DeclarerParametre<TParametreInt64>();
  DeclarerParametre<TParametreInteger>();
  DeclarerParametre<TParametreIntegerArray>();
  DeclarerParametre<TParametreReal>();
  DeclarerParametre<TParametreString>();
  return true;
}

// The initialiser runs for its effect; the constant itself is not read. Since the order of
// initialisation between units is unspecified, DeclarerParametres must not count on another unit's
// globals being ready.
[[maybe_unused]] const bool GParametresDeclares = DeclarerParametres();

}  // namespace

}  // namespace tessaron
