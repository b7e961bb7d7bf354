// The logins' queries over a kind of person of the tests' own (its table and
// its row): whether a login is taken, the logins built from names or drawn
// with an injected random source, their uniqueness, the passwords by the
// configuration's options, and the trace of a generation run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/Codage.h"
#include "database/InfosChamps.h"
#include "database/tests/SourceAleatoireEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/Trace.h"
#include "school/model/core/TableSco.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {

// Exercises the login and password queries against a small in-memory base with one login table and
// one person table. The fixture opens two query objects on the same tables, one for the pupils'
// connection kind and one for the responsibles', so a test can compare what each population sees.
// Helpers store logins and persons, then the tests call the queries and check the clear text.
// Tests that need exact results replace the random source with a scripted one first.
struct TypePersonneLoginEssai {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantTulvanex = 0;
};
// The person kinds below refer to these fields by name in strings, so the names must stay the same
// in both places.
TS_DECRIRE_RECORD(TypePersonneLoginEssai,
                  (Ident, Nom, Prenom, NumeroAuthentifiant, NumeroAuthentifiantENT,
                   NumeroAuthentifiantCAS, NumeroAuthentifiantTulvanex))

namespace requetes_authentifiant_test {

// Only the main login number is indexed, and the index accepts duplicates: LesLectures makes two
// persons share one login record. A search by another login field has to walk the table.
class TXiPersonneLoginEssai : public TXiSco<TypePersonneLoginEssai> {
 public:
  TS_CLASSE(TXiPersonneLoginEssai, TXiSco<TypePersonneLoginEssai>)
  TXiPersonneLoginEssai() { CreerIndex(false, {u"NumeroAuthentifiant"}); }

 protected:
  ~TXiPersonneLoginEssai() override = default;
};

// Six field names, one per kind of login; the two null entries are kinds this person has no field
// for, and LesLectures expects number 0 for GAut_IManuel. A macro lets both constants below share
// the list.
#define TS_CHAMPS_ESSAI                                                           \
  {                                                                               \
    u"NumeroAuthentifiant", u"NumeroAuthentifiantENT", u"NumeroAuthentifiantCAS", \
        u"NumeroAuthentifiantTulvanex", nullptr, nullptr                          \
  }
const TGenrePersonnesAuthentifiant KEssai = {
    u"TRequetesEssai", u"TXiPersonneLoginEssai", GConnex_Eleves, TS_CHAMPS_ESSAI, u"Nom",
    u"Prenom"};
// Same table and fields as KEssai; only the query class name and the connection kind differ, which
// is what separates the two populations.
const TGenrePersonnesAuthentifiant KEssaiResp = {u"TRequetesEssaiResp",
                                                 u"TXiPersonneLoginEssai",
                                                 GConnex_Resp,
                                                 TS_CHAMPS_ESSAI,
                                                 u"Nom",
                                                 u"Prenom"};
#undef TS_CHAMPS_ESSAI

// Inherits the constructors and adds no behaviour, so the tests run the base class's own code.
class TRequetesEssai : public TRequetesAuthentifiant {
 public:
  using TRequetesAuthentifiant::TRequetesAuthentifiant;

 protected:
  ~TRequetesEssai() override = default;
};

class TBaseLoginsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseLoginsEssai, TBaseXi)
  TBaseLoginsEssai() : TBaseXi(0) {}
  // The fixture reads both table pointers right after creating the base, so the tables must exist
  // by then.
  void CreerTables() override {
    Authentifiants = CreerNonCompte<TXiAuthentifiant>();
    Personnes = CreerNonCompte<TXiPersonneLoginEssai>();
    AjouterTable(Authentifiants);
    AjouterTable(Personnes);
  }
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiPersonneLoginEssai* Personnes = nullptr;

 protected:
  ~TBaseLoginsEssai() override = default;
};

// A grid, a year and the configuration with its defaults (minimum 8).
struct TConfigurationEssai {
  TDateTime Aujourdhui = EncoderDate(2025, 3, 10);
  // The lambda captures this and reads Aujourdhui at each call, so the structure must not be
  // copied or moved once built.
  TSourceAujourdhuiModele Source{[this] { return Aujourdhui; }};
  // The declaration order matters: the year is built on the grid's raw pointer and the
  // configuration on the year's. Members are destroyed in reverse order, so each one goes before
  // the one it was built on.
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee;
  IPtr<TParametresConfiguration> Configuration;
  TConfigurationEssai() {
    Grille->InitialiserValeursParDefaut();
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Configuration = Nouveau<TParametresConfiguration>(Annee.get(), true);
    Configuration->InitialiserValeursParDefaut();
  }
};

class RequetesAuthentifiantTest : public ::testing::Test {
 protected:
  // Conf and Base must stay declared before R and RResp, whose initialisers read the configuration
  // and the two tables.
  TConfigurationEssai Conf;
  TBaseLoginsEssai* Base = CreerNonCompte<TBaseLoginsEssai>();
  TRequetesEssai* R = CreerNonCompte<TRequetesEssai>(KEssai, Base->Authentifiants, Base->Personnes,
                                                     Conf.Configuration.get());
  TRequetesEssai* RResp = CreerNonCompte<TRequetesEssai>(KEssaiResp, Base->Authentifiants,
                                                         Base->Personnes, Conf.Configuration.get());
  // The query objects go first because they were given the base's tables.
  ~RequetesAuthentifiantTest() override {
    R->Detruire();
    RResp->Detruire();
    Base->Detruire();
  }

  // Stores a login record with the table's defaults and returns its number. Passing GConnex_Resp
  // puts it in the other population.
  uint32_t Login(UStringView ALogin, TypeGenreAuthentifiant AGenre = GAut_Nebrix,
                 TypeGenreConnexion AConnexion = GConnex_Eleves) {
    TypeAuthentifiant r;
    Base->Authentifiants->ValeursParDefaut(r);
    r.Login.SetEnClair(ALogin);
    r.GenreAuthentifiant = AGenre;
    r.GenreConnexion = AConnexion;
    return Base->Authentifiants->CreerArticle(r);
  }
  // ALogin is the number of a login record for the main kind; 0 means the person has none.
  uint32_t Personne(UStringView ANom, UStringView APrenom, uint32_t ALogin = 0) {
    TypePersonneLoginEssai p;
    p.Nom = UString(ANom);
    p.Prenom = UString(APrenom);
    p.NumeroAuthentifiant = ALogin;
    return Base->Personnes->CreerArticle(p);
  }
  static TypeLoginChiffre Chiffre(UStringView ATexte) {
    TypeLoginChiffre l;
    l.SetEnClair(ATexte);
    return l;
  }
  // Generates without storing anything, so repeated calls for the same person do not take up the
  // login they return.
  UString Genere(uint32_t AIndividu, TypeModeCalculLogin AMode,
                 TypeGenreAuthentifiant AGenre = GAut_Nebrix) {
    TypeLoginChiffre l;
    R->GenererLogin(AIndividu, AMode, AGenre, l);
    return l.GetEnClair();
  }
};

// LoginPris looks across populations and leaves out one login record, while LoginUtiliseParAutre
// stays within its own population and leaves out one person. "martin" shows the difference: taken
// in general, but not used by another pupil. Both ignore case and separate the kinds of login.
TEST_F(RequetesAuthentifiantTest, LoginPrisTraverseLesPopulationsLoginUtiliseParAutreNon) {
  const uint32_t LPropre = Login(u"DUPONT");
  const uint32_t LDupont = Personne(u"Dupont", u"Jean", LPropre);
  Login(u"MARTIN", GAut_Nebrix, GConnex_Resp);
  Login(u"BERNARD", GAut_ENT);
  struct TCas {
    const char16_t* Login;
    uint32_t Individu;  // for LoginUtiliseParAutre
    uint32_t Propre;    // for LoginPris
    bool Pris;
    bool UtiliseParAutre;
  };
  const TCas LCas[] = {
      {u"dupont", 0, 0, true, true},
      {u"Dupont", LDupont, LPropre, false, false},  // his own login
      {u"DUPONT", 99, 99, true, true},              // someone else
      {u"martin", 0, 0, true, false},               // another population
      {u"bernard", 0, 0, false, false},             // another kind
      {u"DURAND", 0, 0, false, false},
  };
  for (const TCas& c : LCas) {
    const TypeLoginChiffre l = Chiffre(c.Login);
    EXPECT_EQ(R->LoginPris(l, GAut_Nebrix, c.Propre), c.Pris) << UString(c.Login).size();
    EXPECT_EQ(R->LoginPrisEnClair(c.Login, GAut_Nebrix, c.Propre), c.Pris);
    // Starts at a non-zero value so that the check below fails if the query does not write 0 when
    // nothing is found.
    uint32_t LTrouve = 7;
    EXPECT_EQ(R->LoginUtiliseParAutre(l, GAut_Nebrix, c.Individu, LTrouve), c.UtiliseParAutre);
    // The number found is reported even when the login belongs to the person asking: "Dupont"
    // gives false but still a non-zero LTrouve.
    EXPECT_EQ(LTrouve != 0, c.Login == UString(u"dupont") || c.Login == UString(u"Dupont") ||
                                c.Login == UString(u"DUPONT"));
    EXPECT_EQ(R->LoginLibre(l, GAut_Nebrix, c.Individu), !c.UtiliseParAutre);
  }
  // The responsibles' view of the same logins.
  uint32_t LTrouve = 0;
  // The same tables seen through RResp give the opposite answers: MARTIN belongs to this
  // population and DUPONT does not.
  EXPECT_TRUE(RResp->LoginUtiliseParAutre(Chiffre(u"Martin"), GAut_Nebrix, 0, LTrouve));
  EXPECT_FALSE(RResp->LoginUtiliseParAutre(Chiffre(u"Dupont"), GAut_Nebrix, 0, LTrouve));
}

TEST_F(RequetesAuthentifiantTest, LesQuatreConstructeursSurUneSourceInjectee) {
  const uint32_t LZoe = Personne(u"Lefèvre-Durand", u"Zoé");
  const uint32_t LLi = Personne(u"Li", u"Al");
  const uint32_t LCourt = Personne(u"O'Neil", u"");
  // Every digit drawn is 7 (7 mod 9), every random character the first left.
  essai::TSourceScriptee LSource(std::vector<uint8_t>(64, 7));
  // Declared after LSource, so the replacement ends before the source it refers to is destroyed.
  TSourceAleatoireRemplacee LRemplacee(LSource);
  struct TCas {
    uint32_t Individu;
    TypeModeCalculLogin Mode;
    TypeGenreAuthentifiant Genre;
    const char16_t* Attendu;
  };
  // Accents, hyphens and apostrophes disappear and letters become capitals. Short results are
  // filled to five characters: "Li" with "Al" gives LIAL and one digit, while ALI needs two. The
  // ENT kind goes up to 16, which LEFEVREDURAND (13) and ZOE (3) reach exactly. An empty first
  // name adds nothing, and ONEIL already has five.
  const TCas LCas[] = {
      {LZoe, MCL_Nom, GAut_Nebrix, u"LEFEVREDURAND"},
      {LZoe, MCL_3LettresNomEt2LettresPrenom, GAut_Nebrix, u"LEFZO"},
      {LZoe, MCL_InitialeNomEtPrenomEntier, GAut_Nebrix, u"ZLEFEVREDURAND"},
      {LZoe, MCL_Nom, GAut_ENT, u"LEFEVREDURANDZOE"},
      {LLi, MCL_Nom, GAut_Nebrix, u"LIAL7"},
      {LLi, MCL_3LettresNomEt2LettresPrenom, GAut_Nebrix, u"LIAL7"},
      {LLi, MCL_InitialeNomEtPrenomEntier, GAut_Nebrix, u"ALI77"},
      {LCourt, MCL_Nom, GAut_Nebrix, u"ONEIL"},
      {LCourt, MCL_InitialeNomEtPrenomEntier, GAut_CAS, u"ONEIL"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Genere(c.Individu, c.Mode, c.Genre), c.Attendu) << UString(c.Attendu).size();
  EXPECT_THROW(Genere(99, MCL_Nom), EExceptionArticleInexistant);
}

// The bytes 0 to 17 cover each remainder modulo 9 twice, so the set must hold exactly the digits 0
// to 8; a 9 would make the final comparison fail.
TEST_F(RequetesAuthentifiantTest, LesChiffresAjoutesVontDeZeroAHuit) {
  const uint32_t LLi = Personne(u"Li", u"Al");
  std::set<char16_t> LChiffres;
  for (uint8_t b = 0; b < 18; ++b) {
    essai::TSourceScriptee LSource({b});
    TSourceAleatoireRemplacee LRemplacee(LSource);
    const UString l = Genere(LLi, MCL_Nom);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l.substr(0, 4), u"LIAL");
    LChiffres.insert(l[4]);
  }
  EXPECT_EQ(LChiffres, (std::set<char16_t>{u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8'}));
}

// A taken name gets a counter, 1 first. The person who already holds the login keeps it without a
// counter.
TEST_F(RequetesAuthentifiantTest, UnLoginPrisPrendLeCompteurSuivantSaufPourSonTitulaire) {
  const uint32_t LPropre = Login(u"DUPONT");
  const uint32_t LTitulaire = Personne(u"Dupont", u"Jean", LPropre);
  const uint32_t LAutre = Personne(u"DUPONT", u"Marie");
  EXPECT_EQ(Genere(LAutre, MCL_Nom), u"DUPONT1");
  // Stored in lower case and for the other population, it still blocks DUPONT1, so the next result
  // is DUPONT2.
  Login(u"dupont1", GAut_Nebrix, GConnex_Resp);  // another population counts
  EXPECT_EQ(Genere(LAutre, MCL_Nom), u"DUPONT2");
  EXPECT_EQ(Genere(LTitulaire, MCL_Nom), u"DUPONT");
  // Only the first six characters are compared, because the random source is not scripted in this
  // test.
  EXPECT_EQ(Genere(LAutre, MCL_Nom, GAut_ENT).substr(0, 6), u"DUPONT");
  // Person 0 excludes nobody, so Dupont and Dupont1 are both refused. The result keeps the case of
  // the text passed in.
  const TypeLoginChiffre l = R->RendreLoginUnique(u"Dupont", GAut_Nebrix, 0);
  EXPECT_EQ(l.GetEnClair(), u"Dupont2");
  // Logins carry comparison mode 1, whereas the generated passwords are expected to carry 0.
  EXPECT_EQ(l.FModeComparaison, 1u);
}

TEST_F(RequetesAuthentifiantTest, MilleCandidatsPrisLevent) {
  Login(u"DUPONT");
  // With DUPONT itself this makes 1000 taken logins, DUPONT and DUPONT1 to DUPONT999, which uses
  // up every candidate before the error.
  for (int k = 1; k < 1000; ++k) Login(DepuisUtf8("DUPONT" + std::to_string(k)));
  const uint32_t p = Personne(u"Dupont", u"Luc");
  try {
    Genere(p, MCL_Nom);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Impossible de générer un identifiant unique.");
  }
  // The owner of one of them still gets his.
  const uint32_t q = Personne(
      u"Dupont", u"Eve",
      Base->Authentifiants->TrouverParLoginEnClair(u"DUPONT500", GAut_Nebrix, GConnex_Eleves));
  // Here the wanted login belongs to q, so it is accepted as it stands and the counter is not
  // needed.
  EXPECT_EQ(R->RendreLoginUnique(u"DUPONT500", GAut_Nebrix, q).GetEnClair(), u"DUPONT500");
}

// A random login has 16 characters drawn from capitals and digits for the ENT kind, and 5 capitals
// for the other two kinds tested. No character appears twice in the same login.
TEST_F(RequetesAuthentifiantTest, LesLoginsAleatoires) {
  const UString LAlphabetENT = UString(TCustomCodage::CaracteresTirage(tcMaj)) +
                               UString(TCustomCodage::CaracteresTirage(tcNum));
  const UString LAlphabet(TCustomCodage::CaracteresTirage(tcMaj));
  for (int k = 0; k < 20; ++k) {
    for (TypeGenreAuthentifiant g : {GAut_ENT, GAut_Nebrix, GAut_CAS}) {
      TypeLoginChiffre l;
      R->GenererLoginAleatoire(g, 0, l);
      const UString t = l.GetEnClair();
      const UString& a = g == GAut_ENT ? LAlphabetENT : LAlphabet;
      EXPECT_EQ(t.size(), g == GAut_ENT ? 16u : 5u);
      EXPECT_EQ(std::set<char16_t>(t.begin(), t.end()).size(), t.size());
      for (char16_t c : t) EXPECT_NE(a.find(c), UString::npos);
    }
  }
  // A source of zeros draws ABCDE every time: taken 1,000 times, it stands,
  // and the index refuses it when it is stored.
  Login(u"ABCDE");
  essai::TSourceScriptee LSource({});
  TSourceAleatoireRemplacee LRemplacee(LSource);
  TypeLoginChiffre l;
  // Unlike the login built from a name, this one ends without an exception even though its result
  // is already taken.
  R->GenererLoginAleatoire(GAut_Nebrix, 0, l);
  EXPECT_EQ(l.GetEnClair(), u"ABCDE");
  TypeAuthentifiant r;
  Base->Authentifiants->ValeursParDefaut(r);
  r.Login = l;
  r.GenreConnexion = GConnex_Eleves;
  EXPECT_ANY_THROW(Base->Authentifiants->CreerArticle(r));
  // The refused record must not have been added: only the first ABCDE remains.
  EXPECT_EQ(Base->Authentifiants->NbArticles(), 1);
}

TEST_F(RequetesAuthentifiantTest, LeLoginInitialDeChaqueGenre) {
  essai::TSourceScriptee LSource(std::vector<uint8_t>(64, 7));
  TSourceAleatoireRemplacee LRemplacee(LSource);
  auto Initial = [&](TypeGenreAuthentifiant g) {
    // Starting from a known text shows which kinds overwrite the login, which empty it and which
    // leave it alone.
    TypeLoginChiffre l = Chiffre(u"AVANT");
    R->GenererLoginSelonMode(u"Roy", u"Léa", 0, g, l);
    return l.GetEnClair();
  };
  // Three letters of the name and two of the first name: ROY and LE.
  EXPECT_EQ(Initial(GAut_Nebrix), u"ROYLE");
  EXPECT_EQ(Initial(GAut_ENT).size(), 16u);
  EXPECT_EQ(Initial(GAut_CAS), u"");
  // This kind uses the name alone and fills it to five characters, so ROY takes two digits, both 7
  // with this source.
  EXPECT_EQ(Initial(GAut_Tulvanex), u"ROY77");
  EXPECT_EQ(Initial(GAut_IManuel), u"AVANT");
  EXPECT_EQ(Initial(GAut_ImportENT), u"AVANT");
}

TEST_F(RequetesAuthentifiantTest, LesMotsDePasseSelonLesOptions) {
  const UString LNum(TCustomCodage::CaracteresTirage(tcNum)),
      LMin(TCustomCodage::CaracteresTirage(tcMin)), LMaj(TCustomCodage::CaracteresTirage(tcMaj)),
      LSpe(TCustomCodage::CaracteresTirage(tcSpe));
  auto Compte = [](const UString& t, const UString& c) {
    int n = 0;
    for (char16_t x : t) n += c.find(x) != UString::npos;
    return n;
  };
  // Permis is every character the options allow, and each string in Requis is a group from which
  // at least one character must appear. Asking for a letter or for mixed case also lets capitals
  // in.
  struct TCas {
    std::vector<TypeOptionGenerationMotDePasse> Options;
    UString Permis;
    std::vector<UString> Requis;
  };
  const TCas LCas[] = {
      {{}, LNum + LMin, {}},
      {{OGMDP_AvecAuMoinsUneLettre}, LNum + LMin + LMaj, {LMin + LMaj}},
      {{OGMDP_AvecAuMoinsUnChiffre}, LNum + LMin, {LNum}},
      {{OGMDP_AvecAuMoinsUnCaractereSpecial}, LNum + LMin + LSpe, {LSpe}},
      {{OGMDP_AvecMelangeMinusculeMajuscule}, LNum + LMin + LMaj, {LMin, LMaj}},
      {{OGMDP_AvecControleIdentifiantDifferent}, LNum + LMin, {}},
  };
  for (const TCas& c : LCas) {
    TypeOptionsGenerationMotDePasse o;
    for (TypeOptionGenerationMotDePasse x : c.Options) o.Inclure(x);
    Conf.Configuration->SetOptionsGenerationMotDePasse(o);
    // The draw is random, so one password could meet the rules by luck; twenty per case make a
    // missing guarantee more likely to show.
    for (int k = 0; k < 20; ++k) {
      TypeMotDePasseChiffre m;
      R->GenererMotDePasseAleatoire(m);
      const UString t = m.GetEnClair();
      EXPECT_EQ(m.FModeComparaison, 0u);
      ASSERT_EQ(t.size(), 8u) << c.Options.size();
      // All eight characters counted in Permis means that none comes from outside the allowed set.
      EXPECT_EQ(Compte(t, c.Permis), 8);
      for (const UString& r : c.Requis) EXPECT_GE(Compte(t, r), 1);
      // Only the case without options also requires eight different characters.
      if (c.Options.empty()) {
        EXPECT_EQ(std::set<char16_t>(t.begin(), t.end()).size(), 8u);
      }
    }
  }
}

TEST_F(RequetesAuthentifiantTest, LesLongueursDesMotsDePasse) {
  // Requests below the minimum of 8 are raised to it, so 0 and 3 both give 8. The values 31, 32
  // and 40 sit around the point where the characters run out and repeats become necessary.
  for (int32_t n : {0, 3, 8, 12, 31, 32, 40}) {
    TypeMotDePasseChiffre m;
    R->GenererChaineAleatoire(n, m);
    const UString t = m.GetEnClair();
    EXPECT_EQ(t.size(), static_cast<size_t>(std::max(n, 8))) << n;
    // All different while the 31 characters of the classes suffice.
    if (n <= 31) {
      EXPECT_EQ(std::set<char16_t>(t.begin(), t.end()).size(), t.size()) << n;
    }
  }
  Conf.Configuration->SetOptionsGenerationMotDePasse(TypeOptionsGenerationMotDePasse{
      OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial});
  TypeMotDePasseChiffre m;
  R->GenererChaineAleatoire(40, m);
  EXPECT_EQ(m.GetEnClair().size(), 40u);
  // The minimum is read from the configuration at each generation: once it is 12, asking for 3
  // gives 12.
  Conf.Configuration->SetTailleMinMotDePasse(12);
  R->GenererChaineAleatoire(3, m);
  EXPECT_EQ(m.GetEnClair().size(), 12u);
}

TEST_F(RequetesAuthentifiantTest, LeMotDePasseInitialDeChaqueGenre) {
  auto Initial = [&](TypeGenreAuthentifiant g) {
    TypeMotDePasseChiffre m;
    m.SetEnClair(u"avant");
    // The copy keeps the encrypted value from before the call. Comparing it afterwards shows that
    // the password was left untouched, which equal clear text alone would not prove.
    const TypeMotDePasseChiffre LAvant = m;
    R->GenererMotDePasse(g, m);
    return std::make_pair(m.GetEnClair(), m.FValeurChiffree == LAvant.FValeurChiffree);
  };
  EXPECT_EQ(Initial(GAut_Nebrix).first.size(), 8u);
  // ENT, CAS and Tulvanex start with an empty password, replacing the earlier one; the last two
  // kinds keep it.
  EXPECT_EQ(Initial(GAut_ENT).first, u"");
  EXPECT_EQ(Initial(GAut_CAS).first, u"");
  EXPECT_EQ(Initial(GAut_Tulvanex).first, u"");
  EXPECT_TRUE(Initial(GAut_IManuel).second);
  EXPECT_TRUE(Initial(GAut_ImportENT).second);
}

TEST_F(RequetesAuthentifiantTest, LesLectures) {
  const uint32_t a = Login(u"LEROY");
  const uint32_t p = Personne(u"Leroy", u"Paul", a);
  const uint32_t q = Personne(u"Leroy", u"Anne");
  EXPECT_EQ(R->GetNumeroAuthentifiant(p, GAut_Nebrix), a);
  // A kind without a field and an unknown person both read as 0 rather than raising an error.
  EXPECT_EQ(R->GetNumeroAuthentifiant(p, GAut_IManuel), 0u);
  EXPECT_EQ(R->GetNumeroAuthentifiant(99, GAut_Nebrix), 0u);
  EXPECT_EQ(R->GetIndividuParAuthentifiant(a, GAut_Nebrix), p);
  EXPECT_EQ(R->GetIndividuParAuthentifiant(a, GAut_IManuel), 0u);
  EXPECT_EQ(R->TrouverIndividuParLoginPrincipal(Chiffre(u"leroy")), p);
  EXPECT_EQ(RResp->TrouverIndividuParLoginPrincipal(Chiffre(u"leroy")), 0u);
  EXPECT_EQ(R->GetLoginPrincipal(p).GetEnClair(), u"LEROY");
  // q has no ENT login, so the result is a default record that already carries the kind asked for
  // and the population of R.
  const TypeAuthentifiant d = R->LireAuthentifiant(q, GAut_ENT);
  EXPECT_EQ(d.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(d.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(d.Login.GetEnClair(), u"");
  EXPECT_EQ(R->GetMotDePasseTulvanex(q).GetEnClair(), u"");
  // Two people sharing the record: nobody's.
  TypePersonneLoginEssai r = *Base->Personnes->TrouverArticle(q);
  r.NumeroAuthentifiant = a;
  r.NumeroAuthentifiantCAS = a;
  Base->Personnes->Modifier(q, r);
  // p and q now both point to a as their main login, so the search gives 0 instead of choosing
  // one. Only q has it as CAS login, so that search still succeeds.
  EXPECT_EQ(R->GetIndividuParAuthentifiant(a, GAut_Nebrix), 0u);
  EXPECT_EQ(R->GetIndividuParAuthentifiant(a, GAut_CAS), q);  // no index: a walk
  EXPECT_EQ(R->TrouverIndividuParLoginPrincipal(Chiffre(u"leroy")), 0u);
  UString n, pr;
  R->GetNomEtPrenom(p, n, pr);
  EXPECT_EQ(n + u"/" + pr, u"Leroy/Paul");
}

// Nothing of a generation run reaches a trace in clear: the records traced
// show no generated login nor password.
TEST_F(RequetesAuthentifiantTest, AucuneTraceNeTientUnSecretGenere) {
  TCustomTraceur LTraceur;
  std::vector<UString> LLignes;
  // Collects each traced line so that the whole run can be searched at the end.
  LTraceur.SetOnTraceChangeEvent([&](TCustomTraceur*, const UString& s) { LLignes.push_back(s); });
  std::vector<UString> LSecrets;
  for (const char16_t* nom : {u"Garnier", u"Faure", u"Rousseau"}) {
    const uint32_t p = Personne(nom, u"Inès");
    for (TypeGenreAuthentifiant g : {GAut_Nebrix, GAut_ENT}) {
      TypeAuthentifiant a;
      Base->Authentifiants->ValeursParDefaut(a);
      a.GenreAuthentifiant = g;
      a.GenreConnexion = GConnex_Eleves;
      R->GenererLoginSelonMode(nom, u"Inès", p, g, a.Login);
      R->GenererChaineAleatoire(10, a.MotDePasse);
      // The clear texts are kept before the record is stored, to be searched for in the trace.
      LSecrets.push_back(a.Login.GetEnClair());
      LSecrets.push_back(a.MotDePasse.GetEnClair());
      const uint32_t n = Base->Authentifiants->CreerArticle(a);
      for (const UString& s : Base->Authentifiants->GetInfosChamps().StrContenu(
               Base->Authentifiants->TrouverArticle(n), true))
        LTraceur.TracerChaine(s);
      // Passes the clear password on purpose, under the attribute name MotDePasse: the tracer
      // itself has to keep it out of the line.
      LTraceur.TracerAttribut(u"MotDePasse", a.MotDePasse.GetEnClair());
    }
  }
  // Without this check the loops below would pass on an empty trace and prove nothing.
  ASSERT_FALSE(LLignes.empty());
  // Each line is searched for every secret of the run, not only its own; a failure prints the
  // secret's length and not its text.
  for (const UString& l : LLignes)
    for (const UString& s : LSecrets) EXPECT_EQ(l.find(s), UString::npos) << s.size();
}

}  // namespace requetes_authentifiant_test

}  // namespace tessaron
