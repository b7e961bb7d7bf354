// The signatures' service of a base (IServiceSignature, with the shared
// IServiceSignatureCP operations): a label and a logo. A logo is refused
// above the service's cap or when it does not decode as a JPEG image
// within the image caps (an empty one stands for no logo), before anything
// is written. _Supprimer and Supprimer are one deletion. Main thread only.
#include "school/services/ImplServiceSco_Signature.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/InterfaceInvocable.h"
#include "foundation/systeme/Image.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/model/life/TablesScoCourriers.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LogoSignatureTropGrand, u"Logo trop volumineux : %d octets (au plus %d)");

namespace service_signature {

size_t GTailleMaxLogo = KTailleMaxLogoSignatureParDefaut;

constexpr auto& Signatures = TableSco<&TBaseXiSco::XiSignature>;

// Raises for a logo over the cap or that is no readable JPEG image.
void ControlerLogo(std::span<const uint8_t> ALogo) {
  if (ALogo.empty()) return;
  if (ALogo.size() > GTailleMaxLogo)
    throw ERangeError(Format(RS_LogoSignatureTropGrand, {static_cast<int64_t>(ALogo.size()),
                                                         static_cast<int64_t>(GTailleMaxLogo)}));
  (void)DecoderJPEG(ALogo.data(), ALogo.size());
}

std::span<const uint8_t> Logo(TAppelDeclare& a) {
  return SpanDeTableauOuvert<const uint8_t>(a.Parametre(u"ALogo"));
}

void LogoDeCreation(TAppelDeclare& a) {
  const std::span<const uint8_t> l = Logo(a);
  ControlerLogo(l);
  static_cast<TypeSignatureCP*>(a.Enregistrement)->Logo.assign(l.begin(), l.end());
}

void ModifierLogo(TAppelDeclare& a) {
  const std::span<const uint8_t> l = Logo(a);
  ControlerLogo(l);
  TXiSignature* t = a.Base->XiSignature();
  TypeSignatureCP r;
  t->LireExistant(a.Numero, r);
  r.Logo.assign(l.begin(), l.end());
  t->Modifier(a.Numero, r);
}

}  // namespace service_signature

size_t TailleMaxLogoSignature() {
  return service_signature::GTailleMaxLogo;
}

void DefinirTailleMaxLogoSignature(size_t ATaille) {
  service_signature::GTailleMaxLogo = std::max<size_t>(1, ATaille);
}

const TDeclarationService& DeclarationServiceSignature() {
  using namespace service_signature;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceSignature",
      .Interface = IServiceSignature::IID,
      .Table = &Signatures,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"ALogo"},
                      .Avant = &LogoDeCreation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierLogo",
                      .Genre = Modification,
                      .Remplacer = &ModifierLogo},
                     {.Methode = u"_Supprimer", .Genre = Suppression},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSignature);

}  // namespace tessaron
