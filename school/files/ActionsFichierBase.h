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

// The current-base folder was renamed to ADeCote and an empty folder made in
// its place: the undo deletes that new folder and renames ADeCote back; once
// the operation succeeded, what ADeCote holds is filed with the old working
// bases, in ADossierBase (the dated folder the loaded base went to, empty
// when none was loaded).
class TActionMettreRepertoireDeCote : public TActionGestionFichierBase {
 public:
  TActionMettreRepertoireDeCote(TAuxSWGestionFichierBase& AAdmin, UString ARepertoire,
                                UString ADeCote, UString ADossierBase)
      : TActionGestionFichierBase(AAdmin),
        FRepertoire(std::move(ARepertoire)),
        FDeCote(std::move(ADeCote)),
        FDossierBase(std::move(ADossierBase)) {}
  void Defaire() override;
  void Valider() override;

 private:
  UString FRepertoire;
  UString FDeCote;
  UString FDossierBase;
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
