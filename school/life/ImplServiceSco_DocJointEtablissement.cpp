// The establishment's documents (IServiceDocJointEtablissement): a link, or
// a file kept beside the base (kind 7) named by its label, one plain name
// checked before anything is written. A link given whole is a web link
// (DJ_URL, no file) or names a kind-7 file that no establishment document
// holds yet: a client cannot reach another document's file, a pupil's or a
// photo. A deletion takes the document's attachments to news items and
// agenda events, then its file, all or nothing. Main thread only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_DocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualiteDocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementDocJointEtablissement.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/LibellesDocuments.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_doc_joint_etablissement {

// One text serves every refusal of ControlerLien, whether the nature, the number, the kind or an
// existing holder is at fault.
TS_RESOURCESTRING(RS_LienEtablissementInvalide,
                  u"Le document de l'établissement ne peut désigner que son propre fichier");

constexpr auto& DocumentsEtablissement = TableSco<&TBaseXiSco::XiDocJointEtablissement>;

// A link, or a kind-7 file that no establishment document holds.
void ControlerLien(TBaseXiSco* B, const TypeLienExterne& ALien) {
  // A web link passes at once, provided it carries no file number. A DJ_URL with a number, say 12,
  // goes on to the test below and is refused there, since that test demands DJ_Fichier.
  if (ALien.NatureDocument == DJ_URL && ALien.NumeroFichierExterne == 0) return;
  const uint32_t f = ALien.NumeroFichierExterne;
  TXiFichierExterne* tf = B->XiFichierExterne();
  // The order of the tests matters: zero and unknown numbers stop the chain before Article(f) is
  // read for its kind.
  bool LValide = ALien.NatureDocument == DJ_Fichier && f != 0 && tf->ArticleExiste(f) &&
                 tf->Article(f).Genre == GFEX_DocJointEtablissement;
  TXiDocJointEtablissement* t = B->XiDocJointEtablissement();
  // One holder per file is the rule that lets SupprimerFichierDuDocument delete the file along
  // with its document; with two holders, the survivor would name a file that is gone. If document
  // 5 already holds file 12, a new link to 12 is refused. The whole table is scanned, but just for
  // links that passed the tests above.
  if (LValide)
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).LienExterne.NumeroFichierExterne == f) LValide = false;
  if (!LValide) throw EArgumentInvalide(Charger(RS_LienEtablissementInvalide));
}

// Declared as the step before both deletions, so the attachments go while the document still
// exists. Each list is read in full before its batch is deleted, and a relation's service is
// required only when there is something to remove.
void DetacherDocument(TAppelDeclare& a) {
  const std::vector<uint32_t> LActualites =
      a.Base->XiInternetRelationActualiteDocJointEtablissement()->ListerActualitesDuDocument(
          a.Numero);
  if (!LActualites.empty())
    ServiceRequis<IServiceInternetRelationActualiteDocJointEtablissement>(a.Base)->SupprimerTableau(
        LActualites, OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LEvenements =
      a.Base->XiInternetRelationEvenementDocJointEtablissement()->ListerEvenementsDuDocument(
          a.Numero);
  if (!LEvenements.empty())
    ServiceRequis<IServiceInternetRelationEvenementDocJointEtablissement>(a.Base)->SupprimerTableau(
        LEvenements, OOT_AnnulerSiErreur);
}

// New content for a document's file; the physical address given, or else
// the file's own name (its relative name after the last "\\" or ":").
void ModifierContenu(TAppelDeclare& a) {
  TXiDocJointEtablissement* t = a.Base->XiDocJointEtablissement();
  TypeDocJointEtablissement d;
  // The whole record is read, because it is written back whole below: the label, the nature and
  // the file number return unchanged.
  t->LireExistant(a.Numero, d);
  const uint32_t f = d.LienExterne.NumeroFichierExterne;
  const TFluxSerialisable* LFlux = Parametre<const TFluxSerialisable*>(a, u"AStream");
  ServiceRequis<IServiceFichierExterne>(a.Base)->ModifierFichier(f, LFlux, false);
  // Taken as a copy, since the fallback below may replace it and then trim it.
  UString LAdresse = Parametre<UString>(a, u"AAdressePhysique");
  if (LAdresse.empty()) {
    LAdresse = a.Base->XiFichierExterne()->Article(f).CheminRelatif;
    // For "dossier\plan.pdf" the last separator is at index 7, so 8 characters are erased and
    // "plan.pdf" is left. A name without a separator is kept whole.
    const size_t LFin = LAdresse.find_last_of(u"\\:");
    if (LFin != UString::npos) LAdresse.erase(0, LFin + 1);
  }
  d.LienExterne.AdressePhysique = LAdresse;
  t->Modifier(a.Numero, d);
}

// The file of a deleted document, a missing physical file accepted.
void SupprimerFichierDuDocument(TAppelDeclare& a) {
  // This step is declared to run after the deletion, so the link comes from the record carried by
  // the call and not from the table.
  const TypeLienExterne& l =
      static_cast<const TypeDocJointEtablissement*>(a.Enregistrement)->LienExterne;
  // A web link has no file, and neither has a zero number; for both there is nothing to delete.
  if (l.NatureDocument == DJ_Fichier && l.NumeroFichierExterne != 0)
    ServiceRequis<IServiceFichierExterne>(a.Base)->SupprimerFichier(l.NumeroFichierExterne, true);
}

// Holds the methods written by hand. Modifier, Supprimer and SupprimerTableau are not here: they
// are described in the declaration below, which also hands out this class through MethodesPropres.
class TMethodesDocJointEtablissement : public TObjetInterfacable,
                                       public TNonApplicable_IServiceDocJointEtablissement {
 public:
  TS_CLASSE(TMethodesDocJointEtablissement, TObjetInterfacable)
  TS_INTERFACES(IServiceDocJointEtablissement)
  explicit TMethodesDocJointEtablissement(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) override {
    // The caller's number stays 0 unless the transaction is validated: the real number is copied
    // out after Valider, so an exception on the way leaves no number of a document that was not
    // kept.
    ANumeroCree = 0;
    ControlerLien(FBase, ALienExterne);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TypeDocJointEtablissement d;
    // The defaults come before the link; in the other order they could overwrite it.
    FBase->XiDocJointEtablissement()->ValeursParDefaut(d);
    d.LienExterne = ALienExterne;
    const uint32_t n = FBase->XiDocJointEtablissement()->CreerArticle(d);
    LPortee.Valider();
    ANumeroCree = n;
  }

  void CreerPieceJointe(const UString& AAdressePhysique, const UString& ALibellePublie,
                        const TFluxSerialisable*& AStream, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    // The label becomes the file's name, so it is checked before the transaction opens and before
    // the file is made.
    ControlerLibelleDocument(ALibellePublie);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TypeLienExterne l;
    // The nature is not assigned in this method: it stays as Initialiser leaves it, and
    // ControlerLien, reached through Creer, accepts a link with a file number only under
    // DJ_Fichier.
    l.Initialiser();
    ServiceRequis<IServiceFichierExterne>(FBase)->CreerFichier(
        ALibellePublie, GFEX_DocJointEtablissement, AStream, l.NumeroFichierExterne);
    l.LibellePublie = ALibellePublie;
    // With no address given and the label "plan.pdf", the address is "plan.pdf" too.
    l.AdressePhysique = AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    uint32_t n = 0;
    // Goes through the service, so the new link passes ControlerLien like a client's; the file has
    // just been made and no document holds it yet. Creer opens its own scope inside this one,
    // which keeps the file and its document together.
    ServiceRequis<IServiceDocJointEtablissement>(FBase)->Creer(l, n);
    LPortee.Valider();
    ANumeroCree = n;
  }

  void ModifierLibellePublie(uint32_t ANumero, const UString& ALibellePublie) override {
    TXiDocJointEtablissement* t = FBase->XiDocJointEtablissement();
    TypeDocJointEtablissement d;
    t->LireExistant(ANumero, d);
    // A web link's label names no file, so it is taken without this check.
    if (d.LienExterne.NatureDocument == DJ_Fichier) ControlerLibelleDocument(ALibellePublie);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TServiceBase::ControlerArticleModifiable(t, ANumero);
    d.LienExterne.LibellePublie = ALibellePublie;
    t->Modifier(ANumero, d);
    // The record and the file's name change inside the same scope, validated after both, so that
    // the label and the name do not part when the renaming throws.
    if (d.LienExterne.NatureDocument == DJ_Fichier)
      ServiceRequis<IServiceFichierExterne>(FBase)->ModifierNomFichier(
          d.LienExterne.NumeroFichierExterne, ALibellePublie, true);
    LPortee.Valider();
  }

 private:
  // Borrowed: this class does not free it, so the base must outlive the object.
  TBaseXiSco* FBase;
};

}  // namespace service_doc_joint_etablissement

// Ties the functions above to the interface's methods by name. ModifierContenu takes the place of
// the whole modification, while the two deletions keep their own work and are framed by a step
// before and a step after. The method and parameter names are plain strings, so renaming one in
// the interface means changing it here and in the Parametre calls as well.
const TDeclarationService& DeclarationServiceDocJointEtablissement() {
  using namespace service_doc_joint_etablissement;
  // Built once, at the first call, and alive until the program ends, which is why a reference to
  // it can be returned.
  static const TDeclarationService d{
      .Nom = u"TServiceDocJointEtablissement",
      .Interface = IServiceDocJointEtablissement::IID,
      .Table = &DocumentsEtablissement,
      .Operations = {{.Methode = u"Modifier",
                      .Genre = TypeOperationDeclaree::Modification,
                      .Remplacer = &ModifierContenu},
                     {.Methode = u"Supprimer",
                      .Genre = TypeOperationDeclaree::Suppression,
                      .Avant = &DetacherDocument,
                      .Apres = &SupprimerFichierDuDocument},
                     {.Methode = u"SupprimerTableau",
                      .Genre = TypeOperationDeclaree::Suppression,
                      .Tableau = true,
                      .Avant = &DetacherDocument,
                      .Apres = &SupprimerFichierDuDocument}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ALienExterne.NumeroFichierExterne",
                 .Table = &TableSco<&TBaseXiSco::XiFichierExterne>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesDocJointEtablissement>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDocJointEtablissement);

}  // namespace tessaron
