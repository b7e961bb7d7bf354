// The relaxed place values behind the manager's reading.
#include "school/engine/ValeursAssoupliesGestion.h"

#include "school/engine/ValeursPlacesAssouplies.h"

namespace tessaron {

namespace {

// Owns the relaxed values in FValeurs and forwards the interface's calls to them, so that the
// manager depends on IValeursAssouplies and not on TValeursPlacesAssouplies.
class TValeursAssoupliesGestion final : public IValeursAssouplies {
 public:
  TValeursAssoupliesGestion(TBaseXiSco* ABase, const TypeInfoGrilleCalcul& AGrille,
                            TJeuDAssouplissements* AAssouplissements)
      : FValeurs(ABase, AGrille, AAssouplissements) {}
  TValeursPlaces& Valeurs() override { return FValeurs; }
  TJeuDAssouplissements* Assouplissements() const override { return FValeurs.Assouplissements(); }
  // Appends to AListe without emptying it first. The call for the next violation is given no
  // place: FValeurs keeps the position itself, so one walk must end before another starts on the
  // same values.
  void ViolationsALaPlace(uint32_t APlace, std::vector<TViolationPotentielle*>& AListe) override {
    for (TViolationPotentielle* v = FValeurs.PremiereViolationALaPlace(APlace); v;
         v = FValeurs.ViolationSuivanteMemePlace())
      AListe.push_back(v);
  }
  bool EstValidePourCoursSurPlaceUnique(uint32_t ACours, const TypeDomaine& ADomaine,
                                        const TypeDomaine& ACalculateur,
                                        uint32_t APlace) const override {
    return FValeurs.EstValidePourCoursSurPlaceUnique(ACours, ADomaine, ACalculateur, {}, APlace);
  }
  void OublierCoursEvalue() override { FValeurs.InvaliderSaufCours(0); }

 private:
  TValeursPlacesAssouplies FValeurs;
};

}  // namespace

// The concrete class stays in the unnamed namespace above, so callers hold it through the
// interface, and the returned pointer owns it.
std::unique_ptr<IValeursAssouplies> CreerValeursAssoupliesGestion(
    TBaseXiSco* ABase, const TypeInfoGrilleCalcul& AGrille,
    TJeuDAssouplissements* AAssouplissements) {
  return std::make_unique<TValeursAssoupliesGestion>(ABase, AGrille, AAssouplissements);
}

}  // namespace tessaron
