// The photos of teachers, pupils and staff, for their services: one external
// file of kind 10 per individual, named from his kind's folder and his Ident
// ("ELEVES\<Ident>.jpg"), its number in his record, written and read through
// the external-files service when the base's list holds it. A missing
// photo, service or file leaves the individual out of a read without
// notice. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TBaseXiSco;

// No photo of more bytes is taken.
inline constexpr int64_t KTailleMaxPhotoIndividu = 16 * 1024 * 1024;
// No photos stream of more bytes is made: the frame layer's limit.
inline constexpr int64_t KTailleMaxFluxPhotos = 209715200;

// The individual's NumeroFichierExternePhoto; 0 for no individual of that
// number, or a kind other than teacher, pupil and staff.
uint32_t NumeroFichierPhotoIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero);
// The Ident of the individual's record; 0 for another kind.
uint32_t IdentIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero);
// The photo's bytes; nil for no photo, no external-files service or a file
// it cannot read.
std::unique_ptr<TFluxSerialisable> LirePhotoIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre,
                                                     uint32_t ANumero);
// "<folder of the kind>\<AIdent>.jpg".
UString NomFichierPhotoIndividu(TypeGenreIndividu AGenre, uint32_t AIdent);
// In a transaction: the former photo deleted through the kind's service
// (SupprimerPhoto), the new file created from AStream and its number written
// in the record (0 without the external-files service). Nothing for a
// number of no individual; a stream of more than AMax bytes raises
// EArgumentInvalide first.
void AffecterPhotoIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero,
                           const TFluxSerialisable* AStream, int64_t AMax);
// In a transaction: the record's photo number cleared and the file deleted
// (a missing file accepted); nothing for an individual without photo or a
// number of no individual.
void SupprimerPhotoIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero);
// A new stream, little-endian: the 32-bit count, then per individual of
// ANumeros with a non-empty photo, in order, its Ident, the byte count and
// the bytes; positioned at its end. Raises EArgumentInvalide before it
// would pass ALimite bytes: never a cut stream.
std::unique_ptr<TFluxSerialisable> LirePhotosIndividus(TBaseXiSco* ABase, TypeGenreIndividu AGenre,
                                                       std::span<const uint32_t> ANumeros,
                                                       int64_t ALimite = KTailleMaxFluxPhotos);

}  // namespace tessaron
