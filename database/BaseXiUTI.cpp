// The users base: its tables of groups, users and assignments, the initial
// articles, the look-ups and the rights rules, the synchronisation from
// another users base, and the global accessors.
#include "database/BaseXiUTI.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_ReferencesPerduesUTI,
    u"Synchronisation de la base des utilisateurs : %d référence(s) de l'article %u de %s "
    u"absente(s) de la base, remise(s) à 0");

// --- Synchronisation helpers.

uint32_t TraduireReferenceUTI(void* AContexte, TXiClientServeur_* ACible, uint32_t ANumero, bool,
                              bool AParIdent) {
  auto* c = static_cast<TContexteFusionUTI*>(AContexte);
  if (ANumero == 0 || !ACible) return 0;
  // By Ident, the field already holds the Ident.
  const uint32_t LIdent = AParIdent ? ANumero : ACible->GetIdent(ANumero);
  TXiClientServeur_* LIci =
      c->BaseCible ? c->BaseCible->GetTableFromType(ACible->Classe()) : nullptr;
  const uint32_t LNumero = (LIci && LIdent) ? LIci->GetNumeroParIdent(LIdent) : 0;
  if (LNumero == 0) {
    ++c->NbReferencesPerdues;
    return 0;
  }
  return AParIdent ? LIdent : LNumero;
}

void JournaliserReferencesPerduesUTI(const TXiClientServeur_* ATable, uint32_t AIdent,
                                     int32_t ANombre) {
  if (auto j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"TRACE", 1,
                        Format(RS_ReferencesPerduesUTI, {ANombre, static_cast<int64_t>(AIdent),
                                                         UString(ATable->Classe().Nom)}));
}

uint32_t CreerArticleAvecIdentUTI(TXiClientServeur_* ATable, void* AEnregistrement,
                                  uint32_t AIdent) {
  std::vector<const TReferencement*> LInvalides = ATable->ListeReferencesInvalides(AEnregistrement);
  if (!LInvalides.empty()) throw EExceptionReferencementInvalide(std::move(LInvalides));
  const uint32_t n = ATable->DoCreer(AEnregistrement);
  if (n == 0) throw EExceptionCreationImpossible(ATable);
  if (AIdent > ATable->DernierIdent()) ATable->SetDernierIdent(AIdent);
  return n;
}

// --- Groups.

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(TXiVoviVev* AVoviVev) : FVoviVev(AVoviVev) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  DeclarerIndex(false, {u"Autorisations"});
  DeclarerIndex(false, {u"NumeroVoviVev"});
}

void TXiGroupeUtilisateurs::DeclarerReferencements() {
  TXiSynchroniseUTI<TypeGroupeUtilisateurs>::DeclarerReferencements();
  DeclarerReference({u"NumeroVoviVev"}, FVoviVev, true);
}

bool TXiGroupeUtilisateurs::PeutModifier(uint32_t ANumero) {
  return !EstProtege(ANumero) && TXiSynchroniseUTI<TypeGroupeUtilisateurs>::PeutModifier(ANumero);
}

bool TXiGroupeUtilisateurs::PeutSupprimer(uint32_t ANumero) {
  return !EstProtege(ANumero) && TXiSynchroniseUTI<TypeGroupeUtilisateurs>::PeutSupprimer(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
  TXiSynchroniseUTI<TypeGroupeUtilisateurs>::Vider();
  FProteges = TypeEnsembleCardinal();
  FNumeroGroupeAdministration = 0;
}

uint32_t TXiGroupeUtilisateurs::GetGroupeParNom(UStringView ANom) {
  TypeGroupeUtilisateurs LCle;
  LCle.Nom = UString(ANom);
  return FIndexNom->Chercher(&LCle, 0);
}

bool TXiGroupeUtilisateurs::EstGroupeAdministration(uint32_t ANumero) const {
  const TypeGroupeUtilisateurs* r = TrouverArticle(ANumero);
  return r && r->Autorisations == GA_Admin;
}

// --- Users.

TXiUtilisateur::TXiUtilisateur(TXiVoviVev* AVoviVev) : FVoviVev(AVoviVev) {
  FIndexLogin =
      TIndexComparaison_::CreateParFonction(this, DeclIndex(true), &ComparerLogins, this,
                                            {GetInfosChamps().GetInfoChamp(u"LoginUtilisateur")});
  FIndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  DeclarerIndex(false, {u"GenreUtilisateur"});
  DeclarerIndex(false, {u"NumeroVoviVev"});
  DeclarerIndex(false, {u"IdentifiantCAS"});
}

void TXiUtilisateur::DeclarerReferencements() {
  TXiSynchroniseUTI<TypeUtilisateur>::DeclarerReferencements();
  DeclarerReference({u"NumeroVoviVev"}, FVoviVev, true);
}

void TXiUtilisateur::ValeursParDefaut(TypeUtilisateur& AEnregistrement) {
  AEnregistrement = TypeUtilisateur();
  AEnregistrement.LoginUtilisateur.SetEnClair(u"");
  AEnregistrement.MotDePasse.SetEnClair(u"");
}

const std::string& TXiUtilisateur::CleLogin(const TypeLoginChiffre& ALogin) const {
  std::string LConteneur(reinterpret_cast<const char*>(ALogin.FValeurChiffree.data()),
                         ALogin.FValeurChiffree.size());
  auto i = FClesLogins.find(LConteneur);
  if (i != FClesLogins.end()) return i->second;
  std::string LCle;
  AjouterCleTri(ALogin.GetEnClair(), NORM_IGNORECASE | NORM_IGNORENONSPACE, LCle);
  return FClesLogins.emplace(std::move(LConteneur), std::move(LCle)).first->second;
}

int TXiUtilisateur::ComparerLogins(const void* AContexte, const void* A, const void* B, int) {
  const auto* t = static_cast<const TXiUtilisateur*>(AContexte);
  const TypeLoginChiffre& a = static_cast<const TypeUtilisateur*>(A)->LoginUtilisateur;
  const TypeLoginChiffre& b = static_cast<const TypeUtilisateur*>(B)->LoginUtilisateur;
  if (a.FValeurChiffree == b.FValeurChiffree) return 0;
  // The first key is copied: the second look-up may grow the cache.
  const std::string LCleA = t->CleLogin(a);
  return ComparerClesTri(LCleA.c_str(), t->CleLogin(b).c_str());
}

void TXiUtilisateur::OublierCleLogin(uint32_t ANumero) {
  if (const TypeUtilisateur* r = TrouverArticle(ANumero))
    FClesLogins.erase(
        std::string(reinterpret_cast<const char*>(r->LoginUtilisateur.FValeurChiffree.data()),
                    r->LoginUtilisateur.FValeurChiffree.size()));
}

bool TXiUtilisateur::DoModifier(uint32_t ANumero, const void* AEnregistrement) {
  const TypeUtilisateur* LAncien = TrouverArticle(ANumero);
  const bool LLoginChange =
      LAncien &&
      LAncien->LoginUtilisateur.FValeurChiffree !=
          static_cast<const TypeUtilisateur*>(AEnregistrement)->LoginUtilisateur.FValeurChiffree;
  std::string LConteneur;
  if (LLoginChange)
    LConteneur.assign(
        reinterpret_cast<const char*>(LAncien->LoginUtilisateur.FValeurChiffree.data()),
        LAncien->LoginUtilisateur.FValeurChiffree.size());
  const bool r = TXiSynchroniseUTI<TypeUtilisateur>::DoModifier(ANumero, AEnregistrement);
  if (r && LLoginChange) FClesLogins.erase(LConteneur);
  return r;
}

bool TXiUtilisateur::DoSupprimer(uint32_t ANumero) {
  const TypeUtilisateur* LAncien = TrouverArticle(ANumero);
  std::string LConteneur;
  if (LAncien)
    LConteneur.assign(
        reinterpret_cast<const char*>(LAncien->LoginUtilisateur.FValeurChiffree.data()),
        LAncien->LoginUtilisateur.FValeurChiffree.size());
  const bool r = TXiSynchroniseUTI<TypeUtilisateur>::DoSupprimer(ANumero);
  if (r) FClesLogins.erase(LConteneur);
  return r;
}

bool TXiUtilisateur::PeutModifier(uint32_t ANumero) {
  return !EstProtege(ANumero) && TXiSynchroniseUTI<TypeUtilisateur>::PeutModifier(ANumero);
}

bool TXiUtilisateur::PeutSupprimer(uint32_t ANumero) {
  return !EstProtege(ANumero) && TXiSynchroniseUTI<TypeUtilisateur>::PeutSupprimer(ANumero);
}

void TXiUtilisateur::Vider() {
  TXiSynchroniseUTI<TypeUtilisateur>::Vider();
  FProteges = TypeEnsembleCardinal();
  FNumeroSuperviseur = FNumeroInvite = 0;
  FClesLogins.clear();
}

uint32_t TXiUtilisateur::GetUtilisateurParLogin(const TypeLoginChiffre& ALogin) {
  TypeUtilisateur LCle;
  LCle.LoginUtilisateur = ALogin;
  const uint32_t n = FIndexLogin->Chercher(&LCle, 0);
  // The key searched leaves no entry behind unless an article holds it.
  if (!n || TrouverArticle(n)->LoginUtilisateur.FValeurChiffree != ALogin.FValeurChiffree)
    FClesLogins.erase(std::string(reinterpret_cast<const char*>(ALogin.FValeurChiffree.data()),
                                  ALogin.FValeurChiffree.size()));
  if (n == 0) return 0;
  if (ALogin.FModeComparaison != 3 && !TrouverArticle(n)->LoginUtilisateur.MemeValeurQue(ALogin))
    return 0;
  return n;
}

uint32_t TXiUtilisateur::GetUtilisateurParLoginEnClair(UStringView ALogin) {
  TypeLoginChiffre l;
  l.SetEnClair(ALogin);
  return GetUtilisateurParLogin(l);
}

uint32_t TXiUtilisateur::GetUtilisateurParNomPrenom(UStringView ANom, UStringView APrenom) {
  TypeUtilisateur LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  return FIndexNomPrenom->Chercher(&LCle, 0);
}

UString TXiUtilisateur::GetLibelleUtilisateur(uint32_t ANumero) const {
  const TypeUtilisateur* r = TrouverArticle(ANumero);
  if (!r) return {};
  if (!r->Nom.empty())
    return UString(Rogner(Format(RS_LibelleUtilisateur, {r->Civilite, r->Nom, r->Prenom})));
  UString LClair;
  return r->LoginUtilisateur.TryGetEnClair(LClair) ? LClair : UString();
}

bool TXiUtilisateur::MotDePasseSuperviseurDefini() const {
  const TypeUtilisateur* r = TrouverArticle(FNumeroSuperviseur);
  UString LClair;
  return r && r->MotDePasse.TryGetEnClair(LClair) && !LClair.empty();
}

// --- Assignments.

TXiAffectationUtilisateur::TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes,
                                                     TXiUtilisateur* AUtilisateurs,
                                                     TXiServeurDonnees* AServeurs)
    : FGroupes(AGroupes), FUtilisateurs(AUtilisateurs), FServeurs(AServeurs) {
  FIndexServeurUtilisateur = DeclarerIndex(true, {u"NumeroServeurDonnees", u"NumeroUtilisateur"});
  FIndexGroupe = DeclarerIndex(false, {u"NumeroGroupeUtilisateurs"});
  FIndexUtilisateur = DeclarerIndex(false, {u"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur::DeclarerReferencements() {
  TXiSynchroniseUTI<TypeAffectationUtilisateur>::DeclarerReferencements();
  DeclarerReference({u"NumeroGroupeUtilisateurs"}, FGroupes, false);
  DeclarerReference({u"NumeroServeurDonnees"}, FServeurs, false);
  DeclarerReference({u"NumeroUtilisateur"}, FUtilisateurs, false);
}

uint32_t TXiAffectationUtilisateur::GetAffectation(uint32_t AServeurDonnees,
                                                   uint32_t AUtilisateur) {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroServeurDonnees = AServeurDonnees;
  LCle.NumeroUtilisateur = AUtilisateur;
  return FIndexServeurUtilisateur->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiAffectationUtilisateur::GetAffectationsDuServeur(
    uint32_t AServeurDonnees) {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroServeurDonnees = AServeurDonnees;
  return FIndexServeurUtilisateur->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAffectationUtilisateur::GetAffectationsDuGroupe(uint32_t AGroupe) {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroGroupeUtilisateurs = AGroupe;
  return FIndexGroupe->ChercherNumeros(&LCle, 0);
}

std::vector<uint32_t> TXiAffectationUtilisateur::GetAffectationsDeLUtilisateur(
    uint32_t AUtilisateur) {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroUtilisateur = AUtilisateur;
  return FIndexUtilisateur->ChercherNumeros(&LCle, 0);
}

uint32_t TXiAffectationUtilisateur::LireAffectation(uint32_t AUtilisateur, uint32_t AServeurDonnees,
                                                    TypeAffectationUtilisateur& AEnregistrement) {
  const uint32_t n = GetAffectation(AServeurDonnees, AUtilisateur);
  Lire(n, AEnregistrement);
  return n;
}

uint32_t TXiAffectationUtilisateur::GetGroupeUtilisateur(uint32_t AUtilisateur,
                                                         uint32_t AServeurDonnees) {
  if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->NumeroSuperviseur())
    return FGroupes->NumeroGroupeAdministration();
  const TypeAffectationUtilisateur* a =
      TrouverArticle(GetAffectation(AServeurDonnees, AUtilisateur));
  return a ? a->NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::LireGroupeUtilisateur(uint32_t AUtilisateur,
                                                          uint32_t AServeurDonnees,
                                                          TypeGroupeUtilisateurs& AGroupe) {
  const uint32_t n = GetGroupeUtilisateur(AUtilisateur, AServeurDonnees);
  FGroupes->Lire(n, AGroupe);
  return n;
}

TypeGenreAutorisation TXiAffectationUtilisateur::GetAutorisations(uint32_t AUtilisateur,
                                                                  uint32_t AServeurDonnees) {
  if (!FUtilisateurs->ArticleExiste(AUtilisateur)) return GA_Consult;
  const TypeGroupeUtilisateurs* g =
      FGroupes->TrouverArticle(GetGroupeUtilisateur(AUtilisateur, AServeurDonnees));
  return g ? g->Autorisations : GA_Consult;
}

bool TXiAffectationUtilisateur::EstAdministrateur(uint32_t AUtilisateur, uint32_t AServeurDonnees) {
  if (AUtilisateur == 0 || AUtilisateur == FUtilisateurs->NumeroInvite()) return false;
  if (AUtilisateur == FUtilisateurs->NumeroSuperviseur()) return true;
  const TypeAffectationUtilisateur* a =
      TrouverArticle(GetAffectation(AServeurDonnees, AUtilisateur));
  return a && FGroupes->EstGroupeAdministration(a->NumeroGroupeUtilisateurs);
}

// --- Initial articles.

namespace {

// The supervisor, the guest and the administration group: found again in a
// base read from its file, created otherwise.
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUTI* ABase)
      : TGestionnaireArticlesInitiaux(true), FBase(ABase) {}
  void CreerArticlesInitiaux(bool ADepuisBase) override {
    TXiUtilisateur* u = FBase->Utilisateurs();
    TXiGroupeUtilisateurs* g = FBase->Groupes();
    uint32_t LGroupe = g->GetGroupeParNom(CNomGroupeAdministration);
    if (LGroupe == 0 && !ADepuisBase) {
      TypeGroupeUtilisateurs r;
      g->ValeursParDefaut(r);
      r.Nom = CNomGroupeAdministration;
      r.Autorisations = GA_Admin;
      r.ConnexionAutorisee[GCM_KIV] = r.ConnexionAutorisee[GCM_VIESCOLAIRE] = true;
      LGroupe = g->CreerArticle(r);
    }
    if (LGroupe) {
      g->SetNumeroGroupeAdministration(LGroupe);
      g->ProtegerArticle(LGroupe);
    }
    const uint32_t s = Utilisateur(u, CLoginSuperviseur, GU_SuperUtilisateur,
                                   Charger(RS_NomSuperviseur), ADepuisBase);
    if (s) {
      u->SetNumeroSuperviseur(s);
      u->ProtegerArticle(s);
    }
    const uint32_t i = Utilisateur(u, CLoginInvite, GU_Invite, UString(), ADepuisBase);
    if (i) {
      u->SetNumeroInvite(i);
      u->ProtegerArticle(i);
    }
  }

 private:
  static uint32_t Utilisateur(TXiUtilisateur* AUtilisateurs, UStringView ALogin,
                              TypeGenreUtilisateur AGenre, const UString& ANom, bool ADepuisBase) {
    uint32_t n = AUtilisateurs->GetUtilisateurParLoginEnClair(ALogin);
    if (n || ADepuisBase) return n;
    TypeUtilisateur r;
    AUtilisateurs->ValeursParDefaut(r);
    r.GenreUtilisateur = AGenre;
    r.Nom = ANom;
    r.LoginUtilisateur.SetEnClair(ALogin);
    return AUtilisateurs->CreerArticle(r);
  }
  TBaseXiUTI* FBase;
};

// The data server of single-server mode.
class TGestionnaireServeursDonneesInitiauxMonoServeur : public TGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireServeursDonneesInitiauxMonoServeur(TXiServeurDonnees* ATable)
      : TGestionnaireArticlesInitiaux(true), FTable(ATable) {}
  void CreerArticlesInitiaux(bool ADepuisBase) override {
    if (!FTable->ModeMonoServeur()) return;
    uint32_t n = FTable->GetServeurParNomSysteme(CNomSystemeMonoServeur);
    if (n == 0 && !ADepuisBase) {
      TypeServeurDonnees r;
      FTable->ValeursParDefaut(r);
      r.NomSysteme = CNomSystemeMonoServeur;
      r.GUID = CNomSystemeMonoServeur;
      n = FTable->CreerArticle(r);
      FTable->MarquerServeurUniqueCree();
    }
    FTable->SetServeurDonneesUnique(n);
  }

 private:
  TXiServeurDonnees* FTable;
};

}  // namespace

// --- The base.

TBaseXiUTI::TBaseXiUTI(int32_t AGenreBase, uint32_t AValeur)
    : TBaseXi(AGenreBase), FValeur(AValeur) {}

void TBaseXiUTI::AfterConstruction() {
  TBaseXi::AfterConstruction();
  DeclarerGestionnaireArticlesInitiaux(
      TXiServeurDonnees::ClasseStatique(),
      Nouveau<TGestionnaireServeursDonneesInitiauxMonoServeur>(FServeursDonnees));
  DeclarerGestionnaireArticlesInitiaux(TXiUtilisateur::ClasseStatique(),
                                       Nouveau<TGestionnaireArticlesInitiauxUTI>(this));
}

void TBaseXiUTI::CreerTables() {
  FVoviVev = CreerNonCompte<TXiVoviVev>();
  AjouterTable(FVoviVev);
  FGroupes = CreerNonCompte<TXiGroupeUtilisateurs>(FVoviVev);
  AjouterTable(FGroupes);
  FServeursDonnees = CreerNonCompte<TXiServeurDonnees>();
  AjouterTable(FServeursDonnees);
  FServeursSecondaires = CreerNonCompte<TXiServeurSecondaire>(FServeursDonnees);
  AjouterTable(FServeursSecondaires);
  FUtilisateurs = CreerNonCompte<TXiUtilisateur>(FVoviVev);
  AjouterTable(FUtilisateurs);
  FAffectations =
      CreerNonCompte<TXiAffectationUtilisateur>(FGroupes, FUtilisateurs, FServeursDonnees);
  AjouterTable(FAffectations);
}

void TBaseXiUTI::CreerRequetesVisu() {
  AjouterRequetes(CreerNonCompte<TRequetesVisuServeurDonnees>(FServeursDonnees));
  AjouterRequetes(
      CreerNonCompte<TRequetesVisuServeurSecondaire>(FServeursDonnees, FServeursSecondaires));
}

// The protected articles and the numbers of the initial articles when a
// level opened; the sort keys of the logins are dropped by a rollback, since
// those of the records it takes away would stay.
class TInfosTransactionBaseUTI : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosTransactionBaseUTI(TBaseXiUTI* ABase)
      : FBase(ABase),
        FGroupesProteges(ABase->Groupes()->FProteges),
        FUtilisateursProteges(ABase->Utilisateurs()->FProteges),
        FGroupeAdministration(ABase->Groupes()->FNumeroGroupeAdministration),
        FSuperviseur(ABase->Utilisateurs()->FNumeroSuperviseur),
        FInvite(ABase->Utilisateurs()->FNumeroInvite),
        FServeurUnique(ABase->ServeursDonnees()->GetServeurDonneesUnique()) {}

  void Rollback(bool) override {
    TXiGroupeUtilisateurs* g = FBase->Groupes();
    TXiUtilisateur* u = FBase->Utilisateurs();
    g->FProteges = FGroupesProteges;
    g->FNumeroGroupeAdministration = FGroupeAdministration;
    u->FProteges = FUtilisateursProteges;
    u->FNumeroSuperviseur = FSuperviseur;
    u->FNumeroInvite = FInvite;
    u->FClesLogins.clear();
    FBase->ServeursDonnees()->SetServeurDonneesUnique(FServeurUnique);
  }

 private:
  TBaseXiUTI* FBase;
  TypeEnsembleCardinal FGroupesProteges, FUtilisateursProteges;
  uint32_t FGroupeAdministration, FSuperviseur, FInvite, FServeurUnique;
};

TypeInfosNiveauTransaction TBaseXiUTI::CreerInfosNiveauTransaction() {
  TypeInfosNiveauTransaction r = TBaseXi::CreerInfosNiveauTransaction();
  // Before the tables exist (a base being built) there is nothing to keep.
  if (FGroupes && FUtilisateurs && FServeursDonnees)
    r.push_back(std::make_unique<TInfosTransactionBaseUTI>(this));
  return r;
}

void TBaseXiUTI::MarquerNonSynchronises() {
  FVoviVev->MarquerNonSynchronises();
  FUtilisateurs->MarquerNonSynchronises();
  FGroupes->MarquerNonSynchronises();
  FServeursDonnees->MarquerNonSynchronises();
  FServeursSecondaires->MarquerNonSynchronises();
  FAffectations->MarquerNonSynchronises();
}

void TBaseXiUTI::SupprimerNonSynchronises() {
  FAffectations->SupprimerNonSynchronises();
  FServeursSecondaires->SupprimerNonSynchronises();
  FServeursDonnees->SupprimerNonSynchronises();
  FGroupes->SupprimerNonSynchronises();
  FUtilisateurs->SupprimerNonSynchronises();
  FVoviVev->SupprimerNonSynchronises();
}

void TBaseXiUTI::FusionnerDepuis(TBaseXiUTI* AAutre) {
  FVoviVev->FusionnerDepuis(*AAutre->FVoviVev, this);
  FUtilisateurs->FusionnerDepuis(*AAutre->FUtilisateurs, this);
  FGroupes->FusionnerDepuis(*AAutre->FGroupes, this);
  FServeursDonnees->FusionnerDepuis(*AAutre->FServeursDonnees, this);
  FServeursSecondaires->FusionnerDepuis(*AAutre->FServeursSecondaires, this);
  FAffectations->FusionnerDepuis(*AAutre->FAffectations, this);
}

// --- Global accessors.

IPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs() {
  return GetExtensionTypee<IGestionBaseUtilisateurs>();
}

TBaseXiUTI* GetBaseUtilisateurs() {
  auto g = GetGestionBaseUtilisateurs();
  return g ? g->GetBaseUtilisateurs() : nullptr;
}

TXiServeurDonnees* GetTableServeursDonnees() {
  TBaseXiUTI* b = GetBaseUtilisateurs();
  return b ? b->ServeursDonnees() : nullptr;
}
TXiServeurSecondaire* GetTableServeursSecondaires() {
  TBaseXiUTI* b = GetBaseUtilisateurs();
  return b ? b->ServeursSecondaires() : nullptr;
}
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() {
  TBaseXiUTI* b = GetBaseUtilisateurs();
  return b ? b->Groupes() : nullptr;
}
TXiUtilisateur* GetTableUtilisateurs() {
  TBaseXiUTI* b = GetBaseUtilisateurs();
  return b ? b->Utilisateurs() : nullptr;
}
TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs() {
  TBaseXiUTI* b = GetBaseUtilisateurs();
  return b ? b->Affectations() : nullptr;
}
TXiVoviVev* GetTableVoviVev() {
  TBaseXiUTI* b = GetBaseUtilisateurs();
  return b ? b->VoviVev() : nullptr;
}

bool ModifierMotDePasseUtilisateur(TBaseXiUTI* ABase, uint32_t AUtilisateur,
                                   const TypeMotDePasseChiffre& AMotDePasse, bool AForcer) {
  if (!ABase) return false;
  TXiUtilisateur* t = ABase->Utilisateurs();
  const TypeUtilisateur* a = t->TrouverArticle(AUtilisateur);
  if (!a || !(AForcer || a->MDPModifiable)) return false;
  TypeUtilisateur r = *a;
  r.MotDePasse = AMotDePasse;
  try {
    return t->Modifier(AUtilisateur, r);
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace tessaron
