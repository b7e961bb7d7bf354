// The teachers' documents over real files: a link or a file under the
// teacher's folder, the label checked before anything is written, the
// element and binder made or found when the document goes to a text-book
// element, the deletion that keeps the file without its record on request,
// and the retrieval. The text-book services are recording doubles that
// write their rows as the services would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/life/tests/DocumentsEleveEssai.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {
namespace essai_documents_professeur {

using essai::Refus;
using essai_documents_eleve::DocumentsEleve;
using essai_structure::InscrireDouble;
using essai_structure::TDouble;
using essai_structure::TJournal;

// The double in the place of the service, declared or not: these tests
// see the calls the documents service makes, not what the services do.
template <class I, class S>
void RemplacerParDouble(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                        TJournal* AJournal) {
  // The proxy is filed under the same IID it is built with. S must offer a constructor taking the
  // base and the journal, which the doubles below get by inheriting TDouble's constructors.
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  // The service goes into the proxy before the proxy goes into the list, so no lookup can find a
  // proxy without its double.
  p->SetService(IPtr<IInterface>(Nouveau<S>(ABase, AJournal)));
  AListe->SetProxy(I::IID, p);
}

// Only Creer is overridden; the rest of the interface comes from the TNonApplicable_ base. A test
// that makes the documents service call another method of this interface needs an override here
// first.
class TCahiersEssai : public TDouble, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersEssai, TDouble)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TDouble::TDouble;
  void Creer(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& n) override {
    // The call is noted before the row is written, so the journal keeps the order in which the
    // services were called.
    J->Noter("CahierDeTexte.Creer " + N(ACours));
    TypeCahierDeTexte c;
    // The defaults come first and the arguments over them; the other way round, the defaults could
    // replace the course and the domain.
    B->XiCahierDeTexte()->ValeursParDefaut(c);
    c.NumeroCours = ACours;
    c.Domaine = ADomaine;
    // The row is a real one in the test base, so code that later looks up the returned number
    // finds an article.
    n = B->XiCahierDeTexte()->CreerArticle(c);
  }
};

class TDossiersProgressionEssai : public TDouble, public TNonApplicable_IServiceDossierProgression {
 public:
  TS_CLASSE(TDossiersProgressionEssai, TDouble)
  TS_INTERFACES(IServiceDossierProgression)
  using TDouble::TDouble;
  void Creer(uint32_t AProgression, const UString& ATitre, int32_t AOrdre, uint32_t& n) override {
    // The title is quoted so that an empty one still shows: progression 7 with no title and order
    // 0 is noted as "DossierProgression.Creer 7 '' 0".
    J->Noter("DossierProgression.Creer " + N(AProgression) + " '" + VersUtf8(ATitre) + "' " +
             std::to_string(AOrdre));
    TypeDossierProgression d;
    B->XiDossierProgression()->ValeursParDefaut(d);
    // Only the progression is stored. The title and order are seen in the journal alone, so a test
    // cannot check them on the row.
    d.NumeroProgression = AProgression;
    n = B->XiDossierProgression()->CreerArticle(d);
  }
};

class TContenusEssai : public TDouble, public TNonApplicable_IServiceContenuDeCours {
 public:
  TS_CLASSE(TContenusEssai, TDouble)
  TS_INTERFACES(IServiceContenuDeCours)
  using TDouble::TDouble;
  void Creer(uint32_t ACategorie, const UString&, const UString&, uint32_t& n) override {
    // The category is recorded but not stored, and the two strings are dropped. The row holds
    // nothing but defaults, enough for tests that need its number.
    J->Noter("ContenuDeCours.Creer " + N(ACategorie));
    TypeContenuDeCours c;
    B->XiContenuDeCours()->ValeursParDefaut(c);
    n = B->XiContenuDeCours()->CreerArticle(c);
  }
};

class TTravauxEssai : public TDouble, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDouble)
  TS_INTERFACES(IServiceTravailAFaire)
  using TDouble::TDouble;
  void Creer(const UString&, TDateTime ADate, const TypeGenreTravailAFaire& AGenre,
             uint32_t& n) override {
    // The number noted is the homework's own genre, not the element genre that the relation
    // doubles write. The date is stored but not noted.
    J->Noter("TravailAFaire.Creer " + std::to_string(int(AGenre)));
    TypeTravailAFaire t;
    B->XiTravailAFaire()->ValeursParDefaut(t);
    t.Date = ADate;
    n = B->XiTravailAFaire()->CreerArticle(t);
  }
};

class TRelationsDocumentsEssai : public TDouble,
                                 public TNonApplicable_IServiceRelationDocumentJointTAF {
 public:
  TS_CLASSE(TRelationsDocumentsEssai, TDouble)
  TS_INTERFACES(IServiceRelationDocumentJointTAF)
  using TDouble::TDouble;
  // The three arguments identify the relation completely, so the row is filled without asking the
  // table for defaults. The journal line reads document, element genre, element.
  void Creer(uint32_t ADocument, const TypeGenreElementCDT& AGenre, uint32_t AElement,
             uint32_t& n) override {
    J->Noter("RelationDocumentJointTAF.Creer " + N(ADocument) + " " + std::to_string(int(AGenre)) +
             " " + N(AElement));
    TypeRelationDocumentJointTAF r;
    r.NumeroDocumentJoint = ADocument;
    r.GenreElementCDT = AGenre;
    r.NumeroElementCDT = AElement;
    n = B->XiRelationDocumentJointTAF()->CreerArticle(r);
  }
  // Only the relation rows are deleted. The request to delete the elements too shows as "avec" or
  // "sans" in the journal, but the elements stay in their tables. The operation option is ignored.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t, bool ASuppressionElement,
                                   const TypeOptionOperationTableau&) override {
    J->Noter(essai_dossiers::Liste("RelationDocumentJointTAF.SupprimerTableau", t) + " " +
             (ASuppressionElement ? "avec" : "sans"));
    essai_dossiers::SupprimerLignes(B->XiRelationDocumentJointTAF(), t);
    return nullptr;
  }
};

// Unlike the doubles above, this one writes no row: the filing of an element in a text book can be
// checked through the journal only.
class TClassementsCahierEssai : public TDouble,
                                public TNonApplicable_IServiceRelationCahierDeTexteElement {
 public:
  TS_CLASSE(TClassementsCahierEssai, TDouble)
  TS_INTERFACES(IServiceRelationCahierDeTexteElement)
  using TDouble::TDouble;
  void Creer(uint32_t ACahier, const TypeGenreElementCDT& AGenre, uint32_t AElement,
             uint32_t& n) override {
    J->Noter("RelationCahierDeTexteElement.Creer " + N(ACahier) + " " +
             std::to_string(int(AGenre)) + " " + N(AElement));
    // A fixed number other than 0 stands for the relation made; no article is behind it, so it
    // must not be looked up.
    n = 1;
  }
};

class TClassementsProgressionEssai
    : public TDouble,
      public TNonApplicable_IServiceRelationDossierProgressionElement {
 public:
  TS_CLASSE(TClassementsProgressionEssai, TDouble)
  TS_INTERFACES(IServiceRelationDossierProgressionElement)
  using TDouble::TDouble;
  // The teacher closes the journal line, after the dossier, the element genre and the element. As
  // for the text book, no row is written and the number handed back is fixed.
  void Creer(uint32_t ADossier, const TypeGenreElementCDT& AGenre, uint32_t AElement,
             uint32_t AProfesseur, uint32_t& n) override {
    J->Noter("RelationDossierProgressionElement.Creer " + N(ADossier) + " " +
             std::to_string(int(AGenre)) + " " + N(AElement) + " " + N(AProfesseur));
    n = 1;
  }
};

// Reuses the pupils' fixture for the base, the files and the stream helpers, and adds one teacher
// and the doubles. The S declared here hides the one the pupils' tests use, so in these tests S is
// the teachers' documents service.
class DocumentsProfesseur : public DocumentsEleve {
 protected:
  void SetUp() override {
    // Must come first: the lines below use the base, the proxy list and the journal that the
    // parent fixture provides.
    DocumentsEleve::SetUp();
    TListeProxiesServicesInvocables* l = &E.Proxies;
    RemplacerParDouble<IServiceCahierDeTexte, TCahiersEssai>(l, B(), &E.Journal);
    RemplacerParDouble<IServiceDossierProgression, TDossiersProgressionEssai>(l, B(), &E.Journal);
    RemplacerParDouble<IServiceContenuDeCours, TContenusEssai>(l, B(), &E.Journal);
    RemplacerParDouble<IServiceTravailAFaire, TTravauxEssai>(l, B(), &E.Journal);
    RemplacerParDouble<IServiceRelationDocumentJointTAF, TRelationsDocumentsEssai>(l, B(),
                                                                                   &E.Journal);
    RemplacerParDouble<IServiceRelationCahierDeTexteElement, TClassementsCahierEssai>(l, B(),
                                                                                      &E.Journal);
    RemplacerParDouble<IServiceRelationDossierProgressionElement, TClassementsProgressionEssai>(
        l, B(), &E.Journal);
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"MARTIN";
    Professeur = E.Refs.Creer(B()->XiProfesseur(), p);
    // Asked for once the doubles are in the list, so whenever the service looks up a text-book
    // service it gets a double.
    S = E.Service<IServiceDocumentJoint>();
    // Each test starts from an empty journal, whatever the preparation noted; the tests compare
    // the whole list of calls.
    E.Journal.Appels.clear();
  }
  void TearDown() override {
    // Released before the parent's teardown. Left to the destructor, the reference would outlive
    // TearDown and whatever the parent undoes there.
    S = nullptr;
    DocumentsEleve::TearDown();
  }
  // The folder is named by the teacher's GetIdent value, not by the article number: with an ident
  // of 57, "cours.pdf" gives "base/DocJoint/57/cours.pdf".
  std::string FichierProfesseur(const std::string& ALibelle) {
    return "base/DocJoint/" + std::to_string(B()->XiProfesseur()->GetIdent(Professeur)) + "/" +
           ALibelle;
  }
  // Makes a document with an empty address and no text-book element. The stream is local and lives
  // for the call only. A refusal passes through as an exception, which the tests expect.
  uint32_t Document(const UString& ALibelle, const std::string& AContenu,
                    TypeNatureLienExterne ANature = DJ_Fichier) {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    S->CreerDocumentDetache(Professeur, u"", ALibelle, p, ANature, n);
    return n;
  }
  std::string ContenuProfesseur(uint32_t ADocument) {
    TFluxSerialisable* f = nullptr;
    E.Service<IServiceDocumentJointServeur>()->RecupererSurLeClient(ADocument, f);
    // The service hands back a raw pointer and the caller owns the stream; the unique_ptr frees it
    // once the bytes are copied into the string.
    std::unique_ptr<TFluxSerialisable> LFlux(f);
    return std::string(LFlux->Octets().begin(), LFlux->Octets().end());
  }
  TXiDocumentJoint* Tp() { return B()->XiDocumentJoint(); }
  // Returns a copy, so clearing the journal afterwards does not change a list already taken.
  std::vector<std::string> Appels() const { return E.Journal.Appels; }

  IPtr<IServiceDocumentJoint> S;
  uint32_t Professeur = 0;
};

TEST_F(DocumentsProfesseur, UnFichierDansLeDossierDuProfesseurOuUnLien) {
  const uint32_t d = Document(u"cours.pdf", "le cours");
  EXPECT_EQ(Lire(FichierProfesseur("cours.pdf")), "le cours");
  EXPECT_EQ(Tp()->Article(d).NumeroProfesseur, Professeur);
  // The address was given empty; for a file the label takes its place.
  EXPECT_EQ(Tp()->Article(d).LienExterne.AdressePhysique, u"cours.pdf");
  EXPECT_EQ(ContenuProfesseur(d), "le cours");
  // Taken once the first file exists: both the link and the refusals below must leave the files
  // exactly like this.
  const auto LAvant = Fichiers();
  // The colon and slashes would refuse a file's label. A link writes no file, so its label is not
  // held to the rule for file names.
  const uint32_t LLien = Document(u"https://example.org/a/b", "", DJ_URL);
  EXPECT_EQ(Tp()->Article(LLien).LienExterne.NumeroFichierExterne, 0u);
  EXPECT_EQ(Fichiers(), LAvant);
  // Hostile labels, the same label twice, a teacher that is none: refused,
  // nothing written.
  for (const UString& l :
       {UString(u".."), UString(u"../x"), UString(u"a\\b"), UString(u""), UString(u"cours.pdf")}) {
    SCOPED_TRACE(VersUtf8(l));
    // The first four labels are not plain names. The last is valid but already taken by this
    // teacher's first document, so it is refused as a duplicate.
    EXPECT_ANY_THROW(Document(l, "hostile"));
    EXPECT_EQ(Fichiers(), LAvant);
    // The two articles are the file and the link made above.
    EXPECT_EQ(Tp()->NbArticles(), 2);
  }
  TFluxSerialisable f = Flux("x");
  const TFluxSerialisable* p = &f;
  uint32_t n = 0;
  // The label is valid and free, so the missing teacher is the only ground for refusal, and the
  // exception type says so.
  EXPECT_THROW(S->CreerDocumentDetache(Professeur + 100, u"", u"x.pdf", p, DJ_Fichier, n),
               EExceptionArticleInexistant);
  EXPECT_EQ(Fichiers(), LAvant);
}

TEST_F(DocumentsProfesseur, RenommerEtRemplacer) {
  const uint32_t d = Document(u"avant.txt", "octets");
  S->ModifierLibellePublie(d, u"après.txt");
  EXPECT_FALSE(Existe(FichierProfesseur("avant.txt")));
  EXPECT_EQ(Lire(FichierProfesseur("après.txt")), "octets");
  // Taken after the successful rename, so the comparison below shows that the refused one moved
  // nothing.
  const auto LAvant = Fichiers();
  EXPECT_THROW(S->ModifierLibellePublie(d, u"../après.txt"), EArgumentInvalide);
  EXPECT_EQ(Tp()->Article(d).LienExterne.LibellePublie, u"après.txt");
  EXPECT_EQ(Fichiers(), LAvant);
  // A rename the files refuse (another document's name): the label stays.
  const uint32_t LAutre = Document(u"autre.txt", "autre");
  EXPECT_ANY_THROW(S->ModifierLibellePublie(d, u"autre.txt"));
  EXPECT_EQ(Tp()->Article(d).LienExterne.LibellePublie, u"après.txt");
  EXPECT_EQ(Lire(FichierProfesseur("après.txt")), "octets");
  EXPECT_EQ(ContenuProfesseur(LAutre), "autre");
  TFluxSerialisable f = Flux("nouveaux octets");
  const TFluxSerialisable* p = &f;
  // The new address is kept as plain text and does not move the file: the bytes are still written
  // under the label, as the change by hand below relies on.
  S->Modifier(d, u"C:\\ailleurs", p);
  EXPECT_EQ(ContenuProfesseur(d), "nouveaux octets");
  EXPECT_EQ(Tp()->Article(d).LienExterne.AdressePhysique, u"C:\\ailleurs");
  // Written behind the service's back, so the bytes no longer match what the base recorded;
  // reading must fail rather than return them.
  Ecrire(FichierProfesseur("après.txt"), "à la main");
  EXPECT_EQ(Refus([&] { ContenuProfesseur(d); }),
            "Le fichier physique est desynchronisé des informations de la base");
}

// A new homework in an existing text book: filed there with CreerAvecElement,
// not with AjouterAElement, which hands 0 back.
TEST_F(DocumentsProfesseur, UnNouveauTravailDansUnCahierExistant) {
  TypeCahierDeTexte c;
  B()->XiCahierDeTexte()->ValeursParDefaut(c);
  // Made directly in the table, not through the service, so the journal holds no creation of a
  // text book.
  const uint32_t LCahier = B()->XiCahierDeTexte()->CreerArticle(c);
  TypeClasseurEdition LClasseur;
  LClasseur.Genre = GCE_CahierDeTexte;
  LClasseur.NumeroClasseur = LCahier;
  TFluxSerialisable f = Flux("énoncé");
  const TFluxSerialisable* p = &f;
  // The 99s are markers: they prove that the service writes both numbers, including the 0 for the
  // dossier that was not made. LTravail at 0 asks for a new homework.
  uint32_t LContenu = 0, LTravail = 0, LCahierCree = 99, LDossierCree = 99, LDocument = 0;
  S->CreerAvecElement(Professeur, u"", u"énoncé.pdf", p, DJ_Fichier, tGECDT_TravailAFaire, LContenu,
                      LTravail, LClasseur, LCahierCree, LDossierCree, LDocument);
  ASSERT_TRUE(B()->XiTravailAFaire()->ArticleExiste(LTravail));
  EXPECT_EQ(LCahierCree, LCahier);
  EXPECT_EQ(LDossierCree, 0u);
  EXPECT_EQ(Lire(FichierProfesseur("énoncé.pdf")), "énoncé");
  // The list is compared whole, so it fixes the order (element, relation to the document, filing
  // in the text book) and rules out further calls. The 0 is the homework's genre, the two 1s the
  // element genre tGECDT_TravailAFaire.
  EXPECT_EQ(Appels(), (std::vector<std::string>{
                          "TravailAFaire.Creer 0",
                          "RelationDocumentJointTAF.Creer " + std::to_string(LDocument) + " 1 " +
                              std::to_string(LTravail),
                          "RelationCahierDeTexteElement.Creer " + std::to_string(LCahier) + " 1 " +
                              std::to_string(LTravail)}));
  E.Journal.Appels.clear();
  uint32_t LAutreTravail = 0;
  // Marked again, since the first call left the text book's number in one and 0 in the other.
  LCahierCree = LDossierCree = 99;
  S->AjouterAElement(LDocument, Professeur, tGECDT_TravailAFaire, LContenu, LAutreTravail,
                     LClasseur, LCahierCree, LDossierCree);
  EXPECT_NE(LAutreTravail, LTravail);
  EXPECT_EQ(LCahierCree, 0u);
  EXPECT_EQ(LDossierCree, 0u);
  // Two calls only: the homework is made and tied to the document, but nothing files it in the
  // text book.
  EXPECT_EQ(Appels(), (std::vector<std::string>{"TravailAFaire.Creer 0",
                                                "RelationDocumentJointTAF.Creer " +
                                                    std::to_string(LDocument) + " 1 " +
                                                    std::to_string(LAutreTravail)}));
}

// A missing progression dossier is made and the new content filed there,
// with the teacher; an existing content is not made again.
TEST_F(DocumentsProfesseur, UnDossierDeProgressionCree) {
  TypeClasseurEdition LClasseur;
  LClasseur.Genre = GCE_Progression;
  LClasseur.NumeroClasseur = 12345;  // none
  TypeProgression LProgression;
  B()->XiProgression()->ValeursParDefaut(LProgression);
  // The progression itself must exist: the missing dossier is created under it.
  LClasseur.ProgressionDOS = E.Refs.Creer(B()->XiProgression(), LProgression);
  // The stream stays empty because a link has no bytes to store.
  TFluxSerialisable f;
  const TFluxSerialisable* p = &f;
  uint32_t LContenu = 0, LTravail = 0, LCahierCree = 0, LDossierCree = 0, LDocument = 0;
  S->CreerAvecElement(Professeur, u"https://example.org/", u"site", p, DJ_URL,
                      tGECDT_ContenuDeCours, LContenu, LTravail, LClasseur, LCahierCree,
                      LDossierCree, LDocument);
  ASSERT_NE(LDossierCree, 0u);
  EXPECT_EQ(LCahierCree, 0u);
  const std::string d = std::to_string(LDocument), c = std::to_string(LContenu);
  // The dossier is made before the content, and the filing comes last because it needs both
  // numbers. The new dossier gets an empty title and order 0, the content category 0; the 0 before
  // the content's number is its element genre.
  EXPECT_EQ(Appels(),
            (std::vector<std::string>{
                "DossierProgression.Creer " + std::to_string(LClasseur.ProgressionDOS) + " '' 0",
                "ContenuDeCours.Creer 0", "RelationDocumentJointTAF.Creer " + d + " 0 " + c,
                "RelationDossierProgressionElement.Creer " + std::to_string(LDossierCree) + " 0 " +
                    c + " " + std::to_string(Professeur)}));
}

// Detached from its elements, then its file goes, or only the file's record
// (the file stays in its folder, as pinned).
TEST_F(DocumentsProfesseur, SuppressionsAvecOuSansLeFichier) {
  const uint32_t LAvec = Document(u"avec.txt", "1"), LSans = Document(u"sans.txt", "2");
  TypeRelationDocumentJointTAF r;
  r.NumeroDocumentJoint = LAvec;
  r.GenreElementCDT = tGECDT_TravailAFaire;
  TypeTravailAFaire t;
  B()->XiTravailAFaire()->ValeursParDefaut(t);
  r.NumeroElementCDT = B()->XiTravailAFaire()->CreerArticle(t);
  // Written straight to the table, so the relation exists without a call in the journal.
  const uint32_t LRelation = B()->XiRelationDocumentJointTAF()->CreerArticle(r);
  // Read now, because the document's article that holds this number is gone after the deletion.
  const uint32_t LFichierSans = Tp()->Article(LSans).LienExterne.NumeroFichierExterne;
  E.Journal.Appels.clear();
  S->Supprimer(LAvec, true, true);
  EXPECT_FALSE(Tp()->ArticleExiste(LAvec));
  EXPECT_FALSE(Existe(FichierProfesseur("avec.txt")));
  // The one relation found for the document is passed on, and "avec" shows that the request to
  // delete the element reached the relations service.
  EXPECT_EQ(Appels(), std::vector<std::string>{"RelationDocumentJointTAF.SupprimerTableau " +
                                               std::to_string(LRelation) + " avec"});
  S->SupprimerTableau(std::vector<uint32_t>{LSans}, false, false, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Tp()->ArticleExiste(LSans));
  // The document and the file's record are both gone, yet the bytes are still on disk under the
  // same name.
  EXPECT_EQ(Lire(FichierProfesseur("sans.txt")), "2");
  EXPECT_FALSE(B()->XiFichierExterne()->ArticleExiste(LFichierSans));
  // The document no longer exists, so a second deletion is refused rather than ignored.
  EXPECT_ANY_THROW(S->Supprimer(LSans, true, true));
}

TEST_F(DocumentsProfesseur, LectureDeFluxAutorisee) {
  IPtr<IInfoServiceInvocable> i =
      As<IAvecInfoServiceInvocable>(E.Proxies.GetProxy(IServiceDocumentJointServeur::IID))
          ->GetInfoServiceInvocable();
  // The method is looked up by a string the compiler does not check, so renaming it means changing
  // this text too.
  EXPECT_EQ(i->GetInfoMethodeDeNom(u"RecupererSurLeClient")->FAutorisationsSpeciales, 12u);
  TFluxSerialisable* f = nullptr;
  // No document is made in this test, so 999 names none; the refusal must be this exception, not a
  // null stream.
  EXPECT_THROW(E.Service<IServiceDocumentJointServeur>()->RecupererSurLeClient(999, f),
               EExceptionArticleInexistant);
}

}  // namespace essai_documents_professeur
}  // namespace tessaron
