#include "school/life/PhotosEleve.h"

#include <string>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_PhotoTropGrande, u"Photo trop volumineuse (%s octets au plus)");

}  // namespace

UString NomFichierPhotoEleve(uint32_t AIdent) {
  return DossierPhotosGenre(GI_Eleve) + u"\\" + U(std::to_string(AIdent)) + u".jpg";
}

void AffecterPhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve,
                        const TFluxSerialisable* AStream) {
  TXiEleve* t = ABase->XiEleve();
  TypeEleve e;
  if (ANumeroEleve == 0 || !t->Lire(ANumeroEleve, e)) return;
  if (AStream && int64_t(AStream->Octets().size()) > KTailleMaxPhotoEleve)
    throw EArgumentInvalide(
        Format(Charger(RS_PhotoTropGrande), {U(std::to_string(KTailleMaxPhotoEleve))}));
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  if (e.NumeroFichierExternePhoto != 0)
    ServiceRequis<IServiceEleve>(ABase)->SupprimerPhoto(ANumeroEleve);
  uint32_t LFichier = 0;
  if (IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(ABase))
    f->CreerFichier(NomFichierPhotoEleve(t->GetIdent(ANumeroEleve)), GFEX_Photo, AStream, LFichier);
  e.NumeroFichierExternePhoto = LFichier;
  t->Modifier(ANumeroEleve, e);
  LPortee.Valider();
}

void SupprimerPhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve) {
  TXiEleve* t = ABase->XiEleve();
  TypeEleve e;
  if (ANumeroEleve == 0 || !t->Lire(ANumeroEleve, e) || e.NumeroFichierExternePhoto == 0) return;
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  const uint32_t LFichier = e.NumeroFichierExternePhoto;
  e.NumeroFichierExternePhoto = 0;
  t->Modifier(ANumeroEleve, e);
  if (IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(ABase))
    f->SupprimerFichier(LFichier, true);
  LPortee.Valider();
}

std::unique_ptr<TFluxSerialisable> LirePhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve) {
  return LirePhotoIndividu(ABase, GI_Eleve, ANumeroEleve);
}

std::unique_ptr<TFluxSerialisable> LirePhotosEleves(TBaseXiSco* ABase,
                                                    std::span<const uint32_t> ANumeros,
                                                    int64_t ALimite) {
  return LirePhotosIndividus(ABase, GI_Eleve, ANumeros, ALimite);
}

}  // namespace tessaron
