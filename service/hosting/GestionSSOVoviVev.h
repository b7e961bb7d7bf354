// The Live@edu sign-on: a desktop client asks for a sign-in URL to the mail
// portal, the file storage or the office workspace; the server obtains a
// short-lived token for the user from the outside service's credential
// endpoint ("GetSLT", SOAP 1.1 over HTTPS, authenticated by the school's
// client certificate) and sends the client the sign-in URL, or the error, in
// a TCommandeEnvoiUrlConnexionVoviVev.
//
// The requests run on a small pool of worker threads with a bounded queue (a
// full queue answers its error at once); the workers read only what was
// copied for them and touch no locator, server or base. Each answer comes
// back to the main thread through its loop, where the answer function sends
// it to the connection that asked, while that connection exists and is the
// same user. The outside service's host names, namespaces and return
// addresses are settings (TypeConfigurationVoviVev). The token and the
// certificate's key are never traced.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "service/hosting/InfosVoviVev.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CertificatVoviVevIntrouvable, u"Certificat Live@Edu introuvable");
TS_RESOURCESTRING(RS_TypeUrlLiveInconnu, u"Type non connu");
TS_RESOURCESTRING(RS_FileDemandesVoviVevPleine, u"Trop de demandes de connexion Live@Edu en cours");

enum TypeUrlLive : uint8_t { UL_Outlook, UL_SkyDrive, UL_OfficeLive };
TS_DECRIRE_ENUM(TypeUrlLive, UL_Outlook, UL_SkyDrive, UL_OfficeLive)

// A desktop client's request: its connection and its user's Live@edu
// address; the user's kind and number let the answer go only to the same
// user.
class TDataDemandeUrlConnexionClientLourd {
 public:
  int32_t FIdentConnexion = 0;
  UString FWindowsLiveID;
  uint8_t FGenreUtilisateur = 0;
  uint32_t FNumeroUtilisateur = 0;
};

struct IInfosDemandeUrlConnexion : public virtual IInterface {
  TS_INTERFACE(IInfosDemandeUrlConnexion, "{9AA854A9-235F-4795-A39A-4EB4AC0296FC}");
  virtual UString GetUrl() = 0;
  virtual void SetUrl(const UString& AUrl) = 0;
  virtual UString GetErreur() = 0;
  virtual void SetErreur(const UString& AErreur) = 0;
  // Held by the request information; nil when none.
  virtual TDataDemandeUrlConnexionClientLourd* GetData() = 0;
};

class TInfosDemandeUrlConnexion : public TObjetInterfacable,
                                  public virtual IInfosDemandeUrlConnexion {
 public:
  TS_CLASSE(TInfosDemandeUrlConnexion, TObjetInterfacable)
  TS_INTERFACES(IInfosDemandeUrlConnexion)
  // With APossedeData, ADonnees is freed with this object.
  TInfosDemandeUrlConnexion(TDataDemandeUrlConnexionClientLourd* ADonnees, bool APossedeData);
  ~TInfosDemandeUrlConnexion() override;
  UString GetUrl() override { return FUrl; }
  void SetUrl(const UString& AUrl) override { FUrl = AUrl; }
  UString GetErreur() override { return FErreur; }
  void SetErreur(const UString& AErreur) override { FErreur = AErreur; }
  TDataDemandeUrlConnexionClientLourd* GetData() override { return FDonnees; }

 private:
  UString FUrl;
  UString FErreur;
  TDataDemandeUrlConnexionClientLourd* FDonnees;
  bool FPossedeData;
};

struct IGestionSSOVoviVev : public virtual IInterface {
  TS_INTERFACE(IGestionSSOVoviVev, "{D3D46FBD-BE25-4CB6-BA69-2F4AD7428860}");
  // Starts the request and returns at once; the answer comes later through
  // RepondreUrlConnexion. With APossedeData, ADonnees belongs to the request.
  virtual void DemanderUrlConnexion(TypeUrlLive ATypeUrlLive,
                                    TDataDemandeUrlConnexionClientLourd* ADonnees,
                                    bool APossedeData) = 0;
  // On the main thread, when a request ends.
  virtual void RepondreUrlConnexion(const IPtr<IInfosDemandeUrlConnexion>& AInfos) = 0;
};

// The outside service's places and the pool's bounds.
struct TypeConfigurationVoviVev {
  // The credential endpoint. The outside service's names below are
  // placeholders: a school that uses it sets the real ones.
  UString HoteIdentification = u"identification.vovivev.invalid";
  uint16_t PortIdentification = 443;
  // Plain HTTP is taken only for the machine itself (tests).
  bool HttpsIdentification = true;
  // The sign-in page.
  UString HotePageConnexion = u"connexion.vovivev.invalid";
  // The credential service's namespace (prefix "csa") and its header's.
  UString EspaceNomsService = u"urn:vovivev:identification";
  UString EspaceNomsEntete = u"urn:vovivev:entete";
  // The return addresses of the three kinds.
  UString RetourOutlook = u"https://messagerie.vovivev.invalid/edu";
  UString RetourSkyDrive = u"http://fichiers.vovivev.invalid/home.aspx?provision=1";
  UString RetourOfficeLive = u"http://bureau.vovivev.invalid";
  // The client certificates' store.
  UString MagasinCertificats = u"MY";
  int32_t NombreTravailleurs = 4;
  int32_t TailleFile = 32;
  // Milliseconds.
  int32_t DelaiConnexion = 15000;
  int32_t DelaiTotal = 60000;
};

// What the credential endpoint answered.
struct TypeReponseGetSLT {
  UString Statut;
  std::vector<uint8_t> Corps;
};

// The "GetSLT" request's body (UTF-8), its values XML-escaped.
std::string ConstruireRequeteGetSLT(const TypeConfigurationVoviVev& AConfiguration,
                                    UStringView ACodeSiteID, UStringView AWindowsLiveID,
                                    UStringView ACodeLangue);
// The token from the endpoint's answer: true with AJeton, or false with
// AErreur (the trimmed answer for a status other than "200", the SOAP
// fault's text, else the whole answer). Never raises.
bool LireReponseGetSLT(const TypeConfigurationVoviVev& AConfiguration,
                       const TypeReponseGetSLT& AReponse, UString& AJeton, UString& AErreur);
// The sign-in URL of the kind, its values percent-encoded; raises
// "Type non connu" for another kind.
UString ConstruireUrlConnexionVoviVev(const TypeConfigurationVoviVev& AConfiguration,
                                      TypeUrlLive ATypeUrlLive, UStringView ACodeSiteID,
                                      UStringView AJeton);
// The PEM file (certificate and key) in the store's folder whose SHA-1
// thumbprint is AEmpreinte (hexadecimal, any case, spaces ignored) or, when
// AEmpreinte is empty, whose subject contains ADomaine; raises
// "Certificat Live@Edu introuvable" when none.
std::string FichierCertificatVoviVev(const std::string& ADossierMagasin, UStringView AEmpreinte,
                                     UStringView ADomaine);

// The server's manager.
class TGestionSSOVoviVevServeur : public TObjetInterfacable, public virtual IGestionSSOVoviVev {
 public:
  TS_CLASSE(TGestionSSOVoviVevServeur, TObjetInterfacable)
  TS_INTERFACES(IGestionSSOVoviVev)
  // The POST of the request to the endpoint (worker thread): path and query,
  // extra header lines, body, certificate file. Raises on a transport
  // failure.
  using TFonctionEchange = std::function<TypeReponseGetSLT(
      const TypeConfigurationVoviVev&, const UString& AChemin, const UString& AEntetes,
      const std::string& ACorps, const std::string& AFichierCertificat)>;
  // The store's folder (worker thread); raises when it cannot be opened.
  using TFonctionMagasin = std::function<std::string(const UString& ANom)>;
  // Hands work to the main thread.
  using TFonctionPoster = std::function<void(std::function<void()>)>;
  // Sends the answer to the request's connection (main thread).
  using TFonctionReponse = std::function<void(const TDataDemandeUrlConnexionClientLourd&,
                                              const UString& AUrl, const UString& AErreur)>;

  // AInfos: the settings, read when a request starts. Nil functions take
  // the defaults: HTTPS through TClientHttp, the machine's store, the main
  // loop; an answer function is required to answer anyone.
  TGestionSSOVoviVevServeur(IPtr<IInfosVoviVev> AInfos, TypeConfigurationVoviVev AConfiguration,
                            TFonctionReponse AReponse, TFonctionEchange AEchange = nullptr,
                            TFonctionMagasin AMagasin = nullptr, TFonctionPoster APoster = nullptr);
  // Stops the workers: requests not started are dropped, answers not yet
  // handed back are never sent.
  ~TGestionSSOVoviVevServeur() override;

  void DemanderUrlConnexion(TypeUrlLive ATypeUrlLive, TDataDemandeUrlConnexionClientLourd* ADonnees,
                            bool APossedeData) override;
  void RepondreUrlConnexion(const IPtr<IInfosDemandeUrlConnexion>& AInfos) override;

 private:
  struct TTravail;
  struct TEtat;
  std::shared_ptr<TEtat> F;
};

// The object registered in the service locator; nil when none.
IPtr<IGestionSSOVoviVev> ExtensionGestionSSOVoviVev();

}  // namespace tessaron
