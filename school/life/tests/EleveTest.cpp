// The pupils' service: creation (names, logins, exam record, history taken
// in, everything undone on a late failure), the whole-record change and what
// it never takes from the client, the private identifier, the setter table
// and the rights of remote callers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/XiObj.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/structure/ServiceSco_Pays.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RaisonNonCotisationMutuelle.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {
namespace test_eleve {

using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;
using essai_vie_scolaire::TVieScolaireEssai;

// Looks the pupils' service up by name among the declared services, so that remote callers go
// through the same declaration as the program. An absent name throws here, at the lookup, instead
// of handing a null declaration to the dispatch.
const TDeclarationService& DeclarationEleve() {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == u"TServiceEleve") return *d;
  throw Exception(u"TServiceEleve non déclaré");
}

// googletest builds a new fixture for each TEST_F, so each test starts from its own E. The tests
// that compare whole table counts with 0 depend on this.
class Eleve : public ::testing::Test {
 protected:
  TVieScolaireEssai E;
  // The pupils' table itself. A write through it goes round the service and its side effects; the
  // tests use it to put a pupil in a given state before calling the service.
  TXiEleve* T() { return E.Base->XiEleve(); }
  // Scans the whole table and keeps the records whose NumeroEleve is the pupil's. The result is
  // empty when the pupil has none, so callers check its size before indexing it.
  std::vector<uint32_t> InfosBrevetDe(uint32_t AEleve) {
    std::vector<uint32_t> r;
    TXiInfosBrevetEleve* t = E.Base->XiInfosBrevetEleve();
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).NumeroEleve == AEleve) r.push_back(n);
    return r;
  }
  // Writes a history entry straight into the table. AGenre decides how AEleve is read: a pupil's
  // number with EH_Eleve, a historic pupil's with EH_EleveHistorique. The two must agree, since
  // the number alone does not tell which table it belongs to.
  uint32_t Historique(TypeGenreEleveHistorique AGenre, uint32_t AEleve, uint32_t AAnnee) {
    TypeHistorique h;
    // The defaults come first: they fill the whole record, and the assignments below then replace
    // the fields that matter here.
    E.Base->XiHistorique()->ValeursParDefaut(h);
    h.GenreEleveHistorique = AGenre;
    h.NumeroEleve = AEleve;
    h.Annee = AAnnee;
    return E.Base->XiHistorique()->CreerArticle(h);
  }
  // Creates a historic pupil with the three values that make a namesake: name, first name and
  // birth date. A pupil created or renamed with the same three takes over its history.
  uint32_t EleveHistorique(const UString& ANom, const UString& APrenom, TDateTime ADate) {
    TypeEleveHistorique h;
    E.Base->XiEleveHistorique()->ValeursParDefaut(h);
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.DateDeNaissance = ADate;
    return E.Base->XiEleveHistorique()->CreerArticle(h);
  }
};

// Trimming works on both ends of both names and takes tabs and line breaks as well as spaces:
// "\r\nMarie " is stored as "Marie". Inner spaces stay, so "Le Gall" and "Anne Sophie" are stored
// as given.
TEST_F(Eleve, CreerRognePrenomEtNom) {
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    const char16_t* NomStocke;
    const char16_t* PrenomStocke;
  } KCas[] = {
      {u"  Dupont\t", u"\r\nMarie ", u"Dupont", u"Marie"},
      {u" \x01\x1F ", u"Paul", u"", u"Paul"},
      {u"Le Gall", u"Anne Sophie", u"Le Gall", u"Anne Sophie"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(c.NomStocke));
    const uint32_t n = E.Creer(c.Nom, c.Prenom);
    EXPECT_EQ(E.Eleve(n).Nom, c.NomStocke);
    EXPECT_EQ(E.Eleve(n).Prenom, c.PrenomStocke);
    // No date is passed to E.Creer here, so 40000 is the birth date the helper supplies. Tests
    // that need a namesake pass their own date instead.
    EXPECT_EQ(E.Eleve(n).InfoNaissance.Date, 40000);
  }
}

// Creation makes two separate login records, one of kind GAut_Nebrix and one of kind GAut_ENT, and
// a single exam record. No single-sign-on login is made: its number stays 0.
TEST_F(Eleve, CreerDonneDeuxAuthentifiantsEtUnBrevet) {
  const uint32_t n = E.Creer(u"Martin");
  const TypeEleve& e = E.Eleve(n);
  TXiAuthentifiant* a = E.Base->XiAuthentifiant();
  // Fatal checks, because the lines below read both login records by number.
  ASSERT_TRUE(a->ArticleExiste(e.NumeroAuthentifiant));
  ASSERT_TRUE(a->ArticleExiste(e.NumeroAuthentifiantENT));
  EXPECT_NE(e.NumeroAuthentifiant, e.NumeroAuthentifiantENT);
  EXPECT_EQ(a->Article(e.NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(a->Article(e.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(a->Article(e.NumeroAuthentifiant).GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(e.NumeroAuthentifiantCAS, 0u);
  const std::vector<uint32_t> LBrevets = InfosBrevetDe(n);
  // The size check must be fatal: LBrevets[0] on an empty vector would be undefined behaviour.
  ASSERT_EQ(LBrevets.size(), 1u);
  EXPECT_EQ(E.Base->XiInfosBrevetEleve()->Article(LBrevets[0]).NumeroPalier, E.Palier3);
}

// A failure after the logins were made: no pupil, login or exam record.
TEST_F(Eleve, CreationQuiEchoueNeLaisseRien) {
  // Takes the place of the exam record service during one creation. It overrides Creer alone; the
  // TNonApplicable base supplies the rest of the interface.
  class TBrevetEnPanne : public TObjetInterfacable, public TNonApplicable_IServiceInfosBrevetEleve {
   public:
    TS_CLASSE(TBrevetEnPanne, TObjetInterfacable)
    TS_INTERFACES(IServiceInfosBrevetEleve)
    explicit TBrevetEnPanne(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
    // Does a plausible creation before failing: the row is really written and its number handed
    // back, so the exam table too has something to undo. Throwing before the write would leave
    // that part of the rollback unexercised.
    void Creer(uint32_t AEleve, uint32_t APalier, uint32_t, uint32_t& ANumeroCree) override {
      TypeInfosBrevetEleve r;
      B->XiInfosBrevetEleve()->ValeursParDefaut(r);
      r.NumeroEleve = AEleve;
      r.NumeroPalier = APalier;
      ANumeroCree = B->XiInfosBrevetEleve()->CreerArticle(r);
      throw Exception(u"panne après écriture");
    }
    // A plain pointer, not an owner: the base belongs to the fixture, which outlives the use made
    // of this object.
    TBaseXiSco* B;
  };
  // The service is replaced behind its proxy, so the pupils' service reaches the failing one
  // without knowing it. LVrai keeps a reference to the genuine service while it is out of the
  // proxy.
  IPtr<IProxyServiceInvocable> p = E.Proxies.GetProxy(IServiceInfosBrevetEleve::IID);
  const IPtr<IInterface> LVrai = p->GetService();
  p->SetService(IPtr<IInterface>(Nouveau<TBrevetEnPanne>(&*E.Base)));
  // EXPECT_THROW does not leave the test when it fails, so the line that puts the genuine service
  // back is reached in either case.
  EXPECT_THROW(E.Creer(u"Panne"), Exception);
  p->SetService(LVrai);
  // Absolute counts, valid because nothing was created earlier in this test. The login count
  // matters most: both logins existed by the time the exam record failed.
  EXPECT_EQ(T()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiInfosBrevetEleve()->NbArticles(), 0);
}

// The namesake historic pupil's history moves to the pupil, an entry the
// pupil already has for the same year goes instead, and the historic pupil
// goes.
TEST_F(Eleve, LHistoriqueDUnHomonymeRevient) {
  // The three values must equal those given to E.Creer below, date included; the two history
  // entries hang on this historic pupil until then.
  const uint32_t LAncien = EleveHistorique(u"Durand", u"Léa", 39000);
  const uint32_t h2019 = Historique(EH_EleveHistorique, LAncien, 2019);
  const uint32_t h2020 = Historique(EH_EleveHistorique, LAncien, 2020);
  const uint32_t n = E.Creer(u"Durand", u"Léa", 39000);
  EXPECT_FALSE(E.Base->XiEleveHistorique()->ArticleExiste(LAncien));
  // The entries keep their own numbers. Moving one changes two fields together, the kind of owner
  // and the owner's number; one without the other would point into the wrong table.
  for (uint32_t h : {h2019, h2020}) {
    EXPECT_EQ(E.Base->XiHistorique()->Article(h).GenreEleveHistorique, EH_Eleve);
    EXPECT_EQ(E.Base->XiHistorique()->Article(h).NumeroEleve, n);
  }

  // Renamed to another namesake: its 2020 entry is already the pupil's.
  const uint32_t LAutre = EleveHistorique(u"Moreau", u"Léa", 39000);
  // The pupil already holds h2020 from the first namesake, so d2020 collides with it and is
  // deleted, while d2021 has no counterpart and moves. The collision is on the year, not on the
  // historic pupil it came from.
  const uint32_t d2020 = Historique(EH_EleveHistorique, LAutre, 2020);
  const uint32_t d2021 = Historique(EH_EleveHistorique, LAutre, 2021);
  // The padded name still finds the namesake stored as "Moreau", so the search works on the
  // trimmed name. A rename takes history over just as a creation does.
  E.Eleves()->ModifierNom(n, u" Moreau ");
  EXPECT_EQ(E.Eleve(n).Nom, u"Moreau");
  EXPECT_FALSE(E.Base->XiHistorique()->ArticleExiste(d2020));
  EXPECT_EQ(E.Base->XiHistorique()->Article(d2021).NumeroEleve, n);
  EXPECT_FALSE(E.Base->XiEleveHistorique()->ArticleExiste(LAutre));
}

// A father the pupil already has for that year goes, but its children
// follow the pupil's own father instead of going with it.
TEST_F(Eleve, UnPereEnDoubleLaisseSesEnfantsAuPereDeLEleve) {
  TXiHistorique* t = E.Base->XiHistorique();
  // Makes an entry a father: it is flagged and its IdentHistoriquePere names itself. The link is
  // by Ident, not by article number, which is why the lambda returns the Ident for children to
  // use.
  auto Pere = [&](uint32_t h) {
    TypeHistorique r = t->Article(h);
    r.EstPere = true;
    r.IdentHistoriquePere = r.Ident;
    t->Modifier(h, r);
    return r.Ident;
  };
  // Created under another name so that no namesake is found yet. Both sides can then have a father
  // for 2020 before the rename brings them together.
  const uint32_t n = E.Creer(u"Provisoire", u"Léa", 39000);
  const uint32_t LPropre = Historique(EH_Eleve, n, 2020);
  const uint32_t LIdentPropre = Pere(LPropre);
  const uint32_t LAncien = EleveHistorique(u"Durand", u"Léa", 39000);
  const uint32_t LPereAncien = Historique(EH_EleveHistorique, LAncien, 2020);
  const uint32_t LIdentAncien = Pere(LPereAncien);
  TypeMatiere m;
  E.Base->XiMatiere()->ValeursParDefaut(m);
  m.Libelle = u"Histoire";
  // The child starts as a copy of the old father, which gives it the same owner, kind and year.
  // The copy is taken after Pere has run, and the fields that make it a father are then replaced.
  TypeHistorique c = t->Article(LPereAncien);
  // The copy must not carry the father's Ident, since children find their father by that value.
  c.Ident = 0;
  c.EstPere = false;
  c.IdentHistoriquePere = LIdentAncien;
  // A subject of its own sets the child apart from the fathers, which keep the default subject. It
  // is therefore no duplicate of an entry the pupil has, and must survive the merge.
  c.NumeroMatiere = E.Refs.Creer(E.Base->XiMatiere(), m);
  const uint32_t LEnfant = t->CreerArticle(c);

  // The rename makes the two fathers of 2020 meet. LPereAncien is the duplicate and goes; LEnfant
  // has to change owner, kind and father in the same operation.
  E.Eleves()->ModifierNom(n, u"Durand");
  EXPECT_FALSE(t->ArticleExiste(LPereAncien));
  ASSERT_TRUE(t->ArticleExiste(LEnfant));
  EXPECT_EQ(t->Article(LEnfant).NumeroEleve, n);
  EXPECT_EQ(t->Article(LEnfant).GenreEleveHistorique, EH_Eleve);
  // LIdentAncien names no record once the old father is deleted. The child must carry the Ident of
  // the pupil's own father, or it would be left pointing at nothing.
  EXPECT_EQ(t->Article(LEnfant).IdentHistoriquePere, LIdentPropre);
  EXPECT_TRUE(t->ArticleExiste(LPropre));
  EXPECT_FALSE(E.Base->XiEleveHistorique()->ArticleExiste(LAncien));
}

// The historic pupils' service: the four fields at creation; one a history
// record names is not deleted.
TEST_F(Eleve, ServiceDesElevesHistoriques) {
  // The four values are read back from the table rather than through the service, so the check
  // covers what was really stored.
  IPtr<IServiceEleveHistorique> s = E.Service<IServiceEleveHistorique>();
  uint32_t h = 0;
  s->Creer(u"Martin", u"Zoé", 38000.0, u"123456789AB", h);
  const TypeEleveHistorique& r = E.Base->XiEleveHistorique()->Article(h);
  EXPECT_EQ(r.Nom, u"Martin");
  EXPECT_EQ(r.Prenom, u"Zoé");
  EXPECT_EQ(r.DateDeNaissance, 38000.0);
  EXPECT_EQ(r.NumeroNational, u"123456789AB");
  // This single entry is what blocks the deletion. Once it is removed below, the same call on the
  // same number succeeds, which shows that the refusal came from the reference and nothing else.
  const uint32_t LNomme = Historique(EH_EleveHistorique, h, 2021);
  EXPECT_ANY_THROW(s->Supprimer(h));
  EXPECT_TRUE(E.Base->XiEleveHistorique()->ArticleExiste(h));
  E.Base->XiHistorique()->Supprimer(LNomme);
  s->Supprimer(h);
  EXPECT_FALSE(E.Base->XiEleveHistorique()->ArticleExiste(h));
}

// The whole record: other logins refused, the photo and import logins the
// client names ignored, contact details of another owner refused.
TEST_F(Eleve, ModifierSurModele) {
  const uint32_t a = E.Creer(u"Alpha");
  const uint32_t b = E.Creer(u"Beta");
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  // The contact details are attached to b directly in the table, so that a real, existing record
  // with another owner can be named in a's model further down.
  const uint32_t LCoordB = E.Base->XiCoordonnees()->CreerArticle(c);
  TypeEleve eb = E.Eleve(b);
  eb.NumeroCoordonnees = LCoordB;
  T()->Modifier(b, eb);
  // A copy, not a reference: it has to stay as it was while the calls below try to change the
  // pupil, since the results are compared with it.
  const TypeEleve LAvant = E.Eleve(a);
  // Takes the model by value, so a caller's m is left alone, and returns it as the service left
  // it. The service writes into the model it receives, which the check on LRendu relies on.
  auto Modifier = [&](TypeEleve m) {
    E.Eleves()->ModifierSurModele(a, m, false, false, false, false, false);
    return m;
  };
  // Each row changes one login number to something other than the stored one. For the
  // single-sign-on login the stored number is 0, as creation makes none, so 7 is a change too.
  const struct {
    const char* Cas;
    std::function<void(TypeEleve&)> Changer;
    const char16_t* Message;
  } KRefus[] = {
      {"autre authentifiant", [](TypeEleve& m) { m.NumeroAuthentifiant += 100; },
       u"Modification illicite"},
      {"autre authentifiant ENT", [](TypeEleve& m) { m.NumeroAuthentifiantENT += 100; },
       u"Modification illicite"},
      {"autre authentifiant CAS", [](TypeEleve& m) { m.NumeroAuthentifiantCAS = 7; },
       u"Modification illicite"},
  };
  for (const auto& k : KRefus) {
    SCOPED_TRACE(k.Cas);
    TypeEleve m = LAvant;
    // A harmless change travels with each illicit one. If the service wrote part of the record
    // before refusing, Prenom2 would show it.
    m.Prenom2 = u"changé";
    k.Changer(m);
    // A try block rather than EXPECT_THROW, because the message is compared as well as the type.
    // An exception of another type is not caught here and fails the test.
    try {
      Modifier(m);
      ADD_FAILURE() << "accepté";
    } catch (const EArgumentInvalide& x) {
      EXPECT_EQ(x.Message(), k.Message);
    }
    EXPECT_EQ(E.Eleve(a).Prenom2, LAvant.Prenom2);
  }

  {
    TypeEleve m = LAvant;
    m.NumeroCoordonnees = LCoordB;
    // Contact details of another pupil are refused with EResultat, not with the EArgumentInvalide
    // of the login rows. Neither pupil's link may have moved afterwards.
    EXPECT_THROW(Modifier(m), EResultat);
    EXPECT_EQ(E.Eleve(a).NumeroCoordonnees, LAvant.NumeroCoordonnees);
    EXPECT_EQ(E.Eleve(b).NumeroCoordonnees, LCoordB);
  }

  TypeEleve m = LAvant;
  m.Prenom2 = u"Claude";
  m.NumeroFichierExternePhoto = 55;
  // These are b's real logins, existing records, so their being ignored cannot be put down to an
  // unknown number. Unlike the three logins above, these fields do not refuse the record: the call
  // goes through and Prenom2 is written.
  m.NumeroAuthentifiantIManuel = E.Eleve(b).NumeroAuthentifiant;
  m.NumeroAuthentifiantImportENT = E.Eleve(b).NumeroAuthentifiantENT;
  // The Ident is the table's to give. The client's 9999 is dropped and the stored one kept.
  m.Ident = 9999;
  const TypeEleve LRendu = Modifier(m);
  EXPECT_EQ(E.Eleve(a).Prenom2, u"Claude");
  EXPECT_EQ(E.Eleve(a).NumeroFichierExternePhoto, LAvant.NumeroFichierExternePhoto);
  EXPECT_EQ(E.Eleve(a).NumeroAuthentifiantIManuel, LAvant.NumeroAuthentifiantIManuel);
  EXPECT_EQ(E.Eleve(a).NumeroAuthentifiantImportENT, LAvant.NumeroAuthentifiantImportENT);
  EXPECT_EQ(E.Eleve(a).Ident, LAvant.Ident);
  // The returned model holds the stored photo number, not the 55 that was sent: the caller gets
  // back the record as it now is.
  EXPECT_EQ(LRendu.NumeroFichierExternePhoto, LAvant.NumeroFichierExternePhoto);

  uint32_t LInconnu = T()->DernierIdent() + 50;
  TypeEleve LVide;
  EXPECT_THROW(E.Eleves()->ModifierSurModele(LInconnu, LVide, false, false, false, false, false),
               EExceptionArticleInexistant);
}

TEST_F(Eleve, ImposerIdPrv) {
  // The largest value of a uint32_t stands for "no identifier". Zero cannot be used in its place
  // in these checks.
  constexpr uint32_t KSans = 4294967295u;
  const uint32_t a = E.Creer(u"A"), b = E.Creer(u"B"), c = E.Creer(u"C");
  E.Eleves()->ModifierIdPrv(b, 42);
  E.Eleves()->ModifierIdPrv(c, KSans);
  // Imposing takes the identifier away from whoever holds it: a gets 42 and b, its former holder,
  // falls back to none. ModifierIdPrv is used beforehand just to set up the holders.
  E.Eleves()->ImposerIdPrv(a, 42);
  EXPECT_EQ(E.Eleve(a).IdPrv, 42u);
  EXPECT_EQ(E.Eleve(b).IdPrv, KSans);
  // No identifier is no one's: the others keep theirs.
  E.Eleves()->ModifierIdPrv(b, KSans);
  E.Eleves()->ImposerIdPrv(a, KSans);
  EXPECT_EQ(E.Eleve(a).IdPrv, KSans);
  EXPECT_EQ(E.Eleve(b).IdPrv, KSans);
  EXPECT_EQ(E.Eleve(c).IdPrv, KSans);
}

// One field holds two states. An assigned identifier is stored as it is; a reserved one is stored
// with 100000 added, while the caller receives it without the offset. A reservation answered as 12
// is thus stored as 100012.
TEST_F(Eleve, ReserverIdPrvSiNonAttribue) {
  constexpr uint32_t KSans = 4294967295u;
  const uint32_t a = E.Creer(u"A"), b = E.Creer(u"B");
  uint32_t LTrouve = 0;
  // Assigned: the answer, nothing written.
  E.Eleves()->ModifierIdPrv(a, 7);
  E.Eleves()->ReserverIdPrvSiNonAttribue(a, LTrouve);
  EXPECT_EQ(LTrouve, 7u);
  EXPECT_EQ(E.Eleve(a).IdPrv, 7u);
  // None: its Ident, reserved.
  E.Eleves()->ModifierIdPrv(b, KSans);
  E.Eleves()->ReserverIdPrvSiNonAttribue(b, LTrouve);
  EXPECT_EQ(LTrouve, E.Eleve(b).Ident);
  EXPECT_EQ(E.Eleve(b).IdPrv, LTrouve + 100000);
  // Its candidate held by another: a free draw, reserved.
  E.Eleves()->ModifierIdPrv(b, 7 + 100000);
  E.Eleves()->ReserverIdPrvSiNonAttribue(b, LTrouve);
  EXPECT_NE(LTrouve, 7u);
  // A drawn number has to stay below 100000: at or above it, an assigned value could not be told
  // from a reserved one.
  EXPECT_LT(LTrouve, 100000u);
  EXPECT_EQ(E.Eleve(b).IdPrv, LTrouve + 100000);
}

// The setter table, row by row: the value set and what it carries along.
TEST_F(Eleve, Setters) {
  TypeRaisonNonCotisationMutuelle rr;
  E.Base->XiRaisonNonCotisationMutuelle()->ValeursParDefaut(rr);
  // The reason and the exam must be real rows: the cases below give their numbers to pupils, and
  // the lambdas that use them capture them by reference.
  const uint32_t LRaison = E.Base->XiRaisonNonCotisationMutuelle()->CreerArticle(rr);
  TypeExamenScolaire x;
  E.Base->XiExamenScolaire()->ValeursParDefaut(x);
  x.LibelleCourt = x.Abreviation = u"DNB";
  const uint32_t LExamen = E.Refs.Creer(E.Base->XiExamenScolaire(), x);
  // Each row has three steps: Avant edits a copy of the pupil that is written through the table,
  // Appel makes the service call, Verifier reads the result. Because Avant goes round the service,
  // a starting state can be set without setting off the side effects under test.
  const struct {
    const char* Cas;
    std::function<void(TypeEleve&)> Avant;  // written before the call
    std::function<void(IServiceEleve&, uint32_t)> Appel;
    std::function<void(const TypeEleve&)> Verifier;
  } KCas[] = {
      {"ASSR1 non efface la date", [](TypeEleve& e) { e.Attestations.DateASSR1 = 45000; },
       [](IServiceEleve& s, uint32_t n) { s.ModifierASSR1(n, TE_Non); },
       [](const TypeEleve& e) {
         // Certificate and date go together: answering no resets the 45000 written beforehand to
         // 0. The next row shows that yes keeps it, and the PSC1 row that unknown clears the date
         // as well.
         EXPECT_EQ(e.Attestations.ASSR1, TE_Non);
         EXPECT_EQ(e.Attestations.DateASSR1, 0);
       }},
      {"ASSR1 oui garde la date", [](TypeEleve& e) { e.Attestations.DateASSR1 = 45000; },
       [](IServiceEleve& s, uint32_t n) { s.ModifierASSR1(n, TE_Oui); },
       [](const TypeEleve& e) { EXPECT_EQ(e.Attestations.DateASSR1, 45000); }},
      {"PSC1 inconnu efface la date", [](TypeEleve& e) { e.Attestations.DatePSC1 = 45000; },
       [](IServiceEleve& s, uint32_t n) { s.ModifierPSC1(n, TE_Inconnu); },
       [](const TypeEleve& e) { EXPECT_EQ(e.Attestations.DatePSC1, 0); }},
      {"cotisation oui efface la raison",
       [&](TypeEleve& e) {
         // The pair is written directly: a "no" with its reason. Paying the contribution makes the
         // reason meaningless, so the setter must reset it to 0. In the opposite direction, giving
         // a reason turns a yes into a no, but reason 0 leaves it alone.
         e.CotisationMutuelle = TE_Non;
         e.NumeroRaisonNonCotisationMutuelle = LRaison;
       },
       [](IServiceEleve& s, uint32_t n) { s.ModifierCotisationMutuelle(n, TE_Oui); },
       [](const TypeEleve& e) {
         EXPECT_EQ(e.CotisationMutuelle, TE_Oui);
         EXPECT_EQ(e.NumeroRaisonNonCotisationMutuelle, 0u);
       }},
      {"une raison met la cotisation à non", [](TypeEleve& e) { e.CotisationMutuelle = TE_Oui; },
       [&](IServiceEleve& s, uint32_t n) { s.ModifierRaisonNonCotisationMutuelle(n, LRaison); },
       [](const TypeEleve& e) { EXPECT_EQ(e.CotisationMutuelle, TE_Non); }},
      {"raison 0 laisse la cotisation", [](TypeEleve& e) { e.CotisationMutuelle = TE_Oui; },
       [](IServiceEleve& s, uint32_t n) { s.ModifierRaisonNonCotisationMutuelle(n, 0); },
       [](const TypeEleve& e) { EXPECT_EQ(e.CotisationMutuelle, TE_Oui); }},
      {"redoublant, dans la scolarité active", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierRedoublant(n, true); },
       [](const TypeEleve& e) { EXPECT_TRUE(e.ScolariteActive.Redoublant); }},
      {"sexe, dans la naissance", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierSexe(n, true); },
       [](const TypeEleve& e) { EXPECT_TRUE(e.InfoNaissance.Sexe); }},
      {"prénom rogné", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierPrenom(n, u" Zoé\t"); },
       [](const TypeEleve& e) { EXPECT_EQ(e.Prenom, u"Zoé"); }},
      {"fin de la scolarité précédente, pas l'active", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierDateFinScolaritePrecedente(n, 45100); },
       [](const TypeEleve& e) {
         // The previous and the active schooling have fields of the same name. Checking that the
         // active one is still 0 catches a setter that writes into the wrong block.
         EXPECT_EQ(e.ScolaritePrecedente.DateFinScolarite, 45100);
         EXPECT_EQ(e.ScolariteActive.DateFinScolarite, 0);
       }},
      {"rencontres séparées, dans les attestations", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierRencontresSepareesDesResponsables(n, true); },
       [](const TypeEleve& e) { EXPECT_TRUE(e.Attestations.RencontresSepareesDesResponsables); }},
      {"APS et sa date", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) {
         // The state goes in before its date. The ASSR1 and PSC1 rows show that a state other than
         // yes resets the date, so a date is set last.
         s.ModifierAPS(n, TE_Oui);
         s.ModifierDateAPS(n, 45200);
       },
       [](const TypeEleve& e) {
         EXPECT_EQ(e.Attestations.APS, TE_Oui);
         EXPECT_EQ(e.Attestations.DateAPS, 45200);
       }},
      {"second prénom rogné", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierPrenom2(n, u"  Anne "); },
       [](const TypeEleve& e) { EXPECT_EQ(e.Prenom2, u"Anne"); }},
      {"histoire des arts sans examen : rien", [](TypeEleve& e) { e.NumeroExamenScolaire = 0; },
       [](IServiceEleve& s, uint32_t n) { s.ModifierOptionHistoireDesArts(n, true); },
       [](const TypeEleve& e) { EXPECT_FALSE(e.OptionHistoireDesArts); }},
      {"histoire des arts avec examen", [&](TypeEleve& e) { e.NumeroExamenScolaire = LExamen; },
       [](IServiceEleve& s, uint32_t n) { s.ModifierOptionHistoireDesArts(n, true); },
       [](const TypeEleve& e) { EXPECT_TRUE(e.OptionHistoireDesArts); }},
      {"classe de l'année précédente", [](TypeEleve&) {},
       [](IServiceEleve& s, uint32_t n) { s.ModifierNomClasseScolaritePrecedente(n, u"4B"); },
       [](const TypeEleve& e) { EXPECT_EQ(e.ScolaritePrecedente.NomClasse, u"4B"); }},
  };
  int LRang = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Every row gets a new pupil, so no row sees what another wrote. The counter makes the names
    // differ (S1, S2 and so on), since a pupil with the same name, first name and birth date as an
    // existing one cannot be created.
    const uint32_t n = E.Creer(u"S" + U(std::to_string(++LRang)));
    TypeEleve e = E.Eleve(n);
    c.Avant(e);
    T()->Modifier(n, e);
    c.Appel(*E.Eleves(), n);
    // The pupil is read again after the call; the local e still holds the state from before it.
    c.Verifier(E.Eleve(n));
  }
}

// Both certificates from one level; the dates stay. A level beyond the last
// is refused, nothing written.
TEST_F(Eleve, ModifierNiveauASSR) {
  // The level is not cumulative: ASSR_Niveau2 sets the second certificate alone and puts the first
  // to unknown, not to yes or no. Only ASSR_Tous gives both.
  const struct {
    TypeNiveauASSR Niveau;
    Type3Etats ASSR1, ASSR2;
  } KCas[] = {
      {ASSR_Aucun, TE_Inconnu, TE_Inconnu},
      {ASSR_Niveau1, TE_Oui, TE_Inconnu},
      {ASSR_Niveau2, TE_Inconnu, TE_Oui},
      {ASSR_Tous, TE_Oui, TE_Oui},
  };
  int LRang = 0;
  // Both certificates start at TE_Non, a value no row expects, so leaving one untouched is
  // noticed. The two dates differ by one so that an exchange between them would show too.
  auto Preparer = [&](const UString& ANom) {
    const uint32_t n = E.Creer(ANom + U(std::to_string(++LRang)));
    TypeEleve e = E.Eleve(n);
    e.Attestations.ASSR1 = e.Attestations.ASSR2 = TE_Non;
    e.Attestations.DateASSR1 = 45000;
    e.Attestations.DateASSR2 = 45001;
    T()->Modifier(n, e);
    return n;
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(static_cast<int>(c.Niveau));
    // One pupil goes through the single setter and two through the array setter, and all three
    // must end alike. Braced initialisation evaluates from left to right, so the first names are
    // Seul1, T12 and T23.
    const std::vector<uint32_t> LEleves = {Preparer(u"Seul"), Preparer(u"T1"), Preparer(u"T2")};
    E.Eleves()->ModifierNiveauASSR(LEleves[0], c.Niveau);
    const std::vector<uint32_t> LTableau = {LEleves[1], LEleves[2]};
    auto r = Supports<IResultatOperationTableau>(E.Eleves()->ModifierNiveauASSRTableau(
        LTableau, c.Niveau, OOT_ContinuerSiErreurRetourSucces));
    // Supports can yield a null pointer, and the next line dereferences the result.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetNbSucces(), 2);
    for (uint32_t n : LEleves) {
      const TypeAttestationsEleve& a = E.Eleve(n).Attestations;
      EXPECT_EQ(a.ASSR1, c.ASSR1);
      EXPECT_EQ(a.ASSR2, c.ASSR2);
      // Here the dates stay even when a certificate becomes unknown, unlike with ModifierASSR1,
      // which clears its date on a no. The two ways of setting a certificate are not
      // interchangeable.
      EXPECT_EQ(a.DateASSR1, 45000);
      EXPECT_EQ(a.DateASSR2, 45001);
    }
  }
  const uint32_t n = Preparer(u"Hors");
  // The cast makes the first value past the last level, which the enumeration has no name for. The
  // service has to check the range itself, since the type does not stop such a value.
  EXPECT_THROW(E.Eleves()->ModifierNiveauASSR(n, static_cast<TypeNiveauASSR>(ASSR_Tous + 1)),
               EArgumentInvalide);
  EXPECT_EQ(E.Eleve(n).Attestations.ASSR1, TE_Non);
  EXPECT_EQ(E.Eleve(n).Attestations.ASSR2, TE_Non);
}

// The previous year's establishment and MEF are written only when they
// change: the same value again leaves the pupil's row untouched.
TEST_F(Eleve, AnneePrecedenteEcriteSeulementQuandElleChange) {
  // Counts the rows modified in the table it is attached to. It keeps no copy for transactions and
  // does nothing on rollback, so N counts writes made, including any undone later.
  class TCompteurModifications : public THookXi {
   public:
    using THookXi::THookXi;
    void ApresModification(uint32_t) override { ++N; }
    std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
    void Rollback(TCopieHookXi*) override {}
    void Commit(TCopieHookXi*) override {}
    int N = 0;
  };
  TypeEtablissement LEtab;
  E.Base->XiEtablissement()->ValeursParDefaut(LEtab);
  LEtab.Nom = u"Collège Jean Moulin";
  const uint32_t LEtablissement = E.Refs.Creer(E.Base->XiEtablissement(), LEtab);
  TypeMEF m;
  E.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"3EME";
  const uint32_t LMEF = E.Refs.Creer(E.Base->XiMEF(), m);
  const uint32_t n = E.Creer(u"Precedente");
  // Not reference counted, so the test owns it: it must be removed from the table before it is
  // destroyed at the end, or the table would keep a pointer to a dead hook. It is attached after
  // the creation, whose writes do not concern it.
  auto* LCompteur = CreerNonCompte<TCompteurModifications>(T());
  T()->AjouterHook(LCompteur);
  IPtr<IServiceEleve> s = E.Eleves();
  const std::vector<uint32_t> LSeul = {n};
  const auto A = OOT_AnnulerSiErreur;
  // The rows share one pupil and their order matters. The first sets the establishment and the
  // second puts it back to 0; the MEF pair does the same. Run first, a row with 0 would find
  // nothing to change and its write would not be counted.
  const struct {
    const char* Cas;
    std::function<void(uint32_t)> Poser;
    uint32_t Valeur;
    std::function<uint32_t(const TypeEleve&)> Lire;
  } KCas[] = {
      {"établissement", [&](uint32_t v) { s->ModifierEtablissementAnneePrecedente(n, v); },
       LEtablissement,
       [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroEtablissement; }},
      {"établissement, tableau",
       [&](uint32_t v) { s->ModifierEtablissementAnneePrecedenteTableau(LSeul, v, A); }, 0,
       [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroEtablissement; }},
      {"MEF", [&](uint32_t v) { s->ModifierMEFScolaritePrecedente(n, v); }, LMEF,
       [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroMEF; }},
      {"MEF, tableau", [&](uint32_t v) { s->ModifierMEFScolaritePrecedenteTableau(LSeul, v, A); },
       0, [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroMEF; }},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // The count is taken afresh for each row, as the hook goes on adding up across rows. The first
    // Poser must add exactly one and the second nothing, with the value right both times.
    const int LAvant = LCompteur->N;
    c.Poser(c.Valeur);
    EXPECT_EQ(c.Lire(E.Eleve(n)), c.Valeur);
    EXPECT_EQ(LCompteur->N, LAvant + 1);
    c.Poser(c.Valeur);
    EXPECT_EQ(c.Lire(E.Eleve(n)), c.Valeur);
    EXPECT_EQ(LCompteur->N, LAvant + 1);
  }
  T()->RetirerHook(LCompteur);
  LCompteur->Detruire();
}

TEST_F(Eleve, SettersRefusent) {
  const uint32_t n = E.Creer(u"R");
  // Beyond the last number given out, so it names no pupil.
  const uint32_t LInconnu = T()->DernierIdent() + 50;
  EXPECT_THROW(E.Eleves()->ModifierAppel(LInconnu, true), EExceptionArticleInexistant);
  EXPECT_THROW(E.Eleves()->ModifierDernierEtablissement(n, 777), EExceptionArticleInexistant);
  EXPECT_THROW(E.Eleves()->ModifierEleveGEP(n, 777), EExceptionArticleInexistant);
  // The numbers of the setters' reference lists: an article or 0.
  const std::vector<std::function<void(uint32_t)>> KReferences = {
      [&](uint32_t v) { E.Eleves()->ModifierVilleNaissance(n, v); },
      [&](uint32_t v) { E.Eleves()->ModifierRegimeSortie(n, v); },
      [&](uint32_t v) { E.Eleves()->ModifierEtablissementAnneePrecedente(n, v); },
      [&](uint32_t v) { E.Eleves()->ModifierStatutEleveScolaritePrecedente(n, v); },
  };
  const TypeEleve LAvant = E.Eleve(n);
  for (const auto& f : KReferences) EXPECT_THROW(f(777), EExceptionArticleInexistant);
  EXPECT_EQ(E.Eleve(n).InfoNaissance.NumeroVilleNaissance,
            LAvant.InfoNaissance.NumeroVilleNaissance);
  EXPECT_EQ(E.Eleve(n).ScolariteActive.NumeroRegimeSortie,
            LAvant.ScolariteActive.NumeroRegimeSortie);
  // Zero is accepted where 777 is refused: it means "none" and is how a reference is cleared.
  E.Eleves()->ModifierDernierEtablissement(n, 0);
  EXPECT_EQ(E.Eleve(n).NumeroDernierEtablissement, 0u);
}

// Three pupils under the continuing policy that reports successes: all
// changed, no success counted.
TEST_F(Eleve, TableauSansCompte) {
  TypeEleveGEP g;
  E.Base->XiEleveGEP()->ValeursParDefaut(g);
  const uint32_t LGep = E.Refs.Creer(E.Base->XiEleveGEP(), g);
  const std::vector<uint32_t> LEleves = {E.Creer(u"T1"), E.Creer(u"T2"), E.Creer(u"T3")};
  // This array setter changes every pupil and yet reports 0 successes and 0 errors. Its count
  // therefore says nothing about what was changed; a caller who needs to know has to read the
  // pupils.
  auto r = Supports<IResultatOperationTableau>(
      E.Eleves()->ModifierEleveGEPTableau(LEleves, LGep, OOT_ContinuerSiErreurRetourSucces));
  for (uint32_t n : LEleves) EXPECT_EQ(E.Eleve(n).NumeroEleveGEP, LGep);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_EQ(r->GetNbErreurs(), 0);
  // Beside it, a row that counts.
  auto LCompte = Supports<IResultatOperationTableau>(
      E.Eleves()->ModifierRedoublantTableau(LEleves, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(LCompte);
  EXPECT_EQ(LCompte->GetNbSucces(), 3);
}

// The pupils of two base establishments move to a third; a pupil of
// another stays. An unknown destination refuses every pupil, with the
// step's message.
TEST_F(Eleve, TransfererDEtablissementsVersEtablissement) {
  // Creates a base establishment and returns its number. The rank is given explicitly over the
  // defaults.
  auto EtablissementBase = [&] {
    TypeEtablissementBase b;
    E.Base->XiEtablissementBase()->ValeursParDefaut(b);
    b.Rang = Et_Secondaire;
    return E.Refs.Creer(E.Base->XiEtablissementBase(), b);
  };
  // Four establishments with fixed parts: 0 and 1 are the sources, 2 is the one that must not be
  // touched, and 3 is the destination. Pupil i starts in establishment i.
  const std::vector<uint32_t> LEtablissements = {EtablissementBase(), EtablissementBase(),
                                                 EtablissementBase(), EtablissementBase()};
  std::vector<uint32_t> LEleves;
  for (size_t i = 0; i < 3; ++i) {
    LEleves.push_back(E.Creer(U("Transfert " + std::to_string(i))));
    E.Eleves()->ModifierNumeroDefautEtablissementBase(LEleves[i], LEtablissements[i]);
  }
  // The first source is listed twice on purpose: a repeated source must neither fail nor stop the
  // others from being handled.
  const std::vector<uint32_t> LSources = {LEtablissements[0], LEtablissements[1],
                                          LEtablissements[0]};
  E.Eleves()->TransfererDEtablissementsVersEtablissement(LEtablissements[3], LSources);
  EXPECT_EQ(E.Eleve(LEleves[0]).NumeroDefautEtablissementBase, LEtablissements[3]);
  EXPECT_EQ(E.Eleve(LEleves[1]).NumeroDefautEtablissementBase, LEtablissements[3]);
  EXPECT_EQ(E.Eleve(LEleves[2]).NumeroDefautEtablissementBase, LEtablissements[2]);

  const std::vector<uint32_t> LTroisieme = {LEtablissements[2]};
  // The source holds a pupil, so the transfer has something to attempt and the unknown destination
  // is really met. The step turns the failure into its own exception and message, which is what a
  // caller sees.
  try {
    E.Eleves()->TransfererDEtablissementsVersEtablissement(LEtablissements[3] + 50, LTroisieme);
    ADD_FAILURE() << "transfert vers un établissement inconnu accepté";
  } catch (const EEtapeRefusee& x) {
    EXPECT_EQ(x.Message(), u"Eleve non transferé vers un autre établissement");
  }
  // The refused pupil is still in its establishment, not left without one.
  EXPECT_EQ(E.Eleve(LEleves[2]).NumeroDefautEtablissementBase, LEtablissements[2]);
}

// The array setters the deletions of countries, towns, MEFs and national
// divisions call: each field set on every pupil, a number of no row or a
// division name of none refused with nothing changed; the countries' deletion
// clears both of the pupils' countries through them.
TEST_F(Eleve, TableauxDeNaissanceMEFEtDivision) {
  TypePays p;
  E.Base->XiPays()->ValeursParDefaut(p);
  p.Nom = u"Italie";
  p.Nationalite = u"italienne";
  const uint32_t LPays = E.Refs.Creer(E.Base->XiPays(), p);
  TypeVille v;
  E.Base->XiVille()->ValeursParDefaut(v);
  v.Libelle = u"Turin";
  const uint32_t LVille = E.Refs.Creer(E.Base->XiVille(), v);
  TypeMEF m;
  E.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"2GT";
  const uint32_t LMEF = E.Refs.Creer(E.Base->XiMEF(), m);
  TypeDivisionGEP d;
  E.Base->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"2NDE1";
  // Its number is not kept: a pupil refers to a national division by name, so the setter below
  // receives the text "2NDE1".
  E.Refs.Creer(E.Base->XiDivisionGEP(), d);
  const std::vector<uint32_t> LEleves = {E.Creer(u"Naissance1"), E.Creer(u"Naissance2")};
  const auto A = OOT_AnnulerSiErreur;
  IPtr<IServiceEleve> s = E.Eleves();
  s->ModifierPaysNationaliteTableau(LEleves, LPays, A);
  s->ModifierPaysNaissanceTableau(LEleves, LPays, A);
  s->ModifierVilleNaissanceTableau(LEleves, LVille, A);
  s->ModifierMEFScolariteActiveTableau(LEleves, LMEF, A);
  s->ModifierMEFScolaritePrecedenteTableau(LEleves, LMEF, A);
  s->ModifierNomDivisionGEPTableau(LEleves, u"2NDE1", A);
  // The active and the previous MEF received the same value through two setters, as did the two
  // countries. Reading all the fields on both pupils shows that each setter reached its own.
  for (uint32_t n : LEleves) {
    const TypeEleve e = E.Eleve(n);
    EXPECT_EQ(e.InfoNaissance.NumeroPaysNat, LPays);
    EXPECT_EQ(e.InfoNaissance.NumeroPaysNaissance, LPays);
    EXPECT_EQ(e.InfoNaissance.NumeroVilleNaissance, LVille);
    EXPECT_EQ(e.ScolariteActive.NumeroMEF, LMEF);
    EXPECT_EQ(e.ScolaritePrecedente.NumeroMEF, LMEF);
    EXPECT_EQ(e.NomDivisionGEP, u"2NDE1");
  }

  // Each element refused, the first refusal ending the array.
  EXPECT_THROW(s->ModifierPaysNaissanceTableau(LEleves, LPays + 50, A), EResultat);
  EXPECT_THROW(s->ModifierMEFScolariteActiveTableau(LEleves, LMEF + 50, A), EResultat);
  EXPECT_THROW(s->ModifierNomDivisionGEPTableau(LEleves, u"3EME9", A), EResultat);
  // Read on the first pupil, the one a partly applied array would have changed before stopping.
  EXPECT_EQ(E.Eleve(LEleves[0]).NomDivisionGEP, u"2NDE1");
  EXPECT_EQ(E.Eleve(LEleves[0]).ScolariteActive.NumeroMEF, LMEF);

  // Both pupils name this country twice, as nationality and as country of birth. Both links must
  // be cleared, since the row they name is gone.
  E.Service<IServicePays>()->Supprimer(LPays);
  EXPECT_FALSE(E.Base->XiPays()->ArticleExiste(LPays));
  for (uint32_t n : LEleves) {
    EXPECT_EQ(E.Eleve(n).InfoNaissance.NumeroPaysNat, 0u);
    EXPECT_EQ(E.Eleve(n).InfoNaissance.NumeroPaysNaissance, 0u);
  }
}

// Gives the pupil a new login of the kind asked for and leaves the other kinds alone. For GAut_CAS
// no login is made, so the number stays 0 and the call does not fail.
TEST_F(Eleve, AffecterAuthentifiantInitialDeGenre) {
  const uint32_t n = E.Creer(u"Login");
  const TypeEleve LAvant = E.Eleve(n);
  E.Eleves()->AffecterAuthentifiantInitialDeGenre(n, GAut_Nebrix);
  EXPECT_NE(E.Eleve(n).NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(E.Eleve(n).NumeroAuthentifiant));
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiantENT, LAvant.NumeroAuthentifiantENT);
  E.Eleves()->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiantCAS, 0u);
}

// Deleting a pupil's login through the logins' service: the pupil gets a
// fresh one of the same kind first, then the record goes.
TEST_F(Eleve, SuppressionDUnAuthentifiantDetenu) {
  const uint32_t n = E.Creer(u"Detenu");
  const TypeEleve LAvant = E.Eleve(n);
  // The login is in use, yet the deletion is not refused. The replacement has to come before the
  // record goes, otherwise the pupil would for a moment name a login that no longer exists.
  E.Service<IServiceAuthentifiant>()->Supprimer(LAvant.NumeroAuthentifiantENT);
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LAvant.NumeroAuthentifiantENT));
  // Fatal, since the next check reads the new record. The kind is checked too: a replacement of
  // another kind would fill the field with an unusable login.
  ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(E.Eleve(n).NumeroAuthentifiantENT));
  EXPECT_EQ(
      E.Base->XiAuthentifiant()->Article(E.Eleve(n).NumeroAuthentifiantENT).GenreAuthentifiant,
      GAut_ENT);
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
}

// The national import's creation from a whole record: the pupil's own
// logins and new contact details, whatever the client's model names; the
// model comes back with them.
TEST_F(Eleve, CreerEtModifierSurModeleAvecCoordonnees) {
  const uint32_t LAutre = E.Creer(u"Autre");
  TypeEleve m;
  T()->InitialiserArticle(&m);
  m.Nom = u" Import ";
  m.Prenom = u"Ines";
  m.InfoNaissance.Date = 39999;
  // Another pupil's real login. In a whole-record change this would be refused; at creation it is
  // replaced by a login made for the new pupil.
  m.NumeroAuthentifiant = E.Eleve(LAutre).NumeroAuthentifiant;
  m.NumeroFichierExternePhoto = 77;
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = u"1 place";
  uint32_t n = 0;
  // Both the model and the number are outputs. The model comes back with the login and the other
  // values the service chose, so the caller can go on working with it.
  E.Eleves()->CreerSurModeleAvecCoordonnees(m, c, n);
  ASSERT_NE(n, 0u);
  const TypeEleve& e = E.Eleve(n);
  EXPECT_EQ(e.Nom, u"Import");
  EXPECT_NE(e.NumeroAuthentifiant, E.Eleve(LAutre).NumeroAuthentifiant);
  EXPECT_EQ(e.NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(m.NumeroAuthentifiant, e.NumeroAuthentifiant);
  ASSERT_NE(e.NumeroCoordonnees, 0u);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(e.NumeroCoordonnees).Adresse1, u"1 place");
  // This way of creating a pupil also makes its exam record, as the plain creation does.
  EXPECT_EQ(InfosBrevetDe(n).size(), 1u);

  // The rewrite keeps the pupil's contact-details record, rewritten.
  const uint32_t LCoordonnees = e.NumeroCoordonnees;
  // The second model is read from the pupil as stored, so its logins match and the change is not
  // taken for an illicit one. The first model's other values are not reused.
  TypeEleve m2 = E.Eleve(n);
  m2.Prenom2 = u"Eve";
  c.Adresse1 = u"2 place";
  E.Eleves()->ModifierSurModeleAvecCoordonnees(n, m2, c, false, false, false, false, false);
  // The number must be the same as before: the service rewrites the existing contact record. A new
  // one at each import would leave the former without an owner.
  EXPECT_EQ(E.Eleve(n).NumeroCoordonnees, LCoordonnees);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(LCoordonnees).Adresse1, u"2 place");
  EXPECT_EQ(E.Eleve(n).Prenom2, u"Eve");
}

// A model naming another single-sign-on login: "Modification illicite", and
// the contact details the variant had already rewritten are as they were.
TEST_F(Eleve, ModificationIlliciteRendLesCoordonnees) {
  const uint32_t n = E.Creer(u"Illicite");
  // Gives the pupil a contact record with a known address, the value that has to come back after
  // the refusal.
  E.Eleves()->ModifierAdresse1(n, u"1 rue Basse");
  const uint32_t LCoordonnees = E.Eleve(n).NumeroCoordonnees;
  ASSERT_NE(LCoordonnees, 0u);
  TypeEleve m = E.Eleve(n);
  m.NumeroAuthentifiantCAS = 7;
  // A copy of the stored record with another address, so the only difference a failed rollback
  // could leave is the street.
  TypeCoordonnees c = E.Base->XiCoordonnees()->Article(LCoordonnees);
  c.Adresse1 = u"2 rue Haute";
  try {
    E.Eleves()->ModifierSurModeleAvecCoordonnees(n, m, c, false, false, false, false, false);
    ADD_FAILURE() << "accepté";
  } catch (const EArgumentInvalide& x) {
    EXPECT_EQ(x.Message(), u"Modification illicite");
  }
  EXPECT_EQ(E.Eleve(n).NumeroCoordonnees, LCoordonnees);
  // The contact details and the pupil stand or fall together: the refusal concerns the login, but
  // the address is back to its first value as well.
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(LCoordonnees).Adresse1, u"1 rue Basse");
}

// Each historic pupil comes back with its history; a number of none is
// skipped; a failing one is journalled by its Ident, not its names.
TEST_F(Eleve, ReintegrerLesAnciensEleves) {
  // Registered in place of the event journal, so that the lines written during the call can be
  // read from LJournaux->Lignes.
  IPtr<essai::TJournauxTransEssai> LJournaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  const uint32_t h1 = EleveHistorique(u"Ancien", u"Un", 38000);
  const uint32_t LHistorique = Historique(EH_EleveHistorique, h1, 2018);
  // Its namesake already is a pupil: its creation fails.
  E.Creer(u"Double", u"Deux", 38001);
  const uint32_t h2 = EleveHistorique(u"Double", u"Deux", 38001);
  const uint32_t LInconnu = E.Base->XiEleveHistorique()->DernierIdent() + 40;
  // The unknown number sits between the two others, so h2 is reached only if the service goes on
  // past it. Under OOT_ContinuerSiErreur the failure of h2 does not come back as an exception.
  const std::vector<uint32_t> LNumeros = {h1, LInconnu, h2};
  E.Eleves()->ReintegrerLesAnciensEleves(LNumeros, OOT_ContinuerSiErreur);
  const uint32_t n = T()->TrouverParNomPrenomDate(u"Ancien", u"Un", 38000);
  // A search without result gives 0, which names no pupil and must not be used as a number below.
  ASSERT_NE(n, 0u);
  EXPECT_EQ(E.Base->XiHistorique()->Article(LHistorique).NumeroEleve, n);
  EXPECT_FALSE(E.Base->XiEleveHistorique()->ArticleExiste(h1));
  // The failed one stays among the historic pupils, so its data are not lost and it can be tried
  // again.
  EXPECT_TRUE(E.Base->XiEleveHistorique()->ArticleExiste(h2));
  // One line for h2 and none for the unknown number, which is skipped without a trace.
  ASSERT_EQ(LJournaux->Lignes.size(), 1u);
  const UString& LLigne = LJournaux->Lignes[0];
  // The Ident is looked for in its decimal form. It is enough to find the record again, and the
  // check after it makes sure that the pupil's name is not written in the journal.
  EXPECT_NE(LLigne.find(U(std::to_string(E.Base->XiEleveHistorique()->GetIdent(h2)))),
            UString::npos);
  EXPECT_EQ(LLigne.find(u"Double"), UString::npos);
}

// Over the real dispatch: a consulting connection may change nothing, a
// modifying one may change a pupil but not its logins.
TEST_F(Eleve, DroitsDesAppelantsDistants) {
  const uint32_t n = E.Creer(u"Distant");
  // Remote callers name the pupil by its Ident, local calls by its article number. Passing n to
  // the remote service would name the wrong thing.
  const uint32_t LIdent = T()->GetIdent(n);
  TAppelantDistant<IServiceEleve> LConsultation(E, DeclarationEleve(), TConnexion::Consultation);
  EXPECT_ANY_THROW(LConsultation->ModifierNom(LIdent, u"Autre"));
  TAppelantDistant<IServiceEleve> LModification(E, DeclarationEleve(), TConnexion::Modification);
  // This call must pass: it shows that the connection really works and that the refusal below
  // comes from the right attached to that method, not from the dispatch as a whole.
  LModification->ModifierPrenom(LIdent, u"Luc");
  EXPECT_EQ(E.Eleve(n).Prenom, u"Luc");
  EXPECT_ANY_THROW(LModification->AffecterAuthentifiantInitialDeGenre(LIdent, GAut_Nebrix));
  // The name is unchanged, so the consulting connection's call was stopped before it wrote
  // anything.
  EXPECT_EQ(E.Eleve(n).Nom, u"Distant");
}

}  // namespace test_eleve
}  // namespace tessaron
