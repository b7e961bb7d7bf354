// The pupils' photos: one external file of kind 10 per pupil, named from the
// pupil's Ident alone ("ELEVES\<Ident>.jpg"), written and read through the
// external-files service when the base's list holds it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/teaching/PhotosIndividus.h"

namespace tessaron {

class TBaseXiSco;

// No photo of more bytes is taken (nor a photos stream of more than
// KTailleMaxFluxPhotos bytes made).
inline constexpr int64_t KTailleMaxPhotoEleve = KTailleMaxPhotoIndividu;

UString NomFichierPhotoEleve(uint32_t AIdent);

// In a transaction: the former photo deleted (IServiceEleve.SupprimerPhoto),
// the new file created from AStream and named in the record (0 without the
// external-files service). Nothing for a number of no pupil; a stream of
// more than KTailleMaxPhotoEleve bytes raises EArgumentInvalide first.
void AffecterPhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve, const TFluxSerialisable* AStream);
// The record's photo number cleared and the file deleted (a missing file
// accepted); nothing for a pupil without photo or a number of no pupil.
void SupprimerPhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve);
// The photo's bytes (LirePhotoIndividu); nil for no pupil, no photo, no
// external-files service or a file that cannot be read.
std::unique_ptr<TFluxSerialisable> LirePhotoEleve(TBaseXiSco* ABase, uint32_t ANumeroEleve);
// The photos stream of LirePhotosIndividus, little-endian: the 32-bit count, then per pupil of
// ANumeros with a non-empty photo, in order, its Ident, the byte count and
// the bytes; positioned at its end. Raises EArgumentInvalide before it
// would pass ALimite bytes.
std::unique_ptr<TFluxSerialisable> LirePhotosEleves(TBaseXiSco* ABase,
                                                    std::span<const uint32_t> ANumeros,
                                                    int64_t ALimite = KTailleMaxFluxPhotos);

}  // namespace tessaron
