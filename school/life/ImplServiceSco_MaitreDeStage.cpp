// The internship masters' service of a base (IServiceMaitreDeStage), called
// remotely and in process by the companies' service (deletion), the logins'
// service (a new initial login when one is deleted), the civilities' and the
// digital-workspace reply (single-sign-on logins). A master has an ordinary
// and a workspace login from its creation (each of the masters' population)
// and a single-sign-on login once one is given; a workspace login given drops
// it. A login given that another master holds for that kind is refused
// ("Cet identifiant est déjà utilisé !"). The whole-record changes keep the
// stored workspace login and a single-sign-on login the record leaves out;
// the login record given is always an ordinary login of the masters. The
// contact details live in an article that the first setter needing one
// makes. Generated logins and passwords are never traced. Deleting a master
// deletes its contact details and login articles after it. Rights are
// checked at dispatch: logins and passwords are for administrators. Main
// thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/EnvoisIndividu.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationStageMaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/life/CoordonneesDeTitulaire.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_maitre_de_stage {

// Declares the masters' service and supplies the hooks behind its operations. A master's record
// only holds the numbers of its contact details and of up to three logins, which live in other
// tables, so most hooks read the master, act on the other article through its service, and write
// the master back only when a number changes. Login changes verify that the login is free before
// writing anything. Generated logins and passwords are passed on to the service's own setters,
// which apply the same checks as for typed ones. Deletion clears dependent records before the
// master goes and its own articles afterwards.
constexpr auto& Maitres = TableSco<&TBaseXiSco::XiMaitreDeStage>;

// The cast is unchecked, so T must be exactly the type the interface declares for that parameter.
// The reference reaches the call's own value: a hook that assigns through it changes what later
// code reads from the same parameter.
template <class T>
T& Valeur(const TAppelDeclare& a, const char16_t* ANom) {
  return *static_cast<T*>(a.Parametre(ANom));
}

// The one place that picks the population: login generation and the search for duplicates made
// through it concern the masters.
TRequetesAuthentifiant* Requetes(TBaseXiSco* B) {
  return B->RequetesAuthentifiantMaitreDeStage();
}

// A number whose article no longer exists counts as no login, just like 0, so a stale number is
// replaced or ignored and never passed to a setter.
bool DesigneUnAuthentifiant(TBaseXiSco* B, uint32_t ANumero) {
  return ANumero != 0 && B->XiAuthentifiant()->ArticleExiste(ANumero);
}

// Gives a copy. Changes to it reach the table only through Ecrire, and an unknown number is
// refused here.
TypeMaitreDeStage LireExistant(TBaseXiSco* B, uint32_t N) {
  TCustomXi::VerifierArticleExiste(B->XiMaitreDeStage(), N, false);
  return B->XiMaitreDeStage()->Article(N);
}

// The ident is taken from the table again before writing, because m may come from the caller and
// must not alter the identity of the stored master.
void Ecrire(TBaseXiSco* B, uint32_t N, TypeMaitreDeStage& m) {
  m.Ident = B->XiMaitreDeStage()->GetIdent(N);
  B->XiMaitreDeStage()->Modifier(N, m);
}

[[noreturn]] void ModificationImpossible() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

// A login given must be free for its kind among the masters (the master's
// own login of that kind is free for him).
void ExigerLoginLibre(TBaseXiSco* B, const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                      uint32_t AMaitre) {
  if (!Requetes(B)->LoginLibre(ALogin, AGenre, AMaitre))
    throw EResultat(Nouveau<TResultatBaseLoginDejaUtilise>());
}

// --- Logins of a record.

// A new login article of the kind made for the master (single sign-on:
// none, the field cleared), its number put into the record.
void CreerAuthentifiantDeGenre(TBaseXiSco* B, TypeMaitreDeStage& m, TypeGenreAuthentifiant AGenre) {
  // Nothing is generated for single sign-on: such a login exists only once ModifierLoginCAS has
  // been given one.
  if (AGenre == GAut_CAS) {
    m.NumeroAuthentifiantCAS = 0;
    return;
  }
  // Starts from the table's defaults, then fixes the kind and the population, on which the later
  // search for a free login relies.
  TypeAuthentifiant a;
  B->XiAuthentifiant()->InitialiserArticle(&a);
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = GConnex_MaitresStages;
  TRequetesAuthentifiant* q = Requetes(B);
  // The names come from the record in hand and not from the table, since at creation the master
  // has not been written yet.
  q->GenererLoginSelonMode(m.Nom, m.Prenoms, 0, AGenre, a.Login);
  q->GenererMotDePasse(AGenre, a.MotDePasse);
  a.MD5MotDePasse = TGUID{};
  uint32_t LCree = 0;
  // The login is created at once, while its number is only put into m. The caller has to get m
  // written, through Ecrire or by the creation that follows the hook.
  ServiceRequis<IServiceAuthentifiant>(B)->Creer(a, LCree);
  if (AGenre == GAut_Nebrix)
    m.NumeroAuthentifiant = LCree;
  else if (AGenre == GAut_ENT)
    m.NumeroAuthentifiantENT = LCree;
}

// Fills the gaps only. With an ordinary login 0, a workspace login 57 that exists and a single
// sign-on number 90 that does not, the result is a new ordinary login, 57 kept and 0. A login
// supplied by the caller is thus not replaced by a generated one.
void CompleterAuthentifiants(TBaseXiSco* B, TypeMaitreDeStage& m) {
  if (!DesigneUnAuthentifiant(B, m.NumeroAuthentifiant))
    CreerAuthentifiantDeGenre(B, m, GAut_Nebrix);
  if (!DesigneUnAuthentifiant(B, m.NumeroAuthentifiantENT))
    CreerAuthentifiantDeGenre(B, m, GAut_ENT);
  if (!DesigneUnAuthentifiant(B, m.NumeroAuthentifiantCAS))
    CreerAuthentifiantDeGenre(B, m, GAut_CAS);
}

// --- Creations (hooks before the write).

void AvantCreer(TAppelDeclare& a) {
  // The hook changes the pending record in place; the creation then writes it with its login
  // numbers, without a second write.
  CompleterAuthentifiants(a.Base, *static_cast<TypeMaitreDeStage*>(a.Enregistrement));
}

// Same completion as the plain creation, with the contact article made first so that the master is
// written already naming it.
void AvantCreerAvecInfos(TAppelDeclare& a) {
  auto& m = *static_cast<TypeMaitreDeStage*>(a.Enregistrement);
  uint32_t LCree = 0;
  ServiceRequis<IServiceCoordonnees>(a.Base)->CreerSurModele(
      Valeur<TypeCoordonnees>(a, u"ACoordonnees"), LCree);
  m.NumeroCoordonnees = LCree;
  CompleterAuthentifiants(a.Base, m);
}

// --- Whole-record changes.

void ModifierAvecCoordonnees(TAppelDeclare& a) {
  // The caller's record is corrected field by field against the stored one, then written whole.
  // Each number it may not change freely has to be settled before Ecrire.
  TBaseXiSco* B = a.Base;
  const uint32_t N = a.Numero;
  // A copy taken before any service call, since the steps below compare old and new numbers.
  const TypeMaitreDeStage LStocke = LireExistant(B, N);
  TypeMaitreDeStage& m = Valeur<TypeMaitreDeStage>(a, u"AMaitreDeStage");
  TypeCoordonnees& c = Valeur<TypeCoordonnees>(a, u"ACoordonnees");
  IPtr<IServiceCoordonnees> sc = ServiceRequis<IServiceCoordonnees>(B);
  // The stored contact article decides, whatever number the caller's record holds: it is updated
  // in place when it exists, otherwise a new one is made and named.
  if (DesigneDesCoordonnees(B, LStocke.NumeroCoordonnees)) {
    sc->ModifierSurModele(LStocke.NumeroCoordonnees, c);
    m.NumeroCoordonnees = LStocke.NumeroCoordonnees;
  } else {
    uint32_t LCree = 0;
    sc->CreerSurModele(c, LCree);
    m.NumeroCoordonnees = LCree;
  }
  // Receives the old and the new number; they are equal when the article was updated in place and
  // differ when one was just created.
  sc->FaireSurChangement(LStocke.NumeroCoordonnees, m.NumeroCoordonnees, true);
  IPtr<IServiceAuthentifiant> sa = ServiceRequis<IServiceAuthentifiant>(B);
  // A record without a valid ordinary login keeps the stored one, so a caller that leaves the
  // field at 0 does not detach it.
  if (DesigneUnAuthentifiant(B, m.NumeroAuthentifiant))
    sa->FaireSurChangement(LStocke.NumeroAuthentifiant, m.NumeroAuthentifiant);
  else
    m.NumeroAuthentifiant = LStocke.NumeroAuthentifiant;
  // With 40 stored and existing, a record holding 0 keeps 40, while one holding an existing 55 has
  // the change from 40 to 55 passed to the logins' service. When neither side names an article,
  // the numbers are passed on as they are.
  if (!DesigneUnAuthentifiant(B, m.NumeroAuthentifiantCAS) &&
      DesigneUnAuthentifiant(B, LStocke.NumeroAuthentifiantCAS))
    m.NumeroAuthentifiantCAS = LStocke.NumeroAuthentifiantCAS;
  else
    sa->FaireSurChangement(LStocke.NumeroAuthentifiantCAS, m.NumeroAuthentifiantCAS);
  // The workspace login is changed by its own operation only.
  m.NumeroAuthentifiantENT = LStocke.NumeroAuthentifiantENT;
  // Also taken from the stored master, so this operation cannot change it.
  m.EstExtrait = LStocke.EstExtrait;
  Ecrire(B, N, m);
}

// Settles the login first, then leaves the contact details, the other logins and the write of the
// master to ModifierSurModeleAvecCoordonnees.
void ModifierAvecCoordonneesEtAuthentifiant(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t N = a.Numero;
  const TypeMaitreDeStage LStocke = LireExistant(B, N);
  TypeMaitreDeStage& m = Valeur<TypeMaitreDeStage>(a, u"AMaitreDeStage");
  TypeAuthentifiant& l = Valeur<TypeAuthentifiant>(a, u"AAuthentifiant");
  // Whatever the caller sent: an ordinary login of the masters.
  l.GenreAuthentifiant = GAut_Nebrix;
  l.GenreConnexion = GConnex_MaitresStages;
  // Comes before any write, so a refusal leaves everything unchanged. Passing N lets the master
  // keep its present login.
  ExigerLoginLibre(B, l.Login, GAut_Nebrix, N);
  IPtr<IServiceAuthentifiant> sa = ServiceRequis<IServiceAuthentifiant>(B);
  // An existing login is modified in place and keeps its number; one is created only when the
  // master has none.
  if (DesigneUnAuthentifiant(B, LStocke.NumeroAuthentifiant)) {
    sa->Modifier(LStocke.NumeroAuthentifiant, l, Valeur<bool>(a, u"AActualiserDateAuthentifiant"));
    // The stored number replaces the one sent by the caller. The next operation then finds an
    // existing login in m and does not fall back on another.
    m.NumeroAuthentifiant = LStocke.NumeroAuthentifiant;
  } else {
    uint32_t LCree = 0;
    sa->Creer(l, LCree);
    m.NumeroAuthentifiant = LCree;
  }
  // Called through the service so that its declared replacement runs. It writes the master, which
  // is why this hook has no Ecrire of its own, and it has to come last because it reads the login
  // number set above.
  ServiceRequis<IServiceMaitreDeStage>(B)->ModifierSurModeleAvecCoordonnees(
      N, m, Valeur<TypeCoordonnees>(a, u"ACoordonnees"));
}

// --- Contact details.

using TRemplirCoordonnees = void (*)(TypeCoordonnees& c, const TAppelDeclare& a);
using TModifierCoordonnees = void (*)(IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a);

// The master read, then the one field on its contact details, made when it
// has none. With AToujoursModifier, a new article is made empty and the
// setter runs on it (the e-mail and its consent).
THookDeclare SetterCoordonnees(TRemplirCoordonnees ARemplir, TModifierCoordonnees AModifier,
                               bool AToujoursModifier = false) {
  // The function returned outlives this call, so the two function pointers and the flag are
  // captured by value.
  return [=](TAppelDeclare& a) {
    TypeMaitreDeStage m = LireExistant(a.Base, a.Numero);
    // The fill function may be null, as for the e-mail; a new article then starts without the
    // field and the setter supplies it afterwards.
    auto LRemplir = [&](TypeCoordonnees& c) {
      if (ARemplir) ARemplir(c, a);
    };
    auto LModifier = [&](IServiceCoordonnees& s, uint32_t n) { AModifier(s, n, a); };
    // The result tells whether the master must be written: false ends here, the setter having
    // dealt with an existing article, and true means that m now names a new one.
    if (!FixerChampCoordonnees(a.Base, m.NumeroCoordonnees, LRemplir, LModifier)) return;
    // The master is written before the extra setter runs, so it already names the article being
    // changed.
    Ecrire(a.Base, a.Numero, m);
    if (AToujoursModifier)
      AModifier(*ServiceRequis<IServiceCoordonnees>(a.Base), m.NumeroCoordonnees, a);
  };
}

// Lets the two phone setters change one half of the mobile number and keep the other. The article
// n must exist, which holds in the setters, as they run on an existing contact article.
const TypeTelephonePortable& PortableStocke(const TAppelDeclare& a, uint32_t n) {
  return a.Base->XiCoordonnees()->Article(n).TelephonePortable;
}

// --- Logins and passwords.

void AffecterAuthentifiantInitialDeGenre(TAppelDeclare& a) {
  // For the ordinary and workspace kinds a new login is made and its number overwrites the old
  // one; for single sign-on the number simply becomes 0. The logins' service relies on this when
  // it deletes a login, so the former article is not looked at here.
  TypeMaitreDeStage m = LireExistant(a.Base, a.Numero);
  CreerAuthentifiantDeGenre(a.Base, m, Valeur<TypeGenreAuthentifiant>(a, u"AGenreAuthentifiant"));
  Ecrire(a.Base, a.Numero, m);
}

// A master without an ordinary login is refused rather than given one; making a login is the work
// of AffecterAuthentifiantInitialDeGenre.
void ModifierLogin(TAppelDeclare& a) {
  const TypeMaitreDeStage m = LireExistant(a.Base, a.Numero);
  if (!DesigneUnAuthentifiant(a.Base, m.NumeroAuthentifiant)) ModificationImpossible();
  const TypeLoginChiffre& l = Valeur<TypeLoginChiffre>(a, u"ALogin");
  // The number passed makes the master's own present login acceptable, so setting the same login
  // again is not refused.
  ExigerLoginLibre(a.Base, l, GAut_Nebrix, a.Numero);
  ServiceRequis<IServiceAuthentifiant>(a.Base)->ModifierLogin(m.NumeroAuthentifiant, l);
}

// Runs once per master of the table operation, a.Numero being the current one. The generated login
// then goes through ModifierLogin and so through its checks.
void ModifierLoginSelonMode(TAppelDeclare& a) {
  TypeLoginChiffre l;
  Requetes(a.Base)->GenererLogin(a.Numero, Valeur<TypeModeCalculLogin>(a, u"AMode"), GAut_Nebrix,
                                 l);
  ServiceRequis<IServiceMaitreDeStage>(a.Base)->ModifierLogin(a.Numero, l);
}

// The only hook here that makes a single sign-on login article.
void ModifierLoginCAS(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeMaitreDeStage m = LireExistant(B, a.Numero);
  const TypeLoginChiffre& l = Valeur<TypeLoginChiffre>(a, u"ALoginCAS");
  ExigerLoginLibre(B, l, GAut_CAS, a.Numero);
  IPtr<IServiceAuthentifiant> sa = ServiceRequis<IServiceAuthentifiant>(B);
  // With an article already there only its login changes. Its number stays the same, so the master
  // need not be written.
  if (DesigneUnAuthentifiant(B, m.NumeroAuthentifiantCAS)) {
    sa->ModifierLogin(m.NumeroAuthentifiantCAS, l);
    return;
  }
  // Unlike the generated logins of the other kinds, this one gets no password here, just the
  // table's defaults with the kind, the population and the login given.
  TypeAuthentifiant r;
  B->XiAuthentifiant()->InitialiserArticle(&r);
  r.GenreAuthentifiant = GAut_CAS;
  r.GenreConnexion = GConnex_MaitresStages;
  r.Login = l;
  uint32_t LCree = 0;
  sa->Creer(r, LCree);
  // Without this number and the write that follows, the new login would belong to no master.
  m.NumeroAuthentifiantCAS = LCree;
  Ecrire(B, a.Numero, m);
}

void ModifierLoginENT(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // Tested by hand instead of through LireExistant so that an unknown master gets the same result
  // as one that has no workspace login.
  if (a.Numero == 0 || !B->XiMaitreDeStage()->ArticleExiste(a.Numero)) ModificationImpossible();
  const TypeMaitreDeStage m = B->XiMaitreDeStage()->Article(a.Numero);
  if (!DesigneUnAuthentifiant(B, m.NumeroAuthentifiantENT)) ModificationImpossible();
  const TypeLoginChiffre& l = Valeur<TypeLoginChiffre>(a, u"ALoginENT");
  // Has to precede the removal of the single sign-on login: a login already taken is then refused
  // with nothing deleted.
  ExigerLoginLibre(B, l, GAut_ENT, a.Numero);
  // The single sign-on login is deleted through its service, not its table, so that the master's
  // number is cleared as well. The copy m still holds the old number from here on and must not be
  // written back.
  IPtr<IServiceAuthentifiant> sa = ServiceRequis<IServiceAuthentifiant>(B);
  // The logins' service gives the master its initial single-sign-on login: none.
  if (DesigneUnAuthentifiant(B, m.NumeroAuthentifiantCAS)) sa->Supprimer(m.NumeroAuthentifiantCAS);
  sa->ModifierLogin(m.NumeroAuthentifiantENT, l);
}

// Goes through ModifierLoginENT, so a random login also drops the single sign-on one.
void ModifierLoginENTAleatoire(TAppelDeclare& a) {
  TypeLoginChiffre l;
  Requetes(a.Base)->GenererLogin(a.Numero, MCL_Aleatoire, GAut_ENT, l);
  ServiceRequis<IServiceMaitreDeStage>(a.Base)->ModifierLoginENT(a.Numero, l);
}

// No ordinary login means nothing to do, and the hook returns quietly, where ModifierLogin
// refuses. The table operation on passwords therefore passes over such masters without an error.
void ModifierMotDePasse(TAppelDeclare& a) {
  const TypeMaitreDeStage m = LireExistant(a.Base, a.Numero);
  if (!DesigneUnAuthentifiant(a.Base, m.NumeroAuthentifiant)) return;
  IPtr<IServiceAuthentifiant> sa = ServiceRequis<IServiceAuthentifiant>(a.Base);
  sa->ModifierMotDePasse(m.NumeroAuthentifiant, Valeur<TypeMotDePasseChiffre>(a, u"AMotDePasse"));
  // The display setting belongs to the login article too and is always set with the password, so
  // an earlier choice does not survive a change.
  sa->ModifierMasquerMotDePasse(m.NumeroAuthentifiant, Valeur<bool>(a, u"AMasquerMotDePasse"));
}

// A shown password of the configuration's minimum length.
void ModifierMotDePasseAleatoire(TAppelDeclare& a) {
  // The length is read from the configuration on each call: with a minimum of 8, a string of 8
  // characters is asked for. The final false leaves the password unmasked, so it can be
  // communicated.
  TRequetesAuthentifiant* q = Requetes(a.Base);
  TypeMotDePasseChiffre p;
  q->GenererChaineAleatoire(q->Parametres()->GetTailleMinMotDePasse(), p);
  ServiceRequis<IServiceMaitreDeStage>(a.Base)->ModifierMotDePasse(a.Numero, p, false);
}

// --- Deletion: before the master, its web statistics, internship links,
// sent letters and SMS, and news publics; after it, its contact details
// and logins.

void AvantSuppression(TAppelDeclare& a) {
  // Runs while the master still exists. What refers to it must go first, or those records would
  // name a master that is gone.
  TBaseXiSco* B = a.Base;
  const uint32_t N = a.Numero;
  for (uint32_t n : B->XiStatsUtilisateurInternet()->ListerStatsUtilisateur(Espace_Entreprise, N))
    ServiceRequis<IServiceStatsUtilisateurInternet>(B)->Supprimer(n);
  // The links are copied into a list and the service is asked for only when there are some. An
  // error is returned as a result, which LeverSiErreur turns into an exception, so the master's
  // deletion does not go on over a link that could not be removed.
  const std::vector<uint32_t> LStages =
      B->XiRelationStageMaitreDeStage()->ListerParMaitreDeStage(N);
  if (!LStages.empty())
    LeverSiErreur(ServiceRequis<IServiceRelationStageMaitreDeStage>(B)->SupprimerTableau(
        LStages, OOT_AnnulerSiErreur));
  OterIndividuDesEnvois(B, GI_MaitreDeStage, N);
  // Treated like the internship links: same empty test, and an error here also stops the deletion.
  const std::vector<uint32_t> LPublics =
      B->XiInternetRelationActualitePublic()->ListerActualitesDuPublic(
          N, InternetPublic_MaitreDeStage);
  if (!LPublics.empty())
    LeverSiErreur(ServiceRequis<IServiceInternetRelationActualitePublic>(B)->SupprimerTableau(
        LPublics, OOT_AnnulerSiErreur));
}

// The numbers come from the record carried by the call, the master being gone from the table.
void ApresSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const auto& m = *static_cast<const TypeMaitreDeStage*>(a.Enregistrement);
  // A master that never had contact details, or whose article has disappeared, is passed over.
  if (DesigneDesCoordonnees(B, m.NumeroCoordonnees))
    ServiceRequis<IServiceCoordonnees>(B)->Supprimer(m.NumeroCoordonnees);
  // Deleted straight from the table on purpose: the logins' service answers a deletion by asking
  // for a new initial login, and there is no master left to receive one. The test in the loop
  // skips zeros and numbers already deleted.
  for (uint32_t n : {m.NumeroAuthentifiant, m.NumeroAuthentifiantCAS, m.NumeroAuthentifiantENT})
    if (DesigneUnAuthentifiant(B, n)) B->XiAuthentifiant()->Supprimer(n);
}

}  // namespace service_maitre_de_stage

const TDeclarationService& DeclarationServiceMaitreDeStage() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_maitre_de_stage;
  // For the fields that belong to the contact article: r fills a new article, m changes an
  // existing one. Both have to write the same field, or the outcome would depend on whether the
  // master already had contact details.
  auto Coord = [](const char16_t* AMethode, TRemplirCoordonnees r, TModifierCoordonnees m,
                  bool AToujours = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Remplacer = SetterCoordonnees(r, m, AToujours)};
  };
  // For operations whose hook does the whole work; with ATableau the hook still handles a single
  // master, the one in a.Numero.
  auto Remplace = [](const char16_t* AMethode, void (*AHook)(TAppelDeclare&), bool ATableau = false,
                     bool ASansSucces = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .SansSucces = ASansSucces,
                              .Remplacer = AHook};
  };
  // For plain fields of the master's own record, written without the default check.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp, bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false};
  };
  auto Civilites = &TableSco<&TBaseXiSco::XiCivilite>;
  auto Fonctions = &TableSco<&TBaseXiSco::XiFonctionEntreprise>;
  auto Entreprises = &TableSco<&TBaseXiSco::XiEntreprise>;
  auto CoordonneesT = &TableSco<&TBaseXiSco::XiCoordonnees>;
  auto Authentifiants = &TableSco<&TBaseXiSco::XiAuthentifiant>;
  // Some method names differ from the field they write: ModifierDestinataireCourrier sets
  // DestinataireLettre, and both ModifierEntreprise and ModifierNumeroEntreprise set
  // NumeroEntreprise. The single and table deletions share their two hooks and must stay alike.
  static const TDeclarationService d{
      .Nom = u"TServiceMaitreDeStage",
      .Interface = IServiceMaitreDeStage::IID,
      .Table = &Maitres,
      .Operations =
          {{.Methode = u"CreerAvecInfosCompletAuthDefaut",
            .Genre = Creation,
            .ParametresHorsChamps = {u"ACoordonnees"},
            .Avant = &AvantCreerAvecInfos},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreer},
           Remplace(u"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
                    &ModifierAvecCoordonneesEtAuthentifiant),
           Remplace(u"ModifierSurModeleAvecCoordonnees", &ModifierAvecCoordonnees),
           Champ(u"ModifierCivilite", u"NumeroCivilite"),
           Champ(u"ModifierCiviliteTableau", u"NumeroCivilite", true),
           Champ(u"ModifierEntreprise", u"NumeroEntreprise"),
           Champ(u"ModifierEntrepriseTableau", u"NumeroEntreprise", true),
           Champ(u"ModifierNom", u"Nom"),
           Champ(u"ModifierPrenoms", u"Prenoms"),
           Coord(
               u"ModifierEmail", nullptr,
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 // The only contact setter with no fill function: it runs on a new article too, so
                 // the e-mail follows one path in both cases.
                 s.ModifierEmail(n, Valeur<UString>(a, u"AEmail"), true);
               },
               true),
           Coord(
               u"ModifierTelFixe",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.TelephoneFixe = Valeur<UString>(a, u"ATelFixe");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierTelephoneFixe(n, Valeur<UString>(a, u"ATelFixe"));
               }),
           Coord(
               u"ModifierTelPort",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 // A new article gets the number alone, its dialling code staying at the default
                 // until ModifierIndicatif is called.
                 c.TelephonePortable.Numero = Valeur<UString>(a, u"ATelPort");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 // The mobile number is stored as a pair and replaced as a whole, so the code is
                 // read back first. With code 33 and number 1111 stored, a call with 2222 writes
                 // 33 and 2222.
                 s.ModifierTelephonePortable(
                     n, TypeTelephonePortable{PortableStocke(a, n).Indicatif,
                                              Valeur<UString>(a, u"ATelPort")});
               }),
           Coord(
               u"ModifierIndicatif",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.TelephonePortable.Indicatif = Valeur<UString>(a, u"AIndicatif");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 // The mirror case: the new code is paired with the stored number, which would
                 // otherwise be lost.
                 s.ModifierTelephonePortable(
                     n, TypeTelephonePortable{Valeur<UString>(a, u"AIndicatif"),
                                              PortableStocke(a, n).Numero});
               }),
           Coord(
               u"ModifierNumeroFax",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 // The fax number is kept in the contact article's AutreTelephone, so it shares
                 // that field with anything else that uses it.
                 c.AutreTelephone = Valeur<UString>(a, u"ANumeroFax");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierAutreTelephone(n, Valeur<UString>(a, u"ANumeroFax"));
               }),
           Coord(
               u"ModifierSMSAutorise",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.SMSAutorise = Valeur<bool>(a, u"ASMSAutorise");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierSMSAutorise(n, Valeur<bool>(a, u"ASMSAutorise"));
               }),
           Champ(u"ModifierEstMaitreDeStage", u"EstMaitreDeStage"),
           Champ(u"ModifierEstResponsableEntreprise", u"EstResponsableEntreprise"),
           Champ(u"ModifierEstResponsableEntrepriseTableau", u"EstResponsableEntreprise", true),
           Coord(
               u"ModifierDestMail",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 // ModifierDestMail sets the permission to send e-mail, not an address.
                 c.EmailAutorise = Valeur<bool>(a, u"AEmailAutorise");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierEmailAutorise(n, Valeur<bool>(a, u"AEmailAutorise"));
               }),
           Champ(u"ModifierNumeroEntreprise", u"NumeroEntreprise"),
           Champ(u"ModifierDestinataireBulletin", u"DestinataireBulletin"),
           Champ(u"ModifierDestinataireCourrier", u"DestinataireLettre"),
           Remplace(u"AffecterAuthentifiantInitialDeGenre", &AffecterAuthentifiantInitialDeGenre),
           Remplace(u"ModifierLogin", &ModifierLogin),
           Remplace(u"ModifierLoginSelonModeTableau", &ModifierLoginSelonMode, true),
           Remplace(u"ModifierLoginCAS", &ModifierLoginCAS),
           Remplace(u"ModifierLoginENT", &ModifierLoginENT),
           Remplace(u"ModifierMotDePasse", &ModifierMotDePasse),
           Remplace(u"ModifierMotDePasseAleatoireTableau", &ModifierMotDePasseAleatoire, true),
           {.Methode = u"ModifierFonctionEntreprise",
            .Genre = Modification,
            .Champ = u"NumeroFonctionEntreprise"},
           Remplace(u"ModifierLoginENTTableau", &ModifierLoginENTAleatoire, true, true),
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &AvantSuppression,
            .Apres = &ApresSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &AvantSuppression,
            .Apres = &ApresSuppression}},
      .Liens = {{u"CreerAvecInfosCompletAuthDefaut", u"ANumeroCivilite", Civilites},
                {u"CreerAvecInfosCompletAuthDefaut", u"ANumeroFonctionEntreprise", Fonctions},
                {u"CreerAvecInfosCompletAuthDefaut", u"ANumeroEntreprise", Entreprises},
                {u"CreerAvecInfosCompletAuthDefaut", u"ACoordonnees", CoordonneesT, Aucun, true},
                {u"Creer", u"ANumeroEntreprise", Entreprises},
                {u"ModifierSurModeleAvecCoordonneesEtAuthentifiant", u"AMaitreDeStage", &Maitres,
                 Aucun, true},
                {u"ModifierSurModeleAvecCoordonneesEtAuthentifiant", u"ACoordonnees", CoordonneesT,
                 Aucun, true},
                {u"ModifierSurModeleAvecCoordonneesEtAuthentifiant", u"AAuthentifiant",
                 Authentifiants, Aucun, true},
                {u"ModifierSurModeleAvecCoordonnees", u"AMaitreDeStage", &Maitres, Aucun, true},
                {u"ModifierSurModeleAvecCoordonnees", u"ACoordonnees", CoordonneesT, Aucun, true},
                {u"ModifierCivilite", u"ANumeroCivilite", Civilites},
                {u"ModifierCiviliteTableau", u"ANumeroCivilite", Civilites},
                {u"ModifierEntreprise", u"ANumeroEntreprise", Entreprises},
                {u"ModifierEntrepriseTableau", u"ANumeroEntreprise", Entreprises},
                {u"ModifierNumeroEntreprise", u"ANumeroEntreprise", Entreprises},
                {u"ModifierFonctionEntreprise", u"ANumeroFonctionEntreprise", Fonctions}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMaitreDeStage);

}  // namespace tessaron
