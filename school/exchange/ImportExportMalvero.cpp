/*
 * Collects named streams into a zip archive in memory, then closes it at the first request for
 * output; FFerme marks the passage from adding to reading, and later requests return the same
 * stream.
 */
#include "school/exchange/ImportExportMalvero.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CompresseurLibZip.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ExportZipTermine, u"L'archive d'export est déjà terminée.");

TExportZip::TExportZip()
    : FStream(std::make_unique<TMemoryStream>()), FZipper(std::make_unique<TCompresseurLibZip>()) {
  FZipper->OuvrirMemoire(u"ExportZip");
}

TExportZip::~TExportZip() {
  FZipper.reset();
  FStream.reset();
}

void TExportZip::AjouterDonnee(const UString& ANom, TStream& AContenu) {
  if (FFerme) throw EInvalidOperation(Charger(RS_ExportZipTermine));
  AContenu.SetPosition(0);
  FZipper->AjouterFichierDepuisStream(ANom, AContenu, false);
}

TMemoryStream& TExportZip::OutputStream() {
  if (!FFerme) {
    FZipper->Fermer();
    // Set only after Fermer returns: if closing raises, the archive does not count as finished.
    FFerme = true;
    const std::string& o = FZipper->OctetsEcrits();
    FStream->Clear();
    if (!o.empty()) FStream->WriteBuffer(o.data(), int64_t(o.size()));
    FStream->SetPosition(0);
  }
  return *FStream;
}

}  // namespace tessaron
