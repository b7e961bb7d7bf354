// The media of the communications with families and of the absence
// follow-ups (IServiceMedia): the predefined ones are neither changed nor
// deleted; a deletion leaves, in its level, the communications and the
// follow-ups made or answered with the medium without one, through their
// own services. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_Media.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"

namespace tessaron {

namespace service_media {

constexpr auto& Medias = TableSco<&TBaseXiSco::XiMedia>;

void RetirerDesCommunications(TBaseXiSco* B, uint32_t AMedia) {
  TXiCommunication* t = B->XiCommunication();
  const std::vector<uint32_t> LCommunications = t->ListerParMedia(AMedia);
  if (LCommunications.empty()) return;
  IPtr<IServiceCommunication> s = ServiceRequis<IServiceCommunication>(B);
  for (uint32_t n : LCommunications) {
    TypeCommunication r = t->Article(n);
    r.NumeroMedia = 0;
    s->Modifier(n, r);
  }
}

void RetirerDesSuivis(TBaseXiSco* B, uint32_t AMedia) {
  TXiSuiviAbsenceRetard* t = B->XiSuiviAbsenceRetard();
  const std::vector<uint32_t> LEnvois = t->ListerParMediaEnvoi(AMedia);
  const std::vector<uint32_t> LReponses = t->ListerParMediaReponse(AMedia);
  if (LEnvois.empty() && LReponses.empty()) return;
  IPtr<IServiceSuiviAbsenceRetard> s = ServiceRequis<IServiceSuiviAbsenceRetard>(B);
  for (uint32_t n : LEnvois) s->ModifierMedia(n, 0);
  for (uint32_t n : LReponses) s->ModifierMediaDeReponse(n, 0);
}

void RetirerDesUtilisateurs(TAppelDeclare& AAppel) {
  RetirerDesCommunications(AAppel.Base, AAppel.Numero);
  RetirerDesSuivis(AAppel.Base, AAppel.Numero);
}

}  // namespace service_media

const TDeclarationService& DeclarationServiceMedia() {
  using enum TypeOperationDeclaree;
  using namespace service_media;
  static const TDeclarationService d{
      .Nom = u"TServiceMedia",
      .Interface = IServiceMedia::IID,
      .Table = &Medias,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierCode", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &RetirerDesUtilisateurs}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMedia);

}  // namespace tessaron
