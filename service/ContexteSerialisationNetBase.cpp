#include "service/ContexteSerialisationNetBase.h"

#include "database/NetXi.h"
#include "foundation/noyau/Format.h"
#include "service/Ressources.h"

namespace tessaron {

TObjetInterfacable* TContexteSerialisationNetBase::GetObjet(const UString& ACle) {
  try {
    return TContexteSerialisation::GetObjet(ACle);
  } catch (const EListError&) {
  }
  if (TNetXi* t = FNetBase ? FNetBase->GetNetTableParNom(ACle) : nullptr) return t;
  throw EListError(Format(RS_TableStockeeInconnue, {ACle}));
}

TNetXi* NetXiDuContexte(IFormatter* AFormateur, const UString& ANom) {
  auto LContexte = Supports<IContexteSerialisation>(AFormateur->GetContexte());
  TObjetInterfacable* LObjet = nullptr;
  if (LContexte) {
    try {
      LObjet = LContexte->GetObjet(ANom);
    } catch (const EListError&) {
    }
  }
  auto* r = dynamic_cast<TNetXi*>(LObjet);
  if (!r) throw EListError(Format(RS_TableStockeeInconnue, {ANom}));
  return r;
}

}  // namespace tessaron
