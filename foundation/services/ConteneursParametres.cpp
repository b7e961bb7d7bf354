// The holders of the parameter serialisers and the stock of described values
// they keep.
#include "foundation/services/ConteneursParametres.h"

#include <cassert>
#include <new>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/Ressources.h"

namespace tessaron::outils_serialisateurs {

TStockageValeurs::TStockageValeurs(const TInfoType* AType, size_t ANombre, bool ADeplacable)
    : FType(AType) {
  if (!AType->Operations.Construire)
    throw EInvalidCast(Format(RS_TypeIncompatibleSerialisateur, {AType->Nom, u"?"}));
  if (ANombre == 0) return;
  const size_t LTaille = AType->TailleCpp * ANombre;
  FMemoire = LTaille <= sizeof FInterne && !ADeplacable
                 ? FInterne
                 : static_cast<unsigned char*>(::operator new(LTaille));
  for (; FConstruits < ANombre; ++FConstruits) AType->Operations.Construire(Element(FConstruits));
}

TStockageValeurs& TStockageValeurs::operator=(TStockageValeurs&& AAutre) noexcept {
  // Values held inside an object cannot move with it.
  assert(AAutre.FMemoire != AAutre.FInterne);
  Liberer();
  FType = AAutre.FType;
  FConstruits = std::exchange(AAutre.FConstruits, 0);
  FMemoire = std::exchange(AAutre.FMemoire, nullptr);
  return *this;
}

void TStockageValeurs::Liberer() {
  for (size_t k = FConstruits; k > 0; --k) FType->Operations.Detruire(Element(k - 1));
  if (FMemoire != FInterne) ::operator delete(FMemoire);
  FMemoire = nullptr;
  FConstruits = 0;
}

TConteneurParametreValeur::TConteneurParametreValeur(UString ANom, const TInfoType* AType)
    : TConteneurParametre(std::move(ANom)), FStockage(AType, 1) {
  FAdresseValeur = FStockage.Element(0);
}

TConteneurParametreOctets::TConteneurParametreOctets(UString ANom, int32_t ATaille)
    : TConteneurParametre(std::move(ANom)), FValeur(static_cast<size_t>(ATaille)) {
  FAdresseValeur = FValeur.data();
}

TConteneurParametreTableauValeur::TConteneurParametreTableauValeur(UString ANom,
                                                                   const TInfoType* AType)
    : TConteneurParametreTableau(std::move(ANom)), FStockage(AType, 1) {
  FAdresseValeur = FStockage.Element(0);
}

TConteneurParametreTableauOuvert::TConteneurParametreTableauOuvert(UString ANom)
    : TConteneurParametreTableau(std::move(ANom)) {
  FAdresseValeur = &FValeur;
}

}  // namespace tessaron::outils_serialisateurs
