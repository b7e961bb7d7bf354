// The lesson contents (IServiceContenuDeCours), in workbook entries or in
// teachers' progression folders: created, copied with their shared
// documents (into an entry with their quiz runs too), a folder's content
// given to courses over weeks, changed, and deleted with their documents
// used nowhere else, their placements and the entries they leave empty.
// Giving a content again to a course and week replaces the earlier copy
// alone: the entry stays with its visas. Main thread only.
#include <algorithm>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ElementCahierDeTexte.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_CategorieCahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"

namespace tessaron {

namespace service_contenu_de_cours {

// Most work here goes back through the service itself: the composite methods fetch
// IServiceContenuDeCours from the base and call its declared operations, so that link checks and
// the hooks set in the declaration apply to them too. A composite method opens a transaction,
// creates the content, then its placement, then whatever hangs on either, and gives out the new
// numbers only once the transaction is validated. SupprimerLiens runs before a content is deleted
// and clears what refers to it. The second service declares the categories and, before one is
// deleted, resets the contents that use it through the first service.
constexpr auto& Contenus = TableSco<&TBaseXiSco::XiContenuDeCours>;
constexpr auto& Categories = TableSco<&TBaseXiSco::XiCategorieCahierDeTexte>;
constexpr auto& Cahiers = TableSco<&TBaseXiSco::XiCahierDeTexte>;
constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierProgression>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;
constexpr auto& RelationsCahier = TableSco<&TBaseXiSco::XiRelationCahierDeTexteElement>;

// Creer, ModifierCategorie and Supprimer have no body in the class below; they exist as declared
// operations, so they must be reached through the service and not through this.
IPtr<IServiceContenuDeCours> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceContenuDeCours>(B);
}

// The quiz runs hanging on the content's workbook placements.
std::vector<uint32_t> Executions(TBaseXiSco* B, uint32_t AContenu) {
  std::vector<uint32_t> r;
  for (uint32_t x : B->XiRelationCahierDeTexteElement()->ListerRelationsDeLElement(
           AContenu, tGECDT_ContenuDeCours)) {
    // A run points to the placement and not to the content, so the search goes from content to
    // placements, then from each placement to its runs. A content without placements gives an
    // empty list.
    const std::vector<uint32_t> l =
        ArticlesDontChampVaut(B->XiExecutionQCM(), u"NumeroRelationCDTElement", x);
    r.insert(r.end(), l.begin(), l.end());
  }
  return r;
}
// Each run of the source's placements again, with all its settings, on
// the copy's placement ARelation, without assessment.
void CopierExecutions(TBaseXiSco* B, uint32_t ASource, uint32_t ARelation) {
  // The source's runs are gathered over all its placements and land on the one placement of the
  // copy. A source placed in two entries, with two runs on one and one on the other, gives the
  // copy three runs.
  const std::vector<uint32_t> l = Executions(B, ASource);
  if (l.empty()) return;
  IPtr<IServiceExecutionQCM> s = ServiceRequis<IServiceExecutionQCM>(B);
  for (uint32_t x : l) {
    // The record is held by value, because Creer below adds rows to the same table while its
    // fields are being read.
    const TypeExecutionQCM e = B->XiExecutionQCM()->Article(x);
    uint32_t n = 0;
    s->Creer(e.NumeroQCM, e.DateDebutPublication, e.DateFinPublication, e.ModeQuestionnaire,
             e.AutoriserLaNavigation, e.ModeDiffusionCorrige, e.DureeMaxQCM, e.MelangerLesQuestions,
             e.MelangerLesReponses, e.RessentiRepondant, e.NombreQuestionsSoumises,
             e.PublierCorrige, 0, ARelation, n);
  }
}

// Each distinct document of ASource attached to ADestination too.
// Before a deletion: the documents (those used elsewhere only unlinked),
// the placements in entries (with the quiz runs hanging on them) and the
// entries left empty, the placements in folders.
void SupprimerLiens(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  // The parameter is looked up by name in the call, so an operation that uses this hook must have
  // a bool parameter called ASuppressionFichierExterne. Supprimer and SupprimerTableau both name
  // the hook in the declaration.
  const bool LFichiers = Parametre<bool>(AAppel, u"ASuppressionFichierExterne");
  SupprimerDocumentsElementCDT(B, n, tGECDT_ContenuDeCours, LFichiers);
  SupprimerPlacementsElementCDT(B, n, tGECDT_ContenuDeCours, LFichiers);
}

// These are the operations that touch several tables and so cannot be declared as a single
// creation, change or deletion. The object keeps nothing between calls except the base.
class TMethodesContenuDeCours : public TObjetInterfacable,
                                public TNonApplicable_IServiceContenuDeCours {
 public:
  TS_CLASSE(TMethodesContenuDeCours, TObjetInterfacable)
  TS_INTERFACES(IServiceContenuDeCours)
  explicit TMethodesContenuDeCours(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie,
                            const UString& ATitre, const UString& ALibelle, uint32_t& ANumeroCree,
                            uint32_t& ANumeroRelationCreee) override {
    // The outputs are zeroed first and filled only after Valider. If a step throws, the caller is
    // left with zeros and not with numbers of records that were never validated.
    ANumeroCree = ANumeroRelationCreee = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiCahierDeTexte(), ANumeroCahierDeTexte, false);
    uint32_t c = 0, r = 0;
    // The content comes first because its number c is what the placement refers to; r then
    // identifies the placement, which callers need for hanging quiz runs or a folder link on it.
    Moi(B)->Creer(ANumeroCategorie, ATitre, ALibelle, c);
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(ANumeroCahierDeTexte,
                                                                  tGECDT_ContenuDeCours, c, r);
    LPortee.Valider();
    ANumeroCree = c;
    ANumeroRelationCreee = r;
  }

  void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, uint32_t ANumeroProfesseur,
                                 const UString& ATitre, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), ANumeroDossierProgression, false);
    uint32_t c = 0, r = 0;
    // Category 0 means no category and is accepted, as the link on Creer is declared
    // ZeroOuExistant. CopierSurDossierProgression sets the real category and text afterwards.
    Moi(B)->Creer(0, ATitre, u"", c);
    // The placement's number r stays inside this method; unlike the workbook variant, the caller
    // receives the content's number alone.
    ServiceRequis<IServiceRelationDossierProgressionElement>(B)->Creer(
        ANumeroDossierProgression, tGECDT_ContenuDeCours, c, ANumeroProfesseur, r);
    LPortee.Valider();
    ANumeroCree = c;
  }

  void CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier,
                              uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiContenuDeCours(), ANumeroContenu, false);
    TCustomXi::VerifierArticleExiste(B->XiCahierDeTexte(), ANumeroCahier, false);
    // The source is copied out before anything is created, since the creation below adds a row to
    // the table it is read from.
    const TypeContenuDeCours s = B->XiContenuDeCours()->Article(ANumeroContenu);
    uint32_t c = 0, r = 0;
    // This call opens its own transaction scope inside the present one. The outer scope is
    // validated only after the runs and documents have been copied as well.
    Moi(B)->CreerDeCahierDeTexte(ANumeroCahier, s.NumeroCategorie, s.Titre, s.Libelle, c, r);
    if (c) {
      // Runs are attached to the placement r, whereas documents are attached to the content c;
      // swapping the two numbers would link them to unrelated records.
      CopierExecutions(B, ANumeroContenu, r);
      PartagerDocumentsElementCDT(B, ANumeroContenu, c, tGECDT_ContenuDeCours);
    }
    LPortee.Valider();
    ANumeroCree = c;
  }

  void CopierSurDossierProgression(uint32_t ANumeroContenu, uint32_t ANumeroDossierProgression,
                                   uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiContenuDeCours(), ANumeroContenu, false);
    TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), ANumeroDossierProgression, false);
    const TypeContenuDeCours s = B->XiContenuDeCours()->Article(ANumeroContenu);
    uint32_t c = 0;
    IPtr<IServiceContenuDeCours> moi = Moi(B);
    moi->CreerDeDossierProgression(ANumeroDossierProgression, ANumeroProfesseur, s.Titre, c);
    if (c) {
      // CreerDeDossierProgression takes only a title, so category and text follow as two changes.
      // A source without category passes 0 here, which ModifierCategorie accepts. No quiz runs are
      // copied, as they hang on workbook placements and this copy has none.
      moi->ModifierCategorie(c, s.NumeroCategorie);
      moi->ModifierLibelle(c, s.Libelle);
      PartagerDocumentsElementCDT(B, ANumeroContenu, c, tGECDT_ContenuDeCours);
    }
    LPortee.Valider();
    ANumeroCree = c;
  }

  // The courses' weeks each receive a fresh copy; a copy given before from
  // the same folder element is deleted alone (its entry, visas and all,
  // stays).
  void AffecterAuCoursEtDomaine(uint32_t, uint32_t ANumeroElement, uint32_t AOptionTitre,
                                const TypeCoursDomaine& ATableauCoursDomaine) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TypeContenuDeCours s;
    B->XiContenuDeCours()->LireExistant(ANumeroElement, s);
    // The option arrives as a plain unsigned number and is cast to the enumeration further down,
    // so values above its last accepted member are refused before the cast.
    if (AOptionTitre > uint32_t(tOTC_DossierSousDossierTitre))
      throw EArgumentInvalide(u"Option de titre inconnue");
    // Domaines is read with the same index as Cours. Three courses with two sets of weeks are
    // refused; two courses with three sets pass, and the third set is not read.
    if (ATableauCoursDomaine.Domaines.size() < ATableauCoursDomaine.Cours.size())
      throw EArgumentInvalide(u"Un cours sans semaines");
    // P is the element's placement in a folder, or 0 when it has none. With 0, no earlier copy is
    // looked for and the new placements receive no folder link.
    const uint32_t P = B->XiRelationDossierProgressionElement()->ChercherRelationDeLElement(
        tGECDT_ContenuDeCours, ANumeroElement);
    const UString LTitre = B->RequetesCahierDeTexte()->TitreContenu(
        ANumeroElement, TypeOptionTitreContenu(AOptionTitre));
    TXiCahierDeTexte* tc = B->XiCahierDeTexte();
    IPtr<IServiceRelationCahierDeTexteElement> sr =
        ServiceRequis<IServiceRelationCahierDeTexteElement>(B);
    for (size_t i = 0; i < ATableauCoursDomaine.Cours.size(); ++i) {
      const uint32_t C = ATableauCoursDomaine.Cours[i];
      TCustomXi::VerifierArticleExiste(B->XiCours(), C, false);
      for (int32_t w : ATableauCoursDomaine.Domaines[i].ToDynArray()) {
        // Weeks outside 1 to 55 are skipped without error: a set holding 0, 12 and 56 yields a
        // copy for week 12 only.
        if (w < 1 || w > 55) continue;
        uint32_t e = tc->ChercherCahierDeTexte(C, w);
        if (e && P) {
          // The copy is taken off the entry before its content is deleted. Supprimer runs
          // SupprimerLiens, which also deletes entries it leaves empty, and the entry e is still
          // needed below for the new copy.
          if (const uint32_t a = RetirerCopieDeProgression(B, e, P, tGECDT_ContenuDeCours))
            Moi(B)->Supprimer(a, true);
        }
        // A missing entry is created for this week alone, so d holds just w. Its number is written
        // to e, which from here on is valid in both cases.
        if (!e) {
          TypeDomaine d;
          d.AjouterSemaine(w);
          ServiceRequis<IServiceCahierDeTexte>(B)->Creer(C, d, e);
        }
        uint32_t c = 0, r = 0;
        Moi(B)->CreerDeCahierDeTexte(e, s.NumeroCategorie, LTitre, s.Libelle, c, r);
        // This link lets a later call recognise the copy: RetirerCopieDeProgression is given the
        // same P. Without it, giving the content again would add a second copy beside the first.
        if (P) sr->ModifierRelationDossierProgressionElement(r, P);
        PartagerDocumentsElementCDT(B, ANumeroElement, c, tGECDT_ContenuDeCours);
      }
    }
    // One transaction covers all courses and weeks. If the third course does not exist, the
    // exception leaves before this line, and the copies made for the first two are not validated
    // either.
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_contenu_de_cours

const TDeclarationService& DeclarationServiceContenuDeCours() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_contenu_de_cours;
  // Built once, at the first call, and returned by reference afterwards. The entries of Operations
  // need no method body in this service; the hooks in Avant add to them. Method and parameter
  // names are matched as text, so renaming one in the interface means changing it here too.
  static const TDeclarationService d{
      .Nom = u"TServiceContenuDeCours",
      .Interface = IServiceContenuDeCours::IID,
      .Table = &Contenus,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierTitre", .Genre = Modification},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierCategorie",
                      .Genre = Modification,
                      .Champ = u"NumeroCategorie"},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerLiens}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroCategorie",
                 .Table = &Categories,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierCategorie",
                 .Parametre = u"ANumeroCategorie",
                 .Table = &Categories,
                 .Controle = ZeroOuExistant},
                {.Methode = u"CreerDeCahierDeTexte",
                 .Parametre = u"ANumeroCahierDeTexte",
                 .Table = &Cahiers},
                {.Methode = u"CreerDeCahierDeTexte",
                 .Parametre = u"ANumeroCategorie",
                 .Table = &Categories},
                {.Methode = u"CreerDeCahierDeTexte",
                 .Parametre = u"ANumeroRelationCreee",
                 .Table = &RelationsCahier},
                {.Methode = u"CreerDeDossierProgression",
                 .Parametre = u"ANumeroDossierProgression",
                 .Table = &Dossiers},
                {.Methode = u"CreerDeDossierProgression",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs},
                {.Methode = u"CopierSurCahierDeTexte",
                 .Parametre = u"ANumeroContenu",
                 .Table = &Contenus},
                {.Methode = u"CopierSurCahierDeTexte",
                 .Parametre = u"ANumeroCahier",
                 .Table = &Cahiers},
                {.Methode = u"CopierSurDossierProgression",
                 .Parametre = u"ANumeroContenu",
                 .Table = &Contenus},
                {.Methode = u"CopierSurDossierProgression",
                 .Parametre = u"ANumeroDossierProgression",
                 .Table = &Dossiers},
                {.Methode = u"CopierSurDossierProgression",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs},
                {.Methode = u"AffecterAuCoursEtDomaine",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs},
                {.Methode = u"AffecterAuCoursEtDomaine",
                 .Parametre = u"ANumeroElement",
                 .Table = &Contenus},
                {.Methode = u"AffecterAuCoursEtDomaine",
                 .Parametre = u"ATableauCoursDomaine.Cours.Elements",
                 .Table = &Cours}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the object carrying the composite methods, bound to the base it is asked for.
        return Nouveau<TMethodesContenuDeCours>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceContenuDeCours);

// --- The categories of the contents.

namespace service_categorie_cahier_de_texte {

// A deleted category leaves its contents without category.
void LibererContenus(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  // The list is complete before the first change, because each ModifierCategorie alters the very
  // field that it selects on.
  const std::vector<uint32_t> l = B->XiContenuDeCours()->ListerContenusDeLaCategorie(AAppel.Numero);
  if (l.empty()) return;
  IPtr<IServiceContenuDeCours> s = ServiceRequis<IServiceContenuDeCours>(B);
  // The change goes through the content service, whose ZeroOuExistant control on ModifierCategorie
  // is what admits 0. With contents 4 and 9 in the category, both end with category 0.
  for (uint32_t c : l) s->ModifierCategorie(c, 0);
}

}  // namespace service_categorie_cahier_de_texte

const TDeclarationService& DeclarationServiceCategorieCahierDeTexte() {
  using enum TypeOperationDeclaree;
  using namespace service_categorie_cahier_de_texte;
  // LibererContenus is set on the single and the table deletion alike, so that neither way leaves
  // contents pointing to a category that is gone.
  static const TDeclarationService d{
      .Nom = u"TServiceCategorieCahierDeTexte",
      .Interface = IServiceCategorieCahierDeTexte::IID,
      .Table = &service_contenu_de_cours::Categories,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererContenus},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererContenus}}};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCategorieCahierDeTexte);

}  // namespace tessaron
