// The contract of the administration SOAP service: its names and
// namespaces, the remotable exceptions its operations raise, and the
// registration of its port types in four steps (their types collected for
// the WSDL, the port under "urn:MvSvcAdminServeurSco-Port" + short name, rpc
// style, the implementation made per call) ending with the WSDL generated
// from the same descriptions and held as the named resource
// "WsdlAdminServeurSco".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "web/DescriptionSoap.h"
#include "web/MoteurSoap.h"

namespace tessaron {

inline constexpr char16_t KServiceAdminSoap[] = u"MvAdminServeurSco";
// The target namespace, also every remotable type's (a reserved domain).
inline constexpr char16_t KEspaceCibleAdminSoap[] =
    u"http://tessaron.example/frahtm/MvAdminServeurSco.html";
inline constexpr char16_t KPrefixeEspacePortAdminSoap[] = u"urn:MvSvcAdminServeurSco-Port";
inline constexpr char16_t KRessourceWsdlAdminSoap[] = u"WsdlAdminServeurSco";
inline constexpr char16_t KRouteWsdlAdminSoap[] = u"AdminServeurSco.wsdl";

// The remotable exceptions of the administration operations, under their
// SOAP type names; in a namespace of their own, apart from the services'
// exceptions of the same names that the port adapters translate.
namespace admin_soap {

class REFichierDejaExistant : public EExceptionSoapDistante {
 public:
  REFichierDejaExistant() : EExceptionSoapDistante(u"REFichierDejaExistant", 0, {}) {}
};
class REFichierDejaExistantAvecDate : public EExceptionSoapDistante {
 public:
  // "Fichier déjà existant", code 1000, the field DateFichier.
  explicit REFichierDejaExistantAvecDate(TDateTime ADateFichier);
};
class REPreparationASSurBaseVide : public EExceptionSoapDistante {
 public:
  // "Préparation année suivante sur base vide", code 1001.
  REPreparationASSurBaseVide();
};
class REDesactivationImpossibleClientsConnectes : public EExceptionSoapDistante {
 public:
  explicit REDesactivationImpossibleClientsConnectes(UString AMessage)
      : EExceptionSoapDistante(u"REDesactivationImpossibleClientsConnectes", 0,
                               std::move(AMessage)) {}
};
class REMiseEnServiceImpossibleMdpSPRNonValide : public EExceptionSoapDistante {
 public:
  REMiseEnServiceImpossibleMdpSPRNonValide()
      : EExceptionSoapDistante(u"REMiseEnServiceImpossibleMdpSPRNonValide", 0, {}) {}
};
class REMotDePasseNonValide : public EExceptionSoapDistante {
 public:
  REMotDePasseNonValide() : EExceptionSoapDistante(u"REMotDePasseNonValide", 0, {}) {}
};
// The plain remotable fault with a message and a code ("Aucune base
// chargée", 1001).
class ERemotableException : public EExceptionSoapDistante {
 public:
  ERemotableException(UString AMessage, int32_t ACode)
      : EExceptionSoapDistante(u"ERemotableException", ACode, std::move(AMessage)) {}
};

}  // namespace admin_soap

// The detail types of the six exceptions and the plain fault, for the WSDL.
const std::vector<const TDescriptionTypeSoap*>& TypesExceptionsAdminSoap();

// Grants a declared right while the current user is the super-user (the
// endpoint's check puts him in place for the call): nothing runs outside it.
bool AutorisationAdminSoap(const UString& ADroit);

class TEnregistrementSoapAdmin {
 public:
  explicit TEnregistrementSoapAdmin(TRegistreSoap& ARegistre) : FRegistre(ARegistre) {}

  // One port type, in the order of the WSDL's ports: ADescription its
  // description (DescriptionPortSoap_<I>), AEnregistrer registers it with
  // its factory (EnregistrerPortSoap_<I>). Raises EInvalidOperation for a
  // namespace other than the prefix + short name, or a short name taken.
  void Enregistrer(const TDescriptionPortSoap& ADescription,
                   const std::function<void(TRegistreSoap&)>& AEnregistrer);
  // The WSDL of the ports registered, made the resource "WsdlAdminServeurSco".
  // ADocument asks for document style, which the engine has not: raises.
  // A registry without authorisation gets AutorisationAdminSoap.
  void Demarrer(bool ADocument);
  std::string Wsdl() const;

 private:
  TRegistreSoap& FRegistre;
  std::vector<const TDescriptionPortSoap*> FPorts;
};

}  // namespace tessaron
