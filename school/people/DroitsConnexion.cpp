// The logged user of each connection and the rights object registered for
// all of them.
#include "school/people/DroitsConnexion.h"

#include "database/AbonnementsTables.h"
#include "database/BaseXiUTI.h"
#include "database/PublishSubscribeStd.h"
#include "database/PublisherBaseXi.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"

namespace tessaron {

namespace {

TDroitsConnexions* DroitsEnregistres() {
  return dynamic_cast<TDroitsConnexions*>(GetDroitDeKIV().get());
}

TBaseXiSco* BaseDe(const TEnvironnementDroits& AEnv) {
  return AEnv.Base ? AEnv.Base() : nullptr;
}

uint32_t ServeurDe(const TEnvironnementDroits& AEnv) {
  return AEnv.ServeurDonnees ? AEnv.ServeurDonnees() : 0;
}

TGestionnaireInvocateursMultiples* EvenementsDe(const TEnvironnementDroits& AEnv) {
  return AEnv.Evenements ? AEnv.Evenements() : nullptr;
}

template <class E, class... A>
void Diffuser(const TEnvironnementDroits& AEnv, A&&... AArgs) {
  if (TGestionnaireInvocateursMultiples* g = EvenementsDe(AEnv))
    if (auto i = InvocateurNotificationDroits<E>(*g)) i->GetInvocateur()(AArgs...);
}

}  // namespace

// --- The logged user.

TInfoUtilisateurLogueKiV::TInfoUtilisateurLogueKiV(const TypeLoginConnexion& AInfos,
                                                   const TEnvironnementDroits& AEnv)
    : FInfos(AInfos), FEnv(AEnv), FConnexionMemorisee(AInfos.ConnexionObtenue) {
  RecalculerProfil();
  Diffuser<TNotificationLoginUtilisateurConnexion>(FEnv, FInfos);
}

bool TInfoUtilisateurLogueKiV::EstLogue() const {
  return FInfos.ConnexionObtenue != CStatutDroitNonAutorise &&
         (FInfos.NumeroUtilisateur != 0 || FInfos.NumeroProfesseur != 0);
}

void TInfoUtilisateurLogueKiV::RecalculerProfil() {
  FProfil = {};
  if (EstLogue()) {
    TBaseXiSco* b = BaseDe(FEnv);
    FProfil = EstProfesseur() ? DroitsProfilProfesseur(b ? b->XiProfesseur() : nullptr,
                                                       b ? b->XiAutorisationProfesseur() : nullptr,
                                                       FInfos.NumeroProfesseur)
                              : DroitsProfilUtilisateur(GetBaseUtilisateurs(),
                                                        FInfos.NumeroUtilisateur, ServeurDe(FEnv));
  }
  RecalculerDroits();
}

void TInfoUtilisateurLogueKiV::RecalculerDroits() {
  TBaseXiSco* b = BaseDe(FEnv);
  TypeConnexionDroits c;
  c.Statut = FInfos.ConnexionObtenue;
  c.ProfilEnConsultation = FProfil.ProfilEnConsultation;
  c.NumeroAccesBaseConsult = FInfos.NumeroAccesBaseConsult;
  c.Monoposte = b ? b->ParametresMonoposte() : nullptr;
  // The server's own users base: nothing is taken away for another one,
  // and the exclusive mode never applies.
  FDroitsEffectifs = ::tessaron::DroitsEffectifs(FProfil.Droits, EstLogue(), c);

  TypeIdentiteDroits i;
  i.Statut = FInfos.ConnexionObtenue;
  i.NumeroProfesseur = FInfos.NumeroProfesseur;
  TBaseXiUTI* u = GetBaseUtilisateurs();
  i.EstSuperviseur = !EstProfesseur() && u && FInfos.NumeroUtilisateur != 0 &&
                     FInfos.NumeroUtilisateur == u->Utilisateurs()->NumeroSuperviseur();
  if (EstProfesseur()) {
    i.NumeroProfil = b ? FProfil.NumeroProfil : 0;
  } else if (b && FInfos.NumeroUtilisateur != 0) {
    // The user and his group as the school base copies them.
    TXiCopieUtilisateur* copies = b->XiCopieUtilisateur();
    TypeCopieUtilisateur copie;
    i.NumeroUtilisateur = copies->TrouverParNumeroOriginal(FInfos.NumeroUtilisateur);
    if (i.NumeroUtilisateur != 0 && copies->Lire(i.NumeroUtilisateur, copie))
      i.NumeroProfil = copie.NumeroCopieGroupe;
  }
  FDroit->Initialiser(i, FDroitsEffectifs, CreerSourceDroitsBase(b));
  const bool LPremiereFois = !FDroitsCalcules;
  FDroitsCalcules = true;
  Diffuser<TNotifFinCalculDroitsFonctionnels>(FEnv, LPremiereFois);
}

void TInfoUtilisateurLogueKiV::BasculerConsultation(bool ARestaurer) {
  if (!EstLogue()) return;
  if (ARestaurer != (FInfos.ConnexionObtenue == CStatutDroitAutoriseConsult)) return;
  if (ARestaurer) {
    FInfos.ConnexionObtenue = FConnexionMemorisee;
  } else {
    FConnexionMemorisee = FInfos.ConnexionObtenue;
    FInfos.ConnexionObtenue = CStatutDroitAutoriseConsult;
  }
  RecalculerDroits();
  Diffuser<TNotificationLoginUtilisateurConnexion>(FEnv, FInfos);
}

// --- The slots of the server.

TInfoUtilisateurLogueServeurKiV::TInfoUtilisateurLogueServeurKiV(
    TBaseUtilisateur* ABaseUtilisateur, const TypeInfosLoginUtilisateur& AInfos,
    TDroitsConnexions* ADroits)
    : TInfoUtilisateurLogue(ABaseUtilisateur, AInfos), FDroits(ADroits) {
  TGestionnaireInvocateursMultiples* g = FDroits ? EvenementsDe(FDroits->Environnement()) : nullptr;
  if (!g) return;
  FBascule = InvocateurNotificationDroits<TNotifBasculeConsult>(*g);
  if (FBascule)
    FBascule->Abonner(
        TPtrMethode<bool>::De<&TInfoUtilisateurLogueServeurKiV::SurBasculeConsult>(this));
}

void TInfoUtilisateurLogueServeurKiV::BeforeDestruction() {
  if (FBascule)
    FBascule->Desabonner(
        TPtrMethode<bool>::De<&TInfoUtilisateurLogueServeurKiV::SurBasculeConsult>(this));
  FBascule = nullptr;
  TInfoUtilisateurLogue::BeforeDestruction();
}

void TInfoUtilisateurLogueServeurKiV::BasculerConsultation(bool ARestaurer) {
  const uint8_t avant = FInfos.ConnexionObtenue;
  TInfoUtilisateurLogue::BasculerConsultation(ARestaurer);
  if (FInfos.ConnexionObtenue != avant) RecalculerDroits();
}

void TInfoUtilisateurLogueServeurKiV::RecalculerDroits() {
  // Only the slot's own user: the default one (nobody) answers for no one.
  TBaseUtilisateur* a = TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication);
  if (FDroits && a && a->GetInfoUtilisateurLogue() == this)
    FDroits->SuivreUtilisateurServeur(*this);
}

void TInfoUtilisateurLogueServeurKiV::SurChangementConnexion() {
  TInfoUtilisateurLogue::SurChangementConnexion();
  // Told while a base's slot goes, with its base: the base is read again
  // at the next question only.
  if (FDroits) FDroits->InvaliderServeur();
}

TBaseUtilisateurDApplicationKIV::TBaseUtilisateurDApplicationKIV(TDroitsConnexions* ADroits)
    : TBaseUtilisateurDApplication(
          [ADroits](TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos) {
            return static_cast<TInfoUtilisateurLogue*>(
                CreerNonCompte<TInfoUtilisateurLogueServeurKiV>(ABase, AInfos, ADroits));
          }),
      FDroits(ADroits) {}

TInfoUtilisateurLogue* TBaseUtilisateurDApplicationKIV::LoguerSuperviseur(bool AConsultation) {
  TBaseXiUTI* u = GetBaseUtilisateurs();
  const TypeUtilisateur* s =
      u ? u->Utilisateurs()->TrouverArticle(u->Utilisateurs()->NumeroSuperviseur()) : nullptr;
  if (!s) return TBaseUtilisateurDApplication::LoguerSuperviseur(AConsultation);
  TypeInfosLoginUtilisateur i = InfosLoginDeMode(CModeLoginSuperviseurLocal);
  // The supervisor record's own login, whatever it reads.
  i.Login = s->LoginUtilisateur;
  i.ConnexionObtenue = AConsultation ? CStatutDroitAutoriseConsult : CStatutDroitAutoriseModif;
  TInfoUtilisateurLogue* r = ClasseInfo()(this, i);
  r->AttacherABaseUtilisateur(this);
  r->RecalculerDroits();
  return r;
}

TInfoUtilisateurLogue* TBaseUtilisateurDApplicationKIV::LoguerAutomatiquement() {
  TBaseXiUTI* u = GetBaseUtilisateurs();
  if (u && u->Utilisateurs()->ArticleExiste(u->Utilisateurs()->NumeroSuperviseur()))
    return LoguerSuperviseur(false);
  TInfoUtilisateurLogue* r =
      CreerInfoUtilisateurLogue(ClasseInfo(), CModeLoginPersonne, this, CStatutDroitNonAutorise);
  r->RecalculerDroits();
  return r;
}

TInfoUtilisateurLogue* TBaseUtilisateurDeBaseKIV::LoguerPourBase() {
  return CreerInfoUtilisateurLogue(ClasseInfoUtilisateurLogue<TInfoUtilisateurLogue>(),
                                   CModeLoginSuperviseurLocal, this, CStatutDroitAutoriseModif);
}

// --- The connections.

TDroitsConnexions::TDroitsConnexions(TEnvironnementDroits AEnv)
    : TObjetInterfacable(true), FEnv(std::move(AEnv)) {}

void TDroitsConnexions::BeforeDestruction() {
  auto* a = dynamic_cast<TBaseUtilisateurDApplicationKIV*>(
      TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication));
  if (a && a->Droits() == this) a->Detruire();
  TObjetInterfacable::BeforeDestruction();
}

bool TDroitsConnexions::LoguerAutomatiquement() {
  TBaseUtilisateurDApplicationKIV* a = CreerNonCompte<TBaseUtilisateurDApplicationKIV>(this);
  const TInfoUtilisateurLogue* i = a->LoguerAutomatiquement();
  return i && i->EstLogue();
}

void TDroitsConnexions::SuivreUtilisateurServeur(const TInfoUtilisateurLogue& AInfo) {
  TypeLoginConnexion l;
  if (AInfo.EstLogue()) {
    l.NumeroUtilisateur = AInfo.GetNumeroUtilisateur();
    l.ConnexionObtenue = AInfo.GetConnexionObtenue();
    l.NumeroAccesBaseConsult = AInfo.GetInfos().NumeroAccesBaseConsult;
  }
  if (l.NumeroUtilisateur == 0) l = {};
  Loguer(l);
}

void TDroitsConnexions::Loguer(const TypeLoginConnexion& AInfos) {
  FConnexions[AInfos.IdentConnexion] = {std::make_unique<TInfoUtilisateurLogueKiV>(AInfos, FEnv),
                                        false};
}

void TDroitsConnexions::Deconnecter(int32_t AIdentConnexion) {
  if (AIdentConnexion != 0) FConnexions.erase(AIdentConnexion);
}

void TDroitsConnexions::BasculerConsultation(int32_t AIdentConnexion, bool ARestaurer) {
  if (AIdentConnexion == 0) {
    auto* a = dynamic_cast<TBaseUtilisateurDApplicationKIV*>(
        TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication));
    if (a && a->Droits() == this && a->GetInfoUtilisateurLogue()) {
      a->GetInfoUtilisateurLogue()->BasculerConsultation(ARestaurer);
      return;
    }
  }
  if (TInfoUtilisateurLogueKiV* i = InfoUtilisateur(AIdentConnexion))
    i->BasculerConsultation(ARestaurer);
}

void TDroitsConnexions::InvaliderUtilisateur(uint32_t ANumeroUtilisateur) {
  FHorsConnexion.erase(ANumeroUtilisateur);
  for (auto& [id, c] : FConnexions)
    if (!c.Info->EstProfesseur() && c.Info->Infos().NumeroUtilisateur == ANumeroUtilisateur)
      c.AInvalider = true;
}

void TDroitsConnexions::InvaliderProfesseur(uint32_t ANumeroProfesseur) {
  std::erase_if(FHorsConnexion, [&](const auto& e) {
    return e.second.Info->Infos().NumeroProfesseur == ANumeroProfesseur;
  });
  for (auto& [id, c] : FConnexions)
    if (c.Info->Infos().NumeroProfesseur == ANumeroProfesseur) c.AInvalider = true;
}

void TDroitsConnexions::InvaliderProfesseurs() {
  std::erase_if(FHorsConnexion, [](const auto& e) { return e.second.Info->EstProfesseur(); });
  for (auto& [id, c] : FConnexions)
    if (c.Info->EstProfesseur()) c.AInvalider = true;
}

void TDroitsConnexions::InvaliderServeur() {
  if (const auto it = FConnexions.find(0); it != FConnexions.end()) it->second.AInvalider = true;
}

void TDroitsConnexions::InvaliderTout() {
  FHorsConnexion.clear();
  for (auto& [id, c] : FConnexions) c.AInvalider = true;
}

void TDroitsConnexions::OublierBase() {
  FHorsConnexion.clear();
  for (auto& [id, c] : FConnexions) {
    c.Info->OublierBase();
    c.AInvalider = true;
  }
}

TInfoUtilisateurLogueKiV* TDroitsConnexions::InfoUtilisateur(int32_t AIdentConnexion) {
  const auto it = FConnexions.find(AIdentConnexion);
  return it == FConnexions.end() ? nullptr : it->second.Info.get();
}

TDroitDeKIV& TDroitsConnexions::Courant() {
  const IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  const int32_t id = g ? g->GetIdentConnexion() : 0;
  std::map<int32_t, TConnexion>::iterator it = FConnexions.find(id);
  if (id == 0) {
    // No connection behind the request: the server's own work, or a user
    // the context names (an administration request).
    TBaseXiUTI* u = GetBaseUtilisateurs();
    const uint32_t n = g ? g->GetNumeroUtilisateur() : 0;
    if (n != 0 && !(u && n == u->Utilisateurs()->NumeroSuperviseur())) return HorsConnexion(*g);
  }
  if (it == FConnexions.end()) return *FPersonne;
  if (it->second.AInvalider) {
    it->second.AInvalider = false;
    it->second.Info->RecalculerProfil();
  }
  return *it->second.Info->Droit();
}

TDroitDeKIV& TDroitsConnexions::HorsConnexion(IGestionUtilisateurConnecte& AContexte) {
  TypeLoginConnexion l;
  l.GenreUtilisateur = AContexte.GetGenreUtilisateur();
  l.NumeroUtilisateur = AContexte.GetNumeroUtilisateur();
  l.NumeroProfesseur = l.GenreUtilisateur == 1 ? AContexte.GetIdentEtendu() : 0;
  l.ConnexionObtenue = AContexte.GetStatut();
  TConnexion& c = FHorsConnexion[l.NumeroUtilisateur];
  const bool autre = !c.Info || c.Info->Infos().GenreUtilisateur != l.GenreUtilisateur ||
                     c.Info->Infos().NumeroProfesseur != l.NumeroProfesseur ||
                     c.Info->Infos().ConnexionObtenue != l.ConnexionObtenue;
  if (autre || c.AInvalider) c = {std::make_unique<TInfoUtilisateurLogueKiV>(l, FEnv), false};
  return *c.Info->Droit();
}

// --- The follower of teachers and profiles.

TSuiviProfilsDroits::TSuiviProfilsDroits(TBaseXiSco* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

void TSuiviProfilsDroits::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  FBaseXi->AjouterObjetDeClasse(ClasseStatique(), this);
  Abonner(true);
}

void TSuiviProfilsDroits::BeforeDestruction() {
  if (FAbonne) Abonner(false);
  TObjetInterfacable::BeforeDestruction();
}

void TSuiviProfilsDroits::Abonner(bool AAbonner) {
  TPublisherBaseXi* p = FBaseXi->Publisher();
  if (!p) return;
  const TAbonnementTable LAbonnements[] = {
      {FBaseXi->XiProfesseur(), &SurProfesseur},
      {FBaseXi->XiAutorisationProfesseur(), &SurProfil},
  };
  GererAbonnementsTables(*p, LAbonnements, this, AAbonner);
  FAbonne = AAbonner;
}

void TSuiviProfilsDroits::SurProfesseur(void*, TPublisher*, std::span<const UString> AMots, void*) {
  uint32_t n = 0;
  const TypeOperation o = TPublisherStd::OpEtArticle(AMots, n);
  if (o != cNotifApresModification && o != cNotifAvantSuppression) return;
  if (TDroitsConnexions* d = DroitsEnregistres()) {
    if (n != 0)
      d->InvaliderProfesseur(n);
    else
      d->InvaliderProfesseurs();
  }
}

void TSuiviProfilsDroits::SurProfil(void*, TPublisher*, std::span<const UString> AMots, void*) {
  uint32_t n = 0;
  const TypeOperation o = TPublisherStd::OpEtArticle(AMots, n);
  if (o != cNotifApresModification && o != cNotifAvantSuppression) return;
  if (TDroitsConnexions* d = DroitsEnregistres()) d->InvaliderProfesseurs();
}

}  // namespace tessaron
