// The users-base slots, the logged users and their lookups in the users
// base.
#include "school/people/BasesUtilisateurs.h"

#include <algorithm>
#include <utility>

#include "database/BaseXiUTI.h"

namespace tessaron {

// Keeps one process-wide registry of user slots, each able to own a logged user, plus a default
// user that answers when a slot has none. A slot enters the registry in AfterConstruction and
// leaves it in BeforeDestruction, so both must run for the lookups to be right. The application
// slot also makes and drops the default user. A user's details start from the mode built here,
// with no right obtained, and ConnexionObtenue then decides whether he counts as logged.
TypeInfosLoginUtilisateur InfosLoginDeMode(uint8_t AModeLogin) {
  TypeInfosLoginUtilisateur i;
  i.ConnexionLocale = true;
  i.Login.SetEnClair(CLoginSuperviseur);
  i.MotDePasse.SetEnClair(u"");
  i.LoginEtendu.SetEnClair(u"");
  i.MotDePasseEtendu.SetEnClair(u"");
  i.StatutDemande = CStatutDroitDemandeModif;
  i.ModeDeLogin = ML_ModeAdministratif;
  i.ConnexionObtenue = CStatutDroitNonAutorise;
  if (AModeLogin == CModeLoginPersonne)
    i.Login.SetEnClair(u"");
  else if (AModeLogin == CModeLoginSuperviseurDistant)
    i.ConnexionLocale = false;
  i.NumeroAccesBaseConsult = -1;
  return i;
}

// --- The logged user.

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur* ABaseUtilisateur,
                                             const TypeInfosLoginUtilisateur& AInfos)
    : TObjetInterfacable(false),
      FInfos(AInfos),
      FIxBaseUtilisateur(ABaseUtilisateur ? ABaseUtilisateur->GetIxBaseUtilisateur()
                                          : CIxBaseUtilisateurApplication),
      FConnexionMemorisee(AInfos.ConnexionObtenue) {}

bool TInfoUtilisateurLogue::AttacherABaseUtilisateur(TBaseUtilisateur* ABaseUtilisateur) {
  if (!ABaseUtilisateur) return false;
  FIxBaseUtilisateur = ABaseUtilisateur->GetIxBaseUtilisateur();
  // The slot takes ownership, dropping any user it held. The test matters because resetting an
  // owning pointer to the object it already holds would destroy that object.
  if (ABaseUtilisateur->FInfoUtilisateurLogue.get() != this)
    ABaseUtilisateur->FInfoUtilisateurLogue.reset(this);
  return true;
}

void TInfoUtilisateurLogue::BasculerConsultation(bool ARestaurer) {
  // Goes on only when the switch changes something. A second request for consultation stops here;
  // otherwise it would memorise the consultation right itself and lose the one to restore.
  if (ARestaurer != (FInfos.ConnexionObtenue == CStatutDroitAutoriseConsult)) return;
  if (ARestaurer) {
    FInfos.ConnexionObtenue = FConnexionMemorisee;
  } else {
    FConnexionMemorisee = FInfos.ConnexionObtenue;
    FInfos.ConnexionObtenue = CStatutDroitAutoriseConsult;
  }
}

void TInfoUtilisateurLogue::SurChangementConnexion() {
  // Makes the current right the one to return to, so a later restore does not bring back an older
  // one.
  FConnexionMemorisee = FInfos.ConnexionObtenue;
}

bool TInfoUtilisateurLogue::EstLogue() const {
  // Both a right and a login text are needed. Details fresh from InfosLoginDeMode carry
  // CStatutDroitNonAutorise, so the default user is not logged even when his login is filled in.
  if (FInfos.ConnexionObtenue == CStatutDroitNonAutorise) return false;
  return !GetLogin().GetEnClair().empty();
}

TypeLoginChiffre TInfoUtilisateurLogue::GetLogin() const {
  return EstProfesseur() ? FInfos.LoginEtendu : FInfos.Login;
}

uint32_t TInfoUtilisateurLogue::GetNumeroUtilisateur() const {
  TBaseXiUTI* u = GetBaseUtilisateurs();
  // Searches by FInfos.Login, even for a teacher, for whom GetLogin returns LoginEtendu. The
  // result is 0 without a users base.
  return u ? u->Utilisateurs()->GetUtilisateurParLogin(FInfos.Login) : 0;
}

bool TInfoUtilisateurLogue::EstSuperviseur() const {
  if (EstProfesseur()) return false;
  if (TBaseXiUTI* u = GetBaseUtilisateurs()) {
    const uint32_t s = u->Utilisateurs()->NumeroSuperviseur();
    // With a users base the supervisor is known by number, not by login text. The test on s
    // matters: a base without a supervisor and a user not found would both give 0 and compare
    // equal.
    return s != 0 && GetNumeroUtilisateur() == s;
  }
  return GetLogin().MemeValeurQue(UStringView(CLoginSuperviseur));
}

bool TInfoUtilisateurLogue::GetGroupeUtilisateurs(uint32_t ANumeroServeurDonnees,
                                                  TypeGroupeUtilisateurs& AGroupe) const {
  // Cleared first, so a false result never leaves the caller's previous group in place.
  AGroupe = {};
  if (!EstLogue()) return false;
  TBaseXiUTI* u = GetBaseUtilisateurs();
  const uint32_t n = GetNumeroUtilisateur();
  if (!u || n == 0) return false;
  return u->Affectations()->LireGroupeUtilisateur(n, ANumeroServeurDonnees, AGroupe) != 0;
}

TInfoUtilisateurLogue* CreerInfoUtilisateurLogueParDefaut(
    const TClasseInfoUtilisateurLogue& AClasse, TBaseUtilisateur* ABaseUtilisateur,
    uint8_t AModeLogin) {
  return AClasse(ABaseUtilisateur, InfosLoginDeMode(AModeLogin));
}

TInfoUtilisateurLogue* CreerInfoUtilisateurLogue(const TClasseInfoUtilisateurLogue& AClasse,
                                                 uint8_t AModeLogin,
                                                 TBaseUtilisateur* ABaseUtilisateur,
                                                 uint8_t AConnexion) {
  TypeInfosLoginUtilisateur i = InfosLoginDeMode(AModeLogin);
  // Set before the object is built, because its constructor copies this right as the one to
  // restore.
  i.ConnexionObtenue = AConnexion;
  TInfoUtilisateurLogue* r = AClasse(ABaseUtilisateur, i);
  // Without a slot nobody would own the user, so it is destroyed and null is returned. Otherwise
  // the slot owns it and the caller must not free it.
  if (!r->AttacherABaseUtilisateur(ABaseUtilisateur)) {
    r->Detruire();
    return nullptr;
  }
  return r;
}

// --- The slots.

TBaseUtilisateur::TBaseUtilisateur(uint32_t AIxBaseUtilisateur, bool ALibereParRegistre)
    : TObjetInterfacable(false),
      FIxBaseUtilisateur(AIxBaseUtilisateur),
      FLibereParRegistre(ALibereParRegistre) {}

void TBaseUtilisateur::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  TBasesUtilisateurs::Enregistrer(this);
}

void TBaseUtilisateur::BeforeDestruction() {
  FInfoUtilisateurLogue.reset();
  // Clears the index only if this slot still holds it, so a slot already replaced does not evict
  // its successor.
  TBasesUtilisateurs::RetirerSiPresent(this);
  TObjetInterfacable::BeforeDestruction();
}

// Logs nobody in: it returns the default user whatever the flag, or null when there is no
// registry. The next two methods do the same.
TInfoUtilisateurLogue* TBaseUtilisateur::LoguerSuperviseur(bool) {
  return TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoguerAutomatiquement() {
  return TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoguerPourBase() {
  return TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut();
}

TBaseUtilisateurDApplication::TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasse)
    : TBaseUtilisateur(CIxBaseUtilisateurApplication, true), FClasse(std::move(AClasse)) {}

void TBaseUtilisateurDApplication::AfterConstruction() {
  // Registered first: an earlier application slot goes with its default
  // user before this one makes its own.
  TBaseUtilisateur::AfterConstruction();
  // Built with a null slot, this user takes the application index and belongs to the registry, not
  // to a slot.
  TBasesUtilisateurs::Instance(true)->FParDefaut.reset(
      CreerInfoUtilisateurLogueParDefaut(FClasse, nullptr, CModeLoginPersonne));
}

void TBaseUtilisateurDApplication::BeforeDestruction() {
  // Read before the base method runs, since that empties the index and the comparison would then
  // be false.
  const bool enregistre =
      TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication) == this;
  TBaseUtilisateur::BeforeDestruction();
  if (TBasesUtilisateurs* r = TBasesUtilisateurs::Instance(false); r && enregistre)
    r->FParDefaut.reset();
}

// An index at or above the application's is replaced, so that a base slot does not land on the
// application slot.
TBaseUtilisateurDeBase::TBaseUtilisateurDeBase(uint32_t AIxBaseUtilisateur)
    : TBaseUtilisateur(AIxBaseUtilisateur < CIxBaseUtilisateurApplication
                           ? AIxBaseUtilisateur
                           : CNombreBasesUtilisateurs,
                       false) {}

// --- The registry.

namespace {
TBasesUtilisateurs* GRegistre = nullptr;
}  // namespace

TBasesUtilisateurs* TBasesUtilisateurs::Instance(bool ACreer) {
  // Registration creates the registry; lookups pass false and accept null, so asking for a user
  // never creates one.
  if (!GRegistre && ACreer) GRegistre = new TBasesUtilisateurs();
  return GRegistre;
}

TBaseUtilisateur* TBasesUtilisateurs::GetBaseUtilisateurS(uint32_t AIxBaseUtilisateur) {
  TBasesUtilisateurs* r = Instance(false);
  // An index too large reads the application slot instead of running past the table.
  return r ? r->FTabBaseUtilisateur[std::min(AIxBaseUtilisateur, CIxBaseUtilisateurApplication)]
           : nullptr;
}

TInfoUtilisateurLogue* TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut() {
  TBasesUtilisateurs* r = Instance(false);
  return r ? r->FParDefaut.get() : nullptr;
}

TInfoUtilisateurLogue* TBasesUtilisateurs::GetInfoUtilisateurLogue(uint32_t AIxBaseUtilisateur) {
  TBaseUtilisateur* b = GetBaseUtilisateurS(AIxBaseUtilisateur);
  if (b && b->GetInfoUtilisateurLogue()) return b->GetInfoUtilisateurLogue();
  return GetInfoUtilisateurLogueParDefaut();
}

TypeLoginChiffre TBasesUtilisateurs::GetLoginUtilisateur(uint32_t AIxBaseUtilisateur) {
  if (TInfoUtilisateurLogue* i = GetInfoUtilisateurLogue(AIxBaseUtilisateur)) return i->GetLogin();
  // Nobody: an empty login that reads, never an empty container.
  TypeLoginChiffre l;
  l.SetEnClair(u"");
  return l;
}

bool TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(uint32_t ANumeroServeurDonnees,
                                                               uint32_t& ADelaiDeconnexion,
                                                               uint32_t AIxBaseUtilisateur) {
  TInfoUtilisateurLogue* i = GetInfoUtilisateurLogue(AIxBaseUtilisateur);
  if (!i || i->EstProfesseur()) return false;
  TypeGroupeUtilisateurs g;
  if (!i->GetGroupeUtilisateurs(ANumeroServeurDonnees, g)) return false;
  // Written only when the group was found: false means unknown, while true with 0 means no
  // automatic logout. A stored delay of 15 with DeconnexionAuto off gives 0.
  ADelaiDeconnexion = g.DeconnexionAuto ? g.DelaiDeconnexion : 0;
  return true;
}

void TBasesUtilisateurs::Enregistrer(TBaseUtilisateur* ABaseUtilisateur) {
  const uint32_t ix = ABaseUtilisateur->GetIxBaseUtilisateur();
  if (ix > CIxBaseUtilisateurApplication) return;
  TBasesUtilisateurs* r = Instance(true);
  // The former holder goes before the index is taken; registering the same slot twice drops
  // nothing.
  if (TBaseUtilisateur* ancien = r->FTabBaseUtilisateur[ix]; ancien && ancien != ABaseUtilisateur)
    Abandonner(ancien);
  r->FTabBaseUtilisateur[ix] = ABaseUtilisateur;
}

void TBasesUtilisateurs::Abandonner(TBaseUtilisateur* ABaseUtilisateur) {
  if (ABaseUtilisateur->FLibereParRegistre) {
    // Destruction passes through BeforeDestruction, which empties the index itself.
    ABaseUtilisateur->Detruire();
  } else {
    // Its owner frees it later: it then finds its index taken by another.
    Retirer(ABaseUtilisateur->GetIxBaseUtilisateur());
  }
}

void TBasesUtilisateurs::RetirerSiPresent(TBaseUtilisateur* ABaseUtilisateur) {
  const uint32_t ix = ABaseUtilisateur->GetIxBaseUtilisateur();
  if (ix <= CIxBaseUtilisateurApplication && GetBaseUtilisateurS(ix) == ABaseUtilisateur)
    Retirer(ix);
}

void TBasesUtilisateurs::Retirer(uint32_t AIxBaseUtilisateur) {
  TBasesUtilisateurs* r = Instance(false);
  if (!r || AIxBaseUtilisateur > CIxBaseUtilisateurApplication) return;
  if (r->FTabBaseUtilisateur[AIxBaseUtilisateur] &&
      AIxBaseUtilisateur != CIxBaseUtilisateurApplication) {
    // The user told of the change is that of slot 0 when another slot leaves and slot 0 is taken,
    // else the application's. Removing slot 3 with slot 0 filled notifies slot 0; removing slot 0
    // notifies the application's user.
    const uint32_t reference =
        AIxBaseUtilisateur > 0 && r->FTabBaseUtilisateur[0] ? 0 : CIxBaseUtilisateurApplication;
    if (TInfoUtilisateurLogue* i = GetInfoUtilisateurLogue(reference)) i->SurChangementConnexion();
  }
  r->FTabBaseUtilisateur[AIxBaseUtilisateur] = nullptr;
}

void TBasesUtilisateurs::Liberer() {
  TBasesUtilisateurs* r = Instance(false);
  if (!r) return;
  // GRegistre must still be set during this loop, because the slots being destroyed look
  // themselves up through it. It is nulled before the delete, so a slot freed later by its owner
  // finds no registry and does nothing.
  for (uint32_t ix = 0; ix < CNombreBasesUtilisateurs; ++ix)
    if (TBaseUtilisateur* b = r->FTabBaseUtilisateur[ix]) Abandonner(b);
  r->FParDefaut.reset();
  GRegistre = nullptr;
  delete r;
}

}  // namespace tessaron
