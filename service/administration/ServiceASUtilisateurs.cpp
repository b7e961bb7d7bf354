// The users of the users base as the command-line console administers them.
#include "service/administration/ServiceASUtilisateurs.h"

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/ServiceASGestionUtilisateurs.h"
#include "service/base/ServiceUtilisateur.h"
#include "service/hosting/IntfServiceServeurDonnees.h"

namespace tessaron {

// Lists, creates and gives passwords to the users of the users base, and settles which data server
// that base stands for. Requests are checked first, outside any transaction. The changes then run
// in one transaction through the base's services, and the journal is written only after the
// commit. ServeurDonneesCourantUTI gives the server on which groups are read and assigned, and 0
// means that there is none to use. Base supplies the users base to the service methods and raises
// when none is loaded.
TS_RESOURCESTRING(RS_CreationUtilisateurConsole, u"Création de l'utilisateur n° %d");
TS_RESOURCESTRING(RS_MotDePasseUtilisateurConsole,
                  u"Attribution du mot de passe de l'utilisateur n° %d");
TS_RESOURCESTRING(
    RS_ServeurDonneesNomme,
    u"La base des utilisateurs ne nommait aucun serveur de données : le serveur nomme le sien, "
    u"%d utilisateur(s) rejoignent le groupe %s");

namespace {

// Users are journalled by their Ident: never a login nor a password.
void JournaliserUtilisateurConsole(const UString& AMessage) {
  // Without an event journal the message is dropped and the operation still succeeds.
  if (auto j = GetAdminJournalEvenement()) j->AjouterEvenement(u"HIST", 0, AMessage);
}

// A login of at most KLongueurMaxLoginConsole characters, none a control
// character (a newline would forge a line of the console's listing).
UString LoginEnClair(const UString& ALogin) {
  // The checks run on the clear text, and callers use the returned clear login for lookups and
  // messages. A login of exactly 64 characters passes, one of 65 is refused.
  const UString LClair = TypeLoginChiffre::DepuisChaine(ALogin).GetEnClair();
  if (LClair.empty()) throw Exception(Charger(RS_LoginConsoleVide));
  if (LClair.size() > KLongueurMaxLoginConsole)
    throw Exception(
        Format(RS_LoginConsoleTropLong, {static_cast<int32_t>(KLongueurMaxLoginConsole)}));
  // The ranges are the C0 controls, then DEL with the C1 controls, then the Unicode line and
  // paragraph separators, which some readers treat as line ends. PourListe escapes the same set,
  // so the two tests have to change together.
  for (char16_t c : LClair)
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
      throw Exception(Charger(RS_LoginConsoleCaractere));
  return LClair;
}

// ALogin only serves the error message, so it must already have passed LoginEnClair.
TypeMotDePasseChiffre MotDePasseNonVide(const UString& AMotDePasse, const UString& ALogin) {
  const TypeMotDePasseChiffre LMotDePasse = TypeMotDePasseChiffre::DepuisChaine(AMotDePasse);
  if (LMotDePasse.GetEnClair().empty()) throw Exception(Format(RS_MotDePasseConsoleVide, {ALogin}));
  return LMotDePasse;
}

// At least the supervisor's minimum length; checked last, after the login's
// refusals.
void ControlerLongueurMotDePasse(const TypeMotDePasseChiffre& AMotDePasse, const UString& ALogin) {
  if (AMotDePasse.GetEnClair().size() < static_cast<size_t>(CLongueurMinimaleMotDePasseSPR))
    throw Exception(Format(RS_MotDePasseConsoleCourt, {ALogin, CLongueurMinimaleMotDePasseSPR}));
}

// A text of the listing on one line: control characters as "\uXXXX", the
// backslash doubled (a login made before logins were checked may hold them).
UString PourListe(const UString& ATexte) {
  // A tab in a login would shift the listing's columns, so it is escaped too. Doubling the
  // backslash keeps a login that really contains the text of an escape distinct from an escaped
  // character.
  UString r;
  for (char16_t c : ATexte) {
    if (c == u'\\') {
      r += u"\\\\";
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
      static constexpr char16_t KChiffres[] = u"0123456789ABCDEF";
      r += u"\\u";
      for (int d = 12; d >= 0; d -= 4) r += KChiffres[(c >> d) & 15];
    } else {
      r += c;
    }
  }
  return r;
}

const char16_t* LibelleGenreUtilisateur(TypeGenreUtilisateur AGenre) {
  switch (AGenre) {
    case GU_SuperUtilisateur:
      return u"superviseur";
    case GU_Invite:
      return u"invité";
    default:
      // Covers GU_Standard and any other kind without a label of its own.
      return u"utilisateur";
  }
}

// The console's group: modification, connection from the timetable product;
// created through the group service when missing.
uint32_t GroupeUtilisateursConsole(TBaseXiUTI* ABase) {
  // A group already bearing this name is used as it stands: its rights are not compared with those
  // given below.
  if (const uint32_t g = ABase->Groupes()->GetGroupeParNom(CNomGroupeUtilisateursConsole)) return g;
  TypeConnexionAutoriseeGenreClientMetier LConnexion;
  LConnexion[GCM_KIV] = true;
  uint32_t g = 0;
  ServiceRequis<IServiceGroupeUtilisateurs>(ABase)->Creer(GA_Modif, CNomGroupeUtilisateursConsole,
                                                          LConnexion, {}, g);
  return g;
}

// AUtilisateur in AGroupe on AServeur, through the assignment service.
void AffecterUtilisateurConsole(TBaseXiUTI* ABase, uint32_t AServeur, uint32_t AUtilisateur,
                                uint32_t AGroupe) {
  // The number of the new assignment is required by the call but not used.
  uint32_t a = 0;
  ServiceRequis<IServiceAffectationUtilisateur>(ABase)->Creer(AServeur, AUtilisateur, AGroupe, a);
}

// Runs AChanger in one transaction of ABase: rolled back when it raises;
// a commit that cannot save the file raises too.
template <class F>
auto EnTransactionUTI(TBaseXiUTI* ABase, F&& AChanger) {
  // Hands back what AChanger returns, which is how the callers get the number of the record they
  // created.
  return ExecuterEnTransaction(ABase, AChanger);
}

}  // namespace

uint32_t ServeurDonneesCourantUTI(TBaseXiUTI* ABase) {
  TXiServeurDonnees* t = ABase->ServeursDonnees();
  if (const uint32_t n = t->GetServeurDonneesUnique()) return n;
  // Without a designated server, a table holding one gives that one, while an empty table or one
  // holding two gives 0. Callers that must tell those cases apart look at NbArticles.
  const std::vector<uint32_t> LNumeros = t->GetNumerosArticles();
  return LNumeros.size() == 1 ? LNumeros.front() : 0;
}

uint32_t NommerServeurDonneesUTI(TBaseXiUTI* ABase) {
  TXiServeurDonnees* t = ABase->ServeursDonnees();
  // True when the base created its single server itself, in which case the server still needs the
  // assignments made below.
  bool LNouveau = t->PrendreServeurUniqueCree();
  uint32_t LServeur = ServeurDonneesCourantUTI(ABase);
  // No current server although the table has some means there are several, and none can be chosen.
  if (LServeur == 0 && t->NbArticles() != 0) return 0;
  // A server that was already there needs nothing, so no transaction is opened and the file is not
  // saved.
  if (LServeur != 0 && !LNouveau) return LServeur;
  TXiUtilisateur* u = ABase->Utilisateurs();
  int32_t LAffectes = 0;
  LServeur = EnTransactionUTI(ABase, [&] {
    uint32_t LNumero = LServeur;
    if (LNumero == 0) {
      ServiceRequis<IServiceServeurDonnees>(ABase)->Creer(CNomSystemeMonoServeur, LNumero);
      // From here on ServeurDonneesCourantUTI finds this server by its first test.
      if (t->ModeMonoServeur()) t->SetServeurDonneesUnique(LNumero);
      LNouveau = true;
    }
    if (!LNouveau) return LNumero;
    // The supervisor and the guest keep the administration group there.
    const uint32_t LAdministration = ABase->Groupes()->NumeroGroupeAdministration();
    // A missing user or administration group is skipped, and an existing assignment is kept
    // instead of a second one being added.
    for (uint32_t n : {u->NumeroSuperviseur(), u->NumeroInvite()})
      if (n && LAdministration && ABase->Affectations()->GetAffectation(LNumero, n) == 0)
        AffecterUtilisateurConsole(ABase, LNumero, n, LAdministration);
    // Users the base held before it named a server: none of them has a
    // group there.
    std::vector<uint32_t> LSansGroupe;
    // The users are gathered before any is assigned, so that the group is looked up or created
    // only if somebody needs it.
    for (uint32_t n : u->GetNumerosArticles())
      if (n != u->NumeroSuperviseur() && n != u->NumeroInvite() &&
          ABase->Affectations()->GetAffectation(LNumero, n) == 0)
        LSansGroupe.push_back(n);
    if (LSansGroupe.empty()) return LNumero;
    const uint32_t LGroupe = GroupeUtilisateursConsole(ABase);
    for (uint32_t n : LSansGroupe) {
      AffecterUtilisateurConsole(ABase, LNumero, n, LGroupe);
      ++LAffectes;
    }
    return LNumero;
  });
  // Reached only once the transaction has succeeded, since a failure raises past this point. The
  // count therefore matches what was saved.
  if (LAffectes > 0)
    JournaliserUtilisateurConsole(
        Format(RS_ServeurDonneesNomme, {LAffectes, UString(CNomGroupeUtilisateursConsole)}));
  return LServeur;
}

void TServiceASUtilisateurs::DeclarerProxies() {
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceASUtilisateurs>(), false, KTousTypesDeClient));
}

TBaseXiUTI* TServiceASUtilisateurs::Base() const {
  // A base given at construction takes precedence. Otherwise the loaded one is looked up at each
  // call, so methods call this once and keep the pointer for all their steps.
  TBaseXiUTI* LBase = FBase ? FBase : GetBaseUtilisateurs();
  if (!LBase) throw Exception(Charger(RS_BaseUtilisateursAbsente));
  return LBase;
}

std::vector<UString> TServiceASUtilisateurs::ListerUtilisateurs() {
  TBaseXiUTI* LBase = Base();
  TXiUtilisateur* u = LBase->Utilisateurs();
  const uint32_t LServeur = ServeurDonneesCourantUTI(LBase);
  std::vector<UString> r;
  for (uint32_t n : u->GetNumerosArticles()) {
    const TypeUtilisateur* x = u->TrouverArticle(n);
    if (!x) continue;
    UString LLogin;
    // A login that cannot be deciphered is shown as "?", so that one damaged record does not
    // prevent the others from being listed.
    if (!x->LoginUtilisateur.TryGetEnClair(LLogin)) LLogin = u"?";
    TypeGroupeUtilisateurs g;
    // The server is tested first: with 0 the group stays empty and no assignment is read.
    const UString LGroupe = LServeur && LBase->Affectations()->LireGroupeUtilisateur(n, LServeur, g)
                                ? g.Nom
                                : UString();
    // The tabs are written even when the group is empty, so a line always has three fields:
    // "prof1", "utilisateur" and an empty text for a standard user without a group.
    r.push_back(PourListe(LLogin) + u"\t" + LibelleGenreUtilisateur(x->GenreUtilisateur) + u"\t" +
                PourListe(LGroupe));
  }
  return r;
}

uint32_t TServiceASUtilisateurs::CreerUtilisateur(const UString& ALogin,
                                                  const UString& AMotDePasse) {
  // All the refusals down to the password's length come before the transaction, so they leave the
  // base untouched.
  const UString LLogin = LoginEnClair(ALogin);
  const TypeMotDePasseChiffre LMotDePasse = MotDePasseNonVide(AMotDePasse, LLogin);
  TBaseXiUTI* LBase = Base();
  TypeLoginChiffre LCle;
  LCle.SetEnClair(LLogin);
  LCle.FModeComparaison = 3;  // the index alone: case and diacritics ignored
  if (LBase->Utilisateurs()->GetUtilisateurParLogin(LCle))
    throw Exception(Format(RS_LoginConsoleDejaUtilise, {LLogin}));
  // The user is created below with the login as his name and no first name, so that pair must be
  // free as well.
  if (LBase->Utilisateurs()->GetUtilisateurParNomPrenom(LLogin, u""))
    throw Exception(Format(RS_NomConsoleDejaUtilise, {LLogin}));
  ControlerLongueurMotDePasse(LMotDePasse, LLogin);
  const uint32_t LNumero = EnTransactionUTI(LBase, [&] {
    const uint32_t LServeur = ServeurDonneesCourantUTI(LBase);
    // Without a data server there is nothing to assign the user to, so the group is not created
    // either.
    const uint32_t LGroupe = LServeur ? GroupeUtilisateursConsole(LBase) : 0;
    const IPtr<IServiceUtilisateur> s = ServiceRequis<IServiceUtilisateur>(LBase);
    uint32_t n = 0;
    s->Creer(UString(), LLogin, UString(), TypeLoginChiffre::DepuisChaine(ALogin), GU_Standard, n);
    // The password is set in the transaction that creates the user: if it is refused, the user
    // goes too and no account is left without one.
    s->ModifierMotDePasse(n, LMotDePasse);
    if (LServeur) AffecterUtilisateurConsole(LBase, LServeur, n, LGroupe);
    return n;
  });
  // The journal gets the Ident, whereas the caller gets the article number.
  JournaliserUtilisateurConsole(
      Format(RS_CreationUtilisateurConsole,
             {static_cast<int32_t>(LBase->Utilisateurs()->GetIdent(LNumero))}));
  return LNumero;
}

void TServiceASUtilisateurs::AffecterMotDePasseUtilisateur(const UString& ALogin,
                                                           const UString& AMotDePasse) {
  const UString LLogin = LoginEnClair(ALogin);
  const TypeMotDePasseChiffre LMotDePasse = MotDePasseNonVide(AMotDePasse, LLogin);
  TBaseXiUTI* LBase = Base();
  TXiUtilisateur* u = LBase->Utilisateurs();
  const uint32_t n = u->GetUtilisateurParLoginEnClair(LLogin);
  if (!n) throw Exception(Format(RS_LoginConsoleInconnu, {LLogin}));
  // These two accounts are refused before the password's length is looked at, so the message gives
  // the real reason.
  if (n == u->NumeroSuperviseur() || n == u->NumeroInvite())
    throw Exception(Format(RS_UtilisateurConsoleProtege, {LLogin}));
  ControlerLongueurMotDePasse(LMotDePasse, LLogin);
  // A single change still needs the transaction, because it is the commit that saves the users
  // base's file.
  EnTransactionUTI(LBase, [&] {
    ServiceRequis<IServiceUtilisateur>(LBase)->ModifierMotDePasse(n, LMotDePasse);
    return 0;
  });
  JournaliserUtilisateurConsole(
      Format(RS_MotDePasseUtilisateurConsole, {static_cast<int32_t>(u->GetIdent(n))}));
}

}  // namespace tessaron
