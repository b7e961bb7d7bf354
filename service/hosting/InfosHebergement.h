// The hosting information a hosting provider keeps on the server: when the
// hosting contract ends, when the server's certificate expires, and short
// messages to the school's users, each valid until a date and remembering
// who has read it (the readers' logins, encrypted, as one text separated by
// ";" with "\" as escape).
//
// The server's object keeps them in the element "HEBERGEMENT" (VERSION 1)
// of the settings file: "DATEECHEANCEHEBERGEMENT", "DATEECHEANCECERTIFICAT"
// (XML-schema date-times, written only when set), and "MESSAGES" with one
// "MESSAGE" per message ("IDENTIFIANT", "TEXTE", "DATEFINVALIDITE",
// "USERSDEJALUS"). Expired messages are dropped at reading, at writing and
// on the first read of each day. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

struct TypeMessageHebergement {
  UString Identifiant;
  UString StrMessage;
  TDateTime DateFinValidite;
  TypeLoginChiffre UsersDejaLus;
};
TS_DECRIRE_RECORD(TypeMessageHebergement, (Identifiant, StrMessage, DateFinValidite, UsersDejaLus))

// A date of 0 is not set.
struct TypeInfosHebergement {
  TDateTime DateEcheanceHebergement;
  TDateTime DateEcheanceCertificat;
  std::vector<TypeMessageHebergement> MessagesHTML;
};
TS_DECRIRE_RECORD(TypeInfosHebergement,
                  (DateEcheanceHebergement, DateEcheanceCertificat, MessagesHTML))

// The certificate date's state: none, more than 20 days ahead, within the
// 20 days before it, reached.
enum class TypeEtatCertificatHebergement : uint8_t {
  Aucun = 0,
  Valide = 1,
  BientotExpire = 2,
  Expire = 3
};

struct IInfosHebergement : public virtual IInterface {
  TS_INTERFACE(IInfosHebergement, "{597E598E-CEBA-4CD5-9D44-16D71C4E81C3}");
  virtual TypeInfosHebergement GetInfos() = 0;
  virtual void SetInfos(const TypeInfosHebergement& AInfos) = 0;
  virtual TypeEtatCertificatHebergement EtatCertificat() = 0;
  // Adds the login to the readers of each message of AIdentifiants.
  virtual void MarquerLesMessagesLus(const TypeLoginChiffre& ALogin,
                                     const std::vector<UString>& AIdentifiants) = 0;
};

using TFonctionMaintenantHebergement = std::function<TDateTime()>;

// The record in memory; the certificate state from today's date.
class TInfosHebergement : public TObjetInterfacable, public virtual IInfosHebergement {
 public:
  TS_CLASSE(TInfosHebergement, TObjetInterfacable)
  TS_INTERFACES(IInfosHebergement)
  // AMaintenant: the local date-time (nil: the scheduled tasks' clock).
  explicit TInfosHebergement(TFonctionMaintenantHebergement AMaintenant = nullptr);

  TypeInfosHebergement GetInfos() override { return FInfos; }
  void SetInfos(const TypeInfosHebergement& AInfos) override { FInfos = AInfos; }
  TypeEtatCertificatHebergement EtatCertificat() override;
  void MarquerLesMessagesLus(const TypeLoginChiffre& ALogin,
                             const std::vector<UString>& AIdentifiants) override;

 protected:
  TDateTime Maintenant() const;

  TypeInfosHebergement FInfos;

 private:
  TFonctionMaintenantHebergement FMaintenant;
};

// The server's: kept in the settings file; every change is told to the
// connected clients through AEnvoyerChangement (nil: told to nobody).
class TInfosHebergementServeur : public TInfosHebergement {
 public:
  TS_CLASSE(TInfosHebergementServeur, TInfosHebergement)
  using TFonctionEnvoi = std::function<void(const TypeInfosHebergement&)>;
  TInfosHebergementServeur(IPtr<IPersistanceParametresApplicatif> AParametres,
                           TFonctionEnvoi AEnvoyerChangement,
                           TFonctionMaintenantHebergement AMaintenant = nullptr);

  // Purges first on the first call of a new day.
  TypeInfosHebergement GetInfos() override;
  // Keeps, writes, and tells the clients.
  void SetInfos(const TypeInfosHebergement& AInfos) override;
  void MarquerLesMessagesLus(const TypeLoginChiffre& ALogin,
                             const std::vector<UString>& AIdentifiants) override;

 private:
  void Lire();
  void Purger();
  void Ecrire();

  IPtr<IPersistanceParametresApplicatif> FParametres;
  TFonctionEnvoi FEnvoyerChangement;
  int32_t FJourPurge = 0;
};

// The logins of a readers' list, split on ";" with "\" as escape, and back.
std::vector<UString> DecouperLoginsHebergement(UStringView ATexte);
UString JoindreLoginsHebergement(const std::vector<UString>& ALogins);
// "yyyy-mm-ddThh:nn:ss" and back; false for a text that is not one (a
// fraction of second and a zone are accepted and ignored).
UString DateHebergementVersTexte(TDateTime ADate);
bool DateHebergementDepuisTexte(UStringView ATexte, TDateTime& ADate);
// A readers' list from its text form (VersChaine); empty when it cannot be
// read.
TypeLoginChiffre LecteursHebergementDepuisTexte(UStringView ATexte);
// The record of the element "HEBERGEMENT"; never raises on its texts.
TypeInfosHebergement LireInfosHebergement(const TNoeudXML& AElement);

// The object registered in the service locator; nil when none (or off the
// main thread).
IPtr<IInfosHebergement> ExtensionInfosHebergement();

}  // namespace tessaron
