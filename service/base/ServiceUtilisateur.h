// The invocable service of the users base's user table: creating, changing
// and deleting users, their password and their Live@edu account. Only the
// password change is served to remote callers, and it asks for the right of
// an administrator or of the supervisor, which the channel's login grants.
#pragma once

#include "database/BaseXiUTI.h"
#include "service/base/IntfGestionUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"

namespace tessaron {

// The right of the calls reserved to an administrator or to the supervisor.
inline constexpr char16_t CDroitAdministrateurOuSuperviseur[] = u"AdministrateurOuSuperviseur";

class TServiceUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceUtilisateur {
 public:
  TS_CLASSE(TServiceUtilisateur, TServiceBaseUtilisateurs)
  TS_INTERFACES(IServiceUtilisateur)
  // ABase is not owned (none: the loaded users base at each call).
  TServiceUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase)
      : TServiceBaseUtilisateurs(AListe, ABase) {}

  // A user with the table's defaults, that name and login (text form of an
  // encrypted login, checked as in ModifierLogin); its article number.
  uint32_t Creer(const UString& ANom, const UString& APrenom, const UString& ALogin) override;
  // Each raises the table's exception for a missing user or a refused change
  // (a login or a surname and first name already taken), changing nothing.
  void ModifierCivilite(uint32_t AUtilisateur, const UString& ACivilite) override;
  void ModifierNom(uint32_t AUtilisateur, const UString& ANom) override;
  void ModifierPrenom(uint32_t AUtilisateur, const UString& APrenom) override;
  // ALogin in the text form of an encrypted login; a container that cannot
  // be read is refused with the error of encrypted values.
  void ModifierLogin(uint32_t AUtilisateur, const UString& ALogin) override;
  // AMotDePasse in the text form of an encrypted password, checked as logins.
  void ModifierMotDePasse(uint32_t AUtilisateur, const UString& AMotDePasse) override;
  void ModifierAdminPotentiel(uint32_t AUtilisateur, bool AAdminPotentiel) override;
  void ModifierMDPModifiable(uint32_t AUtilisateur, bool AMDPModifiable) override;
  void ModifierEmail(uint32_t AUtilisateur, const UString& AEmail) override;
  void ModifierTelephonePortable(uint32_t AUtilisateur, const UString& ATelephone) override;
  void ModifierTelephoneFixe(uint32_t AUtilisateur, const UString& ATelephone) override;
  void ModifierIdentifiantLDAP(uint32_t AUtilisateur, const UString& AIdentifiant) override;
  void ModifierIdentifiantCAS(uint32_t AUtilisateur, const UString& AIdentifiant) override;
  // Every user must exist before any is changed.
  void EffacerIdentifiantCASTableau(const std::vector<uint32_t>& AUtilisateurs) override;
  // A Live@edu account asked for creation, with that address and password
  // (stored as given), given to the user; its article number. The account
  // is removed when the user cannot be changed.
  uint32_t CreerVoviVevUtilisateur(uint32_t AUtilisateur, const UString& AEmail,
                                   const TypeMotDePasseChiffre& AMotDePasse) override;
  // Raises for a missing user and for a protected one (the supervisor, the guest).
  void Supprimer(uint32_t AUtilisateur) override;

 protected:
  void DeclarerProxies() override;

 private:
  template <class F>
  void ModifierUtilisateur(uint32_t AUtilisateur, F&& AChanger);
};

// The user service of the users base's list of invocable services; nil when
// the base has no list or the list no such service.
IPtr<IServiceUtilisateur> GetServiceUtilisateur(TBaseXiUTI* ABase);

}  // namespace tessaron
