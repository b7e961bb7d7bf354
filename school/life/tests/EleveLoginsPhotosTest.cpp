// The pupil's logins (a text another login of its kind holds refused, the
// single-sign-on login dropped with a new workspace one, the import login's
// record forced, kinds no field holds refused), its photo over a recording
// external-files service (one file named from the Ident, the photos stream
// byte by byte, the limits), and the operations handed to the memberships
// (creation in a class, delegate status).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_PhotoEleve.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/PhotosEleve.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_eleve_logins {

using essai_vie_scolaire::TVieScolaireEssai;

TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

// gtest builds a new fixture for each test, so E, with its base and its pupils, starts afresh and
// the record counts the tests take are not disturbed by one another. The tests change pupils
// through the service E.Eleves() and check the result in the tables of E.Base, not in what the
// service answers.
class EleveLogins : public ::testing::Test {
 protected:
  TVieScolaireEssai E;
  TXiAuthentifiant* A() { return E.Base->XiAuthentifiant(); }
  // Takes the number of a login record, as the pupil's Numero fields hold it, not the pupil's
  // number. Callers that are not sure the pupil has the login first assert that the field is not
  // 0.
  UString LoginDe(uint32_t AAuthentifiant) {
    return A()->Article(AAuthentifiant).Login.GetEnClair();
  }
  // The message of the refusal the call raised, "(rien)" when none.
  static std::string Refus(const std::function<void()>& AAppel) {
    // Only Exception and its descendants are turned into text; anything else goes through to gtest
    // and fails the test. Returning "(rien)" rather than an empty text makes a refusal that did
    // not come readable in the failure message.
    try {
      AAppel();
    } catch (const Exception& x) {
      return VersUtf8(x.Message());
    }
    return "(rien)";
  }
};

// Each login setter refuses the text another pupil's login of its kind
// holds, changes nothing, and takes back the pupil's own text.
TEST_F(EleveLogins, UnLoginDejaPrisEstRefuse) {
  const uint32_t a = E.Creer(u"Alpha"), b = E.Creer(u"Beta");
  IPtr<IServiceEleve> s = E.Eleves();
  TypeAuthentifiant LImport;
  // Initialised once and then left alone: the import case below works on a copy, because
  // ModifierAuthentifiantImportENT writes into the record it is given.
  A()->InitialiserArticle(&LImport);
  // Each row pairs a setter with the pupil's field that setter fills, so one loop can run the same
  // checks on all five. The member pointer reads the field from any pupil, as in
  // E.Eleve(b).*c.Champ.
  const struct {
    const char* Cas;
    uint32_t TypeEleve::*Champ;
    std::function<void(uint32_t, const UString&)> Poser;
  } KCas[] = {
      {"ecole", &TypeEleve::NumeroAuthentifiant,
       [&](uint32_t n, const UString& l) { s->ModifierLogin(n, Login(l)); }},
      {"ENT", &TypeEleve::NumeroAuthentifiantENT,
       [&](uint32_t n, const UString& l) { s->ModifierLoginENT(n, Login(l)); }},
      {"CAS", &TypeEleve::NumeroAuthentifiantCAS,
       [&](uint32_t n, const UString& l) { s->ModifierLoginCAS(n, Login(l)); }},
      {"manuel numerique", &TypeEleve::NumeroAuthentifiantIManuel,
       [&](uint32_t n, const UString& l) { s->ModifierAuthentifiantIManuel(n, Login(l)); }},
      {"import", &TypeEleve::NumeroAuthentifiantImportENT,
       [&](uint32_t n, const UString& l) {
         TypeAuthentifiant r = LImport;
         r.Login = Login(l);
         s->ModifierAuthentifiantImportENT(n, r, false);
       }},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // The text differs from case to case: "ecole" gives "priseco", "CAS" gives "prisCAS". Beta
    // therefore never meets a text it was already given in an earlier case, and a refusal can only
    // come from the login just set.
    const UString LTexte = u"pris" + U(std::string(c.Cas).substr(0, 3));
    c.Poser(b, LTexte);
    // If Beta had no login after the call, nothing would hold the text and the refusal expected
    // next would prove nothing, hence the assertion that stops the test.
    ASSERT_NE(E.Eleve(b).*c.Champ, 0u);
    // A copy, not a reference to the stored row: it has to keep the values from before the refused
    // call.
    const TypeEleve LAvant = E.Eleve(a);
    // Counted after Beta's call, which may itself have created a record. From here a refused call
    // must add none, even for a kind Alpha has no login of.
    const int LNombre = A()->NbArticles();
    EXPECT_EQ(Refus([&] { c.Poser(a, LTexte); }), "Cet identifiant est déjà utilisé !");
    // For a kind Alpha has no login of, this compares 0 with 0: the refusal must not leave a
    // number pointing to a half-made record.
    EXPECT_EQ(E.Eleve(a).*c.Champ, LAvant.*c.Champ);
    EXPECT_EQ(A()->NbArticles(), LNombre);
    // Its own text again: accepted.
    c.Poser(b, LTexte);
    EXPECT_EQ(LoginDe(E.Eleve(b).*c.Champ), LTexte);
  }
}

TEST_F(EleveLogins, ModifierLoginENTEnleveLeCAS) {
  const uint32_t n = E.Creer(u"Sso");
  E.Eleves()->ModifierLoginCAS(n, Login(u"sso.eleve"));
  const uint32_t LCAS = E.Eleve(n).NumeroAuthentifiantCAS;
  ASSERT_NE(LCAS, 0u);
  EXPECT_EQ(A()->Article(LCAS).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(A()->Article(LCAS).GenreConnexion, GConnex_Eleves);
  // The pupil already has a workspace login from its creation. Its number is noted so that the end
  // of the test can show the record was rewritten in place, not replaced by another.
  const uint32_t LENT = E.Eleve(n).NumeroAuthentifiantENT;
  E.Eleves()->ModifierLoginENT(n, Login(u"ENT0000000000001"));
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiantCAS, 0u);
  // Clearing the pupil's field is not enough: the record itself must go, or it would stay in the
  // table with no pupil naming it.
  EXPECT_FALSE(A()->ArticleExiste(LCAS));
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiantENT, LENT);
  EXPECT_EQ(LoginDe(LENT), u"ENT0000000000001");
}

// The array form draws a fresh login per pupil, each counted.
TEST_F(EleveLogins, ModifierLoginENTTableau) {
  const std::vector<uint32_t> LEleves = {E.Creer(u"T1"), E.Creer(u"T2")};
  std::vector<UString> LAvant;
  // The texts are copied before the call, since afterwards the records hold the new ones and the
  // old could no longer be read.
  for (uint32_t n : LEleves) LAvant.push_back(LoginDe(E.Eleve(n).NumeroAuthentifiantENT));
  auto r = Supports<IResultatOperationTableau>(
      E.Eleves()->ModifierLoginENTTableau(LEleves, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  const UString l0 = LoginDe(E.Eleve(LEleves[0]).NumeroAuthentifiantENT);
  const UString l1 = LoginDe(E.Eleve(LEleves[1]).NumeroAuthentifiantENT);
  EXPECT_NE(l0, LAvant[0]);
  EXPECT_NE(l1, LAvant[1]);
  EXPECT_NE(l0, l1);
}

// The caller's import record is forced to the pupils' import kind, its
// password shown; a second call rewrites the same record.
TEST_F(EleveLogins, ImportENTForce) {
  const uint32_t n = E.Creer(u"Import");
  TypeAuthentifiant r;
  A()->InitialiserArticle(&r);
  // Three values the setter has to override. They are wrong for a pupil's import login on purpose,
  // so that the checks below cannot pass merely because the caller had already filled the record
  // properly.
  r.GenreAuthentifiant = GAut_Nebrix;
  r.GenreConnexion = GConnex_PersonnelProfs;
  r.MasquerMDP = true;
  r.Login = Login(u"import.eleve");
  E.Eleves()->ModifierAuthentifiantImportENT(n, r, false);
  // The checks on r show that the setter corrects the caller's own record as well as the stored
  // one; the table is checked separately further down.
  EXPECT_EQ(r.GenreAuthentifiant, GAut_ImportENT);
  EXPECT_EQ(r.GenreConnexion, GConnex_Eleves);
  EXPECT_FALSE(r.MasquerMDP);
  const uint32_t LImport = E.Eleve(n).NumeroAuthentifiantImportENT;
  ASSERT_NE(LImport, 0u);
  EXPECT_EQ(A()->Article(LImport).GenreAuthentifiant, GAut_ImportENT);
  EXPECT_EQ(A()->Article(LImport).GenreConnexion, GConnex_Eleves);
  r.Login = Login(u"import.autre");
  E.Eleves()->ModifierAuthentifiantImportENT(n, r, true);
  // The pupil must keep the number of its first import record; a second record would leave the
  // first one orphaned.
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiantImportENT, LImport);
  EXPECT_EQ(LoginDe(LImport), u"import.autre");
}

// The whole record with its contact details and logins: each login
// rewritten from the caller's record in its own kind, the single-sign-on one
// kept when the pupil has one and ignored otherwise, the login numbers the
// model names replaced by the stored ones. A login text another login of
// its kind holds undoes everything, the contact details too.
TEST_F(EleveLogins, ModifierSurModeleAvecCoordonneesEtAuthentifiants) {
  const uint32_t a = E.Creer(u"Alpha"), b = E.Creer(u"Beta");
  IPtr<IServiceEleve> s = E.Eleves();
  s->ModifierLoginCAS(a, Login(u"alpha.sso"));
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = u"3 rue Haute";
  // c is captured by reference, so a change made to c.Adresse1 between two calls reaches the next
  // one. The model and the three login records are parameters because the service may write into
  // them; the six flags stay false throughout.
  auto Modifier = [&](uint32_t n, TypeEleve& m, TypeAuthentifiant& e, TypeAuthentifiant& cas,
                      TypeAuthentifiant& ent) {
    s->ModifierSurModeleAvecCoordonneesEtAuthentifiants(n, m, c, e, cas, ent, false, false, false,
                                                        false, false, false);
  };
  // With a login number, starts from the stored record so that only the text differs. With 0,
  // starts from an initialised record, which is how the test offers a login to a pupil who has
  // none.
  auto Record = [&](uint32_t n, const char16_t* ALogin) {
    TypeAuthentifiant r;
    A()->InitialiserArticle(&r);
    if (n != 0) r = A()->Article(n);
    r.Login = Login(ALogin);
    return r;
  };
  const TypeEleve LAvant = E.Eleve(a);
  TypeEleve m = LAvant;
  m.Prenom2 = u"Claude";
  // The model names Beta's school login and no single-sign-on login. If the service took these
  // numbers as they are, Alpha and Beta would share one record and Alpha's own would be lost; the
  // stored numbers must win.
  m.NumeroAuthentifiant = E.Eleve(b).NumeroAuthentifiant;
  m.NumeroAuthentifiantCAS = 0;
  TypeAuthentifiant LEcole = Record(LAvant.NumeroAuthentifiant, u"alpha.ecole");
  // Wrong kind and wrong connection on purpose: the stored record is expected to come out as
  // GAut_Nebrix and GConnex_Eleves whatever the caller sent.
  LEcole.GenreAuthentifiant = GAut_ImportENT;
  LEcole.GenreConnexion = GConnex_PersonnelProfs;
  TypeAuthentifiant LCAS = Record(LAvant.NumeroAuthentifiantCAS, u"alpha.sso2");
  TypeAuthentifiant LENT = Record(LAvant.NumeroAuthentifiantENT, u"alpha.ent");
  // Taken once Alpha's single-sign-on login exists. Both accepted calls below must leave this
  // count as it is, since they rewrite logins and create none.
  const int LNbLogins = A()->NbArticles();
  Modifier(a, m, LEcole, LCAS, LENT);
  const TypeEleve& e = E.Eleve(a);
  EXPECT_EQ(e.Prenom2, u"Claude");
  EXPECT_EQ(e.NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
  EXPECT_EQ(e.NumeroAuthentifiantENT, LAvant.NumeroAuthentifiantENT);
  EXPECT_EQ(e.NumeroAuthentifiantCAS, LAvant.NumeroAuthentifiantCAS);
  // The model is corrected too: the caller gets back the stored number in place of Beta's, and can
  // send the same model again without harm.
  EXPECT_EQ(m.NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
  EXPECT_EQ(LoginDe(e.NumeroAuthentifiant), u"alpha.ecole");
  EXPECT_EQ(A()->Article(e.NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(A()->Article(e.NumeroAuthentifiant).GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(LoginDe(e.NumeroAuthentifiantENT), u"alpha.ent");
  EXPECT_EQ(LoginDe(e.NumeroAuthentifiantCAS), u"alpha.sso2");
  EXPECT_EQ(A()->NbArticles(), LNbLogins);
  ASSERT_NE(e.NumeroCoordonnees, 0u);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(e.NumeroCoordonnees).Adresse1, u"3 rue Haute");

  // Without a single-sign-on login the caller's record makes none.
  TypeEleve mb = E.Eleve(b);
  TypeAuthentifiant LEcoleB = Record(mb.NumeroAuthentifiant, u"beta.ecole");
  TypeAuthentifiant LCASB = Record(0, u"beta.sso");
  TypeAuthentifiant LENTB = Record(mb.NumeroAuthentifiantENT, u"beta.ent");
  Modifier(b, mb, LEcoleB, LCASB, LENTB);
  EXPECT_EQ(E.Eleve(b).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(A()->NbArticles(), LNbLogins);

  // Alpha's workspace text given to Beta: refused, nothing kept.
  mb = E.Eleve(b);
  // Only the workspace text clashes: "beta.ecole" is Beta's own and is accepted. The first name
  // and the address are changed along with it to show that parts of the record with nothing wrong
  // in them are undone as well.
  mb.Prenom2 = u"Refusé";
  c.Adresse1 = u"4 rue Basse";
  LENTB = Record(mb.NumeroAuthentifiantENT, u"alpha.ent");
  EXPECT_THROW(Modifier(b, mb, LEcoleB, LCASB, LENTB), EResultat);
  EXPECT_EQ(E.Eleve(b).Prenom2, u"");
  EXPECT_EQ(LoginDe(E.Eleve(b).NumeroAuthentifiant), u"beta.ecole");
  EXPECT_EQ(LoginDe(E.Eleve(b).NumeroAuthentifiantENT), u"beta.ent");
  // The contact details come from the accepted call before, which gave Beta the address "3 rue
  // Haute". They must still exist and still hold that address, not "4 rue Basse".
  ASSERT_NE(E.Eleve(b).NumeroCoordonnees, 0u);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(E.Eleve(b).NumeroCoordonnees).Adresse1,
            u"3 rue Haute");
}

TEST_F(EleveLogins, MotDePasse) {
  const uint32_t n = E.Creer(u"Mdp");
  TypeMotDePasseChiffre m;
  m.SetEnClair(u"secret-1");
  E.Eleves()->ModifierMotDePasse(n, m, true);
  // Creation gave the pupil its school login, so the password goes into an existing record. The
  // third argument of the call is what ends up in MasquerMDP.
  const TypeAuthentifiant& a = A()->Article(E.Eleve(n).NumeroAuthentifiant);
  EXPECT_TRUE(a.MotDePasse.MemeValeurQue(u"secret-1"));
  EXPECT_TRUE(a.MasquerMDP);
}

TEST_F(EleveLogins, GenresSansChampRefuses) {
  const uint32_t n = E.Creer(u"Genre");
  // Counted after the pupil is created, because creation makes logins of its own. The manual and
  // import logins have their own setters, but this call must refuse to make a first one of either.
  const int LAvant = A()->NbArticles();
  for (TypeGenreAuthentifiant g : {GAut_Tulvanex, GAut_IManuel, GAut_ImportENT}) {
    SCOPED_TRACE(int(g));
    EXPECT_THROW(E.Eleves()->AffecterAuthentifiantInitialDeGenre(n, g), EArgumentInvalide);
  }
  EXPECT_EQ(A()->NbArticles(), LAvant);
}

// No result whatever the policy; pupils without one and numbers of no pupil
// skipped.
TEST_F(EleveLogins, SupprimerLoginCASTableau) {
  const uint32_t a = E.Creer(u"C1"), b = E.Creer(u"C2");
  E.Eleves()->ModifierLoginCAS(a, Login(u"cas.un"));
  const uint32_t LCAS = E.Eleve(a).NumeroAuthentifiantCAS;
  // One pupil with the login, one without, and a number past the last pupil's. The last two must
  // neither raise nor stop the first from being treated.
  const std::vector<uint32_t> LNumeros = {a, b, E.Base->XiEleve()->DernierIdent() + 30};
  // Under this same policy ModifierLoginENTTableau answers with a counted result; here callers
  // must expect null and cannot read a number of successes.
  EXPECT_EQ(E.Eleves()->SupprimerLoginCASTableau(LNumeros, OOT_ContinuerSiErreurRetourSucces),
            nullptr);
  EXPECT_EQ(E.Eleve(a).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(A()->ArticleExiste(LCAS));
}

// --- Photos.

// The external files in memory: each call recorded, a file per number.
class TFichiersEssai : public TObjetInterfacable, public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TFichiersEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceFichierExterne)
  explicit TFichiersEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The row as the real service makes it, the bytes kept here.
  void CreerFichier(const UString& ANom, uint32_t AGenre, const TFluxSerialisable*& AStream,
                    uint32_t& ANumeroCree) override {
    // A real row is created so that the number given back exists in the table, as the pupil's
    // photo field expects. The same number is the key in Fichiers, which ties the row to its
    // bytes.
    TypeFichierExterne r;
    B->XiFichierExterne()->ValeursParDefaut(r);
    r.Genre = AGenre;
    r.CheminRelatif = ANom;
    ANumeroCree = B->XiFichierExterne()->CreerArticle(r);
    // The bytes are copied: the stream belongs to the caller, and in these tests it is a local of
    // Affecter that is gone when the call returns.
    Fichiers[ANumeroCree] = {ANom, AGenre, AStream->Octets()};
  }
  void SupprimerFichier(uint32_t ANumero, bool AAccepteAbsent) override {
    // Checked inside the double, so any deletion asked without accepting an absent file fails the
    // test that caused it.
    EXPECT_TRUE(AAccepteAbsent);
    B->XiFichierExterne()->Supprimer(ANumero);
    Fichiers.erase(ANumero);
  }
  void GetStreamFichier(uint32_t ANumero, TFluxSerialisable*& AStream) override {
    auto it = Fichiers.find(ANumero);
    // Lets a test make a photo unreadable by erasing its entry here while the pupil still names
    // the file.
    if (it == Fichiers.end()) throw Exception(u"fichier absent");
    // The stream is allocated for the caller, who must delete it.
    AStream = new TFluxSerialisable();
    AStream->Write(it->second.Octets.data(), int64_t(it->second.Octets.size()));
  }
  struct TFichier {
    UString Nom;
    uint32_t Genre;
    std::vector<uint8_t> Octets;
  };
  TBaseXiSco* B;
  std::map<uint32_t, TFichier> Fichiers;
};

class ElevePhotos : public EleveLogins {
 protected:
  // F is declared after this constructor but is already built when the body runs, as members are
  // initialised first. The proxy must be in place before a test sets a photo, since that is where
  // the pupils' service finds the external files.
  ElevePhotos() {
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServiceFichierExterne::IID);
    p->SetService(IPtr<IInterface>(F));
    E.Proxies.AjouterProxy(p);
  }
  void Affecter(uint32_t n, std::vector<uint8_t> AOctets) {
    TFluxSerialisable s;
    // An empty vector may have a null data pointer, so nothing is written and the stream simply
    // stays empty.
    if (!AOctets.empty()) s.Write(AOctets.data(), int64_t(AOctets.size()));
    const TFluxSerialisable* p = &s;
    E.Eleves()->AffecterPhoto(n, p);
  }
  // Built from E.Base, which is ready because E belongs to the parent class and is constructed
  // first.
  IPtr<TFichiersEssai> F = Nouveau<TFichiersEssai>(&*E.Base);
};

TEST_F(ElevePhotos, AffecterDeuxFoisLaisseUnFichier) {
  const uint32_t n = E.Creer(u"Photo");
  // A number of no pupil is passed over without an exception, and above all without leaving a file
  // that no pupil names.
  Affecter(E.Base->XiEleve()->DernierIdent() + 20, {1, 2});
  EXPECT_TRUE(F->Fichiers.empty());
  Affecter(n, {1, 2, 3});
  Affecter(n, {9, 8});
  ASSERT_EQ(F->Fichiers.size(), 1u);
  const auto& [LNumero, LFichier] = *F->Fichiers.begin();
  EXPECT_EQ(E.Eleve(n).NumeroFichierExternePhoto, LNumero);
  // The name uses the pupil's Ident, not its number in the table: an Ident of 7 gives
  // ELEVES\7.jpg. The second photo therefore has the same name as the first, which must be gone by
  // then.
  EXPECT_EQ(LFichier.Nom,
            u"ELEVES\\" + U(std::to_string(E.Base->XiEleve()->GetIdent(n))) + u".jpg");
  EXPECT_EQ(LFichier.Genre, 10u);
  EXPECT_EQ(LFichier.Octets, (std::vector<uint8_t>{9, 8}));
  E.Eleves()->SupprimerPhoto(n);
  EXPECT_TRUE(F->Fichiers.empty());
  EXPECT_EQ(E.Eleve(n).NumeroFichierExternePhoto, 0u);
  // Without a photo: nothing.
  E.Eleves()->SupprimerPhoto(n);
  EXPECT_EQ(E.Eleve(n).NumeroFichierExternePhoto, 0u);
}

TEST_F(ElevePhotos, PhotoTropGrandeRefusee) {
  const uint32_t n = E.Creer(u"Grande");
  // One byte over the limit, the smallest size to refuse. The refusal has to come before the file
  // is created, as the empty map shows.
  EXPECT_THROW(Affecter(n, std::vector<uint8_t>(KTailleMaxPhotoEleve + 1, 7)), EArgumentInvalide);
  EXPECT_TRUE(F->Fichiers.empty());
  EXPECT_EQ(E.Eleve(n).NumeroFichierExternePhoto, 0u);
}

TEST_F(ElevePhotos, LirePhotosOctetParOctet) {
  const uint32_t a = E.Creer(u"P1"), b = E.Creer(u"P2"), c = E.Creer(u"P3");
  Affecter(a, {0xAA, 0xBB});
  Affecter(c, {0xCC});
  IPtr<IServicePhotoEleve> s = E.Service<IServicePhotoEleve>();
  TFluxSerialisable* LFlux = nullptr;
  s->LirePhotos(std::vector<uint32_t>{a, b, c}, LFlux);
  // The service hands over a stream it allocated; the guard takes it before the assertion, so it
  // is freed even if the test stops there.
  std::unique_ptr<TFluxSerialisable> LGarde(LFlux);
  ASSERT_TRUE(LFlux);
  // Lowest byte first, whatever the machine: 2 gives 02 00 00 00.
  auto Le32 = [](uint32_t v) {
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  };
  // The count is 2, not 3, as the pupil without a photo has no entry at all. Then come Ident, size
  // and bytes for each photo: 4 + (4 + 4 + 2) + (4 + 4 + 1) = 23 bytes. The first photo alone
  // would make 14, more than the limit of 12 tried at the end.
  std::vector<uint8_t> LAttendu = Le32(2);
  for (auto [n, LPhoto] :
       {std::pair{a, std::vector<uint8_t>{0xAA, 0xBB}}, std::pair{c, std::vector<uint8_t>{0xCC}}}) {
    for (uint8_t o : Le32(E.Base->XiEleve()->GetIdent(n))) LAttendu.push_back(o);
    for (uint8_t o : Le32(uint32_t(LPhoto.size()))) LAttendu.push_back(o);
    LAttendu.insert(LAttendu.end(), LPhoto.begin(), LPhoto.end());
  }
  EXPECT_EQ(LFlux->Octets(), LAttendu);
  // The position is left at the end, so a reader must go back to the start first.
  EXPECT_EQ(LFlux->GetPosition(), LFlux->GetSize());

  // No photo among them: the count 0 alone.
  TFluxSerialisable* LVide = nullptr;
  s->LirePhotos(std::vector<uint32_t>{b}, LVide);
  std::unique_ptr<TFluxSerialisable> LGardeVide(LVide);
  EXPECT_EQ(LVide->Octets(), Le32(0));

  // An unreadable photo reads as none.
  F->Fichiers.erase(E.Eleve(c).NumeroFichierExternePhoto);
  // The pupil still names the file, so the double raises when asked for it; LirePhoto must absorb
  // that and leave the pointer null.
  TFluxSerialisable* LUne = nullptr;
  s->LirePhoto(c, LUne);
  EXPECT_EQ(LUne, nullptr);

  // Past the stream's limit: a clear refusal, not a truncated stream.
  EXPECT_THROW(LirePhotosEleves(&*E.Base, std::vector<uint32_t>{a}, 12), EArgumentInvalide);
}

// Raises rather than returning null, so a misspelt or unregistered service name stops the test
// with a clear message. The reference is to the registered declaration itself, not to a copy.
const TDeclarationService& Declaration(UStringView ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return *d;
  throw Exception(u"service non déclaré");
}

// Over the real dispatch: a consulting connection reads the photos by the
// pupils' Idents, but may not set one; a modifying one may not touch the
// logins, an administrator may.
TEST_F(ElevePhotos, AppelantsDistants) {
  using essai_structure::TAppelantDistant;
  using essai_structure::TConnexion;
  const uint32_t n = E.Creer(u"Distant");
  Affecter(n, {5, 6, 7});
  const uint32_t LIdent = E.Base->XiEleve()->GetIdent(n);
  TAppelantDistant<IServicePhotoEleve> LLecteur(E, Declaration(u"TServicePhotoEleve"),
                                                TConnexion::Consultation);
  TFluxSerialisable* LFlux = nullptr;
  // Remote callers give Idents where the local calls above give table numbers; the conversion is
  // made on the way to the service.
  LLecteur->LirePhotos(std::vector<uint32_t>{LIdent}, LFlux);
  std::unique_ptr<TFluxSerialisable> LGarde(LFlux);
  ASSERT_TRUE(LFlux);
  // 4 bytes of count, 8 of Ident and size, 3 of photo: 15.
  EXPECT_EQ(LFlux->GetSize(), 4 + 8 + 3);
  TAppelantDistant<IServiceEleve> LConsultation(E, Declaration(u"TServiceEleve"),
                                                TConnexion::Consultation);
  EXPECT_ANY_THROW(LConsultation->SupprimerPhoto(LIdent));
  EXPECT_NE(E.Eleve(n).NumeroFichierExternePhoto, 0u);
  TAppelantDistant<IServiceEleve> LModification(E, Declaration(u"TServiceEleve"),
                                                TConnexion::Modification);
  EXPECT_ANY_THROW(LModification->ModifierLoginCAS(LIdent, Login(u"sso.distant")));
  EXPECT_EQ(E.Eleve(n).NumeroAuthentifiantCAS, 0u);
  TAppelantDistant<IServiceEleve> LAdministrateur(E, Declaration(u"TServiceEleve"),
                                                  TConnexion::Administrateur);
  // The very call refused just before, with the same pupil and text. Its success shows that the
  // refusal came from the connection's rights and not from the arguments.
  LAdministrateur->ModifierLoginCAS(LIdent, Login(u"sso.distant"));
  ASSERT_NE(E.Eleve(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(LoginDe(E.Eleve(n).NumeroAuthentifiantCAS), u"sso.distant");
}

// --- The operations handed to the memberships.

TEST(EleveDelegues, CreationsEtStatutParLeService) {
  using essai_ressources_eleve::TAnneeEssai;
  TAnneeEssai A;
  IPtr<IServiceEleve> s = A.E.Service<IServiceEleve>();
  uint32_t e = 0, d = 0;
  s->CreerDansClasse(u"Un", u"Ann", 40000, A.C3A, e);
  EXPECT_EQ(
      A.Lignes(e),
      (std::vector<essai_ressources_eleve::TLigne>{{A.C3A, 0, essai_ressources_eleve::KFin}}));
  // A delegate needs an existing class, and 0 is none.
  EXPECT_THROW(s->CreerDelegue(u"Deux", u"Bob", 40000, 0, d), EExceptionArticleInexistant);
  s->CreerDelegue(u"Trois", u"Cid", 40000, A.C3B, d);
  EXPECT_TRUE(A.B->XiEleve()->EstDelegue(d));
  auto r = Supports<IResultatOperationTableau>(s->ChangerStatutDelegueTableau(
      std::vector<uint32_t>{d}, false, false, 1.0, OOT_ContinuerSiErreurRetourSucces));
  EXPECT_FALSE(A.B->XiEleve()->EstDelegue(d));
  ASSERT_TRUE(r);
  // The status did change, yet both counters stay at 0: for this operation a caller cannot use
  // them to tell whether anything was done.
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_EQ(r->GetNbErreurs(), 0);
  s->ChangerStatutDelegue(e, true, false, 1.0);
  EXPECT_TRUE(A.B->XiEleve()->EstDelegue(e));
  // Removes what is attached to the delegate but not the status, which only the ChangerStatut
  // calls take away.
  s->EnleverContraintesDelegue(e, false, 1.0);
  EXPECT_TRUE(A.B->XiEleve()->EstDelegue(e));
}

// The participants' unavailabilities' double: a deletion is done.
class TIndisponibilitesParticipantsEssai
    : public essai_structure::TDouble,
      public TNonApplicable_IServiceIndisponibiliteParticipantConseil {
 public:
  TS_CLASSE(TIndisponibilitesParticipantsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceIndisponibiliteParticipantConseil)
  using essai_structure::TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau&) override {
    // Deletes the rows for real, so the test can look for them in the table. The null result is
    // taken by the pupils' service as a success.
    for (uint32_t n : ATableau) B->XiIndisponibiliteParticipantConseil()->Supprimer(n);
    return nullptr;
  }
};

// A pupil who stops being a delegate loses his convocations and his
// unavailabilities through their services, another's staying; without the
// unavailabilities' service one of them refuses the change, nothing changed.
TEST(EleveDelegues, LesConvocationsDuDelegueEnlevees) {
  using essai_ressources_eleve::TAnneeEssai;
  TAnneeEssai A;
  IPtr<IServiceEleve> s = A.E.Service<IServiceEleve>();
  TypeConseilDeClasse c;
  A.B->XiConseilDeClasse()->ValeursParDefaut(c);
  const uint32_t LConseil = A.E.Refs.Creer(A.B->XiConseilDeClasse(), c);
  auto Convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t APersonne) {
    TypeConvocationConseil x;
    A.B->XiConvocationConseil()->ValeursParDefaut(x);
    x.NumeroConseil = LConseil;
    x.GenreConvoque = AGenre;
    x.NumeroConvoque = APersonne;
    return A.B->XiConvocationConseil()->CreerArticle(x);
  };
  uint32_t d = 0, f = 0;
  s->CreerDelegue(u"Trois", u"Cid", 40000, A.C3B, d);
  s->CreerDelegue(u"Quatre", u"Dan", 40000, A.C3B, f);
  // Two delegates called to the same council, so that the deletion has to pick by person and not
  // by council.
  const uint32_t LDeD = Convoquer(GCC_Eleve, d), LDeF = Convoquer(GCC_Eleve, f);
  // Goes through although no unavailabilities' service is registered yet: this pupil has none, so
  // the service is not needed.
  s->ChangerStatutDelegue(d, false, false, 1.0);
  EXPECT_FALSE(A.B->XiConvocationConseil()->ArticleExiste(LDeD));
  EXPECT_TRUE(A.B->XiConvocationConseil()->ArticleExiste(LDeF));

  TypeIndisponibiliteParticipantConseil i;
  A.B->XiIndisponibiliteParticipantConseil()->ValeursParDefaut(i);
  i.GenreParticipant = PC_Eleve;
  i.NumeroParticipant = f;
  const uint32_t LIndispo = A.E.Refs.Creer(A.B->XiIndisponibiliteParticipantConseil(), i);
  // The missing service must stop the change before the convocation is deleted or the status
  // cleared, otherwise the pupil would be left half changed.
  EXPECT_THROW(s->ChangerStatutDelegue(f, false, false, 1.0), Exception);
  EXPECT_TRUE(A.B->XiEleve()->EstDelegue(f));
  EXPECT_TRUE(A.B->XiConvocationConseil()->ArticleExiste(LDeF));
  EXPECT_TRUE(A.B->XiIndisponibiliteParticipantConseil()->ArticleExiste(LIndispo));

  // Registered after s was obtained, and the next call on the same s finds it: the service is
  // looked up when it is needed, not once at the start.
  essai_structure::InscrireDouble<IServiceIndisponibiliteParticipantConseil,
                                  TIndisponibilitesParticipantsEssai>(&A.E.Proxies, A.B,
                                                                      &A.E.Journal);
  s->ChangerStatutDelegue(f, false, false, 1.0);
  EXPECT_FALSE(A.B->XiEleve()->EstDelegue(f));
  EXPECT_FALSE(A.B->XiConvocationConseil()->ArticleExiste(LDeF));
  EXPECT_FALSE(A.B->XiIndisponibiliteParticipantConseil()->ArticleExiste(LIndispo));
}

}  // namespace test_eleve_logins
}  // namespace tessaron
