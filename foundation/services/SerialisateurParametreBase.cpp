// The base of the parameter serialisers and the freeing of objects held by
// reference.
#include "foundation/services/SerialisateurParametreBase.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/Ressources.h"

namespace tessaron {

// Tries TObjetInterfacable first, then uncounted TObjetSansComptage objects. A counted one is left
// alone, because its references decide its lifetime, and an object of neither class is not
// touched. Nil is accepted.
void LibererObjet(IInterface* AObjet) {
  if (!AObjet) return;
  if (auto* o = dynamic_cast<TObjetInterfacable*>(AObjet)) {
    o->Detruire();
    return;
  }
  if (auto* s = dynamic_cast<TObjetSansComptage*>(AObjet); s && !s->EstCompte()) delete s;
}

// ---------------------------------------------------------------------------
// The serialisers' base

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* AConteneur,
                                                bool ALibererValeur) {
  if (!AConteneur) return;
  // The value is cleared while the holder still exists, since its address is read from the holder.
  ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
  delete AConteneur;
}

// Unlike DetruireConteneur, this needs a holder that is not nil. Answering true tells the caller
// that the holder was kept and can be used again.
bool TSerialisateurParametre::ViderConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
  ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
  return true;
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation*) {
  EcrireElement(AFormateur, u"Classe", [&] { AFormateur->EcrireString(ClassName()); });
}

// The base accepts any type, nil included, which leaves the serialiser unbound; derived classes
// add their checks before setting FType.
void TSerialisateurParametre::LierTypeLocal(const TInfoType* AType) {
  FType = AType;
}

const TInfoType* TSerialisateurParametre::TypeRequis() const {
  if (!FType) throw EInvalidOperation(Format(RS_SerialisateurSansType, {ClassName()}));
  return FType;
}

void TSerialisateurParametre::ErreurType(const TInfoType* AType) const {
  // A nil type is shown as "?", so a refusal can be reported even when there is no type to name.
  throw EInvalidCast(
      Format(RS_TypeIncompatibleSerialisateur, {AType ? AType->Nom : UString(u"?"), ClassName()}));
}

}  // namespace tessaron
