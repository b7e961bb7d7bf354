// The results of the school services: mail templates and files, business
// logic errors, and the exception raised when a resource of the wrong genre
// is given to a modification.
#pragma once

#include "database/NetResultat.h"

namespace tessaron {

class TResultatCourrierModeleOriginalInexistant : public TResultatBase {
 public:
  TS_CLASSE(TResultatCourrierModeleOriginalInexistant, TResultatBase)
  explicit TResultatCourrierModeleOriginalInexistant(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatErreurFichierCourrier : public TResultatBase {
 public:
  TS_CLASSE(TResultatErreurFichierCourrier, TResultatBase)
  explicit TResultatErreurFichierCourrier(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatErreurLogiqueMetier : public TResultatBase {
 public:
  TS_CLASSE(TResultatErreurLogiqueMetier, TResultatBase)
  explicit TResultatErreurLogiqueMetier(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

// An empty message is replaced by "Le genre de la ressource est incompatible
// avec la modification".
class TExceptionMauvaisGenreDeRessource : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(TExceptionMauvaisGenreDeRessource, EExceptionSerialisable)
  explicit TExceptionMauvaisGenreDeRessource(UString AMessage = {});
};

}  // namespace tessaron
