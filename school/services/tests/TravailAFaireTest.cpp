// The homework's copy into another entry over a small school: its quiz
// run goes along on the copy's placement with its settings and without
// its assessment; a run the quiz-run service refuses again leaves no copy.
// A folder's homework given to placed courses over weeks, due at the next
// lesson, given again in place of the earlier copy; the dates cut to the
// day; the due date of an entry and the homework's deletion with what
// hangs on it; the visas of entries, whose authors are those the base file
// keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/tests/CahierDeTexteEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_travail_a_faire {
namespace {

using essai::Refus;
using essai_structure::TEcoleEssai;

// Drives the homework service, and the visa service beside it, over real tables: a test prepares
// entries, folders and homework, makes one call, then reads the tables back. This fixture uses
// courses left at their defaults and serves the copy of a quiz run. The second one,
// TravauxDeDossier, builds on a school whose courses have lessons, which the due dates need.
// Refusals pass through Refus, which answers the error's text or "(rien)", and are followed by a
// look for anything left behind.
class TravauxAFaire : public ::testing::Test {
 protected:
  TravauxAFaire() : S(E.Service<IServiceTravailAFaire>()) {}
  // Releases the service while the school still exists.
  ~TravauxAFaire() override { S = nullptr; }

  TBaseXiSco* B() { return &*E.Base; }
  // An entry of a course of its own, in week 5.
  uint32_t Entree() {
    TypeCours k;
    B()->XiCours()->ValeursParDefaut(k);
    TypeCahierDeTexte c;
    B()->XiCahierDeTexte()->ValeursParDefaut(c);
    c.NumeroCours = E.Refs.Creer(B()->XiCours(), k);
    // Emptied before week 5 is added, so that the entry covers that week alone whatever the
    // default domain holds.
    c.Domaine.Vider();
    c.Domaine.AjouterSemaine(5);
    return E.Refs.Creer(B()->XiCahierDeTexte(), c);
  }
  // An entry does not hold its homework directly: each placement row of the homework kind is
  // followed to the number of its element.
  std::vector<uint32_t> Travaux(uint32_t ACahier) {
    std::vector<uint32_t> r;
    TXiRelationCahierDeTexteElement* t = B()->XiRelationCahierDeTexteElement();
    for (uint32_t x : t->ListerRelationsDuCahierDeTexteEtDuGenre(ACahier, tGECDT_TravailAFaire))
      r.push_back(t->GetNumeroElementCDT(x));
    return r;
  }

  // Declared before S, which is initialised from it.
  TEcoleEssai E;
  IPtr<IServiceTravailAFaire> S;
};

TEST_F(TravauxAFaire, LaCopieEmporteSonExecution) {
  const uint32_t e = Entree(), f = Entree();
  uint32_t t = 0, r = 0;
  // t is the homework and r its placement in the entry. The quiz run is tied to r, not to t.
  S->CreerDeCahierDeTexte(e, G2_AFaire, u"exercice", TDateTime(45000), t, r);
  TypeQCM q;
  B()->XiQCM()->InitialiserArticle(&q);
  q.Libelle = u"Quiz";
  TypeExecutionQCM x;
  B()->XiExecutionQCM()->InitialiserArticle(&x);
  x.NumeroQCM = E.Refs.Creer(B()->XiQCM(), q);
  x.DateDebutPublication = 45000;
  x.DateFinPublication = 45100;
  x.ModeQuestionnaire = MQZ_NoteInformative;
  // A real assessment on the source, without which finding 0 on the copy would prove nothing.
  x.NumeroDevoir = lignes_devoirs_essai::Devoir(B(), E.Refs);
  x.NumeroRelationCDTElement = r;
  x.AutoriserLaNavigation = true;
  x.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
  x.DureeMaxQCM = TypeDuree(0.01);
  x.MelangerLesQuestions = x.MelangerLesReponses = x.RessentiRepondant = true;
  x.NombreQuestionsSoumises = 3;
  x.PublierCorrige = true;
  const uint32_t a = E.Refs.Creer(B()->XiExecutionQCM(), x);

  uint32_t c = 0;
  // The first flag asks for a new due date and the second for the pupils; both are off here.
  S->CopierSurCahierDeTexte(t, f, false, false, c);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Travaux(f), std::vector<uint32_t>{c});
  uint32_t LPlacement = 0;
  // Finds the run from the homework and also answers the placement it hangs on, to be compared
  // with the one stored in the run.
  const uint32_t k = B()->XiExecutionQCM()->ExecutionDeTravail(c, &LPlacement);
  ASSERT_NE(k, 0u);
  // A run of its own: the source's must not be moved over to the copy.
  ASSERT_NE(k, a);
  const TypeExecutionQCM &y = B()->XiExecutionQCM()->Article(k),
                         &o = B()->XiExecutionQCM()->Article(a);
  EXPECT_EQ(y.NumeroRelationCDTElement, LPlacement);
  // The assessment is the one field expected to differ besides the placement; everything compared
  // below is carried over as it is.
  EXPECT_EQ(y.NumeroDevoir, 0u);
  EXPECT_EQ(y.NumeroQCM, o.NumeroQCM);
  EXPECT_EQ(y.DateDebutPublication.Valeur, o.DateDebutPublication.Valeur);
  EXPECT_EQ(y.DateFinPublication.Valeur, o.DateFinPublication.Valeur);
  EXPECT_EQ(y.ModeQuestionnaire, o.ModeQuestionnaire);
  EXPECT_EQ(y.AutoriserLaNavigation, o.AutoriserLaNavigation);
  EXPECT_EQ(y.ModeDiffusionCorrige, o.ModeDiffusionCorrige);
  EXPECT_FALSE(y.DureeMaxQCM != o.DureeMaxQCM);
  EXPECT_EQ(y.MelangerLesQuestions, o.MelangerLesQuestions);
  EXPECT_EQ(y.MelangerLesReponses, o.MelangerLesReponses);
  EXPECT_EQ(y.RessentiRepondant, o.RessentiRepondant);
  EXPECT_EQ(y.NombreQuestionsSoumises, o.NombreQuestionsSoumises);
  EXPECT_EQ(y.PublierCorrige, o.PublierCorrige);
  // The source's run is still tied to its first placement.
  EXPECT_EQ(B()->XiExecutionQCM()->Article(a).NumeroRelationCDTElement, r);

  // Graded, the run wants an assessment the copy does not give it.
  TypeExecutionQCM LNotee = B()->XiExecutionQCM()->Article(a);
  // The source run still has its assessment, so it is valid itself. Its copy would be graded with
  // assessment 0, which is what gets refused.
  LNotee.ModeQuestionnaire = MQZ_NoteDevoir;
  B()->XiExecutionQCM()->Modifier(a, LNotee);
  const uint32_t g = Entree();
  EXPECT_EQ(Refus([&] { S->CopierSurCahierDeTexte(t, g, false, false, c); }), "Article inexistant");
  // c held the number of the first copy, so the 0 was written by the refused call.
  EXPECT_EQ(c, 0u);
  // The homework and its placement are made before the run is refused, and must go with it.
  EXPECT_TRUE(Travaux(g).empty());
}

// The base's own homework and visa services over entries of placed courses.
using essai_cahier_de_texte::Semaines;
using essai_structure::InscrireDouble;
using essai_structure::TDouble;

// Documents (a later subsystem's, with their external files): a deletion
// noted with its files flag, then made in the tables.
class TDocumentsEssai : public TDouble, public TNonApplicable_IServiceDocumentJoint {
 public:
  TS_CLASSE(TDocumentsEssai, TDouble)
  TS_INTERFACES(IServiceDocumentJoint)
  using TDouble::TDouble;
  // Noted first, because a failure asked of the journal is raised there, before a table is
  // touched. The links are then deleted ahead of the document they point to. The last flag is
  // ignored.
  void Supprimer(uint32_t d, bool AFichier, bool) override {
    J->Noter("DocumentJoint.Supprimer " + N(d) + (AFichier ? " avec fichier" : ""));
    for (uint32_t r : B->XiRelationDocumentJointTAF()->ListerRelationsDuDocument(d))
      B->XiRelationDocumentJointTAF()->Supprimer(r);
    B->XiDocumentJoint()->Supprimer(d);
  }
};

// Adds to the textbook school the two services under test and helpers to build folder homework and
// to find its copies.
class TravauxDeDossier : public essai_cahier_de_texte::TEcoleCahiers {
 protected:
  TravauxDeDossier()
      : TEcoleCahiers(false),
        T(E.Service<IServiceTravailAFaire>()),
        V(E.Service<IServiceVisaCahierDeTexte>()) {}
  // Both services are given up before the base class destroys the school they come from.
  ~TravauxDeDossier() override {
    T = nullptr;
    V = nullptr;
  }

  // A homework of a progression folder, with a document; answers the
  // homework, its folder placement in APlacement.
  uint32_t TravailDeDossier(uint32_t& APlacement, uint32_t& ADocument) {
    // Builds the chain from the top, each row needing the number of the one above: progression,
    // folder, homework, then the document linked to the homework.
    TypeProgression p;
    B()->XiProgression()->ValeursParDefaut(p);
    p.Titre = u"Progression";
    p.NumeroMatiere = Matiere;
    p.NumeroNiveau = E.Niveau(OCN_Pre_6EME);
    TypeDossierProgression d;
    B()->XiDossierProgression()->ValeursParDefaut(d);
    d.NumeroProgression = E.Refs.Creer(B()->XiProgression(), p);
    d.Titre = u"Chapitre";
    d.Ordre = 1;
    const uint32_t LDossier = E.Refs.Creer(B()->XiDossierProgression(), d);
    uint32_t t = 0;
    T->CreerDeDossierProgression(LDossier, Prof(), G1_AApprendre, u"Leçon", t);
    // The text passed at the creation becomes the title; the label is set apart, so that a copy
    // can be checked on both.
    T->ModifierLibelle(t, u"apprendre la leçon");
    // The creation answers the homework only, so its placement in the folder is looked up. The
    // copies made in entries are recognised by this number.
    APlacement = B()->XiRelationDossierProgressionElement()->ChercherRelationDeLElement(
        tGECDT_TravailAFaire, t);
    TypeDocumentJoint j;
    B()->XiDocumentJoint()->ValeursParDefaut(j);
    j.NumeroProfesseur = Prof();
    ADocument = E.Refs.Creer(B()->XiDocumentJoint(), j);
    uint32_t r = 0;
    E.Service<IServiceRelationDocumentJointTAF>()->Creer(ADocument, tGECDT_TravailAFaire, t, r);
    return t;
  }
  // The two lists go in step: the first set of weeks is for the first course, the second for the
  // second.
  TypeCoursDomaine Donner(std::vector<uint32_t> ACours, std::vector<TypeDomaine> ASemaines) {
    return TypeCoursDomaine{std::move(ACours), std::move(ASemaines)};
  }
  // The entry's homework taken from the folder element.
  std::vector<uint32_t> CopiesDe(uint32_t ACahier, uint32_t APlacement) {
    // Keeps the placements that remember APlacement as their origin, so homework written in the
    // entry or taken from another folder element is left out.
    std::vector<uint32_t> r;
    TXiRelationCahierDeTexteElement* t = B()->XiRelationCahierDeTexteElement();
    for (uint32_t x : t->ListerRelationsDuCahierDeTexteEtDuGenre(ACahier, tGECDT_TravailAFaire))
      if (t->GetNumeroRelationDossierProgressionElement(x) == APlacement)
        r.push_back(t->GetNumeroElementCDT(x));
    return r;
  }
  // A document of its own attached to each of the homework.
  uint32_t Joindre(std::vector<uint32_t> ATravaux) {
    // One document and one link for each homework given: with two homework it is shared, with one
    // it is that homework's own.
    TypeDocumentJoint j;
    B()->XiDocumentJoint()->ValeursParDefaut(j);
    j.NumeroProfesseur = Prof();
    const uint32_t d = E.Refs.Creer(B()->XiDocumentJoint(), j);
    for (uint32_t t : ATravaux) {
      uint32_t r = 0;
      E.Service<IServiceRelationDocumentJointTAF>()->Creer(d, tGECDT_TravailAFaire, t, r);
    }
    return d;
  }
  double Date(uint32_t ATravail) { return B()->XiTravailAFaire()->Article(ATravail).Date.Valeur; }
  // The lesson's date as the base computes it, so that expected due dates follow the timetable and
  // are not written as fixed days.
  double Lecon(uint32_t ACahier) {
    return B()->RequetesCahierDeTexte()->DateCahierDeTexte(ACahier).Valeur;
  }

  IPtr<IServiceTravailAFaire> T;
  IPtr<IServiceVisaCahierDeTexte> V;
};

TEST_F(TravauxDeDossier, DonnerAuxSemainesPuisDeNouveauRemplaceLesCopies) {
  const uint32_t K = CoursEnseigne();
  uint32_t P = 0, LDocument = 0;
  const uint32_t LSource = TravailDeDossier(P, LDocument);
  // Week 5 has an entry beforehand and week 6 has none, so one call covers both an entry reused
  // and an entry created.
  const uint32_t E5 = Entree(K, 5);
  // The visa gives the entry something to keep. Without it, removing the only homework could take
  // the entry away during the second call.
  const uint32_t LVisa = Viser(E5, GIA_Inspecteur, Individu(GIA_Inspecteur));
  T->AffecterAuCoursEtDomaine(0, LSource, Donner({K}, {Semaines(5, 6)}));
  const uint32_t E6 = B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 6);
  ASSERT_NE(E6, 0u) << "a week without entry gets one";
  const std::vector<uint32_t> c5 = CopiesDe(E5, P), c6 = CopiesDe(E6, P);
  ASSERT_EQ(c5.size(), 1u);
  ASSERT_EQ(c6.size(), 1u);
  const TypeTravailAFaire& LCopie = B()->XiTravailAFaire()->Article(c5[0]);
  EXPECT_EQ(LCopie.Libelle, u"apprendre la leçon");
  EXPECT_EQ(LCopie.GenreTAF, G1_AApprendre);
  EXPECT_EQ(
      B()->XiRelationDocumentJointTAF()->ListerDocumentsDeLElement(c6[0], tGECDT_TravailAFaire),
      std::vector<uint32_t>{LDocument});
  // Due at the lesson after the week's, a week later with one lesson a week.
  ASSERT_NE(Date(c5[0]), 0);
  // If week 5's lesson is on day d, its copy is due on d + 7, the lesson of week 6. The copy in
  // week 6 is due one lesson further, on d + 14.
  EXPECT_EQ(Date(c5[0]), Lecon(E5) + 7);
  EXPECT_EQ(Date(c6[0]), Lecon(E5) + 14);

  // The Ident is kept rather than the number, since a freed number can be taken again by the new
  // copy.
  const uint32_t LIdent5 = B()->XiTravailAFaire()->GetIdent(c5[0]);
  // Exactly the same call again, so the copies of the first one are found by their folder
  // placement and replaced.
  T->AffecterAuCoursEtDomaine(0, LSource, Donner({K}, {Semaines(5, 6)}));
  ASSERT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(E5)) << "the entry stays with its visa";
  EXPECT_TRUE(B()->XiVisaCahierDeTexte()->ArticleExiste(LVisa));
  EXPECT_EQ(B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 6), E6);
  const std::vector<uint32_t> d5 = CopiesDe(E5, P);
  ASSERT_EQ(d5.size(), 1u);
  EXPECT_NE(B()->XiTravailAFaire()->GetIdent(d5[0]), LIdent5) << "a fresh copy";
  EXPECT_EQ(CopiesDe(E6, P).size(), 1u);
  // Five would mean that the first two copies had survived beside the new ones.
  EXPECT_EQ(B()->XiTravailAFaire()->GetNumerosArticles().size(), 3u)
      << "the source and one copy a week";
  // Neither call duplicates the document: a copy gets a link to it, and the deletion of the old
  // copies must not take it away.
  EXPECT_EQ(B()->XiDocumentJoint()->GetNumerosArticles().size(), 1u) << "the document shared";
}

// A homework outside any folder is copied, and neither its earlier copies
// nor the entry's own homework are taken for copies of it.
TEST_F(TravauxDeDossier, HorsDossierRienNEstRemplace) {
  const uint32_t K = CoursEnseigne();
  const uint32_t E5 = Entree(K, 5);
  // Like the copies of a homework outside any folder, this one has no folder placement. Matching
  // copies on a placement of 0 would delete it.
  const uint32_t LPropre = Travail(E5, u"écrit dans l'entrée");
  uint32_t t = 0;
  T->Creer(u"libre", TDateTime(45000), G2_AFaire, t);
  T->AffecterAuCoursEtDomaine(0, t, Donner({K}, {Semaines(5, 5)}));
  // Without a folder placement nothing ties the first copy to its source, so the second call adds
  // one more.
  T->AffecterAuCoursEtDomaine(0, t, Donner({K}, {Semaines(5, 5)}));
  // The entry's own homework plus one copy for each of the two calls.
  EXPECT_EQ(ElementsDe(E5, tGECDT_TravailAFaire).size(), 3u);
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(LPropre));
}

// A course not placed ends the call, the copies made for the courses
// before it undone.
TEST_F(TravauxDeDossier, UnCoursNonPlaceAnnuleTout) {
  // The good course comes first in the list, so that there is work to undo when the second one is
  // refused.
  const uint32_t K = CoursEnseigne();
  const uint32_t LAPoser = Cours([](TypeCours& k) { k.Etat = TypeEtatCours::APoser; });
  uint32_t P = 0, LDocument = 0;
  const uint32_t LSource = TravailDeDossier(P, LDocument);
  const size_t LAvant = B()->XiTravailAFaire()->GetNumerosArticles().size();
  // A course that exists but waits to be placed and a number that is no course end with the same
  // message.
  for (uint32_t LFautif : {LAPoser, 999u}) {
    SCOPED_TRACE(LFautif);
    EXPECT_EQ(Refus([&] {
                T->AffecterAuCoursEtDomaine(0, LSource,
                                            Donner({K, LFautif}, {Semaines(5, 5), Semaines(5, 5)}));
              }),
              "TAF affecté à cours non placé");
    // The entry created for K in week 5 is undone too, not just the homework put in it.
    EXPECT_EQ(B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 5), 0u);
    EXPECT_EQ(B()->XiTravailAFaire()->GetNumerosArticles().size(), LAvant);
  }
}

// The course runs weeks 1 to 40, one lesson a week: homework written in
// week 5 falls due at week 6's lesson, in week 40 at that lesson itself.
TEST_F(TravauxDeDossier, LEcheanceEstLaLeconSuivanteOuLaLeconElleMeme) {
  const uint32_t K = CoursEnseigne();
  const uint32_t E5 = Entree(K, 5), E40 = Entree(K, 40), LSource = Travail(Entree(K, 9), u"ex");
  // The second case expects this very date. Were it 0, a copy left without a date would pass.
  ASSERT_NE(Lecon(E40), 0);
  const struct {
    const char* Nom;
    uint32_t Cahier;
    double Attendue;
  } LCas[] = {{"the next lesson", E5, Lecon(E5) + 7}, {"no later lesson", E40, Lecon(E40)}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    uint32_t LDatee = 0, LGardee = 0;
    // The same copy is made twice into the same entry, with only the date flag changed: true
    // computes the due date from the entry's lesson, false keeps the source's.
    T->CopierSurCahierDeTexte(LSource, c.Cahier, true, false, LDatee);
    T->CopierSurCahierDeTexte(LSource, c.Cahier, false, false, LGardee);
    EXPECT_EQ(Date(LDatee), c.Attendue);
    EXPECT_EQ(Date(LGardee), 45000) << "the source's date";
  }

  // Every homework of the entry gets its due date; an entry without
  // homework is left alone.
  const uint32_t E7 = Entree(K, 7);
  std::vector<uint32_t> LTrois;
  for (const char16_t* l : {u"a", u"b", u"c"}) LTrois.push_back(Travail(E7, l));
  // One of the three starts from another date, to show that the earlier date plays no part.
  T->ModifierDate(LTrois[1], TDateTime(46000));
  T->ActualiserDatesTAFDeCahierDeTexte(E7);
  for (uint32_t t : LTrois) EXPECT_EQ(Date(t), Lecon(E7) + 7);
  const uint32_t E8 = Entree(K, 8);
  EXPECT_EQ(Refus([&] { T->ActualiserDatesTAFDeCahierDeTexte(E8); }), "(rien)");
  // An entry without homework is accepted in silence, but the number 0 is no entry and is refused.
  EXPECT_EQ(Refus([&] { T->ActualiserDatesTAFDeCahierDeTexte(0); }), "Article inexistant");
}

// A deleted homework takes its pupils, the documents no other element
// uses (a shared one only loses the link; the documents' service removes
// the file) and the entry it leaves empty; a failure on the way leaves it
// all.
TEST_F(TravauxDeDossier, LaSuppressionPrendCeQuiPendAuTravail) {
  // Takes the place of the documents' service for the deletions below. It writes to the school's
  // journal, where a failure can be asked for.
  InscrireDouble<IServiceDocumentJoint, TDocumentsEssai>(&E.Proxies, B(), &E.Journal);
  const uint32_t K = CoursEnseigne();
  // E5 will hold nothing but the homework to delete, while E6 also gets a content: one must
  // disappear with its homework and the other must stay.
  const uint32_t E5 = Entree(K, 5), E6 = Entree(K, 6);
  const uint32_t LSeul = Travail(E5, u"seul dans l'entrée");
  const uint32_t LVoisin = Travail(E6, u"à côté d'un contenu");
  Contenu(E6, u"Chapitre");
  // LPartage has two links and LPropre one, so deleting LSeul leaves the first in use and the
  // second without any.
  const uint32_t LPartage = Joindre({LSeul, LVoisin}), LPropre = Joindre({LSeul});
  TypeEleve x;
  B()->XiEleve()->ValeursParDefaut(x);
  x.Nom = u"ELEVE";
  uint32_t LRealise = 0;
  E.Service<IServiceRelationTravailAFaireEleve>()->Creer(E.Refs.Creer(B()->XiEleve(), x), LSeul,
                                                         TDateTime(45001), LRealise);
  ASSERT_NE(LRealise, 0u);

  const std::string LDuPropre = "DocumentJoint.Supprimer " + std::to_string(LPropre);
  // Only the line ending in "avec fichier" fails. The later call without the files flag notes the
  // shorter line and goes through.
  E.Journal.Echecs.insert(LDuPropre + " avec fichier");
  EXPECT_EQ(Refus([&] { T->Supprimer(LSeul, true); }), "refusé par le double");
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(LSeul));
  EXPECT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(E5));
  EXPECT_TRUE(B()->XiRelationTravailAFaireEleve()->ArticleExiste(LRealise));
  // Both links of the shared document are back or were never removed: the refusal of the other
  // document undoes the whole deletion.
  EXPECT_EQ(B()->XiRelationDocumentJointTAF()->ListerRelationsDuDocument(LPartage).size(), 2u);

  T->Supprimer(LSeul, false);
  // The refused attempt stays in the journal before the successful one. LPartage appears in
  // neither, since LVoisin still uses it.
  EXPECT_EQ(E.Journal.De("DocumentJoint."),
            (std::vector<std::string>{LDuPropre + " avec fichier", LDuPropre}));
  EXPECT_FALSE(B()->XiTravailAFaire()->ArticleExiste(LSeul));
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(E5)) << "left empty";
  EXPECT_FALSE(B()->XiRelationTravailAFaireEleve()->ArticleExiste(LRealise));
  EXPECT_FALSE(B()->XiDocumentJoint()->ArticleExiste(LPropre));
  ASSERT_TRUE(B()->XiDocumentJoint()->ArticleExiste(LPartage));
  EXPECT_EQ(B()->XiRelationDocumentJointTAF()->ListerRelationsDuDocument(LPartage).size(), 1u);

  // LVoisin held the last link, so this time the shared document goes as well, with the files flag
  // handed on.
  T->Supprimer(LVoisin, true);
  EXPECT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(E6)) << "its content stays";
  EXPECT_EQ(E.Journal.De("DocumentJoint.").back(),
            "DocumentJoint.Supprimer " + std::to_string(LPartage) + " avec fichier")
      << "now used nowhere";
  // The number freed by the first deletion is refused, not passed over in silence.
  EXPECT_EQ(Refus([&] { T->Supprimer(LSeul, false); }), "Article inexistant");
}

// A copy into another entry shares the source's documents and takes its
// pupils, with their completion dates, only when asked.
TEST_F(TravauxDeDossier, LaCopieDansUneEntreePrendSesElevesSurDemande) {
  const uint32_t K = CoursEnseigne();
  const uint32_t LSource = Travail(Entree(K, 5), u"exercice"), E6 = Entree(K, 6);
  const uint32_t LDocument = Joindre({LSource});
  TypeEleve x;
  B()->XiEleve()->ValeursParDefaut(x);
  x.Nom = u"ELEVE";
  const uint32_t LEleve = E.Refs.Creer(B()->XiEleve(), x);
  uint32_t LRealise = 0;
  // The half day is there on purpose: the copy must keep the time of completion, unlike a
  // homework's own date, which is cut to the day.
  E.Service<IServiceRelationTravailAFaireEleve>()->Creer(LEleve, LSource, TDateTime(45001.5),
                                                         LRealise);
  TXiRelationTravailAFaireEleve* te = B()->XiRelationTravailAFaireEleve();
  // Both copies go into the same entry and differ by the pupils' flag alone; the documents are
  // expected either way.
  for (const bool LEleves : {false, true}) {
    SCOPED_TRACE(LEleves);
    uint32_t c = 0;
    T->CopierSurCahierDeTexte(LSource, E6, false, LEleves, c);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(B()->XiRelationDocumentJointTAF()->ListerDocumentsDeLElement(c, tGECDT_TravailAFaire),
              std::vector<uint32_t>{LDocument});
    const std::vector<uint32_t> l = te->ListerRelationsDuTravailAFaire(c);
    ASSERT_EQ(l.size(), LEleves ? 1u : 0u);
    if (l.empty()) continue;
    EXPECT_EQ(te->Article(l[0]).NumeroEleve, LEleve);
    EXPECT_EQ(te->Article(l[0]).DateRealisation.Valeur, 45001.5);
  }
  // The pupil is copied and not moved: the source keeps its own link.
  EXPECT_EQ(te->ListerRelationsDuTravailAFaire(LSource).size(), 1u);
}

// A number that designates no homework, entry or folder: "Article
// inexistant", the out numbers 0 and nothing written.
TEST_F(TravauxDeDossier, UnNumeroInconnuNEcritRien) {
  const uint32_t E5 = Entree(CoursEnseigne(), 5);
  uint32_t P = 0, LDocument = 0;
  // A valid homework for the cases where only the target is wrong, as the folder below serves
  // those where only the homework is.
  const uint32_t LSource = TravailDeDossier(P, LDocument);
  const uint32_t LDossier =
      B()->XiRelationDossierProgressionElement()->Article(P).NumeroDossierProgression;
  const uint32_t X = 999, LProf = Prof();
  // 77 is a mark: an out number still at 77 was not written by the call.
  uint32_t n = 77, r = 77;
  // Sorties: the numbers the call answers (n, then r), 0 on a refusal.
  const struct {
    const char* Nom;
    int Sorties;
    std::function<void()> Appel;
  } LCas[] = {
      {"an entry to write in", 2,
       [&] { T->CreerDeCahierDeTexte(X, G2_AFaire, u"x", TDateTime(45000), n, r); }},
      {"a folder to write in", 1,
       [&] { T->CreerDeDossierProgression(X, LProf, G2_AFaire, u"x", n); }},
      {"a homework to copy into an entry", 1,
       [&] { T->CopierSurCahierDeTexte(X, E5, true, true, n); }},
      {"an entry to copy into", 1, [&] { T->CopierSurCahierDeTexte(LSource, X, false, false, n); }},
      {"a homework to copy into a folder", 1,
       [&] { T->CopierSurDossierProgression(X, LDossier, LProf, n); }},
      {"a folder to copy into", 1, [&] { T->CopierSurDossierProgression(LSource, X, LProf, n); }},
      {"a homework to lay out", 0,
       [&] {
         // With no course to go through, the refusal can come only from the check of the homework
         // itself.
         T->AffecterAuCoursEtDomaine(0, X, TypeCoursDomaine{{}, {}});
       }},
      {"an entry to redate", 0, [&] { T->ActualiserDatesTAFDeCahierDeTexte(X); }},
      {"a homework to delete", 0, [&] { T->Supprimer(X, true); }},
  };
  // Adds up the rows of homework, entries, both kinds of placement and document links, so that a
  // row left in one of them shows.
  const auto Compte = [this] {
    return B()->XiTravailAFaire()->NbArticles() + B()->XiCahierDeTexte()->NbArticles() +
           B()->XiRelationCahierDeTexteElement()->NbArticles() +
           B()->XiRelationDossierProgressionElement()->NbArticles() +
           B()->XiRelationDocumentJointTAF()->NbArticles();
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    n = r = 77;
    const int32_t LAvant = Compte();
    EXPECT_EQ(Refus(c.Appel), "Article inexistant");
    EXPECT_EQ(Compte(), LAvant);
    // A call with one out number must set n to 0 and leave r at 77; one with two sets both to 0;
    // one with none leaves both at 77.
    EXPECT_EQ(n, c.Sorties >= 1 ? 0u : 77u);
    EXPECT_EQ(r, c.Sorties == 2 ? 0u : 77u);
  }
}

TEST_F(TravauxDeDossier, LesDatesCoupeesAuJourSaufLEnregistrementEntier) {
  const double LJour = 45730, LHeure = 16.5 / 24;  // 14 March 2025, 16:30
  uint32_t t = 0;
  T->Creer(u"exercice", TDateTime(LJour + LHeure), G2_AFaire, t);
  EXPECT_EQ(Date(t), LJour);
  // A day later, to tell the setter's own cut from the one made at the creation.
  T->ModifierDate(t, TDateTime(LJour + 1 + LHeure));
  EXPECT_EQ(Date(t), LJour + 1);
  TypeTravailAFaire LRecu = B()->XiTravailAFaire()->Article(t);
  // The call must find the row by its number t and not by this Ident, which it fills in on return,
  // as the last line checks.
  LRecu.Ident = 0;
  LRecu.Date = TDateTime(LJour + LHeure);
  T->Modifier(t, LRecu);
  EXPECT_EQ(Date(t), LJour + LHeure) << "a whole record is written as received";
  EXPECT_EQ(LRecu.Ident, B()->XiTravailAFaire()->GetIdent(t));
}

// Copied into another folder: kind, text and title, the documents shared;
// no date.
TEST_F(TravauxDeDossier, LaCopieDansUnDossierNAPasDeDate) {
  uint32_t P = 0, LDocument = 0;
  const uint32_t LSource = TravailDeDossier(P, LDocument);
  // The folder homework is given a date first, so that the 0 found on the copy means the date was
  // dropped.
  T->ModifierDate(LSource, TDateTime(45730));
  const uint32_t LDossier =
      B()->XiRelationDossierProgressionElement()->Article(P).NumeroDossierProgression;
  uint32_t c = 0;
  T->CopierSurDossierProgression(LSource, LDossier, Prof(), c);
  ASSERT_NE(c, 0u);
  const TypeTravailAFaire& x = B()->XiTravailAFaire()->Article(c);
  EXPECT_EQ(x.Date.Valeur, 0);
  EXPECT_EQ(x.Libelle, u"apprendre la leçon");
  // Title and label are checked apart, since the source holds a different text in each.
  EXPECT_EQ(x.Titre, u"Leçon");
  EXPECT_EQ(B()->XiRelationDocumentJointTAF()->ListerDocumentsDeLElement(c, tGECDT_TravailAFaire),
            std::vector<uint32_t>{LDocument});
}

TEST_F(TravauxDeDossier, UnVisaParPersonneEtParEntree) {
  const uint32_t K = CoursEnseigne();
  const uint32_t E5 = Entree(K, 5), E6 = Entree(K, 6);
  const uint32_t LPersonnel = Individu(GIA_Personnel), LInspecteur = Individu(GIA_Inspecteur);
  const double LMoment = 45730 + 10.25 / 24;  // 14 March 2025, 10:15
  uint32_t v1 = 0, v2 = 0, v3 = 0, v4 = 77;
  V->Creer(E5, GIA_Personnel, LPersonnel, TDateTime(LMoment), v1);
  // The same person on the same entry a second time. Only the fact of the refusal is checked, not
  // its text, with v4 brought from 77 to 0.
  EXPECT_NE(Refus([&] { V->Creer(E5, GIA_Personnel, LPersonnel, TDateTime(LMoment), v4); }),
            "(rien)");
  EXPECT_EQ(v4, 0u);
  // Changing the entry alone, then the person alone, is enough for a visa to be accepted: the rule
  // bears on the pair.
  V->Creer(E6, GIA_Personnel, LPersonnel, TDateTime(LMoment), v2);
  V->Creer(E5, GIA_Inspecteur, LInspecteur, TDateTime(LMoment), v3);
  EXPECT_EQ(B()->XiVisaCahierDeTexte()->Article(v1).DateVisa.Valeur, LMoment) << "time kept";
  V->ModifierDateVisa(v2, TDateTime(LMoment + 1));
  EXPECT_EQ(B()->XiVisaCahierDeTexte()->Article(v2).DateVisa.Valeur, LMoment + 1);
  V->ModifierCommentaire(v3, u"vu");
  EXPECT_EQ(B()->XiVisaCahierDeTexte()->Article(v3).Commentaire, u"vu");

  // Deleted beforehand so that the array below begins with a failure.
  V->Supprimer(v2);
  const std::vector<uint32_t> l{v2, v3};
  // Under OOT_ContinuerSiErreur the missing v2 is reported in the result and v3 is still deleted.
  const auto r = As<IResultatOperationTableau>(V->SupprimerTableau(l, OOT_ContinuerSiErreur));
  ASSERT_TRUE(r);
  std::vector<uint32_t> LEchecs;
  r->GetNumerosEnErreur(LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{v2});
  EXPECT_FALSE(B()->XiVisaCahierDeTexte()->ArticleExiste(v3));
  EXPECT_TRUE(B()->XiVisaCahierDeTexte()->ArticleExiste(v1));
}

// The base file keeps no teacher as a visa's author (its reader would
// refuse the visa and the base with it): such a visa is refused before it
// is written, from the parameters as from a whole record.
TEST_F(TravauxDeDossier, UnVisaQueLaBaseNeGarderaitPasEstRefuse) {
  const uint32_t E5 = Entree(CoursEnseigne(), 5);
  const size_t LAvant = B()->XiVisaCahierDeTexte()->GetNumerosArticles().size();
  // The author named is an existing teacher, so with GIA_Professeur it is the kind that is refused
  // and not the number.
  for (const TypeGenreIndividuAuteur g :
       {GIA_Professeur, GIA_ProfesseurHistorique, GIA_PersonnelHistorique}) {
    SCOPED_TRACE(int(g));
    uint32_t v = 77;
    EXPECT_EQ(Refus([&] { V->Creer(E5, g, Prof(), TDateTime(45730), v); }), "Individu inexistant");
    EXPECT_EQ(v, 0u);
    TypeVisaCahierDeTexte m;
    B()->XiVisaCahierDeTexte()->ValeursParDefaut(m);
    m.NumeroCahierDeTexte = E5;
    m.GenreIndividu = g;
    m.NumeroIndividu = Prof();
    // Set again because the first refusal has just brought it to 0, which would hide a second call
    // that wrote nothing.
    v = 77;
    EXPECT_EQ(Refus([&] { V->CreerSurModele(m, v); }), "Individu inexistant");
    EXPECT_EQ(v, 0u);
  }
  // Six refusals, two for each kind, have left no visa behind.
  EXPECT_EQ(B()->XiVisaCahierDeTexte()->GetNumerosArticles().size(), LAvant);
  uint32_t v = 0;
  // The administration goes with the number 0, which must not be taken for an unknown person.
  V->Creer(E5, GIA_Administratif, 0, TDateTime(45730), v);
  EXPECT_NE(v, 0u) << "the administration visas as no one in particular";
}

// A staff member's connection visas in its own name, whoever the client
// names; a teacher's fills folders in its own name, and its own visa,
// which the base would not keep, is refused.
TEST_F(TravauxDeDossier, UnProfesseurAgitEnSonNom) {
  const uint32_t K = CoursEnseigne();
  const uint32_t E5 = Entree(K, 5);
  const uint32_t LConnecte = Prof(), LAutre = Prof(), LPersonnel = Individu(GIA_Personnel);
  uint32_t P = 0, LDocument = 0;
  // Called for the folder it creates; its homework is not used further.
  TravailDeDossier(P, LDocument);
  const uint32_t LDossier =
      B()->XiRelationDossierProgressionElement()->Article(P).NumeroDossierProgression;
  uint32_t v = 0, t = 0;
  {
    // Held in a block of its own, so that the staff connection has ended before the teacher's
    // begins. The connection takes the Ident of the person, not the number.
    essai_connexion::TSousConnexion LConnexion(essai_connexion::TGenreConnexion::Personnel,
                                               B()->XiPersonnel()->GetIdent(LPersonnel));
    V->Creer(E5, GIA_Inspecteur, Individu(GIA_Inspecteur), TDateTime(45730), v);
    // Both the kind and the number sent by the client are replaced: an inspector was named and the
    // connected staff member is written.
    EXPECT_EQ(B()->XiVisaCahierDeTexte()->Article(v).GenreIndividu, GIA_Personnel);
    EXPECT_EQ(B()->XiVisaCahierDeTexte()->Article(v).NumeroIndividu, LPersonnel);
  }
  essai_connexion::TSousConnexion LConnexion(essai_connexion::TGenreConnexion::Professeur,
                                             B()->XiProfesseur()->GetIdent(LConnecte));
  uint32_t w = 77;
  // The inspector named would be accepted as an author, as other tests show. The refusal comes
  // from the connected teacher taking his place.
  EXPECT_EQ(
      Refus([&] { V->Creer(E5, GIA_Inspecteur, Individu(GIA_Inspecteur), TDateTime(45730), w); }),
      "Individu inexistant");
  EXPECT_EQ(w, 0u);
  // Names the other teacher on purpose; the placement read below must carry the connected one.
  T->CreerDeDossierProgression(LDossier, LAutre, G2_AFaire, u"exercice", t);
  // The creation does not answer the placement, which alone holds the teacher's number, so it is
  // found from the homework.
  const uint32_t r = B()->XiRelationDossierProgressionElement()->ChercherRelationDeLElement(
      tGECDT_TravailAFaire, t);
  EXPECT_EQ(B()->XiRelationDossierProgressionElement()->Article(r).NumeroProfesseur, LConnecte);
}

}  // namespace
}  // namespace essai_travail_a_faire
}  // namespace tessaron
