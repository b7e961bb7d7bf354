// The quiz services on a small school with files in memory, the model's
// clock and a seeded source: labels, statuses, contents through the model,
// copies and deletions; runs, drawn sets, answers, time limits, closings
// and marks, in process and over the dispatch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/GestionDonneesAnnexesBaseXi.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/grading/ExceptionsQCM.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_QCMEditeur.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/teaching/ImplServiceSco_QCM.h"
#include "school/teaching/tests/QCMEssai.h"
#include "school/teaching/tests/QuestionnaireEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// The dispatch test at the end hands this declaration to the server side, so that its calls reach
// the service through a proxy; the other tests call the service directly.
const TDeclarationService& DeclarationServiceExecutionQCM();

namespace essai_services_qcm {

using namespace essai_structure;

// Dates and durations are counted in days, so a minute is 1/1440 and a second 1/86400. KDebut,
// 46000.5, is the middle of day 46000, and the tests move the clock by adding these fractions to
// it.
constexpr double KMinute = 1.0 / 1440;
constexpr double KSeconde = 1.0 / 86400;
constexpr TDateTime KDebut = 46000.5;

// The bytes of the string as they stand, with no terminator, so that contents compare equal to
// what the file double stored.
std::vector<uint8_t> Octets(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// The common ground of the quiz tests: a school, two teachers and a publisher. Each test gets a
// new fixture, so numbers and labels made in one test have no effect on another.
class QCMs : public ::testing::Test {
 protected:
  // S is already set by its member initialiser when this body runs. The file double goes on the
  // list before any quiz is created, since creating one stores a file; inscribing it on a new base
  // also empties the contents, which are static and outlive a fixture.
  QCMs() {
    essai_qcm::InscrireFichiers(&*E.Base, &E.Journal);
    Prof = Personne(u"PROF");
    AutreProf = Personne(u"AUTRE");
    E.Service<IServiceQCMEditeur>()->Creer(u"Éditions", Editeur);
  }
  // The service reference is let go while E, which holds the base, still stands.
  ~QCMs() override { S = nullptr; }

  uint32_t Personne(const UString& ANom) {
    TypeProfesseur p;
    E.Base->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = ANom;
    return E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  // Through the service, a stream of AContenu.
  uint32_t Creer(const UString& ALibelle, uint32_t AProprietaire,
                 TypeGenreProprietaireQuestionnaire AGenre = GPQ_Professeur, bool APrive = true,
                 TypeGenreProprietaireQuestionnaire AGenreAuteur = GPQ_Professeur,
                 uint32_t AAuteur = 0, const std::string& AContenu = "contenu") {
    // The stream lives on this stack frame and goes when the helper returns. That is enough
    // because the file double copies its bytes during the call.
    TFluxSerialisable f;
    f.Octets() = Octets(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    // An AAuteur of 0 makes the owner the author as well. The two kinds stay separate arguments: a
    // quiz both written and owned by a publisher must pass GPQ_Editeur twice, as AGenreAuteur
    // keeps its teacher default otherwise.
    S->Creer(ALibelle, AGenreAuteur, AAuteur ? AAuteur : AProprietaire, AGenre, AProprietaire, p, 0,
             0, APrive, true, FBQ_CorrigeALaFin, TypeDuree(), false, false, false, 0, 0, n);
    return n;
  }
  // Through the model: ANombre single-choice questions, the first answer of
  // three the right one, one point each.
  uint32_t Questionnaire(uint32_t AProprietaire, int ANombre,
                         TypeGenreProprietaireQuestionnaire AGenre = GPQ_Professeur) {
    // FRang gives each quiz its own label, \"Quiz 1\" then \"Quiz 2\", so no test depends on how
    // equal labels are numbered. The questions are added between BeginUpdate and EndUpdate, and
    // the number is read once the update has ended.
    TQuestionnaireBase m(&*E.Base);
    EXPECT_TRUE(m->NouveauQCM(u"Quiz " + U(std::to_string(++FRang)), AGenre, AProprietaire));
    EXPECT_TRUE(m->BeginUpdate());
    for (int i = 0; i < ANombre; ++i)
      EXPECT_TRUE(m->AjouterQuestion(
          *essai::Question(GEQ_SingleChoice, u"q" + U(std::to_string(i)), {u"*a", u"b", u"c"}),
          -1));
    m->EndUpdate();
    return m->NumeroQCM();
  }
  // The row is looked up again at each use, so an expectation written after a service call sees
  // the row as that call left it. A test that edits a row works on a copy.
  const TypeQCM& Q(uint32_t n) { return E.Base->XiQCM()->Article(n); }
  // The lookup uses the map's operator[]: a file number with no content gives empty bytes and also
  // leaves an empty entry behind. A check that a content is gone must therefore use contains, as
  // the deletion test does.
  std::vector<uint8_t> Fichier(uint32_t AQCM) {
    return essai_qcm::TFichiersQCMEssai::Contenus()[Q(AQCM).NumeroFichierExterne];
  }

  // E must stay declared before S, whose initialiser asks E for the service; members are built in
  // the order of their declaration.
  TEcoleEssai E;
  IPtr<IServiceQCM> S = E.Service<IServiceQCM>();
  uint32_t Prof = 0, AutreProf = 0, Editeur = 0;

 private:
  int FRang = 0;
};

// The rows run in order on one base and depend on each other: \"Quiz 1\" is expected because the
// row before it took \"Quiz\". A label of 300 characters is cut to 254, one of 255 is kept whole,
// and a number is added after the cut.
TEST_F(QCMs, LabelsAreUniqueForTheirOwnerAndCut) {
  const UString L300(300, u'x'), L254(254, u'x');
  struct {
    const char* Nom;
    UString Libelle;
    bool Autre;
    UString Attendu;
  } const LCas[] = {
      {"a first label", u"Quiz", false, u"Quiz"},
      {"the same label again", u"Quiz", false, u"Quiz 1"},
      {"and again", u"Quiz", false, u"Quiz 2"},
      {"another owner's stays", u"Quiz", true, u"Quiz"},
      {"300 characters", L300, false, L254},
      {"300 characters again", L300, false, L254 + u" 1"},
      {"255 characters are kept", UString(255, u'y'), false, UString(255, u'y')},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t p = c.Autre ? AutreProf : Prof;
    const uint32_t n = Creer(c.Libelle, p);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Q(n).Libelle, c.Attendu);
    // The file: kind 12, in the owner's folder, an ".xml" of the stream.
    const TypeFichierExterne& f = E.Base->XiFichierExterne()->Article(Q(n).NumeroFichierExterne);
    EXPECT_EQ(f.Genre, 12u);
    // The folder bears the teacher's ident, as GetIdent gives it, and not the article number
    // passed to the service.
    EXPECT_TRUE(f.CheminRelatif.starts_with(
        u"ENSEIGNANTS\\" + U(std::to_string(E.Base->XiProfesseur()->GetIdent(p))) + u"\\"));
    EXPECT_TRUE(f.CheminRelatif.ends_with(u".xml"));
    EXPECT_EQ(Fichier(n), Octets("contenu"));
  }
}

// All three quizzes ask to be private. The one received by a teacher shows that the author's kind
// decides, not the owner's: it belongs to a teacher, yet it loses the private status and may
// become paying because a publisher wrote it.
TEST_F(QCMs, APublishersQuizIsNeverPrivateAndAloneMayBePaying) {
  const uint32_t LPublie = Creer(u"Publié", Editeur, GPQ_Editeur, true, GPQ_Editeur);
  const uint32_t LPrive = Creer(u"Privé", Prof, GPQ_Professeur, true);
  // Written by the publisher, owned by a teacher.
  const uint32_t LRecu = Creer(u"Reçu", Prof, GPQ_Professeur, true, GPQ_Editeur, Editeur);
  EXPECT_FALSE(Q(LPublie).StatutPrive);
  EXPECT_FALSE(Q(LRecu).StatutPrive);
  EXPECT_TRUE(Q(LPrive).StatutPrive);
  EXPECT_THROW(S->ModifierStatutPayant(LPrive, true), EErreurPayantImpossible);
  EXPECT_FALSE(Q(LPrive).StatutPayant);
  // Setting the status to false is accepted on a teacher's own quiz; the refusal above concerns
  // turning it on.
  S->ModifierStatutPayant(LPrive, false);
  S->ModifierStatutPayant(LRecu, true);
  EXPECT_TRUE(Q(LRecu).StatutPayant);
  S->ModifierStatutPayant(LPublie, true);
  EXPECT_TRUE(Q(LPublie).StatutPayant);
}

// An installation's file name is one name component: a path, a parent or a
// dot are refused with nothing written; a plain name gets the ".xml"
// extension in the owner's folder.
TEST_F(QCMs, AnInstalledNameIsOneComponent) {
  // The label, owner and content are the same at each call, so the file name alone decides whether
  // an installation is accepted.
  const auto Installer = [&](const UString& ANom) {
    TFluxSerialisable f;
    f.Octets() = Octets("contenu");
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    S->CreerDepuisInstallation(u"Installé", ANom, GPQ_Professeur, Prof, GPQ_Professeur, Prof, p, 0,
                               0, true, true, FBQ_CorrigeALaFin, TypeDuree(), false, false, false,
                               0, 0, n);
    return n;
  };
  // The count is taken before the refused names, and each refusal must leave it there, which shows
  // that the name is checked before a row is added to the files table.
  const size_t LFichiers = E.Base->XiFichierExterne()->NbArticles();
  for (const UString& LNom :
       {UString(u"..\\x"), UString(u"a/b"), UString(u"."), UString(u".."), UString(u"a\tb")}) {
    SCOPED_TRACE(VersUtf8(LNom));
    // The text \"(rien)\" stands for a call that refused nothing, so the test accepts a refusal of
    // whatever type.
    EXPECT_NE(essai::Refus([&] { Installer(LNom); }), "(rien)");
    EXPECT_EQ(E.Base->XiFichierExterne()->NbArticles(), LFichiers);
  }
  const uint32_t q = Installer(u"geometrie.qcm");
  ASSERT_NE(q, 0u);
  const UString LChemin =
      E.Base->XiFichierExterne()->Article(Q(q).NumeroFichierExterne).CheminRelatif;
  // The last 13 characters are the length of \"geometrie.xml\": the \".qcm\" extension is
  // replaced, not followed by a second one. The path is longer than that because the owner's
  // folder comes first; a shorter one would make the subtraction wrap.
  EXPECT_EQ(LChemin.substr(LChemin.size() - 13), u"geometrie.xml");
}

// A whole record from a caller keeps the quiz's file and paying status.
TEST_F(QCMs, AWholeRecordKeepsTheServersFields) {
  const uint32_t q = Creer(u"Gardé", Prof);
  const uint32_t LAutre = Creer(u"Autre", Prof);
  // The record starts as a copy of the stored row, so three fields alone differ from it. The file
  // number and paying status must be ignored and the label taken, which proves that the call did
  // write something.
  TypeQCM r = Q(q);
  r.NumeroFichierExterne = Q(LAutre).NumeroFichierExterne;
  r.StatutPayant = true;
  r.Libelle = u"Renommé";
  // Read before the call, as the row itself is what might change.
  const uint32_t LFichier = Q(q).NumeroFichierExterne;
  S->Modifier(q, r);
  EXPECT_EQ(Q(q).NumeroFichierExterne, LFichier);
  EXPECT_FALSE(Q(q).StatutPayant);
  EXPECT_EQ(Q(q).Libelle, u"Renommé");
}

// Follows one quiz from the model to the service: the count written on storing, the content read
// back, a whole record sent with a wrong count, then copies.
TEST_F(QCMs, TheModelStoresAndCountsThroughTheService) {
  const uint32_t q = Questionnaire(Prof, 3);
  ASSERT_NE(q, 0u);
  EXPECT_EQ(Q(q).NombreQuestionsTotal, 3);
  TFluxSerialisable* f = nullptr;
  E.Service<IServiceQCMServeur>()->RecupererContenuSurLeClient(q, f);
  // The call hands over a stream that the caller must free, so the raw pointer goes straight into
  // a unique_ptr, before an assertion can leave the test.
  const std::unique_ptr<TFluxSerialisable> LLu(f);
  ASSERT_TRUE(LLu);
  EXPECT_EQ(LLu->Octets(), Fichier(q));
  // A whole record's count follows the file, not the record sent.
  TypeQCM r = Q(q);
  // A count of 99 is sent for a file that holds 3 questions; the row must still say 3 afterwards,
  // while the label from the same record is taken.
  r.NombreQuestionsTotal = 99;
  r.Libelle = u"Renommé";
  S->Modifier(q, r);
  EXPECT_EQ(Q(q).NombreQuestionsTotal, 3);
  EXPECT_EQ(Q(q).Libelle, u"Renommé");

  // A copy: the content in the new owner's folder, the author kept.
  uint32_t c = 0;
  S->CreerPourCopieQCM(q, GPQ_Professeur, AutreProf, c);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Q(c).NumeroProprietaire, AutreProf);
  EXPECT_EQ(Q(c).NumeroAuteur, Prof);
  EXPECT_EQ(Q(c).Libelle, u"Renommé");
  EXPECT_EQ(Q(c).NombreQuestionsTotal, 3);
  EXPECT_EQ(Fichier(c), Fichier(q));
  // The copy has a file of its own with the same bytes, so changing or deleting the file of one
  // quiz leaves the other's content alone.
  EXPECT_NE(Q(c).NumeroFichierExterne, Q(q).NumeroFichierExterne);
  uint32_t LDeuxieme = 0;
  S->CreerPourCopieQCM(q, GPQ_Professeur, Prof, LDeuxieme);
  // The copy's label is made unique among the new owner's quizzes. Prof already has \"Renommé\",
  // so this copy gets a number, whereas the one for AutreProf kept the plain label.
  EXPECT_EQ(Q(LDeuxieme).Libelle, u"Renommé 1");
  // A source gone makes nothing and leaves the number as it was.
  uint32_t LRien = 777;
  // A number 100 past the last ident belongs to no quiz. Starting from 777 instead of 0 tells an
  // untouched result from one that was reset to zero.
  S->CreerPourCopieQCM(E.Base->XiQCM()->DernierIdent() + 100, GPQ_Professeur, Prof, LRien);
  EXPECT_EQ(LRien, 777u);
}

// The settings a test may change for a run. Tests fill them with designated initialisers, which
// must name the fields in the order of their declaration, so moving a field breaks those calls.
struct TReglages {
  bool Navigation = true;
  TypeModeDiffusionCorrige Corrige = FBQ_CorrigeALaFin;
  // Zero means no time limit.
  double Minutes = 0;
  // Zero draws all the questions of the quiz. A number larger than the quiz has draws none.
  int32_t Soumises = 0;
  bool Libre = false;  // a lesson content's exercise
};

// Runs over a small quiz: an assessment and its pupils, a parent, a lesson
// content's and a homework's workbook elements, the clock and the source.
class ExecutionsQCM : public QCMs {
 protected:
  // The base fixture has already been built, so the teacher and the file double exist when the
  // quiz is stored at the end of this body. The clock and the random source, being members, are
  // also in place by then.
  ExecutionsQCM() {
    X = E.Service<IServiceExecutionQCM>();
    Notes = E.Service<IServiceNoteDEleve>();
    Devoir = lignes_devoirs_essai::Devoir(&*E.Base, E.Refs);
    Eleve = lignes_devoirs_essai::Eleve(&*E.Base, E.Refs);
    AutreEleve = lignes_devoirs_essai::Eleve(&*E.Base, E.Refs);
    TypeResponsable p;
    E.Base->XiResponsable()->InitialiserArticle(&p);
    p.Nom = u"PARENT";
    Parent = E.Refs.Creer(E.Base->XiResponsable(), p);
    // Contenu holds the number of the workbook element, the relation row, and not that of the
    // lesson content behind it. Runs and the element's deletion both take this number.
    Contenu = Element(tGECDT_ContenuDeCours);
    // Two questions of one point each: a full mark is 2 points, written 0x0200 in the checks
    // below.
    Quiz = Questionnaire(Prof, 2);
  }
  ~ExecutionsQCM() override {
    X = nullptr;
    Notes = nullptr;
  }
  // Two rows are needed: the lesson content first, then the relation that names its kind and
  // number. The relation's number is returned.
  uint32_t Element(TypeGenreElementCDT AGenre) {
    TypeContenuDeCours c;
    E.Base->XiContenuDeCours()->InitialiserArticle(&c);
    c.Titre = u"Contenu";
    TypeRelationCahierDeTexteElement r;
    E.Base->XiRelationCahierDeTexteElement()->InitialiserArticle(&r);
    r.GenreElementCDT = AGenre;
    r.NumeroElementCDT = E.Refs.Creer(E.Base->XiContenuDeCours(), c);
    return E.Refs.Creer(E.Base->XiRelationCahierDeTexteElement(), r);
  }
  // By default the run is graded and tied to Devoir. A free one gives no mark and is tied to
  // Contenu instead, because the service refuses a run that lacks the link its mode calls for.
  uint32_t Run(const TReglages& r = {}) {
    uint32_t n = 0;
    // The dates 45000 to 45100 lie before the test clock, which starts at 46000.5. The tests
    // expect drawing and answering to work all the same, so these dates must not be counted on to
    // close a run.
    X->Creer(Quiz, 45000, 45100, r.Libre ? MQZ_NoteSans : MQZ_NoteDevoir, r.Navigation, r.Corrige,
             TypeDuree(r.Minutes * KMinute), false, false, false, r.Soumises, false,
             r.Libre ? 0 : Devoir, r.Libre ? Contenu : 0, n);
    return n;
  }
  // Gives 0 when the respondent has no attempt on the run. An AEleve of 0 stands for the fixture's
  // pupil; a parent's number goes in the same argument, with its own kind.
  uint32_t Relation(uint32_t ARun, uint32_t AEleve = 0,
                    TypeGenreRepondantQuestionnaire g = GRQ_Eleve) {
    return E.Base->XiRelationExecutionQCMRepondant()->ChercherRelation(ARun, g,
                                                                       AEleve ? AEleve : Eleve);
  }
  // The service returns nothing from a draw, so the attempt is found afterwards by its run and
  // respondent.
  uint32_t Tirer(uint32_t ARun, uint32_t AEleve = 0,
                 TypeGenreRepondantQuestionnaire g = GRQ_Eleve) {
    X->GenererJeuQuestionPourRepondant(ARun, g, AEleve ? AEleve : Eleve);
    return Relation(ARun, AEleve, g);
  }
  // Questions are named by their place in the drawn set, from 0, while answers are item numbers
  // written as text, from 1. With the fixture's quiz, \"1\" is the right answer and \"2\" a wrong
  // one.
  void Repondre(uint32_t ARun, int32_t AQuestion, const std::vector<UString>& AReponse) {
    X->RepondreALaQuestion(ARun, GRQ_Eleve, Eleve, AQuestion, AReponse);
  }
  const TypeRelationExecutionQCMRepondant& R(uint32_t r) {
    return E.Base->XiRelationExecutionQCMRepondant()->Article(r);
  }
  UString Document(uint32_t r) { return R(r).Reponses.VersDocument().Xml(); }
  // The answers of question AQuestion of the attempt.
  std::vector<UString> Reponses(uint32_t r, int32_t AQuestion) {
    // The document is kept in a variable for the whole loop because the nodes belong to it. The
    // result is empty both for a question without an answer and for one that was not drawn; an
    // empty answer element gives an empty string.
    const TDocumentXML d = R(r).Reponses.VersDocument();
    std::vector<UString> v;
    for (const TNoeudXML& x :
         SelectionnerNoeuds(d.DocumentElement(),
                            u"question[@idpresente=" + U(std::to_string(AQuestion)) + u"]/reponse"))
      v.push_back(x.PremierFils() ? x.PremierFils().Valeur() : UString());
    return v;
  }

  IPtr<IServiceExecutionQCM> X;
  IPtr<IServiceNoteDEleve> Notes;
  uint32_t Devoir = 0, Eleve = 0, AutreEleve = 0, Parent = 0, Contenu = 0, Quiz = 0;
  // Assigning this field moves the clock: the function in Horloge reads it at each call. It is
  // declared first so that it has its value before Horloge can ask for it.
  TDateTime Maintenant = KDebut;
  // No service is given this object, yet start times follow Maintenant: building it is enough to
  // replace the clock, so it must live as long as the tests use the services.
  TSourceHeureCouranteModele Horloge{[this] { return Maintenant; }};
  // The fixed seed makes draws repeat from one execution to the next. Source is built on this
  // generator and must stay declared after it.
  TAleatoireQCM Aleatoire{20261229};
  TSourceAleatoireServicesQCM Source{Aleatoire};
};

// The refused rows supply the other link where they can: a graded run offers a workbook element, a
// run without mark an assessment. Neither link replaces the one the mode needs, and a refusal
// leaves the number at 0.
TEST_F(ExecutionsQCM, ARunNeedsItsAssessmentOrItsWorkbookElement) {
  struct {
    const char* Nom;
    TypeModeQuestionnaire Mode;
    bool AvecDevoir, AvecElement, Cree;
  } const LCas[] = {
      {"graded with its assessment", MQZ_NoteDevoir, true, false, true},
      {"graded without assessment", MQZ_NoteDevoir, false, true, false},
      {"no mark with its element", MQZ_NoteSans, false, true, true},
      {"no mark without element", MQZ_NoteSans, true, false, false},
      {"informative without element", MQZ_NoteInformative, true, false, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    uint32_t n = 0;
    const auto f = [&] {
      X->CreerDefault(Quiz, 45000, 45100, c.Mode, c.AvecDevoir ? Devoir : 0,
                      c.AvecElement ? Contenu : 0, n);
    };
    if (c.Cree) {
      f();
      ASSERT_NE(n, 0u);
    } else {
      EXPECT_THROW(f(), EExceptionArticleInexistant);
      EXPECT_EQ(n, 0u);
    }
  }
}

TEST_F(ExecutionsQCM, TheDrawnSetIsTheAnswersDocument) {
  const uint32_t x = Run();
  const uint32_t r = Tirer(x);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(R(r).EtatExecutionQCM, EQR_EnCours);
  EXPECT_EQ(R(r).DTDemarrage, KDebut);
  // The formatter's lines and indents.
  EXPECT_EQ(Document(r),
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            u"<reponses>\r\n"
            u"\t<question idpresente=\"0\" idfichier=\"0\" etat=\"0\">\r\n"
            u"\t\t<item>1</item>\r\n"
            u"\t\t<item>2</item>\r\n"
            u"\t\t<item>3</item>\r\n"
            u"\t</question>\r\n"
            u"\t<question idpresente=\"1\" idfichier=\"1\" etat=\"0\">\r\n"
            u"\t\t<item>1</item>\r\n"
            u"\t\t<item>2</item>\r\n"
            u"\t\t<item>3</item>\r\n"
            u"\t</question>\r\n"
            u"</reponses>\r\n");
  // Once per attempt on a run that is not free.
  EXPECT_THROW(Tirer(x), EErreurQCMDejaRepondu);
  // A free run draws again: the answers go, the attempt restarts.
  const uint32_t LLibre = Run({.Libre = true});
  const uint32_t rl = Tirer(LLibre);
  Repondre(LLibre, 0, {u"1"});
  X->CloturerPourRepondant(rl, EQR_Termine);
  Maintenant = KDebut + KMinute;
  // Drawing again gives the same attempt number: the existing row is restarted, with its start
  // time moved one minute on, and no second row is made for the pupil.
  EXPECT_EQ(Tirer(LLibre), rl);
  EXPECT_EQ(R(rl).EtatExecutionQCM, EQR_EnCours);
  EXPECT_EQ(R(rl).DTDemarrage, KDebut + KMinute);
  EXPECT_TRUE(Reponses(rl, 0).empty());
}

TEST_F(ExecutionsQCM, AnEmptySetOrNoSetTakesNoAnswer) {
  // More questions submitted than the quiz has: nothing drawn.
  const uint32_t x = Run({.Soumises = 5});
  // The attempt itself exists, with an empty root as its document; an answer is then refused
  // because it has no question to go to.
  const uint32_t r = Tirer(x);
  EXPECT_EQ(Document(r), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<reponses/>\r\n");
  EXPECT_THROW(Repondre(x, 0, {u"1"}), EErreurEcritureReponse);
  // Never drawn: nothing written, no error.
  const uint32_t y = Run();
  Repondre(y, 0, {u"1"});
  EXPECT_EQ(Relation(y), 0u);
  // A question outside the drawn set.
  Tirer(y);
  // The set holds questions 0 and 1, so 2 is the first place past its end.
  EXPECT_THROW(Repondre(y, 2, {u"1"}), EErreurEcritureReponse);
}

TEST_F(ExecutionsQCM, ASecondAnswerFollowsNavigationAndCorrection) {
  struct {
    const char* Nom;
    bool Navigation;
    TypeModeDiffusionCorrige Corrige;
    bool Remplacee;
  } const LCas[] = {
      {"navigation, correction at the end", true, FBQ_CorrigeALaFin, true},
      {"navigation, no correction", true, FBQ_CorrigeSans, true},
      {"navigation, correction after each question", true, FBQ_CorrigeApresQuestion, false},
      {"no navigation", false, FBQ_CorrigeALaFin, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each row needs a run of its own, since a pupil can draw just once on a run that is not free.
    const uint32_t x = Run({.Navigation = c.Navigation, .Corrige = c.Corrige});
    const uint32_t r = Tirer(x);
    // Blanks around an answer are removed before it is stored: \" 3\\t\" is read back as \"3\".
    Repondre(x, 0, {u"1", u" 3\t"});
    EXPECT_EQ(Reponses(r, 0), (std::vector<UString>{u"1", u"3"}));
    // Navigation alone does not allow a change: a correction shown after each question locks the
    // answer too. A new answer replaces the whole list, not one item of it, and a refused one
    // leaves the first list intact.
    if (c.Remplacee) {
      Repondre(x, 0, {u"2"});
      EXPECT_EQ(Reponses(r, 0), std::vector<UString>{u"2"});
    } else {
      EXPECT_THROW(Repondre(x, 0, {u"2"}), EErreurQuestionDejaRepondu);
      EXPECT_EQ(Reponses(r, 0), (std::vector<UString>{u"1", u"3"}));
    }
  }
  // An empty answer marks the question answered with nothing to keep: a
  // later answer is taken even where answers cannot change.
  const uint32_t x = Run({.Navigation = false});
  const uint32_t r = Tirer(x);
  Repondre(x, 1, {});
  const TDocumentXML d = R(r).Reponses.VersDocument();
  EXPECT_EQ(SelectionnerNoeud(d.DocumentElement(), u"question[@idpresente=1]").Attribut(u"etat"),
            u"1");
  // The clock moves between the two answers so that the stop time can be tied to the second: it
  // ends at KDebut plus one minute while the attempt has not been closed.
  Maintenant = KDebut + KMinute;
  Repondre(x, 1, {u"2"});
  EXPECT_EQ(Reponses(r, 1), std::vector<UString>{u"2"});
  EXPECT_EQ(R(r).DTArret, KDebut + KMinute);
}

TEST_F(ExecutionsQCM, TheTimeLimitClosesTheAttemptWithItsMark) {
  const uint32_t x = Run({.Minutes = 30});
  const uint32_t r = Tirer(x);
  Repondre(x, 0, {u"1"});
  // One second before the 30 minutes are up, the answer is taken and no mark exists yet, since the
  // attempt is still open.
  Maintenant = KDebut + 30 * KMinute - KSeconde;
  Repondre(x, 1, {u"1"});  // still in time
  EXPECT_EQ(E.Base->XiNoteDEleve()->ChercherNote(Devoir, Eleve), 0u);
  Maintenant = KDebut + 30 * KMinute + KSeconde;
  // This refusal also writes: the late call closes the attempt and gives the mark before the error
  // comes out. The late \"2\" is dropped and the earlier \"1\" counts.
  EXPECT_THROW(Repondre(x, 1, {u"2"}), EErreurTempsDepasse);
  EXPECT_EQ(R(r).EtatExecutionQCM, EQR_DureeMaxDepassee);
  EXPECT_EQ(Reponses(r, 1), std::vector<UString>{u"1"});
  const uint32_t LNote = E.Base->XiNoteDEleve()->ChercherNote(Devoir, Eleve);
  ASSERT_NE(LNote, 0u);
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(LNote).Note, 0x0200);  // both right, a point each

  // No limit: never over.
  const uint32_t y = Run();
  const uint32_t s = Tirer(y, AutreEleve);
  // Ten days later the attempt on a run without limit is still in progress.
  Maintenant = Maintenant + 10;
  X->RepondreALaQuestion(y, GRQ_Eleve, AutreEleve, 0, std::vector<UString>{u"2"});
  EXPECT_EQ(R(s).EtatExecutionQCM, EQR_EnCours);
}

TEST_F(ExecutionsQCM, AClosedAttemptTakesAnswersOnlyOnAFreeRun) {
  for (const bool LLibre : {false, true}) {
    SCOPED_TRACE(LLibre ? "free" : "graded");
    const uint32_t x = Run({.Libre = LLibre});
    const uint32_t r = Tirer(x);
    // The attempt is closed before any answer is given, so what follows depends on the closing
    // alone. On a graded run the error is the one used for a question already answered, although
    // this question has no answer.
    X->CloturerPourRepondant(r, EQR_Termine);
    if (LLibre) {
      Repondre(x, 0, {u"1"});
      EXPECT_EQ(Reponses(r, 0), std::vector<UString>{u"1"});
    } else {
      EXPECT_THROW(Repondre(x, 0, {u"1"}), EErreurQuestionDejaRepondu);
      EXPECT_TRUE(Reponses(r, 0).empty());
    }
  }
}

TEST_F(ExecutionsQCM, AStartedRunKeepsItsPresentationUnlessFree) {
  // Presentation marks the changes that alter what a respondent is shown or the time allowed.
  // These are refused once an attempt exists on a run that is not free; publishing the correction
  // or moving the dates stays possible.
  struct {
    const char* Nom;
    std::function<void(TypeExecutionQCM&)> Changer;
    bool Presentation;
  } const LCas[] = {
      {"the correction published", [](TypeExecutionQCM& e) { e.PublierCorrige = true; }, false},
      {"the dates", [](TypeExecutionQCM& e) { e.DateFinPublication = e.DateFinPublication + 7; },
       false},
      {"the questions shuffled", [](TypeExecutionQCM& e) { e.MelangerLesQuestions = true; }, true},
      {"the time limit", [](TypeExecutionQCM& e) { e.DureeMaxQCM = TypeDuree(KMinute); }, true},
      {"the number submitted", [](TypeExecutionQCM& e) { e.NombreQuestionsSoumises = 1; }, true},
  };
  // One run without an attempt, one started and one started but free: the same change is tried on
  // each, so a refusal can be put down to the started graded run alone.
  const uint32_t LNeuve = Run(), LCommencee = Run(), LLibre = Run({.Libre = true});
  Tirer(LCommencee);
  Tirer(LLibre);
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    for (const uint32_t x : {LNeuve, LCommencee, LLibre}) {
      // A copy, not a reference, as it must still hold the old values after the call. Accepted
      // changes stay in the runs from one row to the next, so each row starts from the record the
      // previous ones left.
      const TypeExecutionQCM LAvant = E.Base->XiExecutionQCM()->Article(x);
      TypeExecutionQCM e = LAvant;
      c.Changer(e);
      if (c.Presentation && x == LCommencee) {
        EXPECT_THROW(X->Modifier(x, e), EErreurQCMVerrouille);
        const TypeExecutionQCM& LApres = E.Base->XiExecutionQCM()->Article(x);
        EXPECT_EQ(LApres.MelangerLesQuestions, LAvant.MelangerLesQuestions);
        EXPECT_EQ(LApres.DureeMaxQCM, LAvant.DureeMaxQCM);
        EXPECT_EQ(LApres.NombreQuestionsSoumises, LAvant.NombreQuestionsSoumises);
      } else {
        X->Modifier(x, e);
        EXPECT_EQ(E.Base->XiExecutionQCM()->Article(x).PublierCorrige, e.PublierCorrige);
        EXPECT_EQ(E.Base->XiExecutionQCM()->Article(x).MelangerLesQuestions,
                  e.MelangerLesQuestions);
      }
    }
  }
}

TEST_F(ExecutionsQCM, ClosingMarksPupilsOnly) {
  const uint32_t x = Run();
  // A parent's attempt: no mark, no error.
  const uint32_t p = Tirer(x, Parent, GRQ_Responsable);
  X->RepondreALaQuestion(x, GRQ_Responsable, Parent, 0, std::vector<UString>{u"1"});
  X->CloturerPourRepondant(p, EQR_Termine);
  EXPECT_EQ(R(p).EtatExecutionQCM, EQR_Termine);
  EXPECT_TRUE(E.Base->XiNoteDEleve()->NotesDuDevoir(Devoir).empty());
  // An attempt still in progress gives none either.
  const uint32_t r = Tirer(x);
  Repondre(x, 0, {u"1"});
  Repondre(x, 1, {u"2"});
  // Asking for a mark outright does not force one: the call returns without an error and the pupil
  // still has none until the attempt is closed.
  X->AttribuerUneNoteAuRepondantPourLeDevoir(r, Devoir, true);
  EXPECT_EQ(E.Base->XiNoteDEleve()->ChercherNote(Devoir, Eleve), 0u);
  X->CloturerPourRepondant(r, EQR_Termine);
  const uint32_t LNote = E.Base->XiNoteDEleve()->ChercherNote(Devoir, Eleve);
  ASSERT_NE(LNote, 0u);
  // One right answer out of two gives one point, 0x0100.
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(LNote).Note, 0x0100);
  // A mark the pupil already has is given the new value.
  uint32_t LAncienne = 0;
  // The mark exists before the attempt is closed. The pupil closes without answering, so the value
  // falls from 0x0500 to 0, in the same row and under the same number.
  Notes->Creer(0x0500, 0xFFFE, AutreEleve, Devoir, false, LAncienne);
  const uint32_t s = Tirer(x, AutreEleve);
  X->CloturerPourRepondant(s, EQR_Termine);
  EXPECT_EQ(E.Base->XiNoteDEleve()->ChercherNote(Devoir, AutreEleve), LAncienne);
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(LAncienne).Note, 0);
}

TEST_F(ExecutionsQCM, DeletionsTakeRespondentsRunsAndFiles) {
  // A batch meeting an unknown run deletes the others and counts it.
  const uint32_t a = Run(), b = Run();
  const uint32_t ra = Tirer(a), rb = Tirer(b);
  // The unknown run sits between the two good ones, which shows that the batch goes on after an
  // error: one error and two successes are counted.
  const std::vector<uint32_t> LTableau{a, E.Base->XiExecutionQCM()->DernierIdent() + 100, b};
  const IPtr<IResultat> LResultat = X->SupprimerTableau(LTableau, OOT_ContinuerSiErreur);
  auto t = Supports<IResultatOperationTableau>(LResultat);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbErreurs(), 1);
  EXPECT_EQ(t->GetNbSucces(), 2);
  for (uint32_t n : {a, b}) EXPECT_FALSE(E.Base->XiExecutionQCM()->ArticleExiste(n));
  for (uint32_t n : {ra, rb})
    EXPECT_FALSE(E.Base->XiRelationExecutionQCMRepondant()->ArticleExiste(n));

  // Cancelling, the batch stops at the unknown run: the one before it stays
  // deleted, the one after it is left.
  const uint32_t d = Run(), e = Run();
  const uint32_t rd = Tirer(d);
  const std::vector<uint32_t> LArret{d, E.Base->XiExecutionQCM()->DernierIdent() + 100, e};
  // Called in process, with no transaction around it, cancelling means stopping and not undoing:
  // what was deleted before the error is not restored.
  EXPECT_THROW(X->SupprimerTableau(LArret, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(E.Base->XiExecutionQCM()->ArticleExiste(d));
  EXPECT_FALSE(E.Base->XiRelationExecutionQCMRepondant()->ArticleExiste(rd));
  EXPECT_TRUE(E.Base->XiExecutionQCM()->ArticleExiste(e));

  // A quiz's deletion takes its runs with their respondents, then its file.
  const uint32_t c = Run();
  const uint32_t rc = Tirer(c);
  // The file number is read first, since the row that holds it is about to go.
  const uint32_t f = Q(Quiz).NumeroFichierExterne;
  S->Supprimer(Quiz);
  EXPECT_FALSE(E.Base->XiQCM()->ArticleExiste(Quiz));
  EXPECT_FALSE(E.Base->XiExecutionQCM()->ArticleExiste(c));
  EXPECT_FALSE(E.Base->XiRelationExecutionQCMRepondant()->ArticleExiste(rc));
  EXPECT_FALSE(E.Base->XiFichierExterne()->ArticleExiste(f));
  EXPECT_FALSE(essai_qcm::TFichiersQCMEssai::Contenus().contains(f));

  // A publisher's deletion takes the quizzes it wrote and those it owns.
  const uint32_t LEcrit = Creer(u"Écrit", Prof, GPQ_Professeur, true, GPQ_Editeur, Editeur);
  const uint32_t LPossede = Questionnaire(Editeur, 1, GPQ_Editeur);
  const uint32_t LAutre = Creer(u"Autre", Prof);
  uint32_t LExecution = 0;
  // This run hangs on the fixture's assessment, which is not deleted, so its disappearance can
  // come from the quiz's deletion alone.
  X->CreerDefault(LPossede, 45000, 45100, MQZ_NoteDevoir, Devoir, 0, LExecution);
  const uint32_t LFichier = Q(LPossede).NumeroFichierExterne;
  E.Service<IServiceQCMEditeur>()->Supprimer(Editeur);
  EXPECT_FALSE(E.Base->XiQCMEditeur()->ArticleExiste(Editeur));
  for (uint32_t n : {LEcrit, LPossede}) EXPECT_FALSE(E.Base->XiQCM()->ArticleExiste(n));
  EXPECT_TRUE(E.Base->XiQCM()->ArticleExiste(LAutre));
  EXPECT_FALSE(E.Base->XiExecutionQCM()->ArticleExiste(LExecution));
  EXPECT_FALSE(E.Base->XiFichierExterne()->ArticleExiste(LFichier));
}

// The deletion of an assessment, and of a workbook element, takes the runs
// hanging on it with their respondents; a run of another stays.
TEST_F(ExecutionsQCM, AnAssessmentOrAnElementTakesItsRunsAlong) {
  const uint32_t LNotee = Run(), LLibre = Run({.Libre = true});
  const uint32_t rn = Tirer(LNotee), rl = Tirer(LLibre);
  // A second assessment with its own run on the same quiz serves as the witness: it must outlast
  // both deletions, which shows that sharing the quiz is not enough to be deleted.
  const uint32_t LAutreDevoir = lignes_devoirs_essai::Devoir(&*E.Base, E.Refs);
  uint32_t LAutre = 0;
  X->CreerDefault(Quiz, 45000, 45100, MQZ_NoteDevoir, LAutreDevoir, 0, LAutre);
  ASSERT_NE(LAutre, 0u);

  E.Service<IServiceDevoir>()->Supprimer(Devoir);
  EXPECT_FALSE(E.Base->XiDevoir()->ArticleExiste(Devoir));
  EXPECT_FALSE(E.Base->XiExecutionQCM()->ArticleExiste(LNotee));
  EXPECT_FALSE(E.Base->XiRelationExecutionQCMRepondant()->ArticleExiste(rn));
  // The free run hangs on the workbook element and not on the assessment, so it outlives this
  // first deletion and goes with the second.
  EXPECT_TRUE(E.Base->XiExecutionQCM()->ArticleExiste(LLibre));
  EXPECT_TRUE(E.Base->XiExecutionQCM()->ArticleExiste(LAutre));

  E.Service<IServiceRelationCahierDeTexteElement>()->Supprimer(Contenu);
  EXPECT_FALSE(E.Base->XiRelationCahierDeTexteElement()->ArticleExiste(Contenu));
  EXPECT_FALSE(E.Base->XiExecutionQCM()->ArticleExiste(LLibre));
  EXPECT_FALSE(E.Base->XiRelationExecutionQCMRepondant()->ArticleExiste(rl));
  EXPECT_TRUE(E.Base->XiExecutionQCM()->ArticleExiste(LAutre));
}

// Over the dispatch, each call in a transaction of its own: the closing of
// a timed-out attempt and its mark stand while the error reaches the
// caller; any other refusal leaves nothing.
TEST_F(ExecutionsQCM, OverTheDispatchATimeOutKeepsTheClosingAndTheMark) {
  IPtr<TBaseTransEssai> LTransactions = Nouveau<TBaseTransEssai>(&*E.Base);
  TSetupBaseXi::SetBaseTrans(&*E.Base, LTransactions.get());
  // A shared_ptr calls its deleter even when it holds a null pointer, so this serves as a guard:
  // the base is detached from LTransactions on leaving the test, including after a failed
  // assertion. Declared after LTransactions, it acts before that reference is released.
  const std::shared_ptr<void> LDetacher(
      nullptr, [&](void*) { TSetupBaseXi::SetBaseTrans(&*E.Base, nullptr); });
  IPtr<TInterlocuteurBoucle> LServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> LClient = Nouveau<TInterlocuteurBoucle>(1);
  // Each end must know the other: calls go from the client to the server, and results or errors
  // come back the opposite way.
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  Nouveau<TServiceDeclare>(LServeur->GetListeProxies(), nullptr, &*E.Base,
                           DeclarationServiceExecutionQCM());
  LServeur->GetListeProxies()->FGestionDonneesAnnexes =
      IPtr<IGestionDonneesAnnexes>(Nouveau<TGestionDonneesAnnexesBaseXi>(&*E.Base).get());
  LServeur->SetAutorisationInvocation(Nouveau<TCanalEssai>(TConnexion::Modification));
  IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceExecutionQCM>();
  const std::vector<TXiClientServeur_*> LRepondants{E.Base->XiEleve(), E.Base->XiResponsable()};
  // The respondent may be a pupil or a parent, so the number alone does not tell which table it
  // belongs to. Its serialiser is given both tables and the name of the argument that holds the
  // kind.
  DeclarerSerialisateurNumeroEtGenreArticle(&*LInfo, u"RepondreALaQuestion", u"ANumeroRepondant", 1,
                                            LRepondants, u"AGenreRepondant");
  IPtr<TProxyGeneriqueServiceInvocable> LProxy =
      Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient);
  LProxy->SetInvocateurService(
      Nouveau<TNetInvocateurService>(LClient, 1, KIdentifiantListeProxiesPropre));
  // The same kind of guard undoes the links between proxy, server and base. Being declared later
  // than LDetacher, it runs first, while the base still has its transactions.
  const std::shared_ptr<void> LFermer(nullptr, [&](void*) {
    LProxy->SetInvocateurService(nullptr);
    LServeur->SetAutorisationInvocation(nullptr);
    LServeur->GetListeProxies()->FGestionDonneesAnnexes = nullptr;
    LServeur->GetListeProxies()->Vider();
  });
  const IPtr<IServiceExecutionQCM> LDistant = As<IServiceExecutionQCM>(LProxy);

  // The run and its draw are made in process through X; the answers alone go over the dispatch.
  // The run is named there by its ident, the pupil by number.
  const uint32_t x = Run({.Minutes = 30});
  const uint32_t r = Tirer(x);
  const uint32_t LIdent = E.Base->XiExecutionQCM()->GetIdent(x);
  // A refusal: nothing of the call stays.
  EXPECT_THROW(
      LDistant->RepondreALaQuestion(LIdent, GRQ_Eleve, Eleve, 5, std::vector<UString>{u"1"}),
      EErreurEcritureReponse);
  LDistant->RepondreALaQuestion(LIdent, GRQ_Eleve, Eleve, 0, std::vector<UString>{u"1"});
  EXPECT_EQ(Reponses(r, 0), std::vector<UString>{u"1"});
  // The limit of 30 minutes is passed by one, so the next answer, though right, comes too late.
  Maintenant = KDebut + 31 * KMinute;
  EXPECT_THROW(
      LDistant->RepondreALaQuestion(LIdent, GRQ_Eleve, Eleve, 1, std::vector<UString>{u"1"}),
      EErreurTempsDepasse);
  // No transaction may stay open after the error, and the closing must have been kept despite it.
  EXPECT_FALSE(LTransactions->TransactionEnCours());
  EXPECT_EQ(R(r).EtatExecutionQCM, EQR_DureeMaxDepassee);
  const uint32_t LNote = E.Base->XiNoteDEleve()->ChercherNote(Devoir, Eleve);
  ASSERT_NE(LNote, 0u);
  // Question 0 was answered rightly in time and the answer to question 1 was refused, which leaves
  // one point, 0x0100.
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(LNote).Note, 0x0100);
}

}  // namespace essai_services_qcm
}  // namespace tessaron
