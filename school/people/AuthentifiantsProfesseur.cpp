// The teacher's logins and web connection: the initial logins, the logins
// and passwords given, computed by mode or drawn at random, the whole login
// records, the single-sign-on and workspace logins (a new workspace login
// drops the single-sign-on one), the grading-client passwords of many
// teachers, the profile-free plain fields, and the tracking of connections
// and failed attempts. The login records belong to the logins' service; the
// texts stay enciphered, are never deciphered nor traced here, and a text
// another login of its kind holds is refused. Failure counters saturate.
// Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/people/HooksProfesseur.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "school/textes/HttpChaine.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace service_professeur {

// Each hook reads its arguments by name from the declared call, finds the login number in the
// teacher's record, refuses a text already taken, and only then writes through the logins'
// service. The teacher's own row is rewritten when a field receives another number or a failure
// counter moves. Hooks that compute a login or draw a password do not write it themselves: they
// hand it to the teachers' service as if a caller had given it. KEntrees ties method names to
// hooks, and two functions near the end expose it by name and as a list. The remaining public
// functions are plain helpers that other code can call without a declared call.
TS_RESOURCESTRING(RS_GenreAuthentifiantInvalideProfesseur,
                  u"Genre d'authentifiant invalide pour un professeur");
TS_RESOURCESTRING(RS_MotsDePasseTulvanexInitialises, u"Mots de passe du client de notation vidés");

namespace {

// The date that opens the web settings, in characters.
constexpr size_t KLongueurDateConnexion = 19;
// The counter of failed attempts since the last reset.
constexpr size_t KIndiceDepuisReinitialisation = 10;
// The daily counters, the most recent first.
constexpr size_t KNombreJoursSuivis = 10;

IPtr<IServiceAuthentifiant> ServiceAuthentifiants(TBaseXiSco* B) {
  return ServiceRequis<IServiceAuthentifiant>(B);
}
IPtr<IServiceProfesseur> ServiceProfesseurs(TBaseXiSco* B) {
  return ServiceRequis<IServiceProfesseur>(B);
}

// The number when it designates a login record, else 0.
uint32_t AuthentifiantExistant(TBaseXiSco* B, uint32_t ANumero) {
  // A number whose record no longer exists is treated like 0, so callers have one case for "no
  // login": they refuse, create or skip, and never write to a dead number.
  return ANumero != 0 && B->XiAuthentifiant()->ArticleExiste(ANumero) ? ANumero : 0;
}
// The teacher's login of that field; "Modification impossible" without one.
uint32_t AuthentifiantRequis(TBaseXiSco* B, uint32_t ANumero) {
  const uint32_t n = AuthentifiantExistant(B, ANumero);
  if (n == 0) LeverModificationImpossible();
  return n;
}

// A login text some record of that kind holds, other than APropre, is
// refused, naming no login.
void RefuserLoginPris(TBaseXiSco* B, const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                      uint32_t APropre) {
  // Callers pass the record they are about to rewrite as APropre, so saving a login with its text
  // unchanged is no clash. The create-or-modify templates pass 0 when the teacher has no record
  // yet.
  if (B->RequetesAuthentifiantProfesseur()->LoginPris(ALogin, AGenre, APropre))
    throw EResultat(Nouveau<TResultatBaseLoginDejaUtilise>());
}

// A whole record given by the caller keeps the kind and population of the
// field it is written to.
TypeAuthentifiant RecordDuGenre(const TypeAuthentifiant& AModele, TypeGenreAuthentifiant AGenre) {
  // Works on a copy, so the caller's record changes only where the result is assigned back to it,
  // as the import hook does.
  TypeAuthentifiant r = AModele;
  r.GenreAuthentifiant = AGenre;
  r.GenreConnexion = GConnex_PersonnelProfs;
  return r;
}

// Drops the single-sign-on login; the logins' service gives the teacher
// none in its place.
void SupprimerCAS(TBaseXiSco* B, uint32_t AProfesseur) {
  // The number is read afresh from the table, and 0 or a dead number means there is nothing to
  // delete. The teacher's row is not written here, so a TypeProfesseur copied before this call
  // still carries the old number and must not be written back afterwards.
  const uint32_t LCAS =
      AuthentifiantExistant(B, B->XiProfesseur()->Article(AProfesseur).NumeroAuthentifiantCAS);
  if (LCAS != 0) ServiceAuthentifiants(B)->Supprimer(LCAS);
}

// The teacher is read again rather than passed in, so this runs last in its callers and writes
// over the current row. Index 10 lies just after the ten daily counters (0 to 9), which keep their
// values.
void ReinitialiserCompteurDepuisReinitialisation(TAppelDeclare& a) {
  TypeProfesseur p = ProfesseurLu(a);
  p.TentativeConnexionCompteAvecEchec[KIndiceDepuisReinitialisation] = 0;
  EcrireProfesseur(a, p);
}

// --- Logins changed on an existing record.

void ModifierLoginInternet(TAppelDeclare& a) {
  const auto& LLogin = Valeur<TypeLoginChiffre>(a, u"ALogin");
  // The number is resolved and the text checked before the write, so either refusal leaves the
  // login as it was.
  const uint32_t n = AuthentifiantRequis(a.Base, ProfesseurLu(a).NumeroAuthentifiant);
  RefuserLoginPris(a.Base, LLogin, GAut_Nebrix, n);
  ServiceAuthentifiants(a.Base)->ModifierLogin(n, LLogin);
}

void RefuserAutreProfesseur(TBaseXiSco* B, uint32_t AProfesseur) {
  RefuserAutreIndividu(B, GIA_Professeur, AProfesseur);
}

// The array form, each element through the scalar one.
void ModifierMotDePasseInternetElement(TAppelDeclare& a) {
  ServiceProfesseurs(a.Base)->ModifierMotDePasseInternet(
      a.Numero, Valeur<TypeMotDePasseChiffre>(a, u"AMotDePasseInternet"),
      Valeur<bool>(a, u"AMasquerLeMot"));
}

void ModifierAuthentifiant(TAppelDeclare& a) {
  const uint32_t n = AuthentifiantRequis(a.Base, ProfesseurLu(a).NumeroAuthentifiant);
  TypeAuthentifiant r = RecordDuGenre(Valeur<TypeAuthentifiant>(a, u"AAuthentifiant"), GAut_Nebrix);
  RefuserLoginPris(a.Base, r.Login, GAut_Nebrix, n);
  const bool LDater = Valeur<bool>(a, u"AActualiserDate");
  ServiceAuthentifiants(a.Base)->Modifier(n, r, LDater);
  // The same flag that dates the password restarts the count of failures. It comes after Modifier,
  // so a write that throws leaves the counter untouched.
  if (LDater) ReinitialiserCompteurDepuisReinitialisation(a);
}

// The workspace login is found before the single-sign-on one goes.
void ModifierAuthentifiantENT(TAppelDeclare& a) {
  const uint32_t n = AuthentifiantRequis(a.Base, ProfesseurLu(a).NumeroAuthentifiantENT);
  TypeAuthentifiant r = RecordDuGenre(Valeur<TypeAuthentifiant>(a, u"AAuthentifiantENT"), GAut_ENT);
  RefuserLoginPris(a.Base, r.Login, GAut_ENT, n);
  // Deletion waits until both refusals are behind: a missing workspace login or a taken text
  // throws while the single-sign-on login is still there.
  SupprimerCAS(a.Base, a.Numero);
  ServiceAuthentifiants(a.Base)->Modifier(n, r, Valeur<bool>(a, u"AActualiserDate"));
}

// Keeps the order of ModifierAuthentifiantENT, checks first and then the single-sign-on deletion,
// but changes the text alone and leaves the rest of the workspace record.
void ModifierLoginENT(TAppelDeclare& a) {
  const auto& LLogin = Valeur<TypeLoginChiffre>(a, u"ALogin");
  const uint32_t n = AuthentifiantRequis(a.Base, ProfesseurLu(a).NumeroAuthentifiantENT);
  RefuserLoginPris(a.Base, LLogin, GAut_ENT, n);
  SupprimerCAS(a.Base, a.Numero);
  ServiceAuthentifiants(a.Base)->ModifierLogin(n, LLogin);
}

// Unlike a workspace change, this one leaves the single-sign-on login in place.
void ModifierAuthentifiantTulvanex(TAppelDeclare& a) {
  const uint32_t n = AuthentifiantRequis(a.Base, ProfesseurLu(a).NumeroAuthentifiantTulvanex);
  TypeAuthentifiant r =
      RecordDuGenre(Valeur<TypeAuthentifiant>(a, u"AAuthentifiantTulvanex"), GAut_Tulvanex);
  RefuserLoginPris(a.Base, r.Login, GAut_Tulvanex, n);
  ServiceAuthentifiants(a.Base)->Modifier(n, r, Valeur<bool>(a, u"AActualiserDate"));
}

// The scalar form names its masking; the array form masks nothing.
void ModifierMotDePasseTulvanex(TAppelDeclare& a) {
  const uint32_t n = AuthentifiantRequis(a.Base, ProfesseurLu(a).NumeroAuthentifiantTulvanex);
  // Read through Parametre as a pointer, not through Valeur, because one of the two methods
  // sharing this hook has no such argument.
  const bool* LMasquer = static_cast<const bool*>(a.Parametre(u"AMasquerLeMot"));
  ServiceAuthentifiants(a.Base)->ModifierMotDePasse(
      n, Valeur<TypeMotDePasseChiffre>(a, u"AMotDePasse"));
  // A null pointer counts as false. The array form therefore writes false explicitly, instead of
  // leaving the flag as the previous password had it.
  ServiceAuthentifiants(a.Base)->ModifierMasquerMotDePasse(n, LMasquer && *LMasquer);
}

// --- Logins made when missing.

// The record of that field rewritten, or created and stored in the teacher.
template <uint32_t TypeProfesseur::*AChamp>
void ModifierOuCreer(TAppelDeclare& a, TypeAuthentifiant& r, bool AActualiserDate) {
  TypeProfesseur p = ProfesseurLu(a);
  const uint32_t n = AuthentifiantExistant(a.Base, p.*AChamp);
  // The kind checked is the one in r, so callers must pass the record through RecordDuGenre first.
  // With no record yet, n is 0 and no login is exempt from the check.
  RefuserLoginPris(a.Base, r.Login, r.GenreAuthentifiant, n);
  if (n != 0) {
    ServiceAuthentifiants(a.Base)->Modifier(n, r, AActualiserDate);
    return;
  }
  // The teacher's row is written only on this path. If Creer throws, the field keeps its former
  // value; if it succeeds, the new number replaces a 0 or a dead number.
  uint32_t LCree = 0;
  ServiceAuthentifiants(a.Base)->Creer(r, LCree);
  p.*AChamp = LCree;
  EcrireProfesseur(a, p);
}

// The counterpart of ModifierOuCreer for callers that send only a login text, AParametre being the
// name of that argument in the call. An existing record has its text changed and nothing else; a
// missing one is built from the table's initial values.
template <uint32_t TypeProfesseur::*AChamp, TypeGenreAuthentifiant AGenre>
void ModifierOuCreerLogin(TAppelDeclare& a, const char16_t* AParametre) {
  const auto& LLogin = Valeur<TypeLoginChiffre>(a, AParametre);
  TypeProfesseur p = ProfesseurLu(a);
  const uint32_t n = AuthentifiantExistant(a.Base, p.*AChamp);
  RefuserLoginPris(a.Base, LLogin, AGenre, n);
  if (n != 0) {
    ServiceAuthentifiants(a.Base)->ModifierLogin(n, LLogin);
    return;
  }
  TypeAuthentifiant r;
  // Initialisation comes first, so that the kind, population and text set below are laid over the
  // initial values and not wiped by them.
  a.Base->XiAuthentifiant()->InitialiserArticle(&r);
  r = RecordDuGenre(r, AGenre);
  r.Login = LLogin;
  uint32_t LCree = 0;
  ServiceAuthentifiants(a.Base)->Creer(r, LCree);
  p.*AChamp = LCree;
  EcrireProfesseur(a, p);
}

void ModifierAuthentifiantCAS(TAppelDeclare& a) {
  TypeAuthentifiant r = RecordDuGenre(Valeur<TypeAuthentifiant>(a, u"AAuthentifiantCAS"), GAut_CAS);
  ModifierOuCreer<&TypeProfesseur::NumeroAuthentifiantCAS>(a, r,
                                                           Valeur<bool>(a, u"AActualiserDate"));
}

void ModifierLoginCAS(TAppelDeclare& a) {
  ModifierOuCreerLogin<&TypeProfesseur::NumeroAuthentifiantCAS, GAut_CAS>(a, u"ALoginCAS");
}

// Despite its name, it takes a login text and not a whole record, hence the login template and the
// ALoginIManuel argument.
void ModifierAuthentifiantIManuel(TAppelDeclare& a) {
  ModifierOuCreerLogin<&TypeProfesseur::NumeroAuthentifiantIManuel, GAut_IManuel>(a,
                                                                                  u"ALoginIManuel");
}

// The caller's record is forced too (a var parameter).
void ModifierAuthentifiantImportENT(TAppelDeclare& a) {
  TypeAuthentifiant& r = Valeur<TypeAuthentifiant>(a, u"AAuthentifiantImportENT");
  r = RecordDuGenre(r, GAut_ImportENT);
  // Forced whatever the caller sent, and also when an existing record is rewritten, not just when
  // one is created.
  r.GenreModifMDP = TMMDP_Initialisation;
  ModifierOuCreer<&TypeProfesseur::NumeroAuthentifiantImportENT>(
      a, r, Valeur<bool>(a, u"AActualiserDate"));
}

// --- Computed logins and random passwords.

void ModifierLoginInternetSelonMode(TAppelDeclare& a) {
  // Serves both the scalar and the array entry of KEntrees. The computed text goes to the
  // service's ModifierLoginInternet instead of straight to the login record, so it is treated like
  // a login typed by a caller.
  TypeLoginChiffre LLogin;
  a.Base->RequetesAuthentifiantProfesseur()->GenererLogin(
      a.Numero, Valeur<TypeModeCalculLogin>(a, u"AModeLogin"), GAut_Nebrix, LLogin);
  ServiceProfesseurs(a.Base)->ModifierLoginInternet(a.Numero, LLogin);
}

void ModifierLoginENTSelonMode(TAppelDeclare& a) {
  TypeLoginChiffre LLogin;
  a.Base->RequetesAuthentifiantProfesseur()->GenererLogin(
      a.Numero, Valeur<TypeModeCalculLogin>(a, u"AModeLogin"), GAut_ENT, LLogin);
  ServiceProfesseurs(a.Base)->ModifierLoginENT(a.Numero, LLogin);
}

// GenererChaineAleatoire takes a signed length, so the unsigned one is capped before the cast:
// 3,000,000,000 becomes 2,147,483,647, where a bare cast would give a negative number. Smaller
// values, 0 included, pass unchanged.
TypeMotDePasseChiffre MotDePasseAleatoire(TBaseXiSco* B, uint32_t ALongueur) {
  TypeMotDePasseChiffre r;
  const uint32_t LBorne = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
  B->RequetesAuthentifiantProfesseur()->GenererChaineAleatoire(
      static_cast<int32_t>(std::min(ALongueur, LBorne)), r);
  return r;
}

void ModifierAleatoirementMotDePasseInternet(TAppelDeclare& a) {
  ServiceProfesseurs(a.Base)->ModifierMotDePasseInternet(
      a.Numero, MotDePasseAleatoire(a.Base, Valeur<uint32_t>(a, u"ATailleMotDePasse")),
      Valeur<bool>(a, u"AMasquerLeMot"));
}

// One draw per teacher.
void AffecterMotDePasseTulvanexAleatoire(TAppelDeclare& a) {
  ServiceProfesseurs(a.Base)->ModifierMotDePasseTulvanex(
      a.Numero, MotDePasseAleatoire(a.Base, Valeur<uint32_t>(a, u"ATailleMotDePasse")), false);
}

// --- The initial login of a kind.

void AffecterAuthentifiantInitialDeGenre(TAppelDeclare& a) {
  const auto LGenre = Valeur<TypeGenreAuthentifiant>(a, u"AGenreAuthentifiant");
  // No initial login exists for these kinds: the record made would be
  // held by no field of the teacher.
  if (LGenre != GAut_Nebrix && LGenre != GAut_ENT && LGenre != GAut_CAS && LGenre != GAut_Tulvanex)
    throw EArgumentInvalide(Charger(RS_GenreAuthentifiantInvalideProfesseur));
  // DonnerAuthentifiantInitial alters only this copy, so the write below is what attaches the new
  // login to the teacher. For GAut_CAS no record is made and the write just stores 0.
  TypeProfesseur p = ProfesseurLu(a);
  DonnerAuthentifiantInitial(a.Base, p, LGenre);
  EcrireProfesseur(a, p);
}

// --- Connection tracking.

void ModifierDateDerniereConnexionInternet(TAppelDeclare& a) {
  // The date must fill exactly the first 19 characters, because what follows is found by position.
  // A text of 10 characters gets 9 spaces; with stored settings of 30 characters, the 11 from
  // index 19 on are then appended and the length stays 30. Settings of 19 characters or fewer have
  // nothing to carry over.
  UString LTexte = THttpChaine::TDateTimeToString(Valeur<TDateTime>(a, u"ADate"), true);
  if (LTexte.size() < KLongueurDateConnexion) LTexte.resize(KLongueurDateConnexion, u' ');
  const UString& LStockes = ProfesseurLu(a).ParametresInternet;
  if (LStockes.size() > KLongueurDateConnexion) LTexte += LStockes.substr(KLongueurDateConnexion);
  ServiceProfesseurs(a.Base)->ModifierParametresInternet(a.Numero, LTexte);
}

void ModifierDateDerniereModificationMotDePasseInternet(TAppelDeclare& a) {
  ServiceAuthentifiants(a.Base)->ModifierDateModifMDP(
      ProfesseurLu(a).NumeroAuthentifiant,
      Valeur<TDateTime>(a, u"ADateDerniereModificationMotDePasse"));
  // Dating the password change restarts the failure count, as ModifierAuthentifiant does when it
  // is asked to date.
  ReinitialiserCompteurDepuisReinitialisation(a);
}

// At 65535 the value stays put. A plain increment would wrap to 0, which reads as no failure at
// all.
uint16_t Augmente(uint16_t AValeur) {
  return AValeur == std::numeric_limits<uint16_t>::max() ? AValeur : uint16_t(AValeur + 1);
}

// Whole days between the two dates, whichever comes first.
uint64_t JoursEntre(TDateTime AUne, TDateTime AAutre) {
  // The difference is in days, with the time of day as the fraction: 2.7 gives 2, and 10 or more
  // gives 10. The limit and the finiteness test come before the cast because converting a NaN or
  // an oversized double to an integer is undefined.
  const double d = std::fabs(AUne - AAutre);
  // A date no calendar holds moves every counter out.
  if (!std::isfinite(d) || d >= double(KNombreJoursSuivis)) return KNombreJoursSuivis;
  return static_cast<uint64_t>(d);
}

void ModifierDateDerniereTentativeConnexionCompteAvecEchec(TAppelDeclare& a) {
  const TDateTime LDate = Valeur<TDateTime>(a, u"ADateDerniereTentative");
  const size_t n = static_cast<size_t>(JoursEntre(LDate, HeureCouranteModele()));
  TypeProfesseur p = ProfesseurLu(a);
  auto& T = p.TentativeConnexionCompteAvecEchec;
  if (n > 0) {
    // Counters move n places towards the older end, from the last index down so that no source is
    // overwritten before it is read. With n = 2, T[9] takes T[7] and so on to T[2] taking T[0];
    // T[0] and T[1] are then zeroed. With n = 10 the loop does not run and the fill clears all
    // ten.
    for (size_t k = KNombreJoursSuivis; k-- > n;) T[k] = T[k - n];
    std::fill(T.begin(), T.begin() + std::min(n, KNombreJoursSuivis), uint16_t(0));
  }
  T[0] = Augmente(T[0]);
  // This counter lies outside the shift and the fill, so it keeps growing across days until a
  // password change resets it.
  T[KIndiceDepuisReinitialisation] = Augmente(T[KIndiceDepuisReinitialisation]);
  p.DateDerniereTentativeAuthentification = LDate;
  EcrireProfesseur(a, p);
}

struct TEntree {
  TMethodeAuthentifiant Methode;
  void (*Hook)(TAppelDeclare&);
};

// The name is the lookup key and must match the declared method exactly. The last flag is true for
// the array forms, whose names end in Tableau; most of them share the hook of their scalar form,
// since a hook handles one teacher at a time. A method added to this table appears both in
// HookAuthentifiant and in MethodesAuthentifiants.
const TEntree KEntrees[] = {
    {{u"ModifierLoginInternet", false, false}, &ModifierLoginInternet},
    {{u"ModifierLoginInternetSelonMode", false, false}, &ModifierLoginInternetSelonMode},
    {{u"ModifierLoginInternetSelonModeTableau", false, true}, &ModifierLoginInternetSelonMode},
    {{u"ModifierMotDePasseInternetTableau", false, true}, &ModifierMotDePasseInternetElement},
    {{u"ModifierAleatoirementMotDePasseInternet", false, false},
     &ModifierAleatoirementMotDePasseInternet},
    {{u"ModifierAleatoirementMotDePasseInternetTableau", false, true},
     &ModifierAleatoirementMotDePasseInternet},
    {{u"ModifierAuthentifiant", false, false}, &ModifierAuthentifiant},
    {{u"ModifierAuthentifiantENT", false, false}, &ModifierAuthentifiantENT},
    {{u"ModifierAuthentifiantCAS", false, false}, &ModifierAuthentifiantCAS},
    {{u"ModifierAuthentifiantIManuel", true, false}, &ModifierAuthentifiantIManuel},
    {{u"ModifierAuthentifiantTulvanex", false, false}, &ModifierAuthentifiantTulvanex},
    {{u"ModifierAuthentifiantImportENT", false, false}, &ModifierAuthentifiantImportENT},
    {{u"ModifierMotDePasseTulvanex", false, false}, &ModifierMotDePasseTulvanex},
    {{u"ModifierMotDePasseTulvanexTableau", false, true}, &ModifierMotDePasseTulvanex},
    {{u"ModifierLoginENT", false, false}, &ModifierLoginENT},
    {{u"ModifierLoginENTSelonMode", false, false}, &ModifierLoginENTSelonMode},
    {{u"ModifierLoginENTSelonModeTableau", false, true}, &ModifierLoginENTSelonMode},
    {{u"ModifierLoginCAS", true, false}, &ModifierLoginCAS},
    {{u"AffecterAuthentifiantInitialDeGenre", false, false}, &AffecterAuthentifiantInitialDeGenre},
    {{u"ModifierDateDerniereModificationMotDePasseInternet", false, false},
     &ModifierDateDerniereModificationMotDePasseInternet},
    {{u"ModifierDateDerniereConnexionInternet", false, false},
     &ModifierDateDerniereConnexionInternet},
    {{u"ModifierDateDerniereTentativeConnexionCompteAvecEchec", false, false},
     &ModifierDateDerniereTentativeConnexionCompteAvecEchec},
    {{u"AffecterMotDePasseTulvanexAleatoireTableau", false, true},
     &AffecterMotDePasseTulvanexAleatoire},
};

}  // namespace

// Two situations pass without a check: a call nested in another declared call, and a request
// allowed reserved arguments. Otherwise the author must match in kind and in number, since a
// number alone does not tell which kind of person it designates: author 12 of another kind is
// refused where teacher 12 is expected.
void RefuserAutreIndividu(TBaseXiSco* B, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
  if (AppelDeclareImbrique() || RequeteAutoriseeAArgumentsReserves()) return;
  const TypeAuteurRequete LAuteur = AuteurDeLaRequete(B);
  if (LAuteur.Genre != AGenre || LAuteur.Numero != ANumero) LeverDroitsInsuffisants();
}

// Same forcing as RecordDuGenre, but the population is the caller's choice, which lets the staff
// and inspector logins share it.
TypeAuthentifiant AuthentifiantDuGenre(const TypeAuthentifiant& AModele,
                                       TypeGenreAuthentifiant AGenre,
                                       TypeGenreConnexion AConnexion) {
  TypeAuthentifiant r = AModele;
  r.GenreAuthentifiant = AGenre;
  r.GenreConnexion = AConnexion;
  return r;
}

// Returns the number of the new record without storing it anywhere: the caller must put it in a
// field of the person, or nobody holds the login. Single sign-on has no initial record, hence the
// 0 returned before anything is generated.
uint32_t CreerAuthentifiantInitial(TBaseXiSco* B, UStringView ANom, UStringView APrenom,
                                   TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
  if (AGenre == GAut_CAS) return 0;
  TypeAuthentifiant r;
  B->XiAuthentifiant()->InitialiserArticle(&r);
  r = AuthentifiantDuGenre(r, AGenre, AConnexion);
  TRequetesAuthentifiant* q = B->RequetesAuthentifiantProfesseur();
  q->GenererLoginSelonMode(ANom, APrenom, 0, AGenre, r.Login);
  q->GenererMotDePasse(AGenre, r.MotDePasse);
  // The digest is cleared because the password has just been generated, and a digest from
  // elsewhere would not belong to it.
  r.MD5MotDePasse = {};
  uint32_t LCree = 0;
  ServiceAuthentifiants(B)->Creer(r, LCree);
  return LCree;
}

void ModifierMotDePasseDuLogin(TBaseXiSco* B, uint32_t AAuthentifiant,
                               const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerLeMot) {
  // The password and its masking flag are two separate writes that must stand together. Valider is
  // reached only when both have succeeded; an exception, including the refusal of a missing login,
  // leaves the scope without it.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const uint32_t n = AuthentifiantRequis(B, AAuthentifiant);
  ServiceAuthentifiants(B)->ModifierMotDePasse(n, AMotDePasse);
  ServiceAuthentifiants(B)->ModifierMasquerMotDePasse(n, AMasquerLeMot);
  LPortee.Valider();
}

// Changes p in memory only, so the caller must write the teacher afterwards. LCree is 0 for
// GAut_CAS; a kind outside the four tested here would leave its new record unattached, which is
// why the hook refuses such kinds beforehand.
void DonnerAuthentifiantInitial(TBaseXiSco* B, TypeProfesseur& p, TypeGenreAuthentifiant AGenre) {
  const uint32_t LCree = CreerAuthentifiantInitial(B, p.Nom, p.Prenom, AGenre);
  if (AGenre == GAut_CAS) p.NumeroAuthentifiantCAS = 0;
  if (AGenre == GAut_Nebrix) p.NumeroAuthentifiant = LCree;
  if (AGenre == GAut_ENT) p.NumeroAuthentifiantENT = LCree;
  if (AGenre == GAut_Tulvanex) p.NumeroAuthentifiantTulvanex = LCree;
}

// A dead number counts as missing and is replaced, while a live login is kept, so a second run on
// the same p creates nothing. Single sign-on is left out, having no initial record to give. As
// above, writing p is the caller's job.
void DonnerAuthentifiantsManquants(TBaseXiSco* B, TypeProfesseur& p) {
  if (AuthentifiantExistant(B, p.NumeroAuthentifiant) == 0)
    DonnerAuthentifiantInitial(B, p, GAut_Nebrix);
  if (AuthentifiantExistant(B, p.NumeroAuthentifiantENT) == 0)
    DonnerAuthentifiantInitial(B, p, GAut_ENT);
  if (AuthentifiantExistant(B, p.NumeroAuthentifiantTulvanex) == 0)
    DonnerAuthentifiantInitial(B, p, GAut_Tulvanex);
}

// An unknown name gives an empty hook, not an error, so the result must be tested before it is
// called.
THookDeclare HookAuthentifiant(UStringView AMethode) {
  for (const TEntree& e : KEntrees)
    if (AMethode == e.Methode.Methode) return e.Hook;
  return {};
}

std::span<const TMethodeAuthentifiant> MethodesAuthentifiants() {
  // Built once, in table order, and kept static because the returned span only points into it; a
  // local vector would leave the span dangling.
  static const std::vector<TMethodeAuthentifiant> r = [] {
    std::vector<TMethodeAuthentifiant> v;
    for (const TEntree& e : KEntrees) v.push_back(e.Methode);
    return v;
  }();
  return r;
}

void ModifierMotDePasseInternet(TBaseXiSco* B, uint32_t AProfesseur,
                                const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerLeMot) {
  // Existence is checked before the author, so an unknown teacher is reported as such and not as a
  // lack of rights, and the Article read below has a row to find.
  TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
  RefuserAutreProfesseur(B, AProfesseur);
  ModifierMotDePasseDuLogin(B, B->XiProfesseur()->Article(AProfesseur).NumeroAuthentifiant,
                            AMotDePasse, AMasquerLeMot);
}

IPtr<IResultat> InitialiserMotDePasseTulvanexTableau(
    TBaseXiSco* B, std::span<const uint32_t> ATableauProfesseurs) {
  TypeMotDePasseChiffre LVide;
  LVide.SetEnClair(u"");
  // The run goes on past a teacher that fails, so the result can mix successes and errors; that is
  // why the failures are counted below.
  IPtr<IResultat> r = ServiceProfesseurs(B)->ModifierMotDePasseTulvanexTableau(
      ATableauProfesseurs, LVide, OOT_ContinuerSiErreur);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(r, LEchecs);
  // Teachers done are those asked minus those in error: 30 asked with 2 failures logs 28. The min
  // keeps the unsigned subtraction from wrapping, so 3 asked with 4 errors listed gives 0 and not
  // a huge number.
  const size_t LVides =
      ATableauProfesseurs.size() - std::min(ATableauProfesseurs.size(), LEchecs.size());
  // Logging is optional: with no event log the step is skipped and the result is returned all the
  // same. The entry holds the count, neither teacher numbers nor passwords.
  if (auto j = GetJournauxEvenements())
    j->AjouterEvenement(
        u"Base", u"InitialiserMotDePasseTulvanexTableau", 1,
        Charger(RS_MotsDePasseTulvanexInitialises) + u" : " + U(std::to_string(LVides)), UString());
  return r;
}

}  // namespace service_professeur
}  // namespace tessaron
