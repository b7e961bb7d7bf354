// The server-information service.
#include "server/ImplServiceInfosServeur.h"

#include "foundation/noyau/Exceptions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "server/UtilisateursConnectes.h"

namespace tessaron {

// Answers questions about the connected clients from the network server, and the exclusive mode
// from an extension of the application. It keeps nothing between calls beyond its reference to the
// server.
class TServiceInfosServeur : public TServiceInvocable, public virtual IServiceInfosServeur {
 public:
  TS_CLASSE(TServiceInfosServeur, TServiceInvocable)
  TS_INTERFACES(IServiceInfosServeur)
  TServiceInfosServeur(TListeProxiesServicesInvocables* AListe, IPtr<IServeur> AServeur)
      : TServiceInvocable(AListe), FServeur(std::move(AServeur)) {}

  void GetInfosClientsConnectes(bool& AServeurModeExclusif,
                                std::vector<TypeAffUtilisateurConnecte>& ATableau) override {
    // The action lives only for this call. It fills the rows and the exclusive mode flag of the
    // same table, so both are read after RemplirListe.
    auto LAction = Nouveau<TActionUtilisateursConnectesServeur>(FServeur, true);
    TAffichageListeUtilisateurConnecte LTable;
    LAction->RemplirListe(LTable);
    ATableau = LTable.Lignes();
    AServeurModeExclusif = LTable.FServeurModeExclusif;
  }

  void DeconnecterClientConnecte(uint32_t AIdentConnexion, uint8_t AMode) override {
    // Without a server the request is silently ignored.
    if (FServeur)
      FServeur->DeconnecterClient(static_cast<int32_t>(AIdentConnexion),
                                  static_cast<TypeModeDeconnexionApplicatif>(AMode));
  }

  void NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais,
                              uint32_t& ANbRelais, bool& ADemandeurViaRelais,
                              uint32_t AIdentConnexionDemandeur) override {
    // Only the caller's own connection may be asked about.
    const IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
    // Zero replaces an identifier that is not the caller's: if connection 7 asks about 9, the
    // count is made with 0. The totals are still given. The same happens when no connected user is
    // known.
    if (!g || AIdentConnexionDemandeur != static_cast<uint32_t>(g->GetIdentConnexion()))
      AIdentConnexionDemandeur = 0;
    TypeNombresClientsConnectes r;
    // Without a server or a client table, the results keep the values of a freshly built
    // structure, and the four outputs are still assigned.
    if (const TXiClientConnecte* t = FServeur ? FServeur->GetTableClientsConnectes() : nullptr)
      r = CompterClientsConnectes(*t, AIdentConnexionDemandeur);
    ANbClientDirects = r.NbClientDirects;
    ANbClientViaRelais = r.NbClientViaRelais;
    ANbRelais = r.NbRelais;
    ADemandeurViaRelais = r.DemandeurViaRelais;
  }

  void GetModeExclusifServeur(bool& AServeurModeExclusif) override {
    const IPtr<IConsultationEtatModeExclusif> e =
        GetExtensionTypee<IConsultationEtatModeExclusif>();
    // The absence of the extension is raised as an error, so that it cannot be mistaken for a mode
    // that is off.
    if (!e) throw Exception(Charger(RS_ModeExclusifIndisponible));
    AServeurModeExclusif = e->ModeExclusifEnCours();
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceInfosServeur>(), false, KTousTypesDeClient));
  }

 private:
  // May be nil: each method that calls it directly tests it first.
  IPtr<IServeur> FServeur;
};

IPtr<IServiceInfosServeur> CreerServiceInfosServeur(TListeProxiesServicesInvocables* AListe,
                                                    IPtr<IServeur> AServeur) {
  // Ownership is shared between the proxy on the list and the caller's pointer.
  return Nouveau<TServiceInfosServeur>(AListe, std::move(AServeur));
}

}  // namespace tessaron
