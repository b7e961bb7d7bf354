// The predefined letter templates and their documents, over a temporary
// tree: kind 2 (the base's letters) and kind 11 (the delivered templates).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/life/FormesScoLettresModeles.h"
#include "school/forms/life/FormesScoLettresModelesInternes.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_LettreTypeCP.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneDocuments.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace formes_lettres_documents {
using namespace essai;

// KLettres is the kind under which the test services write and rename documents. KLivres only has
// to be registered in the configuration, because Livrer writes straight into base/modeles.
constexpr uint32_t KLettres = 2;
constexpr uint32_t KLivres = 11;

// Kind 2 in "<base>/lettres", kind 11 in "<base>/modeles".
class TConfigurationEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  explicit TConfigurationEssai(UString ABase) : TObjetInterfacable(true) { Initialiser(ABase); }
  // FGenres comes from CreerNonCompte and sits in a raw pointer, so no counted reference frees it
  // and the destructor has to.
  ~TConfigurationEssai() override { FGenres->Detruire(); }
  // The static_cast holds because Initialiser is the only writer of the map and stores nothing but
  // TInfosGenreFichierExterne. A kind other than 2 or 11 gives nullptr.
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
    TObjetInterfacable* v = nullptr;
    return FGenres->PremiereValeurDeCle(AGenre, v) ? static_cast<TInfosGenreFichierExterne*>(v)
                                                   : nullptr;
  }
  TAssociationCardinalObjet* InfosGenres() override { return FGenres; }
  // Called by the constructor, by which time FGenres exists since member initialisers run before
  // the constructor body. The map is emptied first, so a later call with another base leaves just
  // the two entries of the new base.
  void Initialiser(const UString& ARepertoireBase) override {
    FBase = ARepertoireBase;
    FGenres->Vider();
    FGenres->SetValeur(
        KLettres, CreerNonCompte<TInfosGenreFichierExterne>(KLettres, ARepertoireBase, u"lettres"));
    FGenres->SetValeur(
        KLivres, CreerNonCompte<TInfosGenreFichierExterne>(KLivres, ARepertoireBase, u"modeles"));
  }
  // The suffix is appended without a separator, so a base "t/base" gives "t/base_SysTransaction":
  // a sibling of the base folder, not a folder inside it.
  UString RepertoireTransaction() override { return FBase + u"_SysTransaction"; }

 private:
  UString FBase;
  TAssociationCardinalObjet* FGenres = CreerNonCompte<TAssociationCardinalObjet>(true, false);
};

class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurEssai, TInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurEssai(UString ABase)
      : TInstanciateurConfigurationFichierExterne(nullptr), FBase(std::move(ABase)) {}
  // Each call builds a new configuration over the same base path, so no state passes from one
  // configuration to the next.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return Nouveau<TConfigurationEssai>(FBase);
  }

 private:
  UString FBase;
};

// Copies the bytes out, so the string stays valid whatever happens to the stream. Building it from
// the iterator range keeps zero bytes. The const_cast is there to call Octets() on a stream
// received as const.
std::string Contenu(const TFluxSerialisable* s) {
  const auto& o = const_cast<TFluxSerialisable*>(s)->Octets();
  return std::string(o.begin(), o.end());
}

// The services of the tests, over the tables and the tree.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceLettreTypeCP,
                       public TNonApplicable_IServiceLettreType,
                       public virtual IServiceFichierExterneDocuments {
 public:
  // One object answers all three interfaces. The overrides below log most calls in Appels and
  // apply some of them to the tables and the tree, so a test can check both what was asked for and
  // what resulted.
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceLettreType, IServiceLettreTypeCP, IServiceFichierExterneDocuments)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  TXiFichierExterne* F() const { return B->XiFichierExterne(); }
  std::string Chemin(uint32_t AGenre, const UString& ANom) const {
    return VersUtf8(TPath::CheminVerifie(F()->GetRepertoireRacineGenre(AGenre), ANom));
  }
  // Puts a kind-2 document in place as the base would hold it: the file on disk, then its row,
  // with size and MD5 computed from the same bytes. The returned row number is what a template
  // stores in NumeroFichierExterne.
  uint32_t AjouterFichier(const UString& ANom, const std::string& AContenu) {
    const std::string c = Chemin(KLettres, ANom);
    // An ofstream does not create folders, and the letters folder may not exist before the first
    // document.
    std::filesystem::create_directories(std::filesystem::path(c).parent_path());
    // Binary mode keeps the byte count equal to Taille on every platform. The temporary stream
    // closes at the end of the statement, so the file is complete before its row is created.
    std::ofstream(c, std::ios::binary) << AContenu;
    TypeFichierExterne x;
    x.Genre = KLettres;
    x.CheminRelatif = ANom;
    x.Taille = static_cast<int64_t>(AContenu.size());
    x.Checksum = OctetsEnHexa16(CalculerMD5(AContenu.data(), AContenu.size()));
    return F()->CreerArticle(x);
  }
  // Only the parameters that are named here reach the new row; the others are ignored. The new
  // template's number goes back through n.
  void Creer(const UString& ANomFichier, const TFluxSerialisable*& AFlux,
             const TypeOrigineCreationLettreType& o, const UString& l,
             const TypeCategorieMessage& c, uint32_t, uint32_t, TDateTime,
             const TypeGenreIndividu& d, const TypeGenreIndividu& k, bool,
             const TypeProduitsMessage& p, const TypeOptionsVisibiliteMessage& v,
             uint32_t& n) override {
    Appels.push_back("Creer " + VersUtf8(l));
    TypeLettreType r;
    r.OrigineCreation = o;
    r.Libelle = l;
    r.Categorie = c;
    r.GenreDestinataire = d;
    r.GenreCible = k;
    r.ProduitsUtilisateurs = p;
    r.OptionsVisibilite = v;
    // The document comes before the template row, because the row has to carry the document's
    // number.
    r.NumeroFichierExterne = AjouterFichier(ANomFichier, Contenu(AFlux));
    n = B->XiLettreType()->CreerArticle(r);
  }
  // Logged only, no row changes. A null result means that nothing went wrong, as in the other
  // methods here; ModifierLibelle is the one that can return an error.
  IPtr<IResultat> ModifierFichierPresent(uint32_t n, bool v) override {
    Appels.push_back("FichierPresent " + std::to_string(n) + " " + std::to_string(v));
    return nullptr;
  }
  using TNonApplicable_IServiceLettreTypeCP::ModifierNomFichier;
  IPtr<IResultat> ModifierOrigineCreation(uint32_t n,
                                          const TypeOrigineCreationLettreType& o) override {
    // The origin is logged as its numeric value, which is why a test can expect the text "Origine
    // 0".
    Appels.push_back("Origine " + std::to_string(o));
    return Modifier(n, [&](TypeLettreType& r) { r.OrigineCreation = o; });
  }
  IPtr<IResultat> ModifierLibelle(uint32_t n, const UString& l) override {
    // Logged before the refusal check, so a refused attempt still appears in Appels while the row
    // keeps its old label.
    Appels.push_back("Libelle " + VersUtf8(l));
    if (Refuses.count(VersUtf8(l))) return Nouveau<TErreur>(UString(u"refusé"));
    return Modifier(n, [&](TypeLettreType& r) { r.Libelle = l; });
  }
  // The new content is not written: the log entry is the only trace, and the file on disk stays as
  // it was.
  IPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t,
                                                      const TFluxSerialisable*&) override {
    Appels.push_back("Document");
    return nullptr;
  }
  // Removes the template row only; its document row and file stay in place.
  IPtr<IResultat> Supprimer(uint32_t n) override {
    Appels.push_back("Supprimer");
    B->XiLettreType()->Supprimer(n);
    return nullptr;
  }
  // The row is read first because it holds the old name that the rename needs. With APhysique
  // false only the row changes. A failing rename throws, so the row then still names the existing
  // file.
  void ModifierNomFichier(uint32_t n, const UString& ANom, bool APhysique) override {
    Appels.push_back("Nom " + VersUtf8(ANom));
    TypeFichierExterne x;
    F()->Lire(n, x);
    if (APhysique)
      std::filesystem::rename(Chemin(KLettres, x.CheminRelatif), Chemin(KLettres, ANom));
    x.CheminRelatif = ANom;
    F()->Modifier(n, x);
  }
  bool ModifierEnregistrement(uint32_t, const TFluxSerialisable*&) override { return true; }
  // Reports success and logs the request, but leaves the file on disk.
  bool SupprimerFichierPhysique(uint32_t) override {
    Appels.push_back("SupprimerFichier");
    return true;
  }

  // Reads the whole row, lets AModif change it, then writes it back, so the columns that AModif
  // does not touch keep their values.
  template <class M>
  IPtr<IResultat> Modifier(uint32_t n, M AModif) {
    TypeLettreType r;
    B->XiLettreType()->Lire(n, r);
    AModif(r);
    B->XiLettreType()->Modifier(n, r);
    return nullptr;
  }
  TBaseXiSco* B;
  // Kept in call order across the three interfaces, so a test may look at the first entry or
  // search by prefix. Tests that run the manager more than once clear it between runs when only
  // the last run matters.
  std::vector<std::string> Appels;
  // Labels in UTF-8 that ModifierLibelle refuses. The whole label is compared: refusing "Mot de
  // passe" still lets "Mot de passe_1" through.
  std::set<std::string> Refuses;
};

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Does nothing, so a call passed on in serialised form would have no effect. The tests rely on
  // the service object given to SetService being called directly.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The 44 delivered documents, as many as the templates expected for PCV_MALVERO. A change to the
// predefined templates has to be matched here and in the counts of the first test.
const char* const KLivresTous[] = {"PROF_MDP.COU",
                                   "PROF_DEMANDEREMP.COU",
                                   "PROF_REMP.COU",
                                   "PROF_RECAPABS.COU",
                                   "PROF_CONS.COU",
                                   "RESP_CONSEIL.COU",
                                   "ELEVE_CONS.COU",
                                   "PERS_CONSEIL.COU",
                                   "ELEVE_CERTIF.COU",
                                   "ABS_ENV.COU",
                                   "ABS_RAP1.COU",
                                   "ABS_RAP2.COU",
                                   "RET_ENV.COU",
                                   "DEV_SUP.COU",
                                   "EXC_COUR.COU",
                                   "RETENUE.COU",
                                   "TIG.COU",
                                   "AVERTIS.COU",
                                   "BLAME.COU",
                                   "EXC_DEF.COU",
                                   "EXC_TEMP.COU",
                                   "EXC_INT.COU",
                                   "EXC_DP.COU",
                                   "CERTIF_1.COU",
                                   "CERTIF_2.COU",
                                   "DECHARGE.COU",
                                   "ASSR.COU",
                                   "INTERNET.COU",
                                   "VISITMED.COU",
                                   "MDP_PROF.COU",
                                   "OrdreDeMission.COU",
                                   "ABS_MDS.COU",
                                   "CONV_CLG.COU",
                                   "CONV_LYC.COU",
                                   "MDP_MDS.COU",
                                   "ACADEMIE.COU",
                                   "MDP_VSUSERS.COU",
                                   "PRSENT_Taxe d'apprentissage.COU",
                                   "RESP_Mesure de responsabilisation.COU",
                                   "RESP_Exclusion de classe.COU",
                                   "RESP_Alerte aux parents.COU",
                                   "RESP_Info signalement académie.COU",
                                   "ACAD_Dossier individuel.COU",
                                   "ACAD_Signalement Académique.COU"};

class LettresTypesPredefinies : public DossierEssai {
 protected:
  // Gives the base its folder configuration and its services before a test touches either. All of
  // this is undone in TearDown.
  void SetUp() override {
    DossierEssai::SetUp();
    b.Xi()->XiFichierExterne()->SetInstanciateur(Nouveau<TInstanciateurEssai>(CheminU("base")));
    for (const TGUID& g : {IServiceLettreType::IID, IServiceLettreTypeCP::IID,
                           IServiceFichierExterneDocuments::IID}) {
      // One proxy per interface identifier, all three leading to the same Services object, so
      // every call lands in a single log.
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      // The object carries three interfaces; going through IServiceLettreType names one path to
      // IInterface. The identifier given to the proxy tells which service it stands for.
      p->SetService(IPtr<IInterface>(static_cast<IServiceLettreType*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // The base holds the address of Proxies, a member of this fixture, so the link is cut before the
  // members are destroyed. The product is a shared value reached by reference and would otherwise
  // carry over into the next test.
  void TearDown() override {
    TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
    b.Xi()->XiFichierExterne()->SetInstanciateur(nullptr);
    ProduitApplicationLettresTypes() = FProduit;
    DossierEssai::TearDown();
  }
  // Writes the file alone, with no table row. Tests that check which document was copied pass
  // their own content.
  void Livrer(const std::string& ANom, const std::string& AContenu = "modele") {
    Ecrire("base/modeles/" + ANom, AContenu);
  }
  void LivrerTous() {
    for (const char* n : KLivresTous) Livrer(n);
  }
  // The product stays set until the next call or TearDown. Each run asks for a manager anew, so
  // what one run leaves to the next is in the tables and the files.
  void Executer(TypeProduitCorvalis AProduit, bool ARechercheSeule = false) {
    ProduitApplicationLettresTypes() = AProduit;
    CreerGestionnaireLettreType(b.Xi())->CreerArticlesInitiaux(ARechercheSeule);
  }
  // Writes to the table directly, not through the services, so preparing a test adds nothing to
  // Appels.
  uint32_t Ajouter(TypeLettreType r) { return b.Xi()->XiLettreType()->CreerArticle(r); }
  TypeLettreType Modele(uint32_t n) {
    TypeLettreType r;
    // A function that returns a value cannot use ASSERT_TRUE. A missing row therefore marks the
    // test as failed and yields a default template.
    EXPECT_TRUE(b.Xi()->XiLettreType()->Lire(n, r));
    return r;
  }
  std::vector<TypeLettreType> Tous() {
    std::vector<TypeLettreType> v;
    auto* t = b.Xi()->XiLettreType();
    for (int32_t i = 1; i <= t->NbArticles(); ++i) v.push_back(Modele(t->NumeroDeRang(i)));
    return v;
  }

  // Declared before Services, which keeps a raw pointer to its base: members are destroyed in
  // reverse order, so the base outlives the services.
  TBaseFormesScoEssai b{{&DeclarationLettreType()}};
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
  // Read when the fixture is constructed, before any Executer call, so it holds the value that
  // TearDown must restore.
  TypeProduitCorvalis FProduit = ProduitApplicationLettresTypes();
};

TEST_F(LettresTypesPredefinies, NeufPourKivQuaranteQuatrePourMalveroEtRienDeuxFois) {
  LivrerTous();
  Executer(PCV_NEBRIX);
  // Every document is delivered, yet this product gets no template: the product decides what is
  // created, not the files found.
  EXPECT_EQ(b.Xi()->XiLettreType()->NbArticles(), 0);
  Executer(PCV_KIV);
  EXPECT_EQ(b.Xi()->XiLettreType()->NbArticles(), 9);
  EXPECT_EQ(b.Xi()->XiLettreType()->Predefinis().size(), 9u);
  Executer(PCV_MALVERO);
  // The total becomes 44, not 9 + 44 = 53: what the first product created is not created a second
  // time.
  EXPECT_EQ(b.Xi()->XiLettreType()->NbArticles(), 44);
  EXPECT_EQ(b.Xi()->XiLettreType()->Predefinis().size(), 44u);
  // Cleared so that the check below sees only the repeated run. That check rules out creations,
  // not other calls.
  Services->Appels.clear();
  Executer(PCV_MALVERO);
  EXPECT_EQ(b.Xi()->XiLettreType()->NbArticles(), 44);
  EXPECT_TRUE(std::none_of(Services->Appels.begin(), Services->Appels.end(),
                           [](const std::string& a) { return a.rfind("Creer", 0) == 0; }));
  // The documents are in the base's folder under the delivered names.
  EXPECT_TRUE(Existe("base/lettres/RESP_CONSEIL.COU"));
  EXPECT_EQ(Lire("base/lettres/ACAD_Signalement Académique.COU"), "modele");
}

TEST_F(LettresTypesPredefinies, ModeleDuMauvaisGenreRemplace) {
  // Delivered under another case: still found.
  Livrer("resp_conseil.cou", "conseil");
  TypeLettreType r;
  r.OrigineCreation = OCLT_Pre_RespConvocationsConseils;
  r.Libelle = u"Convocations aux conseils";
  // The mismatch under test: the origin belongs to the guardians' template, but the recipient is a
  // pupil.
  r.GenreDestinataire = GI_Eleve;
  r.ProduitsUtilisateurs = {PCV_KIV};
  const uint32_t LAncien = Ajouter(r);
  Executer(PCV_KIV);
  // Made a user template, then claimed by the pupils' template of its key.
  ASSERT_FALSE(Services->Appels.empty());
  EXPECT_EQ(Services->Appels[0], "Origine 0");
  EXPECT_EQ(Modele(LAncien).OrigineCreation, OCLT_Pre_EleveConvocationConseils);
  uint32_t LNouveau = 0;
  // The new row's number is not known in advance, so it is searched for by origin among the
  // predefined templates. Zero stands for not found.
  for (uint32_t n : b.Xi()->XiLettreType()->Predefinis())
    if (Modele(n).OrigineCreation == OCLT_Pre_RespConvocationsConseils) LNouveau = n;
  ASSERT_NE(LNouveau, 0u);
  EXPECT_NE(LNouveau, LAncien);
  EXPECT_EQ(Modele(LNouveau).GenreDestinataire, GI_Responsable);
  EXPECT_EQ(Modele(LNouveau).GenreCible, GI_Responsable);
  EXPECT_EQ(Modele(LNouveau).OptionsVisibilite, (TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS}));
  // The copy takes the predefined spelling of the name, not the lower-case one under which it was
  // delivered.
  EXPECT_EQ(Lire("base/lettres/RESP_CONSEIL.COU"), "conseil");
}

// The blocking user template has no document: it keeps its new label L_1
// and is not deleted.
TEST_F(LettresTypesPredefinies, ModeleBloquantSansDocumentGarde) {
  Livrer("RESP_CONSEIL.COU");
  TypeLettreType r;
  r.OrigineCreation = OCLT_Pre_RespConvocationsConseils;
  r.Libelle = u"Ancien";
  // The wrong recipient keeps this row from serving as the guardians' template. A new one is
  // needed, and its label is already held by the user template below.
  r.GenreDestinataire = GI_Eleve;
  Ajouter(r);
  TypeLettreType u;
  u.Libelle = u"Convocations aux conseils";
  u.GenreDestinataire = GI_Responsable;
  u.ProduitsUtilisateurs = {PCV_KIV};
  // Zero means no document, the condition this test is about.
  u.NumeroFichierExterne = 0;
  const uint32_t LBloquant = Ajouter(u);
  TypeLettreType x = u;
  // Takes the first free suffix in advance: the blocking template cannot become _1, so it must
  // become _2.
  x.Libelle = u"Convocations aux conseils_1";
  Ajouter(x);
  Executer(PCV_KIV);
  ASSERT_TRUE(b.Xi()->XiLettreType()->ArticleExiste(LBloquant));
  EXPECT_EQ(Modele(LBloquant).Libelle, u"Convocations aux conseils_2");
  EXPECT_TRUE(std::find(Services->Appels.begin(), Services->Appels.end(), "Supprimer") ==
              Services->Appels.end());
}

// The blocking template has a document: it follows the new label; a file
// already holding that name is moved aside.
TEST_F(LettresTypesPredefinies, DocumentDuModeleBloquantRenomme) {
  Livrer("RESP_CONSEIL.COU");
  TypeLettreType r;
  r.OrigineCreation = OCLT_Pre_RespConvocationsConseils;
  r.GenreDestinataire = GI_Eleve;
  Ajouter(r);
  TypeLettreType u;
  u.Libelle = u"Convocations aux conseils";
  u.GenreDestinataire = GI_Responsable;
  u.ProduitsUtilisateurs = {PCV_KIV};
  // The document starts under a name unrelated to the label, so the rename can be seen on disk.
  u.NumeroFichierExterne = Services->AjouterFichier(u"perso.COU", "perso");
  const uint32_t LBloquant = Ajouter(u);
  // The returned number is dropped: this document belongs to no template and is there only to
  // occupy the name that the blocking template's document will need.
  Services->AjouterFichier(u"KIV_RESP_Convocations aux conseils_1.COU", "autre");
  Executer(PCV_KIV);
  EXPECT_EQ(Modele(LBloquant).Libelle, u"Convocations aux conseils_1");
  // The order of the renames shows in the contents: "autre" has to leave for _1_1 before "perso"
  // takes its name, or one of the two would be lost.
  EXPECT_EQ(Lire("base/lettres/KIV_RESP_Convocations aux conseils_1.COU"), "perso");
  EXPECT_EQ(Lire("base/lettres/KIV_RESP_Convocations aux conseils_1_1.COU"), "autre");
}

TEST_F(LettresTypesPredefinies, RenommageRefuseLibereLeLibelle) {
  // The predefined template, relabelled by its user; another holds the label.
  TypeLettreType c;
  c.OrigineCreation = OCLT_Pre_ProfMotDePasseKIV;
  c.Libelle = u"Ancien";
  c.GenreDestinataire = GI_Professeur;
  c.ProduitsUtilisateurs = {PCV_KIV};
  // Origin, recipient and product all fit the predefined template; only the label differs, so the
  // run has a label to restore and no template to replace.
  const uint32_t LCandidat = Ajouter(c);
  TypeLettreType t = c;
  t.OrigineCreation = OCLT_Utilisateur;
  t.Libelle = u"Mot de passe";
  const uint32_t LTenant = Ajouter(t);
  // Refuses the candidate's new label but not the holder's, which is "Mot de passe_1".
  Services->Refuses = {"Mot de passe"};
  Executer(PCV_KIV);
  EXPECT_EQ(Modele(LCandidat).Libelle, u"Ancien");
  // The holder was moved aside although the candidate's own change was then refused, and that
  // first step is not undone.
  EXPECT_EQ(Modele(LTenant).Libelle, u"Mot de passe_1");
  // The next run gives the candidate its label.
  Services->Refuses.clear();
  // The label is free by now, so this run only has to relabel the candidate.
  Executer(PCV_KIV);
  EXPECT_EQ(Modele(LCandidat).Libelle, u"Mot de passe");
}

TEST_F(LettresTypesPredefinies, RechercheSeuleNeChangeRien) {
  LivrerTous();
  TypeLettreType r;
  r.OrigineCreation = OCLT_Pre_ProfRemplacement;
  r.Libelle = u"Mon remplacement";
  // Label and recipient both differ from the predefined template, and all documents are delivered,
  // so a normal run would have both changes and creations to make.
  r.GenreDestinataire = GI_Eleve;
  const uint32_t n = Ajouter(r);
  Executer(PCV_MALVERO, true);
  EXPECT_EQ(b.Xi()->XiLettreType()->NbArticles(), 1);
  EXPECT_TRUE(Services->Appels.empty());
  EXPECT_EQ(Modele(n).Libelle, u"Mon remplacement");
  // The search still recognises the existing row by its origin, despite its label and recipient.
  EXPECT_EQ(b.Xi()->XiLettreType()->Predefinis(), std::vector<uint32_t>{n});
}

TEST_F(LettresTypesPredefinies, NomDeFichierDuModele) {
  // Expected form: product prefix, recipient prefix, label, then .COU. PCV_NEBRIX adds no product
  // prefix. Spaces and tabs around the label go; slash, backslash, colon and control characters
  // each become an underscore. Dots stay in "../x", giving ".._x", but a label made only of ".."
  // becomes a single underscore. One literal is split after \x01 because the following e would be
  // read as another hexadecimal digit.
  struct TCas {
    TypeProduitCorvalis Produit;
    TypeGenreIndividu Genre;
    const char16_t* Libelle;
    const char16_t* Nom;
  } LCas[] = {
      {PCV_KIV, GI_Professeur, u"  Mot de passe_1\t", u"KIV_PROF_Mot de passe_1.COU"},
      {PCV_MALVERO, GI_Academie, u"Signalement Académique",
       u"MALV_ACAD_Signalement Académique.COU"},
      {PCV_NEBRIX, GI_PersonnelEntreprise, u"Taxe", u"PRSENT_Taxe.COU"},
      {PCV_KIV, GI_Responsable, u"../x", u"KIV_RESP_.._x.COU"},
      {PCV_KIV, GI_Responsable,
       u"a\\b/c:d\x01"
       u"e",
       u"KIV_RESP_a_b_c_d_e.COU"},
      {PCV_KIV, GI_Eleve, u"..", u"KIV_ELEVE__.COU"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(NomFichierModeleLettre(c.Produit, c.Genre, c.Libelle), c.Nom) << VersUtf8(c.Libelle);
  // Joined to the kind-2 folder, the name stays in it.
  const UString LRacine = CheminU("base/lettres");
  const UString LChemin =
      TPath::CheminVerifie(LRacine, NomFichierModeleLettre(PCV_KIV, GI_Responsable, u"../x"));
  // Comparing parent folders shows that the slash in "../x" no longer acts as a separator: the
  // result is a plain file name directly under base/lettres.
  EXPECT_EQ(std::filesystem::path(VersUtf8(LChemin)).parent_path(),
            std::filesystem::path(VersUtf8(LRacine)));
}

}  // namespace formes_lettres_documents
}  // namespace tessaron
