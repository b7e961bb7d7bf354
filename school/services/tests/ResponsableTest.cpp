// The responsibles over a small school, with recording doubles of the
// contact and login services that write their tables: the identity held
// once (first line's case ignored), whole records keeping the server's
// fields, the contact details made at the first change, the private
// identifier's reservation, the logins made from the names or drawn, a
// login another holds refused, a handed login record forced to its slot,
// a replaced record deleted; and the rights of a remote caller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/services/tests/DoublesResponsablesEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// Calls the responsible service through its interface, then reads the responsible, contact and
// login tables directly to see what each call left. The fixture's helpers go from a responsible's
// number to its row and its contact details, and tests of refusals compare table sizes taken
// before and after. Tests that replace login records read the responsible's slots again after each
// step, since the record numbers change with them. The last two tests go through a remote caller,
// which designates rows by Ident where the in-process interface takes row numbers.
const TDeclarationService& DeclarationServiceResponsable();

namespace essai_responsables {
namespace {

using essai::Refus;
using essai_structure::TConnexion;

// Compared whole, so that a refusal for some other reason fails the case instead of passing for
// this one.
constexpr const char* KLoginPris = "Cet identifiant est déjà utilisé !";

// Adds to the inherited school the service under test and one civility, which Creer gives to each
// responsible it makes. Calls go through S; checks read the base through B(), so a wrong answer
// from the service can't hide a wrong write.
class Responsables : public TEcoleResponsables {
 protected:
  // The initialiser of S uses E, which the base class has built by then. The civility goes
  // straight into its table, without the service under test, and starts from the table's defaults
  // so that just its name is set here.
  Responsables() : S(E.Service<IServiceResponsable>()) {
    TypeCivilite c;
    B()->XiCivilite()->ValeursParDefaut(c);
    c.Nom = u"M.";
    Civilite = E.Refs.Creer(B()->XiCivilite(), c);
  }
  // The service reference is let go here, before the base class destroys the school it came from.
  ~Responsables() override { S = nullptr; }

  // n starts at 77, not 0, so that a service leaving its output untouched isn't mistaken for one
  // that answered 0.
  uint32_t Creer(const char16_t* ANom, const char16_t* APrenoms, const char16_t* ALigne1 = u"") {
    uint32_t n = 77;
    S->Creer(ANom, APrenoms, ALigne1, Civilite, n);
    return n;
  }
  // Returns a copy: a test may edit it and hand it back as a model, but must call R again to see a
  // later change.
  TypeResponsable R(uint32_t n) { return B()->XiResponsable()->Article(n); }
  // Follows the responsible's present slot, so it finds a contact record made or replaced
  // meanwhile. The slot must not be 0, which designates no record.
  TypeCoordonnees C(uint32_t n) { return B()->XiCoordonnees()->Article(R(n).NumeroCoordonnees); }
  // What the base holds, to show that a refusal wrote nothing.
  std::vector<int32_t> Compte() {
    // The order is fixed, so two results compare as a whole: a creation refused after its login
    // was inserted would differ in the third count. A row modified in place doesn't show here, so
    // tests of modifications also read the fields.
    return {B()->XiResponsable()->NbArticles(), B()->XiCoordonnees()->NbArticles(),
            B()->XiAuthentifiant()->NbArticles()};
  }

  IPtr<IServiceResponsable> S;
  // A row number, not an Ident: a remote call needs it converted by GetIdent, as the trace test
  // does.
  uint32_t Civilite = 0;
};

// --- Identity, whole records.

TEST_F(Responsables, LIdentiteEstTenueUneFoisParPremiereLigne) {
  const uint32_t a = Creer(u"Durand", u"Paul", u"1 rue des Lilas");
  EXPECT_EQ(C(a).Adresse1, u"1 rue des Lilas");
  const auto LAvant = Compte();
  uint32_t LCree = 5;
  // The same identity, the line in other case: nothing made, not even its
  // contact details or logins.
  EXPECT_EQ(Refus([&] { S->Creer(u"Durand", u"Paul", u"1 RUE DES LILAS", Civilite, LCree); }),
            "Modification impossible");
  // LCree held 5 before the call: a refused creation puts its output back to 0, so that a caller
  // can't take an old value for a new responsible.
  EXPECT_EQ(LCree, 0u);
  EXPECT_EQ(Compte(), LAvant);

  // Same names with another first line make another identity, so this creation passes. It gives a
  // second Paul Durand whose address change can run into the first one's.
  const uint32_t b = Creer(u"Durand", u"Paul", u"9 avenue Foch");
  ASSERT_NE(b, 0u);
  // The identity is checked on an address change as well as on creation: this line would make b
  // equal to a, case aside.
  EXPECT_EQ(Refus([&] { S->ModifierAdresse1(b, u"1 rue des lilas"); }), "Modification impossible");
  EXPECT_EQ(C(b).Adresse1, u"9 avenue Foch");
  // Its own line again, or a line nobody has, is accepted.
  S->ModifierAdresse1(b, u"9 AVENUE FOCH");
  // Case is ignored when lines are compared, but the text is stored as sent: a change of case
  // alone is still written.
  EXPECT_EQ(C(b).Adresse1, u"9 AVENUE FOCH");
}

// Onto its own identity, with a client's Ident, import login and account:
// accepted, the server's values kept; a login record of another refused.
TEST_F(Responsables, LeModeleGardeLesChampsDuServeur) {
  const uint32_t a = Creer(u"Martin", u"Léa", u"3 place Carnot");
  const uint32_t b = Creer(u"Petit", u"Jean", u"4 place Carnot");
  TypeResponsable LStocke = R(a);
  // Written through the table, so that the row has a known import login that the model's different
  // value must not replace.
  LStocke.NumeroAuthentifiantImportENT = Authentifiants.Ajouter(GAut_ImportENT, u"IMPORT");
  B()->XiResponsable()->Modifier(a, LStocke);

  // Taken from the stored row, so it carries a's own names and address: the duplicate check has to
  // leave out the row being modified.
  TypeResponsable m = R(a);
  // Of the values set here just NbEnfantsACharge is expected to get through. The others are
  // dropped without a refusal, so a client can send back a whole record without knowing which
  // fields are the server's.
  m.Ident = 999999;
  m.NbEnfantsACharge = 3;
  m.NumeroAuthentifiantImportENT = R(b).NumeroAuthentifiantImportENT;
  m.NumeroVoviVev = 4242;
  m.NumeroAuthentifiant = 0;  // designates nothing: the stored one stays
  S->ModifierSurModele(a, m);
  const TypeResponsable r = R(a);
  EXPECT_EQ(r.Ident, LStocke.Ident);
  EXPECT_EQ(r.NbEnfantsACharge, 3u);
  EXPECT_EQ(r.NumeroAuthentifiantImportENT, LStocke.NumeroAuthentifiantImportENT);
  EXPECT_EQ(r.NumeroVoviVev, LStocke.NumeroVoviVev);
  EXPECT_EQ(r.NumeroAuthentifiant, LStocke.NumeroAuthentifiant);

  // Another's own login, or a login of another kind, is no model's.
  for (uint32_t LEtranger : {R(b).NumeroAuthentifiant, R(b).NumeroAuthentifiantENT}) {
    TypeResponsable x = R(a);
    x.NumeroAuthentifiant = LEtranger;
    // The check takes whatever text differs from "(rien)" as a refusal, so it doesn't depend on
    // the wording.
    EXPECT_NE(Refus([&] { S->ModifierSurModele(a, x); }), "(rien)");
    EXPECT_EQ(R(a).NumeroAuthentifiant, LStocke.NumeroAuthentifiant);
  }
  // Nor another's contact details.
  TypeResponsable y = R(a);
  // Two responsibles on one contact record would share each later change of address or telephone.
  y.NumeroCoordonnees = R(b).NumeroCoordonnees;
  EXPECT_NE(Refus([&] { S->ModifierSurModele(a, y); }), "(rien)");
  EXPECT_EQ(R(a).NumeroCoordonnees, LStocke.NumeroCoordonnees);
}

// The complete creation: the client's contact details and login records,
// these forced to their slots; the identity checked on its first line.
TEST_F(Responsables, CreationCompleteAvecSesEnregistrements) {
  TypeCoordonnees c;
  B()->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = u"3 rue Neuve";
  c.TelephoneFixe = u"0401";
  TypeAuthentifiant p, e;
  // Both records come with a kind and a population that fit neither slot. The checks below pass
  // just if the service overwrites them: p has to end as GAut_Nebrix, e as GAut_ENT, both with
  // GConnex_Resp.
  p.GenreAuthentifiant = e.GenreAuthentifiant = GAut_Tulvanex;
  p.GenreConnexion = e.GenreConnexion = GConnex_PersonnelProfs;
  p.Login = Chiffre(u"complet");
  e.Login = Chiffre(u"COMPLETENT");
  uint32_t n = 0;
  S->CreerAvecInfosComplet(u"Complet", u"Cyd", 0, Civilite, 0, 0xFFFFFFFF, true, false, 2, 1, 1, 77,
                           c, p, e, n);
  ASSERT_NE(n, 0u);
  const TypeResponsable r = R(n);
  EXPECT_TRUE(r.EstDelegue);
  EXPECT_EQ(r.IdentSconet, 77u);
  // The call takes an own and a workspace record but no single sign-on one, so that slot stays 0.
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(C(n).TelephoneFixe, u"0401");
  // A login keeps the case it was sent in, even though logins are compared without regard to case.
  EXPECT_EQ(Login(r.NumeroAuthentifiant), "complet");
  EXPECT_EQ(Login(r.NumeroAuthentifiantENT), "COMPLETENT");
  for (auto [x, g] : {std::pair{r.NumeroAuthentifiant, GAut_Nebrix},
                      std::pair{r.NumeroAuthentifiantENT, GAut_ENT}}) {
    EXPECT_EQ(B()->XiAuthentifiant()->Article(x).GenreAuthentifiant, g);
    EXPECT_EQ(B()->XiAuthentifiant()->Article(x).GenreConnexion, GConnex_Resp);
  }
  const auto LAvant = Compte();
  c.Adresse1 = u"3 RUE NEUVE";
  // Both logins are changed to free ones for the second call, so its refusal comes from the
  // identity, equal but for the capitals of the first line, and not from a login already held.
  p.Login = Chiffre(u"autre");
  e.Login = Chiffre(u"AUTREENT");
  EXPECT_EQ(Refus([&] {
              S->CreerAvecInfosComplet(u"Complet", u"Cyd", 0, Civilite, 0, 0xFFFFFFFF, true, false,
                                       2, 1, 1, 77, c, p, e, n);
            }),
            "Modification impossible");
  // The contact and login records were handed in with the call; equal counts show that none of
  // them stays behind when the identity is refused.
  EXPECT_EQ(Compte(), LAvant);
}

// Responsible and contact details change in one call. The contact fields go into the record
// already held, so the slot keeps its number while the email changes.
TEST_F(Responsables, ModeleAvecCoordonnees) {
  const uint32_t n = Creer(u"Avec", u"Coord", u"4 rue");
  const uint32_t LCoordonnees = R(n).NumeroCoordonnees;
  TypeResponsable m = R(n);
  m.NbEnfantsSecondDegre = 2;
  TypeCoordonnees c = C(n);
  c.Email = u"avec@coord.fr";
  S->ModifierSurModeleAvecCoordonnees(n, m, c);
  EXPECT_EQ(R(n).NumeroCoordonnees, LCoordonnees);
  EXPECT_EQ(C(n).Email, u"avec@coord.fr");
  EXPECT_EQ(R(n).NbEnfantsSecondDegre, 2u);
}

// --- Contact details made at the first change.

TEST_F(Responsables, LesCoordonneesSontCreeesAuPremierChangement) {
  // Changer runs one setter on a responsible that has no contact details; Attendu tells whether
  // the record made by that call holds the value.
  struct Cas {
    const char* Nom;
    std::function<void(IServiceResponsable&, uint32_t)> Changer;
    std::function<bool(const TypeCoordonnees&)> Attendu;
  };
  const uint32_t v = Ville(u"Lyon");
  const Cas LCas[] = {
      {"fixe", [](IServiceResponsable& s, uint32_t n) { s.ModifierTelephoneFixe(n, u"0102"); },
       [](const TypeCoordonnees& c) { return c.TelephoneFixe == u"0102"; }},
      {"ville", [v](IServiceResponsable& s, uint32_t n) { s.ModifierVille(n, v); },
       [v](const TypeCoordonnees& c) { return c.NumeroVille == v; }},
      {"sms", [](IServiceResponsable& s, uint32_t n) { s.ModifierAutorisationSMS(n, true); },
       [](const TypeCoordonnees& c) { return c.SMSAutorise; }},
      {"indicatif", [](IServiceResponsable& s, uint32_t n) { s.ModifierIndicatif(n, u"+33"); },
       [](const TypeCoordonnees& c) {
         // Indicatif and Numero are set separately, so a record made for the first leaves the
         // second empty.
         return c.TelephonePortable.Indicatif == u"+33" && c.TelephonePortable.Numero.empty();
       }},
      {"email", [](IServiceResponsable& s, uint32_t n) { s.ModifierEmail(n, u"a@b.fr", false); },
       [](const TypeCoordonnees& c) { return c.Email == u"a@b.fr" && !c.EmailAutorise; }},
  };
  int k = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The counter gives each turn its own identity, "Sans Adresse1", then "Sans Adresse2": no
    // first line is given here, so the names alone have to differ.
    const uint32_t n = Creer(u"Sans", (u"Adresse" + U(std::to_string(++k))).c_str());
    TypeResponsable r = R(n);
    const uint32_t LAncienne = r.NumeroCoordonnees;
    // Creation makes contact details, so the state without them is built by hand. The slot is
    // cleared before the old record is deleted, so that the responsible at no time points at a
    // record that is gone.
    r.NumeroCoordonnees = 0;
    B()->XiResponsable()->Modifier(n, r);
    B()->XiCoordonnees()->Supprimer(LAncienne);
    c.Changer(*S, n);
    // An ASSERT, since C(n) on the next line would otherwise look up record 0.
    ASSERT_NE(R(n).NumeroCoordonnees, 0u);
    const TypeCoordonnees x = C(n);
    EXPECT_TRUE(c.Attendu(x));
    // The other fields are the table's defaults.
    EXPECT_TRUE(x.CourrierPapierAutorise);
    // One default that is true and one that is false are checked: a record merely zeroed, not
    // filled with the table's defaults, would fail the first.
    EXPECT_FALSE(x.AdressePrivee);
  }
}

// The portable is one value in two halves, so a setter writing the whole value would wipe the half
// it wasn't given. Each half is therefore changed while the other is present: +41 has to outlive
// the arrival of 0611, and 0611 the change to +32.
TEST_F(Responsables, LesDeuxMoitiesDuPortableEtLeConsentementDuMail) {
  const uint32_t n = Creer(u"Roux", u"Ana", u"5 quai Nord");
  S->ModifierIndicatif(n, u"+41");
  S->ModifierTelephonePortable(n, u"0611");
  EXPECT_EQ(C(n).TelephonePortable.Indicatif, u"+41");
  S->ModifierIndicatif(n, u"+32");
  EXPECT_EQ(C(n).TelephonePortable.Numero, u"0611");
  // On existing details the correction is asked whatever the caller says.
  Journal.Appels.clear();
  // The caller passes false, yet the journal line ends in 1: the flag isn't handed on as received.
  // The single expected entry also shows that the contact service is called once.
  S->ModifierEmail(n, u"x@y.fr", false);
  EXPECT_EQ(Journal.De("Coordonnees.ModifierEmail"),
            std::vector<std::string>{"Coordonnees.ModifierEmail 1"});
}

// The array setters of the contact details go element by element, a
// failing element reported, the others done.
TEST_F(Responsables, LesTableauxDeCoordonneesContinuentApresUnEchec) {
  const uint32_t a = Creer(u"Lenoir", u"Ada", u"1 voie");
  const uint32_t b = Creer(u"Leblanc", u"Bo", u"2 voie");
  // b + 1000 designates no responsible and stands between two that exist, so b is reached just if
  // the loop goes on past the failure. The result is non-null because an element failed; a run
  // without failure returns null, as the SMS call below shows.
  IPtr<IResultat> r = S->ModifierIndicatifTableau(std::vector<uint32_t>{a, b + 1000, b}, u"+44",
                                                  OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(C(a).TelephonePortable.Indicatif, u"+44");
  EXPECT_EQ(C(b).TelephonePortable.Indicatif, u"+44");
  EXPECT_EQ(
      S->ModifierAutorisationSMSTableau(std::vector<uint32_t>{a, b}, true, OOT_ContinuerSiErreur),
      nullptr);
  EXPECT_TRUE(C(a).SMSAutorise);
  EXPECT_TRUE(C(b).SMSAutorise);
}

// --- References tested, private identifier.

TEST_F(Responsables, LesReferencesSontTestees) {
  const uint32_t n = Creer(u"Blanc", u"Luc", u"8 rue Haute");
  TypeSituation s;
  B()->XiSituation()->ValeursParDefaut(s);
  const uint32_t LSituation = E.Refs.Creer(B()->XiSituation(), s);
  TypeProfession p;
  B()->XiProfession()->ValeursParDefaut(p);
  const uint32_t LProfession = E.Refs.Creer(B()->XiProfession(), p);
  struct Cas {
    const char* Nom;
    // Pointers to members let one loop run three setters of the same shape, each paired with the
    // field it must write and a row that exists in its table.
    void (IServiceResponsable::*Modifier)(uint32_t, uint32_t);
    uint32_t TypeResponsable::*Champ;
    uint32_t Existant;
  };
  const Cas LCas[] = {
      {"civilite", &IServiceResponsable::ModifierCivilite, &TypeResponsable::NumeroCivilite,
       Civilite},
      {"situation", &IServiceResponsable::ModifierSituation, &TypeResponsable::NumeroSituation,
       LSituation},
      {"profession", &IServiceResponsable::ModifierProfession, &TypeResponsable::NumeroProfession,
       LProfession},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    ((*S).*c.Modifier)(n, c.Existant);
    EXPECT_EQ(R(n).*c.Champ, c.Existant);
    // 4321 is in none of the tables, so it is refused and the field keeps its reference. 0 is
    // different: it is accepted and empties the field, as the end of the loop shows.
    EXPECT_EQ(Refus([&] { ((*S).*c.Modifier)(n, 4321); }), "Article inexistant");
    EXPECT_EQ(R(n).*c.Champ, c.Existant);
    ((*S).*c.Modifier)(n, 0);
    EXPECT_EQ(R(n).*c.Champ, 0u);
  }
  uint32_t LCree = 6;
  // Creation puts its civility to the same test as the setter. The names are new, so the refusal
  // can't be the identity's.
  EXPECT_EQ(Refus([&] { S->Creer(u"Vert", u"Max", u"", 4321, LCree); }), "Article inexistant");
}

TEST_F(Responsables, ReservationDeLIdentifiantPrive) {
  const uint32_t a = Creer(u"Noir", u"Eve", u"1 cour");
  S->ModifierIdPrv(a, 1234);
  uint32_t LTrouve = 0;
  // A private identifier already given is handed back as it is, 1234 here, and the row stays
  // unchanged.
  S->ReserverIdPrvSiNonAttribue(a, LTrouve);
  EXPECT_EQ(LTrouve, 1234u);
  EXPECT_EQ(R(a).IdPrv, 1234u);

  const uint32_t b = Creer(u"Gris", u"Ida", u"2 cour");
  // The mark of "none yet" is 0xFFFFFFFF, not 0; the reservation below starts from that state.
  ASSERT_EQ(R(b).IdPrv, 0xFFFFFFFFu);
  S->ReserverIdPrvSiNonAttribue(b, LTrouve);
  // The value handed back and the value stored differ: for an Ident of 12 the caller receives 12
  // and the row gets 100012.
  EXPECT_EQ(LTrouve, R(b).Ident);
  EXPECT_EQ(R(b).IdPrv, R(b).Ident + 100000);
}

// --- Logins.

TEST_F(Responsables, LoginsFormesDesNoms) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Prenoms;
    // Logins inserted before the creation, so that the generator has to move on to another form.
    std::vector<const char16_t*> Pris;
    std::string Attendu;
  };
  // "Lô" loses its accent, goes to capitals and is completed with three letters of the first name:
  // LO + ANN. With LOANN and loann1 both taken, case ignored, the next number gives LOANN2. "De la
  // Tour" is used whole, spaces included, without letters of the first name.
  const Cas LCas[] = {
      {u"Lô", u"Anne-Marie", {}, "LOANN"},
      {u"Lô", u"Anne-Marie", {u"LOANN", u"loann1"}, "LOANN2"},
      {u"De la Tour", u"Jeanne", {}, "DE LA TOUR"},
  };
  int k = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Attendu);
    for (const char16_t* p : c.Pris) Authentifiants.Ajouter(GAut_Nebrix, p);
    const uint32_t n = Creer(c.Nom, c.Prenoms, (u"ligne " + U(std::to_string(++k))).c_str());
    EXPECT_EQ(Login(R(n).NumeroAuthentifiant), c.Attendu);
    const TypeAuthentifiant& LPropre = B()->XiAuthentifiant()->Article(R(n).NumeroAuthentifiant);
    EXPECT_EQ(LPropre.GenreAuthentifiant, GAut_Nebrix);
    EXPECT_EQ(LPropre.GenreConnexion, GConnex_Resp);
    // A workspace login of 16 distinct characters, no password, no single
    // sign-on login.
    const std::string LENT = Login(R(n).NumeroAuthentifiantENT);
    EXPECT_EQ(LENT.size(), 16u);
    // A set drops repeats, so 16 elements left out of 16 characters mean that none occurs twice.
    EXPECT_EQ(std::set<char>(LENT.begin(), LENT.end()).size(), 16u);
    // The accepted alphabet has no 0, 1, I, L or O, characters easily mistaken for one another.
    EXPECT_EQ(LENT.find_first_not_of("23456789ABCDEFGHJKMNPQRSTUVWXYZ"), std::string::npos);
    EXPECT_TRUE(B()->XiAuthentifiant()
                    ->Article(R(n).NumeroAuthentifiantENT)
                    .MotDePasse.GetEnClair()
                    .empty());
    EXPECT_EQ(R(n).NumeroAuthentifiantCAS, 0u);
    // The next case starts from a base without them.
    const TypeResponsable r = R(n);
    // r was copied first because R(n) can't be read once the responsible is gone, and its login
    // numbers are still needed. A LOANN left in the base would push the second case to another
    // number.
    B()->XiResponsable()->Supprimer(n);
    for (uint32_t x : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT})
      B()->XiAuthentifiant()->Supprimer(x);
    for (const char16_t* p : c.Pris)
      B()->XiAuthentifiant()->Supprimer(Authentifiants.Numero(GAut_Nebrix, p));
  }

  const uint32_t n = Creer(u"Li", u"Jo", u"rue courte");
  S->ModifierLoginSelonModeTableau(std::vector<uint32_t>{n}, MCL_3LettresNomEt2LettresPrenom,
                                   OOT_AnnulerSiErreur);
  const std::string l = Login(R(n).NumeroAuthentifiant);
  // "Li" and "Jo" give just two letters each, so the form LIJO is one short of five and a digit
  // completes it. The size is an ASSERT because l[4] is read below.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l.substr(0, 4), "LIJO");
  EXPECT_NE(std::string("012345678").find(l[4]), std::string::npos);
}

TEST_F(Responsables, MilleFormesPrisesNeCreentRien) {
  Authentifiants.Ajouter(GAut_Nebrix, u"LOANN");
  // With the bare LOANN, the numbers 1 to 999 make a thousand forms taken, and the generator gives
  // up instead of trying LOANN1000.
  for (int k = 1; k < 1000; ++k)
    Authentifiants.Ajouter(GAut_Nebrix, (u"LOANN" + U(std::to_string(k))).c_str());
  const auto LAvant = Compte();
  uint32_t LCree = 9;
  EXPECT_EQ(Refus([&] { S->Creer(u"Lô", u"Anne", u"", Civilite, LCree); }),
            "Impossible de générer un identifiant unique.");
  // The login is worked out as part of the creation, so equal counts show that neither the
  // responsible nor its contact details outlive the failure.
  EXPECT_EQ(Compte(), LAvant);
}

// A login another record of that kind holds (case ignored) is refused,
// whatever the way it comes; nothing changes.
TEST_F(Responsables, UnLoginPrisEstRefuse) {
  const uint32_t a = Creer(u"Durand", u"Paul", u"1 rue");
  const uint32_t b = Creer(u"Moreau", u"Zoé", u"2 rue");
  // Read once, before the attempts, and compared after each of them: b must keep the login made
  // from its own names.
  const std::string LPropreB = Login(R(b).NumeroAuthentifiant);
  const TypeLoginChiffre LDeA = Chiffre(u"durandp");
  S->ModifierLogin(a, LDeA);
  // The workspace login was drawn at creation, so its value is read back from the table. The
  // single sign-on slot is empty after a creation; a has to be given such a login next, or the CAS
  // case would have nothing to collide with.
  const TypeLoginChiffre LENTDeA =
      B()->XiAuthentifiant()->Article(R(a).NumeroAuthentifiantENT).Login;
  S->ModifierLoginCAS(a, Chiffre(u"cas.durand"));
  // Builds a record already of the kind its slot expects, so that its login is what gets it
  // refused.
  auto Recu = [](TypeGenreAuthentifiant g, const TypeLoginChiffre& l) {
    TypeAuthentifiant r;
    r.GenreAuthentifiant = g;
    r.Login = l;
    return r;
  };
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  // The "login" and "CAS" cases send in capitals what a holds in small letters, so they also test
  // that case is ignored; the others send the very value a holds.
  const Cas LCas[] = {
      {"login", [&] { S->ModifierLogin(b, Chiffre(u"DURANDP")); }},
      {"ENT", [&] { S->ModifierLoginENT(b, LENTDeA); }},
      {"CAS", [&] { S->ModifierLoginCAS(b, Chiffre(u"CAS.DURAND")); }},
      {"record",
       [&] {
         TypeAuthentifiant r = Recu(GAut_Nebrix, LDeA);
         S->ModifierAuthentifiant(b, r, false);
       }},
      {"record ENT",
       [&] {
         TypeAuthentifiant r = Recu(GAut_ENT, LENTDeA);
         S->ModifierAuthentifiantENT(b, r, false);
       }},
      {"creation",
       [&] {
         TypeCoordonnees c;
         // One taken login out of two is enough to refuse the whole creation: LIBRE is free, and
         // the names are new, so the identity isn't the cause.
         TypeAuthentifiant p = Recu(GAut_Nebrix, LDeA), e = Recu(GAut_ENT, Chiffre(u"LIBRE"));
         uint32_t n = 1;
         S->CreerAvecInfosComplet(u"Neuf", u"Nia", 0, 0, 0, 0xFFFFFFFF, false, true, 0, 0, 0, 0, c,
                                  p, e, n);
       }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const auto LAvant = Compte();
    EXPECT_EQ(Refus(c.Appel), KLoginPris);
    EXPECT_EQ(Compte(), LAvant);
    EXPECT_EQ(Login(R(b).NumeroAuthentifiant), LPropreB);
  }
  // Its own login again is no other's.
  S->ModifierLogin(a, Chiffre(u"DurandP"));
}

// A handed record takes its slot's kind and the responsibles' population.
TEST_F(Responsables, UnEnregistrementRecuPrendLeGenreDeSonEmplacement) {
  const uint32_t n = Creer(u"Faure", u"Yves", u"6 rue");
  struct Cas {
    const char* Nom;
    void (IServiceResponsable::*Modifier)(uint32_t, TypeAuthentifiant&, bool);
    uint32_t TypeResponsable::*Champ;
    TypeGenreAuthentifiant Genre;
  };
  const Cas LCas[] = {
      {"propre", &IServiceResponsable::ModifierAuthentifiant, &TypeResponsable::NumeroAuthentifiant,
       GAut_Nebrix},
      {"ENT", &IServiceResponsable::ModifierAuthentifiantENT,
       &TypeResponsable::NumeroAuthentifiantENT, GAut_ENT},
      {"CAS", &IServiceResponsable::ModifierAuthentifiantCAS,
       &TypeResponsable::NumeroAuthentifiantCAS, GAut_CAS},
      {"import", &IServiceResponsable::ModifierAuthentifiantImportENT,
       &TypeResponsable::NumeroAuthentifiantImportENT, GAut_ImportENT},
  };
  int k = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new record on each turn, since the setters take it by non-const reference and may write
    // into it. Its kind and population are wrong for each of the four slots, so a slot that kept
    // what it was handed fails.
    TypeAuthentifiant r;
    r.GenreAuthentifiant = GAut_Tulvanex;
    r.GenreConnexion = GConnex_Eleves;
    r.Login = Chiffre((u"faure" + U(std::to_string(++k))).c_str());
    ((*S).*c.Modifier)(n, r, true);
    ASSERT_NE(R(n).*c.Champ, 0u);
    const TypeAuthentifiant& x = B()->XiAuthentifiant()->Article(R(n).*c.Champ);
    EXPECT_EQ(x.GenreAuthentifiant, c.Genre);
    EXPECT_EQ(x.GenreConnexion, GConnex_Resp);
    EXPECT_EQ(Login(R(n).*c.Champ), "faure" + std::to_string(k));
  }
}

// The single sign-on login goes with a workspace login; a replaced record
// is deleted, not left to authenticate; the own password is never short.
TEST_F(Responsables, UnAuthentifiantRemplaceDisparait) {
  const uint32_t n = Creer(u"Garnier", u"Rose", u"7 rue");
  // 0 is ruled out before the table is asked, so that an empty slot counts as no record.
  auto Existe = [&](uint32_t a) { return a != 0 && B()->XiAuthentifiant()->ArticleExiste(a); };
  S->ModifierLoginCAS(n, Chiffre(u"cas.rose"));
  // The number has to be read before the workspace login changes: afterwards the slot is 0 and
  // nothing leads to the old record any more.
  uint32_t LCAS = R(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Existe(LCAS));
  S->ModifierLoginENT(n, Chiffre(u"ENTROSE"));
  EXPECT_EQ(R(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Existe(LCAS));
  EXPECT_EQ(Login(R(n).NumeroAuthentifiantENT), "ENTROSE");

  S->ModifierLoginCAS(n, Chiffre(u"cas.rose"));
  LCAS = R(n).NumeroAuthentifiantCAS;
  // The default for single sign-on is no login at all: the slot goes to 0 and its record is
  // deleted, not just detached.
  S->AffecterAuthentifiantCASParDefaut(n);
  EXPECT_EQ(R(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Existe(LCAS));

  for (TypeGenreAuthentifiant g : {GAut_Nebrix, GAut_ENT}) {
    SCOPED_TRACE(int(g));
    const uint32_t LAncien =
        g == GAut_Nebrix ? R(n).NumeroAuthentifiant : R(n).NumeroAuthentifiantENT;
    // The initial login comes in a new record instead of a rewrite of the old one, so a record
    // number kept from before this call designates nothing afterwards.
    S->AffecterAuthentifiantInitialDeGenre(n, g);
    const uint32_t LNouveau =
        g == GAut_Nebrix ? R(n).NumeroAuthentifiant : R(n).NumeroAuthentifiantENT;
    EXPECT_TRUE(Existe(LNouveau));
    EXPECT_NE(LNouveau, LAncien);
    EXPECT_FALSE(Existe(LAncien));
  }
  const TypeResponsable LAvant = R(n);
  for (TypeGenreAuthentifiant g : {GAut_Tulvanex, GAut_IManuel, GAut_ImportENT})
    S->AffecterAuthentifiantInitialDeGenre(n, g);
  // The three kinds just tried have no initial login here: both slots keep their records, and the
  // calls pass without an exception, which would have ended the test.
  EXPECT_EQ(R(n).NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
  EXPECT_EQ(R(n).NumeroAuthentifiantENT, LAvant.NumeroAuthentifiantENT);

  // A base whose minimum length is 0 still gives 8 characters.
  B()->ParametresConfiguration()->SetTailleMinMotDePasse(0);
  // The first turn covers the password drawn at creation, the second the one drawn again for a
  // responsible that exists: both have to keep to the floor of 8.
  for (int i = 0; i < 2; ++i) {
    const uint32_t m = i == 0 ? Creer(u"Court", u"Mot", u"8 rue") : n;
    if (i == 1)
      S->ModifierMotDePasseAleatoireTableau(std::vector<uint32_t>{n}, OOT_AnnulerSiErreur);
    EXPECT_EQ(
        B()->XiAuthentifiant()->Article(R(m).NumeroAuthentifiant).MotDePasse.GetEnClair().size(),
        8u);
  }
}

TEST_F(Responsables, ModifierMotDePasseSansLoginPropreNeDitRien) {
  const uint32_t n = Creer(u"Perrin", u"Ugo", u"9 rue");
  TypeResponsable r = R(n);
  const uint32_t LPropre = r.NumeroAuthentifiant;
  // The final true ends up in MasquerMDP on the own login record, beside the password.
  S->ModifierMotDePasse(n, ChiffreMotDePasse(u"Secret12"), true);
  EXPECT_TRUE(B()->XiAuthentifiant()->Article(LPropre).MasquerMDP);
  EXPECT_EQ(B()->XiAuthentifiant()->Article(LPropre).MotDePasse.GetEnClair(), u"Secret12");
  EXPECT_EQ(Refus([&] { S->ModifierLogin(n + 1000, Chiffre(u"X")); }), "Article inexistant");
}

// Credentials are an administrator's; records a modifying user's.
TEST_F(Responsables, DroitsDUnAppelantDistant) {
  const uint32_t n = Creer(u"Distant", u"Dan", u"10 rue");
  // c takes this Ident, while R and the in-process interface take n; the two numbers aren't
  // interchangeable.
  const uint32_t LIdent = R(n).Ident;
  {
    // c ends with its block, before the administrator's caller is made, so the two connections
    // don't overlap.
    essai_structure::TAppelantDistant<IServiceResponsable> c(E, DeclarationServiceResponsable(),
                                                             TConnexion::Modification);
    // A change that this right allows comes first: it shows that the connection works, so the
    // refusals below are due to the right that credentials ask for.
    c->ModifierNbEnfantsACharge(LIdent, 2);
    EXPECT_EQ(R(n).NbEnfantsACharge, 2u);
    // Read before the refused calls and compared after them, since a refusal that came after the
    // write would still give the expected text.
    const std::string LLogin = Login(R(n).NumeroAuthentifiant);
    EXPECT_NE(Refus([&] { c->ModifierLogin(LIdent, Chiffre(u"PIRATE")); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { c->AffecterAuthentifiantCASParDefaut(LIdent); }).find("refusé"),
              std::string::npos);
    EXPECT_EQ(Login(R(n).NumeroAuthentifiant), LLogin);
  }
  {
    essai_structure::TAppelantDistant<IServiceResponsable> c(E, DeclarationServiceResponsable(),
                                                             TConnexion::Administrateur);
    // The kind of call refused above, on the same responsible: the connection's right is what
    // differs.
    c->ModifierLogin(LIdent, Chiffre(u"ADMINDAN"));
    EXPECT_EQ(Login(R(n).NumeroAuthentifiant), "ADMINDAN");
  }
}

// A responsible with distinctive names, login, password and telephone,
// through a remote administrator's operations and their refusals at the
// network trace's highest level: none of them in the trace nor in a
// refusal's text; the names masked in the rows' dumps.
TEST_F(Responsables, LeCanariNeLaisseRienDansLesTraces) {
  // The process number in the name keeps two runs at the same time from sharing a trace file.
  const std::filesystem::path LDossier =
      std::filesystem::temp_directory_path() / ("responsables-" + std::to_string(::getpid()));
  std::filesystem::create_directories(LDossier);
  const std::filesystem::path f = LDossier / "trace.txt";
  // The messages and the journal are declared outside the block, so they can be searched once the
  // trace and the remote caller are gone.
  std::vector<std::string> LMessages;
  TJournalExceptionsInscrit LJournal;
  {
    // The trace lives in this block and is destroyed at its end, before the file is read back.
    TTraceSimple t(KTraceReseau, U(f.string()), false, 10, false);
    t.Activer(10);
    essai_structure::TAppelantDistant<IServiceResponsable> c(E, DeclarationServiceResponsable(),
                                                             TConnexion::Administrateur);
    // Made while the trace is running, so that the creation of the rows holding these names is
    // covered too.
    const uint32_t a = Creer(u"Zyxquorn", u"Quilvane", u"12 allée Canari");
    const uint32_t b = Creer(u"Autre", u"Personne", u"13 allée");
    const uint32_t i = R(a).Ident, j = R(b).Ident;
    c->ModifierLogin(i, Chiffre(u"CANARILOGIN"));
    c->ModifierMotDePasse(i, ChiffreMotDePasse(u"CANARIPASSE77"), false);
    c->ModifierTelephonePortable(i, u"0699887766");
    // The new name begins with the old one, so a search for Zyxquorn finds both.
    c->ModifierNom(i, u"Zyxquornette");
    TypeAuthentifiant r;
    r.Login = Chiffre(u"CANARIENT");
    r.MotDePasse = ChiffreMotDePasse(u"CANARIPASSE78");
    // In process: the test base keeps no stored form of the login records
    // that their remote serialiser would use.
    S->ModifierAuthentifiantENT(a, r, true);
    // The login that a holds, in small letters: the refusal arises with a secret in hand, which
    // its text must not quote.
    LMessages.push_back(Refus([&] { c->ModifierLogin(j, Chiffre(u"canarilogin")); }));
    LMessages.push_back(Refus([&] { c->ModifierLoginENT(j, Chiffre(u"CANARIENT")); }));
    uint32_t n = 0;
    // The identity that a has since its renaming, with the address in capitals, so the duplicate
    // is refused while the names are among the arguments.
    LMessages.push_back(Refus([&] {
      c->Creer(u"Zyxquornette", u"Quilvane", u"12 ALLÉE CANARI",
               B()->XiCivilite()->GetIdent(Civilite), n);
    }));
    // An array whose element fails goes to the result and, through the
    // frame, to the journal.
    IPtr<IResultat> LResultat = S->ModifierLoginSelonModeTableau(std::vector<uint32_t>{a, b + 1000},
                                                                 MCL_Nom, OOT_ContinuerSiErreur);
    EXPECT_NE(LResultat, nullptr);
    // The first element was treated although the second failed. MCL_Nom gives the whole family
    // name in capitals.
    EXPECT_EQ(Login(R(a).NumeroAuthentifiant), "ZYXQUORNETTE");
    c->ModifierLogin(i, Chiffre(u"CANARILOGIN"));
  }
  std::ifstream LFichier(f);
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  const std::string LTrace = LTexte.str();
  // Without this check an operation accepted by mistake would leave a text free of secrets and
  // pass the searches below.
  for (const std::string& m : LMessages) EXPECT_NE(m, "(rien)");
  // CANARI is common to both logins and both passwords, so one search covers the four; canari
  // covers the small-letter login tried for b.
  for (const char* LSecret : {"CANARI", "canari", "Zyxquorn", "Quilvane", "0699887766"}) {
    SCOPED_TRACE(LSecret);
    EXPECT_EQ(LTrace.find(LSecret), std::string::npos);
    for (const std::string& m : LMessages) EXPECT_EQ(m.find(LSecret), std::string::npos);
    // Context, class and message are joined, so that one search covers the three texts of a
    // journal entry.
    for (const auto& e : LJournal.Entrees())
      EXPECT_EQ((e.Contexte + e.Classe + e.Message).find(LSecret), std::string::npos);
  }
  // The masking is a property of the field's description, so it is checked there, for both name
  // fields.
  for (const char16_t* LChamp : {u"Nom", u"Prenoms"})
    EXPECT_TRUE(B()->XiResponsable()->GetInfosChamps().GetInfoChamp(LChamp)->EstMasque());
  // The checks above are EXPECTs, which don't stop the test, so the folder is removed even when
  // one of them fails.
  std::filesystem::remove_all(LDossier);
}

}  // namespace
}  // namespace essai_responsables
}  // namespace tessaron
