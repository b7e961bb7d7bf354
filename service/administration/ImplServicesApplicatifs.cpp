// The remote faces of the messages to read and of Live@edu.
#include "service/administration/ImplServicesApplicatifs.h"

#include <memory>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "protocol/ControleEtatApplication.h"
#include "service/administration/ServiceMessagesALire.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/InfosVoviVev.h"
#include "service/hosting/ServiceGestionVoviVev.h"

namespace tessaron {

namespace {

bool AppelantServiceApplicatif(const TFonctionAppelantServiceApplicatif& AFonction,
                               TypeAppelantServiceApplicatif& AAppelant) {
  if (AFonction) return AFonction(AAppelant);
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  if (!g) return false;
  AAppelant.IdentConnexion = g->GetIdentConnexion();
  AAppelant.GenreUtilisateur = g->GetGenreUtilisateur();
  AAppelant.NumeroUtilisateur = g->GetNumeroUtilisateur();
  AAppelant.NumeroRessource = g->GetNumeroRessource();
  return true;
}

}  // namespace

class TServiceMessagesALire : public TServiceInvocable, public virtual IServiceMessagesALire {
 public:
  TS_CLASSE(TServiceMessagesALire, TServiceInvocable)
  TS_INTERFACES(IServiceMessagesALire)
  TServiceMessagesALire(TListeProxiesServicesInvocables* AListe,
                        IPtr<IControleurEtatApplication> AControleur,
                        TFonctionAppelantServiceApplicatif AAppelant)
      : TServiceInvocable(AListe),
        FControleur(std::move(AControleur)),
        FAppelant(std::move(AAppelant)) {}

  IPtr<IResultat> GetMessages(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                              const std::vector<UString>& AContextes,
                              TListeMessagesParDestinataire*& AListeMessages) override {
    AListeMessages = nullptr;
    TypeAppelantServiceApplicatif a;
    const bool LRessource = AGenreUtilisateur == 1 || AGenreUtilisateur == 2;
    if (!AppelantServiceApplicatif(FAppelant, a) || a.GenreUtilisateur != AGenreUtilisateur ||
        (AIdentUtilisateur != a.NumeroUtilisateur &&
         !(LRessource && AIdentUtilisateur == a.NumeroRessource)))
      throw Exception(Charger(RS_MessagesALireAutreUtilisateur));
    if (!FControleur) return nullptr;
    IPtr<TListeMessagesParDestinataire> l =
        FControleur->GetMessages(AContextes, AGenreUtilisateur, AIdentUtilisateur);
    if (!l) return nullptr;
    // Handed to the invocation, which frees it once written.
    AListeMessages = l.Detacher();
    AListeMessages->RelacherSansDetruire();
    return nullptr;
  }

  void AjouterMessage(const UString& AContexte, uint8_t AGenreUtilisateur,
                      uint32_t AIdentUtilisateur, const IPtr<IResultat>& AMessage) override {
    if (!FControleur) return;
    try {
      FControleur->AjouterMessage(AContexte, AGenreUtilisateur, AMessage, AIdentUtilisateur);
    } catch (...) {
    }
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceMessagesALire>(), false, KTousTypesDeClient));
  }

 private:
  IPtr<IControleurEtatApplication> FControleur;
  TFonctionAppelantServiceApplicatif FAppelant;
};

class TServiceGestionVoviVev : public TServiceInvocable, public virtual IServiceGestionVoviVev {
 public:
  TS_CLASSE(TServiceGestionVoviVev, TServiceInvocable)
  TS_INTERFACES(IServiceGestionVoviVev)
  TServiceGestionVoviVev(TListeProxiesServicesInvocables* AListe, IPtr<IInfosVoviVev> AInfos,
                         IPtr<IGestionSSOVoviVev> AGestion, TFonctionAdresseVoviVev AAdresse,
                         TFonctionAppelantServiceApplicatif AAppelant)
      : TServiceInvocable(AListe),
        FInfos(std::move(AInfos)),
        FGestion(std::move(AGestion)),
        FAdresse(std::move(AAdresse)),
        FAppelant(std::move(AAppelant)) {}

  void GetInfos(TypeInfosVoviVev& AInfos) override {
    AInfos = FInfos ? FInfos->GetInfos() : TypeInfosVoviVev();
  }

  void DemandeUrlConnexionUtilisateurConnecte(const TypeUrlLive& ATypeUrlLive) override {
    TypeAppelantServiceApplicatif a;
    if (!FGestion || !AppelantServiceApplicatif(FAppelant, a)) return;
    const uint32_t LNumero = a.GenreUtilisateur == 0 ? a.NumeroUtilisateur : a.NumeroRessource;
    auto d = std::make_unique<TDataDemandeUrlConnexionClientLourd>();
    d->FIdentConnexion = a.IdentConnexion;
    d->FWindowsLiveID = FAdresse ? FAdresse(a.GenreUtilisateur, LNumero) : UString();
    d->FGenreUtilisateur = a.GenreUtilisateur;
    d->FNumeroUtilisateur = a.NumeroUtilisateur;
    FGestion->DemanderUrlConnexion(ATypeUrlLive, d.release(), true);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionVoviVev>(), false, KTousTypesDeClient));
  }

 private:
  IPtr<IInfosVoviVev> FInfos;
  IPtr<IGestionSSOVoviVev> FGestion;
  TFonctionAdresseVoviVev FAdresse;
  TFonctionAppelantServiceApplicatif FAppelant;
};

void CreerServiceMessagesALire(TListeProxiesServicesInvocables* AListe,
                               IPtr<IControleurEtatApplication> AControleur,
                               TFonctionAppelantServiceApplicatif AAppelant) {
  Nouveau<TServiceMessagesALire>(AListe, std::move(AControleur), std::move(AAppelant));
}

void CreerServiceGestionVoviVev(TListeProxiesServicesInvocables* AListe, IPtr<IInfosVoviVev> AInfos,
                                IPtr<IGestionSSOVoviVev> AGestion, TFonctionAdresseVoviVev AAdresse,
                                TFonctionAppelantServiceApplicatif AAppelant) {
  Nouveau<TServiceGestionVoviVev>(AListe, std::move(AInfos), std::move(AGestion),
                                  std::move(AAdresse), std::move(AAppelant));
}

}  // namespace tessaron
