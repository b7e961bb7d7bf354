#include "school/people/PhotosProfesseur.h"

#include <string>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/people/TableSco_Professeur.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_PhotoProfesseurTropGrande, u"Photo trop volumineuse (%s octets au plus)");

}  // namespace

UString NomFichierPhotoProfesseur(uint32_t AIdent) {
  return DossierPhotosGenre(GI_Professeur) + u"\\" + U(std::to_string(AIdent)) + u".jpg";
}

void AffecterPhotoProfesseur(TBaseXiSco* ABase, uint32_t ANumeroProfesseur,
                             const TFluxSerialisable* AStream) {
  TXiProfesseur* t = ABase->XiProfesseur();
  TypeProfesseur p;
  if (ANumeroProfesseur == 0 || !t->Lire(ANumeroProfesseur, p)) return;
  if (AStream && int64_t(AStream->Octets().size()) > KTailleMaxPhotoProfesseur)
    throw EArgumentInvalide(Format(Charger(RS_PhotoProfesseurTropGrande),
                                   {U(std::to_string(KTailleMaxPhotoProfesseur))}));
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  if (p.NumeroFichierExternePhoto != 0)
    ServiceRequis<IServiceProfesseur>(ABase)->SupprimerPhoto(ANumeroProfesseur);
  uint32_t LFichier = 0;
  if (IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(ABase))
    f->CreerFichier(NomFichierPhotoProfesseur(t->GetIdent(ANumeroProfesseur)), GFEX_Photo, AStream,
                    LFichier);
  p.NumeroFichierExternePhoto = LFichier;
  t->Modifier(ANumeroProfesseur, p);
  LPortee.Valider();
}

void SupprimerPhotoProfesseur(TBaseXiSco* ABase, uint32_t ANumeroProfesseur) {
  TXiProfesseur* t = ABase->XiProfesseur();
  TypeProfesseur p;
  if (ANumeroProfesseur == 0 || !t->Lire(ANumeroProfesseur, p) || p.NumeroFichierExternePhoto == 0)
    return;
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  const uint32_t LFichier = p.NumeroFichierExternePhoto;
  p.NumeroFichierExternePhoto = 0;
  t->Modifier(ANumeroProfesseur, p);
  if (IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(ABase))
    f->SupprimerFichier(LFichier, true);
  LPortee.Valider();
}

IPtr<IResultat> SupprimerPhotoProfesseurTableau(TBaseXiSco* ABase,
                                                std::span<const uint32_t> ATableauProfesseurs,
                                                TypeOptionOperationTableau AOption) {
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceProfesseur> s = ServiceRequis<IServiceProfesseur>(ABase);
  IPtr<IResultat> r =
      ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), ABase->XiProfesseur(),
                         ATableauProfesseurs, AOption, [&](uint32_t n) {
                           TPorteeTransaction LElement(ABase, 0, TypeRepliTransaction::Tables);
                           s->SupprimerPhoto(n);
                           LElement.Valider();
                         });
  LPortee.Valider();
  return r;
}

}  // namespace tessaron
