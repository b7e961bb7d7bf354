// The pupils' medical records' service of a base (IServiceDossierMedical).
// Deleting a record removes its informations' links (not the informations)
// and leaves its pupils without a record. A record is health data: no
// journal line names it.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"

namespace tessaron {

namespace service_dossier_medical {

constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierMedical>;

void DetacherInfosEtEleves(TAppelDeclare& a) {
  // Runs before the record's own deletion, while its number can still be used to find what refers
  // to it: first the links to its informations, then the pupils.
  TBaseXiSco* B = a.Base;
  // These are the numbers of the relation records, not of the informations, which is why deleting
  // them leaves the informations in place.
  const std::vector<uint32_t> L = B->XiRelationDossierInfoMedical()->ListerParDossier(a.Numero);
  if (!L.empty()) {
    // The result of the deletion is turned into an exception on error, so the pupils are not
    // touched, nor the record deleted, if its links could not be removed.
    LeverSiErreur(ServiceRequis<IServiceRelationDossierInfoMedical>(B)->SupprimerTableau(
        L, OOT_AnnulerSiErreur));
  }
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(B);
  // The pupils are found by the name of their field, which must match the table's. If pupils 3 and
  // 5 both have record 12, deleting 12 sets both to 0, meaning no record; otherwise they would
  // keep the number of a deleted one.
  for (uint32_t e : ArticlesDontChampVaut(B->XiEleve(), u"NumeroDossierMedical", a.Numero))
    s->ModifierDossierMedical(e, 0);
}

}  // namespace service_dossier_medical

const TDeclarationService& DeclarationServiceDossierMedical() {
  using enum TypeOperationDeclaree;
  using namespace service_dossier_medical;
  // Unlike its namesake in the dossiers' service, this one turns the default control off for each
  // field it describes.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .ControlerParDefaut = false};
  };
  // Both deletions carry the same preliminary step, so the links and the pupils are handled alike
  // for one record or several. The only link is marked Enregistrement because CreerSurModele
  // receives a whole record, not a number. There is no MethodesPropres: the service is described
  // by its operations alone.
  static const TDeclarationService d{
      .Nom = u"TServiceDossierMedical",
      .Interface = IServiceDossierMedical::IID,
      .Table = &Dossiers,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     Champ(u"ModifierNomMedecin", u"NomMedecin"),
                     Champ(u"ModifierTelephoneMedecin", u"TelephoneMedecin"),
                     Champ(u"ModifierHospitalisationAutorise", u"HospitatlisationAutorise"),
                     Champ(u"ModifierCommentaire", u"Commentaire"),
                     Champ(u"ModifierCommentaireParent", u"CommentaireParent"),
                     Champ(u"ModifierConfidentialite", u"Confidentiel"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherInfosEtEleves},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherInfosEtEleves}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ADossierMedical",
                 .Table = &Dossiers,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDossierMedical);

}  // namespace tessaron
