// The teacher's logins and connection: the logins and passwords given,
// computed or drawn, the whole login records, single sign-on against the
// workspace and its reply, the initial logins by kind, the grading-client batches, a
// teacher's own password, the failed-attempt counters over the days, the
// last connection in the web settings, and the logins' service giving a
// teacher a fresh login when it deletes his.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/SourceAleatoire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/life/ReponseENT.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_authentifiants_professeur {

using V = std::vector<uint32_t>;

using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using essai_professeur::Login;
using essai_professeur::MotDePasse;
using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;

// Checks the teacher service by acting through it and reading the stored rows back. A check takes
// two hops: the teacher's record gives the number of a login record, and that record gives the
// login, kind and password. GoogleTest builds a new fixture for each test, so a test creates the
// teachers it needs. Some tests also replace what the code draws on (the clock, the random source,
// the journal, the connection) with a local object whose life bounds the replacement.
class AuthentifiantsProfesseur : public ::testing::Test {
 protected:
  TProfesseursEssai E;
  IPtr<IServiceProfesseur> S() { return E.Profs(); }
  // Goes through the teacher's record at each call, so it follows him when his web login is
  // replaced by another record. A test that edits the result takes a copy first.
  const TypeAuthentifiant& Web(uint32_t n) {
    return E.Authentifiant(E.Prof(n).NumeroAuthentifiant);
  }
  UString MotDePasseTulvanex(uint32_t n) {
    return E.Authentifiant(E.Prof(n).NumeroAuthentifiantTulvanex).MotDePasse.GetEnClair();
  }
  uint32_t TailleMin() {
    return uint32_t(E.Base->ParametresConfiguration()->GetTailleMinMotDePasse());
  }
};

TEST_F(AuthentifiantsProfesseur, ModifierAuthentifiantEtLeCompteurDepuisLaRemiseAZero) {
  const uint32_t n = E.Creer(u"Compteur");
  // Two failures at the current time bring both slot 0, the latest day, and slot 10, the count
  // since the last reset, to 2.
  for (int k = 0; k < 2; ++k)
    S()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, HeureCouranteModele());
  TypeAuthentifiant a = Web(n);
  a.Login = Login(u"compteur.web");
  // The last argument decides the reset. With false the login changes and slot 10 stays at 2; with
  // true, below, slot 10 falls to 0 while slot 0 keeps its 2, since the day's history is not part
  // of the reset.
  S()->ModifierAuthentifiant(n, a, false);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[10], 2);
  EXPECT_EQ(E.LoginDe(E.Prof(n).NumeroAuthentifiant), u"compteur.web");
  S()->ModifierAuthentifiant(n, a, true);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[10], 0);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[0], 2);
  // The record keeps its kind whatever the caller sent.
  a.GenreAuthentifiant = GAut_CAS;
  // The copy now says GAut_CAS. Were that stored, the teacher's web field would name a login of
  // another kind.
  S()->ModifierAuthentifiant(n, a, false);
  EXPECT_EQ(Web(n).GenreAuthentifiant, GAut_Nebrix);
}

TEST_F(AuthentifiantsProfesseur, LeLoginDUnAutreEstRefuse) {
  const uint32_t a = E.Creer(u"Premier"), b = E.Creer(u"Second");
  S()->ModifierLoginInternet(a, Login(u"pris"));
  // The whole message is compared, so a refusal for some other reason does not pass. The last call
  // of the test has no expectation: it passes by not being refused.
  EXPECT_EQ(Refus([&] { S()->ModifierLoginInternet(b, Login(u"pris")); }),
            "Cet identifiant est déjà utilisé !");
  // His own text again is his.
  S()->ModifierLoginInternet(a, Login(u"pris"));
}

TEST_F(AuthentifiantsProfesseur, LeCASSansPuisAvecEtLeENTQuiLeRemplace) {
  const uint32_t n = E.Creer(u"Sso");
  // A new teacher starts with no single sign-on record, so the first login given has to create one
  // and the second has to find it.
  ASSERT_EQ(E.Prof(n).NumeroAuthentifiantCAS, 0u);
  S()->ModifierLoginCAS(n, Login(u"sso.prof"));
  const uint32_t LCAS = E.Prof(n).NumeroAuthentifiantCAS;
  ASSERT_NE(LCAS, 0u);
  EXPECT_EQ(E.Authentifiant(LCAS).GenreAuthentifiant, GAut_CAS);
  // Counted after the first login made its record: the same number and the same count afterwards
  // show that the second login was written into that record.
  const int LNombre = E.Base->XiAuthentifiant()->NbArticles();
  S()->ModifierLoginCAS(n, Login(u"sso.prof2"));
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiantCAS, LCAS);
  EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), LNombre);
  const uint32_t LENT = E.Prof(n).NumeroAuthentifiantENT;
  // Giving a workspace login removes the single sign-on one altogether, field and record, while
  // the workspace login is rewritten in its own record, whose number stays LENT.
  S()->ModifierLoginENT(n, Login(u"ENTPROF000000001"));
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LCAS));
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiantENT, LENT);
  EXPECT_EQ(E.LoginDe(LENT), u"ENTPROF000000001");
}

// The workspace's reply names a teacher, a staff member or an inspector by
// his login here and gives his single-sign-on login, set through his kind's
// service; an unknown login is skipped.
TEST_F(AuthentifiantsProfesseur, LaReponseDeLEspaceNumeriqueDonneLesCAS) {
  const uint32_t n = E.Creer(u"Martin");
  S()->ModifierLoginInternet(n, Login(u"pmartin"));
  uint32_t LPersonnel = 0, LInspecteur = 0;
  E.Service<IServicePersonnel>()->Creer(u"Leroy", u"Marie", LPersonnel);
  E.Service<IServicePersonnel>()->ModifierLoginInternet(LPersonnel, Login(u"mleroy"));
  E.Service<IServiceInspecteurPedagogique>()->Creer(u"Garnier", u"Jean", LInspecteur);
  // This login is not chosen by the test but read back from what the creation gave, so the reply
  // has to be assembled around it. It goes through UTF-8 because the reply is handled as bytes.
  const std::string LLoginInspecteur = VersUtf8(
      E.LoginDe(E.Base->XiInspecteurPedagogique()->Article(LInspecteur).NumeroAuthentifiant));
  const std::string LReponse =
      "<r:Reponse xmlns:r=\"urn:essai:ent\"><r:Enseignants>"
      "<r:Enseignant IdMalvero=\"pmartin\" IdCas=\"cas.martin\"/>"
      "<r:Enseignant IdMalvero=\"inconnu\" IdCas=\"cas.x\"/>"
      "</r:Enseignants><r:InspecteursPedagogiques>"
      "<r:InspecteurPedagogique IdMalvero=\"" +
      LLoginInspecteur +
      "\" IdCas=\"cas.garnier\"/>"
      "</r:InspecteursPedagogiques><r:Personnels>"
      "<r:Personnel IdMalvero=\"mleroy\" IdCas=\"cas.leroy\"/>"
      "</r:Personnels></r:Reponse>";
  const std::vector<uint8_t> o(LReponse.begin(), LReponse.end());
  // The namespace given here is the one declared on the reply's root element.
  const TBilanReponseENT r = AppliquerReponseENT(&*E.Base, o, u"urn:essai:ent");
  ASSERT_EQ(r.Refus, u"");
  // One entry is applied in each of the three sections. The teachers' section holds two: pmartin
  // is found and applied, inconnu matches nobody and is the one counted in Ignores below.
  for (size_t k : {size_t(0), size_t(4), size_t(5)}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(r.Sections.at(k).NonServie);
    EXPECT_EQ(r.Sections.at(k).Appliques, 1);
  }
  EXPECT_EQ(r.Sections.at(0).Ignores, 1);
  EXPECT_EQ(E.LoginDe(E.Prof(n).NumeroAuthentifiantCAS), u"cas.martin");
  EXPECT_EQ(E.LoginDe(E.Base->XiPersonnel()->Article(LPersonnel).NumeroAuthentifiantCAS),
            u"cas.leroy");
  EXPECT_EQ(
      E.LoginDe(E.Base->XiInspecteurPedagogique()->Article(LInspecteur).NumeroAuthentifiantCAS),
      u"cas.garnier");
}

TEST_F(AuthentifiantsProfesseur, LoginInitialDeChaqueGenre) {
  const uint32_t n = E.Creer(u"Initial", u"Jean");
  S()->ModifierLoginCAS(n, Login(u"cas.initial"));
  const uint32_t LAncien = E.Prof(n).NumeroAuthentifiantTulvanex;
  S()->AffecterAuthentifiantInitialDeGenre(n, GAut_Tulvanex);
  // A different number shows that the teacher was given another record, not a new text in the old
  // one.
  EXPECT_NE(E.Prof(n).NumeroAuthentifiantTulvanex, LAncien);
  EXPECT_EQ(E.Authentifiant(E.Prof(n).NumeroAuthentifiantTulvanex).GenreAuthentifiant,
            GAut_Tulvanex);
  // For single sign-on the initial state is no login at all: the teacher's field returns to 0 and
  // the table's count does not move.
  const int LNombre = E.Base->XiAuthentifiant()->NbArticles();
  S()->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), LNombre);
  // A record held by no field of the teacher is never made.
  for (TypeGenreAuthentifiant g : {GAut_IManuel, GAut_ImportENT}) {
    EXPECT_EQ(Refus([&] { S()->AffecterAuthentifiantInitialDeGenre(n, g); }),
              "Genre d'authentifiant invalide pour un professeur");
    // Checked after each refusal, because the message alone would not reveal a record created
    // before the refusal and left in the table.
    EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), LNombre);
  }
}

// Deleting a teacher's login through the logins' service gives him a
// fresh one of its kind first.
TEST_F(AuthentifiantsProfesseur, LaSuppressionDUnLoginDonneUnNouveauLogin) {
  const uint32_t n = E.Creer(u"Note");
  const uint32_t LAncien = E.Prof(n).NumeroAuthentifiantTulvanex;
  E.Service<IServiceAuthentifiant>()->Supprimer(LAncien);
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LAncien));
  const uint32_t LNouveau = E.Prof(n).NumeroAuthentifiantTulvanex;
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(E.Authentifiant(LNouveau).GenreAuthentifiant, GAut_Tulvanex);
  S()->ModifierLoginCAS(n, Login(u"cas.note"));
  // Single sign-on is the exception to the replacement: a teacher may have no such login, so the
  // field is left at 0.
  E.Service<IServiceAuthentifiant>()->Supprimer(E.Prof(n).NumeroAuthentifiantCAS);
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiantCAS, 0u);
}

TEST_F(AuthentifiantsProfesseur, ModifierAuthentifiantImportENTForceLeRecord) {
  const uint32_t n = E.Creer(u"Import");
  TypeAuthentifiant a;
  E.Base->XiAuthentifiant()->InitialiserArticle(&a);
  // The kind and the connection kind are set to values that do not suit a teacher's import login,
  // so that the checks below prove they were replaced.
  a.GenreAuthentifiant = GAut_Nebrix;
  a.GenreConnexion = GConnex_Eleves;
  a.GenreModifMDP = TypeModificationMotDePasse(1);
  a.Login = Login(u"import.prof");
  // The caller's own variable is corrected as well as the stored record: the kind and the password
  // mode are read back from a, the connection kind from the table.
  S()->ModifierAuthentifiantImportENT(n, a, false);
  EXPECT_EQ(a.GenreAuthentifiant, GAut_ImportENT);
  EXPECT_EQ(a.GenreModifMDP, TMMDP_Initialisation);
  const uint32_t LImport = E.Prof(n).NumeroAuthentifiantImportENT;
  ASSERT_NE(LImport, 0u);
  EXPECT_EQ(E.Authentifiant(LImport).GenreConnexion, GConnex_PersonnelProfs);
  // A second call with the same login is neither refused as a duplicate nor given a new record.
  S()->ModifierAuthentifiantImportENT(n, a, false);
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiantImportENT, LImport);
}

// Counters: one per day for ten days, the most recent first, and one since
// the last reset; each saturates.
TEST_F(AuthentifiantsProfesseur, LesCompteursDEchecsAuFilDesJours) {
  const TDateTime LMaintenant = 46000.5;
  // Fixes the model's current time for the whole test, because the expected counters depend on how
  // far each date lies from it.
  TSourceHeureCouranteModele LHeure([&] { return LMaintenant; });
  const uint32_t n = E.Creer(u"Echecs");
  const struct {
    TDateTime Date;
    int Fois;
    std::array<uint16_t, 11> Attendu;
  } KEtapes[] = {
      {LMaintenant, 3, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
      {LMaintenant - 2.1, 1, {1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4}},
      {LMaintenant + 15, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
  };
  // The steps share one teacher, each starting from the counters left before it. The slots move by
  // the whole days between the date and the fixed clock, in either direction: 2.1 days pushes the
  // 3 from slot 0 to slot 2, and 15 days exceeds the ten slots and clears them. The total only
  // grows: 3, 4, 5.
  for (const auto& e : KEtapes) {
    SCOPED_TRACE(e.Date);
    for (int k = 0; k < e.Fois; ++k)
      S()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, e.Date);
    EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec, e.Attendu);
    // The date kept is the one given, even when it is earlier than the one already stored.
    EXPECT_EQ(E.Prof(n).DateDerniereTentativeAuthentification, e.Date);
  }
  TypeProfesseur p = E.Prof(n);
  // 65535 is the largest value of a 16-bit counter; one more would wrap to 0 and make a locked-out
  // teacher look untouched. The values are written straight into the table to spare that many
  // calls.
  p.TentativeConnexionCompteAvecEchec[0] = 65535;
  p.TentativeConnexionCompteAvecEchec[10] = 65535;
  E.Base->XiProfesseur()->Modifier(n, p);
  // Dated at the fixed clock, so no slot moves and the failure falls on the two full counters.
  S()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, LMaintenant);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[0], 65535);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[10], 65535);
}

TEST_F(AuthentifiantsProfesseur, LaDerniereConnexionOuvreLesParametresInternet) {
  const uint32_t n = E.Creer(u"Connexion");
  const TDateTime LDate = 45658.5;  // 1 January 2025, noon
  S()->ModifierParametresInternet(n, u"court");
  // The stored text is shorter than a date and time, so it is replaced entirely.
  S()->ModifierDateDerniereConnexionInternet(n, LDate);
  EXPECT_EQ(E.Prof(n).ParametresInternet, u"01/01/2025 12:00:00");
  S()->ModifierParametresInternet(n, u"01/01/2025 12:00:00;reste");
  // Midnight: the date alone, completed with blanks.
  S()->ModifierDateDerniereConnexionInternet(n, 45659);
  // The date and time own the first 19 characters. Here the date fills 10 and blanks the other 9,
  // so nothing of the former 12:00:00 remains and ";reste" keeps its place.
  EXPECT_EQ(E.Prof(n).ParametresInternet, u"02/01/2025         ;reste");
}

TEST_F(AuthentifiantsProfesseur, LaDateDuMotDePasseRemetLeCompteurAZero) {
  const uint32_t n = E.Creer(u"Date");
  S()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, HeureCouranteModele());
  // One call touches two records: the date goes into the web login, the reset into the teacher's
  // own counters.
  S()->ModifierDateDerniereModificationMotDePasseInternet(n, 40000);
  EXPECT_EQ(Web(n).DateModifMDP, 40000);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[10], 0);
}

// A random password is never shorter than the configured minimum; each
// teacher of a batch gets his own draw.
TEST_F(AuthentifiantsProfesseur, MotsDePasseAleatoires) {
  const uint32_t a = E.Creer(u"Alea"), b = E.Creer(u"Toire");
  // A length of 0 is below the minimum and is raised to it; the longer length asked for next is
  // kept as given.
  S()->ModifierAleatoirementMotDePasseInternet(a, true, 0);
  EXPECT_EQ(Web(a).MotDePasse.GetEnClair().size(), TailleMin());
  EXPECT_TRUE(Web(a).MasquerMDP);
  S()->ModifierAleatoirementMotDePasseInternet(a, false, TailleMin() + 4);
  EXPECT_EQ(Web(a).MotDePasse.GetEnClair().size(), TailleMin() + 4);
  auto r = Supports<IResultatOperationTableau>(S()->AffecterMotDePasseTulvanexAleatoireTableau(
      V{a, b}, 1, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  EXPECT_EQ(MotDePasseTulvanex(a).size(), TailleMin());
  EXPECT_NE(MotDePasseTulvanex(a), MotDePasseTulvanex(b));
}

// A source of 64-bit mixes of a counter: every byte value as often.
class TSourceEssai : public ISourceAleatoire {
 public:
  // Hands out each 64-bit word from its low byte up and keeps the remainder for the next call, so
  // the stream does not depend on how requests are cut: 3 bytes then 5 use one word, exactly as 8
  // would.
  void Remplir(uint8_t* AOctets, size_t ATaille) override {
    for (size_t i = 0; i < ATaille; ++i) {
      if (FReste == 0) {
        // The step is odd, so the state passes through all 2^64 values before repeating; unsigned
        // overflow simply wraps.
        uint64_t z = (FEtat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        FMot = z ^ (z >> 31);
        FReste = 8;
      }
      AOctets[i] = uint8_t(FMot);
      FMot >>= 8;
      --FReste;
    }
  }

 private:
  // A fixed start gives the same bytes at each run, which keeps the statistical test below
  // repeatable.
  uint64_t FEtat = 12345, FMot = 0;
  int FReste = 0;
};

// Each character of the alphabet as likely: a chi-square over many
// passwords stays within what chance gives.
TEST_F(AuthentifiantsProfesseur, LesMotsDePasseSontUniformesSurLeurAlphabet) {
  TSourceEssai LSource;
  // Declared after LSource, hence destroyed before it: the replacement never outlives the source
  // it refers to.
  TSourceAleatoireRemplacee LRemplacee(LSource);
  TRequetesAuthentifiant* q = E.Base->RequetesAuthentifiantProfesseur();
  std::map<char16_t, int> LComptes;
  int LTotal = 0;
  for (int k = 0; k < 4000; ++k) {
    TypeMotDePasseChiffre m;
    q->GenererChaineAleatoire(8, m);
    for (char16_t c : m.GetEnClair()) {
      ++LComptes[c];
      ++LTotal;
    }
  }
  // The alphabet is learnt from the characters drawn, so one that never came out would not weigh
  // in the sum. This floor catches an alphabet shrunk to a few characters, which could still look
  // uniform.
  ASSERT_GT(LComptes.size(), 20u);
  const double LAttendu = double(LTotal) / double(LComptes.size());
  double LKhi2 = 0;
  // Each character adds its squared gap over the expected count: 1100 seen for 1000 expected adds
  // 10.
  for (const auto& [c, n] : LComptes) LKhi2 += (n - LAttendu) * (n - LAttendu) / LAttendu;
  // The counts must add up to the total, which takes away one degree of freedom. With 51
  // characters there are 50 degrees, and the limit is 50 + 5 × √100 = 100.
  const double LDegres = double(LComptes.size() - 1);
  // Five standard deviations above the mean of the law.
  EXPECT_LT(LKhi2, LDegres + 5 * std::sqrt(2 * LDegres)) << LComptes.size() << " caractères";
}

// A journal that keeps what it is told, so that a test can search the text of the events. Each
// line joins the last three texts of an event with slashes; its first text and its number are
// dropped.
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString&, const UString& t, int32_t, const UString& x,
                        const UString& d) override {
    Lignes.push_back(t + u"/" + x + u"/" + d);
  }
  std::vector<UString> Lignes;
};

// The grading-client reset empties each password; a number of no teacher
// is named; the journal names no login.
TEST_F(AuthentifiantsProfesseur, InitialiserMotDePasseTulvanexTableau) {
  IPtr<TJournauxEssai> LJournaux = Nouveau<TJournauxEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  // Fifty past the last number given, so no teacher holds it.
  const uint32_t a = E.Creer(u"Vider"), b = E.Base->XiProfesseur()->DernierIdent() + 50;
  S()->ModifierMotDePasseTulvanex(a, MotDePasse(u"secret"), true);
  std::vector<uint32_t> LEchecs;
  // The unknown number does not stop the batch: it comes back as the only failure, and the other
  // teacher's password is emptied all the same.
  NumerosEnErreurDeResultat(S()->InitialiserMotDePasseTulvanexTableau(V{a, b}), LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{b});
  EXPECT_TRUE(MotDePasseTulvanex(a).empty());
  EXPECT_FALSE(E.Authentifiant(E.Prof(a).NumeroAuthentifiantTulvanex).MasquerMDP);
  // Exactly one line for the whole test, although a password was also set earlier; the assertion
  // also protects the access to the first line.
  ASSERT_EQ(LJournaux->Lignes.size(), 1u);
  EXPECT_EQ(LJournaux->Lignes[0].find(E.LoginDe(E.Prof(a).NumeroAuthentifiantTulvanex)),
            UString::npos);
}

// A teacher's connection changes his own web password, no other's; an
// administrator any.
TEST_F(AuthentifiantsProfesseur, SonPropreMotDePasse) {
  const uint32_t a = E.Creer(u"Moi"), b = E.Creer(u"Lui");
  {
    // The connection lasts until the closing brace. It is given the teacher's identifier, obtained
    // from the table, not his record number.
    TSousConnexion c(TGenreConnexion::Professeur, E.Base->XiProfesseur()->GetIdent(a));
    S()->ModifierMotDePasseInternet(a, MotDePasse(u"a-moi"), false);
    EXPECT_EQ(Web(a).MotDePasse.GetEnClair(), u"a-moi");
    EXPECT_EQ(Refus([&] { S()->ModifierMotDePasseInternet(b, MotDePasse(u"a-lui"), false); }),
              "Droits insuffisants");
    // The message alone would not show that the password had been left as it was.
    EXPECT_NE(Web(b).MotDePasse.GetEnClair(), u"a-lui");
  }
  {
    TSousConnexion c(TGenreConnexion::Utilisateur, 0);
    EXPECT_EQ(Refus([&] { S()->ModifierMotDePasseInternet(b, MotDePasse(u"x"), false); }),
              "Droits insuffisants");
  }
  // The third argument makes this user an administrator; without it, the same kind of connection
  // was refused just above.
  TSousConnexion c(TGenreConnexion::Utilisateur, 0, true);
  S()->ModifierMotDePasseInternet(b, MotDePasse(u"par-admin"), false);
  EXPECT_EQ(Web(b).MotDePasse.GetEnClair(), u"par-admin");
}

// The tracking is an administrator's: a modifying client clears no lockout.
TEST_F(AuthentifiantsProfesseur, LeSuiviDesConnexionsRefuseAUnClientQuiModifie) {
  const uint32_t n = E.Creer(u"Bloque");
  S()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, HeureCouranteModele());
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServiceProfesseur") d = x;
  ASSERT_TRUE(d);
  // The distant caller names the teacher by this identifier, where the direct calls use his record
  // number.
  const uint32_t LIdent = E.Base->XiProfesseur()->GetIdent(n);
  essai_structure::TAppelantDistant<IServiceProfesseur> c(
      *&E, *d, essai_structure::TConnexion::Modification);
  // Only a fragment of the message is searched for, since the test depends on the refusal and not
  // on its full wording.
  EXPECT_NE(Refus([&] {
              c->ModifierDateDerniereModificationMotDePasseInternet(LIdent, 1);
            }).find("refusé"),
            std::string::npos);
  EXPECT_NE(Refus([&] { c->ModifierParametresInternet(LIdent, u""); }).find("refusé"),
            std::string::npos);
  // Still 1: when allowed, the password date call sets this counter to 0, so the refusal came
  // before any change.
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[10], 1);
}

}  // namespace test_authentifiants_professeur
}  // namespace tessaron
