// The named SMTP profiles through which the console sends mail on the
// server's behalf. They live in the element "PROFILSMESSAGERIE" (VERSION 2)
// of the application settings file, one "PROFIL" per profile, read at
// creation and written after every change. Logins and passwords are held
// and stored encrypted (their text form), never in clear.
//
// Only the server, port, authentication, login, password, TLS flags and
// time-out are stored: the sender and copy settings come back empty after a
// restart. Main thread only (reached through the service locator).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ProfilMessagerieNomExistant,
                  u"Un profil de messagerie existe déjà avec ce nom (%s)");

struct TypeParametresSmtp {
  bool Confirmes = false;
  UString NomServeur;
  uint16_t PortTcpServeur = 0;
  UString NomExpediteur;
  UString AdresseExpediteur;
  UString AdresseReponse;
  bool ConserverUneCopie = false;
  UString AdresseDesCopies;
  bool TousEnCopieCachee = false;
  bool AvecAuthentification = false;
  TypeLoginChiffre Identifiant;
  TypeMotDePasseChiffre MotDePasse;
  bool TLSImplicite = false;
  bool IgnorerStartTls = false;
  uint32_t TimeOut = 0;

  // True when the parameters cannot be used to send (see
  // ParametresSmtpIncomplets).
  bool SontIncomplets() const;
};
TS_DECRIRE_RECORD(TypeParametresSmtp,
                  (Confirmes, NomServeur, PortTcpServeur, NomExpediteur, AdresseExpediteur,
                   AdresseReponse, ConserverUneCopie, AdresseDesCopies, TousEnCopieCachee,
                   AvecAuthentification, Identifiant, MotDePasse, TLSImplicite, IgnorerStartTls,
                   TimeOut))

struct TypeProfilMessagerie {
  UString Identifiant;
  UString Nom;
  TypeParametresSmtp Parametres;
};
TS_DECRIRE_RECORD(TypeProfilMessagerie, (Identifiant, Nom, Parametres))

using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;

struct IGestionProfilsMessagerie : public virtual IInterface {
  TS_INTERFACE(IGestionProfilsMessagerie, "{D09363FC-8294-4D66-A265-3EEFB0E4EA25}");
  // Reads the element again: its profiles replace those of the same
  // identifier; the others stay.
  virtual void Relire() = 0;
  // Every profile, by identifier.
  virtual TArrayProfilMessagerie RecupererListe() = 0;
  // Adds the profile under a new identifier (an upper-case braced GUID)
  // and saves. Raises RS_ProfilMessagerieNomExistant, changing nothing,
  // when a profile has the name already (case ignored).
  virtual void AjouterProfil(const TypeProfilMessagerie& AProfil) = 0;
  // Stores the profile under AIdentifiant (added when absent) and saves;
  // the name is checked against the other profiles as above.
  virtual void ModifierProfil(const UString& AIdentifiant, const TypeProfilMessagerie& AProfil) = 0;
  // Removes the profile when present, and saves.
  virtual void SupprimerProfil(const UString& AIdentifiant) = 0;
};

class TGestionProfilsMessagerie : public TObjetInterfacable,
                                  public virtual IGestionProfilsMessagerie {
 public:
  TS_CLASSE(TGestionProfilsMessagerie, TObjetInterfacable)
  TS_INTERFACES(IGestionProfilsMessagerie)
  // Reads the element of AParametres (nil: no file, nothing stored).
  explicit TGestionProfilsMessagerie(IPtr<IPersistanceParametresApplicatif> AParametres);

  void Relire() override;
  TArrayProfilMessagerie RecupererListe() override;
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
  void ModifierProfil(const UString& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
  void SupprimerProfil(const UString& AIdentifiant) override;

 private:
  void VerifierNom(const UString& ANom, const UString* AIdentifiantExclu) const;
  void Enregistrer();

  IPtr<IPersistanceParametresApplicatif> FParametres;
  std::map<UString, TypeProfilMessagerie> FProfils;
};

// The profiles of the element "PROFILSMESSAGERIE" (AElement) of version
// AVersion (0 when the attribute is absent). Never raises on the texts: a
// missing element reads empty, an integer that does not parse 0, a login or
// password whose text cannot be read an empty value.
TArrayProfilMessagerie LireProfilsMessagerie(const TNoeudXML& AElement, int32_t AVersion);
// Appends one "PROFIL" per profile to AElement, the stored fields in order.
void EcrireProfilsMessagerie(const TNoeudXML& AElement, const TArrayProfilMessagerie& AProfils);

// The object registered in the service locator; nil when none.
IPtr<IGestionProfilsMessagerie> GetGestionProfilsMessagerie();
// The same under the name of the administration interfaces' accessors.
inline IPtr<IGestionProfilsMessagerie> ExtensionGestionProfilsMessagerie() {
  return GetGestionProfilsMessagerie();
}

}  // namespace tessaron
