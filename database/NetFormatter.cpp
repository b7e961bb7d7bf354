// Net formatter: creation over a file container or over another formatter.
#include "database/NetFormatter.h"

#include "database/Ressources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

void TRelacherFormateur::operator()(TNetFormatter* AFormateur) const {
  IPtr<TNetFormatter>::Adopter(AFormateur).reset();
}

TNetFormatterPossede TClasseNetFormatter::Creer(IFichierNetBase* AFichierNetBase) const {
  TFichierReseau* LFichier = AFichierNetBase ? AFichierNetBase->GetFichierReseau() : nullptr;
  if (!LFichier)
    throw EInvalidOperation(Format(
        RS_FichierNonOuvert, {AFichierNetBase ? AFichierNetBase->GetNomFichier() : UString()}));
  const TypeEncodage LEncodage = GetEncodage();
  LFichier->GetFormatter()->SetEncodage(LEncodage);
  // The holder keeps the reference made with the formatter.
  TNetFormatterPossede r(Instancier(LEncodage, LFichier->GetFlux()).Detacher());
  r->FFichierNetBase = AFichierNetBase;
  return r;
}

TNetFormatterPossede TClasseNetFormatter::CreerSur(IFormatter* AFormatter) const {
  TNetFormatterPossede r(Instancier(AFormatter->GetEncodage(), AFormatter->GetFlux()).Detacher());
  return r;
}

}  // namespace tessaron
