// Stored forms of the web-publication tables and of the infirmary outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/systeme/Image.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/life/FormesScoInternet.h"
#include "school/forms/life/FormesScoSousFamilleSymptome.h"
#include "school/forms/life/FormesScoTypesStagesInterventions.h"
#include "school/forms/settings/FormesScoFamilles.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_InternetCategorie.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace formes_internet {
using namespace essai;

// A new article of ATable from its initial values, its required references
// completed; its Ident.
template <class T>
uint32_t NouvelIdent(TReferencesRequisesEssai& R, TXiClientServeur<T>* ATable,
                     uint32_t* ANumero = nullptr) {
  // The record goes in through R.Creer rather than CreerArticle, so a table with required
  // references can be filled without the caller naming their targets.
  T r;
  ATable->ValeursParDefaut(r);
  const uint32_t n = R.Creer(ATable, r);
  // An article has two keys: the number, which references in memory hold, and the Ident, which
  // stored records hold. A conversion test needs both, one as input and the other as the expected
  // result.
  if (ANumero) *ANumero = n;
  return ATable->GetIdent(n);
}

// The search runs over the text of the whole error tree, so a message nested under another error
// is found too. Callers also use it to check that a given message is absent while other errors may
// be present.
bool Contient(const IPtr<IErreur>& e, const std::string& AMessage) {
  return ArbreErreurs(e).find(AMessage) != std::string::npos;
}

// --- Versions and forms.

TEST(FormesInternet, FormesSelonVersionEtProduit) {
  TBaseFormesScoEssai b;
  // The version that names a bound already takes the newer form: 20.5 reads INTERNETEVENEMENT with
  // the Avant21 form, 21.0 with the Avant24 form, and 24.0 with the current one. Rows with nullptr
  // expect no form at that version and product.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"INTERNETEVENEMENT", {20, 5, 0, 0}, PCV_NEBRIX, u"TNetInternetEvenementAvant21_0_0"},
      {u"INTERNETEVENEMENT", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetInternetEvenementAvant24_0_0"},
      {u"INTERNETEVENEMENT", {23, 9, 0, 0}, PCV_KIV, u"TNetInternetEvenementAvant24_0_0"},
      {u"INTERNETEVENEMENT", {24, 0, 0, 0}, PCV_KIV, u"TNetInternetEvenement"},
      {u"INTERNETEVENEMENT", {15, 0, 0, 0}, PCV_KIV, nullptr},
      {u"INTERNETINFOSDIVERSES",
       {20, 9, 0, 0},
       PCV_NEBRIX,
       u"TNetInternetInfosDiversesNebrixAvant21_0_0"},
      {u"INTERNETINFOSDIVERSES", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetInternetInfosDiverses"},
      {u"INTERNETINFOSDIVERSES", {19, 0, 0, 0}, PCV_KIV, nullptr},
      {u"INTERNETRELATIONACTUALITEPUBLIC",
       {11, 0, 0, 0},
       PCV_MALVERO,
       u"TNetInternetRelationActualitePublic"},
      {u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", {11, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"INTERNETALIMENT", {16, 0, 0, 0}, PCV_KIV, u"TNetInternetAliment"},
      {u"INTERNETREPONSEQUEST", {5, 0, 0, 0}, PCV_MALVERO, u"TNetInternetReponseQuest"},
      {u"ISSUEINTERVENTIONINFIRMERIE", {23, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"ISSUEINTERVENTIONINFIRMERIE", {23, 9, 0, 0}, PCV_CSTEST, nullptr},
      {u"ISSUEINTERVENTIONINFIRMERIE",
       {24, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetIssueInterventionInfirmerie"},
  };
  for (const auto& c : LCas) {
    // The forms depend on the version and product, so the look-up on the next line has to come
    // after this call. A form obtained for the previous row must not be reused.
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    // The class name of the object itself is compared: a non-null form is not enough, since a
    // neighbouring version's form would be non-null as well.
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- Authors and agenda resources.

class AuteursInternet : public ::testing::Test {
 protected:
  // The base has to exist before the articles are created. Each author is kept by Ident and by
  // number, because the tests below check the translation from one to the other.
  AuteursInternet() {
    b.Nouvelle();
    IdentInspecteur = NouvelIdent(R, b.Xi()->XiInspecteurPedagogique(), &NumeroInspecteur);
    IdentProfesseur = NouvelIdent(R, b.Xi()->XiProfesseur(), &NumeroProfesseur);
  }
  TBaseFormesScoEssai b;
  TReferencesRequisesEssai R;
  uint32_t IdentInspecteur = 0, NumeroInspecteur = 0, IdentProfesseur = 0, NumeroProfesseur = 0;
};

TEST_F(AuteursInternet, AuteursAcceptesSelonLaTable) {
  auto* LEvenement = b.Forme<TNetInternetEvenement>(u"INTERNETEVENEMENT");
  auto* LActualite = b.Forme<TNetInternetInfosDiverses>(u"INTERNETINFOSDIVERSES");
  ASSERT_NE(LEvenement, nullptr);
  ASSERT_NE(LActualite, nullptr);
  // The two tables do not accept the same authors: an inspector may sign an event but not a news
  // item, while a teacher may sign both. GIA_Administratif reads as number 0 without an error even
  // though an Ident is given; the historical kinds and the value 9 also give 0, but with the
  // error.
  struct TCas {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t NumeroEvenement, NumeroActualite;  // read
    bool ErreurEvenement, ErreurActualite;      // "Individu inexistant"
  } LCas[] = {
      {GIA_Inspecteur, IdentInspecteur, NumeroInspecteur, 0, false, true},
      {GIA_Professeur, IdentProfesseur, NumeroProfesseur, NumeroProfesseur, false, false},
      {GIA_ProfesseurHistorique, IdentProfesseur, 0, 0, true, true},
      {GIA_PersonnelHistorique, 5, 0, 0, true, true},
      {GIA_Administratif, IdentProfesseur, 0, 0, false, false},
      {9, IdentProfesseur, 0, 0, true, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    TypeNetInternetEvenement s;
    s.Ident = 1;
    s.GenreIndividu = c.Genre;
    s.IdentIndividu = c.Ident;
    TypeInternetEvenement m;
    // The starting value 77 matches no expected number, so a row that expects 0 fails if the
    // conversion merely leaves the field as it was.
    m.NumeroIndividu = 77;
    IPtr<IErreur> e;
    LEvenement->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.NumeroIndividu, c.NumeroEvenement);
    EXPECT_EQ(Contient(e, "Individu inexistant"), c.ErreurEvenement) << ArbreErreurs(e);

    TypeNetInternetInfosDiverses a;
    a.Ident = 1;
    a.GenreIndividu = c.Genre;
    a.IdentIndividu = c.Ident;
    TypeInternetInfosDiverses n;
    n.NumeroIndividu = 77;
    IPtr<IErreur> f;
    // The news item has no category set here, and a missing category is an error of its own. The
    // check below therefore looks for the author's message instead of testing whether there is any
    // error.
    LActualite->ConvertirLecture(&a, &n, f, 0);
    EXPECT_EQ(n.NumeroIndividu, c.NumeroActualite);
    EXPECT_EQ(Contient(f, "Individu inexistant"), c.ErreurActualite) << ArbreErreurs(f);
  }
}

// The translation is the same in both directions: what cannot be read
// cannot be written, with the same text.
TEST_F(AuteursInternet, EcritureMiroirDeLaLecture) {
  auto* f = b.Forme<TNetInternetEvenement>(u"INTERNETEVENEMENT");
  ASSERT_NE(f, nullptr);
  TypeInternetEvenement m;
  m.GenreIndividu = GIA_Inspecteur;
  m.NumeroIndividu = NumeroInspecteur;
  m.Genre = GIE_Autres;
  // With the kind GIE_Autres an agenda resource has no meaning: the 5 set here must be written as
  // 0, and without an error.
  m.NumeroRessourceAgenda = 5;
  TypeNetInternetEvenement s;
  IPtr<IErreur> e;
  f->ConvertirEcriture(&m, &s, e, 0, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(s.GenreIndividu, GIA_Inspecteur);
  EXPECT_EQ(s.IdentIndividu, IdentInspecteur);
  EXPECT_EQ(s.IdentRessourceAgenda, 0u);

  // Only the author's kind changes; the number still names the inspector. The error and the 0
  // written below thus come from the refused kind, not from a missing article.
  m.GenreIndividu = GIA_ProfesseurHistorique;
  // A fresh target is used, since s still holds the inspector's Ident from the first write and
  // would hide a field left unwritten.
  TypeNetInternetEvenement t;
  f->ConvertirEcriture(&m, &t, e, 0, 1);
  EXPECT_TRUE(Contient(e, "Individu inexistant")) << ArbreErreurs(e);
  EXPECT_EQ(t.IdentIndividu, 0u);
}

TEST_F(AuteursInternet, RessourceAgendaSelonLeGenre) {
  auto* f = b.Forme<TNetInternetEvenement>(u"INTERNETEVENEMENT");
  ASSERT_NE(f, nullptr);
  // The kind decides what a stored Ident means. 42 is dropped silently for GIE_Autres, is an
  // unknown meeting for GIE_Rencontre, which reports another message, and gives "Ressource Agenda
  // inexistante" for kind 3. An Ident of 0 is accepted for a class council or a meeting.
  struct TCas {
    uint8_t Genre;
    uint32_t Ident;
    bool Erreur;
    bool ErreurRessource;  // "Ressource Agenda inexistante"
  } LCas[] = {
      {GIE_Autres, 42, false, false},
      {GIE_ConseilDeClasse, 0, false, false},  // optional
      {GIE_Rencontre, 0, false, false},
      {GIE_Rencontre, 42, true, false},  // unknown meeting
      {3, 42, true, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    TypeNetInternetEvenement s;
    s.Genre = c.Genre;
    s.IdentRessourceAgenda = c.Ident;
    TypeInternetEvenement m;
    // No row names an existing resource, so the number read is 0 in each of them; the 9 shows that
    // the conversion really resets the field, with or without an error.
    m.NumeroRessourceAgenda = 9;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.NumeroRessourceAgenda, 0u);
    EXPECT_EQ(bool(e), c.Erreur) << ArbreErreurs(e);
    EXPECT_EQ(Contient(e, "Ressource Agenda inexistante"), c.ErreurRessource);
  }
}

TEST_F(AuteursInternet, EvenementEnSuppressionIntact) {
  auto* f = b.Forme<TNetInternetEvenement>(u"INTERNETEVENEMENT");
  ASSERT_NE(f, nullptr);
  TypeNetInternetEvenement s;
  s.Titre = u"Sortie";
  // In mode 0 this author kind gives "Individu inexistant", as the test of accepted authors shows.
  // No error here means that the references are not even translated.
  s.GenreIndividu = GIA_ProfesseurHistorique;
  s.Genre = 7;
  TypeInternetEvenement m;
  m.Titre = u"Avant";
  m.NumeroIndividu = 3;
  IPtr<IErreur> e;
  // Mode 2 stands for a record being deleted: the conversion must leave the article in memory as
  // it is, so the old title and author number survive.
  f->ConvertirLecture(&s, &m, e, 2);
  EXPECT_FALSE(e);
  EXPECT_EQ(m.Titre, u"Avant");
  EXPECT_EQ(m.NumeroIndividu, 3u);
}

// --- News items.

TEST_F(AuteursInternet, ActualiteGenreDeReponseEtCategorieRequise) {
  const uint32_t LCategorie = NouvelIdent(R, b.Xi()->XiInternetCategorie());
  auto* f = b.Forme<TNetInternetInfosDiverses>(u"INTERNETINFOSDIVERSES");
  ASSERT_NE(f, nullptr);
  // Answer kind 3 is in range and 4 is not: 4 is read as Aucune with an error. Category 0 is an
  // error too, but the answer kind of that row is still read, so one bad field does not stop the
  // others.
  struct TCas {
    uint32_t Categorie, GenreReponse;
    TypeGenreReponseInternetInfosDiverses Lu;
    bool Erreur;
  } LCas[] = {
      {LCategorie, 3, TypeGenreReponseInternetInfosDiverses::Enumere, false},
      {LCategorie, 4, TypeGenreReponseInternetInfosDiverses::Aucune, true},
      {0, 1, TypeGenreReponseInternetInfosDiverses::Textuelle, true},
  };
  for (const auto& c : LCas) {
    TypeNetInternetInfosDiverses s;
    s.IdentCategorie = c.Categorie;
    s.GenreReponse = c.GenreReponse;
    TypeInternetInfosDiverses m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.GenreReponse, c.Lu);
    EXPECT_EQ(bool(e), c.Erreur) << ArbreErreurs(e);
    // In the row with answer kind 4 there is an error, yet the category must still be resolved.
    EXPECT_EQ(m.NumeroCategorie != 0, c.Categorie != 0);
    TypeNetInternetInfosDiverses w;
    f->ConvertirEcriture(&m, &w, e, 0, 1);
    // The value written is that of the article, not the one first read: the out-of-range 4 became
    // Aucune, and it is Aucune that goes back to the record.
    EXPECT_EQ(w.GenreReponse, uint32_t(m.GenreReponse));
  }
}

TEST_F(AuteursInternet, ActualiteAncienneSansAuteur) {
  // The category is made before the change of version and must still be there afterwards: the old
  // form requires it as well, and the read below expects no error.
  const uint32_t LCategorie = NouvelIdent(R, b.Xi()->XiInternetCategorie());
  b.Instancier(TypeVersion{20, 0, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetInternetInfosDiversesNebrixAvant21_0_0>(u"INTERNETINFOSDIVERSES");
  ASSERT_NE(f, nullptr);
  TypeNetInternetInfosDiversesNebrixAvant21_0_0 s;
  s.IdentCategorie = LCategorie;
  s.Titre = u"Rentrée";
  s.ListePublics = {InternetPublic_Parent, InternetPublic_Eleve};
  TypeInternetInfosDiverses m;
  // The older record carries no author. The teacher and the number 8 are set beforehand to show
  // that the read replaces them with GIA_Administratif and 0 instead of keeping what the article
  // held.
  m.GenreIndividu = GIA_Professeur;
  m.NumeroIndividu = 8;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.Titre, u"Rentrée");
  EXPECT_EQ(m.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(m.NumeroIndividu, 0u);
  EXPECT_EQ(m.ListePublics,
            (TypeListeInternetPublics{InternetPublic_Parent, InternetPublic_Eleve}));
}

// --- Audiences.

TEST_F(AuteursInternet, PublicsSelonLaTable) {
  uint32_t LResponsable = 0, LClasse = 0;
  const uint32_t LIdentResponsable = NouvelIdent(R, b.Xi()->XiResponsable(), &LResponsable);
  const uint32_t LIdentClasse = NouvelIdent(R, b.Xi()->XiClasse(), &LClasse);
  TypeInternetCategorie LCategorie;
  b.Xi()->XiInternetCategorie()->ValeursParDefaut(LCategorie);
  LCategorie.Nom = u"Club";
  TypeInternetInfosDiverses i;
  b.Xi()->XiInternetInfosDiverses()->ValeursParDefaut(i);
  // CreerArticle fills in no reference by itself, unlike R.Creer, so the category is created and
  // linked by hand.
  i.NumeroCategorie = b.Xi()->XiInternetCategorie()->CreerArticle(LCategorie);  // required
  const uint32_t LActualiteIdent = b.Xi()->XiInternetInfosDiverses()->GetIdent(
      b.Xi()->XiInternetInfosDiverses()->CreerArticle(i));
  const uint32_t LEvenementIdent = NouvelIdent(R, b.Xi()->XiInternetEvenement());
  auto* LActualite =
      b.Forme<TNetInternetRelationActualitePublic>(u"INTERNETRELATIONACTUALITEPUBLIC");
  auto* LEvenement =
      b.Forme<TNetInternetRelationEvenementPublic>(u"INTERNETRELATIONEVENEMENTPUBLIC");
  ASSERT_NE(LActualite, nullptr);
  ASSERT_NE(LEvenement, nullptr);
  // A news item resolves each of these audience kinds and reports an Ident it cannot find, 0
  // included. An event resolves the class only: a parent, a pupil or a training supervisor reads
  // as number 0 without an error, while a class with Ident 0 is an error in both tables.
  struct TCas {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t NumeroActualite, NumeroEvenement;
    bool ErreurActualite, ErreurEvenement;
  } LCas[] = {
      {InternetPublic_Parent, LIdentResponsable, LResponsable, 0, false, false},
      {InternetPublic_Classe, LIdentClasse, LClasse, LClasse, false, false},
      {InternetPublic_Classe, 0, 0, 0, true, true},  // required
      {InternetPublic_Eleve, 0, 0, 0, true, false},
      {InternetPublic_MaitreDeStage, 99, 0, 0, true, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    // The values follow the order of the record's fields: its own Ident, the news item, the
    // audience, the audience's kind, then the read flag. A change in the order of the fields would
    // change the meaning of this line.
    TypeNetInternetRelationActualitePublic a{1, LActualiteIdent, c.Ident, c.Genre, true};
    TypeInternetRelationActualitePublic m;
    IPtr<IErreur> e;
    LActualite->ConvertirLecture(&a, &m, e, 0);
    EXPECT_EQ(m.GenrePublic, c.Genre);
    EXPECT_TRUE(m.ActualiteLu);
    // The link to the news item is resolved on its own, so it must hold even in the rows where the
    // audience is in error.
    EXPECT_NE(m.NumeroInternetActualite, 0u);
    EXPECT_EQ(m.NumeroPublic, c.NumeroActualite);
    EXPECT_EQ(bool(e), c.ErreurActualite) << ArbreErreurs(e);

    TypeNetInternetRelationEvenementPublic v{1, LEvenementIdent, c.Ident, c.Genre};
    TypeInternetRelationEvenementPublic n;
    IPtr<IErreur> f;
    LEvenement->ConvertirLecture(&v, &n, f, 0);
    EXPECT_EQ(n.NumeroPublic, c.NumeroEvenement);
    EXPECT_EQ(bool(f), c.ErreurEvenement) << ArbreErreurs(f);
    // Written back the same way.
    TypeNetInternetRelationEvenementPublic w;
    LEvenement->ConvertirEcriture(&n, &w, f, 0, 1);
    EXPECT_EQ(w.GenrePublic, c.Genre);
    // An audience that was not resolved is written as Ident 0 with its kind kept: the 99 of the
    // training supervisor does not come back, nor does the parent's valid Ident.
    EXPECT_EQ(w.IdentPublic, c.NumeroEvenement ? c.Ident : 0u);
  }
}

// --- Infirmary outcomes.

TEST(IssuesInfirmerie, AbsentesAvant24CreeesPuisRetablies) {
  TBaseFormesScoEssai b({&DeclarationIssueInterventionInfirmerie()});
  // The table is stored from version 24 on. At 23.5 it has no form, so its predefined outcomes can
  // come only from the initial articles step.
  b.Instancier(TypeVersion{23, 5, 0, 0}, PCV_NEBRIX);
  EXPECT_EQ(b.Net->GetNetTableParNom(u"ISSUEINTERVENTIONINFIRMERIE"), nullptr);
  TXiIssueInterventionInfirmerie* t = b.Xi()->XiIssueInterventionInfirmerie();
  // The last argument true asks for a look-up only: predefined articles are searched for but not
  // created, so the table stays empty. The same call with false creates the missing ones.
  b.Xi()->TraiterArticlesInitiaux(&TXiIssueInterventionInfirmerie::ClasseStatique(), true);
  EXPECT_EQ(t->NbArticles(), 0);
  b.Xi()->TraiterArticlesInitiaux(&TXiIssueInterventionInfirmerie::ClasseStatique(), false);
  ASSERT_EQ(t->NbArticles(), 3);
  std::vector<std::pair<int, std::string>> LLues;
  TypeIssueInterventionInfirmerie r;
  uint32_t LDomicile = 0;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    t->Lire(t->NumeroDeRang(i), r);
    LLues.emplace_back(r.OrigineCreation, VersUtf8(r.Libelle));
    // The article is picked out by its origin, not by its label, because the label is about to
    // change.
    if (r.OrigineCreation == OCIII_Pre_RetourDomicile) LDomicile = t->NumeroDeRang(i);
  }
  EXPECT_EQ(LLues, (std::vector<std::pair<int, std::string>>{
                       {OCIII_Pre_RetourEnClasse, "Retour en classe"},
                       {OCIII_Pre_Hospitalisation, "Hospitalisation"},
                       {OCIII_Pre_RetourDomicile, "Retour au domicile"}}));
  // A user's label is kept by a look-up, given back otherwise.
  t->Lire(LDomicile, r);
  r.Libelle = u"Maison";
  t->Modifier(LDomicile, r);
  b.Xi()->TraiterArticlesInitiaux(&TXiIssueInterventionInfirmerie::ClasseStatique(), true);
  t->Lire(LDomicile, r);
  EXPECT_EQ(r.Libelle, u"Maison");
  // The full step finds the outcome by its origin, puts its predefined label back and adds
  // nothing: the table still holds three articles.
  b.Xi()->TraiterArticlesInitiaux(&TXiIssueInterventionInfirmerie::ClasseStatique(), false);
  t->Lire(LDomicile, r);
  EXPECT_EQ(r.Libelle, u"Retour au domicile");
  EXPECT_EQ(t->NbArticles(), 3);
}

// The kept quirks of the infirmary lists: a users' outcome that holds a
// predefined label before the first step leaves that outcome missing; a
// predefined kind whose label differs, by one letter's case or an accent,
// gets its text back; a predefined symptom keeps a changed label.
TEST(IssuesInfirmerie, LibellesDejaPrisOuChanges) {
  TBaseFormesScoEssai b({&DeclarationIssueInterventionInfirmerie(),
                         &DeclarationTypeInterventionInfirmerie(), &DeclarationSymptomeMedical()});
  b.Instancier(TypeVersion{23, 5, 0, 0}, PCV_NEBRIX);
  TXiIssueInterventionInfirmerie* i = b.Xi()->XiIssueInterventionInfirmerie();
  TypeIssueInterventionInfirmerie u;
  i->ValeursParDefaut(u);
  u.Libelle = u"Hospitalisation";
  // This outcome keeps the user origin but takes the label of a predefined one. The step neither
  // adopts it nor adds a second article with that label, so GetNumeroStd gives 0 for
  // hospitalisation while the two other outcomes are created.
  const uint32_t LUtilisateur = i->CreerArticle(u);
  b.Xi()->TraiterArticlesInitiaux(&TXiIssueInterventionInfirmerie::ClasseStatique(), false);
  EXPECT_EQ(i->GetNumeroStd(OCIII_Pre_Hospitalisation), 0u);
  EXPECT_NE(i->GetNumeroStd(OCIII_Pre_RetourEnClasse), 0u);
  EXPECT_NE(i->GetNumeroStd(OCIII_Pre_RetourDomicile), 0u);
  ASSERT_TRUE(i->Lire(LUtilisateur, u));
  EXPECT_EQ(u.OrigineCreation, OCIII_Utilisateur);
  // The right to delete follows the origin, not the label: the user's outcome may go although it
  // bears a predefined name, the predefined one may not.
  EXPECT_TRUE(i->PeutSupprimer(LUtilisateur));
  EXPECT_FALSE(i->PeutSupprimer(i->GetNumeroStd(OCIII_Pre_RetourEnClasse)));

  TXiTypeInterventionInfirmerie* t = b.Xi()->XiTypeInterventionInfirmerie();
  const struct {
    TypeOrigineCreationTypeInterventionInfirmerie Origine;
    const char16_t* Stocke;
    const char16_t* Attendu;
  } LTypes[] = {{OCTIII_Pre_Brev, u"brève", u"Brève"},
                {OCTIII_Pre_Prolongee, u"Prolongee", u"Prolongée"}};
  // These articles already carry their predefined origin, so the step finds them by it and only
  // the label is at stake: "brève" must become "Brève", and "Prolongee" must become "Prolongée".
  for (const auto& c : LTypes) {
    TypeTypeInterventionInfirmerie r;
    t->ValeursParDefaut(r);
    r.OrigineCreation = c.Origine;
    r.Libelle = c.Stocke;
    t->CreerArticle(r);
  }
  b.Xi()->TraiterArticlesInitiaux(&TXiTypeInterventionInfirmerie::ClasseStatique(), false);
  for (const auto& c : LTypes) {
    TypeTypeInterventionInfirmerie r;
    ASSERT_TRUE(t->Lire(t->GetNumeroStd(c.Origine), r));
    EXPECT_EQ(r.Libelle, c.Attendu);
  }

  TXiSymptomeMedical* s = b.Xi()->XiSymptomeMedical();
  TypeSymptomeMedical f;
  s->ValeursParDefaut(f);
  f.OrigineCreation = OCSM_Pre_Fievre;
  f.Libelle = u"Température";
  const uint32_t LFievre = s->CreerArticle(f);
  // Both the look-up and the full step are run, and neither may touch the label. The last check,
  // on the number, shows that the article is still the one standing for this origin and was not
  // replaced by a new one.
  b.Xi()->TraiterArticlesInitiaux(&TXiSymptomeMedical::ClasseStatique(), true);
  b.Xi()->TraiterArticlesInitiaux(&TXiSymptomeMedical::ClasseStatique(), false);
  ASSERT_TRUE(s->Lire(LFievre, f));
  EXPECT_EQ(f.Libelle, u"Température");
  EXPECT_EQ(s->GetNumeroStd(OCSM_Pre_Fievre), LFievre);
}

// --- News categories.

class TServiceCategoriesEssai : public TObjetInterfacable,
                                public TNonApplicable_IServiceInternetCategorie {
 public:
  TS_CLASSE(TServiceCategoriesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetCategorie)
  explicit TServiceCategoriesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The call is noted before the refusal is thrown, so Appels also holds the attempts that failed.
  // When it succeeds, the number given back is the one the caller needs to attach an image.
  void Creer(const UString& ANom, bool AAvecReponse, bool APubliee,
             uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + VersUtf8(ANom));
    if (Echec) throw EInvalidOperation(u"refusé");
    TypeInternetCategorie r;
    B->XiInternetCategorie()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.AvecReponse = AAvecReponse;
    r.Publiee = APubliee;
    ANumeroCree = B->XiInternetCategorie()->CreerArticle(r);
  }
  void CreerImage(uint32_t ANumero, const TFluxSerialisable*& AStreamImage) override {
    const std::vector<uint8_t> AImage(AStreamImage->Octets().begin(), AStreamImage->Octets().end());
    TypeInternetCategorie r;
    // The name is read back from the article, not passed by the caller: the note therefore shows
    // which article the image was meant for. The word "jpeg" is added only when the dimensions can
    // be read from the bytes.
    B->XiInternetCategorie()->Lire(ANumero, r);
    int32_t l = 0, h = 0;
    Appels.push_back("Image " + VersUtf8(r.Nom) +
                     (DimensionsJPEG(AImage.data(), AImage.size(), l, h) ? " jpeg" : ""));
  }
  // The base is not owned and must outlive the service.
  TBaseXiSco* B;
  std::vector<std::string> Appels;
  bool Echec = false;
};

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  // Invoquer does nothing: the calls reach the service object given through SetService, so no
  // serialised exchange takes place in these tests.
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class CategoriesInternet : public ::testing::Test {
 protected:
  CategoriesInternet() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(IServiceInternetCategorie::IID);
    // The cast selects the interface part of the object before it is handed over as a plain
    // IInterface, as the class has several bases.
    p->SetService(IPtr<IInterface>(static_cast<IServiceInternetCategorie*>(Service.get())));
    Proxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // The base holds a plain pointer to Proxies, a member declared last and so destroyed first.
  // Without this reset the base would still point to a dead list while it is being destroyed
  // itself.
  ~CategoriesInternet() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }
  void Creer(TypeProduitCorvalis AProduit, bool ARechercheSeule) {
    // The same base object is kept across this call: the tests create articles before it and go on
    // using the same table pointer after it.
    b.Instancier(TypeVersion{24, 0, 5, 20}, AProduit);
    b.Xi()->TraiterArticlesInitiaux(&TXiInternetCategorie::ClasseStatique(), ARechercheSeule);
  }
  // The order of these members matters: the service is built from b.Xi(), so the base has to be
  // constructed before it, and it is then destroyed after it.
  TBaseFormesScoEssai b{{&DeclarationFichierExterne(), &DeclarationInternetCategorie()}};
  IPtr<TServiceCategoriesEssai> Service = Nouveau<TServiceCategoriesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

TEST_F(CategoriesInternet, CreeesAvecImagesDansUneBaseNebrix) {
  TXiInternetCategorie* t = b.Xi()->XiInternetCategorie();
  // A user's category of a predefined name is taken and keeps its image.
  TypeInternetCategorie u;
  t->ValeursParDefaut(u);
  u.Nom = u"Sports";
  TypeFichierExterne LImage;
  LImage.CheminRelatif = u"sports.jpg";
  // The image is an external file article linked by its number. With this link already set, the
  // step has no image to supply for this category.
  u.NumeroFichierExterne = b.Xi()->XiFichierExterne()->CreerArticle(LImage);
  const uint32_t LSports = t->CreerArticle(u);
  // A look-up alone calls the service for nothing, even though three predefined categories are
  // missing.
  Creer(PCV_NEBRIX, true);
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(t->NbArticles(), 1);
  Creer(PCV_NEBRIX, false);
  // Sports is absent from the calls because the user's article is used for it. Each of the others
  // is created first and given its image straight after, before the next one is started.
  EXPECT_EQ(Service->Appels,
            (std::vector<std::string>{"Creer Sorties", "Image Sorties jpeg", "Creer Arts",
                                      "Image Arts jpeg", "Creer Divers", "Image Divers jpeg"}));
  // One adopted article and three created ones. The adopted one changes origin, so that no
  // category of the user's origin remains in the table.
  ASSERT_EQ(t->NbArticles(), 4);
  t->Lire(LSports, u);
  EXPECT_EQ(u.OrigineCreation, OCIC_Pre_EvenementsSportifs);
  TypeInternetCategorie r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    t->Lire(t->NumeroDeRang(i), r);
    EXPECT_NE(r.OrigineCreation, OCIC_Utilisateur) << VersUtf8(r.Nom);
  }
  // Found by origin the next time: nothing created.
  Service->Appels.clear();
  b.Xi()->TraiterArticlesInitiaux(&TXiInternetCategorie::ClasseStatique(), true);
  EXPECT_TRUE(Service->Appels.empty());
}

TEST_F(CategoriesInternet, SansImageHorsNebrix) {
  Creer(PCV_KIV, false);
  // Outside a Nebrix base the same categories are created but no image is sent. Sports is in the
  // list this time, since no user's article bears that name.
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Creer Sorties", "Creer Sports",
                                                       "Creer Arts", "Creer Divers"}));
}

TEST_F(CategoriesInternet, UneCreationRefuseeNArretePasLesAutres) {
  Service->Echec = true;
  Creer(PCV_NEBRIX, false);
  // The service throws on each creation, yet the four are attempted in turn. No image call
  // follows, as there is no article to attach one to.
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Creer Sorties", "Creer Sports",
                                                       "Creer Arts", "Creer Divers"}));
  EXPECT_EQ(b.Xi()->XiInternetCategorie()->NbArticles(), 0);
}

TEST(ImagesCategories, ChaqueImageEstUnJPEGLisible) {
  for (const TInternetCategoriePredefinie& p : KInternetCategoriesPredefinies) {
    const std::vector<uint8_t> o = ImageJPEGIntegree(p.Image);
    // An empty result stops the test here, before the decoder is given a buffer without data. The
    // name in the message tells which category is concerned.
    ASSERT_FALSE(o.empty()) << VersUtf8(p.Image);
    const TImageRVB i = DecoderJPEG(o.data(), o.size());
    EXPECT_EQ(i.Largeur, 16);
    EXPECT_EQ(i.Hauteur, 16);
  }
  // An unknown name gives an empty buffer, not an exception, so a caller has to check for it
  // before decoding.
  EXPECT_TRUE(ImageJPEGIntegree(u"Inconnue").empty());
}

// --- A news item's answers: a 7-byte set of the numbers 1 to 52, bit n
// for number n.

TEST(ReponsesQuestionnaire, EnsembleStockeSurSeptOctets) {
  TBaseFormesScoEssai b;
  TReferencesRequisesEssai R;
  b.Nouvelle();
  TypeInternetInfosDiverses i;
  b.Xi()->XiInternetInfosDiverses()->ValeursParDefaut(i);
  // Only the number is wanted here, through the last argument: the reference in memory takes the
  // number, and the Ident returned is ignored.
  NouvelIdent(R, b.Xi()->XiInternetCategorie(), &i.NumeroCategorie);
  TypeInternetReponseQuest r;
  b.Xi()->XiInternetReponseQuest()->ValeursParDefaut(r);
  r.NumeroInternetInfosDiverses = R.Creer(b.Xi()->XiInternetInfosDiverses(), i);
  NouvelIdent(R, b.Xi()->XiEleve(), &r.NumeroEleve);
  r.ReponseEnumere = {1, 52};
  r.TexteReponse = u"ok";
  R.Creer(b.Xi()->XiInternetReponseQuest(), r);
  const std::vector<uint8_t> s = b.EcrireSection(u"INTERNETREPONSEQUEST");
  // Number 1 sets bit 1 of the first byte, 0x02. Number 52 is 6 * 8 + 4, so it sets bit 4 of the
  // seventh byte, 0x10. The text follows at once: its length 2 on four bytes, lowest first, then
  // its two letters.
  const std::vector<uint8_t> LAttendus{0x02, 0, 0, 0, 0, 0, 0x10, 2, 0, 0, 0, 'o', 'k'};
  // The bytes are searched for anywhere in the section, so the test fixes the layout of these two
  // neighbouring fields without depending on what comes before them.
  EXPECT_NE(std::search(s.begin(), s.end(), LAttendus.begin(), LAttendus.end()), s.end());
}

}  // namespace formes_internet
}  // namespace tessaron
