// The services of a server's administration channel: the server's own
// administration (stop, labels, journal, HTTP client, error-report policy)
// and the login of the super-user or an administrator by challenge and
// response (service/administration/AuthentificationAS.h), with the console's side of it.
//
// The key goes only to the super-user or an administrator with a password
// that is not empty (or, without a login, when the super-user has no
// password, to a peer on this machine only); each challenge is bound to its
// channel, checked in constant time and used once by GetCleChiffrement; on
// success the channel is marked logged in with that user's rights (an
// administrator is refused what needs the right "SuperUtilisateur").
// Neither the password, the answer nor the key is ever journalled.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "invocation/ServiceInvocable.h"
#include "service/administration/AuthentificationAS.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/IntfAdministrationADistance.h"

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

class TServiceAdministrationApplicatifServeurAS
    : public TServiceInvocable,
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

class TServiceASAuthentification : public TServiceInvocable,
                                   public virtual IServiceASAuthentification {
 public:
  TS_CLASSE(TServiceASAuthentification, TServiceInvocable)
  TS_INTERFACES(IServiceASAuthentification)
  // AGestion is not owned (it owns the list); its tick source and data
  // server are read at each call.
  TServiceASAuthentification(TListeProxiesServicesInvocables* AListe,
                             TGestionAdministrationADistance* AGestion);
  ~TServiceASAuthentification() override;

  // Empty when the super-user has a password (ACasHeberge ignored), or when
  // the calling channel's peer is not on this machine (journalled); else the
  // session key under the fixed key, the calling channel then logged in as
  // the super-user.
  std::vector<uint8_t> AuthentificationSprNecessaire(bool ACasHeberge) override;
  // A new challenge, kept for the calling channel (one at a time).
  std::vector<uint8_t> GetValeurAChiffrer() override;
  // The number of the super-user or administrator (with a password) whose
  // first login key encrypts the channel's valid challenge into
  // AValeurChiffree, with his comparison modes; 0 otherwise.
  uint32_t GetNumeroUtilisateur(const std::vector<uint8_t>& AValeurAChiffrer,
                                const std::vector<uint8_t>& AValeurChiffree,
                                uint32_t& AModeComparaisonLogin,
                                uint32_t& AModeComparaisonMotDePasse) override;
  // Uses the channel's challenge up; when valid and AValeurChiffree is it
  // under the user's second login key (a super-user or administrator with a
  // password), the channel is logged in with that user's rights and gets
  // the session key under that key; else the empty array. Journalled.
  std::vector<uint8_t> GetCleChiffrement(uint32_t ANumeroUtilisateur,
                                         const std::vector<uint8_t>& AValeurAChiffrer,
                                         const std::vector<uint8_t>& AValeurChiffree) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The calling channel's challenge equals ADefi and is valid.
  bool DefiDuCanalValide(const std::vector<uint8_t>& ADefi);
  // Logs the calling channel in; the session key.
  TGUID OuvrirSession(bool ASuperUtilisateur);
  TGestionAdministrationADistance* FGestion;
  std::unique_ptr<TDefisAuthentificationAS> FDefisCrypto;
  // Challenges by channel, at most a few dozen (closed channels dropped first).
  std::vector<std::pair<IPtr<TInterlocuteurDistantServiceCommunication>, std::vector<uint8_t>>>
      FDefis;
};

// The console's side of the login: the super-user's (ALogin "SPR") or an
// administrator's. Raises "Authentification refusée" when the server gives
// no key; the key is installed on AInterlocuteur.
void ConnecterSuperviseur(IServiceASAuthentification* AService, const UString& AMotDePasse,
                          IInterlocuteurLocalServiceCommunication* AInterlocuteur,
                          const UString& ALogin = u"SPR");
// The session key from the server's answers, or false.
bool ObtenirCleSessionAS(IServiceASAuthentification* AService, const UString& ALogin,
                         const UString& AMotDePasse, TGUID& ACle);

}  // namespace tessaron
