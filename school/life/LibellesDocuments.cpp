/*
 * Decides whether a label can serve as one file name, and builds a document's relative name only
 * from a label that passed, so the only "\" in that name is the one added here.
 */
#include "school/life/LibellesDocuments.h"

#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/interfaces/core/ExceptionsServices.h"

namespace tessaron {

namespace libelles_documents {
TS_RESOURCESTRING(RS_LibelleDocumentInvalide,
                  u"Le libellé « %s » ne peut pas nommer un fichier : un nom simple est attendu");
}  // namespace libelles_documents

bool EstLibelleDocumentValide(UStringView ALibelle) {
  if (ALibelle.empty() || ALibelle == u"." || ALibelle == u"..") return false;
  for (char16_t c : ALibelle)
    if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') return false;
  return true;
}

void ControlerLibelleDocument(UStringView ALibelle) {
  if (!EstLibelleDocumentValide(ALibelle))
    throw EArgumentInvalide(
        Format(Charger(libelles_documents::RS_LibelleDocumentInvalide), {UString(ALibelle)}));
}

UString NomRelatifDocument(uint32_t AIdent, UStringView ALibelle) {
  // Checked before the name is built, since a label such as "..\x" would lead out of the owner's
  // folder. Ident 12 with "bilan.pdf" gives "12\bilan.pdf".
  ControlerLibelleDocument(ALibelle);
  return U(std::to_string(AIdent)) + u"\\" + UString(ALibelle);
}

}  // namespace tessaron
