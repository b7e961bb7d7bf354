// Stored forms of letters, letter and mail templates, kinship links, places,
// hosted accounts, first languages, supervisors, media, notes, trades and
// orientation models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/life/FormesScoLettresModeles.h"
#include "school/forms/life/FormesScoLettresModelesInternes.h"
#include "school/forms/people/FormesScoResponsables.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/interfaces/life/ServiceSco_LieuDossier.h"
#include "school/interfaces/life/ServiceSco_ModeleOrientation.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace formes_lettres_modeles {
using namespace essai;

// Writes a model in the fifteen-column layout of files below 23 (tests only).
class TEncodeurModeleOrientationAvant23
    : public TNetXiScoType<TypeModeleOrientation, TypeNetModeleOrientationScoAvant23_0_0> {
 public:
  TS_CLASSE(TEncodeurModeleOrientationAvant23, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionVersNet(const TypeModeleOrientation& m,
                              TypeNetModeleOrientationScoAvant23_0_0& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    for (size_t i = 0; i < s.TabRangCol.size(); ++i) {
      s.TabRangCol[i] = m.TabRangCol[i];
      s.TabVisibleCol[i] = m.TabVisibleCol[i];
      s.TabLargeurCol[i] = m.TabLargeurCol[i];
    }
  }
};

// The services of the tests: creations go straight to the tables.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceLieuDossier,
                       public TNonApplicable_IServiceModeleOrientation {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceLieuDossier, IServiceModeleOrientation)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  using TNonApplicable_IServiceLieuDossier::Creer;
  void CreerSurModele(TypeLieuDossier& l, uint32_t& n) override {
    TypeLieuDossier r = l;
    n = B->XiLieuDossier()->CreerArticle(r);
  }
  void ModifierSurModele(uint32_t n, TypeLieuDossier& l) override {
    ++Modifications;
    TypeLieuDossier r;
    B->XiLieuDossier()->Lire(n, r);
    r.OrigineCreation = l.OrigineCreation;
    r.GenreLieu = l.GenreLieu;
    r.Nom = l.Nom;
    B->XiLieuDossier()->Modifier(n, r);
  }
  void Creer(const UString& ALibelle, uint32_t& n) override {
    TypeModeleOrientation r;
    B->XiModeleOrientation()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    n = B->XiModeleOrientation()->CreerArticle(r);
  }
  void CreerSurModele(TypeModeleOrientation& m, uint32_t& n) override {
    TypeModeleOrientation r = m;
    n = B->XiModeleOrientation()->CreerArticle(r);
  }
  TBaseXiSco* B;
  int Modifications = 0;
};

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The group's tables only (other groups' tables are not needed here).
TListeDeclarationsTables DeclarationsLettresModeles() {
  TListeDeclarationsTables l;
  AjouterDeclarationsLettresModeles(l);
  return l;
}

class FormesLettresModeles : public ::testing::Test {
 protected:
  FormesLettresModeles() {
    for (const TGUID& g : {IServiceLieuDossier::IID, IServiceModeleOrientation::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      p->SetService(IPtr<IInterface>(static_cast<IServiceLieuDossier*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  ~FormesLettresModeles() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  template <class T>
  static std::vector<T> Articles(TXiClientServeur<T>* t) {
    std::vector<T> v;
    T r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) v.push_back(r);
    return v;
  }
  const TypeModeleOrientation* Modele(const std::vector<TypeModeleOrientation>& v,
                                      const char16_t* ALibelle) {
    for (const auto& m : v)
      if (m.Libelle == ALibelle) return &m;
    return nullptr;
  }

  TBaseFormesScoEssai b{DeclarationsLettresModeles()};
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

// --- Versions and forms.

TEST_F(FormesLettresModeles, FormesSelonVersionEtProduit) {
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"LETTRETYPE", {22, 9, 0, 0}, PCV_MALVERO, u"TNetLettreTypeQRVAvant23_0_0"},
      {u"LETTRETYPE", {23, 1, 0, 0}, PCV_MALVERO, u"TNetLettreTypeSCOAvant24_0_0"},
      {u"LETTRETYPE", {22, 9, 0, 0}, PCV_KIV, u"TNetLettreTypeSCOAvant24_0_0"},
      {u"LETTRETYPE", {24, 0, 0, 0}, PCV_KIV, u"TNetLettreType"},
      {u"LETTRETYPE", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"LETTREENVOYEE", {5, 0, 0, 0}, PCV_KIV, u"TNetLettreEnvoyee"},
      {u"MAILTYPE", {19, 9, 0, 0}, PCV_QT, nullptr},
      {u"MAILTYPE", {20, 0, 0, 0}, PCV_MALVERO, u"TNetMailType"},
      {u"LIENPARENTE", {13, 0, 0, 0}, PCV_KIV, nullptr},
      {u"LIENPARENTE", {10, 0, 0, 0}, PCV_MALVERO, u"TNetLienParente"},
      {u"VOVIVEV", {20, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"VOVIVEV", {21, 0, 0, 0}, PCV_KIV, u"TNetVoviVev"},
      {u"MAITREDESTAGE", {21, 5, 0, 0}, PCV_MALVERO, u"TNetMaitreDeStageQRVAvant22_0_0"},
      {u"MAITREDESTAGE", {21, 5, 0, 0}, PCV_NEBRIX, u"TNetMaitreDeStage"},
      {u"MAITREDESTAGE", {22, 0, 0, 0}, PCV_MALVERO, u"TNetMaitreDeStage"},
      {u"MEMOELEVE", {23, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"MODELEORIENTATION", {22, 1, 0, 0}, PCV_KIV, u"TNetModeleOrientationScoAvant23_0_0"},
      {u"MODELEORIENTATION", {23, 0, 0, 0}, PCV_MALVERO, u"TNetModeleOrientation"},
  };
  for (const auto& c : LCas) {
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- LETTRETYPE.

TEST_F(FormesLettresModeles, LettreTypeEntiersEtVisibiliteEnCardinal) {
  b.Nouvelle();
  TypeFichierExterne x;
  const uint32_t LFichier = b.Xi()->XiFichierExterne()->CreerArticle(x);
  auto* f = b.Forme<TNetLettreType>(u"LETTRETYPE");
  ASSERT_NE(f, nullptr);
  TypeNetLettreTypeCP s;
  s.Ident = 3;
  s.OrigineCreation = 44;
  s.Categorie = CM_MotDePasse;
  s.GenreDestinataire = GI_Academie;
  s.GenreCible = GI_Eleve;
  s.OptionsVisibilite = (1u << OVM_Client) | (1u << OVM_VS) | (1u << 30);
  s.IdentFichierExterne = b.Xi()->XiFichierExterne()->GetIdent(LFichier);
  s.IdentLettreTypeSuivante = 99;
  TypeLettreType m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.OrigineCreation, OCLT_Pre_ProfMotDePasseKIV);
  EXPECT_EQ(m.GenreDestinataire, GI_Academie);
  EXPECT_EQ(m.GenreCible, GI_Eleve);
  EXPECT_EQ(m.OptionsVisibilite, (TypeOptionsVisibiliteMessage{OVM_Client, OVM_VS}));
  EXPECT_EQ(m.NumeroFichierExterne, LFichier);
  EXPECT_EQ(m.IdentLettreTypeSuivante, 99u);
  EXPECT_TRUE(m.EstExtrait);
  TypeNetLettreTypeCP w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.OptionsVisibilite, (1u << OVM_Client) | (1u << OVM_VS));
  EXPECT_EQ(w.OrigineCreation, 44);
  EXPECT_EQ(w.GenreDestinataire, GI_Academie);
  EXPECT_EQ(w.IdentFichierExterne, s.IdentFichierExterne);

  // Out-of-range Integers: an error each, the fields keep their values.
  s.OrigineCreation = 45;
  s.Categorie = -1;
  s.GenreDestinataire = 9;
  TypeLettreType n;
  e = nullptr;
  f->ConvertirLecture(&s, &n, e, 0);
  ASSERT_TRUE(e);
  const std::string t = ArbreErreurs(e);
  EXPECT_NE(t.find("_OrigineCreation : valeur hors limites 45"), std::string::npos) << t;
  EXPECT_NE(t.find("_Categorie : valeur hors limites -1"), std::string::npos) << t;
  EXPECT_NE(t.find("_GenreDestinataire : valeur hors limites 9"), std::string::npos) << t;
  EXPECT_EQ(n.OrigineCreation, OCLT_Utilisateur);
}

TEST_F(FormesLettresModeles, LettreTypeAvant24MotDePasseKivSeulPrendOrigine44) {
  b.Instancier(TypeVersion{23, 2, 0, 0}, PCV_KIV);
  auto* f = b.Forme<TNetLettreTypeSCOAvant24_0_0>(u"LETTRETYPE");
  ASSERT_NE(f, nullptr);
  struct TCas {
    TypeProduitsMessage Produits;
    int32_t Origine;
    TypeOrigineCreationLettreType Attendue;
  } LCas[] = {
      {{PCV_KIV}, 22, OCLT_Pre_ProfMotDePasseKIV},
      {{PCV_MALVERO}, 22, OCLT_Pre_ProfMotDePasse},
      {{PCV_KIV, PCV_MALVERO}, 22, OCLT_Pre_ProfMotDePasse},
      {{PCV_KIV}, 21, OCLT_Pre_RespConvocationsConseils},
  };
  for (const auto& c : LCas) {
    TypeNetLettreTypeSCOAvant24_0_0 s;
    s.OrigineCreation = c.Origine;
    s.ProduitsUtilisateurs = c.Produits;
    TypeLettreType m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.OrigineCreation, c.Attendue) << c.Origine;
  }
}

// An older Malvero file: the section is read by the older form, whose
// action renames the two templates once they are in the table.
TEST_F(FormesLettresModeles, LettreTypeMalveroAvant23RenommeLesDeuxModeles) {
  b.Nouvelle();
  TypeFichierExterne x;
  b.Xi()->XiFichierExterne()->CreerArticle(x);
  for (const char16_t* l : {u"SITE INTERNET", u"mot de passe", u"Site internet 2"}) {
    TypeLettreType r;
    r.Libelle = l;
    r.NumeroFichierExterne = b.Xi()->XiFichierExterne()->NumeroDeRang(1);
    b.Xi()->XiLettreType()->CreerArticle(r);
  }
  const std::vector<uint8_t> LSection = b.EcrireSection(u"LETTRETYPE");
  b.Xi()->XiLettreType()->Vider();
  b.Instancier(TypeVersion{22, 5, 0, 0}, PCV_MALVERO);
  ASSERT_NE(b.Forme<TNetLettreTypeQRVAvant23_0_0>(u"LETTRETYPE"), nullptr);
  EXPECT_EQ(b.LireSection(u"LETTRETYPE", LSection.data(), LSection.size()), u"");
  std::vector<UString> LLibelles;
  for (const auto& r : Articles(b.Xi()->XiLettreType())) LLibelles.push_back(r.Libelle);
  EXPECT_EQ(LLibelles,
            (std::vector<UString>{u"Espace Parents", u"Espace Professeurs", u"Site internet 2"}));
}

// --- LETTREENVOYEE.

TEST_F(FormesLettresModeles, LettreEnvoyeePersonnesSelonLeurGenre) {
  b.Nouvelle();
  TypeFichierExterne x;
  const uint32_t LFichier = b.Xi()->XiFichierExterne()->CreerArticle(x);
  TypeEntreprise p;
  b.Xi()->XiEntreprise()->ValeursParDefaut(p);
  const uint32_t LProf = b.Xi()->XiEntreprise()->CreerArticle(p);
  auto* f = b.Forme<TNetLettreEnvoyee>(u"LETTREENVOYEE");
  ASSERT_NE(f, nullptr);
  TypeNetLettreEnvoyeeCP s;
  s.GenreDestinataire = GI_Academie;
  s.IdentDestinataire = 77;
  s.GenreCible = GI_ResponsableEntreprise;
  s.IdentCible = b.Xi()->XiEntreprise()->GetIdent(LProf);
  s.IdentFichierExterne = b.Xi()->XiFichierExterne()->GetIdent(LFichier);
  TypeLettreEnvoyee m;
  m.NumeroDestinataire = 5;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.GenreDestinataire, GI_Academie);
  EXPECT_EQ(m.NumeroDestinataire, 5u);
  EXPECT_EQ(m.NumeroCible, LProf);
  TypeNetLettreEnvoyeeCP w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(w.GenreDestinataire, GI_Academie);
  EXPECT_EQ(w.IdentDestinataire, 0u);
  EXPECT_EQ(w.IdentCible, s.IdentCible);

  // An unknown kind is refused and nothing is translated.
  s.GenreCible = 1000;
  m.NumeroCible = 8;
  e = nullptr;
  f->ConvertirLecture(&s, &m, e, 1);
  ASSERT_TRUE(e);
  EXPECT_NE(ArbreErreurs(e).find("_GenreCible : valeur hors limites 1000"), std::string::npos);
  EXPECT_EQ(m.NumeroCible, 8u);
}

// --- MAILTYPE, LIEUDOSSIER.

TEST_F(FormesLettresModeles, LieuDossierOctetBasDesCardinaux) {
  b.Nouvelle();
  auto* f = b.Forme<TNetLieuDossier>(u"LIEUDOSSIER");
  ASSERT_NE(f, nullptr);
  TypeNetLieuDossier s;
  s.OrigineCreation = 0x1200 | OCLD_Expl_Stage_Lycee;
  s.GenreLieu = 0x100 | LD_VieScolaire;
  TypeLieuDossier m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.OrigineCreation, OCLD_Expl_Stage_Lycee);
  EXPECT_EQ(m.GenreLieu, LD_VieScolaire);
  TypeNetLieuDossier w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.OrigineCreation, uint32_t{OCLD_Expl_Stage_Lycee});
  EXPECT_EQ(w.GenreLieu, uint32_t{LD_VieScolaire});
  s.OrigineCreation = 10;
  TypeLieuDossier n;
  f->ConvertirLecture(&s, &n, e, 0);
  EXPECT_TRUE(e);
  EXPECT_EQ(n.OrigineCreation, OCLD_Utilisateur);
}

// --- VOVIVEV.

TEST_F(FormesLettresModeles, VoviVevMotDePasseChiffreIntactDansChaqueMode) {
  b.Nouvelle();
  auto* f = b.Forme<TNetVoviVev>(u"VOVIVEV");
  ASSERT_NE(f, nullptr);
  TypeNetVoviVev s;
  s.Ident = 2;
  s.Email = u"x@exemple.fr";
  s.MotDePasse.FValeurChiffree = {0x00, 0xFF, 0x10, 0x80, 0x7F};
  s.MotDePasse.FModeComparaison = 3;
  s.Etat = ELE_Fantome;
  for (int32_t LMode : {0, 1, 2}) {
    TypeVoviVev m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, LMode);
    EXPECT_EQ(m.MotDePasse.FValeurChiffree, s.MotDePasse.FValeurChiffree) << LMode;
    EXPECT_EQ(m.MotDePasse.FModeComparaison, s.MotDePasse.FModeComparaison) << LMode;
    EXPECT_EQ(m.Etat, ELE_Fantome);
    TypeNetVoviVev w;
    f->ConvertirEcriture(&m, &w, e, 0, LMode);
    EXPECT_EQ(w.MotDePasse.FValeurChiffree, s.MotDePasse.FValeurChiffree) << LMode;
    EXPECT_EQ(w.MotDePasse.FModeComparaison, s.MotDePasse.FModeComparaison) << LMode;
    EXPECT_EQ(w.Email, s.Email);
  }
}

// --- MAITREDESTAGE, MEMOELEVE.

TEST_F(FormesLettresModeles, MaitreDeStageAncienSansLesDeuxRoles) {
  b.Instancier(TypeVersion{21, 5, 0, 0}, PCV_MALVERO);
  auto* f = b.Forme<TNetMaitreDeStageQRVAvant22_0_0>(u"MAITREDESTAGE");
  ASSERT_NE(f, nullptr);
  TypeNetMaitreDeStageQRVAvant22_0_0 s;
  s.Nom = u"Martin";
  s.DestinataireBulletin = true;
  TypeMaitreDeStage m;
  m.EstResponsableEntreprise = true;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.Nom, u"Martin");
  EXPECT_TRUE(m.DestinataireBulletin);
  EXPECT_FALSE(m.DestinataireLettre);
  EXPECT_FALSE(m.EstResponsableEntreprise);
  EXPECT_TRUE(m.EstMaitreDeStage);
  EXPECT_TRUE(m.EstExtrait);
  // The required logins and enterprise are missing: errors, not a stop.
  EXPECT_TRUE(e);
  m.EstExtrait = false;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FALSE(m.EstExtrait);
}

TEST_F(FormesLettresModeles, MemoEleveGenreAuteurInexistant) {
  b.Nouvelle();
  auto* f = b.Forme<TNetMemoEleve>(u"MEMOELEVE");
  ASSERT_NE(f, nullptr);
  TypeNetMemoEleve s;
  s.Texte = u"Bon trimestre";
  s.GenreIndividuStocke = 9;
  s.IdentIndividu = 4;
  TypeMemoEleve m;
  m.NumeroIndividu = 12;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 1);
  ASSERT_TRUE(e);
  EXPECT_NE(ArbreErreurs(e).find("Genre individu inexistant"), std::string::npos)
      << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroIndividu, 0u);
  EXPECT_EQ(m.Texte, u"Bon trimestre");
  // The administration has no table: a stored 0 is no author, silently.
  s.GenreIndividuStocke = GIA_Administratif;
  s.IdentIndividu = 0;
  TypeMemoEleve n;
  IPtr<IErreur> e2;
  f->ConvertirLecture(&s, &n, e2, 0);
  EXPECT_EQ(ArbreErreurs(e2).find("Genre individu"), std::string::npos);
  EXPECT_EQ(n.NumeroIndividu, 0u);
  // Written back: an impossible kind writes no author.
  n.GenreIndividu = static_cast<TypeGenreIndividuAuteur>(7);
  n.NumeroIndividu = 3;
  TypeNetMemoEleve w;
  IPtr<IErreur> e3;
  f->ConvertirEcriture(&n, &w, e3, 0, 1);
  EXPECT_EQ(w.IdentIndividu, 0u);
  EXPECT_NE(ArbreErreurs(e3).find("Genre individu inexistant"), std::string::npos);
}

// --- MODELEORIENTATION.

// A 22.x model: its fifteen columns kept, columns 15 and 16 hidden with
// ranks 15 and 16, its origin kept so that the creator leaves it alone.
TEST_F(FormesLettresModeles, ModeleOrientationAncienElargi) {
  TDeclarationTableStockee LEncodeur = DeclarationModeleOrientation();
  LEncodeur.FormeCourante = &ConstruireForme<TEncodeurModeleOrientationAvant23>;
  LEncodeur.FormesAnciennes.clear();
  b.Net->Declarations = {&LEncodeur};
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_KIV);
  TypeModeleOrientation r;
  r.Libelle = u"CSP";
  r.OrigineCreation = OCMO_Pre_CSP;
  for (size_t i = 0; i < 15; ++i) {
    r.TabRangCol[i] = static_cast<uint32_t>(20 + i);
    r.TabVisibleCol[i] = i % 2 == 0;
    r.TabLargeurCol[i].fill(static_cast<int32_t>(i));
  }
  b.Xi()->XiModeleOrientation()->CreerArticle(r);
  const std::vector<uint8_t> LSection = b.EcrireSection(u"MODELEORIENTATION");
  b.Xi()->XiModeleOrientation()->Vider();

  b.Net->Declarations = {&DeclarationModeleOrientation()};
  b.Instancier(TypeVersion{22, 3, 0, 0}, PCV_KIV);
  ASSERT_NE(b.Forme<TNetModeleOrientationScoAvant23_0_0>(u"MODELEORIENTATION"), nullptr);
  EXPECT_EQ(b.LireSection(u"MODELEORIENTATION", LSection.data(), LSection.size()), u"");
  // The creators ran after the read: the model is found by its label.
  const auto v = Articles(b.Xi()->XiModeleOrientation());
  ASSERT_NE(Modele(v, u"CSP"), nullptr);
  const TypeModeleOrientation m = *Modele(v, u"CSP");
  EXPECT_EQ(m.OrigineCreation, OCMO_Pre_CSP);
  for (size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(m.TabRangCol[i], 20 + i) << i;
    EXPECT_EQ(m.TabVisibleCol[i], i % 2 == 0) << i;
    EXPECT_EQ(m.TabLargeurCol[i][9], static_cast<int32_t>(i)) << i;
  }
  EXPECT_EQ(m.TabRangCol[15], 15u);
  EXPECT_EQ(m.TabRangCol[16], 16u);
  EXPECT_FALSE(m.TabVisibleCol[15]);
  EXPECT_FALSE(m.TabVisibleCol[16]);
  EXPECT_EQ(m.TabLargeurCol[17], LargeursParDefautColonneOrientation(17));

  // The creator finds "CSP" by its origin and changes nothing.
  CreerGestionnaireModeleOrientation(b.Xi())->CreerArticlesInitiaux(false);
  const auto w = Articles(b.Xi()->XiModeleOrientation());
  ASSERT_NE(Modele(w, u"CSP"), nullptr);
  EXPECT_EQ(Modele(w, u"CSP")->TabRangCol, m.TabRangCol);
  EXPECT_EQ(w.size(), 5u);
}

TEST_F(FormesLettresModeles, ModelesOrientationPredefinis) {
  // A user "Standard" with ranks of its own.
  TypeModeleOrientation u;
  u.Libelle = u"Standard";
  u.TabRangCol[0] = 18;
  u.TabRangCol[17] = 1;
  u.TabVisibleCol.fill(false);
  u.TabLargeurCol[3].fill(7);
  const uint32_t LStandard = b.Xi()->XiModeleOrientation()->CreerArticle(u);
  CreerGestionnaireModeleOrientation(b.Xi())->CreerArticlesInitiaux(true);
  EXPECT_EQ(b.Xi()->XiModeleOrientation()->NbArticles(), 1);

  CreerGestionnaireModeleOrientation(b.Xi())->CreerArticlesInitiaux(false);
  const auto v = Articles(b.Xi()->XiModeleOrientation());
  ASSERT_EQ(v.size(), 5u);
  TypeModeleOrientation s;
  ASSERT_TRUE(b.Xi()->XiModeleOrientation()->Lire(LStandard, s));
  EXPECT_EQ(s.OrigineCreation, OCMO_Pre_Standard);
  EXPECT_EQ(s.TabRangCol, u.TabRangCol);
  EXPECT_EQ(s.TabLargeurCol, LargeursParDefautColonnesOrientation());
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(s.TabVisibleCol[i], i != 15 && i != 16) << i;

  const TypeModeleOrientation* fg = Modele(v, u"Filles/Garçons");
  ASSERT_NE(fg, nullptr);
  EXPECT_EQ(fg->OrigineCreation, OCMO_Pre_FillesGarcons);
  std::vector<size_t> LVisibles;
  for (size_t i = 0; i < 18; ++i)
    if (fg->TabVisibleCol[i]) LVisibles.push_back(i);
  EXPECT_EQ(LVisibles, (std::vector<size_t>{1, 3, 4, 5, 6, 11, 13}));
  const TypeModeleOrientation* csp = Modele(v, u"CSP");
  ASSERT_NE(csp, nullptr);
  EXPECT_EQ(csp->TabRangCol[10], 1u);
  EXPECT_FALSE(csp->TabVisibleCol[17]);
  EXPECT_TRUE(csp->TabVisibleCol[14]);

  // A second run creates nothing.
  CreerGestionnaireModeleOrientation(b.Xi())->CreerArticlesInitiaux(false);
  EXPECT_EQ(b.Xi()->XiModeleOrientation()->NbArticles(), 5);
}

// --- LIEUDOSSIER, MEDIA creators.

TEST_F(FormesLettresModeles, LieuxDossierSeulementDansUneTableVide) {
  auto g = CreerGestionnaireLieuDossier(b.Xi());
  TypeLieuDossier u;
  u.Nom = u"Gymnase";
  b.Xi()->XiLieuDossier()->CreerArticle(u);
  g->CompleterTableVide(1);
  EXPECT_EQ(b.Xi()->XiLieuDossier()->NbArticles(), 1);
  // Empty before: the user "Gymnase" takes the predefined origin.
  g->CompleterTableVide(0);
  const auto v = Articles(b.Xi()->XiLieuDossier());
  ASSERT_EQ(v.size(), 9u);
  EXPECT_EQ(Services->Modifications, 1);
  EXPECT_EQ(v[0].Nom, u"Gymnase");
  EXPECT_EQ(v[0].OrigineCreation, OCLD_Expl_VieScolaire_Gymnase);
  g->CompleterTableVide(0);
  EXPECT_EQ(b.Xi()->XiLieuDossier()->NbArticles(), 9);
}

TEST_F(FormesLettresModeles, DouzeMediasEtFaxUtilisateurGarde) {
  TypeMedia u;
  u.Libelle = u"Fax";
  u.Code = u"F";
  u.Envoi = false;
  const uint32_t LFax = b.Xi()->XiMedia()->CreerArticle(u);
  auto g = CreerGestionnaireMedia(b.Xi());
  g->CreerArticlesInitiaux(true);
  EXPECT_EQ(b.Xi()->XiMedia()->NbArticles(), 1);
  g->CreerArticlesInitiaux(false);
  const auto v = Articles(b.Xi()->XiMedia());
  EXPECT_EQ(v.size(), 12u);
  TypeMedia f;
  ASSERT_TRUE(b.Xi()->XiMedia()->Lire(LFax, f));
  EXPECT_EQ(f.Code, u"F");
  EXPECT_EQ(f.OrigineCreation, OCM_Utilisateur);
  int LFaxEnvoi = 0;
  for (const auto& m : v)
    if (m.Libelle == u"Fax" && m.Envoi) {
      ++LFaxEnvoi;
      EXPECT_EQ(m.OrigineCreation, OCM_Pre_Fax);
      EXPECT_EQ(m.Code, u"Fax");
    }
  EXPECT_EQ(LFaxEnvoi, 1);
  g->CreerArticlesInitiaux(false);
  EXPECT_EQ(b.Xi()->XiMedia()->NbArticles(), 12);
}

}  // namespace formes_lettres_modeles
}  // namespace tessaron
