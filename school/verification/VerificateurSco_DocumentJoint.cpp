// The verifiers of the pupils' remaining school-life tables: attached
// documents, school-life and medical files, notes and observations,
// orientation wishes, infirmary visits, grants, subject lists, professions
// and the travel times between sites. An attached document points to a
// file of its own kind; a travel time joins two different sites.
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/verification/CorrecteurValeurIndividu.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Ends with an open "> " because the check appends the document number by concatenation, not
// through a format placeholder.
TS_RESOURCESTRING(RS_DocumentJointMauvaisGenre,
                  u"DocumentJoint lié à un fichier externe dont le genre <> FEX_DocumentJoint > ");
TS_RESOURCESTRING(RS_SuppressionDocumentJoint, u"Suppression du DocumentJoint de numéro ");
TS_RESOURCESTRING(RS_SuppressionDocumentJointImpossible,
                  u"Suppression du document joint impossible");
TS_RESOURCESTRING(RS_SitesIdentiques, u"NumeroSiteA et NumeroSiteB identiques");
TS_RESOURCESTRING(RS_ModificationMemoEleveEffectuee, u"Modification MemoEleve effectuée");
TS_RESOURCESTRING(RS_ModificationMemoEleveImpossible, u"Modification MemoEleve impossible");
TS_RESOURCESTRING(RS_ModificationObservationIndividuEleveEffectuee,
                  u"Modification article ObservationIndividuEleve effectuée");
TS_RESOURCESTRING(RS_ModificationObservationIndividuEleveImpossible,
                  u"Modification article ObservationIndividuEleve impossible");
TS_RESOURCESTRING(RS_ModificationRelationObservationIndividuEffectuee,
                  u"Modification article RelationObservationIndividu effectuée");
TS_RESOURCESTRING(RS_ModificationRelationObservationIndividuImpossible,
                  u"Modification article RelationObservationIndividu impossible");

namespace verification_documents {

// The kind of external file of the attached documents.
inline constexpr uint32_t KGenreFichierDocumentJoint = 1;

// A document linked to an existing file of another kind is detached from
// it (the file belongs to something else and stays), then deleted.
class TVerificateurGenreFichierExterneDeDocumentJoint : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurGenreFichierExterneDeDocumentJoint, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    // A null AErreur means the article passed, so it is cleared first and each early return below
    // reports nothing.
    AErreur.reset();
    const TypeDocumentJoint* d = static_cast<TXiDocumentJoint*>(FXiObj)->TrouverArticle(n);
    // The external file number is followed only for a document of nature DJ_Fichier. A document of
    // another nature passes, and so does the case where no school base is at hand to look the file
    // up in.
    if (!d || d->LienExterne.NatureDocument != DJ_Fichier || !FBaseSco) return;
    const TypeFichierExterne* f =
        FBaseSco->XiFichierExterne()->TrouverArticle(d->LienExterne.NumeroFichierExterne);
    // A file that cannot be found gives no error here. That lost reference belongs to the
    // corrector declared for LienExterne.NumeroFichierExterne below. With document 12 linked to
    // file 40, a Genre of 3 on the file is reported, while a Genre of 1 passes.
    if (f && f->Genre != KGenreFichierDocumentJoint)
      AErreur =
          GenerationErreurStandard(Charger(RS_DocumentJointMauvaisGenre) + U(std::to_string(n)), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Set ahead of the try block, so it holds whether the repair succeeds or fails.
    AOptions.SetInterrompu(true);
    try {
      // The detachment and the deletion share one transaction scope. Valider is reached only after
      // both have gone through, and an exception from either leaves the scope without it.
      TPorteeTransaction LNiveau(FBaseXi, 0, TypeRepliTransaction::Tables);
      // The row is copied, edited in memory and handed to DoModifier. Changing the copy alone does
      // not touch the table.
      TypeDocumentJoint d = static_cast<TXiDocumentJoint*>(FXiObj)->Article(n);
      // The nature and the number change together. A row left as DJ_Fichier with number 0 would
      // still claim to have a file, and a URL row that kept the number would still carry the link.
      // Document 12 pointing to file 40 thus becomes a DJ_URL row with number 0 before it is
      // deleted.
      d.LienExterne.NatureDocument = DJ_URL;
      d.LienExterne.NumeroFichierExterne = 0;
      // A refusal comes back as false, not as an exception. Throwing here sends it to the common
      // handler and keeps the deletion from running on a row that is still linked.
      if (!FXiObj->DoModifier(n, &d))
        throw Exception(Charger(RS_SuppressionDocumentJointImpossible));
      ServiceRequis<IServiceDocumentJoint>(FBaseXi)->Supprimer(n, false, true);
      LNiveau.Valider();
      // In a correction AErreur also carries the report of a success, so a caller cannot read a
      // non-null value as a failure the way it can after Tester.
      AErreur = Nouveau<TErreur>(Charger(RS_SuppressionDocumentJoint) + U(std::to_string(n)));
    } catch (const Exception&) {
      // The text of the caught exception is replaced by the general message, so a refused
      // modification and a failed deletion read the same to the user.
      AErreur = Nouveau<TErreur>(Charger(RS_SuppressionDocumentJointImpossible));
    }
  }
};

// Only the test is written here and the repair is inherited from the base class. The test compares
// the two numbers without looking the sites up, so 5 and 5 is an error, and so is 0 and 0.
class TVerificateurSiteAEtBDeTrajetSite : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurSiteAEtBDeTrajetSite, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeTrajetSite* t = static_cast<TXiTrajetSite*>(FXiObj)->TrouverArticle(n);
    if (t && t->NumeroSiteA == t->NumeroSiteB)
      AErreur = GenerationErreurStandard(Charger(RS_SitesIdentiques), n);
  }
};

}  // namespace verification_documents

namespace {

using namespace verification_documents;

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

// The success text comes first and the failure text second. The object is passed as a template
// argument to CorrecteurValeurIndividu, which gives each table its own corrector function with its
// texts bound at compile time. It therefore has to stay an object of static storage and cannot
// become a local.
const TTextesCorrecteurValeurIndividu KTextesMemoEleve{&RS_ModificationMemoEleveEffectuee,
                                                       &RS_ModificationMemoEleveImpossible};
const TTextesCorrecteurValeurIndividu KTextesObservationIndividuEleve{
    &RS_ModificationObservationIndividuEleveEffectuee,
    &RS_ModificationObservationIndividuEleveImpossible};
const TTextesCorrecteurValeurIndividu KTextesRelationObservationIndividu{
    &RS_ModificationRelationObservationIndividuEffectuee,
    &RS_ModificationRelationObservationIndividuImpossible};

// The parentheses around the corrector list keep its commas from being read as separators of macro
// arguments. Suppression is for a reference without which the row has no meaning, Modification for
// one the row can lose and still be kept. The last argument adds the check of the file kind to the
// checks of the references.
TS_VERIFICATEUR(DocumentJoint,
                (TCorrecteurs{Suppression(u"LienExterne.NumeroFichierExterne"),
                              Suppression(u"NumeroProfesseur")}),
                &FabriquerVerification<TVerificateurGenreFichierExterneDeDocumentJoint>);
// A lost file or pupil removes the row, while a lost owner only changes the field. No check of the
// file kind is attached to this table.
TS_VERIFICATEUR(DocJointEleve,
                (TCorrecteurs{Suppression(u"LienExterne.NumeroFichierExterne"),
                              Suppression(u"NumeroEleve"), Modification(u"NumeroProprietaire")}));
TS_VERIFICATEUR(RelationDocJointEleveEvenementVS,
                (TCorrecteurs{Suppression(u"NumeroDocJointEleve"),
                              Suppression(u"NumeroEvenementVS")}));
// The pupil and the subject carry the file. The staff member, teacher, place, victim and witness
// are details, so losing one of them leaves the file in place.
TS_VERIFICATEUR(Dossier,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Suppression(u"NumeroObjetDossier"),
                              Modification(u"NumeroPersonnel"), Modification(u"NumeroProfesseur"),
                              Modification(u"NumeroLieuDossier"), Modification(u"NumeroVictime"),
                              Modification(u"NumeroTemoin")}));
TS_VERIFICATEUR(ElementDossier,
                (TCorrecteurs{Suppression(u"NumeroDossier"), Suppression(u"NumeroElement")}));
// A pure link row: with one end lost it joins nothing, so both references lead to deletion. The
// other relation tables with two such references follow the same rule.
TS_VERIFICATEUR(RelationDossierInfoMedical, (TCorrecteurs{Suppression(u"NumeroDossierMedical"),
                                                          Suppression(u"NumeroInfoMedicale")}));
TS_VERIFICATEUR(MemoEleve,
                (TCorrecteurs{Suppression(u"NumeroEleve"),
                              CorrecteurPropre(u"NumeroIndividu",
                                               &CorrecteurValeurIndividu<KTextesMemoEleve>)}));
// The individual has a corrector of its own with its own texts. A lost punishment does not cost
// the observation, whereas a lost observation or pupil does.
TS_VERIFICATEUR(ObservationIndividuEleve,
                (TCorrecteurs{
                    Suppression(u"NumeroObservation"),
                    CorrecteurPropre(u"NumeroIndividu",
                                     &CorrecteurValeurIndividu<KTextesObservationIndividuEleve>),
                    Suppression(u"NumeroEleve"), Modification(u"NumeroPunition")}));
TS_VERIFICATEUR(RelationObservationIndividu,
                (TCorrecteurs{Suppression(u"NumeroObservation"),
                              CorrecteurPropre(
                                  u"NumeroIndividu",
                                  &CorrecteurValeurIndividu<KTextesRelationObservationIndividu>)}));
TS_VERIFICATEUR(OrientationEleve,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Suppression(u"NumeroOrientation"),
                              Modification(u"NumeroSpecialite"),
                              Modification(u"NumeroEtablissement"), Modification(u"NumeroOption"),
                              Modification(u"NumeroZone")}));
// The visit depends on the pupil alone. Who came along, the type of intervention and its outcome
// can each be lost without losing the visit.
TS_VERIFICATEUR(PassageInfirmerie,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Modification(u"NumeroAccompagnateur"),
                              Modification(u"NumeroTypeIntervention"),
                              Modification(u"NumeroIssueIntervention")}));
TS_VERIFICATEUR(RelationActeMedicalPassageInfirmerie,
                (TCorrecteurs{Suppression(u"NumeroPassageInfirmerie"),
                              Suppression(u"NumeroActeMedical")}));
TS_VERIFICATEUR(RelationSymptomeMedicalPassageInfirmerie,
                (TCorrecteurs{Suppression(u"NumeroPassageInfirmerie"),
                              Suppression(u"NumeroSymptomeMedical")}));
TS_VERIFICATEUR(RelationBourseEleve,
                (TCorrecteurs{Suppression(u"NumeroBourse"), Suppression(u"NumeroEleve")}));
TS_VERIFICATEUR(RelationMatiereEleve,
                (TCorrecteurs{Suppression(u"NumeroMatiere"), Suppression(u"NumeroEleve")}));
TS_VERIFICATEUR(RelationProfessionSituation,
                (TCorrecteurs{Suppression(u"NumeroProfession"), Suppression(u"NumeroSituation")}));
// The reference correctors deal with a site that no longer exists. The added check deals with two
// references that may both be valid but name the same site.
TS_VERIFICATEUR(TrajetSite,
                (TCorrecteurs{Suppression(u"NumeroSiteA"), Suppression(u"NumeroSiteB")}),
                &FabriquerVerification<TVerificateurSiteAEtBDeTrajetSite>);

}  // namespace

// The same class also serves in the declaration of DocumentJoint above, so a change to its test or
// its repair affects both the full run and this single check.
TS_DECLARER_VERIFICATION_SEULE(
    TVerificateurDocumentJoint, VerifierGenreFichierExterneAssocieAuDocumentJoint,
    verification_documents::TVerificateurGenreFichierExterneDeDocumentJoint);

}  // namespace tessaron
