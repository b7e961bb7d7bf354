// Progressions and their folders on a small school: ranks kept continuous,
// trees copied and deleted with what they hold, a parent that would break
// the tree refused (and a tree older data left going round walked once),
// the import of a programme from a "Programmes.xml" of the tests' own (a
// hostile level label matches only its own level; a bad file changes
// nothing), the default progression of a teaching team, the removal for a
// teacher that never takes another teacher's progression.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/ProgrammesXml.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Declared in the outer namespace on purpose: inside the unnamed namespace below, the same line
// would declare another function, local to this file.
const TDeclarationService& DeclarationServiceDossierProgression();

namespace essai_progression {
namespace {

using essai::Refus;
using essai_structure::InscrireDouble;
using essai_structure::TDouble;

// Homework: copied into a folder (placed through the folder-element
// service) and deleted with its placements.
class TTravauxEssai : public TDouble, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDouble)
  TS_INTERFACES(IServiceTravailAFaire)
  using TDouble::TDouble;
  // The homework's record is copied under a new number, returned in n, and the copy is then placed
  // in the folder for the given teacher. The original and its own placements are not touched.
  void CopierSurDossierProgression(uint32_t ATravail, uint32_t ADossier, uint32_t AProfesseur,
                                   uint32_t& n) override {
    J->Noter("TravailAFaire.CopierSurDossierProgression " + N(ATravail) + " " + N(ADossier));
    TypeTravailAFaire t = B->XiTravailAFaire()->Article(ATravail);
    n = B->XiTravailAFaire()->CreerArticle(t);
    // The number of the new placement is required by the call but not used.
    uint32_t r = 0;
    ServiceRequis<IServiceRelationDossierProgressionElement>(B)->Creer(
        ADossier, tGECDT_TravailAFaire, n, AProfesseur, r);
  }
  // For each homework the placements go first and the row last, so no placement is left naming a
  // homework that is gone.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool,
                                   const TypeOptionOperationTableau&) override {
    TXiRelationDossierProgressionElement* te = B->XiRelationDossierProgressionElement();
    for (uint32_t t : l) {
      J->Noter("TravailAFaire.Supprimer " + N(t));
      for (uint32_t r : te->ListerRelationsDeLElement(tGECDT_TravailAFaire, t)) te->Supprimer(r);
      B->XiTravailAFaire()->Supprimer(t);
    }
    return nullptr;
  }
};

// Each test gets a small school with one subject and the teacher P1, the three services under
// test, and a temporary folder for the programmes' file. The tests act through the services and
// read the result back as text with Noeud and Arbre.
class Progressions : public essai::DossierEssai {
 protected:
  Progressions() {
    // The services on folders reach homework through IServiceTravailAFaire when a tree is copied
    // or deleted, so this double has to be registered.
    InscrireDouble<IServiceTravailAFaire, TTravauxEssai>(&E.Proxies, B(), &E.Journal);
    SD = E.Service<IServiceDossierProgression>();
    SP = E.Service<IServiceProgression>();
    SC = E.Service<IServiceContenuDeCours>();
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MATHS";
    // The label is also the second half of a default progression's title, which
    // UneProgressionParEquipe checks.
    m.Libelle = u"Mathématiques";
    Matiere = E.Refs.Creer(B()->XiMatiere(), m);
    P1 = Prof();
  }
  void SetUp() override {
    DossierEssai::SetUp();
    // Only the path is set here. The file does not exist until a test writes it with Ecrire, and
    // one test relies on its absence.
    FichierProgrammesEssai() = CheminU("Programmes.xml");
  }
  ~Progressions() override {
    // The path is state shared beyond this object, so it is cleared lest it lead the next test to
    // a folder that is gone.
    FichierProgrammesEssai().clear();
    // The services are let go before E, whose base they work on, is destroyed.
    SD = nullptr;
    SP = nullptr;
    SC = nullptr;
  }

  TBaseXiSco* B() { return &*E.Base; }
  uint32_t Prof() {
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    // FRang is shared with Progression below, so names and titles are distinct but their numbers
    // are not consecutive.
    p.Nom = u"PROF" + U(std::to_string(++FRang));
    return E.Refs.Creer(B()->XiProfesseur(), p);
  }
  uint32_t Niveau(const UString& ALibelle) {
    TypeNiveau n;
    B()->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = ALibelle;
    return E.Refs.Creer(B()->XiNiveau(), n);
  }
  uint32_t Progression(const UString& ATitre = u"Progression") {
    uint32_t p = 0;
    // No teacher is related and no default folders are made: the 0 and the false stand for these.
    // The tests add both themselves when they need them.
    SP->Creer(ATitre + U(std::to_string(++FRang)), E.Niveau(OCN_Pre_5EME), Matiere, 0, u"", false,
              p);
    return p;
  }
  uint32_t Dossier(uint32_t G, const UString& ATitre, uint32_t APere = 0) {
    // With a parent the folder becomes a sub-folder, of rank 0. Without one it is put after the
    // last rank, so successive root folders get 1, 2, 3.
    uint32_t d = 0;
    if (APere)
      SD->CreerDePere(G, ATitre, APere, d);
    else
      SD->Creer(G, ATitre, B()->XiDossierProgression()->DernierOrdre(G) + 1, d);
    return d;
  }
  uint32_t Contenu(uint32_t ADossier, const UString& ATitre) {
    uint32_t c = 0;
    SC->CreerDeDossierProgression(ADossier, P1, ATitre, c);
    return c;
  }
  // The homework is written straight to its table and then placed through the service, in P1's
  // name.
  uint32_t Travail(uint32_t ADossier, const UString& ALibelle) {
    TypeTravailAFaire t;
    B()->XiTravailAFaire()->ValeursParDefaut(t);
    t.Libelle = ALibelle;
    const uint32_t n = B()->XiTravailAFaire()->CreerArticle(t);
    uint32_t r = 0;
    ServiceRequis<IServiceRelationDossierProgressionElement>(B())->Creer(
        ADossier, tGECDT_TravailAFaire, n, P1, r);
    return n;
  }
  // "Title:rank{elements}[sub-folders]" of a folder, in rank order.
  std::string Noeud(uint32_t d, int AProfondeur = 0) {
    const TypeDossierProgression& f = B()->XiDossierProgression()->Article(d);
    std::string s = VersUtf8(f.Titre) + ":" + std::to_string(f.Ordre);
    TXiRelationDossierProgressionElement* te = B()->XiRelationDossierProgressionElement();
    std::string e;
    for (uint32_t r : te->ListerRelationsDuDossier(d)) {
      const uint32_t x = te->GetNumeroElementCDT(r);
      // Course contents show their title, homework its label after "T:", so the two kinds cannot
      // be confused in the expected texts.
      e += (e.empty() ? "" : ",") +
           (te->EstContenuDeCours(r) ? VersUtf8(B()->XiContenuDeCours()->Article(x).Titre)
                                     : "T:" + VersUtf8(B()->XiTravailAFaire()->Article(x).Libelle));
    }
    if (!e.empty()) s += "{" + e + "}";
    TXiRelationDossierProgression* tr = B()->XiRelationDossierProgression();
    std::string c;
    // The depth is limited because one test builds a tree that goes round, on which this recursion
    // would not end.
    if (AProfondeur < 10)
      for (uint32_t r : tr->ListerRelationsDuPere(d))
        c += (c.empty() ? "" : ",") + Noeud(tr->GetNumeroFils(r), AProfondeur + 1);
    if (!c.empty()) s += "[" + c + "]";
    return s;
  }
  // The root folders of G (rank above 0) in rank order.
  std::string Arbre(uint32_t G) {
    // Sub-folders have rank 0 and so appear only inside their parents; an empty progression gives
    // an empty text.
    std::string s;
    for (uint32_t d : B()->XiDossierProgression()->ListerDossiersRacinesDeLaProgression(G))
      s += (s.empty() ? "" : " ") + Noeud(d);
    return s;
  }
  // The relation is written straight to the table, without the checks of the services, so that a
  // test can set up any sharing and ownership. The relation's number is returned so that its
  // ownership can be read later.
  uint32_t Relier(uint32_t P, uint32_t T, bool AProprietaire) {
    TypeRelationProgressionProfesseur r;
    B()->XiRelationProgressionProfesseur()->ValeursParDefaut(r);
    r.NumeroProgression = P;
    r.NumeroProfesseur = T;
    r.Proprietaire = AProprietaire;
    return B()->XiRelationProgressionProfesseur()->CreerArticle(r);
  }

  // Declared before the services, so it is built first and destroyed last.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceDossierProgression> SD;
  IPtr<IServiceProgression> SP;
  IPtr<IServiceContenuDeCours> SC;
  uint32_t Matiere = 0, P1 = 0;
  int FRang = 0;
};

// --- Ranks.

TEST_F(Progressions, LeCoupleParDefautSuitLeDernierRang) {
  const uint32_t G = Progression();
  uint32_t d = 0;
  // The rank of 3 leaves a gap before it. The default pair must follow the last rank, giving 4 and
  // 5, and not fill 1 and 2.
  SD->Creer(G, u"Existant", 3, d);
  SD->CreerParDefaut(G, P1);
  EXPECT_EQ(Arbre(G), "Existant:3 Dossier 1:4{Contenu 1} Dossier 2:5{Contenu 2}");
  // Here the flag is true, so the creation also makes the default pair of folders, with ranks from
  // 1.
  const uint32_t LAvecArbre = [&] {
    uint32_t p = 0;
    SP->Creer(u"Avec arbre", E.Niveau(OCN_Pre_5EME), Matiere, P1, u"BO", true, p);
    return p;
  }();
  EXPECT_EQ(Arbre(LAvecArbre), "Dossier 1:1{Contenu 1} Dossier 2:2{Contenu 2}");
  EXPECT_TRUE(
      B()->XiRelationProgressionProfesseur()->ListerRelationsDeLaProgression(LAvecArbre).empty())
      << "a plain creation relates no teacher";
}

// Continuity over three root folders A, B, C: the folder moved to position
// O - 1, a negative position counted from the end.
TEST_F(Progressions, ModifierOrdreAvecContinuite) {
  // A folder's letter, the rank asked for and the tree expected after the move.
  struct TCas {
    char Dossier;
    int32_t Ordre;
    const char* Attendu;
  };
  // Worked through: C to 1 is position 0, the front. A to 2 is position 1, between B and C. 9 is
  // past the end and gives the last place. 0 is position -1, the last. -1 is position -2, the last
  // but one. -9 is before the start and gives the first place.
  const TCas KCas[] = {{'C', 1, "C:1 A:2 B:3"}, {'A', 2, "B:1 A:2 C:3"},  {'A', 9, "B:1 C:2 A:3"},
                       {'A', 0, "B:1 C:2 A:3"}, {'C', -1, "A:1 C:2 B:3"}, {'B', -9, "B:1 A:2 C:3"}};
  for (const TCas& c : KCas) {
    SCOPED_TRACE(std::string(1, c.Dossier) + " " + std::to_string(c.Ordre));
    // A new progression for each case, so that one move does not change the ranks the next one
    // starts from.
    const uint32_t G = Progression();
    // A braced list is evaluated from left to right, so A, B and C surely get ranks 1, 2 and 3.
    const uint32_t d[3] = {Dossier(G, u"A"), Dossier(G, u"B"), Dossier(G, u"C")};
    SD->ModifierOrdre(d[c.Dossier - 'A'], c.Ordre, true);
    EXPECT_EQ(Arbre(G), c.Attendu);
  }
  const uint32_t G = Progression();
  // A is initialised before S, which names it as parent.
  const uint32_t A = Dossier(G, u"A"), S = Dossier(G, u"S", A);
  SD->ModifierOrdre(S, 2, true);
  EXPECT_EQ(Arbre(G), "A:1[S:0]") << "a sub-folder keeps rank 0";
  // Without continuity the rank is written as given: 7, although A is the only root folder.
  SD->ModifierOrdre(A, 7, false);
  EXPECT_EQ(Arbre(G), "A:7[S:0]");
  EXPECT_EQ(Refus([&] { SD->ModifierOrdre(0, 1, true); }), "Article inexistant");
}

TEST_F(Progressions, ImbriquerPuisRemonterRenumerote) {
  const uint32_t G = Progression();
  const uint32_t A = Dossier(G, u"A"), Bd = Dossier(G, u"B"), C = Dossier(G, u"C"),
                 D = Dossier(G, u"D");
  // B leaves the root folders and takes rank 0; the ranks behind it close up, C from 3 to 2 and D
  // from 4 to 3.
  SD->ConvertirDeDossierEnSousDossier(Bd, A);
  EXPECT_EQ(Arbre(G), "A:1[B:0] C:2 D:3");
  SD->ConvertirDeDossierEnSousDossier(Bd, C);
  EXPECT_EQ(Arbre(G), "A:1[B:0] C:2 D:3") << "a folder that has a parent is left";
  // B does not get its old place back: it goes after the last root folder, which is rank 4.
  SD->ConvertirDeSousDossierEnDossier(Bd);
  EXPECT_EQ(Arbre(G), "A:1 C:2 D:3 B:4");
  SD->ConvertirDeSousDossierEnDossier(Bd);
  EXPECT_EQ(Arbre(G), "A:1 C:2 D:3 B:4") << "a root folder is left";
  // Deletion closes the gap too: D goes from 3 to 2 and B from 4 to 3.
  SD->Supprimer(C, false);
  EXPECT_EQ(Arbre(G), "A:1 D:2 B:3");
  EXPECT_FALSE(B()->XiDossierProgression()->ArticleExiste(C));
  (void)D;
}

// A parent below the folder, the folder itself or in another progression:
// refused, nothing changed.
TEST_F(Progressions, UnParentQuiCasseLArbreEstRefuse) {
  const uint32_t G = Progression(), H = Progression(u"Autre");
  // C is two levels below A, so the refusal has to look through the whole line of parents and not
  // just at the direct one.
  const uint32_t A = Dossier(G, u"A"), Bd = Dossier(G, u"B", A), C = Dossier(G, u"C", Bd);
  const uint32_t X = Dossier(H, u"X");
  // Both trees are kept as text, since a wrong move could change either progression.
  const std::string LAvant = Arbre(G) + " | " + Arbre(H);
  const std::string KSousLuiMeme =
      "Un dossier ne peut pas être placé sous lui-même ni sous l'un de ses sous-dossiers";
  EXPECT_EQ(Refus([&] { SD->ConvertirDeDossierEnSousDossier(A, C); }), KSousLuiMeme);
  EXPECT_EQ(Refus([&] { SD->ConvertirDeDossierEnSousDossier(A, A); }), KSousLuiMeme);
  EXPECT_EQ(Refus([&] { SD->ConvertirDeDossierEnSousDossier(A, X); }),
            "Le dossier parent appartient à une autre progression");
  // Creating a folder under a parent obeys the same rule as moving one.
  EXPECT_EQ(Refus([&] {
              uint32_t n = 0;
              SD->CreerDePere(H, u"Y", A, n);
            }),
            "Le dossier parent appartient à une autre progression");
  EXPECT_EQ(Refus([&] { SD->ConvertirDeDossierEnSousDossier(A, 0); }), "Article inexistant");
  EXPECT_EQ(Arbre(G) + " | " + Arbre(H), LAvant);
  // A, B, C and X: the refused creation of Y left no row.
  EXPECT_EQ(B()->XiDossierProgression()->NbArticles(), 4);
}

// --- Copies and deletions.

TEST_F(Progressions, CopierEtSupprimerUnArbreAvecCeQuIlContient) {
  const uint32_t G = Progression(), H = Progression(u"Destination");
  // Three levels deep, with contents on the first and the third, so that a copy or a deletion that
  // stops early is noticed.
  const uint32_t A = Dossier(G, u"A"), S = Dossier(G, u"S", A), SS = Dossier(G, u"SS", S);
  Dossier(G, u"S2", A);
  Contenu(A, u"a1");
  Travail(A, u"devoir");
  Contenu(SS, u"ss1");
  Contenu(SS, u"ss2");
  Dossier(H, u"H1");
  uint32_t n = 0;
  // The fifth argument is added to the rank of the source: A has rank 1, so the copy gets 1 + 4 =
  // 5. A parent of 0 makes the copy a root folder.
  SD->CopierSurProgression(A, 0, H, P1, 4, n);
  EXPECT_EQ(Arbre(H), "H1:1 A:5{a1,T:devoir}[S:0[SS:0{ss1,ss2}],S2:0]");
  // The number returned is that of the copied top folder.
  EXPECT_EQ(B()->XiDossierProgression()->GetNumeroProgression(n), H);
  const uint32_t H1 = B()->XiDossierProgression()->ListerDossiersRacinesDeLaProgression(H).front();
  SD->CopierSurProgression(SS, H1, H, P1, 7, n);
  EXPECT_EQ(Noeud(H1), "H1:1[SS:0{ss1,ss2}]") << "under a parent: rank 0, no shift";
  // The second copy is removed again, so that H holds only the first one when the counts are
  // taken.
  SD->Supprimer(n, false);

  // Taken after the copies, so that the deletion below accounts for exactly a1, ss1 and ss2.
  const int32_t LContenus = B()->XiContenuDeCours()->NbArticles();
  // A folder after A, at rank 2, shows that the rank closes up to 1 when A goes.
  const uint32_t LFin = Dossier(G, u"Fin");
  SD->Supprimer(A, true);
  EXPECT_EQ(Arbre(G), "Fin:1");
  EXPECT_FALSE(B()->XiDossierProgression()->ArticleExiste(SS));
  EXPECT_EQ(B()->XiContenuDeCours()->NbArticles(), LContenus - 3);
  // The three links are A to S, S to SS and A to S2; those of the deleted tree are gone.
  EXPECT_EQ(B()->XiRelationDossierProgression()->NbArticles(), 3) << "the copy's tree alone";
  EXPECT_EQ(Arbre(H), "H1:1 A:5{a1,T:devoir}[S:0[SS:0{ss1,ss2}],S2:0]") << "the copy stays";
  (void)LFin;
}

// Older data may hold a folder tree going round: each walk enters a folder
// once.
TEST_F(Progressions, UnArbreQuiTourneEstParcouruUneFois) {
  const uint32_t G = Progression(), H = Progression(u"Destination");
  const uint32_t A = Dossier(G, u"A"), Bd = Dossier(G, u"B", A);
  Contenu(Bd, u"b");
  TypeRelationDossierProgression r;
  // The link from B back to A is written straight to the table, because the service refuses such a
  // parent. A keeps rank 1, so it is still listed as a root folder.
  B()->XiRelationDossierProgression()->ValeursParDefaut(r);
  r.NumeroPere = Bd;
  r.NumeroFils = A;
  B()->XiRelationDossierProgression()->CreerArticle(r);
  uint32_t n = 0;
  // The walk goes from A to B and stops at the link back to A: two folders are copied, and the
  // round link is not.
  SD->CopierSurProgression(A, 0, H, P1, 0, n);
  EXPECT_EQ(Arbre(H), "A:1[B:0{b}]");
  // Deleting A takes B with it, and both links between them, although each is below the other.
  SD->Supprimer(A, false);
  EXPECT_FALSE(B()->XiDossierProgression()->ArticleExiste(A));
  EXPECT_FALSE(B()->XiDossierProgression()->ArticleExiste(Bd));
  EXPECT_EQ(B()->XiRelationDossierProgression()->NbArticles(), 1) << "the copy's";

  // A ranked folder under another: the whole removal takes each once.
  const uint32_t C = Dossier(G, u"C"), D = Dossier(G, u"D");
  // D keeps its own rank and also becomes a child of C, so the deletion of the progression meets
  // it twice: as a root folder and through C.
  r.NumeroPere = C;
  r.NumeroFils = D;
  B()->XiRelationDossierProgression()->CreerArticle(r);
  const std::vector<uint32_t> l{G};
  SP->SupprimerTableau(l, false, OOT_AnnulerSiErreur);
  EXPECT_FALSE(B()->XiProgression()->ArticleExiste(G));
  EXPECT_TRUE(B()->XiDossierProgression()->ListerDossiersDeLaProgression(G).empty());
}

TEST_F(Progressions, CopierUneProgressionDecaleChaqueRacine) {
  const uint32_t Src = Progression(u"Source"), Dst = Progression(u"Destination");
  const uint32_t A = Dossier(Src, u"A");
  Dossier(Src, u"B");
  Dossier(Src, u"SA", A);
  // The destination starts with one folder at rank 5, not 1, so that the shift can be told from a
  // plain count of folders.
  uint32_t d = 0;
  SD->Creer(Dst, u"D", 5, d);
  // A has rank 1 and is shifted by the last rank, 5, to 6. The last rank is now 6, so B, of rank
  // 2, goes to 8. The sub-folder SA keeps rank 0.
  SP->CopierProgressionSrceSurDest(Src, Dst, P1);
  EXPECT_EQ(Arbre(Dst), "D:5 A:6[SA:0] B:8")
      << "the second shifted by the rank after the first copy";
}

// --- The official programmes.

constexpr const char* KHostile = "Sixième\"] | //NIVEAU/MATIERE | /x[\"";

// The line ends in Descriptif are written as character references, because an XML reader turns
// plain line breaks in an attribute into spaces. The data also holds a lesson with SOUS children,
// a chapter without a label, a subject without parts, a label full of query syntax and a level
// that no test creates.
constexpr const char* KProgrammes = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROGRAMMES>
  <NIVEAU Libelle="Sixième">
    <MATIERE Libelle="Mathématiques" TitreProgramme="Programme de mathématiques" Filiere="Générale">
      <PARTIE Libelle="Nombres">
        <CHAPITRE Libelle="Fractions">
          <LECON Libelle="Comparer" Descriptif="Ligne 1&#13;&#10;Ligne 2&#10;Ligne 3&#13;Fin"/>
          <LECON Libelle="Ignorée"><SOUS Libelle="Additionner"/><SOUS Libelle="Multiplier" Descriptif="x"/></LECON>
        </CHAPITRE>
        <CHAPITRE>
          <LECON Libelle="Sans chapitre"/>
        </CHAPITRE>
      </PARTIE>
      <PARTIE Libelle="Géométrie"/>
    </MATIERE>
    <MATIERE Libelle="Français" TitreProgramme="Programme de français"/>
  </NIVEAU>
  <NIVEAU Libelle="Sixième&quot;] | //NIVEAU/MATIERE | /x[&quot;">
    <MATIERE Libelle="Seule" TitreProgramme="La seule"/>
  </NIVEAU>
  <NIVEAU Libelle="Inconnu"><MATIERE Libelle="X" TitreProgramme="X"/></NIVEAU>
</PROGRAMMES>
)";

// The three fields are joined with slashes, so a subject without Filiere ends with a slash.
std::vector<std::string> Libelles(const std::vector<TypeStringMatiereProgramme>& l) {
  std::vector<std::string> r;
  for (const auto& m : l)
    r.push_back(VersUtf8(m.Libelle) + "/" + VersUtf8(m.TitreProgramme) + "/" + VersUtf8(m.Filiere));
  return r;
}

TEST_F(Progressions, LesNiveauxEtMatieresDuFichier) {
  // Rows for two of the three levels of the file; the one named Inconnu gets none.
  const uint32_t N6 = Niveau(u"Sixième"), NH = Niveau(DepuisUtf8(KHostile));
  // A missing file is no error: both lists are simply empty.
  EXPECT_TRUE(SD->ListeNiveaux().empty()) << "no file";
  EXPECT_TRUE(SD->ListeMatieres(N6).empty());
  Ecrire("Programmes.xml", KProgrammes);
  // The levels come in the order of the file.
  EXPECT_EQ(SD->ListeNiveaux(), (std::vector<UString>{u"Sixième", DepuisUtf8(KHostile)}))
      << "a level the base lacks is left out";
  EXPECT_EQ(Libelles(SD->ListeMatieres(N6)),
            (std::vector<std::string>{"Mathématiques/Programme de mathématiques/Générale",
                                      "Français/Programme de français/"}));
  // Put unescaped into a path query, this label would close the quoted text and select the
  // subjects of other levels as well; a single entry shows that it is compared as plain text.
  EXPECT_EQ(Libelles(SD->ListeMatieres(NH)), std::vector<std::string>{"Seule/La seule/"})
      << "the hostile label matches its own level alone";
}

TEST_F(Progressions, AjouterUnProgramme) {
  const uint32_t N6 = Niveau(u"Sixième"), NH = Niveau(DepuisUtf8(KHostile));
  Ecrire("Programmes.xml", KProgrammes);
  const uint32_t G = Progression();
  // An existing folder at rank 1, so the programme has to come after it, at rank 2.
  Dossier(G, u"Avant");
  SD->AjouterProgramme(G, P1, N6, u"Mathématiques");
  // The title becomes the root folder, parts and chapters become sub-folders, lessons become
  // contents. The lesson Ignorée gives way to its two SOUS, and the lesson of the chapter without
  // label goes directly into the folder of the part Nombres.
  EXPECT_EQ(Arbre(G),
            "Avant:1 Programme de mathématiques:2[Nombres:0{Sans chapitre}"
            "[Fractions:0{Comparer,Additionner,Multiplier}],Géométrie:0]");
  std::vector<UString> LLibelles;
  for (uint32_t c : B()->XiContenuDeCours()->GetNumerosArticles())
    LLibelles.push_back(B()->XiContenuDeCours()->Article(c).Libelle);
  // One label for each content, in the order of the file: Comparer, Additionner, Multiplier, Sans
  // chapitre. A lesson without Descriptif gets an empty label.
  EXPECT_EQ(LLibelles,
            (std::vector<UString>{u"Ligne 1<br/>Ligne 2<br/>Ligne 3<br/>Fin", u"", u"x", u""}));
  for (uint32_t r : B()->XiRelationDossierProgressionElement()->GetNumerosArticles())
    EXPECT_EQ(B()->XiRelationDossierProgressionElement()->Article(r).NumeroProfesseur, P1);

  const std::string LAvant = Arbre(G);
  // The level exists but has no such subject, then the subject is unknown: both leave the tree
  // alone without an error.
  SD->AjouterProgramme(G, P1, NH, u"Mathématiques");
  SD->AjouterProgramme(G, P1, N6, u"Inexistante");
  EXPECT_EQ(Arbre(G), LAvant) << "no programme of that label for that level";
  // A programme without parts gives its root folder alone.
  SD->AjouterProgramme(G, P1, NH, u"Seule");
  EXPECT_EQ(Arbre(G), LAvant + " La seule:3");

  // A refused step undoes the whole import.
  const int32_t LDossiers = B()->XiDossierProgression()->NbArticles();
  // Teacher 0 does not exist. The count compared next takes in folders at every depth, so a part
  // of the programme left behind would show.
  EXPECT_EQ(Refus([&] { SD->AjouterProgramme(G, 0, N6, u"Mathématiques"); }), "Article inexistant");
  EXPECT_EQ(B()->XiDossierProgression()->NbArticles(), LDossiers);
}

// A malformed file, a document type, a file above the cap: a clear error,
// nothing written.
TEST_F(Progressions, UnFichierDeProgrammesInvalideNeChangeRien) {
  const uint32_t N6 = Niveau(u"Sixième");
  const uint32_t G = Progression();
  // The name of the case, the text of the file and a piece of the message expected.
  struct TCas {
    const char* Nom;
    std::string Texte;
    const char* Message;
  };
  const TCas KCas[] = {
      {"mal formé", "<PROGRAMMES>\n<NIVEAU Libelle=\"Sixième\">\n<MATIERE", "mal formé, ligne 3"},
      {"type de document",
       "<!DOCTYPE PROGRAMMES [<!ENTITY e \"Mathématiques\">]><PROGRAMMES><NIVEAU "
       "Libelle=\"Sixième\"><MATIERE Libelle=\"&e;\" TitreProgramme=\"T\"/></NIVEAU></PROGRAMMES>",
       "déclaration de type de document"},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire("Programmes.xml", c.Texte);
    // Only a piece of the message is looked for. When no exception comes, that piece must be
    // missing from what Refus returns for the check to fail.
    EXPECT_NE(Refus([&] { SD->AjouterProgramme(G, P1, N6, u"Mathématiques"); }).find(c.Message),
              std::string::npos);
    // Listing the levels reads the same file and must report the same error, not an empty list.
    EXPECT_NE(Refus([&] { SD->ListeNiveaux(); }).find(c.Message), std::string::npos);
    EXPECT_EQ(B()->XiDossierProgression()->NbArticles(), 0);
  }
  // One byte above the cap is enough to be refused; the text is passed directly, without a file.
  EXPECT_THROW(LireProgrammes(std::string(KTailleMaximaleProgrammes + 1, ' ')), EConvertError);
}

// Over the wire: numbers cross as Idents, the programmes' list as records;
// a consulting connection is refused.
TEST_F(Progressions, AppelsDistants) {
  const uint32_t N6 = Niveau(u"Sixième");
  Ecrire("Programmes.xml", KProgrammes);
  const uint32_t G = Progression();
  const uint32_t A = Dossier(G, u"A");
  Contenu(A, u"a1");
  // A remote caller passes Idents where a local one passes numbers; this converts one to the
  // other.
  auto Ident = [](TXiClientServeur_* t, uint32_t n) { return t->GetIdent(n); };
  essai_structure::TAppelantDistant<IServiceDossierProgression> c(
      E, DeclarationServiceDossierProgression(), essai_structure::TConnexion::Modification);
  EXPECT_EQ(Libelles(c->ListeMatieres(Ident(B()->XiNiveau(), N6))),
            (std::vector<std::string>{"Mathématiques/Programme de mathématiques/Générale",
                                      "Français/Programme de français/"}));
  // The level with the hostile label has no row in this test, so it is left out of the list.
  EXPECT_EQ(c->ListeNiveaux(), std::vector<UString>{u"Sixième"});
  uint32_t n = 0;
  // The 0 for the parent needs no conversion: it stands for no parent on the remote side too.
  c->CopierSurProgression(Ident(B()->XiDossierProgression(), A), 0, Ident(B()->XiProgression(), G),
                          Ident(B()->XiProfesseur(), P1), 3, n);
  // What comes back is an Ident, so it is turned into a number before the tables are read.
  const uint32_t LCopie = B()->XiDossierProgression()->GetNumeroParIdent(n);
  ASSERT_NE(LCopie, 0u);
  // A has rank 1 and the shift is 3, so the copy gets rank 4, in the same progression as its
  // source.
  EXPECT_EQ(Noeud(LCopie), "A:4{a1}");
  essai_structure::TAppelantDistant<IServiceDossierProgression> LConsultation(
      E, DeclarationServiceDossierProgression(), essai_structure::TConnexion::Consultation);
  // Even a call that only reads is refused: the methods of this interface ask for the right
  // Base.Modifier, as the test of the slots shows.
  EXPECT_ANY_THROW(LConsultation->ListeNiveaux());
}

TEST(DescriptifsDeProgrammes, LesFinsDeLigneDeviennentDesBr) {
  // The pair \r\n counts as one line end, so the doubled pair gives two marks and not four.
  EXPECT_EQ(DescriptifEnLibelle(u"a\r\nb\nc\rd\r\n\r\ne"), u"a<br/>b<br/>c<br/>d<br/><br/>e");
  // In the opposite order the two characters are no pair, so they give two marks.
  EXPECT_EQ(DescriptifEnLibelle(u"\n\r"), u"<br/><br/>");
}

// --- Progressions of teachers and teams.

TEST_F(Progressions, UnProfesseurNeRetirePasLaProgressionDUnAutre) {
  const uint32_t P2 = Prof(), P3 = Prof();
  uint32_t G = 0;
  // The flag asks for the default folders, so there are two folders and their contents whose
  // removal can be checked.
  SP->CreerDeProfesseur(P2, u"De P2", E.Niveau(OCN_Pre_5EME), Matiere, u"", true, G);
  ASSERT_EQ(B()->XiRelationProgressionProfesseur()->ListerProfesseursDeLaProgression(G),
            std::vector<uint32_t>{P2});
  // P3 has no relation to the progression and teacher 0 does not exist; both get the same message.
  EXPECT_EQ(Refus([&] { SP->SupprimerPourLeProfesseur(G, P3, true); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { SP->SupprimerPourLeProfesseur(G, 0, true); }), "Article inexistant");
  ASSERT_TRUE(B()->XiProgression()->ArticleExiste(G));
  // The two default folders are still there after the refusals.
  EXPECT_EQ(B()->XiDossierProgression()->NbArticles(), 2);
  // P2 is its only teacher, so the progression itself goes, with its folders, contents and
  // relations.
  SP->SupprimerPourLeProfesseur(G, P2, true);
  EXPECT_FALSE(B()->XiProgression()->ArticleExiste(G));
  EXPECT_EQ(B()->XiDossierProgression()->NbArticles(), 0);
  EXPECT_EQ(B()->XiContenuDeCours()->NbArticles(), 0);
  EXPECT_EQ(B()->XiRelationProgressionProfesseur()->NbArticles(), 0);

  // The array: P3 leaves the progression he is on, the other is reported.
  const uint32_t G1 = Progression(), G2 = Progression();
  // P3 is on G1, which P2 shares, and not on G2. G1 therefore survives his leaving and G2 is the
  // one in error.
  Relier(G1, P3, true);
  Relier(G1, P2, true);
  Relier(G2, P2, true);
  const std::vector<uint32_t> l{G1, G2};
  // With OOT_ContinuerSiErreur the failure on G2 does not undo the success on G1; the result
  // returned tells them apart.
  IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(
      SP->SupprimerTableauPourLeProfesseur(l, P3, false, OOT_ContinuerSiErreur));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 1);
  std::vector<uint32_t> LEnErreur;
  r->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{G2});
  TXiRelationProgressionProfesseur* t = B()->XiRelationProgressionProfesseur();
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(G1), std::vector<uint32_t>{P2});
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(G2), std::vector<uint32_t>{P2});
}

// The only owner leaves: the two others remain, both owners; a teacher
// who is not the only owner leaves the ownership as it was.
TEST_F(Progressions, LeDernierProprietaireLaisseLaProprieteAuxAutres) {
  const uint32_t P2 = Prof(), P3 = Prof();
  const uint32_t G = Progression();
  Relier(G, P1, true);
  // Neither is an owner at first, and their relations are kept to see the ownership arrive.
  const uint32_t r2 = Relier(G, P2, false), r3 = Relier(G, P3, false);
  // P1 was the only owner. The progression would be left without one, so the two who stay both
  // become owners.
  SP->SupprimerPourLeProfesseur(G, P1, false);
  TXiRelationProgressionProfesseur* t = B()->XiRelationProgressionProfesseur();
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(G), (std::vector<uint32_t>{P2, P3}));
  EXPECT_TRUE(t->Article(r2).Proprietaire);
  EXPECT_TRUE(t->Article(r3).Proprietaire);

  // Two owners: one leaving changes no ownership. P3 named twice: his
  // second removal fails alone.
  const uint32_t H = Progression(u"Deux propriétaires");
  Relier(H, P1, true);
  Relier(H, P2, true);
  const uint32_t r = Relier(H, P3, false);
  // P1 and the first P3 succeed, which makes two. The second P3 finds no relation any more and is
  // the one error.
  const std::vector<uint32_t> LProfesseurs{P1, P3, P3};
  IPtr<IResultatOperationTableau> LResultat = Supports<IResultatOperationTableau>(
      SP->SupprimerPourLesProfesseursTableau(LProfesseurs, H, false, OOT_ContinuerSiErreur));
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(H), std::vector<uint32_t>{P2});
  EXPECT_FALSE(t->ArticleExiste(r));
  ASSERT_TRUE(LResultat);
  EXPECT_EQ(LResultat->GetNbSucces(), 2);
  std::vector<uint32_t> LEnErreur;
  LResultat->GetNumerosEnErreur(LEnErreur);
  // This array runs over teachers, so the numbers in error are teachers' numbers and not
  // progressions'.
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{P3});
}

// A teacher's connection (not administering), registered while it lives.
class TConnexionProfesseur : public TObjetInterfacable,
                             public virtual IGestionUtilisateurConnecte,
                             public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionProfesseur, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  explicit TConnexionProfesseur(uint32_t AIdent) : TObjetInterfacable(true), FIdent(AIdent) {}
  int32_t GetIdentConnexion() override { return 7; }
  uint8_t GetGenreUtilisateur() override { return 1; }
  uint32_t GetIdentEtendu() override { return FIdent; }
  // Without the administrator's right the services hold the connection to its own teacher.
  bool RequeteAdministrateur() override { return false; }

 private:
  uint32_t FIdent;
};

// Whatever teacher the client names, the connection acts for its own; it
// takes away no progression another teacher shares and imports only into a
// progression of its own alone.
TEST_F(Progressions, UneConnexionDeProfesseurAgitPourElleMeme) {
  const uint32_t P2 = Prof(), P3 = Prof(), N6 = Niveau(u"Sixième");
  Ecrire("Programmes.xml", KProgrammes);
  const uint32_t G = Progression(u"Partagée"), H = Progression(u"De P3");
  Relier(G, P2, true);
  Relier(G, P3, true);
  Relier(H, P3, true);
  TXiRelationProgressionProfesseur* t = B()->XiRelationProgressionProfesseur();
  // One object answers both questions, who is connected and with which rights, so it is registered
  // under two interfaces. The registrations last until the end of the test.
  auto LConnexion = Nouveau<TConnexionProfesseur>(B()->XiProfesseur()->GetIdent(P2));
  TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, LConnexion);
  TInscriptionExtensions d(IDroitsRequeteCours::IID, LConnexion);

  // P3 is named but the connection is P2's, so it is P2 who leaves and P3 who stays.
  SP->SupprimerPourLeProfesseur(G, P3, false);
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(G), std::vector<uint32_t>{P3});
  // P2 is put back, so that the array form starts from a shared progression again.
  Relier(G, P2, false);
  const std::vector<uint32_t> LAutres{P3};
  SP->SupprimerPourLesProfesseursTableau(LAutres, G, false, OOT_AnnulerSiErreur);
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(G), std::vector<uint32_t>{P3}) << "in an array too";
  // The call acts for P2, who is not on H; hence the refusal, although P3, who is named, is on it.
  EXPECT_EQ(Refus([&] { SP->SupprimerPourLeProfesseur(H, P3, false); }), "Article inexistant");
  const std::vector<uint32_t> l{H};
  // Deleting a progression outright would take it from P3, so it is refused as a whole.
  EXPECT_ANY_THROW(SP->SupprimerTableau(l, false, OOT_AnnulerSiErreur));
  EXPECT_TRUE(B()->XiProgression()->ArticleExiste(H));

  uint32_t n = 0;
  // Creation follows the same rule: made in the name of P3, the progression is related to P2.
  SP->CreerDeProfesseur(P3, u"La mienne", N6, Matiere, u"", false, n);
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(n), std::vector<uint32_t>{P2});
  const std::string KAutrui =
      "Sans droit d'administrateur, le programme ne s'ajoute qu'à une progression qui n'est "
      "qu'à vous";
  EXPECT_EQ(Refus([&] { SD->AjouterProgramme(H, P3, N6, u"Français"); }), KAutrui);
  // P2 is on G again, but being one of its teachers is not enough while P3 shares it.
  Relier(G, P2, false);
  EXPECT_EQ(Refus([&] { SD->AjouterProgramme(G, P2, N6, u"Français"); }), KAutrui)
      << "shared with P3";
  // Both trees are still empty, so the refused imports wrote nothing.
  EXPECT_EQ(Arbre(H) + Arbre(G), "");
  // This progression is P2's alone, so the import is accepted even with P3 named.
  SD->AjouterProgramme(n, P3, N6, u"Mathématiques");
  TXiRelationDossierProgressionElement* te = B()->XiRelationDossierProgressionElement();
  // The mathematics programme yields four contents. The count is asserted first, since the loop
  // below would check nothing on an empty table.
  ASSERT_EQ(te->NbArticles(), 4);
  for (uint32_t r : te->GetNumerosArticles()) EXPECT_EQ(te->Article(r).NumeroProfesseur, P2);
}

// Adds a class with a level and a way to make teaching services. A default progression depends on
// three things found from a service: its subject, its team of teachers and the level of its class.
class ProgressionsParDefaut : public Progressions {
 protected:
  ProgressionsParDefaut() {
    N6 = E.Niveau(OCN_Pre_6EME);
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    c.NumeroNiveau = N6;
    Classe = E.Refs.Creer(B()->XiClasse(), c);
  }
  // The level is not given here: it comes from the class.
  uint32_t Service(uint32_t AProf, uint32_t AClasse) {
    TypeService s;
    B()->XiService()->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = Matiere;
    s.NumeroProfesseur = AProf;
    s.NumeroClasse = AClasse;
    return E.Refs.Creer(B()->XiService(), s);
  }
  std::vector<uint32_t> DuProf(uint32_t T) {
    return B()->XiRelationProgressionProfesseur()->ListerProgressionsDuProfesseur(T);
  }
  uint32_t N6 = 0, Classe = 0;
};

TEST_F(ProgressionsParDefaut, UneProgressionParEquipe) {
  const uint32_t S = Service(P1, Classe);
  // 77 is a mark and not a real number: it must be replaced when a progression is made, and must
  // stay when none is.
  uint32_t n = 77;
  SP->CreerParDefautDeService(S, n);
  ASSERT_EQ(DuProf(P1), std::vector<uint32_t>{n});
  // The title is the label of the level, a dash and the label of the subject.
  EXPECT_EQ(B()->XiProgression()->Article(n).Titre,
            B()->XiNiveau()->Article(N6).Libelle + u" - Mathématiques");
  EXPECT_TRUE(B()->XiRelationProgressionProfesseur()->ProfesseurAProgression(n, P1));
  uint32_t m = 77;
  SP->CreerParDefautDeService(S, m);
  EXPECT_EQ(m, 77u) << "nothing made, the number left";
  EXPECT_EQ(B()->XiProgression()->NbArticles(), 1);

  // The team grows: its progression is another one.
  const uint32_t P2 = Prof();
  // The progression now belongs to the pair P1 and P2, while the service is still taught by P1
  // alone. A team has to match exactly, so a second progression is made.
  Relier(n, P2, true);
  SP->CreerParDefautDeService(S, m);
  EXPECT_EQ(B()->XiProgression()->NbArticles(), 2) << "the team of P1 alone has none any more";

  // Without level (a class of none): nothing, no error.
  TypeClasse c;
  B()->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"SANS";
  const uint32_t LSansNiveau = Service(P2, E.Refs.Creer(B()->XiClasse(), c));
  // Checks the premise: the default values leave the class without a level, so the call below has
  // no level to work from.
  ASSERT_EQ(
      B()->XiClasse()->Article(B()->XiService()->Article(LSansNiveau).NumeroClasse).NumeroNiveau,
      0u);
  SP->CreerParDefautDeService(LSansNiveau, m);
  EXPECT_EQ(B()->XiProgression()->NbArticles(), 2);
  EXPECT_EQ(Refus([&] { SP->CreerParDefautDeService(0, m); }), "Article inexistant");
}

// A co-taught service: its teacher and its sub-service's, both owners; the
// team searched from its lowest-numbered teacher. One leaves: the other
// alone is another team.
TEST_F(ProgressionsParDefaut, UneEquipeDeCoEnseignement) {
  const uint32_t P12 = Prof();
  // Checks the premise: the main teacher must have the higher number, or the search from the
  // lowest-numbered teacher would not be put to the test.
  ASSERT_LT(P1, P12);
  const uint32_t S = Service(P12, Classe);
  // The record is copied, marked as co-taught and written back; changing the copy alone would not
  // reach the table.
  TypeService r = B()->XiService()->Article(S);
  r.EstEnCoEnseignement = true;
  B()->XiService()->Modifier(S, r);
  TypeService f;
  B()->XiService()->ValeursParDefaut(f);
  f.GenreService = GS_SousMatiere;
  // A sub-service names its parent by Ident and not by number.
  f.IdentServicePere = B()->XiService()->GetIdent(S);
  f.NumeroProfesseur = P1;
  f.NumeroClasse = Classe;
  E.Refs.Creer(B()->XiService(), f);
  uint32_t n = 0;
  SP->CreerParDefautDeService(S, n);
  TXiRelationProgressionProfesseur* t = B()->XiRelationProgressionProfesseur();
  ASSERT_EQ(t->ListerProfesseursDeLaProgression(n), (std::vector<uint32_t>{P1, P12}));
  // Both teachers are owners, the one of the sub-service as well as the one of the main service.
  EXPECT_EQ(t->ListerProprietairesDeLaProgression(n).Count(), 2);
  uint32_t m = 0;
  SP->CreerParDefautDeService(S, m);
  // The same pair already has its progression, so nothing is made and m keeps its 0.
  EXPECT_EQ(m, 0u);

  r = B()->XiService()->Article(S);
  // The main service passes to P1, who already teaches the sub-service, so the team shrinks to P1
  // alone. The progression of the pair does not count for it, and a new one is made.
  r.NumeroProfesseur = P1;
  B()->XiService()->Modifier(S, r);
  SP->CreerParDefautDeService(S, m);
  ASSERT_NE(m, 0u);
  EXPECT_EQ(t->ListerProfesseursDeLaProgression(m), std::vector<uint32_t>{P1});
  // P1 stays on the progression of the pair and is on the new one as well.
  EXPECT_EQ(DuProf(P1).size(), 2u);
}

// A teacher's connection asking for another team's default progression:
// the team's teachers, not the caller, are related.
TEST_F(ProgressionsParDefaut, LEquipeResteCelleDuService) {
  const uint32_t P2 = Prof();
  const uint32_t S = Service(P1, Classe);
  // The connection is P2's, who has no part in the service.
  auto LConnexion = Nouveau<TConnexionProfesseur>(B()->XiProfesseur()->GetIdent(P2));
  TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, LConnexion);
  TInscriptionExtensions d(IDroitsRequeteCours::IID, LConnexion);
  uint32_t n = 0;
  SP->CreerParDefautDeService(S, n);
  // Unlike CreerDeProfesseur, which relates the connected teacher, this call takes its teachers
  // from the service.
  EXPECT_EQ(B()->XiRelationProgressionProfesseur()->ListerProfesseursDeLaProgression(n),
            std::vector<uint32_t>{P1});
}

TEST_F(ProgressionsParDefaut, DeuxServicesDeLaMemeEquipeUneProgression) {
  TypeClasse c;
  B()->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"6B";
  // 6B has the same level as 6A. With the same teacher and subject, its service must find the
  // progression made for the other one.
  c.NumeroNiveau = N6;
  Service(P1, Classe);
  Service(P1, E.Refs.Creer(B()->XiClasse(), c));
  // Without an argument the call goes through the services of the base itself.
  SP->CreerParDefaut();
  EXPECT_EQ(B()->XiProgression()->NbArticles(), 1);
}

// --- The interfaces' slots in the order remote clients call them.

TEST(InterfacesProgression, SlotsDansLOrdre) {
  // Gives the names of an interface's methods in slot order, with the right added only where it is
  // not Base.Modifier. The expected lists have no such addition, so a changed right fails the test
  // just as a moved method does.
  const auto Slots = [](const TGUID& g) {
    std::vector<std::string> r;
    for (const TInfoMethodeType& m : InterfaceInvocable(g)->Methodes())
      r.push_back(VersUtf8(m.Nom) + (m.Droit == u"Base.Modifier" ? "" : ":" + VersUtf8(m.Droit)));
    return r;
  };
  EXPECT_EQ(Slots(IServiceDossierProgression::IID),
            (std::vector<std::string>{
                "CreerSurModele", "Creer", "CreerDePere", "CreerParDefaut", "CopierSurProgression",
                "ModifierTitre", "ModifierOrdre", "ConvertirDeSousDossierEnDossier",
                "ConvertirDeDossierEnSousDossier", "Supprimer", "SupprimerTableau", "ListeMatieres",
                "ListeNiveaux", "AjouterProgramme"}));
  EXPECT_EQ(Slots(IServiceProgression::IID),
            (std::vector<std::string>{
                "CreerSurModele", "Creer", "CreerDeProfesseur", "CreerParDefautDeService",
                "CreerParDefaut", "CopierProgressionSrceSurDest", "ModifierTitre",
                "ModifierReferenceBO", "ModifierPublication", "ModifierPublicationTableau",
                "SupprimerPourLeProfesseur", "SupprimerTableauPourLeProfesseur",
                "SupprimerPourLesProfesseursTableau", "SupprimerTableau"}));
}

}  // namespace
}  // namespace essai_progression
}  // namespace tessaron
