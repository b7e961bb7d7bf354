// The teachers' documents (IServiceDocumentJoint): a link, or a file kept
// beside the base (kind 1, "<teacher's Ident>\<label>", the label one plain
// name, checked before anything is written), attached to course contents
// and homework filed in a text book or a progression dossier, either of
// which is created when it is missing. A rename runs with its record in one
// level, so a failed rename leaves the label as it was. A deletion detaches
// the document from its elements (and deletes them on request) and deletes
// its file, or, on request, its file's record alone (the file stays, as
// pinned). Main thread only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/LibellesDocuments.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace service_document_joint {

// Given to the file's service at creation; the later operations find the file by its number alone.
constexpr uint32_t KGenreFichierDocumentJoint = 1;

constexpr auto& Documents = TableSco<&TBaseXiSco::XiDocumentJoint>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// For the operations that cannot go on without the file's service. SupprimerFichier asks for it in
// another way, because it accepts its absence.
IPtr<IServiceFichierExterne> Fichiers(TBaseXiSco* B) {
  return ServiceRequis<IServiceFichierExterne>(B);
}

// With Ident 42 and the label "cours.pdf" the name is "42\cours.pdf". Both callers ask for it
// before their first write, so a refused label stops them with nothing changed. The folder follows
// the teacher's Ident, not the record number passed in.
UString NomRelatif(TBaseXiSco* B, uint32_t AProfesseur, UStringView ALibelle) {
  return NomRelatifDocument(B->XiProfesseur()->GetIdent(AProfesseur), ALibelle);
}

// The new document's file, when it is one: the label checked first, the
// file made under the teacher's folder; the address the label when none.
void PreparerCreation(TAppelDeclare& a) {
  // This is the record about to be created, not a copy: what is set here, the file number and the
  // address included, is what the creation then stores.
  auto& d = *static_cast<TypeDocumentJoint*>(a.Enregistrement);
  TypeLienExterne& l = d.LienExterne;
  // A number sent by the client is dropped, so a new document cannot take over an existing file. A
  // link keeps this 0, and a file gets its number from CreerFichier below.
  l.NumeroFichierExterne = 0;
  if (l.NatureDocument != DJ_Fichier) return;
  const UString LNom = NomRelatif(a.Base, d.NumeroProfesseur, l.LibellePublie);
  // Without an address, the label "cours.pdf" serves as the address as well, without the teacher's
  // folder.
  if (l.AdressePhysique.empty()) l.AdressePhysique = l.LibellePublie;
  const TFluxSerialisable* LFlux = Parametre<const TFluxSerialisable*>(a, u"AStream");
  // The new file's number is written straight into the record through the last argument.
  Fichiers(a.Base)->CreerFichier(LNom, KGenreFichierDocumentJoint, LFlux, l.NumeroFichierExterne);
}

void ModifierContenu(TAppelDeclare& a) {
  TXiDocumentJoint* t = a.Base->XiDocumentJoint();
  // A local copy: the stored record does not change until Modifier is called below.
  TypeDocumentJoint d = t->Article(a.Numero);
  const TFluxSerialisable* LFlux = Parametre<const TFluxSerialisable*>(a, u"AStream");
  Fichiers(a.Base)->ModifierFichier(d.LienExterne.NumeroFichierExterne, LFlux, false);
  // The address is stored as given, even empty; there is no fallback on the file's name as there
  // is for the establishment's documents.
  d.LienExterne.AdressePhysique = Parametre<UString>(a, u"AAdressePhysique");
  t->Modifier(a.Numero, d);
}

void ModifierLibelle(TAppelDeclare& a) {
  TXiDocumentJoint* t = a.Base->XiDocumentJoint();
  TypeDocumentJoint d = t->Article(a.Numero);
  const UString& LLibelle = Parametre<UString>(a, u"ALibellePublie");
  const bool LFichier = d.LienExterne.NatureDocument == DJ_Fichier;
  // Worked out before the record is touched, because an invalid label must be refused first. The
  // teacher is the document's own, so the file stays in the same folder. For a link the name is
  // empty and is not used.
  const UString LNom = LFichier ? NomRelatif(a.Base, d.NumeroProfesseur, LLibelle) : UString();
  d.LienExterne.LibellePublie = LLibelle;
  t->Modifier(a.Numero, d);
  // Renaming "a.pdf" to "b.pdf" for Ident 42 stores the label "b.pdf", then renames the file to
  // "42\b.pdf". The record goes first, and an exception here relies on the enclosing level to undo
  // it.
  if (LFichier)
    Fichiers(a.Base)->ModifierNomFichier(d.LienExterne.NumeroFichierExterne, LNom, true);
}

// The document leaves its elements (which go too on request).
void DetacherDesElements(TAppelDeclare& a) {
  // These are the numbers of the relation rows that name this document, not those of the elements.
  const std::vector<uint32_t> L =
      ArticlesDontChampVaut(a.Base->XiRelationDocumentJointTAF(), u"NumeroDocumentJoint", a.Numero);
  // A document attached to nothing needs no relation service.
  if (L.empty()) return;
  // The batch reports its failure as a result, which is turned into an exception here; as this
  // step comes before the deletion, the document is then not deleted. The flag, read from the
  // call, decides whether the elements go with their relations.
  LeverSiErreur(ServiceRequis<IServiceRelationDocumentJointTAF>(a.Base)->SupprimerTableau(
      L, Parametre<bool>(a, u"ASuppressionElementCDT"), OOT_AnnulerSiErreur));
}

// Its file, or its file's record alone.
void SupprimerFichier(TAppelDeclare& a) {
  // The link is read from the record carried by the call, as this step is declared to run after
  // the deletion.
  const auto& d = *static_cast<const TypeDocumentJoint*>(a.Enregistrement);
  if (d.LienExterne.NatureDocument != DJ_Fichier || d.LienExterne.NumeroFichierExterne == 0) return;
  // If the file's service is absent, the step ends quietly and the document's deletion stands,
  // with the file and its record left as they are.
  IPtr<IServiceFichierExterne> f = Service<IServiceFichierExterne>(a.Base);
  if (!f) return;
  if (Parametre<bool>(a, u"ASuppressionFichierExterne"))
    f->SupprimerFichier(d.LienExterne.NumeroFichierExterne, true);
  else
    f->SupprimerArticle(d.LienExterne.NumeroFichierExterne);
}

// Holds the two methods that combine several services; the simple operations are in the
// declaration below. Both follow the same path through the private helpers: find or make the
// binder, find or make the element, attach the document to the element, and file the element in
// the binder when needed.
class TMethodesDocumentJoint : public TObjetInterfacable,
                               public TNonApplicable_IServiceDocumentJoint {
 public:
  TS_CLASSE(TMethodesDocumentJoint, TObjetInterfacable)
  TS_INTERFACES(IServiceDocumentJoint)
  explicit TMethodesDocumentJoint(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerAvecElement(uint32_t ANumeroProfesseur, const UString& AAdressePhysique,
                        const UString& ALibellePublie, const TFluxSerialisable*& AStream,
                        const TypeNatureLienExterne& ANatureDocument,
                        const TypeGenreElementCDT& AGenreElementCDT, uint32_t& ANumeroContenuCours,
                        uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                        uint32_t& ANumeroCahierDeTexteCree, uint32_t& ANumeroDossierProgressionCree,
                        uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    // Opened before the first creation, so the document, the binder, the element and their
    // relations are validated together or not at all.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Both are cleared because Classeur fills just the one that matches the binder's kind.
    ANumeroCahierDeTexteCree = ANumeroDossierProgressionCree = 0;
    uint32_t LDocument = 0;
    // Called through the service so that the declared creation runs, with PreparerCreation making
    // the file first.
    ServiceRequis<IServiceDocumentJoint>(B)->CreerDocumentDetache(
        ANumeroProfesseur, AAdressePhysique, ALibellePublie, AStream, ANatureDocument, LDocument);
    // One flag gathers two answers: Classeur sets it when it makes the binder, and Element can
    // raise it but does not lower it. With binder 7 existing and a new element, it ends true and
    // the element is filed in 7; with both existing, it stays false and the document is just
    // attached. The number of an existing binder is returned too, in spite of the parameter's
    // name.
    bool LNouveau = Classeur(AClasseur, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree);
    const uint32_t LElement =
        Element(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire, LNouveau);
    Attacher(LDocument, AGenreElementCDT, LElement);
    if (LNouveau)
      Classer(AClasseur, AGenreElementCDT, LElement, ANumeroProfesseur, ANumeroCahierDeTexteCree,
              ANumeroDossierProgressionCree);
    LPortee.Valider();
    // Handed back after validation, so it stays 0 when a step throws.
    ANumeroCree = LDocument;
  }

  // As CreerAvecElement for an existing document, except that an existing
  // binder's number is not handed back and an element made alone is not
  // filed: only a new binder files it.
  void AjouterAElement(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProfesseur,
                       const TypeGenreElementCDT& AGenreElementCDT, uint32_t& ANumeroContenuCours,
                       uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                       uint32_t& ANumeroCahierDeTexteCree,
                       uint32_t& ANumeroDossierProgressionCree) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    ANumeroCahierDeTexteCree = ANumeroDossierProgressionCree = 0;
    // Checked before anything is made, so an unknown document does not lead to a new binder or
    // element.
    TCustomXi::VerifierArticleExiste(B->XiDocumentJoint(), ANumeroDocumentJoint, false);
    // Locals, so that the number of an existing binder can be used here without reaching the
    // caller.
    uint32_t LCahier = 0, LDossier = 0;
    const bool LNouveau = Classeur(AClasseur, LCahier, LDossier);
    if (LNouveau) {
      ANumeroCahierDeTexteCree = LCahier;
      ANumeroDossierProgressionCree = LDossier;
    }
    // Kept apart from LNouveau, which here must speak of the binder alone. With binder 7 existing
    // and a new element, the element is attached but not filed; with a new binder 9, the element
    // is filed in 9 even if it existed before.
    bool LElementNouveau = false;
    const uint32_t LElement =
        Element(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire, LElementNouveau);
    if (LNouveau)
      Classer(AClasseur, AGenreElementCDT, LElement, ANumeroProfesseur, LCahier, LDossier);
    Attacher(ANumeroDocumentJoint, AGenreElementCDT, LElement);
    LPortee.Valider();
  }

 private:
  // The binder, existing or made: its number in ACahier or ADossier; true
  // when made.
  bool Classeur(const TypeClasseurEdition& c, uint32_t& ACahier, uint32_t& ADossier) {
    // Any kind other than GCE_CahierDeTexte is treated as a progression dossier, here and in
    // Classer; the two tests must stay alike, since Classer uses the number filled in here. The
    // other number is not written, so callers set both to 0 beforehand.
    if (c.Genre == GCE_CahierDeTexte) {
      if (B->XiCahierDeTexte()->ArticleExiste(c.NumeroClasseur)) {
        ACahier = c.NumeroClasseur;
        return false;
      }
      ServiceRequis<IServiceCahierDeTexte>(B)->Creer(c.CoursCDT, c.DomaineCDT, ACahier);
      return true;
    }
    if (B->XiDossierProgression()->ArticleExiste(c.NumeroClasseur)) {
      ADossier = c.NumeroClasseur;
      return false;
    }
    ServiceRequis<IServiceDossierProgression>(B)->Creer(c.ProgressionDOS, u"", 0, ADossier);
    return true;
  }

  // The element, made when its number designates none (ANouveau then set).
  uint32_t Element(TypeGenreElementCDT AGenre, uint32_t& AContenu, uint32_t& ATravail,
                   bool& ANouveau) {
    // The numbers are references: one that designates no element is replaced by that of the
    // element made, and the caller receives it. ANouveau is left alone when the element exists,
    // which lets CreerAvecElement pass in a flag that may already be true. Kinds other than
    // tGECDT_ContenuDeCours are taken as homework.
    if (AGenre == tGECDT_ContenuDeCours) {
      if (!B->XiContenuDeCours()->ArticleExiste(AContenu)) {
        ServiceRequis<IServiceContenuDeCours>(B)->Creer(0, u"", u"", AContenu);
        ANouveau = true;
      }
      return AContenu;
    }
    if (!B->XiTravailAFaire()->ArticleExiste(ATravail)) {
      ServiceRequis<IServiceTravailAFaire>(B)->Creer(u"", HeureCouranteModele(), G0_Tous, ATravail);
      ANouveau = true;
    }
    return ATravail;
  }

  // Makes the relation that DetacherDesElements looks for when the document is deleted. The
  // relation's own number is not needed.
  void Attacher(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
    uint32_t n = 0;
    ServiceRequis<IServiceRelationDocumentJointTAF>(B)->Creer(ADocument, AGenre, AElement, n);
  }

  // Uses one of the two binder numbers, according to the kind; the other is 0 and ignored. The
  // teacher is passed on for a dossier alone.
  void Classer(const TypeClasseurEdition& c, TypeGenreElementCDT AGenre, uint32_t AElement,
               uint32_t AProfesseur, uint32_t ACahier, uint32_t ADossier) {
    uint32_t n = 0;
    if (c.Genre == GCE_CahierDeTexte)
      ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(ACahier, AGenre, AElement, n);
    else
      ServiceRequis<IServiceRelationDossierProgressionElement>(B)->Creer(ADossier, AGenre, AElement,
                                                                         AProfesseur, n);
  }

  // Borrowed from the creator of the object and not freed here.
  TBaseXiSco* B;
};

}  // namespace service_document_joint

// Links each method name to its steps. AStream is listed apart because it is no field of the
// record: PreparerCreation fetches it by name from the call. The two modifications are replaced
// entirely, and the two deletions share one step before and one after, so a change to either step
// affects both the single and the array form. The names must match those passed to Parametre
// above.
const TDeclarationService& DeclarationServiceDocumentJoint() {
  using enum TypeOperationDeclaree;
  using namespace service_document_joint;
  // Initialised at the first call and kept for the life of the program, so the reference returned
  // stays valid.
  static const TDeclarationService d{
      .Nom = u"TServiceDocumentJoint",
      .Interface = IServiceDocumentJoint::IID,
      .Table = &Documents,
      .Operations = {{.Methode = u"CreerDocumentDetache",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AStream"},
                      .Avant = &PreparerCreation},
                     {.Methode = u"Modifier",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierContenu},
                     {.Methode = u"ModifierLibellePublie",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierLibelle},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherDesElements,
                      .Apres = &SupprimerFichier},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherDesElements,
                      .Apres = &SupprimerFichier}},
      .Liens = {{u"CreerDocumentDetache", u"ANumeroProfesseur", &Professeurs,
                 TypeControleLien::Existant},
                {u"CreerAvecElement", u"ANumeroProfesseur", &Professeurs},
                {u"AjouterAElement", u"ANumeroProfesseur", &Professeurs},
                {u"AjouterAElement", u"ANumeroDocumentJoint", &Documents},
                {u"CreerAvecElement", u"ANumeroCree", &Documents}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // A new object for each call, bound to the base it is given.
        return Nouveau<TMethodesDocumentJoint>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDocumentJoint);

}  // namespace tessaron
