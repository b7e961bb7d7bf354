// The object-valued typed parameter.
#include "database/ParametreObject.h"

namespace tessaron {

// Takes over only the name and a borrowed object. A source that is not an object parameter raises
// before anything has changed.
void TParametreObject::Assigner(ICustomParametre* ASource) {
  auto LSource = Supports<IParametreObject>(ASource);
  if (!LSource) ErreurInterfaceNonSupportee(IParametreObject::NomInterface);
  // Self-assignment has to stop here: the step below would free the very object that GetValeur is
  // then asked for.
  if (Identite<IParametreObject>(LSource.get()) == Identite<IParametreObject>(this)) return;
  // Two owners of one object would free it twice.
  TMethodesObject::Vider(FValeur, FLibererValeur);
  FNom = ASource->GetNom();
  FValeur = LSource->GetValeur();
  FLibererValeur = false;
}

// A stored LibererValeur of false does not survive here: once an object has been read, the flag
// becomes true. A null object leaves the flag as it stood.
void TParametreObject::DeserialiserValeur(IFormatter* AFormatter,
                                          TCustomFormatSerialisation* AFormat) {
  TypeValeurObjet LObjet = TMethodesObject::Deserialiser(AFormatter, AFormat);
  SetValeur(LObjet);
  if (LObjet) FLibererValeur = true;
}

namespace {
bool DeclarerParametreObject() {
  TSingletonMetaInfo::GetMetaInfo(IParametreObject::IID, u"IParametreObject");
  TCustomParametre::LierMetaInfoClasse(TParametreObject::ClasseStatique(),
                                       &TMethodesObject::DeclarerMetaInfo);
  return true;
}
[[maybe_unused]] const bool GParametreObjectDeclare = DeclarerParametreObject();
}  // namespace

}  // namespace tessaron
