// The pupils' photos read back (IServicePhotoEleve), by any reading
// connection, as file streams (special authorisations 12). Nothing is
// written; a missing or unreadable photo is left out, never raised. Main
// thread only.
#include <cstdint>
#include <span>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_PhotoEleve.h"
#include "school/life/PhotosEleve.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace service_photo_eleve {

// The authorisations of a file stream read.
constexpr uint32_t KAutorisationsFluxFichier = 12;

constexpr auto& ElevesPhotos = TableSco<&TBaseXiSco::XiEleve>;

class TMethodesPhotoEleve : public TObjetInterfacable, public TNonApplicable_IServicePhotoEleve {
 public:
  TS_CLASSE(TMethodesPhotoEleve, TObjetInterfacable)
  TS_INTERFACES(IServicePhotoEleve)
  explicit TMethodesPhotoEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void LirePhoto(uint32_t ANumeroEleve, TFluxSerialisable*& AStreamPhoto) override {
    AStreamPhoto = LirePhotoEleve(B, ANumeroEleve).release();
  }
  void LirePhotos(std::span<const uint32_t> ANumerosEleves,
                  TFluxSerialisable*& AStreamPhotos) override {
    AStreamPhotos = LirePhotosEleves(B, ANumerosEleves).release();
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_photo_eleve

const TDeclarationService& DeclarationServicePhotoEleve() {
  using namespace service_photo_eleve;
  static const TDeclarationService d{
      .Nom = u"TServicePhotoEleve",
      .Interface = IServicePhotoEleve::IID,
      .Table = &ElevesPhotos,
      .Liens = {{.Methode = u"LirePhotos",
                 .Parametre = u"ANumerosEleves.Elements",
                 .Table = &ElevesPhotos}},
      .AutorisationsSpeciales = {{u"LirePhoto", KAutorisationsFluxFichier},
                                 {u"LirePhotos", KAutorisationsFluxFichier}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesPhotoEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePhotoEleve);

}  // namespace tessaron
