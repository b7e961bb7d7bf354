// The workbook and progression links beyond the frame: an entry's ranks per
// kind, the quiz runs that go with their element (and stay with a refused
// deletion), the documents whose last link may take an empty element, the
// progression ranks (renumbered, bounded, gaps closed, the tree kept), the
// copy of folder elements into a course's week, and the owners' rule on a
// progression's teachers. The content, homework, entry and quiz-run
// services stand above this folder: doubles here write their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "essais/RefusEssai.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"

namespace tessaron {
namespace essai_relations_cahier_progression {
namespace {

using essai::Refus;
using TArticles = std::vector<uint32_t>;

// A service above this folder, registered on the list by its interface.
class TDoubleEssai : public TServiceInvocable {
 public:
  TS_CLASSE(TDoubleEssai, TServiceInvocable)
  TDoubleEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase, const TGUID& AGuid)
      : TServiceInvocable(AListe), B(ABase), FGuid(AGuid) {}
  // Not owned: the doubles only borrow the fixture's base, so it has to outlive them.
  TBaseXiSco* B;

 protected:
  // Each derived double hands its interface's IID to the constructor, so this one override
  // registers all four of them, and none needs its own.
  void DeclarerProxies() override { RecenserProxy(CreerProxyServiceAssociation(FGuid, nullptr)); }

 private:
  TGUID FGuid;
};

// Quiz runs deleted in the table; with Refuser, after deleting them.
class TExecutionsEssai : public TDoubleEssai, public TNonApplicable_IServiceExecutionQCM {
 public:
  TS_CLASSE(TExecutionsEssai, TDoubleEssai)
  TS_INTERFACES(IServiceExecutionQCM)
  TExecutionsEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TDoubleEssai(AListe, ABase, IServiceExecutionQCM::IID) {}
  // The options are ignored, and null is returned on success. The refusal comes after the
  // deletions on purpose: the caller then has work to undo, and a test that finds the runs again
  // has seen a rollback, not just an early stop.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) B->XiExecutionQCM()->Supprimer(n);
    if (Refuser) throw EArgumentInvalide(u"Exécution refusée");
    return nullptr;
  }
  // Set by the test before each deletion; the double accepts by default.
  bool Refuser = false;
};

// Contents: made with their placement, deleted with their placements.
class TContenusEssai : public TDoubleEssai, public TNonApplicable_IServiceContenuDeCours {
 public:
  TS_CLASSE(TContenusEssai, TDoubleEssai)
  TS_INTERFACES(IServiceContenuDeCours)
  TContenusEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TDoubleEssai(AListe, ABase, IServiceContenuDeCours::IID) {}
  // Gives back two numbers, c for the content and r for its placement in entry e. The content is
  // made first because the placement refers to its number. The placement goes through the relation
  // service, not the table, so a copy follows the same path as an element placed by hand.
  void CreerDeCahierDeTexte(uint32_t e, uint32_t ACategorie, const UString& ATitre,
                            const UString& ALibelle, uint32_t& c, uint32_t& r) override {
    TypeContenuDeCours x;
    x.NumeroCategorie = ACategorie;
    x.Titre = ATitre;
    x.Libelle = ALibelle;
    c = B->XiContenuDeCours()->CreerArticle(x);
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(e, tGECDT_ContenuDeCours, c, r);
  }
  // The placements go before the content they point to, so no row is left naming a missing
  // content. The flag is ignored.
  void Supprimer(uint32_t c, bool) override {
    Supprimes.push_back(c);
    for (uint32_t r :
         B->XiRelationCahierDeTexteElement()->ListerRelationsDeLElement(c, tGECDT_ContenuDeCours))
      B->XiRelationCahierDeTexteElement()->Supprimer(r);
    B->XiContenuDeCours()->Supprimer(c);
  }
  // The contents deleted through this service, in call order; a content deleted straight from its
  // table would not show here.
  TArticles Supprimes;
};

// Homework: made with their placement, deleted with their links.
class TTravauxEssai : public TDoubleEssai, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDoubleEssai)
  TS_INTERFACES(IServiceTravailAFaire)
  TTravauxEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TDoubleEssai(AListe, ABase, IServiceTravailAFaire::IID) {}
  // Works like its counterpart for contents, with a kind and a date in place of a category and a
  // title: t is the homework, r its placement in entry e.
  void CreerDeCahierDeTexte(uint32_t e, const TypeGenreTravailAFaire& AGenre,
                            const UString& ALibelle, TDateTime ADate, uint32_t& t,
                            uint32_t& r) override {
    TypeTravailAFaire x;
    x.GenreTAF = AGenre;
    x.Libelle = ALibelle;
    x.Date = ADate;
    t = B->XiTravailAFaire()->CreerArticle(x);
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(e, tGECDT_TravailAFaire, t, r);
  }
  // The document links go first, then the placements, then the homework itself, since both kinds
  // of row refer to it by number.
  void Supprimer(uint32_t t, bool) override {
    Supprimes.push_back(t);
    for (uint32_t r :
         B->XiRelationDocumentJointTAF()->ListerRelationsDeLElement(t, tGECDT_TravailAFaire))
      B->XiRelationDocumentJointTAF()->Supprimer(r);
    for (uint32_t r :
         B->XiRelationCahierDeTexteElement()->ListerRelationsDeLElement(t, tGECDT_TravailAFaire))
      B->XiRelationCahierDeTexteElement()->Supprimer(r);
    B->XiTravailAFaire()->Supprimer(t);
  }
  // The log that tells a test whether the service under test asked for the homework to be deleted.
  // It grows for the whole test, so a test with several cases has to clear it between them.
  TArticles Supprimes;
};

// Entries written straight into the table, with the defaults set before the course and the weeks
// so that they cannot overwrite them. The copy into a week without an entry needs this service.
class TCahiersEssai : public TDoubleEssai, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersEssai, TDoubleEssai)
  TS_INTERFACES(IServiceCahierDeTexte)
  TCahiersEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TDoubleEssai(AListe, ABase, IServiceCahierDeTexte::IID) {}
  void Creer(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& n) override {
    TypeCahierDeTexte c;
    B->XiCahierDeTexte()->ValeursParDefaut(c);
    c.NumeroCours = ACours;
    c.Domaine = ADomaine;
    n = B->XiCahierDeTexte()->CreerArticle(c);
  }
};

// A teacher, a course, an entry of week 5, and a progression whose folder
// "Chapitre" holds the folder "Fractions".
class RelationsCahierProgression : public ::testing::Test {
 protected:
  // The order matters: the declared services and the doubles join the list, the list is then
  // attached to the base, and only after that are rows made, because the last step already calls a
  // service.
  RelationsCahierProgression() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Executions = Nouveau<TExecutionsEssai>(&Proxies, &*Base);
    Contenus = Nouveau<TContenusEssai>(&Proxies, &*Base);
    Travaux = Nouveau<TTravauxEssai>(&Proxies, &*Base);
    Cahiers = Nouveau<TCahiersEssai>(&Proxies, &*Base);
    // The doubles look up services from the base alone (ServiceRequis on B), so the base has to
    // know the list.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Professeur = NouveauProfesseur(u"P1");
    TypeCours k;
    Base->XiCours()->ValeursParDefaut(k);
    Cours = Refs.Creer(Base->XiCours(), k);
    TypeCahierDeTexte c;
    Base->XiCahierDeTexte()->ValeursParDefaut(c);
    c.NumeroCours = Cours;
    // Week 5 is the only week with an entry at the start; the tests that need a week without one
    // use 9 and above.
    c.Domaine.AjouterSemaine(5);
    Cahier = Refs.Creer(Base->XiCahierDeTexte(), c);
    TypeProgression p;
    Base->XiProgression()->ValeursParDefaut(p);
    p.Titre = u"Maths 6e";
    Progression = Refs.Creer(Base->XiProgression(), p);
    Chapitre = Dossier(u"Chapitre", 1);
    Fractions = Dossier(u"Fractions", 0);
    uint32_t n = 0;
    // Fractions becomes a sub-folder only through this link, which the copied titles follow up to
    // Chapitre. It also takes the first rank there, so a folder moved into Chapitre later comes
    // second.
    Arbre()->Creer(Chapitre, Fractions, n);
  }
  // The base lets go of the list before the list is emptied, so it never refers to a list already
  // cleared.
  ~RelationsCahierProgression() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }

  uint32_t NouveauProfesseur(const char16_t* ANom) {
    TypeProfesseur x;
    Base->XiProfesseur()->ValeursParDefaut(x);
    x.Nom = ANom;
    return Refs.Creer(Base->XiProfesseur(), x);
  }
  // Writes the folder row alone, in the fixture's progression, which must therefore exist already.
  // The folder has no parent until Arbre()->Creer links it, and AOrdre is the folder's own rank,
  // not the rank of that link.
  uint32_t Dossier(const char16_t* ATitre, int32_t AOrdre) {
    TypeDossierProgression d;
    Base->XiDossierProgression()->ValeursParDefaut(d);
    d.NumeroProgression = Progression;
    d.Titre = ATitre;
    d.Ordre = AOrdre;
    return Base->XiDossierProgression()->CreerArticle(d);
  }
  // An unplaced content: it belongs to no entry or folder until a test places it.
  uint32_t Contenu(const char16_t* ATitre, const char16_t* ALibelle = u"") {
    TypeContenuDeCours c;
    c.Titre = ATitre;
    c.Libelle = ALibelle;
    return Base->XiContenuDeCours()->CreerArticle(c);
  }
  // The label comes first and the title second, the reverse of Contenu: Travail(u"a") has a label
  // and no title.
  uint32_t Travail(const char16_t* ALibelle, const char16_t* ATitre = u"") {
    TypeTravailAFaire t;
    t.Libelle = ALibelle;
    t.Titre = ATitre;
    return Base->XiTravailAFaire()->CreerArticle(t);
  }
  // An external link owned by the fixture's teacher, attached to nothing yet.
  uint32_t Document(const char16_t* ALibelle) {
    TypeDocumentJoint d;
    Base->XiDocumentJoint()->ValeursParDefaut(d);
    d.NumeroProfesseur = Professeur;
    d.LienExterne.NatureDocument = DJ_URL;
    d.LienExterne.LibellePublie = ALibelle;
    return Refs.Creer(Base->XiDocumentJoint(), d);
  }
  // Returns the number of the placement, not of the element. The element services take this
  // number, and a workbook copy keeps it as its source.
  uint32_t Placer(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement) {
    uint32_t n = 0;
    Elements()->Creer(ADossier, AGenre, AElement, Professeur, n);
    return n;
  }
  // The ranks of rows, in the order given.
  template <class T>
  std::vector<int32_t> Rangs(TXiClientServeur<T>* t, const TArticles& l) {
    // The result follows the order of l, not the ranks: {2, 3, 1} means that the first row given
    // now has rank 2 and the last one rank 1.
    std::vector<int32_t> r;
    for (uint32_t n : l) r.push_back(t->Article(n).Ordre);
    return r;
  }
  std::vector<int32_t> RangsElements(const TArticles& l) {
    return Rangs(Base->XiRelationDossierProgressionElement(), l);
  }

  IPtr<IServiceRelationCahierDeTexteElement> ElementsCahier() {
    return Proxies.GetService<IServiceRelationCahierDeTexteElement>();
  }
  IPtr<IServiceRelationDocumentJointTAF> Documents() {
    return Proxies.GetService<IServiceRelationDocumentJointTAF>();
  }
  IPtr<IServiceRelationDossierProgression> Arbre() {
    return Proxies.GetService<IServiceRelationDossierProgression>();
  }
  IPtr<IServiceRelationDossierProgressionElement> Elements() {
    return Proxies.GetService<IServiceRelationDossierProgressionElement>();
  }
  IPtr<IServiceRelationProgressionProfesseur> Professeurs() {
    return Proxies.GetService<IServiceRelationProgressionProfesseur>();
  }

  // Declared first and so destroyed last, after the list and the doubles that hold a pointer to
  // it.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<TExecutionsEssai> Executions;
  IPtr<TContenusEssai> Contenus;
  IPtr<TTravauxEssai> Travaux;
  IPtr<TCahiersEssai> Cahiers;
  // Row numbers, set by the constructor; 0 stands for no row.
  uint32_t Professeur = 0, Cours = 0, Cahier = 0, Progression = 0, Chapitre = 0, Fractions = 0;
};

// Homework ranked from 0 after the entry's highest rank of that kind.
TEST_F(RelationsCahierProgression, RangsDUneEntree) {
  uint32_t a = 0, b = 0, c = 0;
  ElementsCahier()->Creer(Cahier, tGECDT_TravailAFaire, Travail(u"a"), a);
  ElementsCahier()->Creer(Cahier, tGECDT_TravailAFaire, Travail(u"b"), b);
  TXiRelationCahierDeTexteElement* t = Base->XiRelationCahierDeTexteElement();
  EXPECT_EQ(Rangs(t, {a, b}), (std::vector<int32_t>{0, 1}));
  // Leaves a hole between 0 and 7, so that the next rank tells the highest rank plus one from a
  // plain count of the rows.
  ElementsCahier()->ModifierOrdre(b, 7);
  ElementsCahier()->Creer(Cahier, tGECDT_TravailAFaire, Travail(u"c"), c);
  // 7 + 1 = 8; counting the two earlier rows would have given 2.
  EXPECT_EQ(t->Article(c).Ordre, 8);
  // Contents are ranked apart.
  uint32_t d = 0;
  ElementsCahier()->Creer(Cahier, tGECDT_ContenuDeCours, Contenu(u"d"), d);
  // The homework in the same entry has reached rank 8, so a numbering shared by both kinds would
  // give 9 here.
  EXPECT_EQ(t->Article(d).Ordre, 0);
}

// Two quiz runs go with their element; a refusal of the quiz service
// keeps the element and both runs, also when the array's policy goes on.
TEST_F(RelationsCahierProgression, ExecutionsDeLElement) {
  // The flag serves twice: it makes the double refuse, and it is the expected answer to whether
  // the rows still exist afterwards.
  for (const bool LRefuser : {false, true}) {
    SCOPED_TRACE(LRefuser ? "refusée" : "acceptée");
    uint32_t r = 0;
    ElementsCahier()->Creer(Cahier, tGECDT_ContenuDeCours, Contenu(u"quiz"), r);
    TArticles LRuns;
    for (int k = 0; k < 2; ++k) {
      TypeExecutionQCM x;
      // A run is tied to the placement in the entry, not to the content, so deleting the placement
      // is what has to take it away.
      x.NumeroRelationCDTElement = r;
      LRuns.push_back(Refs.Creer(Base->XiExecutionQCM(), x));
    }
    Executions->Refuser = LRefuser;
    // Not wrapped in Refus: under this policy the refusal must stay inside the call, since an
    // exception that came out would fail the test.
    ElementsCahier()->SupprimerTableau(TArticles{r}, OOT_ContinuerSiErreur);
    EXPECT_EQ(Base->XiRelationCahierDeTexteElement()->ArticleExiste(r), LRefuser);
    // In the refused pass the double had already deleted both runs before throwing, so finding
    // them here means the deletions were undone.
    for (uint32_t x : LRuns) EXPECT_EQ(Base->XiExecutionQCM()->ArticleExiste(x), LRefuser);
  }
}

// The last document of an element with nothing of its own takes the
// element with it when asked; row 0 does nothing.
TEST_F(RelationsCahierProgression, DernierDocumentDUnElement) {
  // Titre goes to the homework, AutreDocument attaches a second document, and Demande is the flag
  // given to the deletion of the first link.
  struct TCas {
    const char* Nom;
    const char16_t* Titre;
    bool AutreDocument, Demande, ElementSupprime;
  };
  // The first case meets every condition for the homework to go. Each of the others changes one of
  // them, the title, the second document or the request, and that alone keeps the homework.
  const TCas LCas[] = {
      {"vide", u"", false, true, true},
      {"titré", u"Titre", false, true, false},
      {"autre document", u"", true, true, false},
      {"non demandé", u"", false, false, false},
  };
  int LRang = 0;
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // The log is shared by the cases, and each one compares it whole.
    Travaux->Supprimes.clear();
    // The label is empty in every case, so the title alone decides whether the homework has
    // something of its own.
    const uint32_t t = Travail(u"", k.Titre);
    // Gives doc1, doc2 and so on, with a "b" added for the second document, so no two documents
    // share a label.
    const std::u16string LNom = u"doc" + U(std::to_string(++LRang));
    uint32_t l = 0, m = 0;
    Documents()->Creer(Document(LNom.c_str()), tGECDT_TravailAFaire, t, l);
    if (k.AutreDocument)
      Documents()->Creer(Document((LNom + u"b").c_str()), tGECDT_TravailAFaire, t, m);
    Documents()->Supprimer(l, k.Demande);
    // The link goes in all four cases; only the fate of the homework depends on the conditions.
    EXPECT_FALSE(Base->XiRelationDocumentJointTAF()->ArticleExiste(l));
    // Read from the double's log, so this also checks that the homework is deleted through its
    // service, exactly once.
    EXPECT_EQ(Travaux->Supprimes, k.ElementSupprime ? TArticles{t} : TArticles{});
  }
  const int LLiens = Base->XiRelationDocumentJointTAF()->NbArticles();
  Documents()->Supprimer(0, true);
  EXPECT_EQ(Base->XiRelationDocumentJointTAF()->NbArticles(), LLiens);
  // Only 0 is let through in silence; another number without a row is refused.
  EXPECT_EQ(Refus([&] { Documents()->Supprimer(9999, true); }), "Article inexistant");
}

// Ranks 1, 2, 3 reordered with and without renumbering; positions out of
// [1, 3] bounded.
TEST_F(RelationsCahierProgression, RangsDesElementsDUnDossier) {
  // Ligne is an index into the three placements, while Position counts from 1. Apres lists the
  // ranks in placement order, not in rank order.
  struct TCas {
    const char* Nom;
    int Ligne;  // 0, 1 or 2
    int32_t Position;
    bool Continuite;
    std::vector<int32_t> Apres;
  };
  // With continuity, moving the third row to 1 pushes the others to 2 and 3: {2, 3, 1}. Without it
  // only the moved row is written, so two rows may share a rank: {1, 2, 1}. Position 8 is brought
  // down to 3 in both modes, giving {3, 1, 2} when the others close up and {3, 2, 3} when they
  // stay.
  const TCas LCas[] = {
      {"troisième en tête", 2, 1, true, {2, 3, 1}},
      {"sans continuité", 2, 1, false, {1, 2, 1}},
      {"même place", 1, 2, true, {1, 2, 3}},
      {"position 0", 2, 0, true, {2, 3, 1}},
      {"position -1", 2, -1, true, {2, 3, 1}},
      {"position n + 5", 0, 8, true, {3, 1, 2}},
      {"n + 5 sans continuité", 0, 8, false, {3, 2, 3}},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // A new folder for each case, so the ranks start again from 1 whatever the case before did.
    const uint32_t d = Dossier(U(k.Nom).c_str(), 2);
    TArticles l;
    for (int i = 0; i < 3; ++i) l.push_back(Placer(d, tGECDT_ContenuDeCours, Contenu(u"c")));
    // Ranks in a progression folder start at 1, unlike those of a workbook entry, which start at
    // 0. The cases make no sense from another start, hence the assertion.
    ASSERT_EQ(RangsElements(l), (std::vector<int32_t>{1, 2, 3}));
    Elements()->ModifierOrdre(l[size_t(k.Ligne)], k.Position, k.Continuite);
    EXPECT_EQ(RangsElements(l), k.Apres);
  }
}

// Moves and deletions close the gaps; a swap stays within a folder.
TEST_F(RelationsCahierProgression, TrousFermesEtEchanges) {
  const uint32_t d1 = Dossier(u"D1", 2), d2 = Dossier(u"D2", 3);
  TArticles l;
  for (int i = 0; i < 4; ++i) l.push_back(Placer(d1, tGECDT_TravailAFaire, Travail(u"t")));
  const uint32_t x = Placer(d2, tGECDT_TravailAFaire, Travail(u"x"));
  Elements()->EchangerOrdre(l[0], x);
  EXPECT_EQ(RangsElements({l[0], x}), (std::vector<int32_t>{1, 1}));
  Elements()->EchangerOrdre(l[0], l[3]);
  // The first and last rows exchange 1 and 4, and the two between them do not move.
  EXPECT_EQ(RangsElements(l), (std::vector<int32_t>{4, 2, 3, 1}));
  Elements()->ChangerNumeroDossierProgression(l[1], d2);
  // Row l[1] leaves D1 with rank 2, so the ranks above it drop by one, 4 to 3 and 3 to 2, while 1
  // stays. In D2 it comes after x, at rank 2.
  EXPECT_EQ(RangsElements({l[0], l[2], l[3], l[1]}), (std::vector<int32_t>{3, 2, 1, 2}));
  Elements()->Supprimer(l[3]);
  // Rank 1 is gone, so 3 becomes 2 and 2 becomes 1.
  EXPECT_EQ(RangsElements({l[0], l[2]}), (std::vector<int32_t>{2, 1}));

  // The second of four sub-folders deleted: 1, 2, 3.
  TArticles s;
  for (int i = 0; i < 4; ++i) {
    uint32_t n = 0;
    Arbre()->Creer(d1, Dossier(u"S", 0), n);
    // s keeps the numbers of the links, not of the folders; the tree service deletes and moves by
    // link.
    s.push_back(n);
  }
  TXiRelationDossierProgression* t = Base->XiRelationDossierProgression();
  Arbre()->Supprimer(s[1]);
  // The link with rank 2 is gone, so 3 and 4 come down to 2 and 3. The elements still in D1 are
  // numbered apart and do not count here.
  EXPECT_EQ(Rangs(t, {s[0], s[2], s[3]}), (std::vector<int32_t>{1, 2, 3}));
  // A folder moved under its own sub-folder, or under itself: nothing.
  uint32_t LSousS0 = 0;
  // The new parent is given as a folder number while the moved item is a link, so the folder has
  // to be read from the link first.
  const uint32_t LS0 = t->Article(s[0]).NumeroFils;
  Arbre()->Creer(LS0, Dossier(u"SS", 0), LSousS0);
  // The tree is D1, S0, SS at this point. Putting S0 under SS would make a loop cut off from D1,
  // so the move is dropped without an exception.
  Arbre()->ChangerNumeroPere(s[0], t->Article(LSousS0).NumeroFils);
  Arbre()->ChangerNumeroPere(s[0], LS0);
  EXPECT_EQ(t->Article(s[0]).NumeroPere, d1);
  // Moved elsewhere: last there, the gap closed.
  Arbre()->ChangerNumeroPere(s[0], Chapitre);
  EXPECT_EQ(t->Article(s[0]).NumeroPere, Chapitre);
  // Fractions already holds rank 1 in Chapitre.
  EXPECT_EQ(t->Article(s[0]).Ordre, 2);
  // S0 had rank 1 in D1, so the two links left there go from 2 and 3 to 1 and 2.
  EXPECT_EQ(Rangs(t, {s[2], s[3]}), (std::vector<int32_t>{1, 2}));
}

// A deleted folder element leaves its workbook copies, detached.
TEST_F(RelationsCahierProgression, SuppressionDetacheLesCopies) {
  const uint32_t p = Placer(Fractions, tGECDT_ContenuDeCours, Contenu(u"T"));
  // Week 5 already has the fixture's entry, so the copy joins it and no entry has to be made.
  Elements()->AffecterAuCoursEtSemaine(Professeur, Cours, 5, TDateTime(0), 0, TArticles{p});
  // The list has to be read before the deletion: it is found through the link back to p, which the
  // deletion clears.
  const TArticles l =
      Base->XiRelationCahierDeTexteElement()->ListerRelationsDeLElementDeProgression(p);
  ASSERT_EQ(l.size(), 1u);
  Elements()->Supprimer(p);
  // The copy's row is still there to be read, and its source number is 0, which means no source.
  EXPECT_EQ(
      Base->XiRelationCahierDeTexteElement()->Article(l[0]).NumeroRelationDossierProgressionElement,
      0u);
}

// Two elements copied into a week without entry: the entry made, each copy
// linked back with its documents; again, the earlier copies replaced.
TEST_F(RelationsCahierProgression, AffecterAuCoursEtSemaine) {
  const uint32_t c = Contenu(u"Cours", u"texte"), h = Travail(u"exercice");
  const uint32_t pc = Placer(Fractions, tGECDT_ContenuDeCours, c);
  const uint32_t ph = Placer(Fractions, tGECDT_TravailAFaire, h);
  uint32_t n = 0;
  // Attached to the source homework only; the copy has to get a link of its own.
  Documents()->Creer(Document(u"fiche"), tGECDT_TravailAFaire, h, n);
  TXiRelationCahierDeTexteElement* t = Base->XiRelationCahierDeTexteElement();
  // Both passes make the same call. The first finds no entry in week 9 and no copies; the second
  // finds both and must end with the same content.
  for (int LFois = 0; LFois < 2; ++LFois) {
    SCOPED_TRACE(LFois);
    Elements()->AffecterAuCoursEtSemaine(Professeur, Cours, 9, TDateTime(45000.0),
                                         tOTC_DossierSousDossierTitre, TArticles{pc, ph});
    // 0 is the answer when the course has no entry for that week, hence the assertion before e is
    // used.
    const uint32_t e = Base->XiCahierDeTexte()->ChercherCahierDeTexte(Cours, 9);
    ASSERT_NE(e, 0u);
    const TArticles l = t->ListerRelationsDuCahierDeTexte(e);
    // Still 2 on the second pass: copies added to the earlier ones would make 4.
    ASSERT_EQ(l.size(), 2u);
    for (uint32_t r : l) {
      const TypeRelationCahierDeTexteElement& x = t->Article(r);
      const bool LContenu = x.GenreElementCDT == tGECDT_ContenuDeCours;
      // The link back leads to the placement in the folder (pc or ph), not to the source element
      // (c or h).
      EXPECT_EQ(x.NumeroRelationDossierProgressionElement, LContenu ? pc : ph);
      if (LContenu) {
        EXPECT_EQ(Base->XiContenuDeCours()->Article(x.NumeroElementCDT).Titre,
                  u"Chapitre - Fractions : Cours");
      } else {
        // The date given to the call ends up on the homework copy.
        EXPECT_EQ(Base->XiTravailAFaire()->Article(x.NumeroElementCDT).Date.Valeur, 45000.0);
        // Counted on the copy's own number, so the link of the source homework h does not enter
        // into it.
        EXPECT_EQ(Base->XiRelationDocumentJointTAF()
                      ->ListerRelationsDeLElement(x.NumeroElementCDT, tGECDT_TravailAFaire)
                      .size(),
                  1u);
      }
    }
    // Nothing is deleted on the first pass (2 * 0). On the second, the old content and the old
    // homework each go through their service, which makes 2.
    EXPECT_EQ(Contenus->Supprimes.size() + Travaux->Supprimes.size(), size_t(2 * LFois));
  }
  // The teacher is checked too: number 0 is refused, although the course and the element exist.
  EXPECT_EQ(Refus([&] {
              Elements()->AffecterAuCoursEtSemaine(0, Cours, 9, TDateTime(0), 0, TArticles{pc});
            }),
            "Article inexistant");
}

// The copy titles, by option; a folder without title adds nothing.
TEST_F(RelationsCahierProgression, TitresDesCopies) {
  // A sibling of Fractions under Chapitre, so that the same options can be compared with and
  // without a sub-folder title.
  const uint32_t LSansTitre = Dossier(u"", 0);
  uint32_t n = 0;
  Arbre()->Creer(Chapitre, LSansTitre, n);
  struct TCas {
    uint32_t Dossier;
    uint32_t Option;
    const char16_t* Titre;
  };
  // An empty title takes its separator with it: with the full path, the untitled folder gives
  // "Chapitre - T", with no " : " left over.
  const TCas LCas[] = {
      {Fractions, tOTC_Titre, u"T"},
      {Fractions, tOTC_SousDossierTitre, u"Fractions : T"},
      {Fractions, tOTC_DossierSousDossierTitre, u"Chapitre - Fractions : T"},
      {LSansTitre, tOTC_SousDossierTitre, u"T"},
      {LSansTitre, tOTC_DossierSousDossierTitre, u"Chapitre - T"},
  };
  // Each case has its own week, from 10 on, so each copy lands in a new entry and is the only
  // content there.
  int32_t LSemaine = 10;
  for (const TCas& k : LCas) {
    SCOPED_TRACE(VersUtf8(UString(k.Titre)));
    const uint32_t p = Placer(k.Dossier, tGECDT_ContenuDeCours, Contenu(u"T"));
    Elements()->AffecterAuCoursEtSemaine(Professeur, Cours, LSemaine, TDateTime(0), k.Option,
                                         TArticles{p});
    // The increment comes after the value is used, so the search is in the week just filled and
    // the next case takes the following one.
    const uint32_t e = Base->XiCahierDeTexte()->ChercherCahierDeTexte(Cours, LSemaine++);
    // This list gives the numbers of the elements, not of the placements, so l[0] is read straight
    // from the contents table.
    const TArticles l =
        Base->XiRelationCahierDeTexteElement()->ListerElementsDuCahierDeTexteEtDuGenre(
            e, tGECDT_ContenuDeCours);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(Base->XiContenuDeCours()->Article(l[0]).Titre, k.Titre);
  }
}

// A teacher's connection changes the teachers of a progression he owns
// only; in process, anyone may.
TEST_F(RelationsCahierProgression, ProprietairesDUneProgression) {
  const uint32_t LAutre = NouveauProfesseur(u"P2"), LTroisieme = NouveauProfesseur(u"P3");
  uint32_t LProprietaire = 0, n = 0;
  // Made before any connection is opened, which is how the progression gets its first owner.
  Professeurs()->Creer(Progression, Professeur, true, LProprietaire);
  {
    // The connection lasts as long as this block. P2 is not linked to the progression at all here.
    essai_connexion::TSousConnexion c(essai_connexion::TGenreConnexion::Professeur,
                                      Base->XiProfesseur()->GetIdent(LAutre));
    // P2 may not make himself an owner, which would otherwise get him past the rule.
    EXPECT_EQ(Refus([&] { Professeurs()->Creer(Progression, LAutre, true, n); }),
              "Seul un propriétaire de la progression peut en modifier les professeurs");
    // Nor may he take the ownership away from P1.
    EXPECT_EQ(Refus([&] { Professeurs()->ModifierPropriete(LProprietaire, false); }),
              "Seul un propriétaire de la progression peut en modifier les professeurs");
    EXPECT_TRUE(Base->XiRelationProgressionProfesseur()->Article(LProprietaire).Proprietaire);
  }
  {
    essai_connexion::TSousConnexion c(essai_connexion::TGenreConnexion::Professeur,
                                      Base->XiProfesseur()->GetIdent(Professeur));
    // The same kind of change is accepted from P1, who owns the progression; P2 joins without
    // ownership.
    Professeurs()->CreerTableau(Progression, TArticles{LAutre}, false, OOT_AnnulerSiErreur);
  }
  // Both connections are closed here, so the ownership rule does not apply.
  Professeurs()->Creer(Progression, LTroisieme, false, n);
  // P1, P2 and P3, one row each: the refused attempts left nothing behind.
  EXPECT_EQ(
      Base->XiRelationProgressionProfesseur()->ListerRelationsDeLaProgression(Progression).size(),
      3u);
}

}  // namespace
}  // namespace essai_relations_cahier_progression
}  // namespace tessaron
