// Stored forms of enterprises, families, files beside the base, functions
// and medical items.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosNetBase.h"
#include "essais/DossierEssai.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/life/FormesScoEntreprisesInternet.h"
#include "school/forms/people/FormesScoPersonnels.h"
#include "school/forms/settings/FormesScoFamilles.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_InfoMedicale.h"
#include "school/interfaces/people/ServiceSco_FonctionPersonnel.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"

namespace tessaron {
namespace formes_entreprises {
using namespace essai;

// The services of the tests: each call noted; creations go to the table.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceFonctionPersonnel,
                       public TNonApplicable_IServiceInfoMedicale,
                       public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceFonctionPersonnel, IServiceInfoMedicale, IServiceFichierExterne)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The call is noted before Echec is looked at, so a refused creation still shows in Appels. The
  // article is made from a copy of the model, which leaves the caller's f unchanged; the new
  // number goes back through n.
  void CreerSurModele(TypeFonctionPersonnel& f, uint32_t& n) override {
    Appels.push_back("Fonction " + VersUtf8(f.Nom));
    if (Echec) throw EInvalidOperation(u"refusé");
    TypeFonctionPersonnel r = f;
    n = B->XiFonctionPersonnel()->CreerArticle(r);
  }
  // Echec has no effect here: a medical item is created whatever its value.
  void CreerSurModele(const TypeInfoMedicale& i, uint32_t& n) override {
    Appels.push_back("Info " + VersUtf8(i.Libelle));
    TypeInfoMedicale r = i;
    n = B->XiInfoMedicale()->CreerArticle(r);
  }
  // Reads the whole article, changes its origin and writes it back, so the label, the kind and the
  // other fields keep their values. The result of Lire is not looked at: n must be the number of
  // an existing article.
  void ModifierOrigineCreation(uint32_t n, const TypeOrigineCreationInfoMedicale& o) override {
    Appels.push_back("Origine " + std::to_string(n));
    TypeInfoMedicale r;
    B->XiInfoMedicale()->Lire(n, r);
    r.OrigineCreation = o;
    B->XiInfoMedicale()->Modifier(n, r);
  }
  // The two file operations are noted and do nothing else; the test on file versions compares the
  // journal after a read and after a write.
  void RollBack() override { Appels.push_back("RollBack"); }
  void SupprimerRollBackInformations() override { Appels.push_back("SupprimerRollBack"); }
  TBaseXiSco* B;
  std::vector<std::string> Appels;
  bool Echec = false;
};

// A proxy with an empty Invoquer: a test sees a call only when it reaches the object given to
// SetService.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The order of the members matters: b is built first because Services takes its base, and it is
// destroyed last. The services keep a plain pointer to that base.
class FormesEntreprises : public DossierEssai {
 protected:
  explicit FormesEntreprises(bool AAvecServices = true) {
    if (!AAvecServices) return;
    // One proxy for each of the three identifiers, all over the same Services object, so Appels
    // keeps one common order of calls across the three services.
    for (const TGUID& g :
         {IServiceFonctionPersonnel::IID, IServiceInfoMedicale::IID, IServiceFichierExterne::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      // The cast settles which of the object's interface bases is taken as the IInterface; the
      // same pointer then serves all three identifiers.
      p->SetService(IPtr<IInterface>(static_cast<IServiceFonctionPersonnel*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // The base holds the address of Proxies. The destructor's body runs before the members are
  // destroyed, so the base has let go of the list by the time the list disappears.
  ~FormesEntreprises() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  TBaseFormesScoEssai b;
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

// --- Versions and forms.

TEST_F(FormesEntreprises, FormesSelonVersionEtProduit) {
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"ENTREPRISE", {21, 5, 0, 0}, PCV_MALVERO, u"TNetEntrepriseQRVAvant22_0_0"},
      {u"ENTREPRISE", {22, 0, 0, 0}, PCV_MALVERO, u"TNetEntreprise"},
      {u"ENTREPRISE", {19, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"ENTREPRISE", {20, 1, 0, 0}, PCV_NEBRIX, u"TNetEntrepriseQRVAvant22_0_0"},
      {u"FAMILLE", {19, 0, 0, 0}, PCV_KIV, u"TNetFamille"},
      {u"FAMILLE", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"FICHIEREXTERNE", {11, 0, 0, 0}, PCV_MALVERO, u"TNetFichierExterneCP"},
      {u"FICHIEREXTERNE", {15, 9, 0, 0}, PCV_KIV, nullptr},
      {u"FONCTIONPERSONNEL", {20, 9, 9, 9}, PCV_NEBRIX, u"TNetFonctionPersonnelScoAvant2100"},
      {u"FONCTIONPERSONNEL", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetFonctionPersonnel"},
      {u"INFOMEDICALE", {10, 0, 0, 0}, PCV_MALVERO, u"TNetInfoMedicale"},
      {u"INFOMEDICALE", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
  };
  for (const auto& c : LCas) {
    // One stored base serves all the rows: the product and the version are set again for each, and
    // the tables are declared anew before the form is looked up.
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      // A row without a form ends here, as the checks below would go through a null pointer.
      continue;
    }
    ASSERT_NE(f, nullptr);
    // The class name itself is compared, so a form that merely derives from the expected one does
    // not pass.
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- ENTREPRISE.

TEST_F(FormesEntreprises, EntrepriseRaisonSocialeEtExtraitSelonLeMode) {
  b.Nouvelle();
  TypeDomaineProfessionnel d;
  b.Xi()->XiDomaineProfessionnel()->ValeursParDefaut(d);
  // The domain must exist in the base: the stored row names it by its ident, which the conversion
  // has to turn back into the number LDomaine.
  const uint32_t LDomaine = b.Xi()->XiDomaineProfessionnel()->CreerArticle(d);
  auto* f = b.Forme<TNetEntreprise>(u"ENTREPRISE");
  ASSERT_NE(f, nullptr);
  TypeNetEntreprise s;
  s.Ident = 4;
  s.Raisonsociale = u"Garage Martin";
  s.IdentDomaineProfessionnel = b.Xi()->XiDomaineProfessionnel()->GetIdent(LDomaine);
  // Given a value here so that the empty prefix expected at the end shows that writing does not
  // bring it back.
  s.IndicatifMobileResponsable = u"+33";
  TypeEntreprise m;
  IPtr<IErreur> e;
  // The last argument is the mode, 0 for a new article and 1 for one that exists already. In mode
  // 0 the reading sets EstExtrait, which the test gives nowhere in the stored row.
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.RaisonSociale, u"Garage Martin");
  EXPECT_EQ(m.NumeroDomaineProfessionnel, LDomaine);
  EXPECT_TRUE(m.EstExtrait);
  // A modification keeps the article's flag.
  m.EstExtrait = false;
  // The same row read over the same article in mode 1: the flag just set to false must stay so.
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FALSE(m.EstExtrait);
  // Written: the name under its stored spelling, the mobile prefix empty.
  TypeNetEntreprise w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.Raisonsociale, u"Garage Martin");
  // The number is turned back into the ident that was read, which closes the round trip of the
  // reference.
  EXPECT_EQ(w.IdentDomaineProfessionnel, s.IdentDomaineProfessionnel);
  EXPECT_TRUE(w.IndicatifMobileResponsable.empty());
}

TEST_F(FormesEntreprises, EntrepriseAncienneLueSansLeResponsable) {
  // 21.5 is below the 22.0.0 threshold, so the table gets the older form, whose row has its own
  // type.
  b.Instancier(TypeVersion{21, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetEntrepriseQRVAvant22_0_0>(u"ENTREPRISE");
  ASSERT_NE(f, nullptr);
  TypeNetEntrepriseQRVAvant22_0_0 s;
  s.Ident = 2;
  s.Raisonsociale = u"Boulangerie";
  // The name and the e-mail address of this person are filled in to show that reading a row that
  // holds them raises no error; the expectations bear on the other fields.
  s.NomResponsable = u"Durand";
  s.EmailResponsable = u"durand@exemple.fr";
  s.NoSIRET = u"123";
  s.Hebergement = true;
  TypeEntreprise m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.RaisonSociale, u"Boulangerie");
  EXPECT_EQ(m.NoSIRET, u"123");
  EXPECT_TRUE(m.Hebergement);
  // Mode 0 marks the article as extracted with the older form as with the current one.
  EXPECT_TRUE(m.EstExtrait);
}

// --- FICHIEREXTERNE.

TEST_F(FormesEntreprises, StructureDeLaTableDesFichiers) {
  b.Nouvelle();
  auto* f = b.Forme<TNetFichierExterneCP>(u"FICHIEREXTERNE");
  ASSERT_NE(f, nullptr);
  // The structure is reached through an interface asked of the form, hence the check that the form
  // really offers it.
  IPtr<IGestionStructure> g = Supports<IGestionStructure>(static_cast<TNetXi*>(f));
  ASSERT_TRUE(g);
  // The structure is built for MySQL; the column types and the quoting expected below are those
  // obtained with it.
  TStructureTable t(FSSQL_MySQL);
  EXPECT_TRUE(g->DeclarerStructure(0, t));
  EXPECT_EQ(t.Nom, u"QTS_FICHIEREXTERNE");
  // Name and declaration are gathered for all the columns and compared as one list, so a missing,
  // added or moved column fails as well as a wrong type.
  std::vector<UString> LColonnes;
  for (int32_t i = 0; i < t.NombreChamps(); ++i)
    LColonnes.push_back(t.GetChamp(i)->Nom() + u" " + t.GetChamp(i)->GetDeclaration());
  EXPECT_EQ(LColonnes, (std::vector<UString>{u"IDENT INTEGER UNSIGNED NOT NULL",
                                             u"GENRE INTEGER UNSIGNED NOT NULL",
                                             u"CHEMINRELATIF VARCHAR (255) NOT NULL",
                                             u"TAILLE INTEGER", u"CHECKSUM VARCHAR (65)"}));
  ASSERT_NE(t.ContraintePK(), nullptr);
  EXPECT_EQ(t.ContraintePK()->Nom(), u"PK_QTS_FICHIEREXTERNE");
  EXPECT_EQ(t.ContraintePK()->GetChamp(0)->Nom(), u"IDENT");
  ASSERT_EQ(t.NombreIndex(), 1);
  EXPECT_EQ(t.GetIndex(0)->Nom(), u"IX_QTS_FICHIEREXTERNE");
  EXPECT_TRUE(t.GetIndex(0)->Unique());
  // Fields are counted from 0: this is the second column of the unique index.
  EXPECT_EQ(t.GetIndex(0)->GetChamp(1)->Nom(), u"CHEMINRELATIF");

  // The size is a signed 64-bit value but its column is an INTEGER: the low 32 bits are kept and
  // read as signed. 4294967296 is 2^32 and gives 0, 2^32 + 1 gives 1, and 2147483648 is 2^31,
  // which gives -2147483648.
  struct TCas {
    int64_t Taille;
    const char16_t* Rendu;
  } LCas[] = {
      {4294967296LL, u"0"}, {4294967297LL, u"1"}, {2147483648LL, u"-2147483648"}, {1024, u"1024"}};
  for (const auto& c : LCas) {
    TStructureLigne l(t);
    // The path is photos\a'b.jpg, one backslash and one apostrophe. Both come out doubled and the
    // text is put between apostrophes, whereas the numbers are rendered bare.
    const TypeNetFichierExterneCP r{7, 2, u"photos\\a'b.jpg", c.Taille, u"ABCD"};
    g->RemplirLigne(l, &r);
    EXPECT_EQ(l.GetChamp(u"TAILLE")->GetValeur(), c.Rendu);
    EXPECT_EQ(l.GetChamp(u"IDENT")->GetValeur(), u"7");
    EXPECT_EQ(l.GetChamp(u"CHEMINRELATIF")->GetValeur(), u"'photos\\\\a''b.jpg'");
  }
}

// Pending file operations are undone after reading a file of the program's
// version (three numbers), never after an older one; forgotten after a write.
TEST_F(FormesEntreprises, FichiersRetourArriereSelonLaVersion) {
  const UString LFichier = CheminU("fichiers.nbe");
  struct TCas {
    TypeVersion Fichier;
    bool RetourArriere;
  } LCas[] = {{{24, 0, 5, 2}, true}, {{24, 0, 4, 0}, false}};
  for (const auto& c : LCas) {
    {
      // The version is a shared static value, put back when LVersion goes. The inner block
      // therefore limits it to the writing: LLue reads the file with the program at its usual
      // version.
      TFichiersScoEssai LVersion(c.Fichier, PCV_NEBRIX);
      TBaseFormesScoEssai LEcrite({&DeclarationFichierExterne()});
      LEcrite.Nouvelle();
      // A null error means success, here and for Lire.
      EXPECT_FALSE(LEcrite.Ecrire(LFichier));
    }
    // The preceding turn left its SupprimerRollBack in the journal.
    Services->Appels.clear();
    TBaseFormesScoEssai LLue({&DeclarationFichierExterne()});
    // LLue has a base of its own, which needs the proxies for its calls to reach Services.
    TSetupBaseXi::SetListeProxies(LLue.Xi(), &Proxies);
    EXPECT_FALSE(LLue.Lire(LFichier));
    EXPECT_EQ(Services->Appels,
              c.RetourArriere ? std::vector<std::string>{"RollBack"} : std::vector<std::string>{});
    Services->Appels.clear();
    IPtr<IErreur> e;
    // The base just read is written back to its file; the pending operations are then forgotten in
    // both cases, whether or not the read undid them.
    LLue.Net->EnregistrerBase({}, e, 0, nullptr);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(Services->Appels, std::vector<std::string>{"SupprimerRollBack"});
    // The fixture's destructor detaches the list from b alone, so this base has to be detached
    // here while it still exists.
    TSetupBaseXi::SetListeProxies(LLue.Xi(), nullptr);
  }
}

// A configuration that notes the folder it is initialised with.
class TConfigurationNoteeEssai : public TObjetInterfacable,
                                 public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationNoteeEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  explicit TConfigurationNoteeEssai(std::vector<std::string>* ANotes)
      : TObjetInterfacable(true), Notes(ANotes) {}
  // This configuration describes no kind of file; the tables that use it get null here and from
  // InfosGenres.
  TInfosGenreFichierExterne* InfosGenre(uint32_t) override { return nullptr; }
  TAssociationCardinalObjet* InfosGenres() override { return nullptr; }
  void Initialiser(const UString& ARepertoireBase) override {
    Notes->push_back(VersUtf8(ARepertoireBase));
  }
  UString RepertoireTransaction() override { return {}; }
  // Not owned: the vector belongs to the test and must outlive the configurations that write to
  // it.
  std::vector<std::string>* Notes;
};

class TInstanciateurConfigurationNoteeEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurConfigurationNoteeEssai, TInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurConfigurationNoteeEssai(std::vector<std::string>* ANotes)
      : TInstanciateurConfigurationFichierExterne(nullptr), Notes(ANotes) {}
  // Each call gives a new configuration, but all of them write to the same vector, so the test
  // sees the folders in the order in which they were given.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return Nouveau<TConfigurationNoteeEssai>(Notes);
  }
  std::vector<std::string>* Notes;
};

// The files beside a base read from its file are looked for in that file's
// folder; a new base without a file gives the table no folder.
TEST_F(FormesEntreprises, FichiersExternesDansLeDossierDeLaBase) {
  // Declared before the two bases, so destroyed after them and after the configurations that point
  // to it.
  std::vector<std::string> LNotes;
  TBaseFormesScoEssai LNouvelle({&DeclarationFichierExterne()});
  // The instantiator is put in place before Nouvelle, as it could not note an initialisation made
  // earlier.
  LNouvelle.Xi()->XiFichierExterne()->SetInstanciateur(
      Nouveau<TInstanciateurConfigurationNoteeEssai>(&LNotes));
  LNouvelle.Nouvelle();
  EXPECT_TRUE(LNotes.empty());

  // A subfolder, so that the folder of the base differs from the folder of the test itself.
  const UString LFichier = CheminU("bases/ecole.nbe");
  std::filesystem::create_directories(Chemin("bases"));
  {
    TFichiersScoEssai LVersion({24, 0, 5, 2}, PCV_NEBRIX);
    TBaseFormesScoEssai LEcrite({&DeclarationFichierExterne()});
    LEcrite.Nouvelle();
    ASSERT_FALSE(LEcrite.Ecrire(LFichier));
  }
  TBaseFormesScoEssai LLue({&DeclarationFichierExterne()});
  LLue.Xi()->XiFichierExterne()->SetInstanciateur(
      Nouveau<TInstanciateurConfigurationNoteeEssai>(&LNotes));
  ASSERT_FALSE(LLue.Lire(LFichier));
  ASSERT_FALSE(LNotes.empty());
  // The last folder noted is the one compared; the test does not fix how many times the
  // configuration is initialised.
  EXPECT_EQ(LNotes.back(), VersUtf8(TPath::ExtractFilePath(LFichier)));
  EXPECT_EQ(LLue.Xi()->XiFichierExterne()->NbArticles(), 0);
}

// --- FONCTIONPERSONNEL.

TEST_F(FormesEntreprises, GenresDesFonctionsAvant21) {
  b.Instancier(TypeVersion{20, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetFonctionPersonnelScoAvant2100>(u"FONCTIONPERSONNEL");
  ASSERT_NE(f, nullptr);
  // The origin wins over the stored kind: an Administratif stored with the origin
  // OCFP_AssistanteSociale is read as FP_Autre, while the same byte on a user function gives
  // FP_Administratif. The byte 6 matches no kind and gives FP_Aucune with an error.
  struct TCas {
    TypeOrigineCreationFonctionPersonnel Origine;
    uint8_t Stocke;
    TypeGenreFonctionPersonnel Lu;
    bool Erreur;
  } LCas[] = {
      {OCFP_AssistanteSociale, FPAvant21_Administratif, FP_Autre, false},
      {OCFP_Utilisateur, FPAvant21_Administratif, FP_Administratif, false},
      {OCFP_Utilisateur, FPAvant21_Encadrement, FP_Encadrement, false},
      {OCFP_Utilisateur, FPAvant21_Autre, FP_Autre, false},
      {OCFP_Utilisateur, 6, FP_Aucune, true},
  };
  for (const auto& c : LCas) {
    TypeNetFonctionPersonnelScoAvant2100 s{3, c.Origine, u"F", c.Stocke};
    TypeFonctionPersonnel m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.GenreFonction, c.Lu) << int(c.Stocke);
    EXPECT_EQ(bool(e), c.Erreur) << ArbreErreurs(e);
  }
}

TEST_F(FormesEntreprises, FonctionsPredefiniesTrouveesOuCreees) {
  // A user function named as a predefined one is taken, its origin kept.
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  TXiFonctionPersonnel* t = b.Xi()->XiFonctionPersonnel();
  TypeFonctionPersonnel u;
  t->ValeursParDefaut(u);
  u.Nom = u"CPE";
  const uint32_t LCpe = t->CreerArticle(u);
  // The second argument asks for a look-up without creation: CPE is found by its name and listed,
  // and the four other functions stay absent.
  b.Xi()->TraiterArticlesInitiaux(&TXiFonctionPersonnel::ClasseStatique(), true);
  EXPECT_EQ(t->NbArticles(), 1);  // look-up only
  EXPECT_EQ(t->Predefinis(), std::vector<uint32_t>{LCpe});
  b.Xi()->TraiterArticlesInitiaux(&TXiFonctionPersonnel::ClasseStatique(), false);
  // CPE was found, so four of the five predefined functions are asked of the service, in this
  // order: 1 + 4 = 5 articles.
  EXPECT_EQ(Services->Appels,
            (std::vector<std::string>{"Fonction Professeur", "Fonction Assistante sociale",
                                      "Fonction Proviseur", "Fonction Surveillant"}));
  ASSERT_EQ(t->NbArticles(), 5);
  EXPECT_EQ(t->Predefinis().size(), 5u);
  TypeFonctionPersonnel r;
  // The creation pass also records the number of the teacher's function in the table, which is how
  // the article is found here.
  ASSERT_TRUE(t->Lire(t->NumeroFonctionProfesseur, r));
  EXPECT_EQ(r.Nom, u"Professeur");
  EXPECT_EQ(r.GenreFonction, FP_Autre);
  t->Lire(LCpe, r);
  EXPECT_EQ(r.OrigineCreation, OCFP_Utilisateur);
  // A second pass creates nothing and lists the same functions; a deleted
  // one leaves the list.
  Services->Appels.clear();
  b.Xi()->TraiterArticlesInitiaux(&TXiFonctionPersonnel::ClasseStatique(), false);
  EXPECT_TRUE(Services->Appels.empty());
  EXPECT_EQ(t->Predefinis().size(), 5u);
  t->DoSupprimer(LCpe);
  // A look-up after the deletion of CPE: the list is built again with the four functions left and
  // CPE is not made anew.
  b.Xi()->TraiterArticlesInitiaux(&TXiFonctionPersonnel::ClasseStatique(), true);
  EXPECT_EQ(t->Predefinis().size(), 4u);
}

TEST_F(FormesEntreprises, UneCreationRefuseeEstTraceeEtLesAutresFaites) {
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  Services->Echec = true;
  b.Xi()->TraiterArticlesInitiaux(&TXiFonctionPersonnel::ClasseStatique(), false);
  // Each of the five creations is tried although the preceding one raised: the refusal of one does
  // not end the pass. The table stays empty and the teacher's number keeps the value 0.
  EXPECT_EQ(Services->Appels.size(), 5u);
  EXPECT_EQ(b.Xi()->XiFonctionPersonnel()->NbArticles(), 0);
  EXPECT_EQ(b.Xi()->XiFonctionPersonnel()->NumeroFonctionProfesseur, 0u);
}

// --- INFOMEDICALE.

TEST_F(FormesEntreprises, InfosMedicalesReprisesParLibelleOuCreees) {
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  TXiInfoMedicale* t = b.Xi()->XiInfoMedicale();
  TypeInfoMedicale u;
  t->ValeursParDefaut(u);
  u.Libelle = u"Gluten";
  u.TypeInfo = IFM_Allergie;
  // Same label and same kind as a predefined allergen, but with a user origin: the creation pass
  // is to take this article over.
  const uint32_t LGluten = t->CreerArticle(u);
  u.Libelle = u"Lait";
  u.TypeInfo = IFM_Restriction;  // another kind: not taken
  t->CreerArticle(u);
  b.Xi()->TraiterArticlesInitiaux(&TXiInfoMedicale::ClasseStatique(), true);
  // A look-up does not even change the origin of Gluten, which would have left an "Origine" line
  // in the journal.
  EXPECT_TRUE(Services->Appels.empty());
  b.Xi()->TraiterArticlesInitiaux(&TXiInfoMedicale::ClasseStatique(), false);
  // There are 23 predefined items. Gluten stands for one of them, so 22 are created; the user's
  // Lait is of another kind and remains beside the predefined one. That makes 2 + 22 articles and
  // 23 predefined ones.
  EXPECT_EQ(t->NbArticles(), 2 + 22);
  EXPECT_EQ(t->Predefinis().size(), 23u);
  TypeInfoMedicale r;
  t->Lire(LGluten, r);
  EXPECT_EQ(r.OrigineCreation, OCIFM_Pre_Allergene_Gluten);
  // The origin of the article taken over is changed through the service, hence its line in the
  // journal, and not directly in the table.
  EXPECT_NE(std::find(Services->Appels.begin(), Services->Appels.end(),
                      "Origine " + std::to_string(LGluten)),
            Services->Appels.end());
  // Ranks start at 1. Three created items are recognised by their origin: the label must keep its
  // accent, and of the two allergens crustaceans are a food and mites are not.
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    t->Lire(t->NumeroDeRang(i), r);
    if (r.OrigineCreation == OCIFM_Pre_Restriction_Halal) {
      EXPECT_EQ(r.Libelle, u"Halâl");
    }
    if (r.OrigineCreation == OCIFM_Pre_Allergene_Crustaces) {
      EXPECT_TRUE(r.Alimentaire);
    }
    if (r.OrigineCreation == OCIFM_Pre_Allergene_Acariens) {
      EXPECT_FALSE(r.Alimentaire);
    }
  }
}

TEST_F(FormesEntreprises, InfoMedicaleCardinauxEnEnumerations) {
  b.Nouvelle();
  auto* f = b.Forme<TNetInfoMedicale>(u"INFOMEDICALE");
  ASSERT_NE(f, nullptr);
  // Both fields are stored as 32-bit numbers and checked separately. Origins go up to 23 and kinds
  // up to 2: {24, 1} loses its origin but keeps the allergy, {5, 3} keeps its origin and falls
  // back to vaccination. 0xFFFFFFFF is reported and not cut down to a byte.
  struct TCas {
    uint32_t Origine, Genre;
    TypeOrigineCreationInfoMedicale OrigineLue;
    TypeGenreInfoMedicale GenreLu;
    bool Erreur;
  } LCas[] = {
      {23, 2, OCIFM_Pre_Restriction_Vegetarien, IFM_Restriction, false},
      {0, 0, OCIFM_Utilisateur, IFM_Vaccination, false},
      {24, 1, OCIFM_Utilisateur, IFM_Allergie, true},
      {5, 3, OCIFM_Pre_Vaccin_DTPolio, IFM_Vaccination, true},
      {0xFFFFFFFF, 0, OCIFM_Utilisateur, IFM_Vaccination, true},
  };
  for (const auto& c : LCas) {
    TypeNetInfoMedicale s{9, c.Origine, u"X", c.Genre, false};
    TypeInfoMedicale m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.OrigineCreation, c.OrigineLue);
    EXPECT_EQ(m.TypeInfo, c.GenreLu);
    EXPECT_EQ(bool(e), c.Erreur);
    TypeNetInfoMedicale w;
    // What is written comes from the article as it was read: an origin stored as 24 became
    // OCIFM_Utilisateur, so it goes back as 0.
    f->ConvertirEcriture(&m, &w, e, 0, 1);
    EXPECT_EQ(w.OrigineCreation, uint32_t{m.OrigineCreation});
    EXPECT_EQ(w.TypeInfo, uint32_t{m.TypeInfo});
  }
}

}  // namespace formes_entreprises
}  // namespace tessaron
