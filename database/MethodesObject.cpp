// Value methods of objects.
#include "database/MethodesObject.h"

#include <functional>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

void TMethodesObject::Vider(TypeValeurObjet& AValeur, bool ALiberer) {
  // The value is set to null before the object is destroyed, so code run by that destruction no
  // longer finds it there.
  TObjetInterfacable* LObjet = std::exchange(AValeur, nullptr);
  if (ALiberer && LObjet) LObjet->Detruire();
}

bool TMethodesObject::EstValeurNulle(const TypeValeurObjet& AValeur) {
  return AValeur == nullptr;
}

int TMethodesObject::Comparer(const TypeValeurObjet& A, const TypeValeurObjet& B, int32_t AMode,
                              IInterface*) {
  // std::less gives a total order even for unrelated addresses, which the plain operator does not
  // promise. The order follows memory, so it can change from one run to the next.
  std::less<const TObjetInterfacable*> LAvant;
  int c = LAvant(A, B) ? -1 : (LAvant(B, A) ? 1 : 0);
  return AppliquerModeComparaison(c, AMode);
}

void TMethodesObject::Serialiser(const TypeValeurObjet& AValeur, IFormatter* AFormateur,
                                 TCustomFormatSerialisation* AFormat) {
  AFormateur->EcrireObjetClasse(AValeur ? static_cast<IInterface*>(AValeur) : nullptr, AFormat);
}

TypeValeurObjet TMethodesObject::Deserialiser(IFormatter* AFormateur,
                                              TCustomFormatSerialisation* AFormat) {
  IInterface* LLu = AFormateur->LireObjet(AFormat);
  if (!LLu) return nullptr;
  // The pointer is returned uncounted: whoever receives it must free it, for instance through
  // Vider with ALiberer.
  if (auto* LObjet = dynamic_cast<TObjetInterfacable*>(LLu)) return LObjet;
  // Not an interfaced object (a serialisable exception or stream): the reader
  // owns it and frees it.
  if (auto* LSansComptage = dynamic_cast<TObjetSansComptage*>(LLu)) delete LSansComptage;
  // The function has no return after this call, so it relies on the call raising.
  ErreurInterfaceNonSupportee(u"TObjetInterfacable");
}

IPtr<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{EFA0466C-DAD7-409C-9C64-CBEAD3656BF1}"),
                                         u"TOBJECT");
}

}  // namespace tessaron
