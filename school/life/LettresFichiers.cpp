/*
 * Checks the file names and streams that letter operations receive, and reshapes names as plain
 * text, without touching a disk or a base. The two checks raise and return nothing, so callers run
 * them before they write. The two name functions never raise a refusal of their own.
 */
#include "school/life/LettresFichiers.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/life/LibellesDocuments.h"
#include "service/base/ResultatDebug.h"

namespace tessaron {

namespace lettres_fichiers {
// The name is not repeated: letter files name pupils and families, and
// refusals may reach the traces.
TS_RESOURCESTRING(RS_NomFichierLettreInvalide,
                  u"Nom de fichier refusé pour une lettre : un nom simple est attendu");
}  // namespace lettres_fichiers

void ControlerNomFichierLettre(UStringView ANomFichier) {
  if (!EstLibelleDocumentValide(ANomFichier))
    throw EArgumentInvalide(Charger(lettres_fichiers::RS_NomFichierLettreInvalide));
}

void ExigerFlux(const TFluxSerialisable* AFlux) {
  if (!AFlux) throw EResultat(Nouveau<TResultatBaseContexteIncorrect>());
}

// Empty text, "." and ".." come back unchanged, so the result alone is not sure to pass
// EstLibelleDocumentValide. "3A/B:x" gives "3A_B_x".
UString NomSimpleDe(UStringView ANom) {
  UString r(ANom);
  for (char16_t& c : r)
    if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') c = u'_';
  return r;
}

UString NomSansDossier(UStringView ANom) {
  // "12\bilan.pdf" gives "bilan.pdf"; a name that ends with a separator gives an empty string.
  const size_t i = ANom.find_last_of(u"\\/:");
  return UString(i == UStringView::npos ? ANom : ANom.substr(i + 1));
}

}  // namespace tessaron
