// What the level-pillar links ask of the competence framework file, whose
// importer lives with the stored forms above them: a local object of the
// base's list of service proxies (offered to no client).
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IOutilsImportCompetences : public virtual IInterface {
  TS_INTERFACE(IOutilsImportCompetences, "{F4D3F56B-06FC-485D-BB43-5A1C92753C40}");
  // The file's pillars of code ACode (compared exactly) imported again with
  // their links, elements, items and sub-items, nothing deleted. False when
  // the base has no file to import from (none beside the program, or
  // unreadable); the import's own failures raise.
  virtual bool ImporterPilier(const UString& ACode) = 0;
};

}  // namespace tessaron
