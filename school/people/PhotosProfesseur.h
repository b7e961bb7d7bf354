// The teachers' photos: one external file of kind 10 per teacher, named from
// the teacher's Ident alone ("ENSEIGNANTS\<Ident>.jpg"), written and read
// through the external-files service when the base's list holds it. The
// bytes are stored as given. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"
#include "school/teaching/PhotosIndividus.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

class TBaseXiSco;

// No photo of more bytes is taken.
inline constexpr int64_t KTailleMaxPhotoProfesseur = KTailleMaxPhotoIndividu;

UString NomFichierPhotoProfesseur(uint32_t AIdent);

// In a transaction: the former photo deleted (IServiceProfesseur.SupprimerPhoto),
// the new file created from AStream and named in the record (0 without the
// external-files service). Nothing for a number of no teacher; a stream of
// more than KTailleMaxPhotoProfesseur bytes raises EArgumentInvalide first.
void AffecterPhotoProfesseur(TBaseXiSco* ABase, uint32_t ANumeroProfesseur,
                             const TFluxSerialisable* AStream);
// The record's photo number cleared and the file deleted (a missing file
// accepted); nothing for a teacher without photo or a number of no teacher.
void SupprimerPhotoProfesseur(TBaseXiSco* ABase, uint32_t ANumeroProfesseur);
// SupprimerPhoto on each teacher under the array policy, each in a level.
IPtr<IResultat> SupprimerPhotoProfesseurTableau(TBaseXiSco* ABase,
                                                std::span<const uint32_t> ATableauProfesseurs,
                                                TypeOptionOperationTableau AOption);

}  // namespace tessaron
