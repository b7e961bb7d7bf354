// The establishment's images: each JPEG's bytes kept as given.
#include <memory>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresIdentite.h"
#include "school/model/settings/ParametresIdentite.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_identite {

using I = IServiceParametresIdentite;
using J = IParametresIdentiteRW;
using R = TReglagesParametres<I, J>;

// The setter is a template argument, so each image gets a plain function that can stand in its
// row. The bytes are copied into a shared const buffer, so what the set receives does not depend
// on the caller's vector. An empty vector gives an empty buffer, not a null pointer.
template <void (J::*ASetter)(const TypeContenuJpeg&)>
void Image(TAppelParametres&, J& AJeu, const std::vector<uint8_t>& AJpeg) {
  (AJeu.*ASetter)(std::make_shared<const std::vector<uint8_t>>(AJpeg));
}

// The rows use R::Code rather than R::Reglage because the bytes must be wrapped in a
// TypeContenuJpeg before a setter can take them.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresIdentite",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresIdentite>,
      {
          R::Code(u"ModifierJpegSignature", &I::ModifierJpegSignature,
                  &Image<&J::SetContenuJpegSignature>),
          R::Code(u"ModifierJpegSignatureAdj", &I::ModifierJpegSignatureAdj,
                  &Image<&J::SetContenuJpegSignatureAdj>),
          R::Code(u"ModifierJpegCachet", &I::ModifierJpegCachet, &Image<&J::SetContenuJpegCachet>),
      }};
  return d;
}

}  // namespace parametres_identite

const TDeclarationServiceParametres& DeclarationServiceParametresIdentite() {
  return parametres_identite::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresIdentite);

}  // namespace tessaron
