// The responsibles' service of a base (IServiceResponsable): the parents and
// other adults who answer for pupils. Records and identity (names, civility
// and first address line held once, the case of the line ignored), the
// contact details (a record of the contact service's, made at the first
// change of one of its fields), the private identifiers, and the logins:
// the own one made from the names, the workspace one drawn at random, the
// single sign-on and imported ones; their records belong to the logins'
// service. A login of a kind another record of that kind holds is refused
// ("Cet identifiant est déjà utilisé !"); a login record the client hands
// over takes the kind of its slot and the responsibles' population; a
// replaced login record goes. A whole record keeps the stored Ident, import
// login and account, and attaches no login or contact details another
// holds. The delegates (a flag, and the council convocations and
// unavailabilities their status change removes), the SMS recipients chosen
// from the legal ranks, mobiles and addresses, and the deletion
// (ImplServiceSco_ResponsableSuppression.cpp). Logins, passwords, names,
// addresses, telephones and e-mails reach no trace and no exception text.
// Rights are checked at dispatch, and inside where a call's reach decides.
// Main thread only.
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/life/RequetesSconet.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "school/services/ImplServiceSco_ResponsableSuppression.h"
#include "school/services/JournalEchecsTableau.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_responsable {

// The shortest password generated for a parent's own login, whatever the
// base's minimum (which may be 0).
constexpr int32_t KLongueurMinMotDePasseGenere = 8;

constexpr auto& Responsables = TableSco<&TBaseXiSco::XiResponsable>;

template <class T>
T& Param(TAppelDeclare& a, const char16_t* ANom) {
  return *static_cast<T*>(a.Parametre(ANom));
}

// The stored record of the call's responsible ("Article inexistant" when none).
TypeResponsable Lu(const TAppelDeclare& a) {
  TypeResponsable r;
  a.Base->XiResponsable()->LireExistant(a.Numero, r);
  return r;
}
void Ecrire(const TAppelDeclare& a, TypeResponsable r) {
  a.Base->XiResponsable()->Modifier(a.Numero, r);
}

[[noreturn]] void LeverModificationImpossible() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

IPtr<IServiceCoordonnees> Coordonnees(TBaseXiSco* B) {
  return ServiceRequis<IServiceCoordonnees>(B);
}
IPtr<IServiceAuthentifiant> Authentifiants(TBaseXiSco* B) {
  return ServiceRequis<IServiceAuthentifiant>(B);
}

bool CoordonneesExistent(TBaseXiSco* B, uint32_t ANumero) {
  return ANumero != 0 && B->XiCoordonnees()->ArticleExiste(ANumero);
}

// --- Identity.

// Another responsible (not AExclu) of the record's names and civility
// whose first address line is ALigne1, case ignored, is refused.
void VerifierIdentite(TBaseXiSco* B, const TypeResponsable& r, UStringView ALigne1,
                      uint32_t AExclu) {
  const uint32_t n =
      B->XiResponsable()->TrouverParIdentite(r.Nom, r.Prenoms, false, r.NumeroCivilite, ALigne1);
  if (n != 0 && n != AExclu) LeverModificationImpossible();
}

// The first line of the contact details the record designates; empty
// without them.
UString Ligne1De(TBaseXiSco* B, const TypeResponsable& r) {
  return CoordonneesExistent(B, r.NumeroCoordonnees)
             ? B->XiCoordonnees()->Article(r.NumeroCoordonnees).Adresse1
             : UString();
}

// --- Logins.

TRequetesAuthentifiant* Requetes(TBaseXiSco* B) {
  return B->RequetesAuthentifiantResponsable();
}

bool DesigneUnAuthentifiant(TBaseXiSco* B, uint32_t ANumero) {
  return ANumero != 0 && B->XiAuthentifiant()->ArticleExiste(ANumero);
}
uint32_t AuthentifiantExistant(TBaseXiSco* B, uint32_t ANumero) {
  return DesigneUnAuthentifiant(B, ANumero) ? ANumero : 0;
}

// A login some record of that kind holds, other than APropre (0: none),
// is refused, naming no login.
void RefuserLoginPris(TBaseXiSco* B, const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                      uint32_t APropre) {
  if (Requetes(B)->LoginPris(ALogin, AGenre, APropre))
    throw EResultat(Nouveau<TResultatBaseLoginDejaUtilise>());
}

TypeAuthentifiant NouvelAuthentifiant(TBaseXiSco* B, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant a;
  B->XiAuthentifiant()->InitialiserArticle(&a);
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = GConnex_Resp;
  a.MD5MotDePasse = TGUID{};
  return a;
}

// The initial login record of that kind for those names (no owner excluded:
// a login the responsible holds counts as taken). The own login's password
// is never shorter than KLongueurMinMotDePasseGenere.
TypeAuthentifiant AuthentifiantInitial(TBaseXiSco* B, TypeGenreAuthentifiant AGenre,
                                       UStringView ANom, UStringView APrenoms) {
  TypeAuthentifiant a = NouvelAuthentifiant(B, AGenre);
  TRequetesAuthentifiant* q = Requetes(B);
  q->GenererLoginSelonMode(ANom, APrenoms, 0, AGenre, a.Login);
  if (AGenre == GAut_Nebrix)
    q->GenererChaineAleatoire(KLongueurMinMotDePasseGenere, a.MotDePasse);
  else
    q->GenererMotDePasse(AGenre, a.MotDePasse);
  return a;
}

uint32_t CreerAuthentifiant(TBaseXiSco* B, TypeAuthentifiant& a) {
  uint32_t n = 0;
  Authentifiants(B)->Creer(a, n);
  return n;
}

// The own and workspace logins made when the record designates none; no
// single sign-on login.
void DonnerAuthentifiantsParDefaut(TBaseXiSco* B, TypeResponsable& r) {
  if (!DesigneUnAuthentifiant(B, r.NumeroAuthentifiant)) {
    TypeAuthentifiant a = AuthentifiantInitial(B, GAut_Nebrix, r.Nom, r.Prenoms);
    r.NumeroAuthentifiant = CreerAuthentifiant(B, a);
  }
  if (!DesigneUnAuthentifiant(B, r.NumeroAuthentifiantENT)) {
    TypeAuthentifiant a = AuthentifiantInitial(B, GAut_ENT, r.Nom, r.Prenoms);
    r.NumeroAuthentifiantENT = CreerAuthentifiant(B, a);
  }
  if (!DesigneUnAuthentifiant(B, r.NumeroAuthentifiantCAS)) r.NumeroAuthentifiantCAS = 0;
}

// A record handed over by a client: the kind of its slot, the responsibles'
// population, a login no other record of that kind holds.
void PreparerAuthentifiantRecu(TBaseXiSco* B, TypeAuthentifiant& a, TypeGenreAuthentifiant AGenre,
                               uint32_t APropre) {
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = GConnex_Resp;
  RefuserLoginPris(B, a.Login, AGenre, APropre);
}

void SupprimerAuthentifiant(TBaseXiSco* B, uint32_t ANumero) {
  if (DesigneUnAuthentifiant(B, ANumero)) Authentifiants(B)->Supprimer(ANumero);
}

// --- Creations.

TypeResponsable& AEcrire(TAppelDeclare& a) {
  return *static_cast<TypeResponsable*>(a.Enregistrement);
}

uint32_t CreerCoordonnees(TBaseXiSco* B, TypeCoordonnees c) {
  uint32_t n = 0;
  Coordonnees(B)->CreerSurModele(c, n);
  return n;
}

void AvantCreer(TAppelDeclare& a) {
  TypeResponsable& r = AEcrire(a);
  r.EstExtrait = true;
  const UString& LLigne1 = Param<UString>(a, u"AAdresse1");
  VerifierIdentite(a.Base, r, LLigne1, 0);
  TypeCoordonnees c;
  a.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = LLigne1;
  r.NumeroCoordonnees = CreerCoordonnees(a.Base, c);
  DonnerAuthentifiantsParDefaut(a.Base, r);
}

void AvantCreerAvecInfosCompletAuthDefaut(TAppelDeclare& a) {
  TypeResponsable& r = AEcrire(a);
  const TypeCoordonnees& c = Param<TypeCoordonnees>(a, u"ACoordonnees");
  VerifierIdentite(a.Base, r, c.Adresse1, 0);
  r.NumeroCoordonnees = CreerCoordonnees(a.Base, c);
  DonnerAuthentifiantsParDefaut(a.Base, r);
}

// The client's two login records, each of its slot's kind and free.
void AvantCreerAvecInfosComplet(TAppelDeclare& a) {
  TypeResponsable& r = AEcrire(a);
  const TypeCoordonnees& c = Param<TypeCoordonnees>(a, u"ACoordonnees");
  VerifierIdentite(a.Base, r, c.Adresse1, 0);
  TypeAuthentifiant LPropre = Param<TypeAuthentifiant>(a, u"AAuthentifiant");
  TypeAuthentifiant LENT = Param<TypeAuthentifiant>(a, u"AAuthentifiantENT");
  PreparerAuthentifiantRecu(a.Base, LPropre, GAut_Nebrix, 0);
  PreparerAuthentifiantRecu(a.Base, LENT, GAut_ENT, 0);
  r.NumeroCoordonnees = CreerCoordonnees(a.Base, c);
  r.NumeroAuthentifiant = CreerAuthentifiant(a.Base, LPropre);
  r.NumeroAuthentifiantENT = CreerAuthentifiant(a.Base, LENT);
  r.NumeroAuthentifiantCAS = 0;
}

// --- Whole records.

// The three login slots of a model: a number that designates nothing keeps
// the stored one; another must be a record of the slot's kind and
// population that nobody holds. Answers the records replaced, which go once
// the responsible has let go of them.
std::vector<uint32_t> ChangerAuthentifiants(TBaseXiSco* B, const TypeResponsable& AStocke,
                                            TypeResponsable& AModele) {
  struct TSlot {
    uint32_t TypeResponsable::*Champ;
    TypeGenreAuthentifiant Genre;
  };
  static constexpr TSlot KSlots[] = {{&TypeResponsable::NumeroAuthentifiant, GAut_Nebrix},
                                     {&TypeResponsable::NumeroAuthentifiantENT, GAut_ENT},
                                     {&TypeResponsable::NumeroAuthentifiantCAS, GAut_CAS}};
  std::vector<uint32_t> LRemplaces;
  for (const TSlot& s : KSlots) {
    const uint32_t LStocke = AStocke.*s.Champ;
    uint32_t& LNouveau = AModele.*s.Champ;
    if (!DesigneUnAuthentifiant(B, LNouveau)) {
      if (DesigneUnAuthentifiant(B, LStocke)) LNouveau = LStocke;
      continue;
    }
    if (LNouveau == LStocke) continue;
    const TypeAuthentifiant& a = B->XiAuthentifiant()->Article(LNouveau);
    if (a.GenreAuthentifiant != s.Genre || a.GenreConnexion != GConnex_Resp ||
        B->XiAuthentifiant()->NbReferencements(LNouveau) != 0)
      LeverModificationImpossible();
    LRemplaces.push_back(LStocke);
  }
  return LRemplaces;
}

// The model written over the stored record: its identity checked, itself
// excluded; contact details another owner holds refused, the former ones
// going; the Ident, import login and account the stored ones.
void ModifierSurModele(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypeResponsable LStocke = Lu(a);
  TypeResponsable r = Param<TypeResponsable>(a, u"AResponsable");
  r.Ident = LStocke.Ident;
  VerifierIdentite(B, r, Ligne1De(B, r), a.Numero);
  if (r.NumeroCoordonnees != LStocke.NumeroCoordonnees)
    Coordonnees(B)->FaireSurChangement(LStocke.NumeroCoordonnees, r.NumeroCoordonnees, true);
  const std::vector<uint32_t> LRemplaces = ChangerAuthentifiants(B, LStocke, r);
  // Server-owned: the import login changes through its own operation only,
  // the account through none of this service's.
  r.NumeroAuthentifiantImportENT = LStocke.NumeroAuthentifiantImportENT;
  r.NumeroVoviVev = LStocke.NumeroVoviVev;
  Ecrire(a, r);
  for (uint32_t n : LRemplaces) SupprimerAuthentifiant(B, n);
}

void ModifierSurModeleAvecCoordonnees(TAppelDeclare& a) {
  const TypeResponsable LStocke = Lu(a);
  TypeResponsable& LModele = Param<TypeResponsable>(a, u"AResponsable");
  TypeCoordonnees& c = Param<TypeCoordonnees>(a, u"ACoordonnees");
  if (CoordonneesExistent(a.Base, LStocke.NumeroCoordonnees)) {
    Coordonnees(a.Base)->ModifierSurModele(LStocke.NumeroCoordonnees, c);
    LModele.NumeroCoordonnees = LStocke.NumeroCoordonnees;
  } else {
    LModele.NumeroCoordonnees = CreerCoordonnees(a.Base, c);
  }
  ServiceRequis<IServiceResponsable>(a.Base)->ModifierSurModele(a.Numero, LModele);
}

// --- Contact details.

// One field: handed to the contact service when the responsible has
// contact details, else set on a new default record, made and linked.
struct TChampCoordonnees {
  const char16_t* Methode;
  const char16_t* Tableau;
  std::function<void(IServiceCoordonnees&, uint32_t, const TypeCoordonnees&, TAppelDeclare&)>
      Donner;
  std::function<void(TypeCoordonnees&, TAppelDeclare&)> Poser;
};

void ModifierChampCoordonnees(TAppelDeclare& a, const TChampCoordonnees& s) {
  TypeResponsable r = Lu(a);
  if (CoordonneesExistent(a.Base, r.NumeroCoordonnees)) {
    s.Donner(*Coordonnees(a.Base), r.NumeroCoordonnees,
             a.Base->XiCoordonnees()->Article(r.NumeroCoordonnees), a);
    return;
  }
  TypeCoordonnees c;
  a.Base->XiCoordonnees()->ValeursParDefaut(c);
  s.Poser(c, a);
  r.NumeroCoordonnees = CreerCoordonnees(a.Base, c);
  Ecrire(a, r);
}

template <class V>
const V& P(TAppelDeclare& a, const char16_t* ANom) {
  return Param<V>(a, ANom);
}

const std::vector<TChampCoordonnees>& ChampsCoordonnees() {
  using C = IServiceCoordonnees;
  using T = TypeCoordonnees;
  using A = TAppelDeclare;
  using U = UString;
  static const std::vector<TChampCoordonnees> r = {
      {u"ModifierAdresse1", nullptr,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse1(n, P<U>(a, u"AAdresse1")); },
       [](T& t, A& a) { t.Adresse1 = P<U>(a, u"AAdresse1"); }},
      {u"ModifierAdresse2", nullptr,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse2(n, P<U>(a, u"AAdresse2")); },
       [](T& t, A& a) { t.Adresse2 = P<U>(a, u"AAdresse2"); }},
      {u"ModifierAdresse3", nullptr,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse3(n, P<U>(a, u"AAdresse3")); },
       [](T& t, A& a) { t.Adresse3 = P<U>(a, u"AAdresse3"); }},
      {u"ModifierAdresse4", nullptr,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse4(n, P<U>(a, u"AAdresse4")); },
       [](T& t, A& a) { t.Adresse4 = P<U>(a, u"AAdresse4"); }},
      {u"ModifierCodePostal", nullptr,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierCodePostal(n, P<U>(a, u"ACodePostal")); },
       [](T& t, A& a) { t.CodePostal = P<U>(a, u"ACodePostal"); }},
      {u"ModifierVille", u"ModifierVilleTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroVille(n, P<uint32_t>(a, u"ANumeroVille"));
       },
       [](T& t, A& a) { t.NumeroVille = P<uint32_t>(a, u"ANumeroVille"); }},
      {u"ModifierPays", u"ModifierPaysTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroPays(n, P<uint32_t>(a, u"ANumeroPays"));
       },
       [](T& t, A& a) { t.NumeroPays = P<uint32_t>(a, u"ANumeroPays"); }},
      {u"ModifierTelephoneFixe", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierTelephoneFixe(n, P<U>(a, u"ATelephoneFixe"));
       },
       [](T& t, A& a) { t.TelephoneFixe = P<U>(a, u"ATelephoneFixe"); }},
      {u"ModifierTelephoneBureau", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierAutreTelephone(n, P<U>(a, u"ATelephoneBureau"));
       },
       [](T& t, A& a) { t.AutreTelephone = P<U>(a, u"ATelephoneBureau"); }},
      {u"ModifierTelephonePortable", nullptr,
       [](C& c, uint32_t n, const T& s, A& a) {
         c.ModifierTelephonePortable(n, {.Indicatif = s.TelephonePortable.Indicatif,
                                         .Numero = P<U>(a, u"ATelephonePortable")});
       },
       [](T& t, A& a) { t.TelephonePortable.Numero = P<U>(a, u"ATelephonePortable"); }},
      {u"ModifierIndicatif", u"ModifierIndicatifTableau",
       [](C& c, uint32_t n, const T& s, A& a) {
         c.ModifierTelephonePortable(
             n, {.Indicatif = P<U>(a, u"AAIndicatif"), .Numero = s.TelephonePortable.Numero});
       },
       [](T& t, A& a) { t.TelephonePortable.Indicatif = P<U>(a, u"AAIndicatif"); }},
      {u"ModifierAdressePrivee", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierAdressePrivee(n, P<bool>(a, u"AAdressePrivee"));
       },
       [](T& t, A& a) { t.AdressePrivee = P<bool>(a, u"AAdressePrivee"); }},
      {u"ModifierAutorisationEmail", u"ModifierAutorisationEmailTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierEmailAutorise(n, P<bool>(a, u"AAutorisationEmail"));
       },
       [](T& t, A& a) { t.EmailAutorise = P<bool>(a, u"AAutorisationEmail"); }},
      {u"ModifierAutorisationSMS", u"ModifierAutorisationSMSTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierSMSAutorise(n, P<bool>(a, u"AAutorisationSMS"));
       },
       [](T& t, A& a) { t.SMSAutorise = P<bool>(a, u"AAutorisationSMS"); }},
      {u"ModifierAutorisationCourrierPapier", u"ModifierAutorisationCourrierPapierTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierCourrierPapierAutorise(n, P<bool>(a, u"AAutorisationCourrierPapier"));
       },
       [](T& t, A& a) { t.CourrierPapierAutorise = P<bool>(a, u"AAutorisationCourrierPapier"); }},
  };
  return r;
}

// The new first line under the responsible's identity, itself excluded.
void VerifierNouvelleLigne1(TAppelDeclare& a) {
  VerifierIdentite(a.Base, Lu(a), Param<UString>(a, u"AAdresse1"), a.Numero);
}

// On existing contact details the consent follows the address whatever the
// caller asks; on new ones, as it asks.
void ModifierEmail(TAppelDeclare& a) {
  TypeResponsable r = Lu(a);
  const UString& v = Param<UString>(a, u"AEmail");
  if (CoordonneesExistent(a.Base, r.NumeroCoordonnees)) {
    Coordonnees(a.Base)->ModifierEmail(r.NumeroCoordonnees, v, true);
    return;
  }
  TypeCoordonnees c;
  a.Base->XiCoordonnees()->ValeursParDefaut(c);
  r.NumeroCoordonnees = CreerCoordonnees(a.Base, c);
  Coordonnees(a.Base)->ModifierEmail(r.NumeroCoordonnees, v,
                                     Param<bool>(a, u"ACorrDefautEmailAutorise"));
  Ecrire(a, r);
}

void ModifierCoordonnees(TAppelDeclare& a) {
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  TypeResponsable r = Lu(a);
  const uint32_t LNouvelles = Param<uint32_t>(a, u"ANumeroCoordonnees");
  if (LNouvelles == r.NumeroCoordonnees) return;
  Coordonnees(a.Base)->FaireSurChangement(r.NumeroCoordonnees, LNouvelles,
                                          Param<bool>(a, u"AAvecSuppression"));
  r.NumeroCoordonnees = LNouvelles;
  Ecrire(a, r);
}

// --- The private identifier.

void ReserverIdPrvSiNonAttribue(TAppelDeclare& a) {
  uint32_t& LTrouve = Param<uint32_t>(a, u"AIdPrvTrouve");
  LTrouve = TRequetesSconet::CIdPrvVide;
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  const TypeResponsable r = Lu(a);
  bool LDejaAttribue = false;
  const uint32_t LIdPrv =
      a.Base->RequetesSconet()->CalculerIdPrvResponsable(a.Numero, LDejaAttribue);
  LTrouve = LIdPrv;
  if (LDejaAttribue || !TRequetesSconet::EstTailleAcceptable(LIdPrv)) return;
  const uint32_t LReserve = LIdPrv + TRequetesSconet::CLimiteIdPrv;
  if (LReserve != r.IdPrv)
    ServiceRequis<IServiceResponsable>(a.Base)->ModifierIdPrv(a.Numero, LReserve);
}

// --- Logins and passwords.

void ModifierLogin(TAppelDeclare& a) {
  const uint32_t LPropre = AuthentifiantExistant(a.Base, Lu(a).NumeroAuthentifiant);
  if (LPropre == 0) LeverModificationImpossible();
  const auto& LLogin = Param<TypeLoginChiffre>(a, u"ALogin");
  RefuserLoginPris(a.Base, LLogin, GAut_Nebrix, LPropre);
  Authentifiants(a.Base)->ModifierLogin(LPropre, LLogin);
}

// The single sign-on login goes first: the responsible lets go of it, then
// the logins' service deletes it.
void LacherCAS(TAppelDeclare& a, TypeResponsable& r) {
  const uint32_t LCAS = AuthentifiantExistant(a.Base, r.NumeroAuthentifiantCAS);
  if (LCAS == 0) return;
  r.NumeroAuthentifiantCAS = 0;
  Ecrire(a, r);
  Authentifiants(a.Base)->Supprimer(LCAS);
}

void ModifierLoginENT(TAppelDeclare& a) {
  TypeResponsable r = Lu(a);
  const uint32_t LPropre = AuthentifiantExistant(a.Base, r.NumeroAuthentifiantENT);
  if (LPropre == 0) LeverModificationImpossible();
  const auto& LLogin = Param<TypeLoginChiffre>(a, u"ALoginENT");
  RefuserLoginPris(a.Base, LLogin, GAut_ENT, LPropre);
  LacherCAS(a, r);
  Authentifiants(a.Base)->ModifierLogin(LPropre, LLogin);
}

void ModifierLoginCAS(TAppelDeclare& a) {
  TypeResponsable r = Lu(a);
  const auto& LLogin = Param<TypeLoginChiffre>(a, u"ALoginCAS");
  const uint32_t LPropre = AuthentifiantExistant(a.Base, r.NumeroAuthentifiantCAS);
  RefuserLoginPris(a.Base, LLogin, GAut_CAS, LPropre);
  if (LPropre != 0) {
    Authentifiants(a.Base)->ModifierLogin(LPropre, LLogin);
    return;
  }
  TypeAuthentifiant c = NouvelAuthentifiant(a.Base, GAut_CAS);
  c.Login = LLogin;
  r.NumeroAuthentifiantCAS = CreerAuthentifiant(a.Base, c);
  Ecrire(a, r);
}

// Without own login, nothing is done and nothing is said.
void ModifierMotDePasse(TAppelDeclare& a) {
  const uint32_t LPropre = AuthentifiantExistant(a.Base, Lu(a).NumeroAuthentifiant);
  if (LPropre == 0) return;
  Authentifiants(a.Base)->ModifierMotDePasse(LPropre,
                                             Param<TypeMotDePasseChiffre>(a, u"AMotDePasse"));
  Authentifiants(a.Base)->ModifierMasquerMotDePasse(LPropre, Param<bool>(a, u"AMasquerMotDePasse"));
}

void ModifierLoginSelonMode(TAppelDeclare& a) {
  TypeLoginChiffre LLogin;
  Requetes(a.Base)->GenererLogin(a.Numero, Param<TypeModeCalculLogin>(a, u"AMode"), GAut_Nebrix,
                                 LLogin);
  ServiceRequis<IServiceResponsable>(a.Base)->ModifierLogin(a.Numero, LLogin);
}

void ModifierLoginENTAleatoire(TAppelDeclare& a) {
  TypeLoginChiffre LLogin;
  Requetes(a.Base)->GenererLogin(a.Numero, MCL_Aleatoire, GAut_ENT, LLogin);
  ServiceRequis<IServiceResponsable>(a.Base)->ModifierLoginENT(a.Numero, LLogin);
}

void ModifierMotDePasseAleatoire(TAppelDeclare& a) {
  TypeMotDePasseChiffre LMotDePasse;
  Requetes(a.Base)->GenererChaineAleatoire(KLongueurMinMotDePasseGenere, LMotDePasse);
  ServiceRequis<IServiceResponsable>(a.Base)->ModifierMotDePasse(a.Numero, LMotDePasse, false);
}

// --- Login records.

// The record of a slot rewritten, or made and linked when the slot
// designates none. ENT: the single sign-on login goes first.
template <uint32_t TypeResponsable::*AChamp, TypeGenreAuthentifiant AGenre>
void ModifierAuthentifiantDuSlot(TAppelDeclare& a, const char16_t* AParametre) {
  TypeResponsable r = Lu(a);
  TypeAuthentifiant& LRecu = Param<TypeAuthentifiant>(a, AParametre);
  const uint32_t LPropre = AuthentifiantExistant(a.Base, r.*AChamp);
  PreparerAuthentifiantRecu(a.Base, LRecu, AGenre, LPropre);
  if (AGenre == GAut_ImportENT) LRecu.GenreModifMDP = TMMDP_Initialisation;
  if (AGenre == GAut_ENT) LacherCAS(a, r);
  if (LPropre != 0) {
    Authentifiants(a.Base)->Modifier(LPropre, LRecu, Param<bool>(a, u"AActualiserDate"));
    return;
  }
  TypeAuthentifiant LCopie = LRecu;
  r.*AChamp = CreerAuthentifiant(a.Base, LCopie);
  Ecrire(a, r);
}

void ModifierAuthentifiant(TAppelDeclare& a) {
  ModifierAuthentifiantDuSlot<&TypeResponsable::NumeroAuthentifiant, GAut_Nebrix>(
      a, u"AAuthentifiant");
}
void ModifierAuthentifiantENT(TAppelDeclare& a) {
  ModifierAuthentifiantDuSlot<&TypeResponsable::NumeroAuthentifiantENT, GAut_ENT>(
      a, u"AAuthentifiantENT");
}
void ModifierAuthentifiantCAS(TAppelDeclare& a) {
  ModifierAuthentifiantDuSlot<&TypeResponsable::NumeroAuthentifiantCAS, GAut_CAS>(
      a, u"AAuthentifiantCAS");
}
void ModifierAuthentifiantImportENT(TAppelDeclare& a) {
  ModifierAuthentifiantDuSlot<&TypeResponsable::NumeroAuthentifiantImportENT, GAut_ImportENT>(
      a, u"AAuthentifiantImportENT");
}

void AffecterAuthentifiantParDefaut(TAppelDeclare& a) {
  const TypeResponsable r = Lu(a);
  TypeAuthentifiant LDefaut = AuthentifiantInitial(a.Base, GAut_Nebrix, r.Nom, r.Prenoms);
  ServiceRequis<IServiceResponsable>(a.Base)->ModifierAuthentifiant(a.Numero, LDefaut, true);
}

void AffecterAuthentifiantENTParDefaut(TAppelDeclare& a) {
  const TypeResponsable r = Lu(a);
  TypeAuthentifiant LDefaut = AuthentifiantInitial(a.Base, GAut_ENT, r.Nom, r.Prenoms);
  ServiceRequis<IServiceResponsable>(a.Base)->ModifierAuthentifiantENT(a.Numero, LDefaut, true);
}

// The former single sign-on record goes with the reference: left in the
// table, it would still authenticate.
void AffecterAuthentifiantCASParDefaut(TAppelDeclare& a) {
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  TypeResponsable r = Lu(a);
  const uint32_t LAncien = r.NumeroAuthentifiantCAS;
  r.NumeroAuthentifiantCAS = 0;
  Ecrire(a, r);
  SupprimerAuthentifiant(a.Base, LAncien);
}

// A fresh record of the own or workspace kind, the former one deleted once
// the responsible has let go of it; single sign-on: none; other kinds:
// nothing.
void AffecterAuthentifiantInitialDeGenre(TAppelDeclare& a) {
  const auto LGenre = Param<TypeGenreAuthentifiant>(a, u"AGenreAuthentifiant");
  TypeResponsable r = Lu(a);
  uint32_t* LChamp = LGenre == GAut_Nebrix ? &r.NumeroAuthentifiant
                     : LGenre == GAut_ENT  ? &r.NumeroAuthentifiantENT
                     : LGenre == GAut_CAS  ? &r.NumeroAuthentifiantCAS
                                           : nullptr;
  if (!LChamp) return;
  const uint32_t LAncien = *LChamp;
  if (LGenre == GAut_CAS) {
    *LChamp = 0;
  } else {
    TypeAuthentifiant n = AuthentifiantInitial(a.Base, LGenre, r.Nom, r.Prenoms);
    *LChamp = CreerAuthentifiant(a.Base, n);
  }
  Ecrire(a, r);
  SupprimerAuthentifiant(a.Base, LAncien);
}

// --- Delegates.

// The responsible's council convocations as a convoked parent (with
// ALaisserDansAnciensConseils, only those of the councils not held yet:
// their session not over, the council not started), then all its
// unavailabilities as a council participant.
void EnleverContraintesDelegue(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t R = a.Numero;
  std::vector<uint32_t> LConvocations =
      B->XiConvocationConseil()->ListerConvocationsDuConvoque(R, GCC_Responsable);
  if (Param<bool>(a, u"ALaisserDansAnciensConseils"))
    std::erase_if(LConvocations, [B](uint32_t n) {
      return B->RequetesConseils()->EstConseilPasse(
          B->XiConvocationConseil()->Article(n).NumeroConseil);
    });
  if (!LConvocations.empty())
    ServiceRequis<IServiceConvocationConseil>(B)->SupprimerTableau(LConvocations,
                                                                   OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LIndisponibilites =
      B->XiIndisponibiliteParticipantConseil()->ListerIndisponibilitesDuParticipant(R,
                                                                                    PC_Responsable);
  if (!LIndisponibilites.empty())
    ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B)->SupprimerTableau(
        LIndisponibilites, OOT_AnnulerSiErreur);
}

// A delegate who stops being one leaves the councils; any other change is
// the flag alone.
void ChangerStatutDelegue(TAppelDeclare& a) {
  const bool LDelegue = Param<bool>(a, u"AEstDelegue");
  IPtr<IServiceResponsable> s = ServiceRequis<IServiceResponsable>(a.Base);
  if (Lu(a).EstDelegue && !LDelegue) {
    s->ModifierEstDelegue(a.Numero, false);
    s->EnleverContraintesDelegue(a.Numero, Param<bool>(a, u"ALaisserDansAnciensConseils"));
    return;
  }
  s->ModifierEstDelegue(a.Numero, LDelegue);
}

// --- SMS recipients.

TS_RESOURCESTRING(RS_ConsentementSMSInchange, u"Consentement aux SMS inchangé, responsable ");

// The relation's responsible receives the SMS: it has a mobile and is the
// pupil's first legal responsible, or its second living elsewhere than the
// first (or without first).
bool RecoitLesSMS(TBaseXiSco* B, const TypeRelationEleveResponsable& x) {
  TXiResponsable* t = B->XiResponsable();
  if (!t->ATelephonePortable(x.NumeroResponsable)) return false;
  if (x.ResponsableLegal == 1) return true;
  if (x.ResponsableLegal != 2) return false;
  const uint32_t LPremier = B->XiRelationEleveResponsable()->GetResponsableLegal(x.NumeroEleve, 1);
  return LPremier == 0 || t->AdresseDifferente(LPremier, x.NumeroResponsable);
}

struct TDestinatairesSMS {
  std::vector<uint32_t> Oui;  // by the relations' order
  std::vector<uint32_t> Non;  // by the table's order
};

TDestinatairesSMS ChoisirDestinatairesSMS(TBaseXiSco* B) {
  TDestinatairesSMS d;
  std::set<uint32_t> LOui;
  TXiRelationEleveResponsable* t = B->XiRelationEleveResponsable();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeRelationEleveResponsable& x = t->Article(n);
    if (LOui.contains(x.NumeroResponsable) || !RecoitLesSMS(B, x)) continue;
    LOui.insert(x.NumeroResponsable);
    d.Oui.push_back(x.NumeroResponsable);
  }
  for (uint32_t n : B->XiResponsable()->GetNumerosArticles())
    if (!LOui.contains(n)) d.Non.push_back(n);
  return d;
}

// The elements whose consent stayed, by Ident, in the exception journal.
void JournaliserConsentementsInchanges(TBaseXiSco* B, const IPtr<IResultat>& AResultat) {
  JournaliserEchecsTableau(B->XiResponsable(), AResultat, u"ConsentementSMSInchange",
                           Charger(RS_ConsentementSMSInchange),
                           u"IServiceResponsable.ReinitialiserDestinatairesSMS");
}

// The consents rewritten, those of AParmi only when it holds any; each
// element that fails is passed over.
void ReinitialiserDestinatairesSMS(TBaseXiSco* B, const std::set<uint32_t>& AParmi) {
  TDestinatairesSMS d = ChoisirDestinatairesSMS(B);
  if (!AParmi.empty())
    for (std::vector<uint32_t>* l : {&d.Oui, &d.Non})
      std::erase_if(*l, [&AParmi](uint32_t n) { return !AParmi.contains(n); });
  IPtr<IServiceResponsable> s = ServiceRequis<IServiceResponsable>(B);
  if (!d.Oui.empty())
    JournaliserConsentementsInchanges(
        B, s->ModifierAutorisationSMSTableau(d.Oui, true, OOT_ContinuerSiErreur));
  if (!d.Non.empty())
    JournaliserConsentementsInchanges(
        B, s->ModifierAutorisationSMSTableau(d.Non, false, OOT_ContinuerSiErreur));
}

// A reset that reaches every responsible is an administrator's, whoever
// the dispatch let through.
void ControlerReinitialisationGenerale() {
  if (!AdministrateurDeLAppel(true)) LeverDroitsInsuffisants();
}

// --- The methods on no single responsible.

class TMethodesResponsable : public TObjetInterfacable, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TMethodesResponsable, TObjetInterfacable)
  TS_INTERFACES(IServiceResponsable)
  explicit TMethodesResponsable(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void ReinitialiserDestinatairesSMS() override {
    ControlerReinitialisationGenerale();
    service_responsable::ReinitialiserDestinatairesSMS(FBase, {});
  }
  // Pupils without responsibles reach nobody: nothing changes.
  void ReinitialiserDestinatairesSMSPourResponsablesDEleves(
      std::span<const uint32_t> ATableauEleves) override {
    std::set<uint32_t> R;
    for (uint32_t e : ATableauEleves)
      for (uint32_t r : FBase->XiRelationEleveResponsable()->ListerResponsablesDEleve(e))
        R.insert(r);
    if (R.empty()) return;
    service_responsable::ReinitialiserDestinatairesSMS(FBase, R);
  }
  // An empty array stands for every responsible.
  void ReinitialiserDestinatairesSMSPourResponsables(
      std::span<const uint32_t> ATableauResponsables) override {
    if (ATableauResponsables.empty()) ControlerReinitialisationGenerale();
    service_responsable::ReinitialiserDestinatairesSMS(
        FBase, {ATableauResponsables.begin(), ATableauResponsables.end()});
  }
  IPtr<IResultat> SupprimerNonDeleguesSansEleve(
      const TypeOptionOperationTableau& AOption) override {
    TXiResponsable* t = FBase->XiResponsable();
    std::vector<uint32_t> l;
    for (uint32_t n : t->GetNumerosArticles())
      if (!t->Article(n).EstDelegue && FBase->XiRelationEleveResponsable()->NombreEleves(n) == 0)
        l.push_back(n);
    return ServiceRequis<IServiceResponsable>(FBase)->SupprimerTableau(l, AOption);
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_responsable

const TDeclarationService& DeclarationServiceResponsable() {
  using enum TypeOperationDeclaree;
  using namespace service_responsable;
  using T = TXiClientServeur_*;
  auto Civilites = [](TBaseXiSco* b) -> T { return b->XiCivilite(); };
  auto Situations = [](TBaseXiSco* b) -> T { return b->XiSituation(); };
  auto Professions = [](TBaseXiSco* b) -> T { return b->XiProfession(); };
  auto Villes = [](TBaseXiSco* b) -> T { return b->XiVille(); };
  auto Pays = [](TBaseXiSco* b) -> T { return b->XiPays(); };
  auto CoordonneesT = [](TBaseXiSco* b) -> T { return b->XiCoordonnees(); };
  auto AuthentifiantsT = [](TBaseXiSco* b) -> T { return b->XiAuthentifiant(); };
  auto Eleves = [](TBaseXiSco* b) -> T { return b->XiEleve(); };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook, bool ATableau = false) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Tableau = ATableau, .Remplacer = AHook};
  };
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"", bool ATableau = false) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = ATableau};
  };
  // The delegates' arrays enclose nothing: the elements before a failure
  // stay written whatever the policy.
  auto SansEnglobante = [](TOperationDeclaree o) {
    o.GarderPrecedents = true;
    return o;
  };
  auto Teste = [](const char16_t* AMethode, const char16_t* AParametre,
                  TXiClientServeur_* (*t)(TBaseXiSco*)) {
    return TLienDeclare{.Methode = AMethode,
                        .Parametre = AParametre,
                        .Table = t,
                        .Controle = TypeControleLien::ZeroOuExistant};
  };
  auto Lie = [](const char16_t* AMethode, const char16_t* AParametre,
                TXiClientServeur_* (*t)(TBaseXiSco*), bool AEnregistrement = false) {
    return TLienDeclare{.Methode = AMethode,
                        .Parametre = AParametre,
                        .Table = t,
                        .Enregistrement = AEnregistrement};
  };
  static const TDeclarationService d = [&] {
    TDeclarationService r{
        .Nom = u"TServiceResponsable",
        .Interface = IServiceResponsable::IID,
        .Table = &Responsables,
        .Operations =
            {{.Methode = u"Creer",
              .Genre = Creation,
              .ParametresHorsChamps = {u"AAdresse1"},
              .Avant = &AvantCreer},
             {.Methode = u"CreerAvecInfosComplet",
              .Genre = Creation,
              .ParametresHorsChamps = {u"ACoordonnees", u"AAuthentifiant", u"AAuthentifiantENT"},
              .Avant = &AvantCreerAvecInfosComplet},
             {.Methode = u"CreerAvecInfosCompletAuthDefaut",
              .Genre = Creation,
              .ParametresHorsChamps = {u"ACoordonnees"},
              .Avant = &AvantCreerAvecInfosCompletAuthDefaut},
             Propre(u"ModifierSurModele", &ModifierSurModele),
             Propre(u"ModifierSurModeleAvecCoordonnees", &ModifierSurModeleAvecCoordonnees),
             Champ(u"ModifierNom"),
             Champ(u"ModifierPrenoms"),
             Champ(u"ModifierCivilite", u"NumeroCivilite"),
             Champ(u"ModifierCiviliteTableau", u"NumeroCivilite", true),
             Champ(u"ModifierSituation", u"NumeroSituation"),
             Champ(u"ModifierSituationTableau", u"NumeroSituation", true),
             Champ(u"ModifierProfession", u"NumeroProfession"),
             Champ(u"ModifierProfessionTableau", u"NumeroProfession", true),
             Champ(u"ModifierIdPrv"),
             Champ(u"ModifierNbEnfantsACharge"),
             Champ(u"ModifierNbEnfantsSecondDegre"),
             Champ(u"ModifierNbEnfantsEtablissement"),
             Champ(u"ModifierIdentSconet"),
             Propre(u"ModifierEmail", &ModifierEmail),
             Propre(u"ModifierCoordonnees", &ModifierCoordonnees),
             Propre(u"ReserverIdPrvSiNonAttribue", &ReserverIdPrvSiNonAttribue),
             Propre(u"ModifierLogin", &ModifierLogin),
             Propre(u"ModifierLoginSelonModeTableau", &ModifierLoginSelonMode, true),
             Propre(u"ModifierMotDePasse", &ModifierMotDePasse),
             Propre(u"ModifierMotDePasseAleatoireTableau", &ModifierMotDePasseAleatoire, true),
             Propre(u"ModifierLoginENT", &ModifierLoginENT),
             Propre(u"ModifierLoginENTTableau", &ModifierLoginENTAleatoire, true),
             Propre(u"ModifierLoginCAS", &ModifierLoginCAS),
             Propre(u"AffecterAuthentifiantInitialDeGenre", &AffecterAuthentifiantInitialDeGenre),
             Propre(u"AffecterAuthentifiantParDefaut", &AffecterAuthentifiantParDefaut),
             Propre(u"AffecterAuthentifiantENTParDefaut", &AffecterAuthentifiantENTParDefaut),
             Propre(u"AffecterAuthentifiantCASParDefaut", &AffecterAuthentifiantCASParDefaut),
             Propre(u"ModifierAuthentifiant", &ModifierAuthentifiant),
             Propre(u"ModifierAuthentifiantENT", &ModifierAuthentifiantENT),
             Propre(u"ModifierAuthentifiantImportENT", &ModifierAuthentifiantImportENT),
             Propre(u"ModifierAuthentifiantCAS", &ModifierAuthentifiantCAS),
             Champ(u"ModifierEstDelegue"),
             SansEnglobante(Champ(u"ModifierEstDelegueTableau", u"EstDelegue", true)),
             Champ(u"ModifierDestinataireInfosGenerales"),
             SansEnglobante(Champ(u"ModifierDestinataireInfosGeneralesTableau",
                                  u"DestinataireInfosGenerales", true)),
             {.Methode = u"EnleverContraintesDelegue",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &EnleverContraintesDelegue},
             Propre(u"ChangerStatutDelegue", &ChangerStatutDelegue),
             SansEnglobante(Propre(u"ChangerStatutDelegueTableau", &ChangerStatutDelegue, true)),
             {.Methode = u"Supprimer",
              .Genre = Suppression,
              .ControlerParDefaut = false,
              .Avant = &AvantSupprimerResponsable,
              .Apres = &ApresSupprimerResponsable},
             {.Methode = u"SupprimerTableau",
              .Genre = Suppression,
              .Tableau = true,
              .ControlerParDefaut = false,
              .Avant = &AvantSupprimerResponsable,
              .Apres = &ApresSupprimerResponsable}},
        .Liens = {Teste(u"Creer", u"ANumeroCivilite", Civilites),
                  Lie(u"CreerAvecInfosComplet", u"ANumeroCivilite", Civilites),
                  Lie(u"CreerAvecInfosCompletAuthDefaut", u"ANumeroCivilite", Civilites),
                  Teste(u"ModifierCivilite", u"ANumeroCivilite", Civilites),
                  Teste(u"ModifierCiviliteTableau", u"ANumeroCivilite", Civilites),
                  Lie(u"CreerAvecInfosComplet", u"ANumeroSituation", Situations),
                  Lie(u"CreerAvecInfosCompletAuthDefaut", u"ANumeroSituation", Situations),
                  Teste(u"ModifierSituation", u"ANumeroSituation", Situations),
                  Teste(u"ModifierSituationTableau", u"ANumeroSituation", Situations),
                  Lie(u"CreerAvecInfosComplet", u"ANumeroProfession", Professions),
                  Lie(u"CreerAvecInfosCompletAuthDefaut", u"ANumeroProfession", Professions),
                  Teste(u"ModifierProfession", u"ANumeroProfession", Professions),
                  Teste(u"ModifierProfessionTableau", u"ANumeroProfession", Professions),
                  Lie(u"ModifierCoordonnees", u"ANumeroCoordonnees", CoordonneesT),
                  Lie(u"CreerAvecInfosComplet", u"ACoordonnees", CoordonneesT, true),
                  Lie(u"CreerAvecInfosCompletAuthDefaut", u"ACoordonnees", CoordonneesT, true),
                  Lie(u"ModifierSurModeleAvecCoordonnees", u"ACoordonnees", CoordonneesT, true),
                  Lie(u"ModifierSurModele", u"AResponsable", &Responsables, true),
                  Lie(u"ModifierSurModeleAvecCoordonnees", u"AResponsable", &Responsables, true),
                  Lie(u"CreerAvecInfosComplet", u"AAuthentifiant", AuthentifiantsT, true),
                  Lie(u"CreerAvecInfosComplet", u"AAuthentifiantENT", AuthentifiantsT, true),
                  Lie(u"ModifierAuthentifiant", u"AAuthentifiant", AuthentifiantsT, true),
                  Lie(u"ModifierAuthentifiantENT", u"AAuthentifiantENT", AuthentifiantsT, true),
                  Lie(u"ModifierAuthentifiantImportENT", u"AAuthentifiantImportENT",
                      AuthentifiantsT, true),
                  Lie(u"ModifierAuthentifiantCAS", u"AAuthentifiantCAS", AuthentifiantsT, true),
                  Lie(u"ReinitialiserDestinatairesSMSPourResponsables",
                      u"ATableauResponsables.Elements", &Responsables),
                  Lie(u"ReinitialiserDestinatairesSMSPourResponsablesDEleves",
                      u"ATableauEleves.Elements", Eleves)},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return Nouveau<TMethodesResponsable>(b);
        },
    };
    for (const TChampCoordonnees& c : ChampsCoordonnees()) {
      const bool LIdentite = std::u16string_view(c.Methode) == u"ModifierAdresse1";
      const auto LHook = [&c, LIdentite](TAppelDeclare& a) {
        if (LIdentite) VerifierNouvelleLigne1(a);
        ModifierChampCoordonnees(a, c);
      };
      r.Operations.push_back(Propre(c.Methode, LHook));
      if (c.Tableau) r.Operations.push_back(Propre(c.Tableau, LHook, true));
    }
    for (const char16_t* m : {u"ModifierVille", u"ModifierVilleTableau"})
      r.Liens.push_back(Lie(m, u"ANumeroVille", Villes));
    for (const char16_t* m : {u"ModifierPays", u"ModifierPaysTableau"})
      r.Liens.push_back(Lie(m, u"ANumeroPays", Pays));
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceResponsable);

}  // namespace tessaron
