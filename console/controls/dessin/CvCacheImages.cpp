#include "console/controls/dessin/CvCacheImages.h"

#include "console/controls/dessin/CvGraphicType.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

TNotifiableGestionCacheImages::TNotifiableGestionCacheImages(TGestionCacheImages* AGestion)
    : TObjetInterfacable(true), FGestion(AGestion) {}

bool TNotifiableGestionCacheImages::PreparerChangementDeLangue(const IPtr<TModuleLangue>&) {
  if (FGestion) FGestion->Vider();
  return true;
}

void TNotifiableGestionCacheImages::AppliquerChangementDeLangue() {
  if (FGestion) FGestion->Vider();
}

TGestionCacheImages::TGestionCacheImages() : TObjetInterfacable(true) {
  FNotifiable = Nouveau<TNotifiableGestionCacheImages>(this);
  AbonnerChangementDeLangue(FNotifiable);
  const TClasseGraphique& LPng = TCvPngImage::ClasseStatique();
  SetTexteRemplacement(u"X", u"CocheVerte", LPng);
  SetTexteRemplacement(u"(X)", u"CocheGrise", LPng);
  SetTexteRemplacement(u"X", u"CocheCroixRouge", LPng);
  SetTexteRemplacement(u"(X)", u"CocheCroixGrise", LPng);
}

TGestionCacheImages::~TGestionCacheImages() {
  FNotifiable->Detacher();
  DesabonnerChangementDeLangue(FNotifiable);
}

void TGestionCacheImages::CleImage(UStringView ANom, const TClasseGraphique& AClasseGraphique,
                                   UString& ACle) {
  ACle = UString(AClasseGraphique.Nom) + u"-#" + UString(ANom);
}

std::shared_ptr<TGraphic> TGestionCacheImages::GetImage(const TClasseGraphique& AClasseGraphique,
                                                        UStringView ANom, bool ACopie) {
  UString LCle;
  CleImage(ANom, AClasseGraphique, LCle);
  auto LTrouve = FCache.find(LCle);
  if (LTrouve == FCache.end()) {
    std::shared_ptr<TGraphic> LGraphique;
    if (auto LGenerateur = FGenerateurs.find(LCle); LGenerateur != FGenerateurs.end())
      LGraphique = LGenerateur->second->Traitement();
    if (!LGraphique) LGraphique = ChargerGraphique(AClasseGraphique, ANom);
    if (FTextesRemplacement.contains(LCle)) FCleParGraphique[LGraphique.get()] = LCle;
    LTrouve = FCache.emplace(LCle, std::move(LGraphique)).first;
  }
  if (!ACopie) return LTrouve->second;
  std::shared_ptr<TGraphic> LCopie = AClasseGraphique.Creer();
  LCopie->Assign(*LTrouve->second);
  return LCopie;
}

void TGestionCacheImages::EnregistrerGenerateur(const UString& ACle,
                                                std::unique_ptr<TTraitementImage> AGenerateur) {
  FGenerateurs[ACle] = std::move(AGenerateur);
}

void TGestionCacheImages::GetTexteRemplacement(const TGraphic* AGraphique, UString& ATexte) {
  ATexte.clear();
  const auto LCle = FCleParGraphique.find(AGraphique);
  if (LCle == FCleParGraphique.end()) return;
  if (const auto LTexte = FTextesRemplacement.find(LCle->second);
      LTexte != FTextesRemplacement.end())
    ATexte = LTexte->second;
}

void TGestionCacheImages::SetTexteRemplacement(const UString& ATexte, UStringView ANom,
                                               const TClasseGraphique& AClasseGraphique) {
  UString LCle;
  CleImage(ANom, AClasseGraphique, LCle);
  FTextesRemplacement[LCle] = ATexte;
}

void TGestionCacheImages::Vider() {
  FCleParGraphique.clear();
  FCache.clear();
}

IPtr<IGestionCacheImages> GestionCacheImages() {
  return GetExtensionTypee<IGestionCacheImages>();
}

std::shared_ptr<TGraphic> ImageDepuisCache(UStringView ANom,
                                           const TClasseGraphique* AClasseGraphique, bool ACopie) {
  const IPtr<IGestionCacheImages> LGestion = GestionCacheImages();
  if (!LGestion) throw EInvalidOperation(u"Aucun cache d'images inscrit");
  return LGestion->GetImage(AClasseGraphique ? *AClasseGraphique : TCvPngImage::ClasseStatique(),
                            ANom, ACopie);
}

}  // namespace tessaron
