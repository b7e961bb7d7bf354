// The base orders of the test clients: their parameters and answers, the
// creation of the empty base with its process cache, the stream of a base,
// the verification, and their declaration to the table of orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "database/OptionsLibrairies.h"
#include "database/VerificateurBase.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/MagasinCles.h"
#include "invocation/Interlocuteur.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/OrdresBaseTests.h"
#include "service/base/ListeNetBases.h"
#include "service/base/ServiceUtilisateur.h"

namespace tessaron {
namespace ordres_base_tests_test {

// A verifier that answers the error it is given and counts its passes.
class TVerifiableEssai : public TCustomVerifiable {
 public:
  TS_CLASSE(TVerifiableEssai, TCustomVerifiable)
  TVerifiableEssai() : TCustomVerifiable(0) {}
  // Records the options of each pass, 0 when none are given, so the size of Options is also the
  // number of passes. The answer is overwritten even when Reponse is null, which stands for a base
  // without fault.
  void Verifier(const IPtr<IOptionsVerification>& AOptions, IPtr<IErreur>& AReponse) override {
    Options.push_back(AOptions ? AOptions->GetOptions() : 0);
    AReponse = Reponse;
  }
  IPtr<IErreur> Reponse;
  std::vector<uint8_t> Options;
};

// CreerVerifiable gives the same object at each call, so a test can set its Reponse before an
// order runs and read its Options afterwards.
class TPersonnalisationOrdres : public essai::TPersonnalisationFichierBase {
 public:
  TS_CLASSE(TPersonnalisationOrdres, essai::TPersonnalisationFichierBase)
  TPersonnalisationOrdres()
      : essai::TPersonnalisationFichierBase(Nouveau<essai::TListeNetFormatterClassNB>()) {}
  IPtr<IInterface> CreerVerifiable(TBaseXi*) override { return IPtr<IInterface>(Verifiable); }
  IPtr<TVerifiableEssai> Verifiable = Nouveau<TVerifiableEssai>();
};

// The stored base of the tests, which counts its full writes.
class TNetBaseOrdres : public essai::TNetBaseNB {
 public:
  TS_CLASSE(TNetBaseOrdres, essai::TNetBaseNB)
  using essai::TNetBaseNB::TNetBaseNB;
  void EcrireBase(IBinaryFormatter* AFormatter, IProgression* AProgression,
                  IPtr<IErreur>& AErreur) override {
    // Only calls without a formatter are counted; a call that brings its own is passed on
    // uncounted. The restoration test uses this to show that the file was put back without the
    // base being written.
    if (!AFormatter) ++Ecritures;
    essai::TNetBaseNB::EcrireBase(AFormatter, AProgression, AErreur);
  }
  int32_t Ecritures = 0;
};

// The server's open bases and its data server, as the orders see them.
class TServeurEssai : public TObjetInterfacable,
                      public virtual IListeNetBases,
                      public virtual IGestionBaseDemandeeConnexion {
 public:
  TS_CLASSE(TServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IListeNetBases, IGestionBaseDemandeeConnexion)
  TServeurEssai() : TObjetInterfacable(true) {}
  // The Xi objects are plain pointers that the map does not free, so each base goes through
  // SupprimerRang.
  ~TServeurEssai() override {
    while (!FBases.empty()) SupprimerRang(FBases.begin()->first);
  }

  TNetBase* NetBaseDeRang(int32_t ARang) override {
    auto it = FBases.find(ARang);
    return it == FBases.end() ? nullptr : it->second.Net.get();
  }
  TNetBase* CreerNetBase(int32_t ARang) override {
    // A rank must be freed before it is used again, so an order that replaces a base has to call
    // SupprimerRang first.
    if (FBases.contains(ARang)) throw EListError(u"rang pris");
    TBaseOuverte& b = FBases[ARang];
    b.Xi = CreerNonCompte<essai::TBaseNBXi>();
    b.Personnalisation = Nouveau<TPersonnalisationOrdres>();
    // Net is built over Xi, which fixes the order of creation here and the reverse order in
    // SupprimerRang.
    b.Net = Nouveau<TNetBaseOrdres>(0u, b.Xi, 0u,
                                    IPtr<IPersonnalisationNetBase>(b.Personnalisation), nullptr);
    // Lets a test tell a new base from a reused one, which comparing addresses cannot do once a
    // freed address may be given again.
    ++Creations;
    return b.Net.get();
  }
  void SupprimerRang(int32_t ARang) override {
    auto it = FBases.find(ARang);
    if (it == FBases.end()) return;
    // Net is released before the Xi it was built on is destroyed. A rank without base is left
    // alone, without error.
    it->second.Net = nullptr;
    it->second.Xi->Detruire();
    FBases.erase(it);
  }
  void GestionGenreBaseDemandee(int32_t AIdent, TypeGenreBaseDemandeePourConnexion AGenre,
                                const UString& ANom) override {
    // Nothing is acted on; the requests are kept in order of arrival for the tests to compare.
    Demandes.push_back({AIdent, AGenre, ANom});
  }

  // Unlike NetBaseDeRang, which answers null, this raises std::out_of_range for a rank without
  // base, so a wrong rank in a test shows at once.
  TNetBaseOrdres* Net(int32_t ARang) { return FBases.at(ARang).Net.get(); }
  TVerifiableEssai* Verifiable(int32_t ARang) {
    return FBases.at(ARang).Personnalisation->Verifiable.get();
  }

  struct TypeDemande {
    int32_t Ident;
    TypeGenreBaseDemandeePourConnexion Genre;
    UString Nom;
    bool operator==(const TypeDemande&) const = default;
  };
  std::vector<TypeDemande> Demandes;
  int32_t Creations = 0;

 private:
  struct TBaseOuverte {
    // Held as a plain pointer and ended by an explicit Detruire, whereas the two members below are
    // counted references.
    essai::TBaseNBXi* Xi = nullptr;
    IPtr<TPersonnalisationOrdres> Personnalisation;
    IPtr<TNetBaseOrdres> Net;
  };
  std::map<int32_t, TBaseOuverte> FBases;
};

// The connections' rights as the server gives them: the listed ones
// administer.
class TDroitsConnexionEssai : public TObjetInterfacable, public virtual IDroitsConnexion {
 public:
  TS_CLASSE(TDroitsConnexionEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsConnexion)
  TDroitsConnexionEssai() : TObjetInterfacable(true) {}
  bool DetientModeExclusif(int32_t) override { return false; }
  bool EstAdministrateur(int32_t AIdentConnexion) override {
    return std::find(Administrateurs.begin(), Administrateurs.end(), AIdentConnexion) !=
           Administrateurs.end();
  }
  // 7 is the connection set by Creation() and 3 the one of the stream test; 0 is listed for the
  // orders to which the tests give no connection. A test of refusals replaces the list.
  std::vector<int32_t> Administrateurs{0, 3, 7};
};

// Writes the setting that LireModeOrdresBaseTests reads. Off is written as an explicit 0, which
// differs from the absent value tested further down.
void ModeTest(bool AActif) {
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Options", u"ordresbasetests",
                             {rdInteger, {}, AActif ? 1u : 0u});
}

// A null stream gives an empty vector, so this cannot tell "no stream" from "empty stream"; tests
// that care compare the pointer itself.
std::vector<uint8_t> OctetsDe(TMemoryStream* f) {
  return f ? f->Octets() : std::vector<uint8_t>{};
}

// A 4-byte length, low byte first, then the bytes: "abc" gives 3, 0, 0, 0, 'a', 'b', 'c'. Strings
// and sized blocks share this form, so it serves for paths as well as for whole files.
std::vector<uint8_t> OctetsTexte(const std::string& s) {
  std::vector<uint8_t> r(4);
  for (size_t i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(s.size() >> (8 * i));
  r.insert(r.end(), s.begin(), s.end());
  return r;
}

// The parameters alone, as the order serialises them, so that tests can compare exact bytes or cut
// them short.
template <class O>
std::vector<uint8_t> Parametres(O& AOrdre) {
  TMemoryStream f;
  AOrdre.SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  return f.Octets();
}

class OrdresBaseTests : public essai::DossierEssai {
 protected:
  void SetUp() override {
    // Comes first because the cache directory set below is a path inside the test's folder.
    DossierEssai::SetUp();
    Serveur = Nouveau<TServeurEssai>();
    // The orders are not given the server directly; these registrations by interface make the
    // test's server and rights available to them.
    FInscriptions.Ajouter(IListeNetBases::IID, IPtr<IInterface>(Serveur));
    FInscriptions.Ajouter(IGestionBaseDemandeeConnexion::IID, IPtr<IInterface>(Serveur));
    FInscriptions.Ajouter(IDroitsConnexion::IID, IPtr<IInterface>(Droits));
    // The orders run in the server's test mode only.
    ModeTest(true);
    // The cache is a single instance for the whole process, so each test has to point it at its
    // own folder.
    TCacheBaseVideTests::Instance().SetRepertoire(CheminU(""));
  }
  void TearDown() override {
    // The cache would otherwise outlive the test and hand its stream to the next one, breaking
    // checks such as the null Flux() of an order run without cache.
    TCacheBaseVideTests::Instance().Vider();
    // The registrations are withdrawn before the server is let go, and both before the folder's
    // own teardown, in reverse of SetUp.
    FInscriptions.Retirer();
    Serveur = nullptr;
    DossierEssai::TearDown();
  }

  // A base of the tests at ARang, in its own file AFichier, with one class.
  TNetBaseOrdres* BaseAutre(int32_t ARang, const std::string& AFichier) {
    auto* b = static_cast<TNetBaseOrdres*>(Serveur->CreerNetBase(ARang));
    IPtr<IErreur> e;
    b->CreerNouvelleBase(CheminU(AFichier), {}, e, {}, nullptr, nullptr);
    EXPECT_FALSE(e);
    auto* x = static_cast<essai::TBaseNBXi*>(b->GetBaseXi());
    essai::TypeClasseNB LClasse{0, u"6A"};
    // The class marks the base as not empty, so a later count of 0 proves that its content was
    // replaced.
    x->Classes->CreerArticle(LClasse);
    return b;
  }
  // Connection 7 is among the administrators by default. Tests of refusals change the connection
  // afterwards.
  IPtr<TOrdreCreerBaseVide> Creation(int32_t ARang, bool AAvecCache) {
    auto o = Nouveau<TOrdreCreerBaseVide>();
    o->Rang = ARang;
    o->AvecCache = AAvecCache;
    o->ParametresCreation = Nouveau<TParametrageCreationBaseSCO>();
    o->SetIdentConnexion(7);
    return o;
  }
  // For orders that must succeed: a null result is required, and an exception is not caught, so it
  // fails the calling test.
  template <class O>
  static void Executer(O& AOrdre) {
    IPtr<IResultat> r;
    AOrdre.Executer(r);
    EXPECT_FALSE(r);
  }
  UString Fichier() const { return TCacheBaseVideTests::Instance().NomFichierBase(); }

  IPtr<TServeurEssai> Serveur;
  IPtr<TDroitsConnexionEssai> Droits = Nouveau<TDroitsConnexionEssai>();
  TInscriptionExtensions FInscriptions;
};

}  // namespace ordres_base_tests_test

using namespace ordres_base_tests_test;

TEST_F(OrdresBaseTests, CreationPuisRestaurationDepuisLeCache) {
  EXPECT_EQ(Fichier(), CheminU("BaseVideTests.kiv"));
  auto c = Creation(0, true);
  Executer(*c);
  ASSERT_TRUE(Existe("BaseVideTests.kiv"));
  EXPECT_EQ(Serveur->Net(0)->GetNomFichier(), Fichier());
  // Kept as the reference for the empty base: the cache must hold these bytes and the restoration
  // must put them back.
  const std::string LVide = Lire("BaseVideTests.kiv");
  // The cache: the base path, then the file as a sized block.
  ASSERT_NE(TCacheBaseVideTests::Instance().Flux(), nullptr);
  // Two blocks of the same form, one after the other: the length and bytes of the path, then the
  // length and bytes of the file.
  std::vector<uint8_t> LAttendu = OctetsTexte(VersUtf8(Fichier()));
  const std::vector<uint8_t> LBloc = OctetsTexte(LVide);
  LAttendu.insert(LAttendu.end(), LBloc.begin(), LBloc.end());
  EXPECT_EQ(OctetsDe(TCacheBaseVideTests::Instance().Flux()), LAttendu);
  EXPECT_EQ(Serveur->Demandes, (std::vector<ordres_base_tests_test::TServeurEssai::TypeDemande>{
                                   {7, GBDPC_BasePubliee, u"base base unitaires"}}));

  // Rank 0 is served elsewhere now; rank 1 has a base with a class in
  // another file, and the test file was changed meanwhile.
  Serveur->SupprimerRang(0);
  TNetBaseOrdres* b = BaseAutre(1, "autre.kiv");
  const std::string LAutre = Lire("autre.kiv");
  // With other bytes in the file, finding the empty base there afterwards can only come from the
  // order.
  Ecrire("BaseVideTests.kiv", "modifié");
  const int32_t LEcritures = b->Ecritures;
  const int32_t LCreations = Serveur->Creations;
  auto r = Creation(1, true);
  Executer(*r);
  // The cached path works on the base already at the rank: same object, no creation, but a new
  // file name and no class left.
  EXPECT_EQ(Serveur->Creations, LCreations);
  EXPECT_EQ(Serveur->Net(1), b);
  EXPECT_EQ(b->GetNomFichier(), Fichier());
  EXPECT_EQ(static_cast<essai::TBaseNBXi*>(b->GetBaseXi())->Classes->NbArticles(), 0);
  // The bytes of the cached empty base, put back without a write of the base.
  EXPECT_EQ(Lire("BaseVideTests.kiv"), LVide);
  EXPECT_EQ(b->Ecritures, LEcritures);
  // The base has moved to the test file, and the file it came from must stay as it was.
  EXPECT_EQ(Lire("autre.kiv"), LAutre);
  // No temporary file may remain beside the restored one.
  EXPECT_FALSE(Existe("BaseVideTests.kiv.tmp"));
  EXPECT_EQ(Serveur->Demandes.size(), 2u);
}

TEST_F(OrdresBaseTests, LeCacheNEcrasePasLaBaseDeTest) {
  // This first order fills the cache and leaves rank 0 serving the very file that the cache
  // restores.
  Executer(*Creation(0, true));
  const std::string LVide = Lire("BaseVideTests.kiv");
  TNetBaseOrdres* b = Serveur->Net(0);
  auto c = Creation(0, true);
  IPtr<IResultat> r;
  try {
    // Called directly because the helper expects success. Restoring now would overwrite the file
    // of the base in service, so the order must raise.
    c->Executer(r);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(),
              u"Le cache pour les tests unitaires va écraser la base courante... il faut relancer "
              u"le serveur pour "
              u"relancer les tests");
  }
  // The refusal comes before any change: same base, same bytes on disk.
  EXPECT_EQ(Serveur->Net(0), b);
  EXPECT_EQ(Lire("BaseVideTests.kiv"), LVide);
  // Without the cache flag the base is made again (counted: the new base
  // may take the freed one's address).
  const int32_t LCreations = Serveur->Creations;
  Executer(*Creation(0, false));
  EXPECT_EQ(Serveur->Creations, LCreations + 1);
  EXPECT_EQ(Serveur->Net(0)->GetNomFichier(), Fichier());
}

TEST_F(OrdresBaseTests, CreationRemplaceLaBaseDuRang) {
  TNetBaseOrdres* b = BaseAutre(2, "ancienne.kiv");
  b->SetSqueletteActif(true);
  const std::string LAncienne = Lire("ancienne.kiv");
  const int32_t LCreations = Serveur->Creations;
  Executer(*Creation(2, false));
  TNetBaseOrdres* n = Serveur->Net(2);
  // A new base (counted: it may take the freed one's address).
  EXPECT_EQ(Serveur->Creations, LCreations + 1);
  EXPECT_EQ(n->GetNomFichier(), Fichier());
  EXPECT_TRUE(n->GetDiffusionModifications());
  EXPECT_EQ(static_cast<essai::TBaseNBXi*>(n->GetBaseXi())->Classes->NbArticles(), 0);
  // Without the cache flag the order does not fill the cache either.
  EXPECT_EQ(TCacheBaseVideTests::Instance().Flux(), nullptr);
  // Replacing the base of a rank leaves its former file on disk untouched.
  EXPECT_EQ(Lire("ancienne.kiv"), LAncienne);
}

TEST_F(OrdresBaseTests, FluxDeLaBaseSelonLeMode) {
  BaseAutre(0, "base.kiv");
  // Neither mode writes the file on disk.
  const std::string LFichier = Lire("base.kiv");
  const std::vector<uint8_t> LChemin = OctetsTexte(VersUtf8(CheminU("base.kiv")));
  // Set to true for the test so that a change left behind by an order would show in the check
  // after the loop.
  essai::TReglageTemporaire LTrace(OptionsLibrairies().netbase.affichageTrace, true);
  // Each mode begins with the path of the base. Mode 0 adds the file as a sized block and mode 1 a
  // longer content, of which only a minimum size is checked. Modes 2 and 9 add nothing, so an
  // unknown mode is no error.
  for (uint32_t LMode : {0u, 1u, 2u, 9u}) {
    auto o = Nouveau<TOrdreGetStreamBase>();
    o->Rang = 0;
    o->Mode = LMode;
    o->SetIdentConnexion(3);
    Executer(*o);
    const std::vector<uint8_t> f = OctetsDe(o->Flux());
    ASSERT_GE(f.size(), LChemin.size()) << LMode;
    EXPECT_EQ(std::vector<uint8_t>(f.begin(), f.begin() + LChemin.size()), LChemin) << LMode;
    const std::vector<uint8_t> LReste(f.begin() + LChemin.size(), f.end());
    if (LMode == 0) {
      EXPECT_EQ(LReste, OctetsTexte(LFichier));
    } else if (LMode == 1) {
      EXPECT_GT(LReste.size(), 8u);
    } else {
      EXPECT_TRUE(LReste.empty()) << LMode;
    }
    // The client reads the answer into its own stream, rewound.
    TMemoryStream LReponse;
    o->SerialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LReponse).get(), nullptr);
    // The answer was just written, so the stream stands at its end and must be rewound before the
    // client reads it.
    LReponse.SetPosition(0);
    auto LClient = Nouveau<TOrdreGetStreamBase>();
    LClient->DeserialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LReponse).get(),
                                 nullptr);
    // The client must get exactly the server's bytes, be able to read them from the start, and
    // leave nothing unread in the answer.
    EXPECT_EQ(OctetsDe(LClient->Flux()), f) << LMode;
    EXPECT_EQ(LClient->Flux()->GetPosition(), 0);
    EXPECT_EQ(LReponse.Restant(), 0);
  }
  EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace);
  // One request for each of the four modes, those without content included.
  EXPECT_EQ(Serveur->Demandes.size(), 4u);
  EXPECT_EQ(Serveur->Demandes[0], (ordres_base_tests_test::TServeurEssai::TypeDemande{
                                      3, GBDPC_BasePubliee, CheminU("base.kiv")}));
  EXPECT_EQ(Lire("base.kiv"), LFichier);
}

TEST_F(OrdresBaseTests, UnFluxEnEchecEstUneErreur) {
  BaseAutre(0, "base.kiv");
  struct Cas {
    const char* Nom;
    int32_t Rang;
    uint32_t Mode;
    bool EchecEcriture;
  };
  for (const Cas& c : std::vector<Cas>{{"rang sans base", 4, 0, false},
                                       {"rang négatif", -1, 2, false},
                                       {"écriture en échec", 0, 1, true}}) {
    // A flag shared by the whole class of formatters. EXPECT_THROW does not leave the loop, so the
    // reset after it runs in every case and the failure does not spread.
    essai::TNetFormatterNB::EchecEcriture() = c.EchecEcriture;
    auto o = Nouveau<TOrdreGetStreamBase>();
    o->Rang = c.Rang;
    o->Mode = c.Mode;
    IPtr<IResultat> r;
    EXPECT_THROW(o->Executer(r), Exception) << c.Nom;
    essai::TNetFormatterNB::EchecEcriture() = false;
    // A failure part way, such as the write in mode 1, must not leave a partial stream on the
    // order.
    EXPECT_EQ(o->Flux()->GetSize(), 0) << c.Nom;
    EXPECT_FALSE(OptionsLibrairies().netbase.affichageTrace) << c.Nom;
  }
  // An error answer carries no stream.
  auto o = Nouveau<TOrdreGetStreamBase>();
  TMemoryStream LReponse;
  // Replaces only the work of the order by an error answer, so the serialisation under test is
  // still the real one.
  struct TOrdreEnErreur : TOrdreGetStreamBase {
    using TOrdreGetStreamBase::TOrdreGetStreamBase;
    void DoExecuter(IPtr<IResultat>& AResultat) override { AResultat = Nouveau<TErreur>(u"échec"); }
  };
  auto e = Nouveau<TOrdreEnErreur>(true);
  IPtr<IResultat> r;
  e->Executer(r);
  e->SerialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LReponse).get(), nullptr);
  LReponse.SetPosition(0);
  o->DeserialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LReponse).get(), nullptr);
  // The client finds the error, an empty stream and no byte left over, which shows that both sides
  // agree on leaving the stream out.
  ASSERT_TRUE(o->Resultat());
  EXPECT_EQ(o->Resultat()->GetMessage(), u"échec");
  EXPECT_EQ(o->Flux()->GetSize(), 0);
  EXPECT_EQ(LReponse.Restant(), 0);
}

TEST_F(OrdresBaseTests, VerificationDeLaBaseDuRangZero) {
  BaseAutre(0, "zero.kiv");
  BaseAutre(3, "trois.kiv");
  IPtr<IErreur> LErreur = Nouveau<TErreur>(u"Base incohérente");
  LErreur->AjouterResultat(Nouveau<TErreur>(u"classe 6A"));
  Serveur->Verifiable(0)->Reponse = LErreur;
  auto o = Nouveau<TOrdreVerifierBase>();
  // Asks for rank 3 on purpose: the order verifies rank 0 whatever rank it is given, and the
  // verifier of rank 3 must stay unused.
  o->Rang = 3;
  Executer(*o);
  // The title, a blank line, "Détail :", then one line for each result added to the error.
  EXPECT_EQ(o->Texte, u"Base incohérente\r\n\r\nDétail :\r\nclasse 6A");
  EXPECT_EQ(Serveur->Verifiable(0)->Options, (std::vector<uint8_t>{12}));
  // A whole-base pass answers its tables' faults under each phase: all of
  // them are given, not only the phases' titles.
  IPtr<IErreur> LTables = Nouveau<TErreur>(u"REFERENCEMENTS");
  LTables->AjouterResultat(Nouveau<TErreur>(u"TABLE TXiClasse"));
  LTables->AjouterResultat(Nouveau<TErreur>(u"TABLE TXiSalle"));
  // LErreur is the object the verifier already answers, so adding to it changes the next pass. The
  // nested error comes out as its title followed by its own children, each on a line and without
  // indentation.
  LErreur->AjouterResultat(LTables);
  Executer(*o);
  EXPECT_EQ(o->Texte,
            u"Base incohérente\r\n\r\nDétail :\r\nclasse 6A\r\nREFERENCEMENTS\r\nTABLE "
            u"TXiClasse\r\nTABLE TXiSalle");
  EXPECT_TRUE(Serveur->Verifiable(3)->Options.empty());
  // No fault: an empty text, which the answer carries.
  Serveur->Verifiable(0)->Reponse = nullptr;
  // The order still holds the text of the previous pass, so this also shows that a run without
  // fault clears it.
  Executer(*o);
  EXPECT_EQ(o->Texte, u"");
  // Set by hand, with an accent, to test the transport of the text apart from any verification.
  o->Texte = u"à vérifier";
  TMemoryStream f;
  o->SerialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
  f.SetPosition(0);
  auto LClient = Nouveau<TOrdreVerifierBase>();
  LClient->DeserialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
  EXPECT_EQ(LClient->Texte, u"à vérifier");
  // Without a base of rank 0 there is nothing to verify.
  Serveur->SupprimerRang(0);
  Executer(*o);
  // A missing base gives an empty text and no exception, unlike TOrdreGetStreamBase, which raises
  // for a rank without base.
  EXPECT_EQ(o->Texte, u"");
}

TEST(OrdresBaseTestsParametres, AllerRetour) {
  auto c = Nouveau<TOrdreCreerBaseVide>();
  c->Rang = 2;
  c->AvecCache = true;
  auto p = Nouveau<TParametrageCreationBaseSCO>();
  TypeOctetsGrilleNouvelleBase LOctets{};
  // One byte that is not zero, away from the start, so that losing or shifting the grid shows in
  // the comparison.
  LOctets[8] = 3;
  p->SetOctets(LOctets);
  c->ParametresCreation = p;
  std::vector<uint8_t> o = Parametres(*c);
  // Rank, cache flag, then the object: its class name (upper case) and its
  // 32 bytes.
  EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + 5), (std::vector<uint8_t>{2, 0, 0, 0, 1}));
  const std::vector<uint8_t> LClasse = OctetsTexte("TPARAMETRAGECREATIONBASESCO");
  // 5 bytes for the rank and the flag, 4 + 27 for the class name and 32 for the grid: 68 in all.
  ASSERT_EQ(o.size(), 5 + LClasse.size() + 32);
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 5, o.begin() + 5 + LClasse.size()), LClasse);
  TMemoryStream f(o);
  auto lu = Nouveau<TOrdreCreerBaseVide>();
  lu->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  EXPECT_EQ(f.Restant(), 0);
  EXPECT_EQ(lu->Rang, 2);
  EXPECT_TRUE(lu->AvecCache);
  auto* LParametres = dynamic_cast<TParametrageCreationBaseSCO*>(lu->ParametresCreation.get());
  ASSERT_NE(LParametres, nullptr);
  EXPECT_EQ(LParametres->Octets(), LOctets);

  auto s = Nouveau<TOrdreGetStreamBase>();
  s->Rang = 1;
  s->Mode = 0x01020304;
  // Distinct bytes make the order visible: 0x01020304 is written 4, 3, 2, 1 after the four bytes
  // of the rank.
  EXPECT_EQ(Parametres(*s), (std::vector<uint8_t>{1, 0, 0, 0, 4, 3, 2, 1}));
  auto v = Nouveau<TOrdreVerifierBase>();
  v->Rang = -2;
  // The rank is signed and written in two's complement, so -2 gives 0xFE and three 0xFF.
  EXPECT_EQ(Parametres(*v), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(OrdresBaseTestsParametres, EntreesMalformeesRefusees) {
  auto c = Nouveau<TOrdreCreerBaseVide>();
  c->Rang = 2;
  c->AvecCache = true;
  c->ParametresCreation = Nouveau<TParametrageCreationBaseSCO>();
  const std::vector<uint8_t> LValide = Parametres(*c);
  // Every cut of a valid request, then an object of another class.
  std::vector<std::vector<uint8_t>> LEntrees;
  // The loop stops before the full length, as the complete request is valid. The empty input is
  // included.
  for (size_t n = 0; n < LValide.size(); ++n)
    LEntrees.emplace_back(LValide.begin(), LValide.begin() + n);
  {
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    b->EcrireInteger(0);
    b->EcrireBooleen(false);
    // Well formed, but an object of a class that creation does not accept. The second entry has no
    // object at all, and both must be refused.
    b->EcrireObjet(IPtr<IInterface>(Nouveau<TErreur>(u"autre")).get(), TFSTout::Instance());
    LEntrees.push_back(f.Octets());
    TMemoryStream g;
    auto h = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &g);
    h->EcrireInteger(0);
    h->EcrireBooleen(false);
    h->EcrireObjet(nullptr, TFSTout::Instance());
    LEntrees.push_back(g.Octets());
  }
  for (const auto& e : LEntrees) {
    TMemoryStream f(e);
    auto lu = Nouveau<TOrdreCreerBaseVide>();
    EXPECT_THROW(lu->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get()),
                 Exception)
        << e.size();
    // The cuts come from a request with rank 2. Those of 4 bytes or more contain the whole rank,
    // so finding 0 proves that nothing is assigned until the entire request has been read.
    EXPECT_EQ(lu->Rang, 0);
    EXPECT_FALSE(lu->ParametresCreation);
  }
  for (size_t n = 0; n < 8; ++n) {
    // A stream request needs 8 bytes, so every length from 0 to 7 is too short. The filler is not
    // zero, so a rank kept from a partial read would show.
    TMemoryStream f(std::vector<uint8_t>(n, 0x7F));
    auto s = Nouveau<TOrdreGetStreamBase>();
    EXPECT_THROW(s->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get()),
                 Exception)
        << n;
    EXPECT_EQ(s->Rang, 0);
    // A verification request is the 4-byte rank alone; from 4 bytes on it is complete and would no
    // longer raise.
    if (n < 4) {
      auto v = Nouveau<TOrdreVerifierBase>();
      EXPECT_THROW(v->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get()),
                   Exception);
    }
  }
}

TEST_F(OrdresBaseTests, DeclaresEnModeTestSeulementEtPourUnAdministrateur) {
  const std::vector<UString> LOrdres = {u"TOrdreCreerBaseVide", u"TOrdreGetStreamBase",
                                        u"TOrdreVerifierBase"};
  // Off by default: the orders are unknown.
  std::filesystem::remove(VersUtf8(TMagasinCles::FichierRuche(HKEY_LOCAL_MACHINE)));
  EXPECT_FALSE(LireModeOrdresBaseTests());
  TTableOrdres LHorsTest;
  DeclarerOrdresBaseTests(LHorsTest, LireModeOrdresBaseTests());
  for (const UString& n : LOrdres) EXPECT_FALSE(LHorsTest.EstDeclare(n)) << VersUtf8(n);
  IPtr<IResultat> r;
  // An undeclared order is refused by the table itself, before any question of rights: no
  // authorisation is passed here.
  EXPECT_THROW(LHorsTest.ExecuterOrdreRecu(*Creation(0, false), nullptr, r),
               EExceptionSerialisable);
  EXPECT_FALSE(Existe("BaseVideTests.kiv"));

  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Options", u"ordresbasetests",
                             {rdInteger, {}, 1});
  ASSERT_TRUE(LireModeOrdresBaseTests());
  TTableOrdres LTable;
  DeclarerOrdresBaseTests(LTable, LireModeOrdresBaseTests());
  for (const UString& n : LOrdres)
    EXPECT_EQ(LTable.DroitOrdre(n), CDroitAdministrateurOuSuperviseur);
  // A connection without the administrator's right is refused before the order runs.
  auto LSansDroit = Nouveau<essai::TCanalDroitsEssai>(false, std::vector<UString>{u"Consultation"});
  // A null authorisation is refused just like a channel that holds another right.
  for (IAutorisationInvocation* a : {static_cast<IAutorisationInvocation*>(nullptr),
                                     static_cast<IAutorisationInvocation*>(LSansDroit.get())})
    EXPECT_THROW(LTable.ExecuterOrdreRecu(*Creation(0, false), a, r), EExceptionSerialisable);
  // The channel was asked for exactly one right, once, so the table does put the question to it.
  EXPECT_EQ(LSansDroit->Droits, std::vector<UString>{CDroitAdministrateurOuSuperviseur});
  EXPECT_FALSE(Existe("BaseVideTests.kiv"));
  EXPECT_EQ(Serveur->Creations, 0);
  auto LAdministrateur = Nouveau<essai::TCanalDroitsEssai>(
      false, std::vector<UString>{CDroitAdministrateurOuSuperviseur});
  // The same order as those refused above, now with the right: only the authorisation differs, so
  // the earlier refusals came from it.
  LTable.ExecuterOrdreRecu(*Creation(0, false), LAdministrateur.get(), r);
  EXPECT_FALSE(r);
  EXPECT_TRUE(Existe("BaseVideTests.kiv"));
  // Other orders stay unknown.
  auto LVerification = Nouveau<TOrdreVerifierBase>();
  TTableOrdres LVide;
  // Holding the right does not replace the declaration: an empty table refuses an administrator
  // too.
  EXPECT_THROW(LVide.ExecuterOrdreRecu(*LVerification, LAdministrateur.get(), r),
               EExceptionSerialisable);
}

// Behind the table of orders, each order refuses by itself, doing nothing,
// outside the test mode and for a connection that does not administer.
TEST_F(OrdresBaseTests, RefusesHorsModeTestOuSansAdministrateur) {
  BaseAutre(0, "zero.kiv");
  Serveur->Verifiable(0)->Reponse = Nouveau<TErreur>(u"Base incohérente");
  // Narrows the list so that 8 is refused for its right, while 7 can be refused only for the mode.
  Droits->Administrateurs = {7};
  const int32_t LCreations = Serveur->Creations;
  // Gives the message of the refusal, or "(rien)" when the order ran. An exception of another kind
  // is not caught and fails the test.
  const auto Refus = [](TOrdreReseau& AOrdre) {
    IPtr<IResultat> r;
    try {
      AOrdre.Executer(r);
    } catch (const EExceptionSerialisable& e) {
      return VersUtf8(e.Message());
    }
    return std::string("(rien)");
  };
  for (const bool LModeTest : {false, true}) {
    SCOPED_TRACE(LModeTest);
    ModeTest(LModeTest);
    // Connection 8 is no administrator's; 7 is, but not outside the test mode.
    for (const int32_t LConnexion : {8, 7}) {
      // The one combination that would be accepted. The three others are refused: 8 and 7 outside
      // the test mode, 8 within it.
      if (LModeTest && LConnexion == 7) continue;
      auto c = Creation(0, false);
      c->SetIdentConnexion(LConnexion);
      auto s = Nouveau<TOrdreGetStreamBase>();
      s->SetIdentConnexion(LConnexion);
      s->Mode = CModeFluxBaseContenu;
      auto v = Nouveau<TOrdreVerifierBase>();
      v->SetIdentConnexion(LConnexion);
      // The message is the same whether the mode or the right is missing, so it does not tell the
      // caller which of the two failed.
      EXPECT_EQ(Refus(*c),
                "Ordre TOrdreCreerBaseVide refusé : droit AdministrateurOuSuperviseur non accordé");
      EXPECT_EQ(Refus(*s),
                "Ordre TOrdreGetStreamBase refusé : droit AdministrateurOuSuperviseur non accordé");
      EXPECT_EQ(Refus(*v),
                "Ordre TOrdreVerifierBase refusé : droit AdministrateurOuSuperviseur non accordé");
      EXPECT_EQ(OctetsDe(s->Flux()), std::vector<uint8_t>{});
      EXPECT_EQ(v->Texte, u"");
    }
  }
  EXPECT_FALSE(Existe("BaseVideTests.kiv"));
  // BaseAutre made one base before the loop; an unchanged count means that no refused order
  // created another. The verifier and the list of requests must be untouched as well.
  EXPECT_EQ(Serveur->Creations, LCreations);
  EXPECT_TRUE(Serveur->Verifiable(0)->Options.empty());
  EXPECT_TRUE(Serveur->Demandes.empty());
}

}  // namespace tessaron
