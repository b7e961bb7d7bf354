// The services of a server's administration channel: the server's own
// administration (stop, labels, journal, HTTP client, error-report policy)
// and the supervisor's login by challenge and response, with the console's
// side of that login.
//
// Login: the console asks for a challenge (a fresh random value, kept for
// that channel and good for one answer), answers with the SHA-256 of
// challenge ":" password in hexadecimal, and receives the session key
// masked with the first 16 bytes of the SHA-256 of "cle:" challenge ":"
// password. The server compares in constant time; on success it marks that
// channel logged in (only then are its other calls served) and gives it the
// supervisor's rights. Neither the password, the answer nor the key is ever
// journalled.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "invocation/ServiceInvocable.h"
#include "service/ImplGestionAdministrationADistance.h"
#include "service/IntfAdministrationADistance.h"

namespace tessaron {

// Whether error reports are sent automatically (held by the server).
struct IStockagePolitiqueRapportErreur : public virtual IInterface {
  TS_INTERFACE(IStockagePolitiqueRapportErreur, "{31146E16-DE0A-4255-A8F7-435388FD7EB8}");
  virtual bool GetEnvoiAutomatique() = 0;
  virtual void SetEnvoiAutomatique(bool AValeur) = 0;
  // Where reports go when no test address is set; empty: nowhere.
  virtual UString GetAdresseRapports() { return {}; }
};
// The store registered in the service locator; nil when none.
IPtr<IStockagePolitiqueRapportErreur> GetStockagePolitiqueRapportErreur();

// Longest name and description of a server (characters).
inline constexpr size_t KLongueurMaxNomServeur = 256;
inline constexpr size_t KLongueurMaxDescriptifServeur = 4096;

class TServiceAdministrationApplicatifServeurAS : public TServiceInvocable,
                                                  public virtual IServiceAdministrationApplicatifServeur {
 public:
  TS_CLASSE(TServiceAdministrationApplicatifServeurAS, TServiceInvocable)
  TS_INTERFACES(IServiceAdministrationApplicatifServeur)
  // AGestion is not owned (it owns the list).
  TServiceAdministrationApplicatifServeurAS(TListeProxiesServicesInvocables* AListe,
                                            TGestionAdministrationADistance* AGestion)
      : TServiceInvocable(AListe), FGestion(AGestion) {}

  void StopperApplication() override;
  void GetLibelles(UString& ANom, UString& ADescriptif) override;
  // EConvertError "Paramètre incorrect" for a text longer than its maximum.
  void AffecterLibelles(const UString& ANom, const UString& ADescriptif) override;
  // The administration journal's XML of those categories; empty without one.
  UString GetJournal(std::span<const UString> ACategories, int32_t AIndiceJournal) override;
  void ReinitParamWinhttp() override;
  // False, and nothing stored, without a policy store.
  bool GetConfigRapportErreur() override;
  void SetConfigRapportErreur(bool ActiveAuto) override;
  // Raises the test error of the error-report chain on the next idle pass.
  void GenererException() override;

 protected:
  void DeclarerProxies() override;

 private:
  TGestionAdministrationADistance* FGestion;
};

class TServiceASAuthentification : public TServiceInvocable, public virtual IServiceASAuthentification {
 public:
  TS_CLASSE(TServiceASAuthentification, TServiceInvocable)
  TS_INTERFACES(IServiceASAuthentification)
  TServiceASAuthentification(TListeProxiesServicesInvocables* AListe, TGestionAdministrationADistance* AGestion)
      : TServiceInvocable(AListe), FGestion(AGestion) {}

  // True when the supervisor has a password (a users base is loaded).
  bool AuthentificationSprNecessaire() override;
  // A new challenge for the calling channel.
  UString GetValeurAChiffrer() override;
  // The supervisor's article number; 0 without a users base.
  uint32_t GetNumeroUtilisateur() override;
  // Checks the answer to the calling channel's challenge (used up either
  // way); raises "Authentification refusée" when it is wrong or there is no
  // challenge, else logs the channel in and returns the masked session key.
  UString GetCleChiffrement(const UString& AReponse) override;

 protected:
  void DeclarerProxies() override;

 private:
  TGestionAdministrationADistance* FGestion;
  // Challenges by channel, at most a few dozen (closed channels dropped first).
  std::vector<std::pair<IPtr<TInterlocuteurDistantServiceCommunication>, UString>> FDefis;
};

// The console's side of the login: the answer to a challenge, and the key
// unmasked (EConvertError when the text is not 32 hexadecimal digits).
UString ReponseAuthentification(const UString& ADefi, const UString& AMotDePasse);
TGUID DemasquerCleSession(const UString& ADefi, const UString& AMotDePasse, const UString& ACleMasquee);
// The whole login from the console on its interlocutor: challenge, answer,
// session key installed. Raises what the server raises.
void ConnecterSuperviseur(IServiceASAuthentification* AService, const UString& AMotDePasse,
                          IInterlocuteurLocalServiceCommunication* AInterlocuteur);

}  // namespace tessaron
