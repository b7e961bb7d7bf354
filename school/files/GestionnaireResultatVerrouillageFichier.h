// The handlers of file-lock results: told by a stored base that it could not
// open its file in a mode, they either stop the opening with an
// EExceptionVerrouillageFichier whose result (a TErreur) words why, or
// return so that the base tries its next mode. The common handler words the
// message of a school base (read-only, in use, or a folder that refuses the
// creation) and may show it; the server's and the auxiliary handlers are the
// ones the server installs on its school bases; the users-file handler lets
// every mode but the last be tried and words its message with the bare name.
//
// On Linux a read-only file is one the process's user may not write; "in
// use" is a conflict with the sharing locks of another holder.
#pragma once

#include "database/InterfacesNetBase.h"

namespace tessaron {

// True when the file of that path may not be written by this process's user.
bool FichierVerrouillageEnLectureSeule(const UString& AChemin);

class TCustomGestionnaireResultatVerrouillageFichier
    : public TObjetInterfacable,
      public virtual IGestionResultatVerrouillageFichier {
 public:
  TS_CLASSE(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
  TS_INTERFACES(IGestionResultatVerrouillageFichier)
  TCustomGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(true) {}

  void SuccesOuverture(TNetBase*, TypeModeOuvertureFichier) override {}

  // Never shows the message when set.
  bool GetSilencieux() const { return FSilencieux; }
  void SetSilencieux(bool AValeur) { FSilencieux = AValeur; }

  // Raises EExceptionVerrouillageFichier with the worded result, first
  // shown (MessageSimpleSansTitre) when AAfficher and not silent.
  [[noreturn]] void LeverResultat(TNetBase* ANetBase, IFichierNetBase* AFichier, bool AAfficher);

 private:
  bool FSilencieux = false;
};

// Installed by the server on the school bases it makes: only a base being
// read or the target of a save-as gets a worded message (shown for the
// latter); the last exclusive mode gets it unshown; any other failure raises
// without a result. Never lets another mode be tried.
class TGestionnaireResultatVerrouillageFichierServeur
    : public TCustomGestionnaireResultatVerrouillageFichier {
 public:
  TS_CLASSE(TGestionnaireResultatVerrouillageFichierServeur,
            TCustomGestionnaireResultatVerrouillageFichier)
  void EchecOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode, IFichierNetBase* AFichier,
                      TypeModeOuvertureFichier AModeSuivant) override;
};

// The worded message, never shown.
class TGestionnaireResultatVerrouillageFichierAuxiliaire
    : public TCustomGestionnaireResultatVerrouillageFichier {
 public:
  TS_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire,
            TCustomGestionnaireResultatVerrouillageFichier)
  void EchecOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode, IFichierNetBase* AFichier,
                      TypeModeOuvertureFichier AModeSuivant) override;
};

// The users file: returns while a next mode remains, then raises the worded
// message with the bare file name; shows nothing.
class TGestionnaireResultatVerrouillageFichierUTI
    : public TObjetInterfacable,
      public virtual IGestionResultatVerrouillageFichier {
 public:
  TS_CLASSE(TGestionnaireResultatVerrouillageFichierUTI, TObjetInterfacable)
  TS_INTERFACES(IGestionResultatVerrouillageFichier)
  TGestionnaireResultatVerrouillageFichierUTI() : TObjetInterfacable(true) {}
  void EchecOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode, IFichierNetBase* AFichier,
                      TypeModeOuvertureFichier AModeSuivant) override;
  void SuccesOuverture(TNetBase*, TypeModeOuvertureFichier) override {}
};

}  // namespace tessaron
