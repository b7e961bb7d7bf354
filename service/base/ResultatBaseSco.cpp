#include "service/base/ResultatBaseSco.h"

#include "service/application/Ressources.h"

namespace tessaron {

UString TResultatCourrierModeleOriginalInexistant::GetMessage() {
  return Charger(RS_CourrierModeleOriginalInexistant);
}
UString TResultatErreurFichierCourrier::GetMessage() {
  return Charger(RS_ErreurFichierCourrier);
}
UString TResultatErreurLogiqueMetier::GetMessage() {
  return Charger(RS_ErreurLogiqueMetier);
}

TExceptionMauvaisGenreDeRessource::TExceptionMauvaisGenreDeRessource(UString AMessage)
    : EExceptionSerialisable(AMessage.empty() ? Charger(RS_MauvaisGenreDeRessource)
                                              : std::move(AMessage)) {}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatCourrierModeleOriginalInexistant);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatErreurFichierCourrier);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatErreurLogiqueMetier);
TS_DECLARER_CLASSE_SERIALISABLE(TExceptionMauvaisGenreDeRessource);

}  // namespace tessaron
