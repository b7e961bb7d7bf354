// The quiz publishers (IServiceQCMEditeur): a publisher's deletion takes the
// quizzes it wrote, then those it owns, with their runs and files. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_QCMEditeur.h"
#include "school/model/grading/TablesScoQCM.h"

namespace tessaron {

namespace service_qcm_editeur {

constexpr auto& Editeurs = TableSco<&TBaseXiSco::XiQCMEditeur>;

// Hooked as Avant on the Supprimer operation declared below. AAppel.Numero is the publisher's
// number and selects the quizzes in both queries.
void SupprimerQCMs(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiQCM* t = B->XiQCM();
  IPtr<IServiceQCM> s = ServiceRequis<IServiceQCM>(B);
  const std::vector<uint32_t> LEcrits = t->QCMsDeAuteur(GPQ_Editeur, AAppel.Numero);
  if (!LEcrits.empty()) s->SupprimerTableau(LEcrits, OOT_AnnulerSiErreur);
  // Queried only after the first deletion: a quiz the publisher both wrote and owns is gone by
  // then, so its number is not handed to SupprimerTableau twice. Reading both lists up front would
  // pass stale numbers.
  const std::vector<uint32_t> LPossedes = t->QCMsDeProprietaire(GPQ_Editeur, AAppel.Numero);
  if (!LPossedes.empty()) s->SupprimerTableau(LPossedes, OOT_AnnulerSiErreur);
}

}  // namespace service_qcm_editeur

const TDeclarationService& DeclarationServiceQCMEditeur() {
  using enum TypeOperationDeclaree;
  using namespace service_qcm_editeur;
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Supprimer alone carries a hook; the other two are declared by genre only.
  static const TDeclarationService d{
      .Nom = u"TServiceQCMEditeur",
      .Interface = IServiceQCMEditeur::IID,
      .Table = &Editeurs,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerQCMs}}};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceQCMEditeur);

}  // namespace tessaron
