// The user parameter file service and the hosting files service of a base.
#include "server/ServicesFichiersBase.h"

#include "database/BaseXiUTI.h"
#include "database/NetBase.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/Ressources.h"
#include "network/I_Serveur.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/interfaces/settings/ServiceSco_FichiersHebergement.h"
#include "server/ServiceCP_FichierParametreUtilisateur.h"
#include "service/application/ApplicationCorva.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

namespace {

// The index of a service's first method in a remote call (after the three
// methods of IInterface).
constexpr int32_t KSfbPremiereMethode = 3;

// The user of the current request; nil when the process keeps none.
IPtr<IGestionUtilisateurConnecte> SfbUtilisateurCourant() {
  return GetGestionUtilisateurConnecte();
}

// Without a user of the current request, only a process that serves no
// client (its own work) may go on.
bool SfbSansUtilisateurAutorise() {
  return !ExtensionServeur();
}

bool SfbLogue(IGestionUtilisateurConnecte* AUtilisateur) {
  return EstLogue(static_cast<TypeStatutConnection>(AUtilisateur->GetStatut()));
}

// A logged user of the users base who is the super-user or an administrator
// of the current data server.
bool SfbAdministrateur(IGestionUtilisateurConnecte* AUtilisateur) {
  if (AUtilisateur->GetGenreUtilisateur() != 0 || !SfbLogue(AUtilisateur)) return false;
  if (AUtilisateur->EstSuperUtilisateur()) return true;
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  IPtr<IServeur> LServeur = ExtensionServeur();
  return LBase && LServeur &&
         LBase->Affectations()->EstAdministrateur(AUtilisateur->GetNumeroUtilisateur(),
                                                  LServeur->GetServeurDonneesCourant());
}

// The refusal of a remote call, as the dispatch words it.
[[noreturn]] void SfbRefuser(const TGUID& AService, int32_t AMethode) {
  throw Exception(Format(RS_AppelRefuse, {KSfbPremiereMethode + AMethode, AService.VersTexte()}));
}

IPtr<IProxyServiceInvocable> SfbProxy(const IPtr<IInfoServiceInvocable>& AInfo,
                                      uint32_t AAutorisations, uint32_t ATypesDeClient) {
  for (int32_t i = KSfbPremiereMethode; i < AInfo->GetNombreMethodes(); ++i)
    AInfo->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales = AAutorisations;
  return Nouveau<TProxyGeneriqueServiceInvocable>(AInfo, false, ATypesDeClient);
}

}  // namespace

bool DemandeurLogue() {
  IPtr<IGestionUtilisateurConnecte> u = SfbUtilisateurCourant();
  return u && SfbLogue(u.get());
}

bool DemandeurAdministrateur() {
  IPtr<IGestionUtilisateurConnecte> u = SfbUtilisateurCourant();
  return u && SfbAdministrateur(u.get());
}

int32_t AnneeScolaireDeLaBase(TBaseXiSco* ABase) {
  int32_t LAnnee = 0, LMois = 0, LJour = 0;
  DecoderDate(ABase->ParametresAnnee()->GetPremiereDate(), LAnnee, LMois, LJour);
  return LAnnee;
}

// --- The user parameter files.

class TServiceFichierParametreUtilisateur : public TServiceBaseTransactionnel,
                                            public virtual IServiceFichierParametreUtilisateur {
 public:
  TS_CLASSE(TServiceFichierParametreUtilisateur, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceFichierParametreUtilisateur)
  // Nothing is owned; ANetBase is the stored form of ABase.
  TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                      TBaseXi* ABase)
      : TServiceBaseTransactionnel(AListe, ABase), FNetBase(ANetBase) {}

  IPtr<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur,
                                                       const TypeProduitCorvalis& AGenreClient,
                                                       bool& AUtilisateurConnecte,
                                                       bool& AFichierInexistant) override {
    Supprimer(0, false, ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte, AFichierInexistant);
    return nullptr;
  }
  IPtr<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur,
                                                      const TypeProduitCorvalis& AGenreClient,
                                                      bool& AUtilisateurConnecte,
                                                      bool& AFichierInexistant) override {
    Supprimer(1, true, ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte, AFichierInexistant);
    return nullptr;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(SfbProxy(InfoServiceInvocable<IServiceFichierParametreUtilisateur>(),
                           KAutorisationsFichierParametreUtilisateur, KTousTypesDeClient));
  }

 private:
  // The caller may delete the files of ANumero: his own (a user of the users
  // base), or anyone's for an administrator or the super-user.
  static bool PeutSupprimer(uint32_t ANumero) {
    IPtr<IGestionUtilisateurConnecte> u = SfbUtilisateurCourant();
    if (!u) return SfbSansUtilisateurAutorise();
    if (u->GetGenreUtilisateur() == 0 && SfbLogue(u.get()) && u->GetNumeroUtilisateur() == ANumero)
      return true;
    return SfbAdministrateur(u.get());
  }

  // Whether a client of ANumero is connected (logged); without a server,
  // whether ANumero is the user of the current request.
  static bool UtilisateurConnecte(uint32_t ANumero) {
    if (IPtr<IServeur> s = ExtensionServeur()) return s->UtilisateurEstLogue(ANumero);
    IPtr<IGestionUtilisateurConnecte> u = SfbUtilisateurCourant();
    return u && u->GetNumeroUtilisateur() == ANumero;
  }

  void Supprimer(int32_t AMethode, bool AImpression, uint32_t ANumero, TypeProduitCorvalis AProduit,
                 bool& AUtilisateurConnecte, bool& AFichierInexistant) {
    if (!PeutSupprimer(ANumero)) SfbRefuser(IServiceFichierParametreUtilisateur::IID, AMethode);
    const TypeIdentificationUtilisateur LUtilisateur{0, ANumero, static_cast<uint8_t>(AProduit)};
    UString LChemin;
    try {
      LChemin = AImpression ? FNetBase->GetNomFichierImp(LUtilisateur)
                            : FNetBase->GetNomFichierParametresUtilisateurs(LUtilisateur);
    } catch (const Exception&) {
      // A base without companion folder keeps no user file.
    }
    AFichierInexistant = LChemin.empty() || !TFile::Exists(LChemin);
    AUtilisateurConnecte = UtilisateurConnecte(ANumero);
    if (!AUtilisateurConnecte && !LChemin.empty()) TFile::Delete(LChemin);
  }

  TNetBase* FNetBase;
};

// --- The hosting files.

class TServiceFichiersHebergement : public TServiceNebrix,
                                    public virtual IServiceFichiersHebergementServeur {
 public:
  TS_CLASSE(TServiceFichiersHebergement, TServiceNebrix)
  TS_INTERFACES(IServiceFichiersHebergementServeur)
  TServiceFichiersHebergement(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                              TBaseXiSco* ABase)
      : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase) {}

  void FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) override {
    Fabriquer(0, AForcerEcrasement, false);
  }
  void FabriquerZipPreparationAnneeSuivanteEx(bool AForcerEcrasement,
                                              bool ATesterContenuBase) override {
    Fabriquer(1, AForcerEcrasement, ATesterContenuBase);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(SfbProxy(InfoServiceInvocable<IServiceFichiersHebergementServeur>(),
                           KAutorisationsFichiersHebergement, KTypesDeClientFichiersHebergement));
  }

 private:
  // The preparation copies the whole base: a users-base user connected with
  // the right to modify, or an administrator.
  static bool PeutPreparer() {
    IPtr<IGestionUtilisateurConnecte> u = SfbUtilisateurCourant();
    if (!u) return SfbSansUtilisateurAutorise();
    if (u->GetGenreUtilisateur() == 0 && u->GetStatut() == KStatutAutoriseModif) return true;
    return SfbAdministrateur(u.get());
  }

  bool BaseSansNiNoteNiAppreciation() const {
    return FBaseXiSco->XiNoteDEleve()->NbArticles() == 0 &&
           FBaseXiSco->XiAppreciation()->NbArticles() == 0;
  }

  void Fabriquer(int32_t AMethode, bool AForcerEcrasement, bool ATesterContenuBase) {
    if (!PeutPreparer()) SfbRefuser(IServiceFichiersHebergementServeur::IID, AMethode);
    const int32_t LAnnee = AnneeScolaireDeLaBase(FBaseXiSco);
    {
      TConstructeurArchivePreparationAnneeSuivante LConstructeur(FBaseXiSco, FNetBase->GetChemin());
      if (ATesterContenuBase && BaseSansNiNoteNiAppreciation())
        throw TExceptionPreparationAnneeSuivanteSurBaseVide();
      auto LPreparation = GetExtensionTypee<IGestionBasePreparationAnneeSuivante>();
      if (!LPreparation) LeverNonDisponible(u"FabriquerZipPreparationAnneeSuivanteEx");
      LPreparation->FabriquerPreparation(&LConstructeur, LAnnee, AForcerEcrasement);
    }
    if (auto LAnneesPrecedentes = GetExtensionTypee<IGestionBasesAnneesPrecedentes>())
      LAnneesPrecedentes->DeclarerBasePreparationAnneeSuivante(LAnnee, true);
  }

  TBaseXiSco* FBaseXiSco;
};

void CreerServicesFichiersBaseServeur(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                                      TNetBase* ANetBase) {
  Nouveau<TServiceFichiersHebergement>(AListe, ANetBase, ABase);
  Nouveau<TServiceFichierParametreUtilisateur>(AListe, ANetBase, ABase);
}

}  // namespace tessaron
