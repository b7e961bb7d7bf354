// What the server gives the archives (IContexteArchivesServeur): the file of
// its event journal, the users base's file name and content. The pupils'
// documents by kind of event are not looked up in this version (none).
// Registered with the product's extensions. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IContexteArchivesServeur;

IPtr<IContexteArchivesServeur> CreerContexteArchivesKIV();

}  // namespace tessaron
