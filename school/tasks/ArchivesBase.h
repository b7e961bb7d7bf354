// The real archive builder and extractors behind the seams that wait for
// them: the builder of the scheduled archive (IConstructeurArchiveBase,
// TacheArchivageCP.h), the extractor of a restore (IExtracteurArchiveBase,
// ExploitationArchiveServeur.h) and the extractors of the base-file
// administration (IExtracteursArchivesBase, AuxSWGestionFichierBaseCustomSco.h),
// each a thin adapter over school/archives. The server registers them at
// start and removes them at its end. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IConstructeurArchiveBase;
struct IExtracteurArchiveBase;
struct IExtracteursArchivesBase;

IPtr<IConstructeurArchiveBase> CreerConstructeurArchiveBaseComplete();
IPtr<IExtracteurArchiveBase> CreerExtracteurArchiveBaseComplete();
IPtr<IExtracteursArchivesBase> CreerExtracteursArchivesBase();

// Sets (clears) the factories of the builder and of the restore's extractor.
void DefinirFabriquesArchivesBase();
void RetirerFabriquesArchivesBase();
// The factories and the extractors registered in the service locator.
void EnregistrerArchivesBase();
void SupprimerArchivesBase();

}  // namespace tessaron
