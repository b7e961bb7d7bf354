#include "school/life/LettresFichiers.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/life/LibellesDocuments.h"
#include "service/base/ResultatDebug.h"

namespace tessaron {

namespace lettres_fichiers {
TS_RESOURCESTRING(
    RS_NomFichierLettreInvalide,
    u"Le nom « %s » ne peut pas nommer le fichier d'une lettre : un nom simple est attendu");
}  // namespace lettres_fichiers

void ControlerNomFichierLettre(UStringView ANomFichier) {
  if (!EstLibelleDocumentValide(ANomFichier))
    throw EArgumentInvalide(
        Format(Charger(lettres_fichiers::RS_NomFichierLettreInvalide), {UString(ANomFichier)}));
}

void ExigerFlux(const TFluxSerialisable* AFlux) {
  if (!AFlux) throw EResultat(Nouveau<TResultatBaseContexteIncorrect>());
}

UString NomSimpleDe(UStringView ANom) {
  UString r(ANom);
  for (char16_t& c : r)
    if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') c = u'_';
  return r;
}

UString NomSansDossier(UStringView ANom) {
  const size_t i = ANom.find_last_of(u"\\/:");
  return UString(i == UStringView::npos ? ANom : ANom.substr(i + 1));
}

}  // namespace tessaron
