/*
 * Builds the SOAP side of the administration service: typed faults, the detail types that describe
 * them, and the registration of port types. Enregistrer fills the registry and the list of
 * descriptions one port at a time; Demarrer then writes the WSDL from that list, adds the fault
 * types and publishes the text as a named resource. Ports must therefore be registered before
 * Demarrer, since a later one would be missing from the published text.
 */
#include "web/AdministrationSoap.h"

#include "foundation/noyau/RessourcesNommees.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "web/WsdlSoap.h"

namespace tessaron {

namespace admin_soap {

REFichierDejaExistantAvecDate::REFichierDejaExistantAvecDate(TDateTime ADateFichier)
    : EExceptionSoapDistante(u"REFichierDejaExistantAvecDate", 1000, u"Fichier déjà existant",
                             TValeurSoap::Record(u"REFichierDejaExistantAvecDate")) {
  // The field name must stay the one TypesExceptionsAdminSoap declares for this fault, or the WSDL
  // would describe a detail other than the one built here.
  Champs.Ajouter(u"DateFichier", TValeurSoap::DateTime(ADateFichier));
}

REPreparationASSurBaseVide::REPreparationASSurBaseVide()
    : EExceptionSoapDistante(u"REPreparationASSurBaseVide", 1001,
                             u"Préparation année suivante sur base vide") {}

}  // namespace admin_soap

const std::vector<const TDescriptionTypeSoap*>& TypesExceptionsAdminSoap() {
  static const std::vector<const TDescriptionTypeSoap*> LTypes = [] {
    static const TDescriptionTypeSoap LInt{TDescriptionTypeSoap::dtSimple, u"int", {}, {}, nullptr};
    static const TDescriptionTypeSoap LChaine{
        TDescriptionTypeSoap::dtSimple, u"string", {}, {}, nullptr};
    static const TDescriptionTypeSoap LDate{
        TDescriptionTypeSoap::dtSimple, u"dateTime", {}, {}, nullptr};
    // Static because the returned pointers aim at its elements. They are taken in a second loop,
    // once the vector has stopped growing: a push_back that reallocates would leave earlier ones
    // dangling.
    static std::vector<TDescriptionTypeSoap> LDetails;
    // Every detail carries the code and message the engine writes first.
    for (const char16_t* n :
         {u"REFichierDejaExistant", u"REFichierDejaExistantAvecDate", u"REPreparationASSurBaseVide",
          u"REDesactivationImpossibleClientsConnectes", u"REMiseEnServiceImpossibleMdpSPRNonValide",
          u"REMotDePasseNonValide", u"ERemotableException"}) {
      TDescriptionTypeSoap d{TDescriptionTypeSoap::dtRecord,
                             n,
                             {{u"Code", &LInt}, {u"Message", &LChaine}},
                             {},
                             nullptr};
      if (d.Nom == u"REFichierDejaExistantAvecDate") d.Champs.push_back({u"DateFichier", &LDate});
      LDetails.push_back(std::move(d));
    }
    std::vector<const TDescriptionTypeSoap*> r;
    for (const auto& d : LDetails) r.push_back(&d);
    return r;
  }();
  return LTypes;
}

// Keeps the address of ADescription, which must outlive this object. The namespace has to be
// prefix plus short name: "Bases" requires "urn:MvSvcAdminServeurSco-PortBases". Both checks come
// before the callback, so a port they refuse leaves the registry untouched.
void TEnregistrementSoapAdmin::Enregistrer(
    const TDescriptionPortSoap& ADescription,
    const std::function<void(TRegistreSoap&)>& AEnregistrer) {
  // (1) the types: collected from the description when the WSDL is written.
  if (ADescription.Espace != UString(KPrefixeEspacePortAdminSoap) + ADescription.NomCourt)
    throw EInvalidOperation(u"Espace de noms du port SOAP inattendu : " + ADescription.Espace);
  for (const TDescriptionPortSoap* p : FPorts)
    if (p->NomCourt == ADescription.NomCourt)
      throw EInvalidOperation(u"Port SOAP enregistré deux fois : " + ADescription.NomCourt);
  // (2) the port under its namespace, (4) with the factory of its
  // implementation, made per call.
  AEnregistrer(FRegistre);
  // Catches a callback that registered its port under a namespace other than the description's;
  // the port then stays out of FPorts, hence out of the WSDL.
  if (!FRegistre.Port(ADescription.Espace))
    throw EInvalidOperation(u"Port SOAP non enregistré : " + ADescription.Espace);
  // (1) the remotable types in the target namespace.
  FRegistre.DefinirEspaceTypes(ADescription.Espace, KEspaceCibleAdminSoap);
  // (3) rpc style with the parameters in the port's namespace: the engine's only form.
  FPorts.push_back(&ADescription);
}

std::string TEnregistrementSoapAdmin::Wsdl() const {
  TParametresWsdl p;
  p.Service = KServiceAdminSoap;
  p.EspaceCible = KEspaceCibleAdminSoap;
  p.Ports = FPorts;
  p.TypesSupplementaires = TypesExceptionsAdminSoap();
  return EcrireWsdl(p);
}

// The right's name is not compared with anything, it only has to be non-empty; the answer comes
// from the connected user at the moment of the call, and is false when there is no user manager.
bool AutorisationAdminSoap(const UString& ADroit) {
  if (ADroit.empty()) return false;
  IPtr<IGestionUtilisateurConnecte> LGestion = GetGestionUtilisateurConnecte();
  return LGestion && LGestion->EstSuperUtilisateur();
}

void TEnregistrementSoapAdmin::Demarrer(bool ADocument) {
  if (ADocument)
    throw EInvalidOperation(
        u"Le style document n'est pas pris en charge par le moteur SOAP (rpc seulement)");
  // An authorisation function set earlier on the registry is kept.
  if (!FRegistre.Autorisation()) FRegistre.SetAutorisation(AutorisationAdminSoap);
  TRessourcesNommees::EnregistrerTexte(VersUtf8(KRessourceWsdlAdminSoap), Wsdl());
}

}  // namespace tessaron
