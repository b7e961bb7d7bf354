// The records and faults of the SOAP base-file port type
// (server/SWGestionFichierBase.h, which forwards each operation to the
// administration object registered under IAuxSWGestionFichierBase): the
// failure of an operation becomes a fault (class, message, code, file date)
// that the SOAP end writes. The catalogue operations themselves (open, save,
// rename, copy, list, identity card, folders, delete) are members of
// TAuxSWGestionFichierBase (AuxSWGestionFichierBase.h). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// --- Parameter records.

struct TContexteNouvelleBase {
  bool ForcerEcrasementFichier = false;
  UString NomFichierChoisi;
};
TS_DECRIRE_RECORD(TContexteNouvelleBase, (ForcerEcrasementFichier, NomFichierChoisi))

struct TInfosEnregistrerSous {
  UString NomFichierChoisi;
};
TS_DECRIRE_RECORD(TInfosEnregistrerSous, (NomFichierChoisi))

struct TInfosRenommer {
  UString AncienNom;
  UString NouveauNom;
};
TS_DECRIRE_RECORD(TInfosRenommer, (AncienNom, NouveauNom))

using TListeCategories = std::vector<UString>;

// --- Faults.

struct TFauteSWGestionFichierBase {
  // "REFichierDejaExistant", "REFichierDejaExistantAvecDate",
  // "REPreparationASSurBaseVide", else the class of the failure.
  UString Classe;
  UString Message;
  // "1000", "1001" or the failure's own code; empty for none.
  UString Code;
  bool AvecDateFichier = false;
  TDateTime DateFichier;
};

// Raised by every operation of the port type that fails, before the SOAP
// end turns it into its fault.
class ESWGestionFichierBase : public Exception {
 public:
  explicit ESWGestionFichierBase(TFauteSWGestionFichierBase AFaute)
      : Exception(AFaute.Message), FFaute(std::move(AFaute)) {}
  const char16_t* NomClasse() const noexcept override { return u"ESWGestionFichierBase"; }
  const TFauteSWGestionFichierBase& Faute() const { return FFaute; }

 private:
  TFauteSWGestionFichierBase FFaute;
};

// The fault of the exception being handled (call from a catch block).
TFauteSWGestionFichierBase FauteDeExceptionCourante();

}  // namespace tessaron
