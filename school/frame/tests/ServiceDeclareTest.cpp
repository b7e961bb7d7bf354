// The frame over a service of the alternations table that the tests declare:
// each kind of operation, the refusals that come before any change, the
// array policies, the hooks, and the declarations refused when the service
// is built.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/XiObj.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/frame/tests/ServicesEssaiCadre.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

using essai::MessageLeve;
using essai::Refus;
namespace service_declare_test {
namespace {

// A reference to a function that takes a base and gives that base's table, so one declaration can
// serve services on several bases. Its address is what a declaration stores, and the tests on
// links compare these addresses directly.
constexpr auto& Alternances = TableSco<&TBaseXiSco::XiAlternance>;

// Notes each Avant and Apres; refuses the numerator 13 before anything and
// 14 after the write.
std::vector<std::string>* GJournal = nullptr;

// The declaration most tests here build their service from. It is a function static, so a single
// instance outlives each list of services made from it. Its hooks write through GJournal without
// checking it, so a test calling ModifierNumerateur, MarquerTableau or MarquerAvecTableau must run
// in the fixture, which sets that pointer.
const TDeclarationService& DeclarationEssai() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiCadre",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierCode", .Genre = Modification},
           {.Methode = u"ModifierNumerateur",
            .Genre = Modification,
            .Avant =
                [](TAppelDeclare& a) {
                  // Parametre gives an untyped pointer found by the parameter's name, so the cast
                  // has to match the type in the interface. The throw comes before the note: a
                  // call with 13 leaves no "avant" line, which the hook test relies on when it
                  // finds the journal still at two entries.
                  if (*static_cast<uint32_t*>(a.Parametre(u"ANumerateur")) == 13)
                    throw EInvalidOperation(u"numérateur refusé");
                  GJournal->push_back("avant " + std::to_string(a.Numero));
                },
            .Apres =
                [](TAppelDeclare& a) {
                  // After the write the hook reads the new value from the record rather than from
                  // the parameter. With 14 the "avant" line has already been noted and stays,
                  // since the journal is a plain vector that no rollback touches; only the "après"
                  // line is absent.
                  if (static_cast<const TypeAlternance*>(a.Enregistrement)->Numerateur == 14)
                    throw EInvalidOperation(u"cascade refusée");
                  GJournal->push_back("après " + std::to_string(a.Numero));
                }},
           {.Methode = u"ModifierCodeTableau", .Genre = Modification, .Tableau = true},
           {.Methode = u"ModifierNumerateurTableauArret",
            .Genre = Modification,
            .Champ = u"Numerateur",
            .Tableau = true,
            .ArretAuPremierEchec = true},
           // Per element: the code "R" refused, others noted.
           {.Methode = u"MarquerTableau",
            .Genre = Modification,
            .Tableau = true,
            .Remplacer =
                [](TAppelDeclare& a) {
                  // The method has no value to test, so the refusal depends on the code stored in
                  // the element's article. Remplacer stands in for the write: this hook changes no
                  // row, and its notes are the only trace of the elements it accepted.
                  if (a.Base->XiAlternance()->Article(a.Numero).Code == u"R")
                    throw EInvalidOperation(u"R refusé");
                  GJournal->push_back("marque " + std::to_string(a.Numero));
                }},
           {.Methode = u"ModifierNumerateurTableau",
            .Genre = Modification,
            .Tableau = true,
            .SansSucces = true},
           // Per element with its values: the code "R" refused, others noted.
           {.Methode = u"MarquerAvecTableau",
            .Genre = Modification,
            .Tableau = true,
            .Remplacer =
                [](TAppelDeclare& a) {
                  if (a.Base->XiAlternance()->Article(a.Numero).Code == u"R")
                    throw EInvalidOperation(u"R refusé");
                  // The note joins both values to the number: prefix "m", article 5 and rank 7
                  // give "m5/7". Reading the two parameters by name for every element shows that
                  // values standing beside the array stay within the hook's reach.
                  GJournal->push_back(
                      VersUtf8(*static_cast<const UString*>(a.Parametre(u"APrefixe"))) +
                      std::to_string(a.Numero) + "/" +
                      std::to_string(*static_cast<const uint32_t*>(a.Parametre(u"ARang"))));
                }},
           {.Methode = u"Modifier", .Genre = ModificationSurModele},
           {.Methode = u"ModifierNumerateurNiveau", .Genre = Modification, .Champ = u"Numerateur"},
           {.Methode = u"Supprimer", .Genre = Suppression},
           {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true},
           {.Methode = u"SupprimerToutes", .Genre = SuppressionTotale}},
      .Liens = {{.Methode = u"ModifierNumerateurNiveau",
                 .Parametre = u"ANumerateur",
                 .Table = &TableSco<&TBaseXiSco::XiNiveau>,
                 .Controle = TypeControleLien::ZeroOuExistant}},
  };
  return d;
}

// The same operations checking existence alone: a default article is
// changed and deleted as any other.
const TDeclarationService& DeclarationSansControleParDefaut() {
  using enum TypeOperationDeclaree;
  // Built over the same interface as the other declaration but with three operations only.
  // ControlerParDefaut set to false lifts the refusal of a default article and leaves the
  // existence check in place.
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiCadreLibre",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations =
          {{.Methode = u"ModifierCode", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false}},
  };
  return d;
}

// Gives every test a new base, list and journal, so article numbers and notes do not carry over
// between tests. Base is declared before Proxies and S, and members are destroyed in reverse
// order, so the tables outlive the services working on them.
class ServiceDeclare : public ::testing::Test {
 protected:
  // The journal pointer is set before anything can call a hook. The result of Nouveau is not kept:
  // the service puts itself in the list given to it, and S is then obtained from that list by its
  // interface.
  ServiceDeclare() {
    GJournal = &Journal;
    Nouveau<TServiceDeclare>(&Proxies, nullptr, &*Base, DeclarationEssai());
    S = Proxies.GetService<IServiceAlternanceEssaiCadre>();
  }
  ~ServiceDeclare() override {
    // The test's own reference goes first, then the list is emptied, and GJournal is cleared last,
    // when no service remains whose hooks could write through it.
    S = nullptr;
    Proxies.Vider();
    GJournal = nullptr;
  }
  // Direct access to the table, past the service and its checks. The tests use it to prepare
  // states, such as a default article, and to read what a call really left.
  TXiAlternance* T() const { return Base->XiAlternance(); }
  // Creates an article with numerator 1, a value several tests count on as the one before their
  // change. Codes are unique in the table, so each call within one test needs a code of its own; a
  // refusal goes up as an exception.
  uint32_t Creer(const char16_t* ACode) {
    uint32_t n = 0;
    S->Creer(ACode, 1, n);
    return n;
  }
  UString Code(uint32_t n) const { return T()->Article(n).Code; }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceAlternanceEssaiCadre> S;
  std::vector<std::string> Journal;
};

TEST_F(ServiceDeclare, CreationsDepuisLesChampsEtDepuisUnModele) {
  uint32_t n = 0;
  S->Creer(u"A1", 3, n);
  ASSERT_TRUE(T()->ArticleExiste(n));
  EXPECT_EQ(Code(n), u"A1");
  EXPECT_EQ(T()->Article(n).Numerateur, 3u);
  EXPECT_EQ(T()->Article(n).OrigineCreation, OCA_Utilisateur);  // the table's default

  TypeAlternance m;
  // A recognisable Ident is put in the model so that the check below can tell a new Ident from one
  // copied out of the caller's record.
  m.Ident = 77777;
  m.Code = u"M";
  m.Numerateur = 9;
  uint32_t k = 0;
  S->CreerSurModele(m, k);
  ASSERT_TRUE(T()->ArticleExiste(k));
  EXPECT_NE(k, n);
  EXPECT_EQ(Code(k), u"M");
  EXPECT_EQ(T()->Article(k).Numerateur, 9u);
  EXPECT_NE(T()->Article(k).Ident, 77777u);  // a fresh Ident

  // The table's refusal (the code is unique) raises; the number made stays 0.
  uint32_t d = 5;
  // "a1" clashes with the "A1" created above, so uniqueness ignores case. Since d starts at 5,
  // finding 0 afterwards shows that the call reset the caller's variable and did not merely leave
  // it alone.
  EXPECT_NE(Refus([&] { S->Creer(u"a1", 1, d); }), "(rien)");
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(T()->NbArticles(), 2);
}

TEST_F(ServiceDeclare, ModificationsEtSuppressionsRefuseesAvantToutChangement) {
  const uint32_t a = Creer(u"A"), p = Creer(u"P");
  T()->SetNumeroStd(OCA_Pre_H, p);  // a predefined alternation: the default article
  // Larger than both existing numbers, hence the number of no article: with a = 1 and p = 2 it
  // would be 103.
  const uint32_t LAbsent = a + p + 100;
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  // Two operations, each with the three numbers that must be refused: 0, an unknown one and the
  // default article. No case changes the base, so all six can run one after the other on the same
  // two rows.
  const TCas LCas[] = {
      {"modifier 0", [&] { S->ModifierCode(0, u"X"); }},
      {"modifier absent", [&] { S->ModifierCode(LAbsent, u"X"); }},
      {"modifier prédéfinie", [&] { S->ModifierCode(p, u"X"); }},
      {"supprimer 0", [&] { S->Supprimer(0); }},
      {"supprimer absent", [&] { S->Supprimer(LAbsent); }},
      {"supprimer prédéfinie", [&] { S->Supprimer(p); }},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Refus gives the message of the exception raised, or "(rien)" when the call went through. The
    // count and the code of p are then read again, because a refusal coming after a partial change
    // would also raise.
    EXPECT_NE(Refus(k.Appel), "(rien)");
    EXPECT_EQ(T()->NbArticles(), 2);
    EXPECT_EQ(Code(p), u"P");
  }
  // The loop accepts any message; here the exact class is required, since callers may tell a
  // missing article from other refusals by it.
  EXPECT_THROW(S->ModifierCode(LAbsent, u"X"), EExceptionArticleInexistant);

  // The counterpart of the refusals: the same two methods go through on an ordinary article, so
  // what stopped the calls above was the number given and not the operation.
  S->ModifierCode(a, u"B");
  EXPECT_EQ(Code(a), u"B");
  S->Supprimer(a);
  EXPECT_FALSE(T()->ArticleExiste(a));
}

// A method called from outside runs at the top; one that a declared
// service's hook calls knows it runs inside another's operation.
TEST(ServiceDeclareImbrique, UnAppelDUnCrochetSaitQuIlEstImbrique) {
  using enum TypeOperationDeclaree;
  // The journal and the service are static so that the hooks, lambdas without capture kept in a
  // static declaration, can name them.
  static std::vector<std::string> LJournal;
  static IPtr<IServiceAlternanceEssaiCadre> LService;
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiImbrique",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierCode",
                      .Genre = Modification,
                      .Apres =
                          [](TAppelDeclare& a) {
                            // Noted before the nested call is made, which is why "code extérieur"
                            // comes ahead of "numérateur imbriqué" in the expected list.
                            LJournal.push_back(std::string("code ") +
                                               (AppelDeclareImbrique() ? "imbriqué" : "extérieur"));
                            // Only the code "cascade" makes the hook call the service again. The
                            // method it calls has a hook that calls nothing, so the nesting stops
                            // at one level.
                            if (*static_cast<UString*>(a.Parametre(u"ACode")) == u"cascade")
                              LService->ModifierNumerateur(a.Numero, 3);
                          }},
                     {.Methode = u"ModifierNumerateur",
                      .Genre = Modification,
                      .Avant =
                          [](TAppelDeclare&) {
                            LJournal.push_back(std::string("numérateur ") +
                                               (AppelDeclareImbrique() ? "imbriqué" : "extérieur"));
                          }}},
  };
  TBaseScoEssai b;
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
  LService = l.GetService<IServiceAlternanceEssaiCadre>();
  uint32_t n = 0;
  LService->Creer(u"X", 1, n);
  LService->ModifierNumerateur(n, 2);
  // This call sets the code, notes "code extérieur", then has its hook set the numerator to 3
  // through the service, which notes "numérateur imbriqué". The final 3 in place of the earlier 2
  // proves that the nested modification was kept.
  LService->ModifierCode(n, u"cascade");
  // The mark of a running operation has to fall once the outermost call returns; left up, it would
  // make later outside calls look nested.
  EXPECT_FALSE(AppelDeclareImbrique());
  EXPECT_EQ(LJournal, (std::vector<std::string>{"numérateur extérieur", "code extérieur",
                                                "numérateur imbriqué"}));
  EXPECT_EQ(b->XiAlternance()->Article(n).Numerateur, 3u);
  // The static reference would otherwise keep the service past the end of the test, while its base
  // b is a local destroyed at the closing brace.
  LService = nullptr;
  l.Vider();
}

TEST_F(ServiceDeclare, ModificationDeLEnregistrementEntierGardeLIdent) {
  const uint32_t a = Creer(u"A"), p = Creer(u"P");
  const uint32_t LIdent = T()->GetIdent(a);
  // Starts from a copy of the stored record, so the fields not set here go back as they were; the
  // Ident is then falsified to show that the write does not take it from the caller.
  TypeAlternance m = T()->Article(a);
  m.Ident = 99999;
  m.Code = u"W";
  m.Numerateur = 7;
  S->Modifier(a, m);
  EXPECT_EQ(Code(a), u"W");
  EXPECT_EQ(T()->Article(a).Numerateur, 7u);
  EXPECT_EQ(T()->GetIdent(a), LIdent);
  // Refused before any change: no article, the default article.
  T()->SetNumeroStd(OCA_Pre_H, p);
  // The model now differs from both rows, so a refused write that had gone through after all would
  // show as "V" in the code of p.
  m.Code = u"V";
  EXPECT_THROW(S->Modifier(0, m), EExceptionArticleInexistant);
  EXPECT_NE(Refus([&] { S->Modifier(p, m); }), "(rien)");
  EXPECT_EQ(Code(p), u"P");
}

TEST_F(ServiceDeclare, UnNumeroDUneAutreTableControleAChaqueAppel) {
  const uint32_t a = Creer(u"A");
  TypeNiveau n;
  Base->XiNiveau()->ValeursParDefaut(n);
  n.Libelle = u"Niveau";
  // Created straight in the level table, as the service under test offers no method for levels.
  // The numerator is used here as a plain number field able to hold a level's number.
  const uint32_t LNiveau = Base->XiNiveau()->CreerArticle(n);
  // A direct call, no wire binding: the frame itself refuses.
  EXPECT_THROW(S->ModifierNumerateurNiveau(a, LNiveau + 100), EExceptionArticleInexistant);
  // Still the 1 given by the fixture's Creer: the link was checked before the field was written.
  EXPECT_EQ(T()->Article(a).Numerateur, 1u);
  S->ModifierNumerateurNiveau(a, LNiveau);
  EXPECT_EQ(T()->Article(a).Numerateur, LNiveau);
  // The link is declared ZeroOuExistant, so 0 passes as "no level" although no level bears that
  // number. With Existant the same call would be refused, as the test of linked numbers shows.
  S->ModifierNumerateurNiveau(a, 0);
  EXPECT_EQ(T()->Article(a).Numerateur, 0u);
}

TEST_F(ServiceDeclare, SansControleParDefautLArticleParDefautEstTraite) {
  // A second list holds the lenient service on the fixture's base, because both declarations
  // implement the same interface. The article is still created through S, the lenient declaration
  // having no Creer.
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*Base, DeclarationSansControleParDefaut());
  auto s = l.GetService<IServiceAlternanceEssaiCadre>();
  const uint32_t p = Creer(u"P");
  T()->SetNumeroStd(OCA_Pre_H, p);
  s->ModifierCode(p, u"Q");
  EXPECT_EQ(Code(p), u"Q");
  TypeAlternance m = T()->Article(p);
  // Same code and a new numerator, so the whole-record form is seen to write to a default article
  // as well as the single-field form does.
  m.Numerateur = 5;
  s->Modifier(p, m);
  EXPECT_EQ(T()->Article(p).Numerateur, 5u);
  // Existence is still checked.
  EXPECT_THROW(s->ModifierCode(0, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(s->ModifierCode(p + 100, u"X"), EExceptionArticleInexistant);
  s = nullptr;
  l.Vider();
}

TEST_F(ServiceDeclare, LesCrochetsEntourentLEcritureEtPeuventRefuser) {
  const uint32_t a = Creer(u"A");
  S->ModifierNumerateur(a, 4);
  EXPECT_EQ(T()->Article(a).Numerateur, 4u);
  EXPECT_EQ(Journal,
            (std::vector<std::string>{"avant " + std::to_string(a), "après " + std::to_string(a)}));
  // The refusal by the first hook prevents both the write and the second hook: the numerator stays
  // at 4 and the journal at the two lines of the call before.
  EXPECT_EQ(Refus([&] { S->ModifierNumerateur(a, 13); }), "numérateur refusé");
  EXPECT_EQ(T()->Article(a).Numerateur, 4u);
  EXPECT_EQ(Journal.size(), 2u);
  // A hook raising after the write undoes it: the operation is one level.
  EXPECT_EQ(Refus([&] { S->ModifierNumerateur(a, 14); }), "cascade refusée");
  // The hook saw 14 in the record before raising, so the write had taken place; reading 4 again
  // shows that the operation's own transaction level took it back.
  EXPECT_EQ(T()->Article(a).Numerateur, 4u);
}

// A number replaced in the articles that hold it, the others untouched;
// a field that is no number refused.
TEST_F(ServiceDeclare, NumeroRemplaceDansLesArticles) {
  const uint32_t a = Creer(u"A"), b = Creer(u"B"), c = Creer(u"C");
  for (uint32_t n : {a, b, c}) {
    TypeAlternance r = T()->Article(n);
    // Gives 2 to b and 7 to the two others, so a replacement of 7 has to skip the article standing
    // between them.
    r.Numerateur = n == b ? 2 : 7;
    T()->Modifier(n, r);
  }
  // The function returns the numbers of the articles it changed, in table order here: a and c. The
  // article b, holding 2, is neither changed nor listed.
  EXPECT_EQ(RemplacerNumeroDansArticles(T(), u"Numerateur", 7, 0), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(T()->Article(a).Numerateur, 0u);
  EXPECT_EQ(T()->Article(b).Numerateur, 2u);
  EXPECT_EQ(T()->Article(c).Numerateur, 0u);
  EXPECT_EQ(Code(c), u"C");
  // Code holds text, so there is no number to look for in it. The refusal is an exception and not
  // an empty list, which would read as "no article holds this number".
  EXPECT_THROW(RemplacerNumeroDansArticles(T(), u"Code", 0, 1), EInvalidOperation);
}

TEST_F(ServiceDeclare, UneMethodeNonDeclareeLeve) {
  // As an interface's placeholder does.
  EXPECT_THROW(S->NonDeclaree(), EOperationNonApplicable);
  // The message has to name the interface and the method, the only way for the caller to know
  // which operation the declaration leaves out.
  EXPECT_NE(Refus([&] { S->NonDeclaree(); }).find("IServiceAlternanceEssaiCadre.NonDeclaree"),
            std::string::npos);
}

// Element 2 of three fails: everything undone, or 1 and 3 done and 2 named.
TEST_F(ServiceDeclare, TableauxSelonLaPolitiqueDErreur) {
  // Leve tells whether the call must raise, Resultat whether it must hand back a result. The two
  // are opposite in each case: a cancelled array has only its exception to report through.
  struct TCas {
    TypeOptionOperationTableau Option;
    bool Leve, Resultat;
  };
  const TCas LCas[] = {
      {OOT_AnnulerSiErreur, true, false},
      {OOT_ContinuerSiErreur, false, true},
      {OOT_ContinuerSiErreurRetourSucces, false, true},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(int(k.Option));
    // A base for each policy, since the continuing ones really delete x and z and the next case
    // needs its three articles whole.
    TBaseScoEssai b;
    TListeProxiesServicesInvocables l;
    Nouveau<TServiceDeclare>(&l, nullptr, &*b, DeclarationEssai());
    auto s = l.GetService<IServiceAlternanceEssaiCadre>();
    TXiAlternance* t = b->XiAlternance();
    uint32_t x = 0, y = 0, z = 0;
    s->Creer(u"X", 1, x);
    s->Creer(u"Y", 1, y);
    s->Creer(u"Z", 1, z);
    // The middle element becomes a default article, which Supprimer refuses. Its place matters: x
    // comes before the failure and z after it, so both the undoing and the carrying on can be
    // observed.
    t->SetNumeroStd(OCA_Pre_H, y);  // element 2 refused
    const std::vector<uint32_t> LElements{x, y, z};

    IPtr<IResultat> r;
    const std::string LRefus = Refus([&] { r = s->SupprimerTableau(LElements, k.Option); });
    EXPECT_EQ(LRefus != "(rien)", k.Leve) << LRefus;
    // x and z must exist exactly when the call raised: the cancelling policy brings x back and
    // leaves z alone, the continuing ones delete both. The refused y is there in every case.
    EXPECT_EQ(t->ArticleExiste(x), k.Leve);
    EXPECT_TRUE(t->ArticleExiste(y));
    EXPECT_EQ(t->ArticleExiste(z), k.Leve);
    // After a raised call r was not assigned, so there is no result to examine.
    if (!k.Resultat) continue;
    auto LTableau = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(LTableau);
    EXPECT_EQ(LTableau->GetNbSucces(), 2);
    std::vector<uint32_t> LEnErreur;
    LTableau->GetNumerosEnErreur(LEnErreur);
    EXPECT_EQ(LEnErreur, std::vector<uint32_t>{y});
  }
}

TEST_F(ServiceDeclare, ModificationEnTableauEtSuppressionTotale) {
  const uint32_t a = Creer(u"A"), b = Creer(u"B");
  // A failed element is undone alone: the second code clashes with the first's.
  IPtr<IResultat> r =
      S->ModifierCodeTableau(std::vector<uint32_t>{a, b}, u"N", OOT_ContinuerSiErreurRetourSucces);
  // The first element takes "N"; the second then fails on the unique code and keeps "B". The
  // result counts one success and one error, so the failure of b did not take the change of a with
  // it.
  EXPECT_EQ(Code(a), u"N");
  EXPECT_EQ(Code(b), u"B");
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbSucces(), 1);
  EXPECT_EQ(LTableau->GetNbErreurs(), 1);

  // The second form: the same loop, no success counted.
  r = S->ModifierNumerateurTableau(std::vector<uint32_t>{a, b + 100}, 7,
                                   OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(T()->Article(a).Numerateur, 7u);
  LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  // The article a did change, yet the count is 0: the declaration has SansSucces, and only the
  // failures enter the result.
  EXPECT_EQ(LTableau->GetNbSucces(), 0);
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{b + 100});
  // With no failure and no success to count, this policy has nothing to report and gives a null
  // result. A caller of such a method must therefore test the result before using it.
  EXPECT_EQ(S->ModifierNumerateurTableau(std::vector<uint32_t>{a}, 8, OOT_ContinuerSiErreur),
            nullptr);

  S->SupprimerToutes();
  EXPECT_EQ(T()->NbArticles(), 0);
  // One refusal undoes the whole deletion.
  const uint32_t c = Creer(u"C"), p = Creer(u"P");
  // One default article among two is enough to refuse the total deletion. Both rows are checked
  // afterwards, so the outcome does not depend on which of them the loop reached first.
  T()->SetNumeroStd(OCA_Pre_H, p);
  EXPECT_NE(Refus([&] { S->SupprimerToutes(); }), "(rien)");
  EXPECT_TRUE(T()->ArticleExiste(c));
  EXPECT_TRUE(T()->ArticleExiste(p));
}

// The first failure stops the loop and goes up; the elements before it stay.
TEST_F(ServiceDeclare, TableauArreteAuPremierEchecSansResultat) {
  const uint32_t a = Creer(u"A"), b = Creer(u"B");
  const uint32_t LAbsent = a + b + 100;
  // One cancelling and one continuing policy with the same expectations: for a method declared
  // with ArretAuPremierEchec the option received does not change what happens on a failure.
  for (TypeOptionOperationTableau LOption :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(int(LOption));
    // The round before left 7 in a, as elements ahead of the failure are kept. Without this return
    // to 1, the check for 7 in the second round would pass even if nothing had been written.
    TypeAlternance LUn = T()->Article(a);
    LUn.Numerateur = 1;
    T()->Modifier(a, LUn);
    EXPECT_THROW(
        S->ModifierNumerateurTableauArret(std::vector<uint32_t>{a, LAbsent, b}, 7, LOption),
        EExceptionArticleInexistant);
    // The loop ran a, stopped on the missing article and never came to b: 7 for the first, still 1
    // for the last.
    EXPECT_EQ(T()->Article(a).Numerateur, 7u);
    EXPECT_EQ(T()->Article(b).Numerateur, 1u);
  }
  // An array without a failure runs to its end, so the 8 reaches the last element too.
  S->ModifierNumerateurTableauArret(std::vector<uint32_t>{a, b}, 8, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->Article(b).Numerateur, 8u);
}

// A procedure under the policy: a continuing one undoes the failed element
// alone and reports nothing to the caller (the journalled form writes it to
// the exception journal, by class and Ident); the cancelling one undoes all,
// raises and journals nothing.
TEST_F(ServiceDeclare, TableauSansResultatSelonLaPolitique) {
  // Builds two declarations that differ by name and by JournaliserEchecs alone, so any difference
  // between the two rounds below comes from that option. SansResultat replaces the stop at the
  // first failure that the main declaration gives this same method.
  auto Procedure = [](const char16_t* ANom, bool AJournaliser) {
    return TDeclarationService{.Nom = ANom,
                               .Interface = IServiceAlternanceEssaiCadre::IID,
                               .Table = &Alternances,
                               .Operations = {{.Methode = u"ModifierNumerateurTableauArret",
                                               .Genre = TypeOperationDeclaree::Modification,
                                               .Champ = u"Numerateur",
                                               .Tableau = true,
                                               .SansResultat = true,
                                               .JournaliserEchecs = AJournaliser}}};
  };
  static const TDeclarationService KMuette = Procedure(u"TServiceProcedureMuette", false);
  static const TDeclarationService KJournalisee = Procedure(u"TServiceProcedureJournalisee", true);
  const uint32_t a = Creer(u"A"), b = Creer(u"B");
  const uint32_t LAbsent = a + b + 100;
  // The missing article is placed between two good ones, so that b shows whether the loop went on
  // after the failure.
  const std::vector<uint32_t> LTableau{a, LAbsent, b};
  for (const TDeclarationService* d : {&KMuette, &KJournalisee}) {
    SCOPED_TRACE(VersUtf8(d->Nom));
    const bool LJournalisee = d->Operations[0].JournaliserEchecs;
    // Registered for one declaration at a time and withdrawn at the end of the round, so that the
    // entries of one cannot be taken for those of the other.
    TJournalExceptionsInscrit j;
    TListeProxiesServicesInvocables l;
    Nouveau<TServiceDeclare>(&l, nullptr, &*Base, *d);
    IPtr<IServiceAlternanceEssaiCadre> p = l.GetService<IServiceAlternanceEssaiCadre>();
    uint32_t LValeur = 7;
    for (TypeOptionOperationTableau LOption :
         {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      SCOPED_TRACE(int(LOption));
      j.Entrees().clear();
      // The value rises before each call, to 8 and then 9, so that a call which wrote nothing
      // could not pass on the strength of the value left by the one before.
      p->ModifierNumerateurTableauArret(LTableau, ++LValeur, LOption);
      EXPECT_EQ(T()->Article(a).Numerateur, LValeur);
      EXPECT_EQ(T()->Article(b).Numerateur, LValeur);
      // Without the option the failure reaches neither the caller nor the journal: the changed and
      // unchanged articles are the only sign of it.
      if (!LJournalisee) {
        EXPECT_TRUE(j.Entrees().empty());
        continue;
      }
      ASSERT_EQ(j.Entrees().size(), 1u);
      EXPECT_EQ(j.Entrees()[0].Contexte,
                "IServiceAlternanceEssaiCadre.ModifierNumerateurTableauArret");
      EXPECT_EQ(j.Entrees()[0].Classe, "EExceptionArticleInexistant");
      // The failing number belongs to no article, so there is no Ident to read and the entry
      // carries 0. The next test covers a failure on an existing article, where the real Ident
      // appears.
      EXPECT_TRUE(j.Entrees()[0].Message.starts_with("élément d'Ident 0 : "))
          << j.Entrees()[0].Message;
    }
    j.Entrees().clear();
    // Here the failure does reach the caller, as an EResultat. The 99 written to a is undone, so
    // both articles keep the 9 of the last continuing call, and the journal, emptied just above,
    // stays empty.
    EXPECT_THROW(p->ModifierNumerateurTableauArret(LTableau, 99, OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(T()->Article(a).Numerateur, LValeur);
    EXPECT_EQ(T()->Article(b).Numerateur, LValeur);
    EXPECT_TRUE(j.Entrees().empty());
    p = nullptr;
    l.Vider();
  }
}

// The array of a replaced modification may follow a value: the hook sees the
// value by name, the proxy binds the array's elements, and a hook that raises
// after writing leaves its element as it was. Without an exception journal
// the failures go nowhere, the call succeeds all the same.
TEST_F(ServiceDeclare, TableauRemplaceApresUneValeurJournaliseSesEchecs) {
  static const TDeclarationService d{.Nom = u"TServiceAlternanceEssaiPrefixe",
                                     .Interface = IServiceAlternanceEssaiCadre::IID,
                                     .Table = &Alternances,
                                     .Operations = {{.Methode = u"PrefixerTableau",
                                                     .Genre = TypeOperationDeclaree::Modification,
                                                     .Tableau = true,
                                                     .SansResultat = true,
                                                     .JournaliserEchecs = true,
                                                     .Remplacer = [](TAppelDeclare& a) {
                                                       TXiAlternance* t = a.Base->XiAlternance();
                                                       TypeAlternance r;
                                                       t->LireExistant(a.Numero, r);
                                                       // Taken before the prefix is added, because the code
                                                       // is overwritten on the next statement and "xR"
                                                       // would no longer equal "R".
                                                       const bool LRefuse = r.Code == u"R";
                                                       r.Code = Parametre<UString>(a, u"APrefixe") +
                                                                r.Code;
                                                       // The write precedes the throw on purpose for the
                                                       // test: a refused element has then changed its row,
                                                       // and only the undoing of its own level can bring
                                                       // the old code back.
                                                       t->Modifier(a.Numero, r);
                                                       if (LRefuse)
                                                         throw EInvalidOperation(u"R refusé");
                                                     }}}};
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*Base, d);
  IPtr<IInfoServiceInvocable> i =
      As<IAvecInfoServiceInvocable>(l.GetProxy(IServiceAlternanceEssaiCadre::IID))
          ->GetInfoServiceInvocable();
  // The array is not the first parameter of this method, yet its elements must have a serialiser
  // of their own, looked up under the array's name followed by ".Elements".
  EXPECT_TRUE(i->GetInfoMethodeDeNom(u"PrefixerTableau")
                  ->GetSerialisateurParametre(u"ATableauAlternances.Elements"));
  IPtr<IServiceAlternanceEssaiCadre> p = l.GetService<IServiceAlternanceEssaiCadre>();
  const uint32_t a = Creer(u"A"), r = Creer(u"R"), c = Creer(u"C");
  const std::vector<uint32_t> LTableau{a, r, c};
  {
    TJournalExceptionsInscrit j;
    // The first element had become "xA" when the second refused. Finding "A" again shows that the
    // cancelling policy undid finished elements, and the empty journal that a failure already
    // raised is not also written there.
    EXPECT_THROW(p->PrefixerTableau(u"x", LTableau, OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(Code(a), u"A");
    EXPECT_TRUE(j.Entrees().empty());
    // Traced by element: "A" becomes "yA"; "R" becomes "yR", is refused and returns to "R"; "C"
    // becomes "yC". The single journal entry names the second by the Ident of its article, which
    // still exists.
    p->PrefixerTableau(u"y", LTableau, OOT_ContinuerSiErreur);
    EXPECT_EQ(Code(a), u"yA");
    EXPECT_EQ(Code(r), u"R");
    EXPECT_EQ(Code(c), u"yC");
    const std::vector<TJournalExceptionsEssai::TEntree> LAttendu{
        {"IServiceAlternanceEssaiCadre.PrefixerTableau", "EInvalidOperation",
         "élément d'Ident " + std::to_string(T()->GetIdent(r)) + " : R refusé"}};
    EXPECT_EQ(j.Entrees(), LAttendu);
  }
  // The test's journal was withdrawn at the end of the block. The call still returns normally, and
  // the second prefix gives "zyA", proof that the loop did its work.
  p->PrefixerTableau(u"z", LTableau, OOT_ContinuerSiErreur);
  EXPECT_EQ(Code(a), u"zyA");
  EXPECT_EQ(Code(r), u"R");
  p = nullptr;
  l.Vider();
}

// Under the cancelling policy, an array that keeps the elements before its
// first failure: that element undone, the ones after it never run, the call
// raised; the continuing policy as without the option.
TEST_F(ServiceDeclare, TableauGardantLesPrecedentsSousAnnulation) {
  // The same replacing hook as in the test before, now with GarderPrecedents and no journalling,
  // so what differs under the cancelling policy comes from that option.
  static const TDeclarationService d{.Nom = u"TServiceAlternanceEssaiPrecedents",
                                     .Interface = IServiceAlternanceEssaiCadre::IID,
                                     .Table = &Alternances,
                                     .Operations = {{.Methode = u"PrefixerTableau",
                                                     .Genre = TypeOperationDeclaree::Modification,
                                                     .Tableau = true,
                                                     .SansResultat = true,
                                                     .GarderPrecedents = true,
                                                     .Remplacer = [](TAppelDeclare& a) {
                                                       TXiAlternance* t = a.Base->XiAlternance();
                                                       TypeAlternance r;
                                                       t->LireExistant(a.Numero, r);
                                                       const bool LRefuse = r.Code == u"R";
                                                       r.Code = Parametre<UString>(a, u"APrefixe") +
                                                                r.Code;
                                                       t->Modifier(a.Numero, r);
                                                       if (LRefuse)
                                                         throw EInvalidOperation(u"R refusé");
                                                     }}}};
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*Base, d);
  IPtr<IServiceAlternanceEssaiCadre> p = l.GetService<IServiceAlternanceEssaiCadre>();
  const uint32_t a = Creer(u"A"), r = Creer(u"R"), c = Creer(u"C");
  const std::vector<uint32_t> LTableau{a, r, c};
  {
    // The call runs inside a transaction scope opened by the test. The exception is caught within
    // it, so the scope can still be validated, and the kept element has to hold both before and
    // after that validation.
    TPorteeTransaction LAppel(&*Base, 0, TypeRepliTransaction::Tables);
    EXPECT_THROW(p->PrefixerTableau(u"x", LTableau, OOT_AnnulerSiErreur), EResultat);
    // The first element was finished before the failure and keeps "xA"; the second had been
    // written as "xR" and was put back; the third was not run and keeps "C".
    EXPECT_EQ(Code(a), u"xA");
    EXPECT_EQ(Code(r), u"R");
    EXPECT_EQ(Code(c), u"C");
    LAppel.Valider();
  }
  EXPECT_EQ(Code(a), u"xA");
  // Under the continuing policy the option changes nothing: the first code gets a second prefix
  // and becomes "yxA", the second fails alone and the third is now reached.
  p->PrefixerTableau(u"y", LTableau, OOT_ContinuerSiErreur);
  EXPECT_EQ(Code(a), u"yxA");
  EXPECT_EQ(Code(r), u"R");
  EXPECT_EQ(Code(c), u"yC");
  p = nullptr;
  l.Vider();
}

// An array whose policy takes only the failures that carry a result: such
// a failure is reported and the loop goes on; any other exception ends the
// loop and goes up unchanged, its element undone, the ones before it kept.
TEST_F(ServiceDeclare, TableauDontLaPolitiqueNePrendQueLesResultats) {
  // Makes the declaration with or without EchecsResultatsSeuls, so that the same hook can be run
  // under both settings.
  const auto Declaration = [](bool ASeuls) {
    return TDeclarationService{.Nom = u"TServiceAlternanceEssaiResultats",
                               .Interface = IServiceAlternanceEssaiCadre::IID,
                               .Table = &Alternances,
                               .Operations = {{.Methode = u"ModifierCodeTableau",
                                               .Genre = TypeOperationDeclaree::Modification,
                                               .Tableau = true,
                                               .EchecsResultatsSeuls = ASeuls,
                                               .Remplacer = [](TAppelDeclare& a) {
                                                 TXiAlternance* t = a.Base->XiAlternance();
                                                 TypeAlternance r;
                                                 t->LireExistant(a.Numero, r);
                                                 // Keeps the stored code, since the refusals below
                                                 // are decided on its first letter, which the prefix
                                                 // replaces as soon as the record is changed.
                                                 const UString LAncien = r.Code;
                                                 r.Code = Parametre<UString>(a, u"ACode") + r.Code;
                                                 t->Modifier(a.Numero, r);
                                                 // Two kinds of failure after the same write: a code
                                                 // starting with R raises an exception that carries a
                                                 // result, one starting with X a plain one. Testing
                                                 // only the first letter lets "X2" be refused like
                                                 // "X" while remaining a different, unique code.
                                                 if (LAncien[0] == u'R')
                                                   throw EResultat(Nouveau<TErreur>(u"R refusé"));
                                                 if (LAncien[0] == u'X')
                                                   throw EInvalidOperation(u"X refusé");
                                               }}}};
  };
  // Each case gives the codes before and after, and the ranks the result must report. The three
  // cases share the fixture's base, where codes are unique, hence different letters in each of
  // them.
  const struct {
    const char* Cas;
    bool Seuls;
    std::vector<UString> Codes;    // before
    bool Leve;                     // EInvalidOperation goes up
    std::vector<UString> Apres;    // after "y" on each, OOT_ContinuerSiErreur
    std::vector<size_t> EnErreur;  // ranks reported
  } KCas[] = {
      {"un résultat : rapporté, la suite faite",
       true,
       {u"A", u"R", u"C"},
       false,
       {u"yA", u"R", u"yC"},
       {1}},
      {"une autre exception : l'arrêt, les précédents gardés",
       true,
       {u"D", u"X", u"F"},
       true,
       {u"yD", u"X", u"F"},
       {}},
      {"sans l'option : toute exception rapportée",
       false,
       {u"G", u"X2", u"H"},
       false,
       {u"yG", u"X2", u"yH"},
       {1}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // A local declaration, placed before the list so that it is destroyed after it and is still
    // there while the service exists.
    const TDeclarationService d = Declaration(c.Seuls);
    TListeProxiesServicesInvocables l;
    Nouveau<TServiceDeclare>(&l, nullptr, &*Base, d);
    IPtr<IServiceAlternanceEssaiCadre> p = l.GetService<IServiceAlternanceEssaiCadre>();
    std::vector<uint32_t> LTableau;
    for (const UString& k : c.Codes) LTableau.push_back(Creer(k.c_str()));
    {
      // As the caller's transaction is still open when the array ends, the elements kept before an
      // exception have to survive the validation that follows, not just the call.
      TPorteeTransaction LAppel(&*Base, 0, TypeRepliTransaction::Tables);
      if (c.Leve) {
        // In this case "D" was done and stays "yD", "X" was written and undone, "F" was not
        // reached. The exception arrives with its own class: had the policy taken it, the call
        // would have returned a result.
        EXPECT_THROW(p->ModifierCodeTableau(LTableau, u"y", OOT_ContinuerSiErreur),
                     EInvalidOperation);
      } else {
        std::vector<uint32_t> LEchecs;
        NumerosEnErreurDeResultat(p->ModifierCodeTableau(LTableau, u"y", OOT_ContinuerSiErreur),
                                  LEchecs);
        std::vector<uint32_t> LAttendus;
        // The cases know their failures by rank, because article numbers exist only once the
        // articles are created; rank 1 stands for the second number of the array.
        for (size_t i : c.EnErreur) LAttendus.push_back(LTableau[i]);
        EXPECT_EQ(LEchecs, LAttendus);
      }
      LAppel.Valider();
    }
    for (size_t i = 0; i < LTableau.size(); ++i) EXPECT_EQ(Code(LTableau[i]), c.Apres[i]);
    p = nullptr;
    l.Vider();
  }
}

// A modification replaced whole, with no value or several: each element's
// hook sees it and reads its values, a refusal handled by the policy (the
// element undone alone).
TEST_F(ServiceDeclare, ModificationRemplaceeParElement) {
  const uint32_t a = Creer(u"A"), r = Creer(u"R"), c = Creer(u"C");
  // Pairs a call with the note its hook should leave for one article, so that the form without a
  // value and the form with two go through the same checks.
  struct TCas {
    const char* Nom;
    std::function<IPtr<IResultat>(const std::vector<uint32_t>&)> Appeler;
    std::function<std::string(uint32_t)> Note;
  } const LCas[] = {
      {"sans valeur",
       [&](const std::vector<uint32_t>& t) { return S->MarquerTableau(t, OOT_ContinuerSiErreur); },
       [](uint32_t n) { return "marque " + std::to_string(n); }},
      {"deux valeurs",
       [&](const std::vector<uint32_t>& t) {
         return S->MarquerAvecTableau(t, u"m", 7, OOT_ContinuerSiErreur);
       },
       [](uint32_t n) { return "m" + std::to_string(n) + "/7"; }},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    Journal.clear();
    IPtr<IResultat> LResultat = k.Appeler({a, r, c});
    // Both hooks raise before noting, so the refused article leaves no line. The note for c after
    // it shows that the loop continued.
    EXPECT_EQ(Journal, (std::vector<std::string>{k.Note(a), k.Note(c)}));
    auto LTableau = Supports<IResultatOperationTableau>(LResultat);
    ASSERT_TRUE(LTableau);
    EXPECT_EQ(LTableau->GetNbSucces(), 2);
    std::vector<uint32_t> LEnErreur;
    LTableau->GetNumerosEnErreur(LEnErreur);
    EXPECT_EQ(LEnErreur, std::vector<uint32_t>{r});
  }
}

// A deletion's own parameters reach its hooks; its array in the second form
// counts no success, and the guard of the loop is made once, before the
// first element, and dropped after the last or the failure that ends it.
TEST(ServiceDeclareSuppressionMotivee, ParametresDesCrochetsSansSuccesEtGardeDuTableau) {
  using enum TypeOperationDeclaree;
  static std::vector<std::string> LJournal;
  // Unlike the marking hooks, this one notes first and refuses afterwards, so a refused article
  // also has its line. It can read the article's code because it runs before the deletion.
  auto Noter = [](TAppelDeclare& a) {
    LJournal.push_back(VersUtf8(*static_cast<UString*>(a.Parametre(u"AMotif"))) + " " +
                       VersUtf8(a.Base->XiAlternance()->Article(a.Numero).Code));
    if (a.Base->XiAlternance()->Article(a.Numero).Code == u"R")
      throw EInvalidOperation(u"R refusé");
  };
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiMotif",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"SupprimerMotive", .Genre = Suppression, .Avant = Noter},
                     {.Methode = u"SupprimerMotiveTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .GardeTableau = [](TBaseXiSco*) -> std::shared_ptr<void> {
                        // The guard holds no object: a shared_ptr built from a null pointer and a
                        // deleter still calls that deleter when its last copy goes. The two notes
                        // thus mark when the framework takes the guard and when it drops it.
                        LJournal.push_back("garde prise");
                        return std::shared_ptr<void>(
                            nullptr, [](void*) { LJournal.push_back("garde rendue"); });
                      },
                      .Avant = Noter}},
  };
  TBaseScoEssai b;
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
  auto s = l.GetService<IServiceAlternanceEssaiCadre>();
  uint32_t x = 0, r = 0, z = 0;
  s->Creer(u"X", 1, x);
  s->Creer(u"R", 1, r);
  s->Creer(u"Z", 1, z);
  // A single deletion, declared without GardeTableau: the journal receives "seul X" and no line
  // about a guard.
  s->SupprimerMotive(x, u"seul");
  EXPECT_FALSE(b->XiAlternance()->ArticleExiste(x));
  // The code "X" is free again after the deletion, so the array below starts with three articles:
  // two that can go and the one its hook refuses.
  s->Creer(u"X", 1, x);

  IPtr<IResultat> LResultat = s->SupprimerMotiveTableau(std::vector<uint32_t>{x, r, z}, u"lot",
                                                        OOT_ContinuerSiErreurRetourSucces);
  auto LTableau = Supports<IResultatOperationTableau>(LResultat);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbSucces(), 0);
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{r});
  EXPECT_TRUE(b->XiAlternance()->ArticleExiste(r));
  // Under OOT_AnnulerSiErreur the failure raises: the guard goes all the same.
  s->Creer(u"Y", 1, z);
  // The article z, now "Y", comes first and is accepted by the hook; r then refuses and the whole
  // array is cancelled. That z still exists afterwards shows its deletion was undone.
  EXPECT_NE(Refus([&] {
              s->SupprimerMotiveTableau(std::vector<uint32_t>{z, r}, u"tout", OOT_AnnulerSiErreur);
            }),
            "(rien)");
  EXPECT_TRUE(b->XiAlternance()->ArticleExiste(z));
  // The expected order carries the rule on the guard: one "garde prise" and one "garde rendue"
  // around each array whatever its number of elements, the second array included although it ends
  // by an exception. The notes on "tout Y" stay, as the journal follows no transaction.
  EXPECT_EQ(LJournal, (std::vector<std::string>{"seul X", "garde prise", "lot X", "lot R", "lot Z",
                                                "garde rendue", "garde prise", "tout Y", "tout R",
                                                "garde rendue"}));
  s = nullptr;
  l.Vider();
}

// A linked number checked in process before anything runs: 0 admitted or
// not, by the declaration.
TEST(ServiceDeclareControle, LesNumerosLiesControlesAvantToutChangement) {
  using enum TypeOperationDeclaree;
  // The same parameter name is linked twice, once for each method, with a different control. The
  // linked table is the service's own, so the numerator of an alternation here holds the number of
  // another one.
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiControle",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNumerateur", .Genre = Modification}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumerateur",
                 .Table = &Alternances,
                 .Controle = TypeControleLien::ZeroOuExistant},
                {.Methode = u"ModifierNumerateur",
                 .Parametre = u"ANumerateur",
                 .Table = &Alternances,
                 .Controle = TypeControleLien::Existant}},
  };
  TBaseScoEssai b;
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
  auto s = l.GetService<IServiceAlternanceEssaiCadre>();
  uint32_t x = 0, y = 0;
  // The table is still empty: 0 is the only value a ZeroOuExistant link can accept at this point.
  s->Creer(u"X", 0, x);
  ASSERT_NE(x, 0u);
  s->Creer(u"Y", x, y);
  EXPECT_EQ(b->XiAlternance()->Article(y).Numerateur, x);
  uint32_t z = 5;
  EXPECT_THROW(s->Creer(u"Z", x + y + 100, z), EExceptionArticleInexistant);
  EXPECT_EQ(z, 0u);  // refused before the creation ran: 0 all the same
  EXPECT_EQ(b->XiAlternance()->NbArticles(), 2);
  // Existant refuses 0 along with the unknown number. Each call names a valid article y, so it is
  // the linked number that is refused and not the article to change.
  for (uint32_t LInconnu : {0u, x + y + 100})
    EXPECT_THROW(s->ModifierNumerateur(y, LInconnu), EExceptionArticleInexistant);
  EXPECT_EQ(b->XiAlternance()->Article(y).Numerateur, x);
  // Now x and y hold each other's numbers. The control looks at existence alone, so such a loop is
  // accepted.
  s->ModifierNumerateur(x, y);
  EXPECT_EQ(b->XiAlternance()->Article(x).Numerateur, y);
  s = nullptr;
  l.Vider();
}

// A creation's parameter outside the record's fields reaches the hooks and
// no field; in CreerSurModele it stands between the record and the number.
TEST(ServiceDeclareHorsChamps, ParametreHorsChampLuParLesHooks) {
  using enum TypeOperationDeclaree;
  static std::vector<uint32_t> LVus;
  // Run after the creation, when a.Numero is already the number of the new article. Each creation
  // thus adds two values, the parameter kept out of the fields and then that number.
  const THookDeclare LNoter = [](TAppelDeclare& a) {
    LVus.push_back(*static_cast<uint32_t*>(a.Parametre(u"ANiveau")));
    LVus.push_back(a.Numero);
  };
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiHorsChamps",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"CreerPourNiveau",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"ANiveau"},
                      .Apres = LNoter},
                     {.Methode = u"CreerSurModelePourNiveau",
                      .Genre = CreationSurModele,
                      .ParametresHorsChamps = {u"ANiveau"},
                      .Apres = LNoter}},
  };
  // The vector is static and would keep the values of an earlier run of this test in the same
  // process.
  LVus.clear();
  TBaseScoEssai b;
  TListeProxiesServicesInvocables l;
  Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
  auto s = l.GetService<IServiceAlternanceEssaiCadre>();
  uint32_t x = 0, y = 0;
  s->CreerPourNiveau(u"X", 7, x);
  TypeAlternance m;
  m.Code = u"Y";
  m.Numerateur = 4;
  s->CreerSurModelePourNiveau(m, 8, y);
  ASSERT_NE(x, 0u);
  ASSERT_NE(y, 0u);
  // The first creation leaves 7 and x, the second 8 and y. The 7 went to no field, and the
  // numerator of the second article is the model's 4 and not the 8 passed beside it.
  EXPECT_EQ(LVus, (std::vector<uint32_t>{7, x, 8, y}));
  EXPECT_EQ(b->XiAlternance()->Article(x).Code, u"X");
  EXPECT_EQ(b->XiAlternance()->Article(y).Numerateur, 4u);
  s = nullptr;
  l.Vider();
}

TEST(ServiceDeclareRefuse, DeclarationsIncoherentesRefuseesALaConstruction) {
  using enum TypeOperationDeclaree;
  // Operations is the whole list of the declaration to refuse; Message is only a part of the
  // expected text, looked for anywhere in it.
  struct TCas {
    const char* Nom;
    std::vector<TOperationDeclaree> Operations;
    const char* Message;
  };
  // Each case breaks one rule between an operation and the method it names: a name not found, a
  // field of another type, a parameter list that does not suit the kind, or options that need an
  // array or exclude each other. A new option on operations deserves its incoherent combinations
  // here.
  const TCas LCas[] = {
      {"méthode absente",
       {{.Methode = u"Renommer", .Genre = Modification}},
       "méthode absente de l'interface Renommer"},
      {"champ absent",
       {{.Methode = u"ModifierCode", .Genre = Modification, .Champ = u"Libelle"}},
       "aucun champ Libelle"},
      {"type du champ",
       {{.Methode = u"ModifierCode", .Genre = Modification, .Champ = u"Numerateur"}},
       "ACode n'est pas du type du champ Numerateur"},
      {"chemin dans un champ qui n'est pas un enregistrement",
       {{.Methode = u"ModifierCode", .Genre = Modification, .Champ = u"Code.Longueur"}},
       "aucun champ Code.Longueur"},
      {"chemin dans un champ absent",
       {{.Methode = u"ModifierCode", .Genre = Modification, .Champ = u"Libelle.Code"}},
       "aucun champ Libelle.Code"},
      {"forme", {{.Methode = u"Supprimer", .Genre = Creation}}, "numéro créé attendu"},
      {"hors champ inconnu",
       {{.Methode = u"Creer", .Genre = Creation, .ParametresHorsChamps = {u"ANiveau"}}},
       "aucun paramètre ANiveau"},
      {"hors champ non déclaré",
       {{.Methode = u"CreerSurModelePourNiveau", .Genre = CreationSurModele}},
       "paramètres hors champs"},
      {"champ absent d'une création",
       {{.Methode = u"CreerPourNiveau", .Genre = Creation}},
       "aucun champ Niveau"},
      {"tableau d'une création sur modèle",
       {{.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Tableau = true}},
       "variante tableau"},
      {"création en tableau sans tableau",
       {{.Methode = u"Creer", .Genre = Creation, .Tableau = true}},
       "(tableau de numéros, ..., AOption): IResultat attendu"},
      {"table du résultat hors tableau",
       {{.Methode = u"ModifierCode",
         .Genre = Modification,
         .TableResultat = &TableSco<&TBaseXiSco::XiNiveau>}},
       "forme de tableau sans tableau"},
      {"arrêt sans tableau",
       {{.Methode = u"ModifierCode", .Genre = Modification, .ArretAuPremierEchec = true}},
       "forme de tableau sans tableau"},
      {"arrêt avec résultat",
       {{.Methode = u"ModifierCodeTableau",
         .Genre = Modification,
         .Tableau = true,
         .ArretAuPremierEchec = true}},
       "sans résultat attendu"},
      {"résultat sans arrêt",
       {{.Methode = u"ModifierNumerateurTableauArret",
         .Genre = Modification,
         .Champ = u"Numerateur",
         .Tableau = true}},
       "IResultat attendu"},
      {"sans succès hors tableau",
       {{.Methode = u"ModifierCode", .Genre = Modification, .SansSucces = true}},
       "forme de tableau sans tableau"},
      {"précédents gardés hors tableau",
       {{.Methode = u"ModifierCode", .Genre = Modification, .GarderPrecedents = true}},
       "forme de tableau sans tableau"},
      {"précédents gardés et arrêt au premier échec",
       {{.Methode = u"ModifierNumerateurTableauArret",
         .Genre = Modification,
         .Tableau = true,
         .ArretAuPremierEchec = true,
         .GarderPrecedents = true}},
       "précédents gardés à la fois"},
      {"échecs des seuls résultats hors tableau",
       {{.Methode = u"ModifierCode", .Genre = Modification, .EchecsResultatsSeuls = true}},
       "forme de tableau sans tableau"},
      {"échecs des seuls résultats et arrêt au premier échec",
       {{.Methode = u"ModifierNumerateurTableauArret",
         .Genre = Modification,
         .Tableau = true,
         .ArretAuPremierEchec = true,
         .EchecsResultatsSeuls = true}},
       "échecs des seuls résultats à la fois"},
      {"échecs journalisés avec résultat",
       {{.Methode = u"ModifierCodeTableau",
         .Genre = Modification,
         .Tableau = true,
         .JournaliserEchecs = true}},
       "échecs journalisés hors d'un tableau sans résultat"},
      {"tableau après une valeur sans remplacement",
       {{.Methode = u"PrefixerTableau",
         .Genre = Modification,
         .Tableau = true,
         .SansResultat = true}},
       "(tableau de numéros, ..., AOption) sans résultat attendu"},
      {"valeurs sans remplacement",
       {{.Methode = u"MarquerAvecTableau", .Genre = Modification, .Tableau = true}},
       "(tableau de numéros, valeur, AOption) attendu"},
      {"enregistrement entier",
       {{.Methode = u"ModifierCode", .Genre = ModificationSurModele}},
       "(numéro, enregistrement) attendu"},
      // Refused at its second operation: the first one's description goes
      // with the refused service.
      {"deux fois",
       {{.Methode = u"Supprimer", .Genre = Suppression},
        {.Methode = u"Supprimer", .Genre = Suppression}},
       "méthode déclarée deux fois Supprimer"},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Not made lasting, so this declaration is checked when its service is built. The name is the
    // same for all cases, as the message must open with it.
    const TDeclarationService d{.Nom = u"TServiceFaux",
                                .Interface = IServiceAlternanceEssaiCadre::IID,
                                .Table = &Alternances,
                                .Operations = k.Operations};
    TBaseScoEssai b;
    TListeProxiesServicesInvocables l;
    try {
      Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
      // Reached only if the constructor did not raise: without this line an accepted declaration
      // would pass unnoticed, the checks on the message being in the handler.
      ADD_FAILURE() << "acceptée";
    } catch (const EInvalidOperation& e) {
      const std::string m = VersUtf8(e.Message());
      EXPECT_NE(m.find("Déclaration du service TServiceFaux : "), std::string::npos) << m;
      EXPECT_NE(m.find(k.Message), std::string::npos) << m;
    }
    // A service refused in its constructor must leave no proxy behind in the list it was given.
    EXPECT_EQ(l.Nombre(), 0);
  }
}

// A lasting declaration, as a registered one, is checked by its first
// service only: each next service still works on its own base's table and
// has a proxy of its own, whose serialisers name that base's tables.
TEST(ServiceDeclareDurable, ChaqueServiceSurSaBaseAvecSonProxy) {
  using enum TypeOperationDeclaree;
  constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
  // The link is set on ModifierNumerateurNiveau, which is not among the operations: a link
  // describes a parameter of the interface, whether or not the framework implements its method.
  static const TDeclarationService d{
      .Nom = u"TServiceAlternanceEssaiDurable",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierCode", .Genre = Modification},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"ModifierNumerateurNiveau",
                 .Parametre = u"ANumerateur",
                 .Table = &Niveaux}}};
  // The declaration is registered by its address, so it has to be static and must not change
  // afterwards.
  DeclarationDurable(&d);
  struct TCas {
    const char16_t* Methode;
    const char16_t* Parametre;
    TXiClientServeur_* (*Table)(TBaseXiSco*);  // nil: the default serialiser
    bool Enregistrement;
  };
  // Covers a created number, an article's number, a whole record, the elements of an array, a
  // linked number and, last, a method neither declared nor linked, for which no table may be
  // found.
  const TCas LCas[] = {
      {u"Creer", u"ANumeroCree", &Alternances, false},
      {u"ModifierCode", u"ANumeroAlternance", &Alternances, false},
      {u"Modifier", u"AAlternance", &Alternances, true},
      {u"SupprimerTableau", u"ATableauAlternances.Elements", &Alternances, false},
      {u"ModifierNumerateurNiveau", u"ANumerateur", &Niveaux, false},
      {u"ModifierNumerateur", u"ANumeroAlternance", nullptr, false},
  };
  TBaseScoEssai b[2];
  TListeProxiesServicesInvocables l[2];
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "le premier, qui vérifie" : "le suivant");
    Nouveau<TServiceDeclare>(&l[k], nullptr, &*b[k], d);
    IPtr<IInfoServiceInvocable> i =
        As<IAvecInfoServiceInvocable>(l[k].GetProxy(IServiceAlternanceEssaiCadre::IID))
            ->GetInfoServiceInvocable();
    for (const TCas& c : LCas) {
      SCOPED_TRACE(VersUtf8(c.Methode) + "." + VersUtf8(c.Parametre));
      ISerialisateurParametre* s =
          i->GetInfoMethodeDeNom(c.Methode)->GetSerialisateurParametre(c.Parametre).get();
      // The serialiser's real type tells what it carries: a number or a whole record, both bound
      // to a table. If neither cast succeeds the table is taken as null, which is what the last
      // case expects.
      auto* n = dynamic_cast<TSerialisateurNumeroArticle*>(s);
      auto* e = dynamic_cast<TSerialisateurArticle*>(s);
      TXiClientServeur_* LTable = n ? n->Table() : e ? e->Table() : nullptr;
      // The expected table is computed from the base of the current round. A second service that
      // reused the serialisers of the first would give a table of b[0] and fail when k is 1.
      EXPECT_EQ(LTable, c.Table ? c.Table(&*b[k]) : nullptr);
      EXPECT_EQ(e != nullptr, c.Enregistrement);
    }
    uint32_t LCree = 0;
    l[k].GetService<IServiceAlternanceEssaiCadre>()->Creer(u"X", 0, LCree);
    EXPECT_TRUE(b[k]->XiAlternance()->ArticleExiste(LCree));
  }
  // One article was created through each service. Had the second written to the first one's base,
  // the two counts would differ.
  EXPECT_EQ(b[0]->XiAlternance()->GetNumerosArticles().size(),
            b[1]->XiAlternance()->GetNumerosArticles().size());
  for (auto& x : l) x.Vider();
}

// A lasting declaration that does not match its interface is refused when
// each of its services is made, with the same message, after a good
// declaration over the same interface was checked too.
TEST(ServiceDeclareDurable, DeclarationFausseRefuseeAChaqueService) {
  using enum TypeOperationDeclaree;
  static const TDeclarationService LBonne{
      .Nom = u"TServiceAlternanceEssaiDurableBonne",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"ModifierCode", .Genre = Modification}}};
  // Its first operation is right and its second names a method the interface does not have, so the
  // check must go through the whole list before the declaration can be accepted.
  static const TDeclarationService LFausse{
      .Nom = u"TServiceAlternanceEssaiDurableFausse",
      .Interface = IServiceAlternanceEssaiCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"ModifierCode", .Genre = Modification},
                     {.Methode = u"Renommer", .Genre = Modification}}};
  DeclarationDurable(&LBonne);
  DeclarationDurable(&LFausse);
  TBaseScoEssai b;
  {
    TListeProxiesServicesInvocables l;
    Nouveau<TServiceDeclare>(&l, nullptr, &*b, LBonne);
    l.Vider();
  }
  // The first round is the first check of this declaration, the second comes after a refusal. An
  // answer remembered as "already checked" would let the second service through.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    TListeProxiesServicesInvocables l;
    // The whole text is compared, not a part of it, so that the second refusal is seen to say
    // exactly what the first one did.
    EXPECT_EQ(MessageLeve([&] { Nouveau<TServiceDeclare>(&l, nullptr, &*b, LFausse); }),
              "Déclaration du service TServiceAlternanceEssaiDurableFausse : méthode absente de "
              "l'interface Renommer");
    EXPECT_EQ(l.Nombre(), 0);
  }
}

TEST(ServiceDeclareAutorisations, ValeurPorteeParLaDescriptionDeLaMethode) {
  using enum TypeOperationDeclaree;
  // Neither static nor lasting, because its authorisations are replaced further down to obtain the
  // refusal. Supprimer is listed there without being declared as an operation.
  TDeclarationService d{.Nom = u"TServiceAlternanceEssaiCadreFlux",
                        .Interface = IServiceAlternanceEssaiCadre::IID,
                        .Table = &Alternances,
                        .Operations = {{.Methode = u"ModifierCode", .Genre = Modification}},
                        .AutorisationsSpeciales = {{u"ModifierCode", 12}, {u"Supprimer", 4}}};
  TBaseScoEssai b;
  {
    TListeProxiesServicesInvocables l;
    Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
    IPtr<IInfoServiceInvocable> i =
        As<IAvecInfoServiceInvocable>(l.GetProxy(IServiceAlternanceEssaiCadre::IID))
            ->GetInfoServiceInvocable();
    // A hand-written (here undeclared) method carries its value as well.
    EXPECT_EQ(i->GetInfoMethodeDeNom(u"ModifierCode")->FAutorisationsSpeciales, 12u);
    EXPECT_EQ(i->GetInfoMethodeDeNom(u"Supprimer")->FAutorisationsSpeciales, 4u);
    // A method with no entry in the list carries 0.
    EXPECT_EQ(i->GetInfoMethodeDeNom(u"Creer")->FAutorisationsSpeciales, 0u);
    l.Vider();
  }
  // The operation itself stays right; only the name in the authorisations is absent from the
  // interface, and that is enough to refuse the service and leave the list empty.
  d.AutorisationsSpeciales = {{u"Renommer", 12}};
  TListeProxiesServicesInvocables l;
  EXPECT_NE(MessageLeve([&] {
              Nouveau<TServiceDeclare>(&l, nullptr, &*b, d);
            }).find("méthode absente de l'interface Renommer"),
            std::string::npos);
  EXPECT_EQ(l.Nombre(), 0);
}

// Each parameter named gets one link, by "Method.Parameter" before its name
// alone, an array by its elements; a control set for one method's parameter
// wins over its name's.
TEST(LierParametresParNom, UnLienParParametreNommeLeNomQualifieDAbord) {
  constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
  constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
  using enum TypeControleLien;
  TDeclarationService d;
  // The null pointer serves only to choose the interface by its type. Then come the links, keyed
  // by a parameter's name alone or by "Method.Parameter", and last the controls, which replace the
  // one found with the link.
  LierParametresParNom(d, InterfaceInvocableDe(static_cast<IServiceAlternanceEssaiCadre*>(nullptr)),
                       {{u"ANumerateur", {.Table = &Niveaux, .Controle = ZeroOuExistant}},
                        {u"Creer.ANumerateur", {.Table = &Matieres}},
                        {u"ATableauAlternances", {.Table = &Alternances}},
                        {u"AAlternance", {.Table = &Alternances, .Enregistrement = true}}},
                       {{u"ModifierNumerateurNiveau.ANumerateur", Existant}});
  std::map<UString, const TLienDeclare*> LLiens;
  // The keys have the form "Method.Parameter". The map points into d.Liens, so that vector must
  // not change while the map is in use.
  for (const TLienDeclare& l : d.Liens) LLiens[l.Methode + u"." + l.Parametre] = &l;
  struct TCas {
    const char16_t* Lien;
    TXiClientServeur_* (*Table)(TBaseXiSco*);
    TypeControleLien Controle;
    bool Enregistrement;
  };
  // The first line shows that a qualified link replaces the general one entirely:
  // Creer.ANumerateur takes the table of subjects and no control, without inheriting
  // ZeroOuExistant. The third shows the opposite mix, the table from the name alone and the
  // control Existant from its own entry.
  const TCas LCas[] = {
      {u"Creer.ANumerateur", &Matieres, Aucun, false},
      {u"ModifierNumerateur.ANumerateur", &Niveaux, ZeroOuExistant, false},
      {u"ModifierNumerateurNiveau.ANumerateur", &Niveaux, Existant, false},
      {u"ModifierNumerateurTableau.ANumerateur", &Niveaux, ZeroOuExistant, false},
      {u"SupprimerTableau.ATableauAlternances.Elements", &Alternances, Aucun, false},
      {u"PrefixerTableau.ATableauAlternances.Elements", &Alternances, Aucun, false},
      {u"Modifier.AAlternance", &Alternances, Aucun, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Lien));
    const auto l = LLiens.find(c.Lien);
    ASSERT_NE(l, LLiens.end());
    EXPECT_EQ(l->second->Table, c.Table);
    EXPECT_EQ(l->second->Controle, c.Controle);
    EXPECT_EQ(l->second->Enregistrement, c.Enregistrement);
  }
  // Nothing for a parameter no liaison names, no array by itself.
  EXPECT_EQ(LLiens.count(u"ModifierCode.ACode"), 0u);
  EXPECT_EQ(LLiens.count(u"SupprimerTableau.ATableauAlternances"), 0u);
  // Two links for one parameter would share a key and leave the map smaller than the list, so
  // equal sizes mean one link for each parameter.
  EXPECT_EQ(LLiens.size(), d.Liens.size());
}

}  // namespace
}  // namespace service_declare_test
}  // namespace tessaron
