// The archive builder and extractor of the base-file administration services
// (IConstructeurArchiveBaseFlux, IDecompacteurArchiveBase of
// ServiceASFichierBase.h): thin adapters over school/archives, registered
// in the service locator by whoever creates those services. Main thread only.
#pragma once

namespace tessaron {

// Registers one object under both interfaces; SupprimerArchivesServeur removes it.
void EnregistrerArchivesServeur();
void SupprimerArchivesServeur();

}  // namespace tessaron
