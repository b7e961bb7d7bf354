// The change of school year (IServiceGestionChangementAnneeScolaire): the
// request checked before anything runs, then the base turned into next
// year's in one transaction (school/settings/ChangementAnneeScolaire.h).
// The purge of the school-life data alone runs in one transaction too.
// Registered with the school services' client types, the pupils and class
// parts of the pupils in error bound to their tables. Main thread only.
#include "database/ServiceBaseXi.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/settings/ChangementAnneeScolaire.h"
#include "school/settings/DeplacementAnnee.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TServiceGestionChangementAnneeScolaire
    : public TServiceNebrix,
      public virtual IServiceGestionChangementAnneeScolaire {
 public:
  TS_CLASSE(TServiceGestionChangementAnneeScolaire, TServiceNebrix)
  TS_INTERFACES(IServiceGestionChangementAnneeScolaire)
  TServiceGestionChangementAnneeScolaire(TListeProxiesServicesInvocables* AListe,
                                         TNetBase* ANetBase, TBaseXiSco* ABase)
      : TServiceNebrix(AListe, ANetBase, ABase), B(ABase) {}

  void MettreAJourLaBaseSurChangementAnneeScolaire(
      const TypeChangementAnneeScolaire& AParametres,
      std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur) override {
    ChangerAnneeScolaire(B, AParametres, AElevesEnErreur);
  }

  void PurgerLesDonneesMALVERO(const TypeChangementAnneeScolaire& AParametres,
                               const TypeOptionOperationTableau& AOption) override {
    tessaron::PurgerLesDonneesMALVERO(B, AParametres, AOption);
  }

 protected:
  void DeclarerProxies() override {
    IPtr<IInfoServiceInvocable> i = InfoServiceInvocable<IServiceGestionChangementAnneeScolaire>();
    const UString m = u"MettreAJourLaBaseSurChangementAnneeScolaire";
    DeclarerSerialisateurNumeroArticle(&*i, m, u"AElevesEnErreur.Elements.NumeroEleve",
                                       TableEleves(B));
    DeclarerSerialisateurNumeroArticle(
        &*i, m, u"AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie",
        TablePartiesDeClasse(B));
    RecenserProxy(
        Nouveau<TProxyGeneriqueServiceInvocable>(i, false, KTypesDeClientServicesDeclares));
  }

 private:
  TBaseXiSco* B;
};

TS_INSCRIRE_SERVICE(TServiceGestionChangementAnneeScolaire);

}  // namespace tessaron
