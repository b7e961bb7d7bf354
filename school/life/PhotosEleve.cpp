/*
 * Binds the photo functions shared by all kinds of individuals to the pupils by passing GI_Eleve,
 * and holds no state or rule of its own.
 */
#include "school/life/PhotosEleve.h"

namespace tessaron {

UString NomFichierPhotoEleve(uint32_t AIdent) {
  return NomFichierPhotoIndividu(GI_Eleve, AIdent);
}

void AffecterPhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve,
                        const TFluxSerialisable* AStream) {
  // The size limit is handed down with the stream, not tested here.
  AffecterPhotoIndividu(ABase, GI_Eleve, ANumeroEleve, AStream, KTailleMaxPhotoEleve);
}

void SupprimerPhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve) {
  SupprimerPhotoIndividu(ABase, GI_Eleve, ANumeroEleve);
}

std::unique_ptr<TFluxSerialisable> LirePhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve) {
  return LirePhotoIndividu(ABase, GI_Eleve, ANumeroEleve);
}

std::unique_ptr<TFluxSerialisable> LirePhotosEleves(TBaseXiSco* ABase,
                                                    std::span<const uint32_t> ANumeros,
                                                    int64_t ALimite) {
  // ALimite bounds the whole stream, unlike KTailleMaxPhotoEleve, which bounds one photo.
  return LirePhotosIndividus(ABase, GI_Eleve, ANumeros, ALimite);
}

}  // namespace tessaron
