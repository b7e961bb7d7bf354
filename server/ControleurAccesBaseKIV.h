// The access check made after a served base is read: the base's user object
// must know a logged-in user with a login and of a kind allowed to open the
// base, else the read fails. The user object (TBaseUtilisateur) is found in
// the base's dictionary under its class; a base without one is not checked
// (the instanciator installs the check only with it).
//
// Main thread only.
#pragma once

#include <cstdint>

#include "database/NetBase.h"

namespace tessaron {

class TBaseXi;

// The kind of user that may never open a base.
inline constexpr uint8_t CGenreUtilisateurSansAccesBase = 6;

// The user logged in to a base: its login as stored and its kind.
struct TInfoUtilisateurLogue {
  UString Login;
  uint8_t GenreUtilisateur = 0;
};

// The user object of a base, registered in the base's dictionary under
// TBaseUtilisateur (the base frees it).
class TBaseUtilisateur : public TObjetInterfacable {
 public:
  TS_CLASSE(TBaseUtilisateur, TObjetInterfacable)
  TBaseUtilisateur() : TObjetInterfacable(false) {}
  // Nil when no user is logged in.
  virtual const TInfoUtilisateurLogue* GetUtilisateurLogue() const = 0;
  // The login in clear.
  virtual UString DecoderLogin(const UString& ALogin) const { return ALogin; }
};

// The user object registered in ABase; nil when none (or no base).
TBaseUtilisateur* GetBaseUtilisateur(const TBaseXi* ABase);

class TControleurAccesBaseKIV : public TObjetInterfacable, public virtual IControleurPostLecture {
 public:
  TS_CLASSE(TControleurAccesBaseKIV, TObjetInterfacable)
  TS_INTERFACES(IControleurPostLecture)
  TControleurAccesBaseKIV() : TObjetInterfacable(true) {}
  // Raises EExceptionControlePostLecture (no result) when the base has a
  // user object whose logged-in user is missing, has an empty login once
  // decoded, or is of kind CGenreUtilisateurSansAccesBase.
  void ControlerApresLecture(TNetBase* ABase, IPtr<IErreur>& AErreur) override;
};

}  // namespace tessaron
