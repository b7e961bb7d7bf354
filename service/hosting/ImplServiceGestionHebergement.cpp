#include "service/hosting/ImplServiceGestionHebergement.h"

#include "foundation/noyau/Exceptions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/hosting/InfosHebergement.h"
#include "service/hosting/ServiceGestionHebergement.h"

namespace tessaron {

class TServiceGestionHebergement : public TServiceInvocable,
                                   public virtual IServiceGestionHebergement {
 public:
  TS_CLASSE(TServiceGestionHebergement, TServiceInvocable)
  TS_INTERFACES(IServiceGestionHebergement)
  TServiceGestionHebergement(TListeProxiesServicesInvocables* AListe,
                             IPtr<IInfosHebergement> AInfos, TFonctionLoginAppelant ALoginAppelant)
      : TServiceInvocable(AListe),
        FInfos(std::move(AInfos)),
        FLoginAppelant(std::move(ALoginAppelant)) {}

  void GetInfos(TypeInfosHebergement& AInfos) override { AInfos = FInfos->GetInfos(); }

  void MarquerLesMessagesLus(const TypeLoginChiffre& ALoginNormalise,
                             const std::vector<UString>& AListeIdentifiants) override {
    TypeLoginChiffre LAppelant;
    bool LConnu = false;
    if (FLoginAppelant) {
      LConnu = FLoginAppelant(LAppelant);
    } else if (IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte()) {
      LConnu = g->GetLogin(LAppelant);
    }
    UString a, b;
    if (!LConnu || !LAppelant.TryGetEnClair(a) || !ALoginNormalise.TryGetEnClair(b) ||
        !LAppelant.MemeValeurQue(ALoginNormalise))
      throw Exception(Charger(RS_HebergementLoginAutreUtilisateur));
    FInfos->MarquerLesMessagesLus(ALoginNormalise, AListeIdentifiants);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionHebergement>(), false, KTousTypesDeClient));
  }

 private:
  IPtr<IInfosHebergement> FInfos;
  TFonctionLoginAppelant FLoginAppelant;
};

void CreerServiceGestionHebergement(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IInfosHebergement> AInfos,
                                    TFonctionLoginAppelant ALoginAppelant) {
  Nouveau<TServiceGestionHebergement>(AListe, std::move(AInfos), std::move(ALoginAppelant));
}

}  // namespace tessaron
