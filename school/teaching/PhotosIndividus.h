// The photos of teachers, pupils and staff, read for their services' photo
// interfaces: the external file whose number the individual's record holds,
// through the external-files service when the base's list holds it. A
// missing photo, service or file leaves the individual out without notice.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/serialisation/BinaryFormatter.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TBaseXiSco;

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
// A new stream, little-endian: the 32-bit count, then per individual of
// ANumeros with a non-empty photo, in order, its Ident, the byte count and
// the bytes; positioned at its end. Raises EArgumentInvalide before it
// would pass ALimite bytes: never a cut stream.
std::unique_ptr<TFluxSerialisable> LirePhotosIndividus(TBaseXiSco* ABase, TypeGenreIndividu AGenre,
                                                       std::span<const uint32_t> ANumeros,
                                                       int64_t ALimite = KTailleMaxFluxPhotos);

}  // namespace tessaron
