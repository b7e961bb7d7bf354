// IFichierNetBase: the container of one base file, created for each stored
// base and owned by it. The formatters of base files work for it: a formatter
// made for a container writes and reads the stream of the container's open
// network file. Only the operations that the formatters use are declared here.
#pragma once

#include "foundation/Chaine.h"
#include "foundation/ObjetInterfacable.h"

namespace tessaron {

class TFichierReseau;

struct IFichierNetBase : public virtual IInterface {
  TS_INTERFACE(IFichierNetBase, "{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}");
  // Full path of the base file.
  virtual UString GetNomFichier() = 0;
  // The open network file, owned by the container; null when the file is closed.
  virtual TFichierReseau* GetFichierReseau() = 0;
};

}  // namespace tessaron
