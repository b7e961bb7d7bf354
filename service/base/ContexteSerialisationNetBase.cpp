/*
 * Binds names read from a stream to the objects of one stored base, with NetXiDuContexte narrowing
 * what the formatter's context finds to a stored table.
 */
#include "service/base/ContexteSerialisationNetBase.h"

#include "database/BaseXi.h"
#include "database/CustomNetDonnee.h"
#include "database/NetXi.h"
#include "foundation/noyau/Format.h"
#include "service/application/Ressources.h"

namespace tessaron {

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase)
    : TContexteSerialisation(true), FNetBase(ANetBase) {
  SetObjet(u"NetBase", ANetBase);
  SetObjet(u"BaseXi", ANetBase ? ANetBase->GetBaseXi() : nullptr);
}

TObjetInterfacable* TContexteSerialisationNetBase::GetObjet(const UString& ACle) {
  // With a nil base, only the objects set by name can be found.
  if (TCustomNetDonnee* d = FNetBase ? FNetBase->GetNetDonneeParNom(ACle) : nullptr) return d;
  try {
    return TContexteSerialisation::GetObjet(ACle);
  } catch (const EListError&) {
  }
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
  // A missing context, an unknown name and an object that is not a table all give nil here, and so
  // the same error.
  auto* r = dynamic_cast<TNetXi*>(LObjet);
  if (!r) throw EListError(Format(RS_TableStockeeInconnue, {ANom}));
  return r;
}

}  // namespace tessaron
