// The image cache: one graphic per (graphic class, image name) for the life
// of the program, loaded by ChargerGraphique or made by a registered
// generator, with the replacement texts that stand for some pictures when a
// list is exported as text. A language change empties it. Graphics are
// handed out shared: one kept across a language change stays valid, the
// cache only lets go of it. The application registers one cache in the
// service locator under IGestionCacheImages; GestionCacheImages() and
// ImageDepuisCache() reach it. Main thread only. No toolkit header.
#pragma once

#include <map>
#include <memory>

#include "console/controls/dessin/Graphiques.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/ChangementDeLangue.h"

namespace tessaron {

class TTraitementImage;

struct IGestionCacheImages : public virtual IInterface {
  TS_INTERFACE(IGestionCacheImages, "{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
  // The graphic of (AClasseGraphique, ANom): the cached one, loaded or
  // generated on the first request. With ACopie a new graphic of that class
  // holding a copy, which the cache does not keep.
  virtual std::shared_ptr<TGraphic> GetImage(const TClasseGraphique& AClasseGraphique,
                                             UStringView ANom, bool ACopie) = 0;
  // AGenerateur makes the graphic of the image key ACle from now on (owned).
  virtual void EnregistrerGenerateur(const UString& ACle,
                                     std::unique_ptr<TTraitementImage> AGenerateur) = 0;
  // The image key of (AClasseGraphique, ANom): "<class name>-#<name>".
  virtual void CleImage(UStringView ANom, const TClasseGraphique& AClasseGraphique,
                        UString& ACle) = 0;
  // The console has no colour-blind variants: nothing changes.
  virtual void PurgerVariantesDaltoniens() = 0;
};

struct IFournisseurTexteRemplacementImage : public virtual IInterface {
  TS_INTERFACE(IFournisseurTexteRemplacementImage, "{B268A32E-2232-4E78-A41A-84C91F311B9D}");
  // The text of a graphic the cache handed out (not a copy); empty for any
  // other graphic or a key without text.
  virtual void GetTexteRemplacement(const TGraphic* AGraphique, UString& ATexte) = 0;
  // Sets the text of (AClasseGraphique, ANom); graphics cached before keep
  // no text, those loaded afterwards have it.
  virtual void SetTexteRemplacement(const UString& ATexte, UStringView ANom,
                                    const TClasseGraphique& AClasseGraphique) = 0;
};

class TGestionCacheImages;

// The cache's language-change listener: both steps empty the cache.
class TNotifiableGestionCacheImages : public TObjetInterfacable,
                                      public virtual INotifiableChangementDeLangue {
 public:
  TS_CLASSE(TNotifiableGestionCacheImages, TObjetInterfacable)
  TS_INTERFACES(INotifiableChangementDeLangue)
  explicit TNotifiableGestionCacheImages(TGestionCacheImages* AGestion);
  // Empties the cache and allows the change.
  bool PreparerChangementDeLangue(const IPtr<TModuleLangue>& AModule) override;
  void AppliquerChangementDeLangue() override;
  // The cache is gone: notifications do nothing from now on.
  void Detacher() { FGestion = nullptr; }

 private:
  TGestionCacheImages* FGestion;  // not counted: the cache holds this object
};

class TGestionCacheImages : public TObjetInterfacable,
                            public virtual IFournisseurTexteRemplacementImage,
                            public virtual IGestionCacheImages {
 public:
  TS_CLASSE(TGestionCacheImages, TObjetInterfacable)
  TS_INTERFACES(IFournisseurTexteRemplacementImage, IGestionCacheImages)
  TGestionCacheImages();
  ~TGestionCacheImages() override;

  std::shared_ptr<TGraphic> GetImage(const TClasseGraphique& AClasseGraphique, UStringView ANom,
                                     bool ACopie) override;
  void EnregistrerGenerateur(const UString& ACle,
                             std::unique_ptr<TTraitementImage> AGenerateur) override;
  void CleImage(UStringView ANom, const TClasseGraphique& AClasseGraphique, UString& ACle) override;
  void PurgerVariantesDaltoniens() override {}

  void GetTexteRemplacement(const TGraphic* AGraphique, UString& ATexte) override;
  void SetTexteRemplacement(const UString& ATexte, UStringView ANom,
                            const TClasseGraphique& AClasseGraphique) override;

  // Lets go of every cached graphic (the language-change step).
  void Vider();
  size_t NombreImages() const { return FCache.size(); }

 private:
  std::map<UString, std::shared_ptr<TGraphic>, std::less<>> FCache;
  std::map<UString, std::unique_ptr<TTraitementImage>, std::less<>> FGenerateurs;
  std::map<UString, UString, std::less<>> FTextesRemplacement;
  std::map<const TGraphic*, UString> FCleParGraphique;  // cached graphics with a text
  IPtr<TNotifiableGestionCacheImages> FNotifiable;
};

// The cache registered in the service locator; nil when none, or off the
// main thread.
IPtr<IGestionCacheImages> GestionCacheImages();
// GetImage of the registered cache (TCvPngImage when AClasseGraphique is
// nil); EInvalidOperation when no cache is registered.
std::shared_ptr<TGraphic> ImageDepuisCache(UStringView ANom,
                                           const TClasseGraphique* AClasseGraphique = nullptr,
                                           bool ACopie = false);

}  // namespace tessaron
