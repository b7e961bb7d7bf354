// Stored forms of appreciations, opinions, report-card layouts, workbook,
// councils, tests, assessments, exam series and report-book information.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/grading/FormesScoBulletinsDevoirs.h"
#include "school/forms/grading/FormesScoConseilsCahierDeTexte.h"
#include "school/forms/grading/FormesScoEvaluationsExamens.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/grading/ServiceSco_AvisChefDEtablissement.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_CategorieCahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {
namespace formes_bulletins {
using namespace essai;

// The services of the tests: each call noted; creations go to the tables.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceAvisChefDEtablissement,
                       public TNonApplicable_IServiceCategorieCahierDeTexte,
                       public TNonApplicable_IServiceBulletin,
                       public TNonApplicable_IServiceExamenScolaire {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceAvisChefDEtablissement, IServiceCategorieCahierDeTexte, IServiceBulletin,
                IServiceExamenScolaire)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  using IServiceBulletin::Creer;
  using IServiceBulletin::CreerSurModele;
  using IServiceBulletin::Modifier;
  using IServiceCategorieCahierDeTexte::Creer;
  using IServiceCategorieCahierDeTexte::Modifier;
  using IServiceExamenScolaire::Creer;
  using IServiceExamenScolaire::Modifier;
  // The label is noted before the article is created, and the number returned is the one given by
  // the real table. A test can therefore check both what was asked of the service and what the
  // table holds afterwards.
  void CreerSurModele(TypeAvisChefDEtablissement& a, uint32_t& n) override {
    Appels.push_back("Avis " + VersUtf8(a.Libelle));
    n = B->XiAvisChefDEtablissement()->CreerArticle(a);
  }
  // Same scheme as for the opinions, with its own prefix because the four services share one list
  // of calls.
  void CreerSurModele(TypeCategorieCahierDeTexte& c, uint32_t& n) override {
    Appels.push_back("Categorie " + VersUtf8(c.Libelle));
    n = B->XiCategorieCahierDeTexte()->CreerArticle(c);
  }
  // Does nothing and leaves no note. The change of origin checked in
  // CategoriesRepriseParLibelleSeulementSiCreationPermise therefore cannot come through here.
  void Modifier(uint32_t, TypeCategorieCahierDeTexte&) override {}
  // Modifications and creations of layouts share the prefix "Bulletin ". What follows tells them
  // apart: a number here, as in "Bulletin 3", and a name in Creer, as in "Bulletin Standard".
  void Modifier(uint32_t n, TypeBulletin& r) override {
    Appels.push_back("Bulletin " + std::to_string(n));
    B->XiBulletin()->Modifier(n, r);
  }
  void ModifierNumeroEntete(uint32_t, uint32_t) override {}
  // The new layout has the table's default values and the name asked for, nothing more. No origin
  // is set here, so a caller that wants a predefined layout has to see to its origin itself.
  void Creer(const UString& ANom, uint32_t& n) override {
    Appels.push_back("Bulletin " + VersUtf8(ANom));
    TypeBulletin r;
    B->XiBulletin()->ValeursParDefaut(r);
    r.Nom = ANom;
    n = B->XiBulletin()->CreerArticle(r);
  }
  // The record does not start from the table's defaults: its content is the origin and the four
  // texts received. The note bears the long label.
  void Creer(const TypeOrigineCreationExamenScolaire& o, const UString& a, const UString& c,
             const UString& l, const UString& opt, uint32_t& n) override {
    Appels.push_back("Examen " + VersUtf8(l));
    TypeExamenScolaire r;
    r.OrigineCreation = o;
    r.Abreviation = a;
    r.LibelleCourt = c;
    r.LibelleLong = l;
    r.LibelleOption = opt;
    n = B->XiExamenScolaire()->CreerArticle(r);
  }
  // The article is read first so that its labels survive: Modifier writes the whole record, and a
  // fresh one would blank them.
  void ModifierOrigineCreation(uint32_t n, const TypeOrigineCreationExamenScolaire& o) override {
    Appels.push_back("Origine " + std::to_string(n));
    TypeExamenScolaire r;
    B->XiExamenScolaire()->Lire(n, r);
    r.OrigineCreation = o;
    B->XiExamenScolaire()->Modifier(n, r);
  }
  // A plain pointer that keeps nothing alive: the base must outlive the service. The fixture
  // ensures this by declaring its base before Services.
  TBaseXiSco* B;
  // Notes in call order, common to the four services. Several tests compare the whole list, so one
  // more note in any service method changes their result.
  std::vector<std::string> Appels;
};

// Gives access to a service living in the same process. Invoquer is empty, so nothing is carried
// by serialisation: the test service is reached through the pointer given to SetService.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Puts the test services within reach of the code under test. There is one proxy per interface,
// but all four lead to the same object, so its list of calls gives the order across services. Each
// test gets a new fixture, hence an empty list and its own base.
class FormesBulletins : public ::testing::Test {
 protected:
  FormesBulletins() {
    for (const TGUID& g : {IServiceAvisChefDEtablissement::IID, IServiceCategorieCahierDeTexte::IID,
                           IServiceBulletin::IID, IServiceExamenScolaire::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      // The cast chooses one of the inherited interfaces as the path to IInterface. The same
      // pointer is given whatever the IID of the proxy.
      p->SetService(IPtr<IInterface>(static_cast<IServiceBulletin*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of the list, not its content, so the list must stay in place
    // until the destructor withdraws it.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // Members are destroyed in reverse order, so Proxies goes before the base. Without this reset
  // the base would hold the address of a dead list during its own destruction.
  ~FormesBulletins() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // Default values come first and ARemplir second, so what the test sets wins; an empty ARemplir
  // is allowed. T has to be named by the caller, since it cannot be deduced from a lambda. A
  // filler may itself call Creer for the articles it refers to: they then exist before the one
  // that points to them.
  template <class T, class TTable>
  static uint32_t Creer(TTable* t, const std::function<void(T&)>& ARemplir = {}) {
    T r;
    t->ValeursParDefaut(r);
    if (ARemplir) ARemplir(r);
    return t->CreerArticle(r);
  }
  // With ARechercheSeule true the existing articles are looked up and the table stays as it was.
  // With false, missing articles are created and those recognised may be taken over. The tests
  // call both in that order to show the difference.
  static void CreerInitiaux(const TDeclarationTableStockee& d, TBaseXi* x, bool ARechercheSeule) {
    d.Createur(x)->CreerArticlesInitiaux(ARechercheSeule);
  }

  // Must stay the first member: Services is built from it, and it has to be destroyed after
  // Services and Proxies.
  TBaseFormesScoEssai b;
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

// --- Versions and forms.

TEST_F(FormesBulletins, FormesSelonVersionEtProduit) {
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"AVISCHEFDETABLISSEMENT", {20, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"AVISCHEFDETABLISSEMENT",
       {24, 0, 4, 9},
       PCV_NEBRIX,
       u"TNetAvisChefDEtablissementAvant24_0_5_0"},
      {u"AVISCHEFDETABLISSEMENT", {24, 0, 5, 0}, PCV_NEBRIX, u"TNetAvisChefDEtablissement"},
      {u"BULLETIN", {20, 5, 0, 0}, PCV_NEBRIX, u"TNetBulletinAvant21_0_0"},
      {u"BULLETIN", {21, 5, 0, 0}, PCV_NEBRIX, u"TNetBulletinAvant22_0_0"},
      {u"BULLETIN", {22, 0, 0, 0}, PCV_NEBRIX, u"TNetBulletin"},
      {u"BULLETIN", {19, 0, 0, 0}, PCV_KIV, nullptr},
      {u"BULLETIN", {12, 0, 0, 0}, PCV_MALVERO, u"TNetBulletinAvant21_0_0"},
      {u"CAHIERDETEXTE", {23, 9, 0, 0}, PCV_NEBRIX, u"TNetCahierDeTexteAvant24"},
      {u"COMPETENCE", {20, 3, 0, 0}, PCV_NEBRIX, u"TNetCompetenceAvant21"},
      {u"COMPETENCE", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"DETACHEMENTCDT", {23, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"DETACHEMENTCDT", {24, 0, 4, 0}, PCV_NEBRIX, u"TNetDetachementCDTAvant2405"},
      {u"DETACHEMENTCDT", {24, 0, 5, 0}, PCV_NEBRIX, u"TNetDetachementCDT"},
      {u"DEVOIR", {22, 1, 0, 0}, PCV_NEBRIX, u"TNetDevoirAvant23_0_0"},
      {u"DEVOIR", {23, 1, 0, 0}, PCV_NEBRIX, u"TNetDevoirAvant24_0_0"},
      {u"DEVOIR", {24, 0, 0, 0}, PCV_NEBRIX, u"TNetDevoir"},
      {u"EVALUATION", {22, 0, 0, 0}, PCV_NEBRIX, u"TNetEvaluationAvant23_0_0"},
      {u"EXAMENSCOLAIRE", {23, 0, 0, 0}, PCV_NEBRIX, u"TNetExamenScolaireAvant24_0_0"},
      {u"EXAMENSCOLAIRE", {15, 0, 0, 0}, PCV_KIV, nullptr},
      {u"EXECUTIONQCM", {23, 9, 9, 9}, PCV_NEBRIX, nullptr},
      {u"EXECUTIONQCM", {24, 0}, PCV_NEBRIX, nullptr},
      {u"EXECUTIONQCM", {24, 0, 0}, PCV_NEBRIX, u"TNetExecutionQCM"},
      {u"EXECUTIONQCM", {24, 0, 0, 0}, PCV_MALVERO, u"TNetExecutionQCM"},
      {u"INFOSBREVETELEVE", {9, 0, 0, 5}, PCV_MALVERO, nullptr},
      {u"INFOSBREVETELEVE", {9, 0, 1}, PCV_MALVERO, nullptr},
      {u"INFOSBREVETELEVE", {9, 0, 1, 0}, PCV_MALVERO, u"TNetInfosBrevetEleve"},
      {u"CONSEILDECLASSE", {19, 0, 0, 0}, PCV_KIV, u"TNetConseilDeClasse"},
      {u"CONSEILDECLASSE", {19, 0, 0, 0}, PCV_MALVERO, nullptr},
  };
  for (const auto& c : LCas) {
    b.Instancier(c.Version, c.Produit);
    // Looked up again in each round, after Instancier, because the form depends on the version and
    // product just set.
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    // For a table that is not stored, the absence of a form is the expected result, and there is
    // nothing further to look at.
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    // A failure here leaves the whole test, so the cases after it are not run. The trace above
    // names the table and version concerned.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- AVISCHEFDETABLISSEMENT.

TEST_F(FormesBulletins, AvisAvant2405OriginesDecaleesEtOrdre) {
  b.Instancier(TypeVersion{24, 0, 4, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetAvisChefDEtablissementAvant24_0_5_0>(u"AVISCHEFDETABLISSEMENT");
  ASSERT_NE(f, nullptr);
  // The stored byte is a rank in the older list of five opinions: 0 for none, 5 for the last,
  // "défavorable". 6 lies beyond the list and is read as OCACDE_NonRempli, with an error.
  struct TCas {
    uint8_t Stocke;
    TypeOrigineCreationAvisChefDEtablissement Lu;
    bool Erreur;
  } LCas[] = {{0, OCACDE_NonRempli, false},
              {2, OCACDE_Favorable, false},
              {3, OCACDE_DoitFaireSesPreuves, false},
              {5, OCACDE_Defavorable, false},
              {6, OCACDE_NonRempli, true}};
  for (const auto& c : LCas) {
    TypeNetAvisChefDEtablissementScoAvant24_0_5_0 s{1, c.Stocke, u"Avis", 99, true};
    TypeAvisChefDEtablissement m;
    IPtr<IErreur> e;
    // The last argument tells the kind of change, as the tests of this document use it: 0 for a
    // creation, 1 for a modification, 2 for a deletion. Some forms treat fields differently
    // according to it.
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.OrigineCreation, c.Lu) << int{c.Stocke};
    // The order follows the converted origin. The 99 put in the record does not come through.
    EXPECT_EQ(m.Ordre, static_cast<int32_t>(c.Lu));
    EXPECT_EQ(m.Libelle, u"Avis");
    EXPECT_TRUE(m.Actif);
    EXPECT_EQ(static_cast<bool>(e), c.Erreur) << ArbreErreurs(e);
  }
}

TEST_F(FormesBulletins, AvisManquantCreeSeulementSiPermisEtProteges) {
  TXiAvisChefDEtablissement* t = b.Xi()->XiAvisChefDEtablissement();
  // A file below 24.0.5.0: five opinions, "assez favorable" missing.
  std::vector<uint32_t> LLus;
  // The filler sets origin and text together, the text being taken from the table of labels at the
  // rank of the origin, as a file with the five older opinions would give them.
  for (auto o : {OCACDE_TresFavorable, OCACDE_Favorable, OCACDE_DoitFaireSesPreuves,
                 OCACDE_CasSoumisAuJury, OCACDE_Defavorable})
    LLus.push_back(Creer<TypeAvisChefDEtablissement>(t, [&](auto& r) {
      r.OrigineCreation = o;
      r.Libelle = KLibellesAvisChefDEtablissement[o];
    }));
  // First pass, search only: the missing opinion is neither created nor asked for, so the count
  // stays at five and no call is noted.
  CreerInitiaux(DeclarationAvisChefDEtablissement(), b.Xi(), true);
  EXPECT_EQ(t->NbArticles(), 5);
  EXPECT_TRUE(Services->Appels.empty());
  CreerInitiaux(DeclarationAvisChefDEtablissement(), b.Xi(), false);
  ASSERT_EQ(t->NbArticles(), 6);
  // One call for the one missing opinion; the five already there are recognised and not asked for
  // again.
  EXPECT_EQ(Services->Appels, std::vector<std::string>{"Avis Assez favorable"});
  // Five found and one created: the defaults include both kinds.
  EXPECT_EQ(t->Defauts().size(), 6u);
  // Protection covers the opinions that were in the table beforehand, not just the one created by
  // the service.
  for (uint32_t n : LLus) {
    EXPECT_FALSE(t->PeutModifier(n));
    EXPECT_FALSE(t->PeutSupprimer(n));
  }
  // A user's opinion stays free.
  const uint32_t LUtilisateur =
      Creer<TypeAvisChefDEtablissement>(t, [](auto& r) { r.Libelle = u"Très réservé"; });
  EXPECT_TRUE(t->PeutSupprimer(LUtilisateur));
}

// A user's opinion bearing a predefined text is that opinion: kept with
// its origin, protected, no second one asked for.
TEST_F(FormesBulletins, AvisUtilisateurDUnTextePredefiniProtegeSansDoublon) {
  TXiAvisChefDEtablissement* t = b.Xi()->XiAvisChefDEtablissement();
  // No origin is set: the text alone can make this opinion recognised.
  const uint32_t LUtilisateur =
      Creer<TypeAvisChefDEtablissement>(t, [](auto& r) { r.Libelle = u"Favorable"; });
  CreerInitiaux(DeclarationAvisChefDEtablissement(), b.Xi(), false);
  EXPECT_EQ(std::count(Services->Appels.begin(), Services->Appels.end(), "Avis Favorable"), 0);
  // Six predefined opinions less the one recognised by its text leaves five creations.
  EXPECT_EQ(Services->Appels.size(), 5u);
  EXPECT_EQ(t->ChercherParLibelle(u"Favorable"), LUtilisateur);
  // The origin remains that of a user's opinion, and yet the article is protected below. Code that
  // wants to know whether an opinion is protected must ask PeutModifier or PeutSupprimer and not
  // deduce it from the origin.
  EXPECT_EQ(t->Article(LUtilisateur).OrigineCreation, OCACDE_NonRempli);
  EXPECT_FALSE(t->PeutSupprimer(LUtilisateur));
  EXPECT_FALSE(t->PeutModifier(LUtilisateur));
}

// --- BULLETIN.

TEST_F(FormesBulletins, BulletinAvant21OrigineSelonLeNomEtEntetePredefinie) {
  // The default header is set before the read because the conversion looks it up: the record
  // filled below names no header, and the layout must still end up with LEntete.
  const uint32_t LEntete = Creer<TypeEntete>(b.Xi()->XiEntete());
  b.Xi()->XiEntete()->SetNumeroEnteteParDefaut(LEntete);
  b.Instancier(TypeVersion{20, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetBulletinAvant21_0_0>(u"BULLETIN");
  ASSERT_NE(f, nullptr);
  struct TCas {
    const char16_t* Nom;
    TypeOrigineCreationBulletin Origine;
  } LCas[] = {{u"Standard", OCB_Pre_Standard}, {u"Trimestre", OCB_Utilisateur}};
  for (const auto& c : LCas) {
    TypeNetBulletinAvant21_0_0 s;
    s.Ident = 3;
    // The same stored origin is given in both cases, so that "Trimestre" proves it is ignored:
    // were it used, that layout would be read as the standard one.
    s.OrigineCreationNonLue = OCB_Pre_Standard;
    s.Nom = c.Nom;
    s.NombreAppreciations = 2;
    // A single entry is filled, at index 7, and is expected at index 7. The conversion of a record
    // does not move the foot blocks; that is left to the converter run after the read.
    s.EsthetiqueBulletin[7] = {true, 0x123456};
    TypeBulletin m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(m.OrigineCreation, c.Origine);
    EXPECT_EQ(m.NumeroEntete, LEntete);
    EXPECT_EQ(m.NombreAppreciations, 2u);
    EXPECT_EQ(m.EsthetiqueBulletin[7].CouleurFond, 0x123456);
    // Title and display of the main teacher's appreciation are not set in the record above: the
    // conversion supplies them.
    EXPECT_EQ(m.AppreciationProfPrincipal.IntituleBulletin, KLibelleAppreciationProfPrincipal);
    EXPECT_TRUE(m.AppreciationProfPrincipal.Affiche);
  }
}

TEST_F(FormesBulletins, BulletinAvant22EnteteFacultativeEtIntitule) {
  b.Instancier(TypeVersion{21, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetBulletinAvant22_0_0>(u"BULLETIN");
  ASSERT_NE(f, nullptr);
  TypeNetBulletinAvant22_0_0 s;
  // From this form on the stored origin is the one read, while the form before 21 goes by the
  // name.
  s.OrigineCreation = OCB_Pre_Standard;
  s.Nom = u"Standard";
  s.AfficherEvaluations = true;
  TypeBulletin m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.OrigineCreation, OCB_Pre_Standard);
  EXPECT_TRUE(m.AfficherEvaluations);
  // No header was given in the record, and this is accepted: the number stays 0 and no error is
  // raised.
  EXPECT_EQ(m.NumeroEntete, 0u);
  EXPECT_EQ(m.AppreciationProfPrincipal.IntituleBulletin, KLibelleAppreciationProfPrincipal);
}

// Nine distinct entries: 0-5 kept, 6 = old 5, 7 and 8 = old 6 and 7.
TEST_F(FormesBulletins, ConvertisseurBlocsPiedSansEcrasement) {
  TypeParamEsthetiqueBulletin e{};
  // Each colour holds its starting index, so the result shows where each entry came from.
  for (int i = 0; i < 9; ++i) e[i] = {i % 2 == 0, 100 + i};
  // The move is made in place, so the order matters. Copying from low to high would put old 5 in
  // entry 6, then that same value in 7 and 8, giving 105 three times. The right result has old 7
  // in entry 8, old 6 in 7 and old 5 in 6; the old entry 8, with 108, disappears.
  PlacerBlocsPiedDeBulletinAvant22(e);
  const int LAttendus[9] = {100, 101, 102, 103, 104, 105, 105, 106, 107};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(e[i].CouleurFond, LAttendus[i]) << i;

  // Through the declaration's converter and the layouts' service, in a
  // read of a file below 22 only.
  TXiBulletin* t = b.Xi()->XiBulletin();
  const uint32_t n = Creer<TypeBulletin>(t, [](TypeBulletin& r) {
    for (int i = 0; i < 9; ++i) r.EsthetiqueBulletin[i] = {true, 100 + i};
  });
  // Both rounds work on the same stored layout, and the move cannot be repeated without harm: a
  // second one would turn the last entries 105, 106, 107 into 105, 105, 106. Version 22 is tried
  // first, while the values are intact, and must leave them so.
  for (const auto& [v, LConverti] :
       {std::pair{TypeVersion{22, 0, 0, 0}, false}, {TypeVersion{21, 5, 0, 0}, true}}) {
    b.Instancier(v, PCV_NEBRIX);
    // A new dictionary for each round, so that a converter registered for one version is not seen
    // in the other.
    TDictionnaireConvertisseurs c;
    DeclarationBulletin().Convertisseurs(*b.Net, c);
    EXPECT_EQ(c.ContainsKey(u"C_Cvt_TypeBlocsPiedDeBulletinSCOAvant22"), LConverti);
    IPtr<IErreur> LErreur;
    // Run for version 22 as well, where the converter is absent: the step must then pass without
    // error.
    c.TraiterPostLecture(LErreur);
    EXPECT_FALSE(LErreur) << ArbreErreurs(LErreur);
  }
  // One call for two rounds: the layout is rewritten through the service for 21.5 and not touched
  // for 22.
  EXPECT_EQ(Services->Appels, std::vector<std::string>{"Bulletin " + std::to_string(n)});
  TypeBulletin r;
  // Read back from the table, since the converter changes the stored article and not a record held
  // by the test.
  t->Lire(n, r);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r.EsthetiqueBulletin[i].CouleurFond, LAttendus[i]) << i;
}

// Writes the layout of files below 22: the first eight aesthetic entries.
class TEncodeurBulletinAvant22 : public TNetXiScoType<TypeBulletin, TypeNetBulletinAvant22_0_0> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The file holds the identifier of the header and the memory its number; this declaration ties
  // the two fields together through the table of headers.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentEntete",
                 .ChampNumero = u"NumeroEntete",
                 .Cible = &TXiEntete::ClasseStatique()});
  }
  // The count is taken from the stored array, the shorter of the two: entries 0 to 7 are written
  // and the ninth stays out of the file.
  void ApresConversionVersNet(const TypeBulletin& m, TypeNetBulletinAvant22_0_0& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    std::copy_n(m.EsthetiqueBulletin.begin(), s.EsthetiqueBulletin.size(),
                s.EsthetiqueBulletin.begin());
  }
  // The written file is read back before it is kept.
  void ApresConversionDepuisNet(const TypeNetBulletinAvant22_0_0& s, TypeBulletin& m,
                                IPtr<IErreur>&, int32_t) override {
    // Bounded by the stored array as well, so the ninth entry of the model keeps the value it had.
    std::copy(s.EsthetiqueBulletin.begin(), s.EsthetiqueBulletin.end(),
              m.EsthetiqueBulletin.begin());
  }
};

// A whole file below 22: the layout read by its older form, its foot blocks
// moved once the read is over.
TEST_F(FormesBulletins, FichierAvant22BlocsPiedPlacesApresLaLecture) {
  // Same table name and model as the real declaration, with the test's form in its place. The base
  // w receives its address, so the declaration has to live as long as w.
  const TDeclarationTableStockee LEncodeur = DeclarerTable(
      u"BULLETIN", &TXiBulletin::ClasseStatique(), &ConstruireForme<TEncodeurBulletinAvant22>);
  // The process number keeps two runs of the tests at the same time from writing to the same file.
  const std::string LFichier =
      testing::TempDir() + "bulletins_21-" + std::to_string(::getpid()) + ".nbe";
  // Declared outside the block because it links the two bases: the identifier goes into the file,
  // whereas the number n belongs to the base that wrote it.
  uint32_t LIdent = 0;
  {
    TFichiersScoEssai LFichiers(TypeVersion{21, 5, 0, 0}, PCV_NEBRIX);
    TBaseFormesScoEssai w({&LEncodeur});
    w.Nouvelle();
    const uint32_t n = Creer<TypeBulletin>(w.Xi()->XiBulletin(), [](TypeBulletin& r) {
      r.Nom = u"Trimestre";
      for (int i = 0; i < 9; ++i) r.EsthetiqueBulletin[i] = {true, 100 + i};
    });
    LIdent = w.Xi()->XiBulletin()->GetIdent(n);
    const IPtr<IErreur> e = w.Ecrire(DepuisUtf8(LFichier));
    ASSERT_FALSE(e) << ArbreErreurs(e);
  }
  // The fixture reads with the real declaration, which must be in place before Lire. The encoder
  // plays no part on this side.
  b.Net->Declarations = {&DeclarationBulletin()};
  const IPtr<IErreur> e = b.Lire(DepuisUtf8(LFichier));
  // Removed before the checks, so that a failing ASSERT does not leave the file behind.
  std::remove(LFichier.c_str());
  EXPECT_FALSE(e) << ArbreErreurs(e);
  TXiBulletin* t = b.Xi()->XiBulletin();
  // Finds the layout again by its identifier; 0 would mean that it was not read.
  const uint32_t n = t->GetNumeroParIdent(LIdent);
  ASSERT_NE(n, 0u);
  TypeBulletin r;
  t->Lire(n, r);
  EXPECT_EQ(r.Nom, u"Trimestre");
  EXPECT_EQ(r.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(r.AppreciationProfPrincipal.IntituleBulletin, KLibelleAppreciationProfPrincipal);
  // Entries 7 and 8 come from the file's entries 6 and 7. The 108 given to the ninth entry was
  // never written, and the result does not need it.
  const int LAttendus[9] = {100, 101, 102, 103, 104, 105, 105, 106, 107};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r.EsthetiqueBulletin[i].CouleurFond, LAttendus[i]) << i;
  // Looks for the note among the others instead of comparing the whole list: the read of a
  // complete file may lead to further calls, which are not the subject here.
  EXPECT_NE(
      std::find(Services->Appels.begin(), Services->Appels.end(), "Bulletin " + std::to_string(n)),
      Services->Appels.end());
}

TEST_F(FormesBulletins, BulletinStandardRepriseParSonNomEtProtege) {
  TXiBulletin* t = b.Xi()->XiBulletin();
  const uint32_t LStandard = Creer<TypeBulletin>(t, [](TypeBulletin& r) { r.Nom = u"Standard"; });
  // Search only: the layout named "Standard" keeps its user origin until creation is allowed.
  CreerInitiaux(DeclarationBulletin(), b.Xi(), true);
  TypeBulletin r;
  t->Lire(LStandard, r);
  EXPECT_EQ(r.OrigineCreation, OCB_Utilisateur);
  CreerInitiaux(DeclarationBulletin(), b.Xi(), false);
  t->Lire(LStandard, r);
  EXPECT_EQ(r.OrigineCreation, OCB_Pre_Standard);
  EXPECT_EQ(t->NumeroBulletinStandard(), LStandard);
  EXPECT_FALSE(t->PeutModifier(LStandard));
  // The origin has changed without any call: the layout is taken over without going through the
  // service, whose Modifier would have left a note.
  EXPECT_TRUE(Services->Appels.empty());
  // A user's layout of that name in other letters is the same name for the
  // unique index: taken over, no second one asked for.
  t->Vider();
  const uint32_t LMinuscules = Creer<TypeBulletin>(t, [](TypeBulletin& r) { r.Nom = u"standard"; });
  CreerInitiaux(DeclarationBulletin(), b.Xi(), false);
  EXPECT_TRUE(Services->Appels.empty());
  // The layout written in small letters becomes the standard one under its own number.
  EXPECT_EQ(t->NumeroBulletinStandard(), LMinuscules);
  EXPECT_EQ(t->Article(LMinuscules).OrigineCreation, OCB_Pre_Standard);
  // Missing: created through the service.
  t->Vider();
  CreerInitiaux(DeclarationBulletin(), b.Xi(), false);
  EXPECT_EQ(Services->Appels, std::vector<std::string>{"Bulletin Standard"});
  ASSERT_EQ(t->NbArticles(), 1);
  // The standard layout is the sole article of the table, hence the one of rank 1: ranks start at
  // 1.
  EXPECT_EQ(t->NumeroBulletinStandard(), t->NumeroDeRang(1));
}

// --- CAHIERDETEXTE, CATEGORIECAHIERDETEXTE, appreciations.

TEST_F(FormesBulletins, CahierDeTexteCoursObligatoireAvant24Seulement) {
  for (const auto& [v, LErreur] :
       {std::pair{TypeVersion{23, 5, 0, 0}, true}, {TypeVersion{24, 0, 5, 0}, false}}) {
    b.Instancier(v, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(u"CAHIERDETEXTE");
    ASSERT_NE(f, nullptr);
    TypeNetCahierDeTexte s;  // the older record is its prefix
    s.Ident = 5;
    s.Publie = true;
    TypeCahierDeTexte m;
    // Set beforehand so that the 0 expected below proves that the conversion writes this field,
    // and does not merely leave it as it was.
    m.NumeroDetachementCDT = 7;
    IPtr<IErreur> e;
    // The record must be the one of the form just instantiated. Here f is a plain TNetXi, whose
    // type says nothing of the layout it expects, so the choice rests with the test.
    if (LErreur) {
      TypeNetCahierDeTexteAvant24 a{5, 0, {}, true, u""};
      f->ConvertirLecture(&a, &m, e, 0);
    } else {
      f->ConvertirLecture(&s, &m, e, 0);
    }
    // Both records leave the course at 0. This is an error before 24 and accepted afterwards;
    // either way the other fields are read.
    EXPECT_EQ(static_cast<bool>(e), LErreur) << ArbreErreurs(e);
    EXPECT_TRUE(m.Publie);
    EXPECT_EQ(m.NumeroDetachementCDT, 0u);
  }
}

TEST_F(FormesBulletins, CategoriesRepriseParLibelleSeulementSiCreationPermise) {
  TXiCategorieCahierDeTexte* t = b.Xi()->XiCategorieCahierDeTexte();
  // Has the label of a predefined category but a user's origin, which is what the takeover starts
  // from.
  const uint32_t LCours =
      Creer<TypeCategorieCahierDeTexte>(t, [](auto& r) { r.Libelle = u"Cours"; });
  CreerInitiaux(DeclarationCategorieCahierDeTexte(), b.Xi(), true);
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_EQ(t->Article(LCours).OrigineCreation, OCCCDT_Utilisateur);
  CreerInitiaux(DeclarationCategorieCahierDeTexte(), b.Xi(), false);
  // One category taken over and five created make six; the taken over one keeps its number,
  // LCours.
  EXPECT_EQ(t->NbArticles(), 6);
  EXPECT_EQ(t->Article(LCours).OrigineCreation, OCCCDT_Pre_Cours);
  EXPECT_EQ(Services->Appels.size(), 5u);
  // Found by key: left as it is, even renamed.
  TypeCategorieCahierDeTexte r = t->Article(LCours);
  // After the takeover the origin identifies the category. The new label must neither be put back
  // to "Cours" nor cause a second category to be created.
  r.Libelle = u"Leçon";
  t->Modifier(LCours, r);
  // Emptied so that the next check bears on the second pass alone.
  Services->Appels.clear();
  CreerInitiaux(DeclarationCategorieCahierDeTexte(), b.Xi(), false);
  EXPECT_TRUE(Services->Appels.empty());
  EXPECT_EQ(t->Article(LCours).Libelle, u"Leçon");
}

TEST_F(FormesBulletins, AppreciationsJamaisConvertiesEnSuppression) {
  b.Nouvelle();
  TypeNetAppreciation s{1, 0, 0, 0, 0, 4, u"Bien", 2};
  TypeAppreciation m;
  IPtr<IErreur> e;
  // For a deletion the record is not converted: the model stays empty, and the missing class,
  // reported further on for a creation, raises no error.
  b.Net->GetNetTableParNom(u"APPRECIATION")->ConvertirLecture(&s, &m, e, 2);
  EXPECT_FALSE(e);
  EXPECT_TRUE(m.Intitule.empty());
  b.Net->GetNetTableParNom(u"APPRECIATION")->ConvertirLecture(&s, &m, e, 0);
  // The title is read although the class is missing: an error does not stop the conversion of the
  // other fields.
  EXPECT_EQ(m.Intitule, u"Bien");
  EXPECT_TRUE(e) << "the class is required";
}

// --- COEFFICIENTGENERAL, DEVOIR, DETACHEMENTCDT, COMPETENCE.

TEST_F(FormesBulletins, CoefficientClasseRequiseSansSimulation) {
  b.Nouvelle();
  const uint32_t LMatiere = Creer<TypeMatiere>(b.Xi()->XiMatiere());
  const uint32_t LPeriode = Creer<TypePeriodeNotation>(b.Xi()->XiPeriodeNotation());
  const uint32_t LSimulation = Creer<TypeSimulation>(b.Xi()->XiSimulation());
  auto* f = b.Forme<TNetCoefficientGeneral>(u"COEFFICIENTGENERAL");
  ASSERT_NE(f, nullptr);
  // The same record is tried with and without a simulation, the class being absent both times. The
  // simulation alone decides whether that absence is an error.
  for (const bool LAvecSimulation : {true, false}) {
    TypeNetCoefficientGeneral s{1,
                                b.Xi()->XiMatiere()->GetIdent(LMatiere),
                                LAvecSimulation ? b.Xi()->XiSimulation()->GetIdent(LSimulation) : 0,
                                0,
                                0,
                                b.Xi()->XiPeriodeNotation()->GetIdent(LPeriode),
                                3};
    TypeCoefficientGeneral m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(static_cast<bool>(e), !LAvecSimulation) << ArbreErreurs(e);
    EXPECT_EQ(m.Coefficient, 3);
    TypeNetCoefficientGeneral w;
    IPtr<IErreur> LEcriture;
    // Writing starts from the model just read, even when its read gave an error, and must refuse
    // the same case as the read.
    f->ConvertirEcriture(&m, &w, LEcriture, 0, 1);
    EXPECT_EQ(static_cast<bool>(LEcriture), !LAvecSimulation) << ArbreErreurs(LEcriture);
    EXPECT_EQ(w.IdentSimulation, s.IdentSimulation);
  }
}

TEST_F(FormesBulletins, DevoirsAnciensAPSAEtDateOrigine) {
  {
    b.Instancier(TypeVersion{23, 2, 0, 0}, PCV_NEBRIX);
    auto* f = b.Forme<TNetDevoirAvant24_0_0>(u"DEVOIR");
    ASSERT_NE(f, nullptr);
    // One text that sets the flag and one that does not: the flag is derived from the nature of
    // the test, which this older record holds as text.
    for (const char16_t* LNature : {u"APSA", u"Oral"}) {
      TypeNetDevoirAvant24_0_0 s;
      s.NatureDevoir = LNature;
      s.DateOrigine = 45000;
      TypeDevoir m;
      // This form has no value for the field and must leave it alone: the 9 is expected unchanged
      // after the read.
      m.NumeroFichierExterneCorrige = 9;
      IPtr<IErreur> e;
      f->ConvertirLecture(&s, &m, e, 0);
      // Turned into a UString to compare the characters; two char16_t pointers would be compared
      // by address.
      EXPECT_EQ(m.APSABrevet, UString(LNature) == u"APSA");
      EXPECT_EQ(m.DateOrigine.Valeur, 45000);
      EXPECT_EQ(m.NumeroFichierExterneCorrige, 9u);
      EXPECT_TRUE(m.EstExtraitListe);
      EXPECT_FALSE(m.EstExtraitPeriode);
    }
  }
  b.Instancier(TypeVersion{22, 2, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetDevoirAvant23_0_0>(u"DEVOIR");
  ASSERT_NE(f, nullptr);
  TypeNetDevoirAvant23_0_0 s;
  s.NatureDevoir = u"APSA";
  TypeDevoir m;
  // Values opposite to those expected: the date and the flag must be reset by the conversion,
  // while the extraction must be left as it is.
  m.DateOrigine = 7;
  m.APSABrevet = true;
  m.EstExtraitListe = false;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 1);
  // Before 23 the nature "APSA" does not set the flag, unlike in the form before 24 tried above;
  // the flag is cleared.
  EXPECT_FALSE(m.APSABrevet);
  EXPECT_EQ(m.DateOrigine.Valeur, 0);
  EXPECT_FALSE(m.EstExtraitListe) << "a modification keeps the extraction";
}

TEST_F(FormesBulletins, DetachementAvant2405DomainesAppelVides) {
  b.Instancier(TypeVersion{24, 0, 4, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetDetachementCDTAvant2405>(u"DETACHEMENTCDT");
  ASSERT_NE(f, nullptr);
  TypeNetDetachementCDTAvant2405 s;
  s.Place = 12;
  s.Periode = 2;
  TypeDetachementCDT m;
  // Both domains are filled first so that the check shows them emptied, even in a modification:
  // the older record has nothing to put there.
  m.DomaineAppel.AjouterIntervalle(1, 10);
  m.DomaineAppelSaisieProf.AjouterSemaine(3);
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_EQ(m.Place, 12u);
  // The stored 2 becomes the enumerated value SemaineAB.
  EXPECT_EQ(m.Periode, TypeGenrePeriode::SemaineAB);
  EXPECT_TRUE(m.DomaineAppel == TypeDomaine());
  EXPECT_TRUE(m.DomaineAppelSaisieProf == TypeDomaine());
}

TEST_F(FormesBulletins, CompetenceAvant21SansIdLPC) {
  b.Instancier(TypeVersion{20, 1, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetCompetenceAvant21>(u"COMPETENCE");
  ASSERT_NE(f, nullptr);
  TypeNetCompetenceAvant21 s;
  s.IdCompetence = u"C1";
  s.Libelle = u"Lire";
  TypeCompetence m;
  // An old value is set to show that it does not survive: the field is blanked, where other forms
  // keep what they do not store.
  m.IdLPC = u"ancien";
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_EQ(m.IdCompetence, u"C1");
  EXPECT_EQ(m.Libelle, u"Lire");
  EXPECT_TRUE(m.IdLPC.empty());
}

// --- CONSEILDECLASSE, CONVOCATIONCONSEIL.

TEST_F(FormesBulletins, ConseilCreeMetSonCoursDansLeDomaine) {
  b.Nouvelle();
  TXiCours* LCours = b.Xi()->XiCours();
  // The articles the course refers to are created inside the filler. The two flags are set to the
  // opposite of what the creation of the council must give them.
  const uint32_t c = Creer<TypeCours>(LCours, [&](TypeCours& r) {
    r.NumeroAlternance = Creer<TypeAlternance>(b.Xi()->XiAlternance());
    r.NumeroMatiere = Creer<TypeMatiere>(b.Xi()->XiMatiere());
    r.NumeroModalite = Creer<TypeModalite>(b.Xi()->XiModalite());
    r.NumeroPonderation = Creer<TypePonderation>(b.Xi()->XiPonderation());
    r.DansDomaine = false;
    r.EstExtrait = true;
  });
  const uint32_t LSession =
      Creer<TypeSessionConseil>(b.Xi()->XiSessionConseil(), [&](TypeSessionConseil& s) {
        // A period is created just when the default values have not already supplied one.
        if (s.NumeroPeriodeNotation == 0)
          s.NumeroPeriodeNotation = Creer<TypePeriodeNotation>(b.Xi()->XiPeriodeNotation());
      });
  auto* f = b.Forme<TNetConseilDeClasse>(u"CONSEILDECLASSE");
  ASSERT_NE(f, nullptr);
  TypeConseilDeClasse r;
  b.Xi()->XiConseilDeClasse()->ValeursParDefaut(r);
  r.NumeroSession = LSession;
  r.NumeroCours = c;
  // Created through the form and not through the table's CreerArticle, because it is this path
  // whose effect on the course is being tested.
  const uint32_t n = f->CreerArticle(&r);
  ASSERT_NE(n, 0u);
  EXPECT_TRUE(LCours->Article(c).DansDomaine);
  EXPECT_FALSE(LCours->Article(c).EstExtrait);
  // A later modification leaves the course.
  TypeCours LModifie = LCours->Article(c);
  // Taken out of the domain again by hand, so that an unwanted return to it in the next step would
  // be seen.
  LModifie.DansDomaine = false;
  LCours->Modifier(c, LModifie);
  r.CouleurConseil = 5;
  // The council still refers to the same course, yet modifying it does not touch that course: the
  // effect belongs to the creation.
  f->ModifierArticle(n, &r);
  EXPECT_FALSE(LCours->Article(c).DansDomaine);
}

TEST_F(FormesBulletins, ConvocationParGenre) {
  b.Nouvelle();
  // The two authentication articles are created first, as the staff member refers to them.
  const uint32_t LPersonnel = Creer<TypePersonnel>(b.Xi()->XiPersonnel(), [&](TypePersonnel& r) {
    r.NumeroAuthentifiant = Creer<TypeAuthentifiant>(b.Xi()->XiAuthentifiant());
    r.NumeroAuthentifiantENT = Creer<TypeAuthentifiant>(b.Xi()->XiAuthentifiant());
  });
  auto* f = b.Forme<TNetConvocationConseil>(u"CONVOCATIONCONSEIL");
  ASSERT_NE(f, nullptr);
  const uint32_t LIdent = b.Xi()->XiPersonnel()->GetIdent(LPersonnel);
  TypeNetConvocationConseil s{1, 0, GCC_President, LIdent, true};
  TypeConvocationConseil m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.GenreConvoque, GCC_President);
  // The file's identifier has been turned into the number of the staff member, in the table that
  // goes with the kind.
  EXPECT_EQ(m.NumeroConvoque, LPersonnel);
  TypeNetConvocationConseil w;
  IPtr<IErreur> LEcriture;
  f->ConvertirEcriture(&m, &w, LEcriture, 0, 1);
  EXPECT_EQ(w.GenreConvoqueStocke, GCC_President);
  EXPECT_EQ(w.IdentConvoque, LIdent);
  // A kind beyond the list: the reference untouched, without its error.
  TypeNetConvocationConseil x{1, 0, 9, LIdent, true};
  TypeConvocationConseil LInconnu;
  // A recognisable value: if the unknown kind 9 led to any write of the reference, 77 would be
  // gone.
  LInconnu.NumeroConvoque = 77;
  IPtr<IErreur> LErreur;
  f->ConvertirLecture(&x, &LInconnu, LErreur, 1);
  EXPECT_EQ(LInconnu.NumeroConvoque, 77u);
  // Searches for the field's name instead of requiring no error at all: the record also has a 0 in
  // its second field, and other errors are not judged here.
  EXPECT_EQ(ArbreErreurs(LErreur).find("IdentConvoque"), std::string::npos);
}

// --- EVALUATION, EVALUATIONHISTORIQUE, INDISPONIBILITEPARTICIPANTCONSEIL.

TEST_F(FormesBulletins, EvaluationGenresAcceptes) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  const uint32_t LProf = A.Creer(b.Xi()->XiProfesseur());
  const uint32_t LClasse = A.Creer(b.Xi()->XiClasse());
  const uint32_t LIdentProf = b.Xi()->XiProfesseur()->GetIdent(LProf);
  auto* f = b.Forme<TNetEvaluation>(u"EVALUATION");
  ASSERT_NE(f, nullptr);
  // The numbers are those expected after the read, 0 standing for a refused reference. In the
  // second case the teacher exists but is not an accepted kind of resource; in the third the
  // author's kind is refused although the identifier is that of a real teacher. In both, the other
  // reference is still read.
  struct TCas {
    TypeGenreIndividuAuteur Auteur;
    TypeGenreRessource Ressource;
    uint32_t IdentRessource;
    uint32_t Individu, NumeroRessource;
    const char* Erreur;
  } LCas[] = {
      {GIA_Professeur, TypeGenreRessource::Classe, b.Xi()->XiClasse()->GetIdent(LClasse), LProf,
       LClasse, nullptr},
      {GIA_Professeur, TypeGenreRessource::Professeur, LIdentProf, LProf, 0,
       "Ressource inexistante"},
      {GIA_Administratif, TypeGenreRessource::Classe, b.Xi()->XiClasse()->GetIdent(LClasse), 0,
       LClasse, "Individu inexistant"},
  };
  for (const auto& c : LCas) {
    TypeNetEvaluation s;
    s.GenreIndividu = c.Auteur;
    s.IdentIndividu = LIdentProf;
    s.GenreRessource = static_cast<uint8_t>(c.Ressource);
    s.IdentRessource = c.IdentRessource;
    TypeEvaluation m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.NumeroIndividu, c.Individu);
    EXPECT_EQ(m.NumeroRessource, c.NumeroRessource);
    EXPECT_TRUE(m.EstExtrait);
    const std::string LErreurs = ArbreErreurs(e);
    if (c.Erreur)
      EXPECT_NE(LErreurs.find(c.Erreur), std::string::npos) << LErreurs;
    else
      EXPECT_FALSE(e) << LErreurs;
    // Writing applies the same rules.
    TypeNetEvaluation w;
    IPtr<IErreur> LEcriture;
    f->ConvertirEcriture(&m, &w, LEcriture, 0, 1);
    // The refused reference is 0 in the model, and writing that model is refused in its turn; the
    // accepted case is written without error.
    EXPECT_EQ(static_cast<bool>(LEcriture), c.Erreur != nullptr);
  }
  // The history record accepts a teacher of previous years.
  const uint32_t LAncien = A.Creer(b.Xi()->XiProfesseurHistorique());
  auto* h = b.Forme<TNetEvaluationHistorique>(u"EVALUATIONHISTORIQUE");
  ASSERT_NE(h, nullptr);
  TypeNetEvaluationHistorique s;
  s.GenreIndividu = GIA_ProfesseurHistorique;
  s.IdentIndividu = b.Xi()->XiProfesseurHistorique()->GetIdent(LAncien);
  TypeEvaluationHistorique m;
  IPtr<IErreur> e;
  h->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroIndividu, LAncien);
  // The record leaves its other references unset, so the check is limited to the error about the
  // person.
  EXPECT_EQ(ArbreErreurs(e).find("Individu inexistant"), std::string::npos);
}

TEST_F(FormesBulletins, ParticipantConseilGenreInconnu) {
  b.Nouvelle();
  auto* f = b.Forme<TNetIndisponibiliteParticipantConseil>(u"INDISPONIBILITEPARTICIPANTCONSEIL");
  ASSERT_NE(f, nullptr);
  TypeNetIndisponibiliteParticipantConseil s{1, 0, 2, 3, 4, 12};
  TypeIndisponibiliteParticipantConseil m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroParticipant, 0u);
  // The refused participant does not stop the conversion: the rest of the record is read.
  EXPECT_EQ(m.PlaceFin, 3u);
  EXPECT_NE(ArbreErreurs(e).find("Participant conseil inexistant"), std::string::npos)
      << ArbreErreurs(e);
}

// --- EXAMENSCOLAIRE.

TEST_F(FormesBulletins, ExamenAvant24Origines) {
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetExamenScolaireAvant24_0_0>(u"EXAMENSCOLAIRE");
  ASSERT_NE(f, nullptr);
  // Several old codes have no equivalent and become a user's series without error, as with GREC.
  // The unknown code 21 gives the same origin, so the error alone tells the two situations apart.
  struct TCas {
    uint8_t Stocke;
    TypeOrigineCreationExamenScolaire Lu;
    bool Erreur;
  } LCas[] = {
      {OCES_Avant24_Pre_BrevetSCLV2_GREC, OCES_Utilisateur, false},
      {OCES_Avant24_Pre_BrevetSPA, OCES_Pre_SerieProfessionnelleOptionAgricole, false},
      {OCES_Avant24_Pre_BrevetSCLV2_SANSOPTION, OCES_Pre_SerieGenerale, false},
      {OCES_Avant24_Pre_BrevetSCLV2_LATIN, OCES_Pre_SerieGeneraleOptionFacultative, false},
      {OCES_Avant24_Pre_BrevetSP_LV1, OCES_Pre_SerieProfessionnelle, false},
      {21, OCES_Utilisateur, true},
  };
  for (const auto& c : LCas) {
    TypeNetExamenScolaireAvant24_0_0 s{2, c.Stocke, u"A", u"B", u"C", u"D"};
    TypeExamenScolaire m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.OrigineCreation, c.Lu) << int{c.Stocke};
    EXPECT_EQ(m.LibelleOption, u"D");
    EXPECT_EQ(static_cast<bool>(e), c.Erreur);
  }
}

TEST_F(FormesBulletins, SerieUtilisateurRepriseSansSecondeSerie) {
  TXiExamenScolaire* t = b.Xi()->XiExamenScolaire();
  // A user's series with the texts of a predefined one and no origin set, so that recognition has
  // to rest on the texts.
  const uint32_t LUtilisateur = Creer<TypeExamenScolaire>(t, [](auto& r) {
    r.Abreviation = u"G";
    r.LibelleCourt = u"générale";
    r.LibelleLong = u"générale";
  });
  CreerInitiaux(DeclarationExamenScolaire(), b.Xi(), false);
  EXPECT_EQ(t->Article(LUtilisateur).OrigineCreation, OCES_Pre_SerieGenerale);
  // Four predefined series: the user's one taken over and three created.
  EXPECT_EQ(t->NbArticles(), 4);
  // The takeover comes before the creations, and it goes through the service, unlike that of the
  // standard layout, which leaves no call.
  EXPECT_EQ(Services->Appels.front(), "Origine " + std::to_string(LUtilisateur));
  EXPECT_EQ(t->ArticlesProteges().size(), 4u);
  EXPECT_FALSE(t->PeutModifier(LUtilisateur));
  EXPECT_FALSE(t->PeutSupprimer(LUtilisateur));
}

}  // namespace formes_bulletins
}  // namespace tessaron
