// The users of the users base as the command-line console administers them
// over the administration channel: listed, created so that they may log in
// from the timetable product, and given a password, all by login. Every
// change is one transaction of the users base, whose commit saves its file,
// made through the users base's services (their checks and change
// notifications); the journal names users by Ident, never by login.
#pragma once

#include "database/BaseXiUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/ServiceInvocable.h"
#include "service/base/IntfGestionUtilisateurs.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LoginConsoleVide, u"Le login est vide");
TS_RESOURCESTRING(RS_LoginConsoleTropLong, u"Le login dépasse %d caractères");
TS_RESOURCESTRING(RS_LoginConsoleCaractere, u"Le login contient un caractère de contrôle");
TS_RESOURCESTRING(RS_MotDePasseConsoleCourt,
                  u"Le mot de passe de %s doit comprendre au moins %d caractères");
inline constexpr size_t KLongueurMaxLoginConsole = 64;
TS_RESOURCESTRING(RS_MotDePasseConsoleVide, u"Le mot de passe de l'utilisateur %s est vide");
TS_RESOURCESTRING(RS_LoginConsoleDejaUtilise, u"Le login %s est déjà celui d'un utilisateur");
TS_RESOURCESTRING(RS_NomConsoleDejaUtilise, u"Un utilisateur porte déjà le nom %s");
TS_RESOURCESTRING(RS_LoginConsoleInconnu, u"Aucun utilisateur n'a le login %s");
TS_RESOURCESTRING(RS_UtilisateurConsoleProtege,
                  u"Le mot de passe de %s ne se change pas par ce service");
// The group given to the users the console creates.
inline constexpr char16_t CNomGroupeUtilisateursConsole[] = u"Utilisateurs";

class TServiceASUtilisateurs : public TServiceInvocable, public virtual IServiceASUtilisateurs {
 public:
  TS_CLASSE(TServiceASUtilisateurs, TServiceInvocable)
  TS_INTERFACES(IServiceASUtilisateurs)
  // ABase is not owned (none: the loaded users base at each call).
  TServiceASUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}

  // "login<TAB>kind<TAB>group", the group being the user's on the current
  // data server (empty without one); in article order.
  std::vector<UString> ListerUtilisateurs() override;
  // A standard user named after his login, in the group "Utilisateurs"
  // (modification, connection from the timetable product allowed; created
  // when missing) on the current data server when there is one. Raises, with
  // nothing changed, for an empty login or password, a login already taken
  // (case and diacritics ignored, as the login index compares), a name
  // already taken, and what the tables refuse.
  uint32_t CreerUtilisateur(const UString& ALogin, const UString& AMotDePasse) override;
  // Raises for an unknown login, an empty password, the supervisor and the
  // guest.
  void AffecterMotDePasseUtilisateur(const UString& ALogin, const UString& AMotDePasse) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiUTI* Base() const;
  TBaseXiUTI* FBase;
};

// The data server this server is: the single-server mode's, else the only
// one of the table, else 0.
uint32_t ServeurDonneesCourantUTI(TBaseXiUTI* ABase);

// The data server this server is, named in a users base that named none:
// the single-server mode's, which the base created at its reading, or one
// created now (kept as the table's single server in that mode). The
// supervisor and the guest get the administration group on it; the users
// the base held before join the group "Utilisateurs" there, in one
// transaction, journalled. A base that names several data servers is left
// alone (0).
uint32_t NommerServeurDonneesUTI(TBaseXiUTI* ABase);

}  // namespace tessaron
