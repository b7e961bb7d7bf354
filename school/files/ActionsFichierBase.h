// The undoable steps of the base-file administration (AuxSWGestionFichierBase.h):
// each action is pushed on the operation's stack once its step is done, and
// its Defaire undoes that step through the object that pushed it, writing a
// "RlBC" journal entry. Paths are absolute.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/PileActions.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

class TAuxSWGestionFichierBase;

class TActionGestionFichierBase : public TAction {
 public:
  explicit TActionGestionFichierBase(TAuxSWGestionFichierBase& AAdminGestionBase)
      : FAdminGestionBase(AAdminGestionBase) {}

 protected:
  TAuxSWGestionFichierBase& FAdminGestionBase;
};

// The loaded base was closed: loads it again.
class TActionFermerBaseCourante : public TActionGestionFichierBase {
 public:
  TActionFermerBaseCourante(TAuxSWGestionFichierBase& AAdmin, UString AChemin)
      : TActionGestionFichierBase(AAdmin), FChemin(std::move(AChemin)) {}
  void Defaire() override;

 private:
  UString FChemin;
};

// A folder was created: removed when empty (never its content).
class TActionCreerRepertoire : public TActionGestionFichierBase {
 public:
  TActionCreerRepertoire(TAuxSWGestionFichierBase& AAdmin, UString AChemin)
      : TActionGestionFichierBase(AAdmin), FChemin(std::move(AChemin)) {}
  void Defaire() override;

 private:
  UString FChemin;
};

// The base files were moved: moved back.
class TActionDeplacerBase : public TActionGestionFichierBase {
 public:
  TActionDeplacerBase(TAuxSWGestionFichierBase& AAdmin, UString ASource, UString ADestination)
      : TActionGestionFichierBase(AAdmin),
        FCheminSource(std::move(ASource)),
        FCheminDestination(std::move(ADestination)) {}
  void Defaire() override;

 private:
  UString FCheminSource;
  UString FCheminDestination;
};

// A file's creation time was changed: set back.
class TActionModifierDateCreation : public TActionGestionFichierBase {
 public:
  TActionModifierDateCreation(TAuxSWGestionFichierBase& AAdmin, UString AFichier,
                              TDateTime ADateInitiale)
      : TActionGestionFichierBase(AAdmin),
        FCheminFichier(std::move(AFichier)),
        FDateInitiale(ADateInitiale) {}
  void Defaire() override;

 private:
  UString FCheminFichier;
  TDateTime FDateInitiale;
};

// A replacement is being placed in the current-base folder: empties it.
class TActionMiseEnPlaceBaseDeRemplacement : public TActionGestionFichierBase {
 public:
  using TActionGestionFichierBase::TActionGestionFichierBase;
  void Defaire() override;
};

// A base was loaded: closes it.
class TActionChargerBase : public TActionGestionFichierBase {
 public:
  TActionChargerBase(TAuxSWGestionFichierBase& AAdmin, UString ACheminBase)
      : TActionGestionFichierBase(AAdmin), FCheminBase(std::move(ACheminBase)) {}
  void Defaire() override;

 private:
  UString FCheminBase;
};

}  // namespace tessaron
