// The server's start-up steps of the users' rights and the connected users:
// the rights objects of the users base and of the teachers' profiles
// (Initialiser 16), the rights of each connection that the product
// registers, and the server-information service among the application's
// services published to the clients, with the server files information
// service and the iCalendar settings service (Demarrer 20).
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "network/EvenementsClientServeur.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/model/people/ConvertisseurDroitProfDeKIV.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"
#include "school/people/DroitsConnexion.h"
#include "server/EtapesServeur.h"
#include "server/ImplServiceInfosFichiersServeur.h"
#include "server/ImplServiceInfosServeur.h"
#include "server/ServicesAdministrationServeur.h"

namespace tessaron {

namespace {

// The rights of the server's connections, following the network server: a
// successful login gives its connection its rights, a disconnection takes
// them away, a change of the users base computes the open ones again.
class TDroitsConnexionsServeur : public TDroitsConnexions {
 public:
  TS_CLASSE(TDroitsConnexionsServeur, TDroitsConnexions)
  TDroitsConnexionsServeur(TCvServeur* AServeur, std::function<uint32_t()> AServeurDonnees)
      : TDroitsConnexions(TEnvironnementDroits{
            [] { return BaseScoChargeeEnService(); }, std::move(AServeurDonnees),
            [this]() -> TGestionnaireInvocateursMultiples* {
              return FServeur ? FServeur->GetGestionnaireEvenements() : nullptr;
            }}),
        FServeur(AServeur) {
    Abonner(true);
  }
  void Detacher() {
    Abonner(false);
    FServeur = nullptr;
  }

 private:
  void Abonner(bool AAbonner) {
    if (!FServeur) return;
    const auto suivre = [&](auto AInvocateur, auto AMethode) {
      AAbonner ? AInvocateur->Abonner(AMethode) : AInvocateur->Desabonner(AMethode);
    };
    suivre(FServeur->Evenement<TEvenementReponseLogin>(),
           PtrMethode<&TDroitsConnexionsServeur::SurReponseLogin>(this));
    suivre(FServeur->Evenement<TEvenementDeconnexionServeur>(),
           PtrMethode<&TDroitsConnexionsServeur::SurDeconnexion>(this));
    suivre(FServeur->Evenement<TEvenementChangementBaseUtilisateurs>(),
           PtrMethode<&TDroitsConnexionsServeur::SurChangementBaseUtilisateurs>(this));
  }
  void SurReponseLogin(int32_t AIdentConnexion, uint8_t AGenreUtilisateur,
                       uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                       TypeStatutConnection AStatut, TypeResultatReponseLogin) {
    if (!EstLogue(AStatut)) {
      Deconnecter(AIdentConnexion);
      return;
    }
    TypeLoginConnexion l;
    l.IdentConnexion = AIdentConnexion;
    l.GenreUtilisateur = AGenreUtilisateur;
    l.NumeroUtilisateur = AIdentUtilisateur;
    // A teacher, through his own login or the guest login, runs as the
    // teacher of his extended login.
    l.NumeroProfesseur = AGenreUtilisateur == 1 ? AIdentEtendu : 0;
    l.ConnexionObtenue = AStatut;
    Loguer(l);
  }
  void SurDeconnexion(bool, int32_t AIdentConnexion, int32_t) { Deconnecter(AIdentConnexion); }
  void SurChangementBaseUtilisateurs(TypeGenreTableBU ATable, TypeGenreModifBU, uint32_t AIdent) {
    if (ATable == GT_Utilisateur)
      InvaliderUtilisateur(AIdent);
    else if (ATable == GT_GroupeUtilisateurs || ATable == GT_AffectationUtilisateur)
      InvaliderTout();
  }

  TCvServeur* FServeur;
};

}  // namespace

IPtr<TDroitsConnexions> TEtapesServeur::CreerDroitsConnexionsReseau(
    TCvServeur* AServeur, std::function<uint32_t()> AServeurDonnees) {
  return IPtr<TDroitsConnexions>(
      Nouveau<TDroitsConnexionsServeur>(AServeur, std::move(AServeurDonnees)).get());
}

IPtr<IInterface> TEtapesServeur::CreerDroitDeKIV(TRiruzuzeridErizediRaz& A) {
  IPtr<TDroitsConnexions> d = CreerDroitsConnexionsReseau(A.FServeurReseau, [&A] {
    return A.FServeurReseau ? A.FServeurReseau->GetServeurDonneesCourant() : 0u;
  });
  return IPtr<IInterface>(static_cast<IDroitDeKIV*>(d.get()));
}

void TEtapesServeur::DetacherDroitDeKIV() {
  if (auto* d = dynamic_cast<TDroitsConnexionsServeur*>(GetDroitDeKIV().get())) d->Detacher();
  // The slots go with the server's program; a base still open keeps its
  // own.
  TBasesUtilisateurs::Liberer();
}

IPtr<IInterface> TEtapesServeur::LoguerAutomatiquement(TRiruzuzeridErizediRaz&) {
  auto* d = dynamic_cast<TDroitsConnexions*>(GetDroitDeKIV().get());
  // Without a users base nobody is logged, and the start goes on as the
  // users base's own steps decided.
  if (d && !d->LoguerAutomatiquement() && GetBaseUtilisateurs())
    throw Exception(Charger(RS_EchecAutologin));
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::CreerInitialisationDroitBUDeSCO(TRiruzuzeridErizediRaz&) {
  return Nouveau<TInitialisationDroitBUDeSCO>();
}

IPtr<IInterface> TEtapesServeur::CreerConvertisseurDroitProfDeKIV(TRiruzuzeridErizediRaz&) {
  return Nouveau<TConvertisseurDroitProfDeKIV>();
}

// On the own list of interlocutor 1, which RecenserInterlocuteurs gave it.
IPtr<IInterface> TEtapesServeur::PublierServiceInfosServeur(TRiruzuzeridErizediRaz& A) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> i;
  if (!g || !A.FServeurReseau ||
      !g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i) || !i)
    return nullptr;
  if (TListeProxiesServicesInvocables* l = i->GetListeProxies()) {
    CreerServiceInfosServeur(l, IPtr<IServeur>(static_cast<IServeur*>(A.FServeurReseau)));
    // The files information service reads base cards through its own
    // auxiliary bases' instanciator.
    IPtr<IInstanciateurBase> LAuxiliaire;
    Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>()->CreerInstanciateurBaseAuxiliaire(
        LAuxiliaire);
    CreerServiceInfosFichiersServeur(l, LAuxiliaire);
    CreerServiceParametresExportICAL(l);
  }
  return nullptr;
}

}  // namespace tessaron
