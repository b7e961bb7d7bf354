// Checks of the counts and sizes read by the parameter serialisers, and the
// serialiser object behind an interface.
#include "foundation/services/SerialisateurParametreOutils.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron::outils_serialisateurs {

void VerifierCompte(IFormatter* AFormateur, int64_t ANombre, int64_t ATailleMemoire,
                    int64_t ATailleMinimale) {
  TStream* LFlux = AFormateur->GetFlux();
  // The lower bound of 1 makes even elements of unknown size count for a byte: with 10 bytes left,
  // a count of 11 is refused. The upper bound keeps the product with a 32-bit count within 64
  // bits, at most 2^61.
  int64_t LMinimale = std::clamp<int64_t>(ATailleMinimale, 1, int64_t(1) << 30);
  if (ANombre < 0 || ANombre * std::max<int64_t>(ATailleMemoire, 0) > 4 * LFlux->GetSize() ||
      ANombre * LMinimale > LFlux->Restant())
    throw EReadError(Charger(RS_ErreurLectureFlux));
}

int32_t TailleLue(IFormatter* AFormateur) {
  int32_t LTaille = 0;
  // The end of the stream is not an error here and reads as 0.
  if (AFormateur->LireInteger(LTaille) == -1) return 0;
  if (LTaille < 0 || LTaille > KTailleMaxTrame) throw EReadError(Charger(RS_ErreurLectureFlux));
  return LTaille;
}

TSerialisateurParametre* Objet(const IPtr<ISerialisateurParametre>& ASerialisateur) {
  return dynamic_cast<TSerialisateurParametre*>(ASerialisateur.get());
}

}  // namespace tessaron::outils_serialisateurs
